# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` and the .deb put on a machine: the program, its
# entry in the desktop menu with the icon at every size a menu or a software
# centre asks for, its AppStream metainfo, its man page and its copyright.
# Each file is named after the program (VELT_PROGRAM_NAME), so that a
# teacher's test installs beside the shipped one. Included by
# src/CMakeLists.txt, whose targets it installs.

# The icon `<stem>-<pixels>.png` at each size and `<stem>.svg`, installed
# as `<name>` in the theme every desktop looks in.
function(velt_install_icons stem name)
  foreach(pixels 16 32 48 64 128 256)
    install(FILES "${stem}-${pixels}.png"
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${pixels}x${pixels}/apps RENAME ${name}.png)
  endforeach()
  install(FILES "${stem}.svg" DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${name}.svg)
endfunction()

# `output`, `input` compressed as Debian's man and its packages expect: at
# the highest level, without a name or time that would make two builds differ.
function(velt_gzip input output)
  add_custom_command(
    OUTPUT "${output}"
    COMMAND gzip -9nc "${input}" > "${output}"
    DEPENDS "${input}"
    VERBATIM)
endfunction()

install(PROGRAMS "$<TARGET_FILE:velt>" DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME ${VELT_PROGRAM_NAME})
# The editor and its player go with VELT itself. A teacher's test is a
# pupil's program only, and installs beside VELT without them.
if(NOT VELT_TEST_NAME)
  install(PROGRAMS "$<TARGET_FILE:velt-editor>" DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(PROGRAMS "$<TARGET_FILE:velt-player>" DESTINATION ${VELT_PLAYER_DIR})
endif()
if(VELT_TEST_NAME)
  # A teacher's menu entry, metainfo and package description show the
  # test's title, which only the bank holds: they are written from the
  # templates in data/ once the bank has passed its check.
  set(VELT_DESKTOP_FILE "${CMAKE_CURRENT_BINARY_DIR}/${VELT_PROGRAM_NAME}.desktop")
  set(VELT_METAINFO_FILE "${CMAKE_CURRENT_BINARY_DIR}/${VELT_METAINFO_ID}.metainfo.xml")
  set(VELT_PACKAGE_DESCRIPTION_FILE "${CMAKE_CURRENT_BINARY_DIR}/package-description.txt")
  set(VELT_PACKAGE_DESCRIPTION_FILE "${VELT_PACKAGE_DESCRIPTION_FILE}" PARENT_SCOPE)
  add_custom_command(
    OUTPUT "${VELT_DESKTOP_FILE}" "${VELT_METAINFO_FILE}" "${VELT_PACKAGE_DESCRIPTION_FILE}"
    COMMAND velt-packagetexts --set PROGRAM=${VELT_PROGRAM_NAME} --set METAINFO_ID=${VELT_METAINFO_ID}
            "${VELT_BANK_DIR}"
            "${VELT_DATA_DIR}/teacher.desktop.in" "${VELT_DESKTOP_FILE}"
            "${VELT_DATA_DIR}/teacher.metainfo.xml.in" "${VELT_METAINFO_FILE}"
            "${VELT_DATA_DIR}/teacher.description.in" "${VELT_PACKAGE_DESCRIPTION_FILE}"
    DEPENDS velt-packagetexts "${VELT_BANK_DIR}/bank.json" "${VELT_DATA_DIR}/teacher.desktop.in"
            "${VELT_DATA_DIR}/teacher.metainfo.xml.in" "${VELT_DATA_DIR}/teacher.description.in"
    COMMENT "Writing the menu entry, metainfo and package description of ${VELT_PROGRAM_NAME}"
    VERBATIM)
  add_custom_target(velt-package-texts ALL
    DEPENDS "${VELT_DESKTOP_FILE}" "${VELT_METAINFO_FILE}" "${VELT_PACKAGE_DESCRIPTION_FILE}")
  add_dependencies(velt-package-texts velt_bank_checked)
else()
  set(VELT_DESKTOP_FILE "${VELT_DATA_DIR}/velt.desktop")
  set(VELT_METAINFO_FILE "${VELT_DATA_DIR}/example.velt.velt.metainfo.xml")
  add_custom_target(velt-package-texts)
endif()
install(FILES "${VELT_DESKTOP_FILE}" DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
velt_install_icons("${VELT_ICON_DIR}/velt" ${VELT_PROGRAM_NAME})
install(FILES "${VELT_METAINFO_FILE}" DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The README goes with the program, as the man page sends a teacher to it for
# the format of a test.
install(FILES "${PROJECT_SOURCE_DIR}/debian/copyright" "${PROJECT_SOURCE_DIR}/README.md"
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${VELT_PROGRAM_NAME})

# The man page names the program; roff writes its hyphens as \-. It is
# installed compressed, as Debian's man expects.
string(REPLACE "-" "\\-" VELT_MAN_PROGRAM "${VELT_PROGRAM_NAME}")
string(TOUPPER "${VELT_MAN_PROGRAM}" VELT_MAN_TITLE)
configure_file("${VELT_DATA_DIR}/velt.1.in" "${VELT_PROGRAM_NAME}.1" @ONLY)
set(VELT_MAN_PAGE "${CMAKE_CURRENT_BINARY_DIR}/${VELT_PROGRAM_NAME}.1.gz")
velt_gzip("${CMAKE_CURRENT_BINARY_DIR}/${VELT_PROGRAM_NAME}.1" "${VELT_MAN_PAGE}")
# Debian's changelog goes compressed beside the copyright; a package with a
# Debian revision (1.0-1) names it changelog.Debian.gz. It is made with the
# man page, so that every build of the package's files makes it.
set(velt_changelog "${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian.gz")
velt_gzip("${PROJECT_SOURCE_DIR}/debian/changelog" "${velt_changelog}")
add_custom_target(velt-man ALL DEPENDS "${VELT_MAN_PAGE}" "${velt_changelog}")
install(FILES "${VELT_MAN_PAGE}" DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES "${velt_changelog}" DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${VELT_PROGRAM_NAME})

# The editor's own menu entry, icons and man page, with VELT alone as the
# editor is.
if(NOT VELT_TEST_NAME)
  install(FILES "${VELT_DATA_DIR}/velt-editor.desktop" DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  velt_install_icons("${VELT_ICON_DIR}/editor/velt-editor" velt-editor)
  set(velt_editor_man_page "${CMAKE_CURRENT_BINARY_DIR}/velt-editor.1.gz")
  velt_gzip("${VELT_DATA_DIR}/velt-editor.1" "${velt_editor_man_page}")
  add_custom_target(velt-editor-man ALL DEPENDS "${velt_editor_man_page}")
  install(FILES "${velt_editor_man_page}" DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

# SPDX-License-Identifier: GPL-3.0-or-later
# `make package`: a .deb of what `cmake --install` puts under /usr (the rules
# of src/install.cmake), with its debug information in a package of its own.
# Included by the top CMakeLists.txt once every target is known.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${VELT_PROGRAM_NAME})
set(CPACK_PACKAGE_VENDOR "VELT")
set(CPACK_PACKAGE_CONTACT "${VELT_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.velt.example/")
if(VELT_TEST_NAME)
  # A teacher's package names its test by the title, which only the bank
  # holds: the build writes the summary (the first line) and the description
  # with it (src/CMakeLists.txt), and cpack reads them when it packs.
  set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_BINARY_DIR}/CPackTeacherTest.cmake")
  file(CONFIGURE OUTPUT "${CPACK_PROJECT_CONFIG_FILE}" @ONLY CONTENT [=[
file(READ "@VELT_PACKAGE_DESCRIPTION_FILE@" description)
string(FIND "${description}" "\n" summary_end)
string(SUBSTRING "${description}" 0 ${summary_end} CPACK_PACKAGE_DESCRIPTION_SUMMARY)
math(EXPR summary_end "${summary_end} + 1")
string(SUBSTRING "${description}" ${summary_end} -1 CPACK_DEBIAN_PACKAGE_DESCRIPTION)
]=])
else()
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${VELT_SUMMARY}")
  set(CPACK_PACKAGE_DESCRIPTION [=[
VELT gives one pupil a multiple-choice test and marks it. The test, twenty
geometry questions on angle measures, most with a figure and all with a
worked solution, is compiled into the program; every start shuffles the
questions and their answers. After Evaluate the pupil sees the score, a
verdict on guessing, and the first question again with the answer marked
right or wrong and its worked solution. The interface is Bulgarian.]=])
endif()
set(CPACK_RESOURCE_FILE_LICENSE "${CMAKE_CURRENT_SOURCE_DIR}/LICENSE")
# The programs go stripped, as Debian ships them, and their debug information
# apart in the package NAME-dbgsym (a .ddeb beside the .deb), under
# /usr/lib/debug/.build-id where gdb looks for it. The player is stripped
# with them: the editor copies the installed one into every pupil's program.
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
set(CPACK_POST_BUILD_SCRIPTS "${CMAKE_CURRENT_SOURCE_DIR}/cmake/DebugPackage.cmake")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the program links, as dpkg-shlibdeps finds them. The font
# the window is laid out with is compiled into the program, so no font
# package is needed.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The editor's Qt dialogs read Bulgarian with Qt's translations; without them
# they read English and work all the same.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)

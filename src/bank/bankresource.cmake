# SPDX-License-Identifier: GPL-3.0-or-later
# velt_bank_resource(<name> <folder>): the bank in a folder as the object
# library <name>, which puts bank.json and the figures it names under ":/bank"
# in every program that links it.
#
# CMake never reads bank.json: velt-bankcheck is the build's only reader. At
# build time it checks the folder and, only when the bank passes, writes the
# list of the files to compile in (<name>.qrc, for rcc: bank.json, and each
# figure as the pixels of its checked picture, in <name>.qrc.figures/) and a
# depfile naming
# every file it read and the folder itself. Editing bank.json or a figure, or
# adding, removing or renaming a file of the folder, checks the bank again. A
# bank that fails leaves neither file behind, so every later build checks it
# again, and fails again, until it is mended. The target <name>_checked is
# the check alone.
function(velt_bank_resource name folder)
  set(list "${CMAKE_CURRENT_BINARY_DIR}/${name}.qrc")
  set(depfile "${CMAKE_CURRENT_BINARY_DIR}/${name}.qrc.d")
  add_custom_command(
    OUTPUT "${list}"
    COMMAND velt-bankcheck --resources "${list}" --depfile "${depfile}" "${folder}"
    DEPENDS velt-bankcheck
    DEPFILE "${depfile}"
    COMMENT "Checking the question bank in ${folder}"
    VERBATIM)
  add_custom_target(${name}_checked DEPENDS "${list}")

  set(source "${CMAKE_CURRENT_BINARY_DIR}/qrc_${name}.cpp")
  # Packed, every file that packs at all (threshold 0), so that no
  # question, answer or key can be read in the program's file; each is
  # unpacked when it is read, a few milliseconds for the whole bank.
  add_custom_command(
    OUTPUT "${source}"
    COMMAND Qt6::rcc --name ${name} --output "${source}" --compress-algo zlib --compress 9 --threshold 0
            "${list}"
    DEPENDS "${list}" Qt6::rcc
    VERBATIM)
  add_library(${name} OBJECT "${source}")
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  add_dependencies(${name} ${name}_checked)
endfunction()

# SPDX-License-Identifier: GPL-3.0-or-later
# Fails, naming each one, where a source file of the tree does not say its
# licence in its first lines, after a script's #! line.
#   cmake -DSOURCE_DIR=<root> -P licence_test.cmake
cmake_minimum_required(VERSION 3.22)
set(line "SPDX-License-Identifier: GPL-3.0-or-later")
set(files "${SOURCE_DIR}/CMakeLists.txt" "${SOURCE_DIR}/Makefile")
foreach(folder src tests tools bench fuzz scripts cmake sanitize .ci)
  file(GLOB_RECURSE found
    "${SOURCE_DIR}/${folder}/*.cpp" "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cmake"
    "${SOURCE_DIR}/${folder}/CMakeLists.txt" "${SOURCE_DIR}/${folder}/*.py" "${SOURCE_DIR}/${folder}/*.sh"
    "${SOURCE_DIR}/${folder}/*.awk")
  list(APPEND files ${found})
endforeach()
# Scripts without an extension are known by their #! line.
file(GLOB scripts "${SOURCE_DIR}/scripts/*" "${SOURCE_DIR}/fuzz/run-*" "${SOURCE_DIR}/.ci/*")
list(APPEND files ${scripts})
list(REMOVE_DUPLICATES files)

set(unlicensed "")
foreach(file IN LISTS files)
  if(IS_DIRECTORY "${file}" OR file MATCHES "/(shipped|teacher_bank)/")
    continue()
  endif()
  file(STRINGS "${file}" head LIMIT_COUNT 2)
  if(NOT head MATCHES "${line}")
    file(RELATIVE_PATH name "${SOURCE_DIR}" "${file}")
    list(APPEND unlicensed "${name}")
  endif()
endforeach()
if(unlicensed)
  list(JOIN unlicensed "\n  " unlicensed)
  message(FATAL_ERROR "These files do not begin with \"${line}\":\n  ${unlicensed}")
endif()

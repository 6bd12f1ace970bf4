# SPDX-License-Identifier: GPL-3.0-or-later
# Fails, naming each file and line, where a C++ source of the tree is not laid
# out as .clang-format says: `clang-format -i FILE` mends it.
#   cmake -DSOURCE_DIR=<root> -DCLANG_FORMAT=<program> -P format_test.cmake
cmake_minimum_required(VERSION 3.22)
if(NOT CLANG_FORMAT)
  message(FATAL_ERROR "clang-format is missing: scripts/install-deps test installs it.")
endif()
set(files "")
foreach(folder src tests tools bench fuzz)
  file(GLOB_RECURSE found "${SOURCE_DIR}/${folder}/*.cpp" "${SOURCE_DIR}/${folder}/*.h")
  list(APPEND files ${found})
endforeach()
execute_process(COMMAND "${CLANG_FORMAT}" --dry-run -Werror ${files}
  WORKING_DIRECTORY "${SOURCE_DIR}" RESULT_VARIABLE status ERROR_VARIABLE report)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "Laid out otherwise than .clang-format says:\n${report}")
endif()

# SPDX-License-Identifier: GPL-3.0-or-later
# The folders of src/ are layers that only point down:
#   bank -> question_formats -> run -> paper -> review -> quiz_session -> pupil_export -> quiz_window -> editor_model -> editor_window
# pupil_export needs nothing of the window: listed below it, it can never
# include the window's code. paper, the test on paper, stands on run alone:
# listed right above it, it can never include the session's code or a
# widget's. Fails, naming each one, where a file includes a folder above its
# own.
#   cmake -DSOURCE_DIR=<src> -P layers_test.cmake
cmake_minimum_required(VERSION 3.22)
set(layers bank question_formats run paper review quiz_session pupil_export quiz_window editor_model editor_window)

set(upward "")
list(LENGTH layers count)
math(EXPR last "${count} - 1")
foreach(own RANGE ${last})
  list(GET layers ${own} folder)
  file(GLOB files "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  foreach(file IN LISTS files)
    file(STRINGS "${file}" includes REGEX "^#include \"[a-z_]+/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^#include \"([a-z_]+)/.*" "\\1" included "${line}")
      list(FIND layers "${included}" other)
      if(other GREATER own)
        file(RELATIVE_PATH name "${SOURCE_DIR}" "${file}")
        list(APPEND upward "${name}: ${line}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(upward)
  list(JOIN upward "\n  " upward)
  message(FATAL_ERROR "These files include a folder above their own:\n  ${upward}")
endif()

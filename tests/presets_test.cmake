# SPDX-License-Identifier: GPL-3.0-or-later
# The Makefile configures each build folder with a preset of
# CMakePresets.json and `-B` its own folder, so nothing else ties the two
# together: a preset whose folder differs from the Makefile's builds and
# tests another folder than make does under `cmake --build --preset` and
# `ctest --preset`. And a presets file this CMake cannot read fails only when
# a new folder is configured, not in a folder that make test already has.
# Fails, naming each one, where a folder the Makefile names is not its
# preset's, or where a preset is one that neither the Makefile nor the
# teacher's script uses.
#   cmake [-DSOURCE_DIR=<source root>] -P presets_test.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT SOURCE_DIR)
  get_filename_component(SOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
endif()

execute_process(COMMAND "${CMAKE_COMMAND}" --list-presets
  WORKING_DIRECTORY "${SOURCE_DIR}" RESULT_VARIABLE status OUTPUT_VARIABLE listed ERROR_VARIABLE listed)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --list-presets cannot read CMakePresets.json:\n${listed}")
endif()

file(READ "${SOURCE_DIR}/CMakePresets.json" presets)
string(JSON count LENGTH "${presets}" configurePresets)
math(EXPR last "${count} - 1")
set(names "")
foreach(index RANGE ${last})
  string(JSON name GET "${presets}" configurePresets ${index} name)
  string(JSON preset_${name} GET "${presets}" configurePresets ${index})
  string(JSON hidden ERROR_VARIABLE shown GET "${preset_${name}}" hidden)
  if(NOT hidden)
    list(APPEND names ${name})
  endif()
endforeach()

# A preset's binaryDir, its own or the first it inherits.
function(binary_dir_of name out)
  string(JSON dir ERROR_VARIABLE missing GET "${preset_${name}}" binaryDir)
  if(missing)
    set(dir "")
    string(JSON parents ERROR_VARIABLE orphan GET "${preset_${name}}" inherits)
    if(NOT orphan)
      string(JSON parent ERROR_VARIABLE single GET "${parents}" 0)
      if(single)
        set(parent "${parents}")
      endif()
      binary_dir_of("${parent}" dir)
    endif()
  endif()
  set(${out} "${dir}" PARENT_SCOPE)
endfunction()

# Which variable holds the folder each preset configures: `cmake --preset X
# -B $(VAR)` in the Makefile, and the teacher's script, which gets the folder
# from the Makefile and names its own preset.
file(READ "${SOURCE_DIR}/Makefile" makefile)
file(READ "${SOURCE_DIR}/scripts/test-teacher-bank" script)
string(REGEX MATCHALL "cmake --preset [a-z-]+ -B \\$\\([A-Z_]+\\)" uses "${makefile}")
string(REGEX MATCH "cmake --preset [a-z-]+" teacher "${script}")
string(REGEX MATCH "scripts/test-teacher-bank \\$\\(([A-Z_]+)\\)" teacher_call "${makefile}")
set(teacher_variable "${CMAKE_MATCH_1}")
if(teacher AND teacher_variable)
  list(APPEND uses "${teacher} -B $(${teacher_variable})")
endif()
list(REMOVE_DUPLICATES uses)

set(faults "")
set(used "")
foreach(use IN LISTS uses)
  string(REGEX REPLACE "cmake --preset ([a-z-]+) -B \\$\\(([A-Z_]*)\\)" "\\1;\\2" use "${use}")
  list(GET use 0 name)
  list(GET use 1 variable)
  list(APPEND used ${name})
  string(REGEX MATCH "\n${variable} \\?= ([^\n]*)" default "${makefile}")
  set(default "${CMAKE_MATCH_1}")
  if(NOT name IN_LIST names)
    list(APPEND faults "the Makefile configures ${variable} with a preset '${name}' that CMakePresets.json lacks")
    continue()
  endif()
  binary_dir_of(${name} folder)
  string(REPLACE "\${presetName}" "${name}" folder "${folder}")
  string(REPLACE "\${sourceDir}/" "" folder "${folder}")
  if(default STREQUAL "")
    list(APPEND faults "the Makefile gives ${variable}, which preset '${name}' configures, no folder")
  elseif(NOT folder STREQUAL default)
    list(APPEND faults "preset '${name}' builds in '${folder}', the Makefile in ${variable} = '${default}'")
  endif()
endforeach()
foreach(name IN LISTS names)
  if(NOT name IN_LIST used)
    list(APPEND faults "preset '${name}' configures no folder of the Makefile")
  endif()
endforeach()

if(faults)
  list(JOIN faults "\n  " faults)
  message(FATAL_ERROR "CMakePresets.json and the Makefile disagree:\n  ${faults}")
endif()

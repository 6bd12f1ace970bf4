# SPDX-License-Identifier: GPL-3.0-or-later
# What the player needs of a machine, for the packages the editor exports:
# the packages of the libraries it links, as dpkg-shlibdeps finds them, and
# the architecture it is built for. Found here at build time, as the
# teacher's machine has no dpkg-dev.
#   cmake -DPLAYER=<velt-player> -DOUTPUT_DIR=<folder> -P playerfacts.cmake
cmake_minimum_required(VERSION 3.22)
# dpkg-shlibdeps reads the source package's debian/control; it needs one,
# whatever it says.
set(work "${OUTPUT_DIR}/shlibdeps")
file(MAKE_DIRECTORY "${work}/debian")
file(WRITE "${work}/debian/control" "Source: velt\n\nPackage: velt\nArchitecture: any\n")
execute_process(COMMAND dpkg-shlibdeps -O "${PLAYER}"
  WORKING_DIRECTORY "${work}"
  OUTPUT_VARIABLE said ERROR_VARIABLE complaint RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT said MATCHES "shlibs:Depends=([^\n]+)")
  message(FATAL_ERROR "dpkg-shlibdeps found no packages for ${PLAYER}: ${complaint}")
endif()
set(depends "${CMAKE_MATCH_1}")
execute_process(COMMAND dpkg --print-architecture
  OUTPUT_VARIABLE architecture OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR architecture STREQUAL "")
  message(FATAL_ERROR "dpkg --print-architecture said nothing")
endif()
file(REMOVE_RECURSE "${work}")
file(WRITE "${OUTPUT_DIR}/depends" "${depends}\n")
file(WRITE "${OUTPUT_DIR}/architecture" "${architecture}\n")

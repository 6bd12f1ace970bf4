# SPDX-License-Identifier: GPL-3.0-or-later
# Every include of one layer's folder by another's is allowed by the table of
# src/layers.cmake: the layers a folder stands on, and what they stand on.
# Fails naming each include the table does not allow, upward or sideways,
# and when the README's table of layers is not the one the table gives.
#   cmake -DSOURCE_DIR=<src> -DREADME=<README.md> -P layers_test.cmake
cmake_minimum_required(VERSION 3.22)
include("${SOURCE_DIR}/layers.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/layers_table.cmake")

# The layers each one may include: itself and all it stands on.
foreach(layer IN LISTS VELT_LAYERS)
  set(allowed_${layer} ${layer})
  foreach(used IN LISTS VELT_LAYER_USES_${layer})
    list(FIND VELT_LAYERS ${used} known)
    if(known EQUAL -1)
      message(FATAL_ERROR "${layer} stands on ${used}, which is no layer of the table")
    endif()
    list(APPEND allowed_${layer} ${allowed_${used}})
  endforeach()
  list(REMOVE_DUPLICATES allowed_${layer})
endforeach()

set(refused "")
foreach(layer IN LISTS VELT_LAYERS)
  file(GLOB_RECURSE files "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.cpp")
  foreach(file IN LISTS files)
    file(STRINGS "${file}" includes REGEX "^#include \"[a-z_]+/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^#include \"([a-z_]+)/.*" "\\1" included "${line}")
      list(FIND VELT_LAYERS ${included} is_layer)
      list(FIND allowed_${layer} ${included} is_allowed)
      if(NOT is_layer EQUAL -1 AND is_allowed EQUAL -1)
        file(RELATIVE_PATH name "${SOURCE_DIR}" "${file}")
        list(APPEND refused "${name}: ${line}")
      endif()
    endforeach()
  endforeach()
endforeach()
if(refused)
  list(JOIN refused "\n  " refused)
  message(FATAL_ERROR "These files include a layer that src/layers.cmake does not let their own use:\n  ${refused}")
endif()

velt_layers_table(table)
file(READ "${README}" readme)
string(FIND "${readme}" "${table}" shown)
if(shown EQUAL -1)
  message(FATAL_ERROR "The README does not show the table of src/layers.cmake; it should read:\n${table}")
endif()

# SPDX-License-Identifier: GPL-3.0-or-later
# The table of layers as the README shows it, from src/layers.cmake:
#   cmake -DSOURCE_DIR=<src> -P layers_table.cmake   prints it
function(velt_layers_table out)
  set(table "| Layer | What it holds | Stands on |\n|---|---|---|\n")
  foreach(layer IN LISTS VELT_LAYERS)
    set(uses "")
    foreach(used IN LISTS VELT_LAYER_USES_${layer})
      list(APPEND uses "`${used}`")
    endforeach()
    list(JOIN uses ", " uses)
    if(uses STREQUAL "")
      set(uses "Qt alone")
    endif()
    string(APPEND table "| `${layer}` | ${VELT_LAYER_ROLE_${layer}} | ${uses} |\n")
  endforeach()
  set(${out} "${table}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  include("${SOURCE_DIR}/layers.cmake")
  velt_layers_table(table)
  message("${table}")
endif()

# SPDX-License-Identifier: GPL-3.0-or-later
# The layers of src/: each a folder and a library, listed from the bottom up
# with the layers it stands on directly. A layer may use what those stand on
# too, and nothing else: the build links each library to the ones named here,
# Layers.AllowedOnly fails on any include the table does not allow (upward
# or sideways), and checks that the README shows this very table.
#   velt_layer(<name> "<what it holds>" [USES <layer>...])
# The programs stand on top, each made of its own files (a program's files
# in a layer's folder are held to the program's layers, not the folder's):
#   velt_program(<name> "<what it is>" FILES <file>... USES <layer>...)
set(VELT_LAYERS "")
set(VELT_PROGRAMS "")
macro(velt_layer name role)
  cmake_parse_arguments(velt_layer "" "" "USES" ${ARGN})
  list(APPEND VELT_LAYERS ${name})
  set(VELT_LAYER_ROLE_${name} "${role}")
  set(VELT_LAYER_USES_${name} ${velt_layer_USES})
endmacro()
macro(velt_program name role)
  cmake_parse_arguments(velt_program "" "" "FILES;USES" ${ARGN})
  list(APPEND VELT_PROGRAMS ${name})
  set(VELT_PROGRAM_ROLE_${name} "${role}")
  set(VELT_PROGRAM_FILES_${name} ${velt_program_FILES})
  set(VELT_PROGRAM_USES_${name} ${velt_program_USES})
endmacro()

velt_layer(startup "a program's start without widgets: the display's faults told, no session bus of its own")
velt_layer(bank "the test: its reading, checks, settings and figures")
velt_layer(player "the section a pupil's program carries its test in" USES bank)
velt_layer(question_formats "Moodle XML, GIFT and Aiken read in and written out" USES bank)
velt_layer(run "a run: its state, its start and the orders it draws" USES bank)
velt_layer(paper "the test on paper: variants, keys, solutions; no widget" USES run)
velt_layer(review "the rules of Evaluate and review: score, verdict, marks" USES run)
velt_layer(quiz_session "the pupil's window without widgets: all it shows and says" USES review)
velt_layer(pupil_export "a pupil's program or package made without a compiler"
  USES quiz_session player)
velt_layer(quiz_window "the pupil's window and its program's start: renders the session, passes input on"
  USES quiz_session startup)
velt_layer(editor_model "the editor without widgets: the test edited, undo, checks, files"
  USES quiz_session paper pupil_export question_formats)
velt_layer(editor_window "the editor's window: renders the model, passes edits on"
  USES editor_model quiz_window)

velt_program(velt "the pupil's program with the build's test" FILES app/velt_main.cpp USES quiz_window)
velt_program(velt-player "the pupil's program with an empty section the editor fills"
  FILES player/main.cpp player/playersection.cpp USES player quiz_window)
velt_program(velt-editor "the teacher's editor: its window or its command line"
  FILES app/editor_main.cpp app/editorcommand.cpp app/exchangecommand.cpp USES editor_window)

# `layer` and every layer it stands on, directly or through another.
function(velt_layer_closure out layer)
  set(closure ${layer})
  foreach(used IN LISTS VELT_LAYER_USES_${layer})
    velt_layer_closure(below ${used})
    list(APPEND closure ${below})
  endforeach()
  list(REMOVE_DUPLICATES closure)
  set(${out} ${closure} PARENT_SCOPE)
endfunction()

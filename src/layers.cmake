# SPDX-License-Identifier: GPL-3.0-or-later
# The layers of src/: each a folder and a library, listed from the bottom up
# with the layers it stands on directly. A layer may use what those stand on
# too, and nothing else: the build links each library to the ones named here,
# Layers.AllowedOnly fails on any include the table does not allow (upward
# or sideways), and checks that the README shows this very table.
#   velt_layer(<name> "<what it holds>" [USES <layer>...])
set(VELT_LAYERS "")
macro(velt_layer name role)
  cmake_parse_arguments(velt_layer "" "" "USES" ${ARGN})
  list(APPEND VELT_LAYERS ${name})
  set(VELT_LAYER_ROLE_${name} "${role}")
  set(VELT_LAYER_USES_${name} ${velt_layer_USES})
endmacro()

velt_layer(bank "the test: its reading, checks, settings and figures")
velt_layer(question_formats "Moodle XML, GIFT and Aiken read in and written out" USES bank)
velt_layer(run "a run: its state, its start and the orders it draws" USES bank)
velt_layer(paper "the test on paper: variants, keys, solutions; no widget" USES run)
velt_layer(review "the rules of Evaluate and review: score, verdict, marks" USES run)
velt_layer(quiz_session "the pupil's window without widgets: all it shows and says" USES review)
velt_layer(pupil_export "a pupil's program or package made without a compiler" USES quiz_session)
velt_layer(quiz_window "the pupil's window: renders the session, passes input on" USES quiz_session)
velt_layer(editor_model "the editor without widgets: the test edited, undo, checks, files"
  USES quiz_session paper pupil_export question_formats)
velt_layer(editor_window "the editor's window: renders the model, passes edits on"
  USES editor_model quiz_window)

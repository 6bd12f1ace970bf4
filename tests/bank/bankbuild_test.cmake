# SPDX-License-Identifier: GPL-3.0-or-later
# How the build treats a teacher's bank folder. Run as
#   cmake -DCASE=<case> -DVELT_SOURCE_DIR=<repository> -DVELT_BANKCHECK=<velt-bankcheck>
#         -DGENERATOR=<generator> -DCXX=<compiler> -DQT6_DIR=<Qt6_DIR> -DWORK_DIR=<scratch folder>
#         -P bankbuild_test.cmake
# Every case lays folders out the way a teacher might leave them, in a folder
# whose name has blanks, Cyrillic letters and signs, and builds the bank part of
# the build (bankbuild/) on them; ConfigureNeverReadsBankJson configures the
# whole program instead.
cmake_minimum_required(VERSION 3.22)

set(shipped "${VELT_SOURCE_DIR}/src/bank/shipped")
set(tree "${WORK_DIR}/tree")
# A check that does not end in this time hangs on what it reads.
set(seconds 60)

function(fail)
  string(JOIN "" text ${ARGN})
  message(FATAL_ERROR "${CASE}: ${text}")
endfunction()

# A copy of the shipped bank in a fresh folder.
function(shipped_copy folder)
  file(REMOVE_RECURSE "${folder}")
  file(MAKE_DIRECTORY "${folder}")
  file(GLOB files "${shipped}/*")
  file(COPY ${files} DESTINATION "${folder}")
endfunction()

# A folder whose bank.json is made by `how` (FIFO, ZERO, OVERSIZE or DEEP).
function(odd_folder folder how)
  file(REMOVE_RECURSE "${folder}")
  file(MAKE_DIRECTORY "${folder}")
  if(how STREQUAL "FIFO")
    execute_process(COMMAND mkfifo "${folder}/bank.json" RESULT_VARIABLE failed)
    if(failed)
      fail("mkfifo: ${failed}")
    endif()
  elseif(how STREQUAL "ZERO")
    file(CREATE_LINK /dev/zero "${folder}/bank.json" SYMBOLIC)
  elseif(how STREQUAL "OVERSIZE")
    # One byte over 4 MiB, blanks after an empty object: its size alone
    # refuses it.
    string(REPEAT " " 1048576 mebibyte)
    string(REPEAT "${mebibyte}" 4 blanks)
    string(SUBSTRING "${blanks}" 1 -1 blanks)
    file(WRITE "${folder}/bank.json" "{}${blanks}")
  elseif(how STREQUAL "DEEP")
    string(REPEAT "[" 10000 open)
    string(REPEAT "]" 10000 close)
    file(WRITE "${folder}/bank.json" "{\"questions\": ${open}${close}}")
  endif()
endfunction()

function(configure_bank folder)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S "${VELT_SOURCE_DIR}/tests/bank/bankbuild" -B "${tree}" -G "${GENERATOR}"
            -DCMAKE_CXX_COMPILER=${CXX} -DQt6_DIR=${QT6_DIR} -DVELT_SOURCE_DIR=${VELT_SOURCE_DIR}
            -DVELT_BANKCHECK=${VELT_BANKCHECK} -DVELT_BANK_DIR=${folder}
    RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output TIMEOUT ${seconds})
  if(failed)
    fail("configure with ${folder}: ${failed}\n${output}")
  endif()
endfunction()

# Builds the tree and sets <result>_FAILED and <result>_OUTPUT.
function(build result)
  execute_process(COMMAND ${CMAKE_COMMAND} --build "${tree}"
    RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output TIMEOUT ${seconds})
  set(${result}_FAILED "${failed}" PARENT_SCOPE)
  set(${result}_OUTPUT "${output}" PARENT_SCOPE)
endfunction()

function(expect_build_passes step)
  build(run)
  if(run_FAILED)
    fail("${step}: the build failed (${run_FAILED})\n${run_OUTPUT}")
  endif()
  set(last_output "${run_OUTPUT}" PARENT_SCOPE)
endfunction()

function(expect_build_fails step)
  string(JOIN "" message ${ARGN})
  build(run)
  if(NOT run_FAILED)
    fail("${step}: the build passed\n${run_OUTPUT}")
  endif()
  string(FIND "${run_OUTPUT}" "${message}" at)
  if(at EQUAL -1)
    fail("${step}: the build failed without „${message}“\n${run_OUTPUT}")
  endif()
  foreach(left velt_bank.qrc velt_bank.qrc.d)
    if(EXISTS "${tree}/${left}")
      fail("${step}: the failed check left ${left} behind")
    endif()
  endforeach()
endfunction()

function(expect_checked step)
  string(FIND "${last_output}" "Checking the question bank" at)
  if(at EQUAL -1)
    fail("${step}: the bank was not checked again\n${last_output}")
  endif()
  string(FIND "${last_output}" "qrc_velt_bank.cpp" at)
  if(at EQUAL -1)
    fail("${step}: the resources were not compiled again\n${last_output}")
  endif()
endfunction()

# The files the check listed for rcc, by their names in the bank.
function(expect_listed step)
  file(READ "${tree}/velt_bank.qrc" list)
  string(REGEX MATCHALL "alias=\"[^\"]*\"" aliases "${list}")
  list(TRANSFORM aliases REPLACE "alias=\"([^\"]*)\"" "\\1")
  if(NOT aliases STREQUAL ARGN)
    fail("${step}:\n  expected: ${ARGN}\n  listed:   ${aliases}")
  endif()
endfunction()

# Ninja would lose the track of a path with „&“, „'“, „#“ or „$“ in a depfile.
set(folder "${WORK_DIR}/Моят тест & 'ъгли' #1 $")
set(figures "")
foreach(q RANGE 1 18)
  string(LENGTH "${q}" digits)
  if(digits EQUAL 1)
    set(q "0${q}")
  endif()
  list(APPEND figures "figure${q}.jpg")
endforeach()

if(CASE STREQUAL "ChangeInTheFolderChecksAgain")
  shipped_copy("${folder}")
  configure_bank("${folder}")
  expect_build_passes(FirstBuild)
  expect_listed(FirstBuild bank.json ${figures})
  build(again)
  if(again_FAILED OR again_OUTPUT MATCHES "Checking the question bank")
    fail("a build with nothing changed checked the bank again\n${again_OUTPUT}")
  endif()

  # A new file of the folder is checked (the checker warns that it is
  # unused) but stays out; named by bank.json, it travels in.
  file(COPY_FILE "${folder}/figure01.jpg" "${folder}/new.jpg")
  expect_build_passes(NewFile)
  expect_checked(NewFile)
  string(FIND "${last_output}" "„new.jpg“ в папката на теста не е чертеж на никой въпрос" at)
  if(at EQUAL -1)
    fail("NewFile: no warning about the unused file\n${last_output}")
  endif()
  expect_listed(NewFile bank.json ${figures})

  file(READ "${folder}/bank.json" json)
  string(REPLACE "\"figure01.jpg\"" "\"new.jpg\"" json "${json}")
  file(WRITE "${folder}/bank.json" "${json}")
  file(REMOVE "${folder}/figure01.jpg")
  expect_build_passes(EditedBankJson)
  expect_checked(EditedBankJson)
  set(renamed ${figures})
  list(TRANSFORM renamed REPLACE "figure01.jpg" "new.jpg")
  expect_listed(EditedBankJson bank.json ${renamed})

  # The same name, new content: rcc must read it again.
  file(COPY_FILE "${folder}/figure02.jpg" "${folder}/new.jpg")
  file(TOUCH "${folder}/new.jpg")
  expect_build_passes(ChangedFigure)
  expect_checked(ChangedFigure)

elseif(CASE STREQUAL "FailedCheckFailsEveryBuild")
  shipped_copy("${folder}")
  configure_bank("${folder}")
  expect_build_passes(Passing)
  file(RENAME "${folder}/figure05.jpg" "${WORK_DIR}/figure05.jpg")
  set(fault "чертежът „figure05.jpg“ липсва")
  expect_build_fails(FirstFailure "${fault}")
  expect_build_fails(SecondFailure "${fault}")
  file(RENAME "${WORK_DIR}/figure05.jpg" "${folder}/figure05.jpg")
  expect_build_passes(Mended)

elseif(CASE STREQUAL "RefusesBankJsonThatIsNoFile")
  foreach(how IN ITEMS FIFO ZERO OVERSIZE)
    odd_folder("${folder}" ${how})
    configure_bank("${folder}")
    if(how STREQUAL "OVERSIZE")
      expect_build_fails(${how} "е 4194305 байта, а може да е най-много 4194304 байта (4 MiB)")
    else()
      expect_build_fails(${how} "не е обикновен файл")
    endif()
  endforeach()

elseif(CASE STREQUAL "TitleOneCharacterTooLong")
  # The shipped title, then one that just fits the title label in the
  # window's font, then the same with one more letter.
  shipped_copy("${folder}")
  configure_bank("${folder}")
  expect_build_passes(ShippedTitle)
  file(READ "${folder}/bank.json" shipped_json)
  set(fits "ВЕЛТ по Геометрия: мярка на ъгли в триъгълник и ром")
  foreach(title IN ITEMS "${fits}" "${fits}б")
    string(REPLACE "ВЕЛТ по Геометрия - мярка на ъгли" "${title}" json "${shipped_json}")
    file(WRITE "${folder}/bank.json" "${json}")
    if(title STREQUAL fits)
      expect_build_passes(JustFits)
    else()
      expect_build_fails(OneMore "Заглавието на теста е дълго 52 знака, а на реда за заглавие в "
        "прозореца се побират първите 51 знака, до „…и в триъгълник и ром“.")
    endif()
  endforeach()

elseif(CASE STREQUAL "ConfigureNeverReadsBankJson")
  # The whole program, configured once and then again on each folder: no
  # bank.json can stop, slow down or hang the configure, and each configure
  # keeps the folder it was given.
  set(first TRUE)
  foreach(how IN ITEMS DEEP FIFO ZERO OVERSIZE)
    set(odd "${WORK_DIR}/${how} bank")
    odd_folder("${odd}" ${how})
    set(generator "")
    if(first)
      set(generator -G "${GENERATOR}")
      set(first FALSE)
    endif()
    execute_process(
      COMMAND ${CMAKE_COMMAND} -S "${VELT_SOURCE_DIR}" -B "${tree}" ${generator} -DBUILD_TESTING=OFF
              -DCMAKE_CXX_COMPILER=${CXX} -DQt6_DIR=${QT6_DIR} -DVELT_BANK_DIR=${odd}
              -DVELT_TEST_NAME=odd
      RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output TIMEOUT ${seconds})
    if(failed)
      fail("configure with the ${how} bank: ${failed}\n${output}")
    endif()
    file(STRINGS "${tree}/CMakeCache.txt" kept REGEX "^VELT_BANK_DIR:")
    if(NOT kept STREQUAL "VELT_BANK_DIR:PATH=${odd}")
      fail("configure with the ${how} bank kept ${kept}")
    endif()
  endforeach()

elseif(CASE STREQUAL "CheckedBeforeTheProgramCompiles")
  # The whole program on a fresh folder with a bank that fails: the checker,
  # with the font it measures in, is all that compiles before the check
  # reports the fault. The folder of an earlier run would have nothing left
  # to compile, so it goes first.
  file(REMOVE_RECURSE "${tree}")
  shipped_copy("${folder}")
  file(REMOVE "${folder}/figure05.jpg")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S "${VELT_SOURCE_DIR}" -B "${tree}" -G "${GENERATOR}" -DBUILD_TESTING=OFF
            -DCMAKE_CXX_COMPILER=${CXX} -DQt6_DIR=${QT6_DIR} -DVELT_BANK_DIR=${folder} -DVELT_TEST_NAME=broken
    RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output TIMEOUT ${seconds})
  if(failed)
    fail("configure: ${failed}\n${output}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} --build "${tree}" --target velt
    RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output TIMEOUT 200)
  if(NOT failed)
    fail("the build of the program passed\n${output}")
  endif()
  string(FIND "${output}" "чертежът „figure05.jpg“ липсва" at)
  if(at EQUAL -1)
    fail("the build failed without the checker's message\n${output}")
  endif()
  string(REGEX MATCHALL "Building CXX object [^\n]*" compiled "${output}")
  list(FILTER compiled EXCLUDE REGEX "/(bank|run|review|quiz_session|velt_font_resource|velt-bankcheck)\\.dir/")
  if(compiled)
    list(JOIN compiled "\n  " compiled)
    fail("these compiled before the check:\n  ${compiled}")
  endif()

else()
  fail("no such case")
endif()

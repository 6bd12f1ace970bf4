# Which files of a bank folder the build compiles in. Run as
#   cmake -DVELT_SOURCE_DIR=<repository> -DWORK_DIR=<scratch folder> -P bankfiles_test.cmake
# Each case lays out a folder the way a teacher might leave it and compares
# the list with what should travel inside the program.
cmake_minimum_required(VERSION 3.22)
include("${VELT_SOURCE_DIR}/src/bank/bankfiles.cmake")

function(expect_files case folder)
  velt_bank_files("${folder}" actual)
  set(expected "")
  foreach(name IN LISTS ARGN)
    list(APPEND expected "${folder}/${name}")
  endforeach()
  if(NOT actual STREQUAL expected)
    message(SEND_ERROR "${case}:\n  expected: ${expected}\n  actual:   ${actual}")
  endif()
endfunction()

function(new_folder folder json)
  file(REMOVE_RECURSE "${folder}")
  file(MAKE_DIRECTORY "${folder}")
  file(WRITE "${folder}/bank.json" "${json}")
endfunction()

set(figure "${VELT_SOURCE_DIR}/src/bank/shipped/figure01.jpg")

# Named and present figures only; each name once, in the order of the
# questions. Files with names CMake or ninja would misread stay out.
set(folder "${WORK_DIR}/mixed")
new_folder("${folder}" [=[{"questions": [
  {"figure": "b.jpg"}, {"figure": "a.jpg"}, {"text": "no figure"}, {"figure": "b.jpg"},
  {"figure": "missing.jpg"}, {"figure": "a;b.jpg"}, {"figure": "broken.jpg"}, {"figure": 7},
  {"figure": "sub"}, {"figure": "../outside.jpg"}, {"figure": "a b.jpg"}, "not an object"
]}]=])
foreach(name a.jpg b.jpg unused.jpg)
  file(COPY_FILE "${figure}" "${folder}/${name}")
endforeach()
file(COPY_FILE "${figure}" "${folder}/a;b.jpg")
file(COPY_FILE "${figure}" "${folder}/a b.jpg")
file(WRITE "${WORK_DIR}/outside.jpg" "")
file(CREATE_LINK "nowhere.jpg" "${folder}/broken.jpg" SYMBOLIC)
file(MAKE_DIRECTORY "${folder}/sub")
expect_files(NamedAndPresentFiguresOnly "${folder}" bank.json b.jpg a.jpg)

# A link inside the folder is listed: rcc compiles in what it points to.
set(folder "${WORK_DIR}/link")
new_folder("${folder}" [=[{"questions": [{"figure": "f.jpg"}]}]=])
file(COPY_FILE "${figure}" "${folder}/g.jpg")
file(CREATE_LINK "g.jpg" "${folder}/f.jpg" SYMBOLIC)
expect_files(LinkInsideTheFolder "${folder}" bank.json f.jpg)

# JSON that CMake cannot read still reaches the checker, with no figure.
set(folder "${WORK_DIR}/broken-json")
new_folder("${folder}" [=[{"questions": [{"figure": "a.jpg"},]]=])
file(COPY_FILE "${figure}" "${folder}/a.jpg")
expect_files(UnreadableJson "${folder}" bank.json)

set(folder "${WORK_DIR}/no-questions")
new_folder("${folder}" [=[{"questions": []}]=])
expect_files(NoQuestions "${folder}" bank.json)

# Without bank.json there is nothing to compile in; the checker says why.
set(folder "${WORK_DIR}/empty")
file(REMOVE_RECURSE "${folder}")
file(MAKE_DIRECTORY "${folder}")
file(COPY_FILE "${figure}" "${folder}/a.jpg")
expect_files(NoBankJson "${folder}")

# The shipped bank: its bank.json and its 18 figures.
set(shipped "")
foreach(q RANGE 1 18)
  string(LENGTH "${q}" digits)
  if(digits EQUAL 1)
    set(q "0${q}")
  endif()
  list(APPEND shipped "figure${q}.jpg")
endforeach()
expect_files(ShippedBank "${VELT_SOURCE_DIR}/src/bank/shipped" bank.json ${shipped})

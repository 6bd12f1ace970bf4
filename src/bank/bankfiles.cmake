# velt_bank_files(<folder> <result>): the files of a bank folder that travel
# inside the program, bank.json and the figures its questions name, as full
# paths. Every other file of the folder stays out of the build.
#
# A figure is listed only when its name keeps to the rule velt-bankcheck
# applies (isFigureFileName: Latin letters, digits, "-", "_" and ".", not
# first) and the file is there. A broken bank thus always reaches the checker,
# which says in Bulgarian what is wrong, instead of CMake splitting a name at
# its ";" or ninja stopping in English over a file it cannot find.
function(velt_bank_files folder result)
  set(files "")
  if(EXISTS "${folder}/bank.json")
    list(APPEND files "${folder}/bank.json")
    file(READ "${folder}/bank.json" json)
    string(JSON count ERROR_VARIABLE error LENGTH "${json}" questions)
    if(NOT error AND count GREATER 0)
      math(EXPR last "${count} - 1")
      foreach(q RANGE ${last})
        string(JSON type ERROR_VARIABLE error TYPE "${json}" questions ${q} figure)
        if(error OR NOT type STREQUAL "STRING")
          continue()
        endif()
        string(JSON figure GET "${json}" questions ${q} figure)
        if(figure MATCHES "^[A-Za-z0-9_-][A-Za-z0-9_.-]*$"
            AND EXISTS "${folder}/${figure}" AND NOT IS_DIRECTORY "${folder}/${figure}")
          list(APPEND files "${folder}/${figure}")
        endif()
      endforeach()
    endif()
  endif()
  list(REMOVE_DUPLICATES files)
  set(${result} "${files}" PARENT_SCOPE)
endfunction()

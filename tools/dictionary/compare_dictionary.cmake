# Runs the dictionary generator into a scratch folder and compares its six files
# byte for byte with the committed ones.
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
execute_process(COMMAND ${GENERATOR} --extra ${EXTRA} --exclude ${EXCLUDE} ${SCRATCH}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "make_dictionary failed (${result})")
endif()
set(differ "")
foreach(n 3 4 5 6 7 8)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
                    ${SCRATCH}/dic${n}.dat ${COMMITTED}/dic${n}.dat
                  RESULT_VARIABLE same)
  if(NOT same EQUAL 0)
    list(APPEND differ dic${n}.dat)
  endif()
endforeach()
if(differ)
  message(FATAL_ERROR "committed dictionary files differ from a fresh build: ${differ}")
endif()
file(REMOVE_RECURSE ${SCRATCH})

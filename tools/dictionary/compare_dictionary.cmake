# Runs the dictionary generator into a scratch folder and compares its six
# dictionary files and the answer list byte for byte with the committed ones.
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
execute_process(COMMAND ${GENERATOR} --extra ${EXTRA} --exclude ${EXCLUDE} --rude ${RUDE}
                        ${SCRATCH}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "make_dictionary failed (${result})")
endif()
set(differ "")
foreach(name dic3.dat dic4.dat dic5.dat dic6.dat dic7.dat dic8.dat answers.dat)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
                    ${SCRATCH}/${name} ${COMMITTED}/${name}
                  RESULT_VARIABLE same)
  if(NOT same EQUAL 0)
    list(APPEND differ ${name})
  endif()
endforeach()
if(differ)
  message(FATAL_ERROR "committed dictionary files differ from a fresh build: ${differ}")
endif()
file(REMOVE_RECURSE ${SCRATCH})

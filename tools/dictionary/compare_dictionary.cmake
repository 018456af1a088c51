# Runs the dictionary generator into a scratch folder and compares its six
# dictionary files, the answer list and the key words of the day byte for byte with
# the committed ones.
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
execute_process(COMMAND ${GENERATOR} --extra ${EXTRA} --exclude ${EXCLUDE} --curation ${CURATION}
                        --keys ${SCRATCH}/day_key_words.cpp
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
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${SCRATCH}/day_key_words.cpp ${KEYS}
                RESULT_VARIABLE same)
if(NOT same EQUAL 0)
  list(APPEND differ day_key_words.cpp)
endif()
if(differ)
  message(FATAL_ERROR "committed dictionary files differ from a fresh build: ${differ}")
endif()
file(REMOVE_RECURSE ${SCRATCH})

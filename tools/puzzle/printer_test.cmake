# Runs tarnwick_puzzle: the table's puzzle for --number 0, the same puzzle of the
# day on a second run, and refusals with a message and a non-zero exit.
function(run expect_ok)
  execute_process(COMMAND ${PRINTER} ${ARGN} RESULT_VARIABLE result
                  OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(expect_ok AND NOT result EQUAL 0)
    message(FATAL_ERROR "tarnwick_puzzle ${ARGN}: exit ${result}: ${err}")
  endif()
  if(NOT expect_ok AND (result EQUAL 0 OR err STREQUAL ""))
    message(FATAL_ERROR "tarnwick_puzzle ${ARGN} was not refused with a message (exit ${result})")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

run(TRUE --size 3 --shortest 4 --longest 5 --number 0)
if(NOT out STREQUAL "DUNE 0\nFARE 3\nTOWEL 2\nKEY DEW\n")
  message(FATAL_ERROR "--number 0 printed:\n${out}")
endif()

run(TRUE --size 6 --shortest 6 --longest 8 --day 2026-12-13)
set(first "${out}")
if(NOT first MATCHES "^([A-Z]+ [0-7]\n)(([A-Z]+ [0-7]\n)+)KEY [A-Z][A-Z][A-Z][A-Z][A-Z][A-Z]\n$")
  message(FATAL_ERROR "--day printed:\n${first}")
endif()
run(TRUE --day 2026-12-13 --longest 8 --shortest 6 --size 6)
if(NOT out STREQUAL first)
  message(FATAL_ERROR "the same day printed two puzzles:\n${first}\n${out}")
endif()

run(FALSE --size 7 --shortest 3 --longest 4 --number 1)        # no such options
run(FALSE --size 3 --shortest 6 --longest 7 --day 2026-12-13)
run(FALSE --size 3 --shortest 4 --longest 5)                   # neither day nor number
run(FALSE --size 3 --shortest 4 --longest 5 --number 1 --day 2026-12-13)
run(FALSE --size 3 --shortest 4 --longest 5 --day 2026-02-30)  # no such date
run(FALSE --size 3 --shortest 4 --longest 5 --number -1)
run(FALSE --size 3 --shortest 4 --longest 5 --number 1 --colour red)
run(FALSE --size 3 --shortest 4 --longest 5 --number 1 --answers ${SCRATCH}/missing.dat)

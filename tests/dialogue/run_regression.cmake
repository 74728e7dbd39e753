# Runs `kelvo-dialogue run` on one regression file and compares what it prints
# with the expected output. On a difference the actual output is kept in
# ACTUAL; when the change is wanted, copy it over the expected file.
execute_process(
  COMMAND ${TOOL} run --actor 1 --seed 1 --time "2026-04-14 10:15" ${DIALOGUE}
  INPUT_FILE ${INPUT}
  OUTPUT_VARIABLE actual
  ERROR_VARIABLE errors
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "kelvo-dialogue run failed (${status}): ${errors}")
endif()
file(READ ${EXPECTED} expected)
if(NOT actual STREQUAL expected)
  file(WRITE ${ACTUAL} "${actual}")
  message(FATAL_ERROR "the answers differ from ${EXPECTED}:\n  diff ${EXPECTED} ${ACTUAL}\n${actual}")
endif()

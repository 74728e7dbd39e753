# Packs every file of IN_DIR, in sorted order, into the bank OUT.
file(GLOB files LIST_DIRECTORIES false ${IN_DIR}/*)
list(SORT files)
execute_process(COMMAND ${BANK_TOOL} pack ${OUT} ${files} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "kelvo-bank pack failed (${rc})")
endif()

# Packs every file of IN_DIR, in sorted order, into the bank OUT. World source
# files (.kws) are compiled into game.aip beforehand and stay out of the bank.
file(GLOB files LIST_DIRECTORIES false ${IN_DIR}/*)
list(FILTER files EXCLUDE REGEX "\\.kws$")
list(SORT files)
execute_process(COMMAND ${BANK_TOOL} pack ${OUT} ${files} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "kelvo-bank pack failed (${rc})")
endif()

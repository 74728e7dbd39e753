# Compiles the generated world source of IN_DIR (geometry.kws and any stand-in
# files) together with every .kws under LIFE_DIR into IN_DIR/game.aip, then
# checks it; any error or check problem stops the build.
file(GLOB generated LIST_DIRECTORIES false ${IN_DIR}/*.kws)
file(GLOB_RECURSE life LIST_DIRECTORIES false ${LIFE_DIR}/*.kws)
list(SORT generated)
list(SORT life)
execute_process(COMMAND ${WORLD_TOOL} compile ${generated} ${life} -o ${IN_DIR}/game.aip RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "kelvo-world compile failed (${rc})")
endif()
execute_process(COMMAND ${WORLD_TOOL} check ${IN_DIR}/game.aip RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "kelvo-world check found errors in the demo world (${rc})")
endif()

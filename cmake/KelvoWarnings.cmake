# Warnings and sanitizers applied to every target of the project.
add_compile_options(-Wall -Wextra)
# Line tables are enough for the stack traces of an optimised build, and full
# debug information costs about a third of its compile time. Debug keeps -g.
add_compile_options($<$<CONFIG:RelWithDebInfo>:-g1>)
if(KELVO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# kelvo_library(NAME DIR [LIBS...]): a static library from every .cpp in DIR.
function(kelvo_library name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/engine/include)
  # A layer links only the layers below it (docs/architecture.md).
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

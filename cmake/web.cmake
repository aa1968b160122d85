# WebAssembly with Debian's emscripten: exceptions on at compile and link
# (they are off by default there), and the header-only libraries from the
# Debian packages, reached through links of their own so that the compiler
# never searches /usr/include, whose C library headers are not this target's.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

set(WIEKOLA_WEB_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${WIEKOLA_WEB_HEADERS})
foreach(dir CLI nlohmann)
  if(NOT EXISTS ${WIEKOLA_WEB_HEADERS}/${dir})
    file(CREATE_LINK /usr/include/${dir} ${WIEKOLA_WEB_HEADERS}/${dir} SYMBOLIC)
  endif()
endforeach()
add_library(CLI11::CLI11 INTERFACE IMPORTED)
target_include_directories(CLI11::CLI11 SYSTEM INTERFACE ${WIEKOLA_WEB_HEADERS})
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${WIEKOLA_WEB_HEADERS})

# Node runs the tool with the real file system and its standard streams.
set(WIEKOLA_NODE_LINK_OPTIONS -sNODERAWFS=1 -sENVIRONMENT=node -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1)

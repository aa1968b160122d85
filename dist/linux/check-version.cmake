# The newest entries of the Debian changelog and of the AppStream releases
# name the version set in CMake.
#   cmake -DVERSION=1.2.3 -DDIR=dist/linux -P check-version.cmake
cmake_minimum_required(VERSION 3.25)
file(STRINGS ${DIR}/changelog first LIMIT_COUNT 1)
string(REGEX MATCH "^wiekola \\(([^)]+)\\)" _ "${first}")
set(changelog "${CMAKE_MATCH_1}")
file(READ ${DIR}/pl.wiekola.Wiekola.metainfo.xml metainfo)
string(REGEX MATCH "<release version=\"([^\"]+)\"" _ "${metainfo}")
set(release "${CMAKE_MATCH_1}")
if(NOT changelog STREQUAL VERSION OR NOT release STREQUAL VERSION)
  message(FATAL_ERROR "version ${VERSION}, but dist/linux/changelog says \"${changelog}\" and "
                      "the metainfo's newest release \"${release}\": add an entry to each")
endif()

# Cross-building 64-bit Windows programs with Debian's MinGW-w64 (POSIX
# threads); programs and test discovery run under wine64. Libraries and
# headers come only from MinGW's own root and from the stage folder, which
# holds the header-only libraries and GoogleTest built for Windows: Linux's
# /usr/include never reaches this compiler.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/lib/wine/wine64)

set(WIEKOLA_WINDOWS_STAGE ${CMAKE_CURRENT_LIST_DIR}/../build-windows/stage)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${WIEKOLA_WINDOWS_STAGE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The programs import only system DLLs. MinGW's CRT_fp8.o is never linked:
# it would set the x87 unit to 53-bit precision.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

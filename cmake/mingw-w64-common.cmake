# SPDX-License-Identifier: GPL-3.0-or-later
# Shared part of the mingw-w64 toolchain files: cross-compiles for Windows with Debian's
# mingw-w64 compilers. Included by mingw-w64-x86_64.cmake and mingw-w64-i686.cmake after they
# set LEXIVOR_MINGW_TRIPLE.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_VERSION 6.1)

# The posix flavour of the compilers: its libstdc++ has std::thread and std::mutex, which the
# win32 flavour of g++ 12 lacks.
set(CMAKE_C_COMPILER ${LEXIVOR_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${LEXIVOR_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${LEXIVOR_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${LEXIVOR_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Everything linked statically (libstdc++, libgcc, winpthread), so each .exe runs on its own,
# under Wine or on a bare Windows, without looking for the compiler's DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

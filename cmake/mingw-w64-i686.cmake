# SPDX-License-Identifier: GPL-3.0-or-later
# Toolchain for 32-bit Windows programs (i686), the program's home target, built with
# mingw-w64. This machine's Wine runs only 64-bit programs, so this build is compiled and
# linked but not run.
#   cmake -S . -B build-win32 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-i686.cmake \
#         -DLEXIVOR_GUI=OFF -DLEXIVOR_BENCH=OFF
set(CMAKE_SYSTEM_PROCESSOR i686)
set(LEXIVOR_MINGW_TRIPLE i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)

# SPDX-License-Identifier: GPL-3.0-or-later
# Toolchain for 64-bit Windows programs (x86-64), built with mingw-w64 and run under wine64.
#   cmake -S . -B build-win64 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
#         -DLEXIVOR_GUI=OFF -DLEXIVOR_BENCH=OFF
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(LEXIVOR_MINGW_TRIPLE x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)

# The programs of this build run through Wine (scripts/wine-run), so CTest runs the tests
# as it would natively.
set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run")

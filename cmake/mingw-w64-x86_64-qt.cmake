# SPDX-License-Identifier: GPL-3.0-or-later
# Toolchain that Qt for Windows is built with (scripts/build-qt-windows): the x86-64 mingw-w64
# compilers without the Wine emulator of mingw-w64-x86_64.cmake, which Qt's build never runs.
# Programs built against that Qt chain-load mingw-w64-x86_64.cmake through Qt's own toolchain.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(LEXIVOR_MINGW_TRIPLE x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)

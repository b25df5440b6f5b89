# SPDX-License-Identifier: GPL-3.0-or-later
# Tests of a cross build (the Windows builds): GoogleTest built with the same toolchain, and
# the test programs run through the toolchain's emulator (Wine) as on a Russian Windows, the
# program's home setting: ANSI code page 1251. Wine takes the code page and the encoding of
# Linux file names from the Linux locale, so the build makes its own ru_RU.UTF-8 locale with
# localedef (the machine may have none) and the emulator is told where it is.
include(${CMAKE_CURRENT_LIST_DIR}/googletest-from-source.cmake)

if(CMAKE_CROSSCOMPILING_EMULATOR)
  set(LEXIVOR_LOCALE_DIR "${CMAKE_BINARY_DIR}/locale")
  add_custom_command(
    OUTPUT "${LEXIVOR_LOCALE_DIR}/ru_RU.UTF-8/LC_CTYPE"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${LEXIVOR_LOCALE_DIR}"
    COMMAND localedef -i ru_RU -f UTF-8 "${LEXIVOR_LOCALE_DIR}/ru_RU.UTF-8"
    COMMENT "Making the ru_RU.UTF-8 locale for Wine")
  add_custom_target(lexivor_russian_locale ALL DEPENDS "${LEXIVOR_LOCALE_DIR}/ru_RU.UTF-8/LC_CTYPE")
  # Taken by every test target created from here on.
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CROSSCOMPILING_EMULATOR} --locale ru_RU.UTF-8 --locale-dir "${LEXIVOR_LOCALE_DIR}")
endif()

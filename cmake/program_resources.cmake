# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows resources of a program: app/program.rc.in configured with the program's own
# file name and description, so that each program file says what it is while the version,
# the icon and the manifest stay the project's one set (generated/ and app/icons).
#   lexivor_program_resources(TARGET FILE_NAME NAME.exe DESCRIPTION TEXT)
function(lexivor_program_resources target)
  cmake_parse_arguments(R "" "FILE_NAME;DESCRIPTION" "" ${ARGN})
  set(LEXIVOR_RC_FILE_NAME "${R_FILE_NAME}")
  set(LEXIVOR_RC_DESCRIPTION "${R_DESCRIPTION}")
  set(script "${CMAKE_CURRENT_BINARY_DIR}/${target}.rc")
  configure_file("${PROJECT_SOURCE_DIR}/app/program.rc.in" "${script}" @ONLY)
  # The icon is named relative to app/, the manifest and the version header are generated.
  set_property(SOURCE "${script}" APPEND PROPERTY INCLUDE_DIRECTORIES
    "${PROJECT_SOURCE_DIR}/app" "${PROJECT_BINARY_DIR}/generated")
  target_sources(${target} PRIVATE "${script}")
endfunction()

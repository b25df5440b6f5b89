# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows packages, made by `cpack` from the install rules of this folder:
#   Lexivor-<version>-win64.zip        ZIP: one folder of that name (the archives' default),
#                                      unpacked and run anywhere
#   Lexivor-<version>-win64-setup.exe  NSIS: the installer, in Russian, made from our own
#                                      template (NSIS.template.in), which CPack fills in
# The installer's script is ours because the stock one cannot hold what the program needs:
# the check for a running Lexivor before anything is replaced or removed, the install for the
# current user by default, the ".poisk" keys, and shortcuts that open a dictionary.
set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME Lexivor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})  # all four parts
set(CPACK_PACKAGE_VENDOR "${LEXIVOR_PUBLISHER}")  # as the programs' version resources name it
set(CPACK_PACKAGE_FILE_NAME "Lexivor-${PROJECT_VERSION}-win64")
# The installer's name says what it is; the zip keeps the plain one.
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_CURRENT_LIST_DIR}/package_names.cmake")

# The licence page: in Russian what comes under which licence, then the GPL laid out for the
# page (licence_page.cmake); the full account, packaging/copyright, is installed in licenses/.
include(${CMAKE_CURRENT_LIST_DIR}/licence_page.cmake)
set(CPACK_RESOURCE_FILE_LICENSE "${CMAKE_CURRENT_BINARY_DIR}/licence_page.txt")
lexivor_licence_page("${CMAKE_CURRENT_LIST_DIR}/licence_statement.txt" "${PROJECT_SOURCE_DIR}/LICENSE"
                     "${CPACK_RESOURCE_FILE_LICENSE}")

# What CPack fills into NSIS.template.in.
list(PREPEND CMAKE_MODULE_PATH "${CMAKE_CURRENT_LIST_DIR}")
set(CPACK_NSIS_DISPLAY_NAME Lexivor)
set(CPACK_NSIS_BRANDING_TEXT "Lexivor ${PROJECT_VERSION}")
set(CPACK_NSIS_MUI_ICON "${PROJECT_SOURCE_DIR}/app/icons/lexivor.ico")
set(CPACK_NSIS_MUI_UNIICON "${PROJECT_SOURCE_DIR}/app/icons/lexivor.ico")
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
# The readme installed beside the program is the help the programs list links to.
set(CPACK_NSIS_HELP_LINK "$INSTDIR\\\\readme.txt")  # written to CPackConfig.cmake unescaped
# NSIS.template.in's own: the mutex a running program holds, and the folder of this file
# (running_check.nsh).
set(CPACK_NSIS_LEXIVOR_RUNNING_MUTEX "${LEXIVOR_RUNNING_MUTEX}")
set(CPACK_NSIS_LEXIVOR_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}")

include(CPack)

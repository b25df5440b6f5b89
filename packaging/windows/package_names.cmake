# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack once per generator: the installer is Lexivor-<version>-win64-setup.exe.
if(CPACK_GENERATOR STREQUAL "NSIS")
  set(CPACK_PACKAGE_FILE_NAME "${CPACK_PACKAGE_FILE_NAME}-setup")
endif()

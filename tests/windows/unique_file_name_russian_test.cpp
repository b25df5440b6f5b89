// SPDX-License-Identifier: GPL-3.0-or-later
// The free name for a saved dictionary on a Russian Windows: the save dialog's names are
// Windows-1251 bytes, and whether a name is taken must be asked of the very file they name,
// or an existing dictionary would be replaced.
#include <windows.h>

#include <gtest/gtest.h>

#include "test_support.h"
#include "unique_file_name.h"
#include "windows_support.h"

namespace lexivor {
namespace {

using test::W;

TEST(UniqueFileNameOnRussianWindows, AnExistingRussianNameIsNeverReplaced) {
  ASSERT_EQ(GetACP(), 1251u) << "the Windows tests run as on a Russian Windows";
  test::WinTempDir dir;
  const std::string folder = dir.Folder(W("Мои словари")) + "\\";
  dir.Write(W("Мои словари\\словарь.poisk"), "a\r\n");
  dir.Write(W("Мои словари\\словарь(1).poisk"), "b\r\n");
  dir.Folder(W("Мои словари\\ёж.poisk"));

  EXPECT_EQ(UniqueFileName(folder + W("словарь.poisk"), ".poisk"), folder + W("словарь(2).poisk"));
  EXPECT_EQ(UniqueFileName(folder + W("новый"), ".poisk"), folder + W("новый.poisk"));
  // A folder of the chosen name does not count as taken.
  EXPECT_EQ(UniqueFileName(folder + W("ёж.poisk"), ".poisk"), folder + W("ёж.poisk"));
}

}  // namespace
}  // namespace lexivor

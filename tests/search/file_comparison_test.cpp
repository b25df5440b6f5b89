// SPDX-License-Identifier: GPL-3.0-or-later
// A file compared with the bytes held, piece by piece: a difference in any piece, the last one
// cut short included, or in the length is seen whether a task pool's threads share the pieces
// out or one thread compares them in order or backwards.
#include <gtest/gtest.h>

#include <string>

#include "file_error.h"
#include "file_read.h"
#include "task_pool.h"
#include "test_support.h"

namespace lexivor {
namespace {

// Some five pieces of the comparison and a last one cut short, of lines that differ.
std::string Known() {
  std::string bytes;
  for (int i = 0; bytes.size() < (size_t{1} << 20) + 12345; ++i) bytes += "word" + std::to_string(i) + "\r\n";
  return bytes;
}

std::string WithByte(std::string bytes, size_t at) {
  bytes[at] = bytes[at] == 'x' ? 'y' : 'x';
  return bytes;
}

enum class Threads { Pool, InOrder, Backwards };

bool Compared(const std::string& path, const std::string& known, Threads threads) {
  FileComparison comparison(path, known);
  const size_t pieces = comparison.Pieces();
  switch (threads) {
    case Threads::Pool: RunTasks(pieces, [&](size_t at) { comparison.Compare(at); }, 4); break;
    case Threads::InOrder:
      for (size_t at = 0; at < pieces; ++at) comparison.Compare(at);
      break;
    case Threads::Backwards:  // the look past the end first
      for (size_t at = pieces; at-- > 0;) comparison.Compare(at);
      break;
  }
  return comparison.Same();
}

TEST(FileComparison, SeesEveryDifferenceHoweverTheThreadsShareThePieces) {
  const std::string known = Known();
  const struct {
    const char* name;
    std::string file;
  } cases[] = {
      {"unchanged", known},
      {"first byte", WithByte(known, 0)},
      {"a middle piece", WithByte(known, known.size() / 2)},
      {"the first byte of the second piece", WithByte(known, size_t{1} << 18)},
      {"the last piece, cut short", WithByte(known, known.size() - 100)},
      {"last byte", WithByte(known, known.size() - 1)},
      {"one byte shorter", known.substr(0, known.size() - 1)},
      {"one byte longer", known + "x"},
      {"emptied", ""},
  };
  test::TempDir dir;
  for (const auto& c : cases) {
    const std::string path = dir.Write("list.txt", c.file);
    for (Threads threads : {Threads::Pool, Threads::InOrder, Threads::Backwards}) {
      SCOPED_TRACE(std::string(c.name) + ", threads " + std::to_string(static_cast<int>(threads)));
      EXPECT_EQ(Compared(path, known, threads), c.file == known);
    }
  }
}

TEST(FileComparison, AnEmptyFileIsTheEmptyBytesAndNothingElse) {
  test::TempDir dir;
  EXPECT_TRUE(Compared(dir.Write("empty.txt", ""), "", Threads::Pool));
  EXPECT_FALSE(Compared(dir.Write("one.txt", "a"), "", Threads::Pool));
}

// A pool stopped by another task's failure leaves pieces uncompared: the file is not known to
// be the same.
TEST(FileComparison, IsTheSameOnlyOnceEveryPieceWasCompared) {
  test::TempDir dir;
  const std::string known = Known();
  FileComparison comparison(dir.Write("list.txt", known), known);
  for (size_t at = 0; at + 1 < comparison.Pieces(); ++at) comparison.Compare(at);
  EXPECT_FALSE(comparison.Same());
  comparison.Compare(comparison.Pieces() - 1);
  EXPECT_TRUE(comparison.Same());
}

TEST(FileComparison, AFileThatCannotBeOpenedThrowsTheOpenError) {
  test::TempDir dir;
  EXPECT_THROW(FileComparison((dir.Path() / "missing.txt").string(), "a"), FileError);
  EXPECT_THROW(FileComparison(dir.Path().string(), "a"), FileError);  // a folder
}

}  // namespace
}  // namespace lexivor

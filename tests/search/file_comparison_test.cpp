// SPDX-License-Identifier: GPL-3.0-or-later
// A file compared with the bytes held by the threads that share its pieces: a difference in
// any piece, the last one cut short included, or in the length is seen whether two threads
// share the work, one does it alone, or the second comes when nothing is left.
#include <gtest/gtest.h>

#include <string>

#include "file_error.h"
#include "file_read.h"
#include "in_parallel.h"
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

enum class Threads { Two, One, SecondAfterFirst };

bool Compared(const std::string& path, const std::string& known, Threads threads) {
  FileComparison comparison(path, known);
  switch (threads) {
    case Threads::Two: InParallel([&] { comparison.Compare(); }, [&] { comparison.Compare(); }); break;
    case Threads::One: comparison.Compare(); break;
    case Threads::SecondAfterFirst:
      comparison.Compare();
      comparison.Compare();  // a thread that started once the work was done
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
    for (Threads threads : {Threads::Two, Threads::One, Threads::SecondAfterFirst}) {
      SCOPED_TRACE(std::string(c.name) + ", threads " + std::to_string(static_cast<int>(threads)));
      EXPECT_EQ(Compared(path, known, threads), c.file == known);
    }
  }
}

TEST(FileComparison, AnEmptyFileIsTheEmptyBytesAndNothingElse) {
  test::TempDir dir;
  EXPECT_TRUE(Compared(dir.Write("empty.txt", ""), "", Threads::Two));
  EXPECT_FALSE(Compared(dir.Write("one.txt", "a"), "", Threads::Two));
}

TEST(FileComparison, AFileThatCannotBeOpenedThrowsTheOpenError) {
  test::TempDir dir;
  EXPECT_THROW(FileComparison((dir.Path() / "missing.txt").string(), "a"), FileError);
  EXPECT_THROW(FileComparison(dir.Path().string(), "a"), FileError);  // a folder
}

}  // namespace
}  // namespace lexivor

// SPDX-License-Identifier: GPL-3.0-or-later
// Reading lists that are not regular files, and regular files with a NUL byte inside: a pipe
// or FIFO is read once and that reading is the dictionary, a FIFO nobody writes into is
// refused instead of hanging the reader, an endless device stops at its first NUL, and a
// regular file is still read whole and compared whole when it is read again.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "file_error.h"
#include "file_read.h"
#include "search_engine.h"
#include "test_support.h"
#include "thesaurus.h"

#ifndef _WIN32
#include <thread>

#include "fifo_writer.h"
#endif

namespace lexivor {
namespace {

using test::W;
using V = std::vector<std::string>;

constexpr int kYo = 6;

// The words of a search of the whole list (no first letter, no length: pre-filter mode 4,
// which reads a regular file again) for the words with `letter`.
class WholeListSearch : public testing::Test {
 protected:
  void Load(const std::string& path) {
    engine.SlovarFile = path;
    engine.LoadSlovar(path);
  }
  V WordsWith(int letter) {
    ConditionState state;
    PoiskSettings settings;
    state.SetMark(kYesCol, letter, true);
    settings.YesCheck = true;
    result = engine.Run(SearchPlan(state, settings), sink);
    EXPECT_EQ(result.outcome, SearchResult::Outcome::Done) << test::U(result.message);
    EXPECT_EQ(result.SpisokMode, 4);
    return test::AcceptedWords(result);
  }

  test::TempDir dir;
  SearchEngine engine;
  SearchSink sink;
  SearchResult result;
};

TEST_F(WholeListSearch, ARegularFileWithANulInsideIsReadWholeAndComparedWholeWhenReadAgain) {
  // Small and past the size from which the comparison goes in two halves at once; the NUL at
  // the start, inside a word, at a line's start and in the last byte.
  const std::string line = W("пёс\r\n");
  for (size_t lines : {size_t{3}, size_t{300'000}}) {
    std::string words;
    for (size_t i = 0; i < lines; ++i) words += line;
    for (size_t nul : {size_t{0}, size_t{1}, line.size(), words.size() / 2, words.size() - 1}) {
      SCOPED_TRACE("lines " + std::to_string(lines) + ", NUL at " + std::to_string(nul));
      std::string bytes = words;
      bytes[nul] = '\0';
      // Not "nul.txt": Windows takes that name for its NUL device.
      Load(dir.Write("with-zero-byte.txt", bytes));
      ASSERT_EQ(engine.Slovar->Bytes(), bytes) << "read to its end, past the NUL";
      ASSERT_TRUE(engine.Slovar->Reading().rereadable);
      const auto cut = engine.Slovar->CutAtNul();
      ASSERT_TRUE(cut);
      EXPECT_EQ(cut->unreadBytes, bytes.size() - nul);
      EXPECT_FALSE(cut->restUnknown);

      const V before = WordsWith(kYo);
      EXPECT_EQ(before.size(), std::count(bytes.begin(), bytes.begin() + nul, W("ё")[0])) << "one ё a word";
      EXPECT_EQ(result.source, engine.Slovar) << "unchanged, NUL and all";

      // Changed only after the NUL: the words are the same, but the file is read anew.
      bytes.back() = bytes.back() == 'x' ? 'y' : 'x';
      if (nul == bytes.size() - 1) continue;
      dir.Write("with-zero-byte.txt", bytes);
      EXPECT_EQ(WordsWith(kYo), before);
      EXPECT_EQ(result.source->Bytes(), bytes);
    }
  }
}

#ifndef _WIN32
using test::FifoWriter;
using test::WriteAll;

constexpr int kO = 15;

// Text of many lines, so that a pipe hands it over in several reads and the buffer grows.
std::string ManyLines() {
  std::string text;
  for (int i = 0; i < 20000; ++i) text += W(i % 1000 == 0 ? "объём\r\n" : "кот\r\nдом\r\n");
  return text;
}

std::string MakeFifo(const test::TempDir& dir) {
  std::string path = test::MakeFifo(dir.Path());
  EXPECT_FALSE(path.empty());
  return path;
}

TEST_F(WholeListSearch, APipeIsReadOnceAndThatReadingIsTheDictionary) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  std::thread writer([&] {
    WriteAll(ends[1], ManyLines());
    close(ends[1]);
  });
  Load("/dev/fd/" + std::to_string(ends[0]));  // the pipe opened by name, as <(…) hands it over
  writer.join();
  close(ends[0]);
  EXPECT_FALSE(engine.Slovar->Reading().rereadable);
  EXPECT_EQ(engine.Slovar->size(), 39980u);
  EXPECT_EQ(WordsWith(kYo), V(20, "объём"));
  EXPECT_EQ(WordsWith(kO).size(), 39980u);
  EXPECT_EQ(result.source, engine.Slovar);
}

TEST_F(WholeListSearch, AFifoWithAWriterIsReadOnceAndThatReadingIsTheDictionary) {
  const std::string fifo = MakeFifo(dir);
  {
    FifoWriter writer(fifo, ManyLines());
    Load(fifo);
  }
  EXPECT_EQ(engine.Slovar->size(), 39980u);
  EXPECT_EQ(WordsWith(kYo), V(20, "объём")) << "the FIFO, now without a writer, is not read again";
}

// The bound on waiting is for a writer to come at all: one that paused after its first bytes
// (a slow network copy) was refused mid-list.
TEST_F(WholeListSearch, AFifoWhoseWriterPausesAfterItsFirstBytesIsReadWhole) {
  const std::string fifo = MakeFifo(dir);
  std::thread writer([&] {
    const int fd = open(fifo.c_str(), O_WRONLY);  // waits for the reader
    WriteAll(fd, W("кот\r\n"));
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    WriteAll(fd, W("объём\r\n"));
    close(fd);
  });
  Load(fifo);
  writer.join();
  EXPECT_EQ(engine.Slovar->size(), 2u);
  EXPECT_EQ(WordsWith(kYo), V(1, "объём"));
}

TEST(FileRead, AFifoWithoutAWriterIsRefusedByEveryReader) {
  test::TempDir dir;
  const std::string fifo = MakeFifo(dir);
  const std::string message = "Cannot open file \"" + fifo + "\". Никто не пишет в канал";
  const std::vector<std::pair<const char*, std::function<void()>>> readers = {
      {"dictionary", [&] { WordList::ReadFile(fifo); }},
      {"dictionary in UTF-8", [&] {
         DictionaryEncoding readAs;
         ReadDictionaryFile(fifo, DictionaryEncoding::Utf8, readAs);
       }},
      {"thesaurus", [&] { Thesaurus::ReadFile(fifo); }}};
  for (const auto& [name, read] : readers) {
    try {
      read();
      ADD_FAILURE() << name << ": no error";
    } catch (const FileError& e) {
      EXPECT_EQ(e.what(), message) << name;
      EXPECT_EQ(e.Frame(), "Cannot open file \"" + fifo + "\". ") << name;
      EXPECT_EQ(e.SystemError(), 0) << name << ": the reason is the program's own";
    }
  }
}

TEST(FileRead, AnEndlessDeviceIsReadUpToItsFirstNul) {
  const auto zero = WordList::ReadFile("/dev/zero");
  EXPECT_EQ(zero->size(), 0u);
  EXPECT_EQ(zero->Bytes(), std::string(1, '\0'));
  EXPECT_FALSE(zero->Reading().rereadable);
  const auto cut = zero->CutAtNul();
  ASSERT_TRUE(cut);
  EXPECT_EQ(cut->line, 1u);
  EXPECT_TRUE(cut->restUnknown);

  const auto random = WordList::ReadFile("/dev/urandom");
  ASSERT_TRUE(random->CutAtNul());
  EXPECT_EQ(random->Bytes().find('\0'), random->Bytes().size() - 1) << "the NUL is the last byte held";

  EXPECT_EQ(ReadFileBytes("/dev/zero"), std::string(1, '\0'));
  EXPECT_FALSE(Thesaurus::ReadFile("/dev/zero")->Related(W("кот")));
  DictionaryEncoding readAs;
  EXPECT_TRUE(ReadDictionaryFile("/dev/zero", DictionaryEncoding::Utf8, readAs)->CutAtNul()->restUnknown);
}
#endif

}  // namespace
}  // namespace lexivor

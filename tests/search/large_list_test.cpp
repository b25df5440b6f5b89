// SPDX-License-Identifier: GPL-3.0-or-later
// Searches over a list large enough that the engine splits its work onto several threads: the
// file is indexed in two halves, and read again and compared in pieces while the walk over
// its more than 2^18 candidates runs in parts, pieces and parts taken from one task pool, the
// parts' words joined in order. The result must be a plain one-thread reading of the rules,
// also when the file changed on disk. The ThreadSanitizer build of ./test runs this test for
// the races the threads could have.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

#include "cp1251.h"
#include "search_engine.h"
#include "test_support.h"

namespace lexivor {
namespace {

using test::W;

constexpr int kO = 15, kT = 19;
constexpr size_t kWords = 300'000;  // more candidates than the walk's 2^18 for two threads

// Random words of 2 to 12 Russian letters, some of them capitals, one a line with CR LF.
std::string LargeDictionary() {
  const std::string lower = W("абвгдеёжзийклмнопрстуфхцчшщъыьэюя"), upper = W("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");
  std::mt19937 random(7);
  std::string text;
  for (size_t w = 0; w < kWords; ++w) {
    const size_t length = 2 + random() % 11;
    for (size_t i = 0; i < length; ++i) {
      const size_t letter = random() % lower.size();
      text += random() % 8 == 0 ? upper[letter] : lower[letter];
    }
    text += "\r\n";
  }
  return text;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> words;
  for (size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
    words.push_back(text.substr(at, end - at));
  return words;
}

std::string Lowered(std::string word) {
  for (char& c : word) c = static_cast<char>(cp1251::Lower(static_cast<unsigned char>(c)));
  return word;
}

// One search whose matcher reads letters (so the walk splits), with the rule it stands for.
struct Case {
  const char* name;
  std::function<void(ConditionState&, PoiskSettings&)> set;
  std::function<bool(const std::string& lowered)> passes;
};

TEST(LargeList, SearchesSplitOntoTwoThreadsFindWhatAPlainReadingFinds) {
  test::TempDir dir;
  const std::string text = LargeDictionary();
  const std::string path = dir.Write("large.txt", text);
  const std::vector<std::string> words = Lines(text);
  ASSERT_EQ(words.size(), kWords);
  const char a = W("а")[0], o = W("о")[0], t = W("т")[0];

  const Case cases[] = {
      {"о exactly twice",
       [&](ConditionState& s, PoiskSettings& p) {
         p.YesCheck = p.VsegoCheck = true;
         s.SetMark(kYesCol, kO, true);
         s.SetNumber(kVsegoCol, kO, 2);
       },
       [&](const std::string& w) { return std::count(w.begin(), w.end(), o) == 2; }},
      {"т third",
       [&](ConditionState& s, PoiskSettings& p) {
         p.YesCheck = p.PosCheck = true;
         s.SetMark(kYesCol, kT, true);
         s.SetNumber(kPosCol, kT, 3);
       },
       [&](const std::string& w) { return w.size() >= 3 && w[2] == t; }},
      {"о and т present (the bit tests alone)",
       [&](ConditionState& s, PoiskSettings& p) {
         p.YesCheck = true;
         s.SetMark(kYesCol, kO, true);
         s.SetMark(kYesCol, kT, true);
       },
       [&](const std::string& w) { return w.find(o) != std::string::npos && w.find(t) != std::string::npos; }},
      {"ending а",
       [&](ConditionState&, PoiskSettings& p) {
         p.LastCheck = true;
         p.LastText = W("а");
       },
       [&](const std::string& w) { return w.back() == a; }},
  };

  SearchEngine engine;
  engine.SlovarFile = path;
  engine.LoadSlovar(path);
  ASSERT_EQ(engine.Slovar->size(), kWords);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ConditionState state;
    PoiskSettings settings;
    c.set(state, settings);
    SearchSink sink;
    const SearchResult result = engine.Run(state, settings, sink);
    ASSERT_EQ(result.outcome, SearchResult::Outcome::Done) << result.message;
    EXPECT_EQ(result.SpisokMode, 4) << "the whole file read again, every word a candidate";

    std::vector<std::string> expected, found;
    for (const std::string& w : words)
      if (c.passes(Lowered(w))) expected.push_back(w);
    for (size_t i = 0; i < result.AcceptedCount(); ++i) found.emplace_back(result.Word(i));
    ASSERT_GT(expected.size(), 1000u) << "a case that finds little proves little";
    ASSERT_EQ(found.size(), expected.size());
    const auto differ = std::mismatch(found.begin(), found.end(), expected.begin());
    EXPECT_TRUE(differ.first == found.end()) << "first difference at word " << differ.first - found.begin();
  }
}

// A word changed in the middle of the file, the size kept: the pool's comparison sees it, the
// words found in the loaded list are dropped and the new list is searched instead.
TEST(LargeList, AFileChangedOnDiskIsSearchedAsItNowIs) {
  test::TempDir dir;
  const std::string text = LargeDictionary();
  const std::string path = dir.Write("large.txt", text);
  SearchEngine engine;
  engine.SlovarFile = path;
  engine.LoadSlovar(path);
  // The third letter of a word of three letters or more past the middle becomes т.
  const char t = W("т")[0];
  std::string changed = text;
  size_t word = changed.find("\r\n", changed.size() / 2) + 2;
  while (changed.find("\r\n", word) - word < 3 || Lowered(changed.substr(word, 3))[2] == t)
    word = changed.find("\r\n", word) + 2;
  changed[word + 2] = t;
  dir.Write("large.txt", changed);

  ConditionState state;
  PoiskSettings settings;
  settings.YesCheck = settings.PosCheck = true;
  state.SetMark(kYesCol, kT, true);
  state.SetNumber(kPosCol, kT, 3);
  SearchSink sink;
  const SearchResult result = engine.Run(state, settings, sink);
  ASSERT_EQ(result.outcome, SearchResult::Outcome::Done) << result.message;
  EXPECT_TRUE(result.slovarReread);
  const auto thirdT = [&](const std::string& list) {
    std::vector<std::string> words;
    for (const std::string& w : Lines(list))
      if (w.size() >= 3 && Lowered(w)[2] == t) words.push_back(w);
    return words;
  };
  std::vector<std::string> found;
  for (size_t i = 0; i < result.AcceptedCount(); ++i) found.emplace_back(result.Word(i));
  EXPECT_EQ(found, thirdT(changed));
  EXPECT_EQ(found.size(), thirdT(text).size() + 1) << "the changed word is among those found";
}

}  // namespace
}  // namespace lexivor

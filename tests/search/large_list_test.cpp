// SPDX-License-Identifier: GPL-3.0-or-later
// Searches over a list large enough that the engine splits its work onto two threads: the
// file is indexed in two halves, read again and compared in two halves, and the walk over
// more than 2^18 candidates runs in two halves whose words are joined in order. The result
// must be a plain one-thread reading of the rules. The ThreadSanitizer build of ./test runs
// this test for the races the halves could have.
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

}  // namespace
}  // namespace lexivor

// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the reader of the commonness file. Any bytes taken for the file must read without a
// crash, and give each spelling (case and ё aside) the highest score of the lines that read
// as a plain reading of the format reads them, and every other word 0; the input's words put
// most common first come out by falling score, in the list's order among equals.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "alphabet.h"
#include "commonness.h"
#include "cp1251.h"
#include "result_order.h"
#include "word_list.h"

using namespace lexivor;

namespace {

constexpr size_t kMostLookUps = 64;  // a few dozen words an input keep each run short

std::string Folded(std::string_view word) {
  std::string folded(word);
  for (char& c : folded) c = static_cast<char>(cp1251::LowerYe(static_cast<unsigned char>(c)));
  return folded;
}

// The score of a line as the format reads it, 0 when it does not read.
int LineScore(std::string_view line, std::string_view& word) {
  const size_t tab = line.find('\t');
  if (tab == 0 || tab == std::string_view::npos || tab > Commonness::kLongestWord) return 0;
  word = line.substr(0, tab);
  for (char c : word)
    if (c != '-' && LetterIndex(static_cast<unsigned char>(c)) < 0) return 0;
  const std::string_view digits = line.substr(tab + 1);
  if (digits.empty() || digits.size() > 4) return 0;
  int score = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return 0;
    score = score * 10 + (c - '0');
  }
  return score <= Commonness::kMostScore ? score : 0;
}

void Check(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const Commonness commonness(bytes);

  std::map<std::string, int> expected;  // folded spelling: the highest score given it
  std::vector<std::string> words;       // every line's first field, read or not
  for (size_t start = 0; start <= bytes.size();) {
    size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    std::string_view line(bytes.data() + start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::string_view word = line.substr(0, line.find('\t'));
    if (words.size() < kMostLookUps) words.emplace_back(word);
    if (const int score = LineScore(line, word); score > 0) {
      int& known = expected[Folded(word)];
      known = std::max(known, score);
    }
    start = end + 1;
  }
  Check(commonness.size() == expected.size());
  for (const auto& [key, score] : expected) {
    Check(commonness.Score(key) == score);
    std::string upper = key;
    for (char& c : upper) {
      const int letter = LetterIndex(static_cast<unsigned char>(c));
      if (letter >= 0) c = UpAlfavit[letter];
    }
    Check(commonness.Score(upper) == score);
  }
  for (const std::string& word : words) {
    const auto known = expected.find(Folded(word));
    Check(commonness.Score(word) == (known == expected.end() ? 0 : known->second));
  }

  // The words as a list, most common first.
  std::string listText;
  for (const std::string& word : words) listText += word + '\n';
  const auto list = WordList::Parse(listText);
  std::vector<uint32_t> accepted(list->size());
  for (uint32_t i = 0; i < accepted.size(); ++i) accepted[i] = i;
  OrderResult(*list, accepted, ResultOrder::CommonFirst, &commonness);
  Check(accepted.size() == list->size());
  for (size_t i = 1; i < accepted.size(); ++i) {
    const uint16_t before = commonness.Score((*list)[accepted[i - 1]]), now = commonness.Score((*list)[accepted[i]]);
    Check(before > now || (before == now && accepted[i - 1] < accepted[i]));
  }
  return 0;
}

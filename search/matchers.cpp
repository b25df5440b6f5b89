// The matchers' word tests over the indexed word list.
#include "matchers.h"

#include "cp1251.h"

namespace lexivor {
namespace {

LetterSet SetOf(const std::vector<char>& letters) {
  LetterSet set = 0;
  for (char c : letters) set |= LetterBit(LetterIndex(static_cast<unsigned char>(c)));
  return set;
}

int CountLetter(std::string_view word, char letter) {
  int count = 0;
  for (char c : word) count += cp1251::Lower(static_cast<unsigned char>(c)) == static_cast<unsigned char>(letter);
  return count;
}

// Every entry is evaluated and its Match written; the list passes when it is not empty and
// every entry matches (an empty count or position list rejects every word).
template <typename Matches>
bool AllEntriesMatch(std::vector<TBukvaNumber>& entries, Matches matches) {
  bool result = false;
  for (TBukvaNumber& e : entries) e.Match = matches(e);
  for (const TBukvaNumber& e : entries) {
    if (!e.Match) return false;
    result = true;
  }
  return result;
}

bool CountMatches(const TBukvaNumber& e, std::string_view word, LetterSet letters) {
  const bool occurs = letters & LetterBit(LetterIndex(static_cast<unsigned char>(e.Bukva)));
  if (e.Number == 0) return !occurs;
  return occurs && CountLetter(word, e.Bukva) == e.Number;
}

bool PositionMatches(const TBukvaNumber& e, std::string_view word) {
  if (e.Number == 0) return true;
  return word.size() >= e.Number && cp1251::Lower(static_cast<unsigned char>(word[e.Number - 1])) ==
                                        static_cast<unsigned char>(e.Bukva);
}

// The word's last k characters equal the ending, case ignored; a word shorter than the
// ending is compared whole and so never equals it.
bool EndsWith(std::string_view word, std::string_view ending) {
  if (word.size() < ending.size()) return false;
  const char* tail = word.data() + (word.size() - ending.size());
  for (size_t j = 0; j < ending.size(); ++j)
    if (cp1251::Lower(static_cast<unsigned char>(tail[j])) != cp1251::Lower(static_cast<unsigned char>(ending[j])))
      return false;
  return true;
}

}  // namespace

void MatchWords(int mode, const WorkingList& spisok, ConditionLists& lists, std::string_view ending,
                std::vector<uint32_t>& accepted) {
  if (mode < 1 || mode > 11 || spisok.empty()) return;
  const MatcherRule rule = kMatcherRules[mode];
  const WordList& source = *spisok.Source();
  const LetterSet yes = rule.tests & kPresence ? SetOf(lists.YesBukvy) : 0;
  const LetterSet no = rule.tests & kAbsence ? SetOf(lists.NoBukvy) : 0;
  const bool count = rule.tests & kCount, position = rule.tests & kPosition, ends = rule.tests & kEnding;

  for (size_t i = 0; i < spisok.size(); ++i) {
    const uint32_t at = spisok.IndexAt(i);
    const std::string_view word = source[at];
    const LetterSet letters = source.Letters(at);
    if (!word.empty() || rule.examinesEmpty) {
      if ((letters & yes) != yes) continue;
      if (letters & no) continue;
    }
    if (count && !AllEntriesMatch(lists.VsegoBukvy, [&](const TBukvaNumber& e) { return CountMatches(e, word, letters); }))
      continue;
    if (position && !AllEntriesMatch(lists.PosBukvy, [&](const TBukvaNumber& e) { return PositionMatches(e, word); }))
      continue;
    if (ends && !EndsWith(word, ending)) continue;
    accepted.push_back(at);
  }
}

}  // namespace lexivor

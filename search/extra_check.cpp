// The contradictions between the conditions beyond the grid and the rest, one rule a row.
// Each rule looks only at what the switches that are on and the extra conditions ask for;
// numbers are read from the grid's texts, as the condition lists read them.
#include "extra_check.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <map>

#include "cp1251.h"
#include "word_list.h"

namespace lexivor {
namespace {

// What the grid and the switches that are on ask of a word, with the extra conditions.
struct Asked {
  const ExtraConditions& x;
  LetterSet first = ~LetterSet{0};  // allowed first letters (every letter without the switch)
  LetterSet absent = 0;
  LetterSet present = 0;
  std::array<int, kLetterCount> count{};     // exact count, 0 = none
  std::map<int, int> position;               // position -> LetterIndex, from the grid
  size_t length = 0;                         // 0 = not chosen
  std::string ending;

  Asked(const ConditionState& state, const PoiskSettings& s, const ExtraConditions& extra) : x(extra) {
    if (s.FirstCheck) first = 0;
    for (int i = 0; i < kLetterCount; ++i) {
      const TBukvaRec& r = state.Rec(i);
      if (s.FirstCheck && r.First) first |= LetterBit(i);
      if (s.NoCheck && r.No) absent |= LetterBit(i);
      if (s.YesCheck && r.Yes) present |= LetterBit(i);
      if (s.VsegoCheck && r.Yes && r.Vsego > 0) count[i] = std::atoi(state.Cell(kVsegoCol, i).c_str());
      if (s.PosCheck && r.Yes && r.Pos > 0)
        if (int p = std::atoi(state.Cell(kPosCol, i).c_str()); p > 0) position[p] = i;
    }
    if (s.DlinaCheck) length = static_cast<size_t>(s.Dlina);
    if (s.LastCheck) ending = s.LastText;
  }

  // The mask's letters before its first '*', by position from 1.
  std::map<int, int> MaskPlaces() const {
    std::map<int, int> places;
    for (size_t i = 0; i < x.Mask.size() && x.Mask[i] != kMaskAny; ++i)
      if (int l = LetterIndex(static_cast<unsigned char>(x.Mask[i])); l >= 0) places[static_cast<int>(i) + 1] = l;
    return places;
  }
  // The length every matching word has, when something fixes it (0 otherwise).
  size_t FixedLength() const {
    if (length) return length;
    if (!x.Mask.empty() && MaskFixesLength(x.Mask)) return x.Mask.size();
    return x.Anagram.size();
  }
};

int Index(char c) { return LetterIndex(static_cast<unsigned char>(c)); }

LetterSet SetOf(std::string_view letters) {
  LetterSet set = 0;
  for (char c : letters)
    if (int l = Index(c); l >= 0) set |= LetterBit(l);
  return set;
}

bool LengthsDisagree(const Asked& a) {
  const ExtraConditions& x = a.x;
  const size_t fixed = MaskFixedCount(x.Mask);
  const auto maskFits = [&](size_t len) { return x.Mask.empty() || (MaskFixesLength(x.Mask) ? fixed == len : fixed <= len); };
  if (a.length && !maskFits(a.length)) return true;
  if (!x.Anagram.empty() && (!maskFits(x.Anagram.size()) || (a.length && a.length != x.Anagram.size()))) return true;
  const size_t shortest = std::max({a.length, fixed, x.Anagram.size()});
  return !x.From.empty() && shortest > x.From.size();
}

bool FirstLettersDisagree(const Asked& a) {
  LetterSet first = a.first;
  if (!a.x.Mask.empty())
    if (int l = Index(a.x.Mask[0]); l >= 0) first &= LetterBit(l);
  if (!a.x.From.empty()) first &= SetOf(a.x.From);
  if (!a.x.Anagram.empty()) first &= SetOf(a.x.Anagram);
  return (first & ~SetOf(a.x.Absent)) == 0;
}

bool MaskDisagreesWithPositions(const Asked& a) {
  for (auto [place, letter] : a.MaskPlaces()) {
    auto asked = a.position.find(place);
    if (asked != a.position.end() && asked->second != letter) return true;
  }
  return false;
}

bool MaskDisagreesWithCounts(const Asked& a) {
  const std::vector<int> inMask = LetterCounts(a.x.Mask);
  for (int i = 0; i < kLetterCount; ++i)
    if (a.count[i] > 0 && inMask[i] > a.count[i]) return true;
  return false;
}

// The mask's end and the ending, both aligned to the word's end, ask for different letters.
bool MaskDisagreesWithEnding(const Asked& a) {
  const std::string& mask = a.x.Mask;
  if (mask.empty() || a.ending.empty()) return false;
  const size_t star = mask.rfind(kMaskAny);
  const std::string_view end = star == std::string::npos ? std::string_view(mask) : std::string_view(mask).substr(star + 1);
  if (star == std::string::npos && a.ending.size() > mask.size()) return true;
  for (size_t j = 1; j <= std::min(end.size(), a.ending.size()); ++j) {
    const char m = end[end.size() - j];
    if (m != kMaskOne && m != static_cast<char>(cp1251::Lower(static_cast<unsigned char>(a.ending[a.ending.size() - j]))))
      return true;
  }
  return false;
}

// A letter not at a place where the mask or a position puts it, or not at any place a word
// of the fixed length has.
bool NotAtDisagrees(const Asked& a) {
  const std::map<int, int> places = a.MaskPlaces();
  std::map<int, LetterSet> excluded;  // letter -> places it may not take
  for (const NotAt& e : a.x.NotAtPlace) {
    const int l = Index(e.Bukva);
    for (const auto* fixed : {&places, &a.position}) {
      auto at = fixed->find(e.Number);
      if (at != fixed->end() && at->second == l) return true;
    }
    excluded[l] |= LetterBit(e.Number - 1);
  }
  const size_t length = a.FixedLength();
  if (length == 0 || length > 25) return false;
  const LetterSet every = (LetterSet{1} << length) - 1;
  return std::any_of(excluded.begin(), excluded.end(), [&](const auto& e) { return (e.second & every) == every; });
}

// A letter the mask, an anagram or a place needs is absent (by the grid or the extra
// conditions), or a letter the grid needs is among the extra conditions' absent ones.
bool NeededLettersAbsent(const Asked& a) {
  LetterSet needed = SetOf(a.x.Mask) | SetOf(a.x.Anagram);
  for (const NotAt& e : a.x.NotAtPlace) needed |= LetterBit(Index(e.Bukva));
  LetterSet gridNeeds = a.present | SetOf(a.ending);
  for (int i = 0; i < kLetterCount; ++i)
    if (a.count[i] > 0) gridNeeds |= LetterBit(i);
  for (const auto& [place, letter] : a.position) gridNeeds |= LetterBit(letter);
  const LetterSet absent = SetOf(a.x.Absent);
  return (needed & (a.absent | absent)) != 0 || (gridNeeds & absent) != 0;
}

// A rack that lacks a letter the word needs, or (an anagram) holds a counted letter a
// different number of times.
bool RackDisagrees(const Asked& a) {
  std::array<int, kLetterCount> needed{};
  const auto atLeast = [&](std::string_view letters) {
    const std::vector<int> counts = LetterCounts(letters);
    for (int i = 0; i < kLetterCount; ++i) needed[i] = std::max(needed[i], counts[i]);
  };
  for (int i = 0; i < kLetterCount; ++i) needed[i] = std::max((a.present >> i) & 1 ? 1 : 0, a.count[i]);
  for (const NotAt& e : a.x.NotAtPlace) needed[Index(e.Bukva)] = std::max(needed[Index(e.Bukva)], 1);
  atLeast(a.x.Mask);
  atLeast(a.ending);
  const auto lacks = [&](const std::string& rack) {
    if (rack.empty()) return false;
    const std::vector<int> has = LetterCounts(rack);
    for (int i = 0; i < kLetterCount; ++i)
      if (needed[i] > has[i]) return true;
    return false;
  };
  if (lacks(a.x.From) || lacks(a.x.Anagram)) return true;
  atLeast(a.x.Anagram);
  if (lacks(a.x.From)) return true;
  const std::vector<int> anagram = LetterCounts(a.x.Anagram);
  for (int i = 0; i < kLetterCount && !a.x.Anagram.empty(); ++i)
    if (a.count[i] > 0 && a.count[i] != anagram[i]) return true;
  return false;
}

struct Rule {
  bool (*disagrees)(const Asked&);
  const char* message;  // UTF-8
};

// In the order their messages are listed.
const std::array<Rule, 8> kRules = {{
    {LengthsDisagree, "Длина слова не согласуется с маской или набором букв !!!"},
    {FirstLettersDisagree, "Первая буква слова не согласуется с маской или набором букв !!!"},
    {MaskDisagreesWithPositions, "Маска не согласуется с позициями букв в слове !!!"},
    {MaskDisagreesWithCounts, "Маска не согласуется с количеством букв в слове !!!"},
    {MaskDisagreesWithEnding, "Маска не согласуется с окончанием слова !!!"},
    {NotAtDisagrees, "Буквы не на своих местах не согласуются с маской, позициями или длиной слова !!!"},
    {NeededLettersAbsent, "Буквы маски, анаграммы или не на своих местах отмечены как отсутствующие !!!"},
    {RackDisagrees, "Набор букв не согласуется с буквами, которые нужны в слове !!!"},
}};

}  // namespace

bool ProverkaExtra(const ConditionState& state, const PoiskSettings& settings, const ExtraConditions& extra,
                   std::string& message) {
  message.clear();
  if (extra.Empty()) return true;
  if (!extra.Meaning.Empty() && extra.Meaning.Related.empty()) message += UnknownMeaningMessage(extra.Meaning) + "\r\n";
  const Asked asked(state, settings, extra);
  for (const Rule& rule : kRules)
    if (rule.disagrees(asked)) message += cp1251::Literal(rule.message) + "\r\n";
  return message.empty();
}

}  // namespace lexivor

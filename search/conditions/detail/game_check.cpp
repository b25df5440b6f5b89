// SPDX-License-Identifier: GPL-3.0-or-later
// The contradictions, one rule a row: which kinds of condition it weighs against which, and
// in what a word of both would have to be impossible. Rules that weigh a group together
// intersect all its shapes; rules that weigh kinds against kinds try each pair, so a
// contradiction within one side is left to the rule that speaks of it.
#include "game_check.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "cp1251.h"

namespace lexivor {
namespace {

using K = ConditionKind;

// What of a shape leaves no word.
enum class Aspect {
  Length,      // no length is left
  FirstPlace,  // the first place may hold nothing that may occur
  Places,      // a place every word reaches may hold nothing
  Counts,      // a letter must occur more often than it may
  Placement,   // a word of the fixed length has too few places for a letter it needs
};

bool NothingFirst(const WordShape& s) { return (s.Head(0) & s.everywhere & ~s.Excluded()) == 0; }

bool EmptyPlace(const WordShape& s) {
  const auto emptyWithin = [&](const std::vector<CharSet>& places) {
    for (size_t p = 0; p < std::min<size_t>(places.size(), s.shortest); ++p)
      if (places[p] == 0) return true;
    return false;
  };
  return emptyWithin(s.head) || emptyWithin(s.tail);
}

bool TooFewPlaces(const WordShape& s) {
  if (!s.FixedLength() || s.shortest == 0 || s.shortest == WordShape::kUnbounded) return false;
  for (int l = 0; l < kLetterCount; ++l) {
    if (s.counts[l].least == 0) continue;
    uint32_t places = 0;
    for (uint32_t p = 0; p < s.shortest; ++p) places += (s.Head(p) & s.everywhere & LetterBit(l)) != 0;
    if (places < s.counts[l].least) return true;
  }
  return false;
}

bool Leaves(Aspect aspect, const WordShape& shape) {
  const WordShape s = Normalized(shape);
  switch (aspect) {
    case Aspect::Length: return s.NoLength();
    case Aspect::FirstPlace: return NothingFirst(s);
    case Aspect::Places: return EmptyPlace(s);
    case Aspect::Counts: return s.CountsClash();
    case Aspect::Placement: return TooFewPlaces(s);
  }
  return false;
}

struct Rule {
  Aspect aspect;
  std::vector<K> one;  // a group weighed together, or one side of the pairs
  std::vector<K> other;  // the other side of the pairs; empty: `one` is a group
  const char* message;   // UTF-8
};

bool Breaks(const Rule& rule, const ConditionShapes& shapes) {
  if (rule.other.empty()) {
    WordShape all;
    for (K kind : rule.one)
      if (shapes.Has(kind)) all = Intersect(std::move(all), shapes[kind]);
    return Leaves(rule.aspect, all);
  }
  for (K a : rule.one)
    for (K b : rule.other)
      if (shapes.Has(a) && shapes.Has(b) && Leaves(rule.aspect, Intersect(shapes[a], shapes[b]))) return true;
  return false;
}

// In the order their messages are listed; a message shows once however many of its rows break.
const std::vector<Rule>& Rules() {
  static const std::vector<Rule> rules = {
      {Aspect::Length, {K::Length, K::Mask, K::Anagram, K::From}, {},
       "Длина слова не согласуется с маской или набором букв !!!"},
      {Aspect::FirstPlace, {K::FirstLetter, K::Mask, K::From, K::Anagram, K::Grey}, {},
       "Первая буква слова не согласуется с маской или набором букв !!!"},
      {Aspect::Places, {K::Mask}, {K::Position}, "Маска не согласуется с позициями букв в слове !!!"},
      {Aspect::Counts, {K::Mask}, {K::Count}, "Маска не согласуется с количеством букв в слове !!!"},
      {Aspect::Places, {K::Mask}, {K::Ending}, "Маска не согласуется с окончанием слова !!!"},
      {Aspect::Length, {K::Mask}, {K::Ending}, "Маска не согласуется с окончанием слова !!!"},
      {Aspect::Places, {K::NotAt}, {K::Mask, K::Position},
       "Буквы не на своих местах не согласуются с маской, позициями или длиной слова !!!"},
      {Aspect::Placement, {K::NotAt}, {K::Length, K::Mask, K::Anagram},
       "Буквы не на своих местах не согласуются с маской, позициями или длиной слова !!!"},
      {Aspect::Counts, {K::Mask, K::Anagram, K::NotAt}, {K::Absence, K::Grey},
       "Буквы маски, анаграммы или не на своих местах отмечены как отсутствующие !!!"},
      {Aspect::Counts, {K::Presence, K::Ending, K::Count, K::Position}, {K::Grey},
       "Буквы маски, анаграммы или не на своих местах отмечены как отсутствующие !!!"},
      {Aspect::Counts, {K::Presence, K::Count, K::Position, K::NotAt, K::Mask, K::Ending}, {K::From, K::Anagram},
       "Набор букв не согласуется с буквами, которые нужны в слове !!!"},
      {Aspect::Counts, {K::Anagram}, {K::From}, "Набор букв не согласуется с буквами, которые нужны в слове !!!"},
      {Aspect::Length, {K::Guess}, {K::Length, K::Mask, K::From, K::Anagram, K::Ending, K::Position},
       "Длина слова не согласуется с попытками «5 букв» !!!"},
      {Aspect::Places, {K::Guess}, {K::Mask}, "Маска не согласуется с попытками «5 букв» !!!"},
      {Aspect::Counts, {K::Guess}, {K::Mask}, "Маска не согласуется с попытками «5 букв» !!!"},
      {Aspect::FirstPlace, {K::Guess}, {K::FirstLetter, K::Mask, K::From, K::Anagram, K::Grey},
       "Первая буква слова не согласуется с попытками «5 букв» !!!"},
      {Aspect::Places, {K::Guess}, {K::Position, K::Ending, K::NotAt},
       "Попытки «5 букв» не согласуются с другими условиями поиска !!!"},
      {Aspect::Counts, {K::Guess}, {K::Presence, K::Absence, K::Count, K::Position, K::Ending, K::NotAt, K::From,
                                    K::Anagram, K::Grey},
       "Попытки «5 букв» не согласуются с другими условиями поиска !!!"},
      {Aspect::Placement, {K::Guess}, {K::Mask, K::Position, K::Ending, K::NotAt},
       "Попытки «5 букв» не согласуются с другими условиями поиска !!!"},
  };
  return rules;
}

// The letter (LetterIndex) that leaves the words of `raw` nothing, or -1: at a place that
// may hold nothing, the letter the latest guess (`placeLetter`) put there; else a letter that
// must occur more often than it may, or than the places that may hold it.
int BrokenLetter(const WordShape& raw, const std::string& placeLetter) {
  const WordShape s = Normalized(raw);
  for (size_t p = 0; p < s.shortest; ++p)
    if (s.Head(p) == 0 && p < placeLetter.size()) return LetterIndex(static_cast<unsigned char>(placeLetter[p]));
  for (int l = 0; l < kLetterCount; ++l) {
    uint32_t places = 0;
    for (uint32_t p = 0; p < s.shortest; ++p) places += (s.Head(p) & LetterBit(l)) != 0;
    if (s.counts[l].least > s.counts[l].most || s.counts[l].least > places) return l;
  }
  return -1;
}

// A letter yellow to the right of a grey copy of it: the game marks a letter's copies yellow
// from the left while the answer has them, so no answer colours a guess so.
int YellowAfterGrey(const GuessClue& clue, YoFold fold) {
  const std::string letters = GameLetters(clue.guess, fold);
  for (size_t i = 0; i < letters.size(); ++i) {
    if (ColourAt(clue.colours, static_cast<int>(i)) != kYellow) continue;
    for (size_t j = 0; j < i; ++j)
      if (letters[j] == letters[i] && ColourAt(clue.colours, static_cast<int>(j)) == kGrey)
        return LetterIndex(static_cast<unsigned char>(letters[i]));
  }
  return -1;
}

std::string LetterMessage(int letter) {
  return cp1251::Literal("Цвета буквы «") + std::string(1, LowAlfavit[letter]) +
         cp1251::Literal("» в попытках «5 букв» противоречат друг другу !!!\r\n");
}

}  // namespace

bool CheckGuesses(std::span<const GuessClue> clues, YoFold fold, std::string& message) {
  message.clear();
  WordShape all;
  for (const GuessClue& clue : clues) {
    if (clue.guess.size() != clues.front().guess.size()) {
      message = cp1251::Literal("Попытки «5 букв» разной длины !!!\r\n");
      return false;
    }
    all = Intersect(std::move(all), GuessShape(clue, fold));
    int letter = YellowAfterGrey(clue, fold);
    if (letter < 0) letter = BrokenLetter(all, GameLetters(clue.guess, fold));
    if (letter >= 0) {
      message = LetterMessage(letter);
      return false;
    }
  }
  return true;
}

bool CheckGameConditions(const ConditionShapes& shapes, std::string& message) {
  message.clear();
  if (std::none_of(kGameKinds.begin(), kGameKinds.end(), [&](K kind) { return shapes.Has(kind); })) return true;
  std::vector<std::string_view> broken;
  for (const Rule& rule : Rules())
    if (std::find(broken.begin(), broken.end(), rule.message) == broken.end() && Breaks(rule, shapes))
      broken.push_back(rule.message);
  for (std::string_view text : broken) message += cp1251::Literal(text) + "\r\n";
  return message.empty();
}

}  // namespace lexivor

// SPDX-License-Identifier: GPL-3.0-or-later
// The shape of each kind of condition, one function a kind. Every game condition refuses the
// empty line; the grid's tests leave it to the matchers' own rules (the plan decides it).
#include "condition_shapes.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "matcher_rules.h"
#include "meaning_words.h"

namespace lexivor {
namespace {

int Index(char c) { return LetterIndex(static_cast<unsigned char>(c)); }

WordShape FirstLetterShape(const BukvaTable& table) {
  LetterSet first = 0;
  for (int i = 0; i < kLetterCount; ++i)
    if (table[i].First) first |= LetterBit(i);
  WordShape shape;
  shape.LimitHead(0, first);
  shape.LimitLength(1);
  return shape;
}

WordShape LengthShape(int dlina) {
  WordShape shape;
  shape.NameLength(static_cast<uint32_t>(dlina));
  return shape;
}

// Each letter of `letters` occurs from `least` to `most` times.
WordShape CountShape(std::string_view letters, uint32_t least, uint32_t most) {
  WordShape shape;
  for (char c : letters) shape.LimitCount(Index(c), least, most);
  return shape;
}

// A count list that the matcher tests passes no word when it is empty.
WordShape CountShape(const std::vector<TBukvaNumber>& entries) {
  WordShape shape;
  shape.never = entries.empty();
  for (const TBukvaNumber& e : entries) shape.LimitCount(Index(e.Bukva), e.Number, e.Number);
  return shape;
}

// The same for a position list; a position of 0 asks for nothing.
WordShape PositionShape(const std::vector<TBukvaNumber>& entries) {
  WordShape shape;
  shape.never = entries.empty();
  for (const TBukvaNumber& e : entries) {
    if (e.Number == 0) continue;
    shape.LimitHead(e.Number - 1u, LetterBit(Index(e.Bukva)));
    shape.LimitLength(e.Number);
    shape.LimitCount(Index(e.Bukva), 1);
  }
  return shape;
}

// The letters of `text` occur at least as often as they stand there.
void NeedLettersOf(std::string_view text, WordShape& shape) {
  const std::vector<int> counts = LetterCounts(text);
  for (int l = 0; l < kLetterCount; ++l)
    if (counts[l] > 0) shape.LimitCount(l, static_cast<uint32_t>(counts[l]));
}

// The ending holds letters, any of the 33 (the window's box takes а..я, lexivor-cli ё too);
// a character that is no letter, which neither can give, would stand for any such character.
WordShape EndingShape(std::string_view ending) {
  WordShape shape;
  for (size_t j = 0; j < ending.size(); ++j) shape.LimitTail(j, CharSetOf(ending[ending.size() - 1 - j]));
  shape.LimitLength(static_cast<uint32_t>(ending.size()));
  NeedLettersOf(ending, shape);
  return shape;
}

// A place of one letter; a set or a '?' names none, and a run holds no letter bit.
bool OneLetter(CharSet place) { return std::has_single_bit(place) && (place & kEveryLetter) != 0; }

// The places of the head and the tail are places from the word's ends; the middle floats. The
// plan, the only maker of shapes, refuses a mask that does not read before it gets here: one
// that still comes is a caller's fault, not a mask of no places.
WordShape MaskShape(std::string_view mask) {
  MaskReading reading = ReadMask(mask);
  if (reading.error) throw std::logic_error("the shape of a mask that does not read");
  const std::vector<CharSet> places = std::move(reading.places);
  const MaskParts parts = SplitMask(places);
  WordShape shape;
  for (size_t p = 0; p < parts.head.size(); ++p) shape.LimitHead(p, parts.head[p]);
  for (size_t j = 0; j < parts.tail.size(); ++j) shape.LimitTail(j, parts.tail[parts.tail.size() - 1 - j]);
  const auto fixed = static_cast<uint32_t>(MaskFixedCount(places));
  if (parts.star)
    shape.LimitLength(fixed);
  else
    shape.NameLength(fixed);
  // Each place of one letter needs an occurrence of it.
  std::array<uint32_t, kLetterCount> needed{};
  for (CharSet place : places)
    if (OneLetter(place)) ++needed[std::countr_zero(place)];
  for (int l = 0; l < kLetterCount; ++l)
    if (needed[l] > 0) shape.LimitCount(l, needed[l]);
  const auto floats = [](CharSet place) { return place != kMaskRun && place != kAnyChar; };
  if (std::any_of(parts.middle.begin(), parts.middle.end(), floats)) {
    shape.middle.assign(parts.middle.begin(), parts.middle.end());
    shape.middleFrom = static_cast<uint32_t>(parts.head.size());
    shape.middleTo = static_cast<uint32_t>(parts.tail.size());
  }
  return shape;
}

WordShape NotAtShape(const std::vector<NotAt>& entries) {
  WordShape shape;
  for (const NotAt& e : entries) {
    shape.LimitCount(Index(e.Bukva), 1);
    if (e.Number > 0) shape.LimitHead(e.Number - 1u, kAnyChar & ~LetterBit(Index(e.Bukva)));
  }
  return shape;
}

// The word is made of the rack's letters alone, each at most (`exact`: exactly) as often as on
// the rack.
WordShape RackShape(std::string_view rack, bool exact) {
  WordShape shape;
  shape.everywhere = SetOf(rack);
  const std::vector<int> counts = LetterCounts(rack);
  for (int l = 0; l < kLetterCount; ++l)
    shape.LimitCount(l, exact ? static_cast<uint32_t>(counts[l]) : 0, static_cast<uint32_t>(counts[l]));
  if (exact)
    shape.NameLength(static_cast<uint32_t>(rack.size()));
  else
    shape.LimitLength(0, static_cast<uint32_t>(rack.size()));
  return shape;
}

// The word is one of the related words: the shape outlines them (their first letters, their
// letters, their lengths), so that the pre-filter and the bit tests narrow the candidates, and
// carries the words themselves for the rest.
WordShape MeaningShape(const std::vector<std::string>& related) {
  auto words = std::make_shared<const MeaningWords>(related);
  WordShape shape;
  shape.LimitHead(0, words->FirstChars());
  shape.everywhere = words->Chars();
  // One length for all names it, so the pre-filter takes the words of that length. Otherwise
  // the lengths are left to the related words' own bit test, which reads them anyway: a
  // longest length would have the pre-filter read them once more.
  if (words->Shortest() == words->Longest()) shape.NameLength(words->Longest());
  shape.words = std::move(words);
  return shape;
}

// The word is one of the rhymes, exact or near. A word shape carries one list of words, so with
// a search by meaning beside it the list is the rhymes that are also related in meaning.
WordShape RhymeShape(const RhymeCondition& rhyme, const MeaningCondition& meaning) {
  std::vector<std::string> words = rhyme.Exact;
  words.insert(words.end(), rhyme.Near.begin(), rhyme.Near.end());
  if (!meaning.Empty()) {
    const MeaningWords related(meaning.Related);
    std::erase_if(words, [&](const std::string& w) { return !related.PassesLetters(w); });
  }
  return MeaningShape(words);
}

}  // namespace

WordShape GuessShape(const GuessClue& clue, YoFold fold) {
  const std::string letters = GameLetters(clue.guess, fold);
  WordShape shape;
  shape.NameLength(static_cast<uint32_t>(letters.size()));
  std::array<uint32_t, kLetterCount> shown{};  // green or yellow marks of each letter
  std::array<bool, kLetterCount> grey{};
  for (size_t i = 0; i < letters.size(); ++i) {
    const int l = Index(letters[i]);
    if (l < 0) continue;  // guesses are made of letters (the board and lexivor-cli take no other)
    const int colour = ColourAt(clue.colours, static_cast<int>(i));
    shape.LimitHead(i, colour == kGreen ? LetterBit(l) : kAnyChar & ~LetterBit(l));
    if (colour == kGrey)
      grey[l] = true;
    else
      ++shown[l];
  }
  for (int l = 0; l < kLetterCount; ++l)
    shape.LimitCount(l, shown[l], grey[l] ? shown[l] : CountRange::kUnbounded);
  return shape;
}

void ConditionShapes::AddSwitches(const BukvaTable& table, const PoiskSettings& settings) {
  if (settings.FirstCheck) Set(ConditionKind::FirstLetter, FirstLetterShape(table));
  if (settings.DlinaCheck) Set(ConditionKind::Length, LengthShape(settings.Dlina));
}

void ConditionShapes::AddMatcher(unsigned tests, const ConditionLists& lists, std::string_view ending) {
  const std::string_view yes(lists.YesBukvy.data(), lists.YesBukvy.size());
  const std::string_view no(lists.NoBukvy.data(), lists.NoBukvy.size());
  if (tests & kPresence) Set(ConditionKind::Presence, CountShape(yes, 1, CountRange::kUnbounded));
  if (tests & kAbsence) Set(ConditionKind::Absence, CountShape(no, 0, 0));
  if (tests & kCount) Set(ConditionKind::Count, CountShape(lists.VsegoBukvy));
  if (tests & kPosition) Set(ConditionKind::Position, PositionShape(lists.PosBukvy));
  if (tests & kEnding) Set(ConditionKind::Ending, EndingShape(ending));
}

void ConditionShapes::AddGame(const GameConditions& game) {
  const auto add = [&](ConditionKind kind, WordShape shape) {
    shape.LimitLength(1);  // an empty line is no word
    Set(kind, std::move(shape));
  };
  if (!game.Mask.empty()) add(ConditionKind::Mask, MaskShape(game.Mask));
  if (!game.NotAtPlace.empty()) add(ConditionKind::NotAt, NotAtShape(game.NotAtPlace));
  if (!game.From.empty()) add(ConditionKind::From, RackShape(game.From, false));
  if (!game.Anagram.empty()) add(ConditionKind::Anagram, RackShape(game.Anagram, true));
  if (!game.Absent.empty()) add(ConditionKind::Grey, CountShape(game.Absent, 0, 0));
  if (!game.Guesses.empty()) {
    WordShape guesses;
    for (const GuessClue& clue : game.Guesses) guesses = Intersect(std::move(guesses), GuessShape(clue, game.Fold));
    add(ConditionKind::Guess, std::move(guesses));
  }
  if (!game.Meaning.Empty() && game.Rhyme.Empty()) add(ConditionKind::Meaning, MeaningShape(game.Meaning.Related));
  if (!game.Rhyme.Empty()) add(ConditionKind::Rhyme, RhymeShape(game.Rhyme, game.Meaning));
}

WordShape ConditionShapes::Of(std::initializer_list<ConditionKind> kinds) const {
  WordShape shape;
  for (ConditionKind kind : kinds)
    if (Has(kind)) shape = Intersect(std::move(shape), (*this)[kind]);
  return shape;
}

}  // namespace lexivor

// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a mask's text into places, and its parts.
#include "word_mask.h"

#include <algorithm>

#include "cp1251.h"

namespace lexivor {
namespace {

using Kind = MaskError::Kind;

// Positions are kept from 1 for the message, while `i` counts from 0 and must lie inside the text,
// since the character there is read.
MaskError Fault(Kind kind, std::string_view text, size_t i) { return {kind, i + 1, text[i]}; }

int Index(char c) { return LetterIndex(static_cast<unsigned char>(c)); }

// The letters in the brackets that open at text[open], into `set`, with `open` moved onto
// the closing bracket; or the fault.
std::optional<MaskError> ReadSet(std::string_view text, size_t& open, CharSet& set) {
  // Brackets do not nest: the first ']' closes the set, so in "[а[б]" the inner '[' is refused as
  // NotALetter.
  const size_t close = text.find(kMaskSetClose, open + 1);
  if (close == std::string_view::npos) return Fault(Kind::Unclosed, text, open);
  size_t from = open + 1;
  const bool negated = from < close && text[from] == kMaskSetNot;
  from += negated;
  LetterSet letters = 0;
  for (size_t i = from; i < close; ++i) {
    if (Index(text[i]) < 0) return Fault(Kind::NotALetter, text, i);
    letters |= LetterBit(Index(text[i]));
  }
  // Both "[]" and "[^]" get here with nothing between `from` and `close`. Without this test the
  // complement below would turn "[^]" into every letter.
  if (from == close) return Fault(Kind::EmptySet, text, open);
  // The complement is cut to kEveryLetter, because the bare `~letters` would also set bits that
  // belong to no letter, the kMaskRun bit among them.
  set = negated ? kEveryLetter & ~letters : letters;
  if (set == 0) return Fault(Kind::NothingLeft, text, open);
  open = close;
  return std::nullopt;
}

// The place of a one-character mark or letter, or nothing.
std::optional<CharSet> MarkPlace(char c) {
  switch (c) {
    case kMaskOne: return kAnyChar;
    case kMaskAny: return kMaskRun;
    case kMaskVowel: return kVowels;
    case kMaskConsonant: return kConsonants;
    // A '^' outside brackets ends up here, is no letter either, and so becomes NotAMark in
    // ReadMask.
    default: break;
  }
  if (Index(c) < 0) return std::nullopt;
  return LetterBit(Index(c));
}

}  // namespace

MaskReading ReadMask(std::string_view text) {
  MaskReading reading;
  for (size_t i = 0; i < text.size(); ++i) {
    // Tested before a place is read, so 64 places pass and the 65th is reported at its first
    // character.
    if (reading.places.size() == kMaskMostPlaces) return {{}, Fault(Kind::TooLong, text, i)};
    CharSet place = 0;
    if (text[i] == kMaskSetOpen) {
      // ReadSet moves `i` onto the ']', and the loop steps past it: for "[ао]т", `i` goes from 0
      // to 3, then on to 4.
      if (auto fault = ReadSet(text, i, place)) return {{}, fault};
    } else if (text[i] == kMaskSetClose) {
      return {{}, Fault(Kind::StrayClose, text, i)};
    } else if (auto mark = MarkPlace(text[i])) {
      place = *mark;
    } else {
      return {{}, Fault(Kind::NotAMark, text, i)};
    }
    reading.places.push_back(place);
  }
  return reading;
}

std::string MaskErrorText(const MaskError& error) {
  using cp1251::Literal;
  // The character is already a byte of the mask's own encoding, so it is joined as it is, without
  // Literal.
  const std::string shown = Literal("«") + error.character + Literal("»");
  std::string what;
  switch (error.kind) {
    case Kind::NotAMark: what = shown + Literal(" — не русская буква и не знак маски"); break;
    case Kind::NotALetter: what = shown + Literal(" — в скобках только русские буквы"); break;
    case Kind::StrayClose: what = Literal("скобка ") + shown + Literal(" без открывающей «[»"); break;
    case Kind::Unclosed: what = Literal("скобка ") + shown + Literal(" не закрыта"); break;
    case Kind::EmptySet: what = Literal("в скобках нет ни одной буквы"); break;
    case Kind::NothingLeft: what = Literal("скобки исключают все буквы"); break;
    case Kind::TooLong:
      what = Literal("в маске может быть не больше ") + std::to_string(kMaskMostPlaces) + Literal(" знаков");
      break;
  }
  return Literal("Маска, позиция ") + std::to_string(error.at) + ": " + what;
}

std::optional<std::string> NormalMask(std::string_view bytes) {
  if (ReadMask(bytes).error) return std::nullopt;
  std::string mask;
  // One byte gives one byte, so positions in the stored mask match those in the text typed.
  for (char c : bytes) mask += Index(c) >= 0 ? LowAlfavit[Index(c)] : c;
  return mask;
}

// The parts are views into `places`, which must outlive them.
MaskParts SplitMask(std::span<const CharSet> places) {
  const auto first = std::find(places.begin(), places.end(), kMaskRun);
  if (first == places.end()) return {places, {}, {}, false};
  // For т*о*к, `first` is at index 1 and `last` at 4, leaving one place in the head, three in the
  // middle and one in the tail.
  const auto last = std::find(places.rbegin(), places.rend(), kMaskRun).base();  // one past the last '*'
  return {{places.begin(), first}, {first, last}, {last, places.end()}, true};
}

size_t MaskFixedCount(std::span<const CharSet> places) {
  return places.size() - static_cast<size_t>(std::count(places.begin(), places.end(), kMaskRun));
}

}  // namespace lexivor

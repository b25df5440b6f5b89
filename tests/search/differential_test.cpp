// SPDX-License-Identifier: GPL-3.0-or-later
// The indexed engine against a plain reading of the search rules: a reference that cuts the
// file into words itself, lower-cases every word, walks the condition lists letter by letter
// and sets the Match fields entry by entry, and reads masks, places and racks as they are
// worded. Both get the same random condition sets, of the kinds the window can make (some
// with a mask, letters not at a place or a rack beside the grid's), over an edge-case
// fixture, the generated dictionaries and files changed on disk after loading. Seeds are fixed; the number of sets is smaller where the
// reference is slow on a million words (see kManySets).
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <sstream>

#include "cp1251.h"
#include "search_engine.h"
#include "test_support.h"

namespace lexivor {
namespace {

using test::U;
using test::W;

// Builds without optimisation (Debug, sanitizers) and Windows builds, which run under an
// emulator here, take fewer sets.
#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__) && !defined(_WIN32)
constexpr bool kManySets = true;
#else
constexpr bool kManySets = false;
#endif

// ---------------------------------------------------------------------------------------
// The reference: the rules as written, with no index and no shortcut.

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Words as places in one text. A line ends at CR LF, CR or LF; a NUL ends the text; a last
// line without a line end is a word.
class CutText {
 public:
  explicit CutText(const std::string& bytes) : text_(bytes.substr(0, bytes.find('\0'))) {
    spans_.reserve(static_cast<size_t>(std::count(text_.begin(), text_.end(), '\n') + 1));
    const std::string_view t = text_;
    size_t i = 0;
    while (i < t.size()) {
      size_t end = i;
      while (end < t.size() && t[end] != '\r' && t[end] != '\n') ++end;
      spans_.emplace_back(i, end - i);
      i = end;
      if (i < t.size() && t[i] == '\r') ++i;
      if (i < t.size() && t[i] == '\n') ++i;
    }
  }
  size_t size() const { return spans_.size(); }
  std::string_view operator[](size_t i) const { return std::string_view(text_).substr(spans_[i].first, spans_[i].second); }

 private:
  std::string text_;
  std::vector<std::pair<size_t, size_t>> spans_;
};

std::string LowerWord(std::string_view word) {
  std::string lower(word);
  for (char& c : lower) c = static_cast<char>(cp1251::Lower(static_cast<unsigned char>(c)));
  return lower;
}

struct RefEntry {
  char bukva;
  uint8_t number;
  bool match;
};

struct RefLists {
  std::string yes, no;
  std::vector<RefEntry> vsego, pos;
};

// Rows in alphabet order; counts and positions only for present letters, their numbers read
// from the grid's text and kept in 8 bits.
RefLists BuildLists(const ConditionState& state) {
  RefLists lists;
  for (int row = 0; row < kLetterCount; ++row) {
    const TBukvaRec& r = state.Rec(row);
    if (r.Yes) lists.yes += LowAlfavit[row];
    if (r.No) lists.no += LowAlfavit[row];
    if (r.Yes && r.Vsego) lists.vsego.push_back({LowAlfavit[row], static_cast<uint8_t>(std::stoi(state.Cell(kVsegoCol, row))), false});
    if (r.Yes && r.Pos) lists.pos.push_back({LowAlfavit[row], static_cast<uint8_t>(std::stoi(state.Cell(kPosCol, row))), false});
  }
  return lists;
}

bool Presence(const std::string& lw, const std::string& yes) {
  for (char c : yes)
    if (lw.find(c) == std::string::npos) return false;
  return true;
}

bool Absence(const std::string& lw, const std::string& no) {
  for (char c : no)
    if (lw.find(c) != std::string::npos) return false;
  return true;
}

// Every entry's Match first, then the reading in list order that stops at the first false.
template <typename Matches>
bool ReadMatches(std::vector<RefEntry>& entries, Matches matches) {
  for (RefEntry& e : entries) {
    e.match = false;
    if (matches(e)) e.match = true;
  }
  bool result = false;
  for (const RefEntry& e : entries) {
    if (!e.match) return false;
    result = true;
  }
  return result;
}

bool Count(const std::string& lw, std::vector<RefEntry>& entries) {
  return ReadMatches(entries, [&](const RefEntry& e) {
    size_t n = 0;
    for (size_t p = 1; p <= lw.size(); ++p) n += lw[p - 1] == e.bukva;
    return n == e.number;
  });
}

bool Position(const std::string& lw, std::vector<RefEntry>& entries) {
  return ReadMatches(entries, [&](const RefEntry& e) {
    return e.number == 0 || (lw.size() >= e.number && lw[e.number - 1] == e.bukva);
  });
}

// The last k characters (the whole word when it is not longer) equal the ending, case ignored.
bool Ending(std::string_view word, const std::string& ending) {
  const size_t k = ending.size();
  const std::string_view t = word.size() <= k ? word : word.substr(word.size() - k);
  return LowerWord(t) == LowerWord(ending);
}

// The conditions beyond the grid, read as they are worded; none accepts an empty line.
// A mask's marks: '?' is one character, '*' any run of characters, none included, '@' one of
// а е ё и о у ы э ю я, '#' one of the other letters but ъ and ь, "[…]" one of the letters
// in the brackets, "[^…]" a letter that is none of them; any other character is that letter.
const std::string kVowelLetters = W("аеёиоуыэюя");
const std::string kConsonantLetters = W("бвгджзйклмнпрстфхцчшщ");

// The length of the mask's first mark in the text: brackets with all they hold are one mark.
size_t MarkLength(std::string_view mask) { return mask[0] == '[' ? mask.find(']') + 1 : 1; }

// Whether the lower-cased character c may stand where the mark stands.
bool MarkHolds(std::string_view mark, char c) {
  const auto in = [c](const std::string& letters) { return letters.find(c) != std::string::npos; };
  switch (mark[0]) {
    case '?': return true;
    case '@': return in(kVowelLetters);
    case '#': return in(kConsonantLetters);
    case '[': {
      const bool negated = mark[1] == '^';
      const std::string letters = LowerWord(mark.substr(negated ? 2 : 1, mark.size() - (negated ? 3 : 2)));
      return LetterIndex(static_cast<unsigned char>(c)) >= 0 && in(letters) != negated;
    }
    default: return static_cast<char>(cp1251::Lower(static_cast<unsigned char>(mark[0]))) == c;
  }
}

// Every way of letting each '*' take a run is tried, in turn, until one fits. What is left of
// the mask and of the word decides the answer, so each such pair is tried once: a long line
// takes the product of its length and the mask's, not every split of it.
using GlobTried = std::vector<signed char>;  // by what is left of both: -1 not yet, else the answer
bool Glob(std::string_view mask, std::string_view lw, GlobTried& tried, size_t wordSize) {
  signed char& answer = tried[mask.size() * (wordSize + 1) + lw.size()];
  if (answer >= 0) return answer;
  bool fits = false;
  if (mask.empty()) {
    fits = lw.empty();
  } else if (mask[0] == '*') {
    fits = Glob(mask.substr(1), lw, tried, wordSize) || (!lw.empty() && Glob(mask, lw.substr(1), tried, wordSize));
  } else {
    const size_t n = MarkLength(mask);
    fits = !lw.empty() && MarkHolds(mask.substr(0, n), lw[0]) && Glob(mask.substr(n), lw.substr(1), tried, wordSize);
  }
  answer = fits;
  return fits;
}

bool Glob(std::string_view mask, std::string_view lw) {
  static thread_local GlobTried tried;  // kept from word to word: a million words, no allocation each
  tried.assign((mask.size() + 1) * (lw.size() + 1), -1);
  return Glob(mask, lw, tried, lw.size());
}

// The number of characters a word of a mask without '*' has: one a mark.
int64_t MaskLength(std::string_view mask) {
  int64_t n = 0;
  for (size_t i = 0; i < mask.size(); i += MarkLength(mask.substr(i))) ++n;
  return n;
}

// Whether a mask's first mark names letters only (a letter, a set, '@' or '#').
bool MaskNamesFirstLetters(std::string_view mask) { return !mask.empty() && mask[0] != '?' && mask[0] != '*'; }

size_t Occurrences(std::string_view text, char c) { return static_cast<size_t>(std::count(text.begin(), text.end(), c)); }

bool ExtraAccepts(const std::string& lw, const GameConditions& x) {
  if (x.Empty()) return true;
  if (lw.empty()) return false;
  if (!x.Mask.empty() && !Glob(x.Mask, lw)) return false;
  for (char c : x.Absent)
    if (lw.find(c) != std::string::npos) return false;
  for (const NotAt& e : x.NotAtPlace) {
    if (lw.find(e.Bukva) == std::string::npos) return false;
    if (lw.size() >= e.Number && lw[e.Number - 1] == e.Bukva) return false;
  }
  for (const std::string* rack : {&x.From, &x.Anagram}) {
    if (rack->empty()) continue;
    for (char c : lw)
      if (LetterIndex(static_cast<unsigned char>(c)) < 0 || Occurrences(lw, c) > Occurrences(*rack, c)) return false;
  }
  if (!x.Anagram.empty()) {
    std::string a = lw, b = x.Anagram;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    if (a != b) return false;
  }
  return true;
}

struct RefRun {
  SearchResult::Outcome outcome = SearchResult::Outcome::GuardFailed;
  int failedChecks = 0;
  int SpisokMode = 0;
  int PoiskMode = 0;
  std::vector<std::string> words;
  RefLists lists;  // after the matcher, Match fields included
  bool reread = false;  // mode 4 found the file changed and took its content as the dictionary
};

class Reference {
 public:
  explicit Reference(std::string path) : path_(std::move(path)), bytes_(ReadBytes(path_)), slovar_(bytes_) {}

  size_t size() const { return slovar_.size(); }
  const CutText& Slovar() const { return slovar_; }

  RefRun Run(const ConditionState& state, const PoiskSettings& s, const GameConditions& x) {
    RefRun run;
    if (!Guard(state, s) && x.Empty()) return run;
    run.failedChecks = FailedChecks(state, s);
    if (run.failedChecks > 0) {
      run.outcome = SearchResult::Outcome::CheckFailed;
      return run;
    }
    run.outcome = SearchResult::Outcome::Done;
    // A mask that begins with letters (a letter, a set, a vowel or a consonant) or holds no
    // '*', and a rack, narrow the pre-filter.
    const bool maskFirst = MaskNamesFirstLetters(x.Mask);
    const bool maskLength = !x.Mask.empty() && x.Mask.find('*') == std::string::npos;
    const bool byFirst = s.FirstCheck || maskFirst || !x.From.empty() || !x.Anagram.empty();
    const bool byLength = s.DlinaCheck || maskLength || !x.Anagram.empty();
    run.SpisokMode = byFirst ? (byLength ? 2 : 1) : (byLength ? 3 : 4);
    run.PoiskMode = Matcher(s);
    run.lists = BuildLists(state);
    // Mode 4 reads the file again, and its content as it is now is the dictionary from then
    // on; it is cut anew only when it changed, since cutting a million words is what would
    // make this test slow.
    if (run.SpisokMode == 4) {
      std::string bytes = ReadBytes(path_);
      run.reread = bytes != bytes_;
      if (run.reread) {
        bytes_ = std::move(bytes);
        slovar_ = CutText(bytes_);
      }
    }
    const CutText& spisok = slovar_;
    std::string lw;
    for (size_t i = 0; i < spisok.size(); ++i) {
      const std::string_view w = spisok[i];
      if (run.SpisokMode != 4 && !PassesPreFilter(run.SpisokMode, w, state, s, x)) continue;
      lw.assign(w);
      for (char& c : lw) c = static_cast<char>(cp1251::Lower(static_cast<unsigned char>(c)));
      if (ExtraAccepts(lw, x) && Accepts(run.PoiskMode, w, lw, s.LastText, run.lists)) run.words.emplace_back(w);
    }
    return run;
  }

 private:
  static bool Guard(const ConditionState& state, const PoiskSettings& s) {
    for (const TBukvaRec& r : state.Table())
      if (r.First || r.Yes || r.No || r.Vsego > 0 || r.Pos > 0) return true;
    return s.DlinaCheck || (s.LastCheck && !s.LastText.empty());
  }

  static int FailedChecks(const ConditionState& state, const PoiskSettings& s) {
    bool first = false, yes = false, no = false, vsego = false, pos = false;
    for (const TBukvaRec& r : state.Table()) {
      first |= r.First;
      yes |= r.Yes;
      no |= r.No;
      vsego |= r.Vsego > 0;
      pos |= r.Pos > 0;
    }
    return (s.FirstCheck && !first) + (s.YesCheck && !yes) + (s.NoCheck && !no) + (s.VsegoCheck && !vsego) +
           (s.PosCheck && !pos) + (s.LastCheck && s.LastText.empty());
  }

  static int Matcher(const PoiskSettings& s) {
    const bool y = s.YesCheck, n = s.NoCheck, v = s.VsegoCheck, p = s.PosCheck;
    if (y) return !n && !v && !p ? 1 : n && !v && !p ? 2 : n && v && !p ? 3 : n && v && p ? 4
                : !n && v && p ? 5 : !n && v && !p ? 6 : !n && !v && p ? 7 : 8;
    if (n && !v && !p) return 9;
    return s.LastCheck ? 10 : 11;
  }

  // Modes 1 to 3: the first character lower-cased is one of the first letters (and one of
  // the mask's first letters, and a letter of each rack), the length is Dlina (else the
  // mask's length, else the anagram's).
  static bool PassesPreFilter(int mode, std::string_view w, const ConditionState& state, const PoiskSettings& s,
                              const GameConditions& x) {
    const char first = w.empty() ? 0 : static_cast<char>(cp1251::Lower(static_cast<unsigned char>(w[0])));
    bool firstOk = !s.FirstCheck && !w.empty() && LetterIndex(static_cast<unsigned char>(first)) >= 0;
    for (const TBukvaRec& r : state.Table())
      if (s.FirstCheck && r.First && !w.empty() && first == r.Bukva) firstOk = true;
    if (MaskNamesFirstLetters(x.Mask)) firstOk &= MarkHolds(x.Mask.substr(0, MarkLength(x.Mask)), first);
    if (!x.From.empty()) firstOk &= x.From.find(first) != std::string::npos;
    if (!x.Anagram.empty()) firstOk &= x.Anagram.find(first) != std::string::npos;
    int64_t length = s.Dlina;
    if (!s.DlinaCheck && !x.Mask.empty() && x.Mask.find('*') == std::string::npos) length = MaskLength(x.Mask);
    else if (!s.DlinaCheck && !x.Anagram.empty()) length = static_cast<int64_t>(x.Anagram.size());
    const bool lengthOk = static_cast<int64_t>(w.size()) == length;
    return (mode == 1 && firstOk) || (mode == 2 && firstOk && lengthOk) || (mode == 3 && lengthOk);
  }

  // Presence, absence, count, position and ending, in this order, as each matcher has them.
  static bool Accepts(int matcher, std::string_view w, const std::string& lw, const std::string& ending,
                      RefLists& lists) {
    static const char* const kTests[12] = {"", "P", "PA", "PAC", "PACS", "PCS", "PC", "PS", "PAS", "A", "E", ""};
    const std::string_view tests = kTests[matcher];
    const auto has = [&](char t) { return tests.find(t) != std::string_view::npos; };
    const bool examine = matcher <= 2 || !w.empty();
    if (has('P') && examine && !Presence(lw, lists.yes)) return false;
    if (has('A') && examine && !Absence(lw, lists.no)) return false;
    if (has('C') && !Count(lw, lists.vsego)) return false;
    if (has('S') && !Position(lw, lists.pos)) return false;
    if (has('E') && !Ending(w, ending)) return false;
    return true;
  }

  std::string path_;
  std::string bytes_;
  CutText slovar_;
};

// ---------------------------------------------------------------------------------------
// Random condition sets of the kinds the window makes: marks only under a switch that is on,
// an absent letter never first or present, counts and positions only on present letters
// under their switches (which need the presence switch), the ending never together with
// letter conditions. Most sets take their letters from a word of the dictionary, so that
// they find something; a few fail the checks.

struct Conditions {
  ConditionState state;
  PoiskSettings settings;
  GameConditions extra;
};

class ConditionMaker {
 public:
  // Samples up to some thousands of the words, spread over the whole list.
  ConditionMaker(const CutText& words, uint32_t seed) : rng_(seed), extraRng_(seed + 1000) {
    const size_t step = words.size() / 5000 + 1;
    for (size_t i = 0; i < words.size(); i += step)
      if (!words[i].empty()) samples_.push_back(LowerWord(words[i]));
    if (samples_.empty()) samples_.push_back(W("кот"));
  }

  Conditions Next() {
    Conditions c;
    PoiskSettings& s = c.settings;
    const std::string word = samples_[Pick(samples_.size())];
    s.FirstCheck = Chance(35);
    s.DlinaCheck = Chance(30);
    s.Dlina = Chance(70) ? static_cast<int>(std::clamp<size_t>(word.size(), 2, 25)) : 2 + static_cast<int>(Pick(24));
    if (Chance(20)) {
      s.LastCheck = true;
      s.LastText = EndingOf(word);
    } else {
      s.YesCheck = Chance(65);
      s.NoCheck = Chance(50);
      s.VsegoCheck = s.YesCheck && Chance(40);
      s.PosCheck = s.YesCheck && Chance(40);
    }
    if (s.FirstCheck) MarkFirst(c.state, word);
    if (s.YesCheck) MarkPresent(c.state, word);
    if (s.NoCheck) MarkAbsent(c.state, word);
    if (s.VsegoCheck) SetCounts(c.state, word);
    if (s.PosCheck) SetPositions(c.state, word);
    if (Chance(4)) c.state = CellReadsZero(c.state);
    if (Chance(3)) Unsettle(c);
    // The conditions beyond the grid come from a generator of their own, so the grid's sets
    // are those of the seed, some of them now with an extra condition.
    if (ExtraChance(40)) c.extra = ExtraOf(samples_[ExtraPick(samples_.size())]);
    return c;
  }

 private:
  size_t Pick(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng_); }
  bool Chance(int percent) { return Pick(100) < static_cast<size_t>(percent); }
  int RandomRow() { return static_cast<int>(Pick(kLetterCount)); }
  // Rows of the word's letters, in word order.
  static std::vector<int> RowsOf(const std::string& word) {
    std::vector<int> rows;
    for (char ch : word)
      if (int row = LetterIndex(static_cast<unsigned char>(ch)); row >= 0) rows.push_back(row);
    return rows;
  }
  int RowFrom(const std::string& word, int percent) {
    const std::vector<int> rows = RowsOf(word);
    return !rows.empty() && Chance(percent) ? rows[Pick(rows.size())] : RandomRow();
  }

  void MarkFirst(ConditionState& st, const std::string& word) {
    const int first = word.empty() ? -1 : LetterIndex(static_cast<unsigned char>(word[0]));
    st.SetMark(kFirstCol, first >= 0 && Chance(70) ? first : RandomRow(), true);
    for (size_t n = Pick(3); n > 0; --n) st.SetMark(kFirstCol, RandomRow(), true);
  }
  void MarkPresent(ConditionState& st, const std::string& word) {
    for (size_t n = 1 + Pick(3); n > 0; --n) st.SetMark(kYesCol, RowFrom(word, 85), true);
  }
  void MarkAbsent(ConditionState& st, const std::string& word) {
    const std::vector<int> inWord = RowsOf(word);
    for (size_t n = 1 + Pick(3); n > 0; --n) {
      int row = RandomRow();
      if (Chance(70))
        for (int tries = 0; tries < 5 && std::find(inWord.begin(), inWord.end(), row) != inWord.end(); ++tries)
          row = RandomRow();
      if (!st.Rec(row).First && !st.Rec(row).Yes) st.SetMark(kNoCol, row, true);
    }
  }
  void SetCounts(ConditionState& st, const std::string& word) {
    for (int row = 0; row < kLetterCount; ++row) {
      if (!st.Rec(row).Yes || !Chance(60)) continue;
      const auto inWord = std::count(word.begin(), word.end(), LowAlfavit[row]);
      st.SetNumber(kVsegoCol, row, static_cast<uint8_t>(inWord >= 1 && inWord <= 10 && Chance(75) ? inWord : 1 + Pick(10)));
    }
  }
  void SetPositions(ConditionState& st, const std::string& word) {
    for (int row = 0; row < kLetterCount; ++row) {
      if (!st.Rec(row).Yes || !Chance(60)) continue;
      const size_t at = word.find(LowAlfavit[row]);
      st.SetNumber(kPosCol, row, static_cast<uint8_t>(at != std::string::npos && at < 25 && Chance(75) ? at + 1 : 1 + Pick(25)));
    }
  }
  // 1 to 5 letters: mostly the word's own tail, else random letters (ё among them).
  std::string EndingOf(const std::string& word) {
    const size_t k = 1 + Pick(5);
    const std::vector<int> rows = RowsOf(word);
    std::string ending;
    if (rows.size() >= k && Chance(80)) {
      for (size_t i = rows.size() - k; i < rows.size(); ++i) ending += LowAlfavit[rows[i]];
      return ending;
    }
    for (size_t i = 0; i < k; ++i) ending += LowAlfavit[RandomRow()];
    return ending;
  }
  // A count or position stored for a remembered row while that row's cell still reads "0".
  ConditionState CellReadsZero(const ConditionState& st) {
    GridTexts texts = st.Texts();
    const int col = Chance(50) ? kVsegoCol : kPosCol;
    for (int row = 0; row < kLetterCount; ++row)
      if ((col == kVsegoCol ? st.Rec(row).Vsego : st.Rec(row).Pos) > 0 && Chance(50)) texts[col][row] = "0";
    return ConditionState::FromRaw(st.Table(), texts);
  }
  // Sets that fail the checks: a switch with nothing behind it, an empty ending, nothing at all.
  void Unsettle(Conditions& c) {
    switch (Pick(3)) {
      case 0: c.settings.FirstCheck = true; c.state.ClearColumn(kFirstCol); break;
      case 1: c.settings = PoiskSettings{}; c.settings.LastCheck = true; c.state = ConditionState(); break;
      default: c = Conditions{}; break;
    }
  }

  size_t ExtraPick(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(extraRng_); }
  bool ExtraChance(int percent) { return ExtraPick(100) < static_cast<size_t>(percent); }
  char ExtraLetter() { return LowAlfavit[ExtraPick(kLetterCount)]; }

  // A mask, places, a rack or an anagram, mostly from `word` so that they find something,
  // sometimes from random letters.
  GameConditions ExtraOf(const std::string& word) {
    GameConditions x;
    std::string letters;
    for (char ch : word)
      if (LetterIndex(static_cast<unsigned char>(ch)) >= 0) letters += ch;
    if (letters.empty()) letters = W("кот");
    if (ExtraChance(45)) x.Mask = MaskOf(ExtraChance(85) ? word : RandomLetters(1 + ExtraPick(7)));
    if (ExtraChance(30))  // now and then more places than the walk holds in its own copy
      for (size_t n = ExtraChance(10) ? 9 + ExtraPick(4) : 1 + ExtraPick(3); n > 0; --n) {
        const char letter = ExtraChance(80) ? letters[ExtraPick(letters.size())] : ExtraLetter();
        x.NotAtPlace.push_back({letter, static_cast<uint8_t>(1 + ExtraPick(std::min<size_t>(25, word.size() + 1)))});
      }
    if (ExtraChance(25)) {
      x.From = letters + RandomLetters(ExtraPick(4));
      if (ExtraChance(20)) x.From.erase(ExtraPick(x.From.size()), 1);
      std::shuffle(x.From.begin(), x.From.end(), extraRng_);
    }
    if (ExtraChance(20))
      for (size_t n = 1 + ExtraPick(3); n > 0; --n) {
        const char letter = ExtraLetter();
        if (ExtraChance(80) && letters.find(letter) != std::string::npos) continue;
        x.Absent += letter;
      }
    if (ExtraChance(15) || x.Empty()) {
      x.Anagram = letters;
      if (ExtraChance(20)) x.Anagram[ExtraPick(x.Anagram.size())] = ExtraLetter();
      std::shuffle(x.Anagram.begin(), x.Anagram.end(), extraRng_);
    }
    return x;
  }
  std::string RandomLetters(size_t n) {
    std::string text;
    for (; n > 0; --n) text += ExtraLetter();
    return text;
  }
  // Each character kept as a letter, made '?' or made another mark, some run of the marks
  // made '*', at most two '*'.
  std::string MaskOf(const std::string& word) {
    std::vector<std::string> marks;
    for (char ch : word) marks.push_back(MarkOf(ch));
    for (int stars = static_cast<int>(ExtraPick(3)); stars > 0 && !marks.empty(); --stars) {
      const size_t from = ExtraPick(marks.size() + 1);
      const auto first = marks.begin() + static_cast<std::ptrdiff_t>(from);
      const auto last = first + static_cast<std::ptrdiff_t>(ExtraPick(marks.size() - from + 1));
      marks.insert(marks.erase(first, last), std::string("*"));
    }
    std::string mask;
    for (const std::string& mark : marks) mask += mark;
    return mask.empty() ? "*" : mask;
  }
  // A letter as itself, '?', or a mark that mostly holds it: a set with it among random
  // letters, a set of all but some random letters, a vowel or a consonant.
  std::string MarkOf(char ch) {
    const bool letter = LetterIndex(static_cast<unsigned char>(ch)) >= 0;
    const size_t pick = ExtraPick(100);
    if (letter && pick < 40) return std::string(1, ch);
    if (pick < 75) return "?";
    if (pick < 85) {
      std::string set = (letter && ExtraChance(80) ? std::string(1, ch) : "") + RandomLetters(1 + ExtraPick(3));
      std::shuffle(set.begin(), set.end(), extraRng_);
      return "[" + set + "]";
    }
    if (pick < 92) return "[^" + RandomLetters(1 + ExtraPick(3)) + "]";
    const bool vowel = kVowelLetters.find(ch) != std::string::npos;
    return (ExtraChance(80) ? vowel : !vowel) ? "@" : "#";
  }

  std::mt19937 rng_;
  std::mt19937 extraRng_;
  std::vector<std::string> samples_;
};

// A readable account of a condition set, for failure messages.
std::string Describe(const Conditions& c) {
  const PoiskSettings& s = c.settings;
  std::ostringstream out;
  out << "switches " << (s.FirstCheck ? "F" : "-") << (s.YesCheck ? "Y" : "-") << (s.NoCheck ? "N" : "-")
      << (s.VsegoCheck ? "V" : "-") << (s.PosCheck ? "P" : "-") << (s.DlinaCheck ? "D" : "-") << (s.LastCheck ? "L" : "-")
      << " length " << s.Dlina << " ending '" << U(s.LastText) << "' |";
  for (int row = 0; row < kLetterCount; ++row) {
    const TBukvaRec& r = c.state.Rec(row);
    if (!r.First && !r.Yes && !r.No && !r.Vsego && !r.Pos) continue;
    out << ' ' << U(std::string(1, UpAlfavit[row])) << (r.First ? "F" : "") << (r.Yes ? "Y" : "") << (r.No ? "N" : "");
    if (r.Vsego) out << "V" << int{r.Vsego} << "'" << c.state.Cell(kVsegoCol, row) << "'";
    if (r.Pos) out << "P" << int{r.Pos} << "'" << c.state.Cell(kPosCol, row) << "'";
  }
  const GameConditions& x = c.extra;
  out << " | mask '" << U(x.Mask) << "' not at";
  for (const NotAt& e : x.NotAtPlace) out << ' ' << U(std::string(1, e.Bukva)) << '=' << int{e.Number};
  out << " from '" << U(x.From) << "' anagram '" << U(x.Anagram) << "' absent '" << U(x.Absent) << "'";
  return out.str();
}

// ---------------------------------------------------------------------------------------
// The comparison.

std::vector<std::string> AcceptedWords(const std::shared_ptr<const WordList>& source, const std::vector<uint32_t>& at) {
  std::vector<std::string> words;
  for (uint32_t i : at) words.emplace_back((*source)[i]);
  return words;
}

void ExpectSameEntries(const std::vector<TBukvaNumber>& engine, const std::vector<RefEntry>& ref, const char* list) {
  ASSERT_EQ(engine.size(), ref.size()) << list;
  for (size_t i = 0; i < ref.size(); ++i) {
    EXPECT_EQ(engine[i].Bukva, ref[i].bukva) << list << " entry " << i;
    EXPECT_EQ(engine[i].Number, ref[i].number) << list << " entry " << i;
    EXPECT_EQ(engine[i].Match, ref[i].match) << list << " entry " << i << ": Match";
  }
}

// The whole run, then the chosen matcher alone on its plan, so that the Match fields it leaves
// are seen (the run empties the lists).
void ExpectSameAsReference(SearchEngine& engine, Reference& ref, const Conditions& c) {
  SCOPED_TRACE(Describe(c));
  const RefRun expected = ref.Run(c.state, c.settings, c.extra);
  SearchSink sink;
  const SearchResult result = engine.Run(c.state, c.settings, c.extra, sink);
  // A set the grid's checks let through may still be refused as one that can never match:
  // then indeed no word of the dictionary meets it.
  if (expected.outcome == SearchResult::Outcome::Done && result.outcome == SearchResult::Outcome::CheckFailed &&
      !c.extra.Empty()) {
    EXPECT_EQ(expected.words, std::vector<std::string>()) << "refused: " << U(result.message);
    return;
  }
  ASSERT_EQ(result.outcome, expected.outcome) << result.message;
  if (expected.outcome == SearchResult::Outcome::CheckFailed) {
    EXPECT_EQ(std::count(result.message.begin(), result.message.end(), '\n'), expected.failedChecks);
  }
  if (expected.outcome != SearchResult::Outcome::Done) return;
  EXPECT_EQ(result.SpisokMode, expected.SpisokMode);
  EXPECT_EQ(result.PoiskMode, expected.PoiskMode);
  EXPECT_EQ(result.slovarReread, expected.reread);
  EXPECT_EQ(result.slovarCount, ref.size());
  ASSERT_EQ(AcceptedWords(result.source, result.accepted), expected.words);

  const SearchPlan plan = SearchPlan::WithMatcher(expected.PoiskMode, c.state, c.settings, c.extra);
  ASSERT_EQ(plan.Outcome(), SearchOutcome::Done) << U(plan.Message());
  const std::vector<uint32_t> accepted = engine.PoiskVariant(plan);
  EXPECT_EQ(AcceptedWords(engine.Spisok.Source(), accepted), expected.words);
  EXPECT_EQ(std::string(engine.Lists.YesBukvy.begin(), engine.Lists.YesBukvy.end()), expected.lists.yes);
  EXPECT_EQ(std::string(engine.Lists.NoBukvy.begin(), engine.Lists.NoBukvy.end()), expected.lists.no);
  ExpectSameEntries(engine.Lists.VsegoBukvy, expected.lists.vsego, "VsegoBukvy");
  ExpectSameEntries(engine.Lists.PosBukvy, expected.lists.pos, "PosBukvy");
}

// After a search that read the file again, the working list is the file as it is now.
void ExpectWorkingListIsTheFile(const SearchEngine& engine, const std::string& path) {
  const CutText file(ReadBytes(path));
  ASSERT_EQ(engine.Spisok.size(), file.size());
  for (size_t i = 0; i < file.size(); ++i) ASSERT_EQ(engine.Spisok[i], file[i]) << "word " << i;
}

// Loads `path` into an engine and compares `sets` random condition sets with the reference.
void CompareOver(const std::string& path, int sets, uint32_t seed) {
  Reference ref(path);
  SearchEngine engine;
  engine.SlovarFile = path;
  engine.LoadSlovar(path);
  ConditionMaker maker(ref.Slovar(), seed);
  for (int i = 0; i < sets && !testing::Test::HasFatalFailure(); ++i) {
    SCOPED_TRACE("set " + std::to_string(i));
    ExpectSameAsReference(engine, ref, maker.Next());
  }
}

const std::string kEdgeCases = LEXIVOR_DATA_DIR "/edge-case-words.txt";

// The letters of a word as the rules see them: every letter of its lower-cased form.
LetterSet LettersOf(std::string_view word) {
  LetterSet set = 0;
  for (char c : LowerWord(word))
    if (int row = LetterIndex(static_cast<unsigned char>(c)); row >= 0) set |= LetterBit(row);
  return set;
}

// A large text is indexed in two halves; whatever stands at the middle (inside a word, CR,
// LF, CR LF across it, LF CR, blank lines), the words and their records are the text's.
TEST(Differential, LargeTextCutInTwo) {
  const std::string fixture = ReadBytes(kEdgeCases);
  std::string body;
  while (body.size() < (size_t{3} << 19)) body += fixture + "\r\n";  // 1.5 MB
  const std::vector<std::string> middles = {"\r\n", "\n\r", "\r", "\n", "", "\r\r\n\n", W("ё"), W("\r\nЁ")};
  for (size_t m = 0; m < (kManySets ? middles.size() : 4); ++m) {
    const std::string& middle = middles[m];
    for (size_t shift = 0; shift < 2; ++shift) {
      // The middle's bytes placed just before the half-way point (CR LF then has its LF
      // right on it) or right on it.
      std::string text = body;
      text.replace(text.size() / 2 - 1 + shift, middle.size(), middle);
      SCOPED_TRACE("middle " + testing::PrintToString(middle) + " shifted " + std::to_string(shift));
      const auto list = WordList::Parse(text);
      const CutText words(text);
      ASSERT_EQ(list->size(), words.size());
      for (size_t i = 0; i < words.size(); ++i) ASSERT_EQ((*list)[i], words[i]) << "word " << i;
      // The records of the words around the cut (the text repeats, so its middle word is the
      // middle of the list, give or take a few).
      for (size_t i = words.size() / 2 - 500; i < words.size() / 2 + 500; ++i) {
        ASSERT_EQ(list->Letters(i), LettersOf(words[i])) << "word " << i;
        const int first = words[i].empty() ? -1 : LetterIndex(static_cast<unsigned char>(words[i][0]));
        ASSERT_EQ(list->FirstLetter(i), first >= 0 ? first : kNoFirstLetter) << "word " << i;
        ASSERT_EQ(list->Length(i), words[i].size()) << "word " << i;
      }
    }
  }
}

bool Exists(const std::string& path) { return std::ifstream(path).good(); }

TEST(Differential, EdgeCaseFixture) { CompareOver(kEdgeCases, kManySets ? 3000 : 1000, 1); }

TEST(Differential, TextAfterANulIsNotRead) {
  test::TempDir dir;
  const std::string path = dir.Write("cut-short.txt", ReadBytes(kEdgeCases) + std::string("\0", 1) + W("кот\r\nкость\r\n"));
  CompareOver(path, 300, 2);
}

// Masks of every mark, each beside the plain reading on the fixture and on the word forms:
// sets first and last, sets floating between stars, negated sets, vowels and consonants, ё,
// capitals in the stored form.
TEST(Differential, MaskPatterns) {
  const char* const patterns[] = {
      "[кп]*",      "[кп]??т?а",  "#@#@#",     "*[^н]ость",   "@*@",           "*[её]*",     "[^аеиоу]*[аеиоу]",
      "к[оа]т*",    "*#ъ@*",      "?[ао]?",    "*[тс]*@",     "[ё]*",          "[^ъ]",       "@",
      "*@@@*",      "[ЖШ]*[ая]",  "#*#",       "??[^ёе]??",   "*[ао]?[ао]*",   "[^а]*[^а]",  "кто?[тч]о",
  };
  std::vector<std::string> paths = {kEdgeCases};
  if (const std::string forms = LEXIVOR_DICT_DIR "/russian-forms.txt"; std::ifstream(forms).good()) paths.push_back(forms);
  for (const std::string& path : paths) {
    Reference ref(path);
    SearchEngine engine;
    engine.SlovarFile = path;
    engine.LoadSlovar(path);
    for (const char* pattern : patterns) {
      SCOPED_TRACE(path + ": " + pattern);
      Conditions c;
      c.extra.Mask = W(pattern);
      ExpectSameAsReference(engine, ref, c);
    }
  }
}

// Masks of several '*' among letters, '?' and sets, over words of few letters, so that a piece
// between two '*' stands in a word in many places and overlapping ones: where it is taken
// decides what is left to the pieces after it. Some words are long lines, some hold capitals,
// ё beside е or a character that is no letter.
std::string RandomMaskWord(std::mt19937& rng) {
  static const char* const kCharacters[] = {"а", "а", "а", "б", "б", "А", "Б", "е", "ё", "Ё", "-"};
  const size_t length = rng() % 10 == 0 ? 30 + rng() % 60 : rng() % 9;
  std::string word;
  while (word.size() < length) word += W(kCharacters[rng() % std::size(kCharacters)]);
  return word;
}

std::string RandomMask(std::mt19937& rng) {
  static const char* const kMarks[] = {"*", "*", "*", "а", "а", "б", "б", "аб", "ба", "А",
                                       "?", "?", "@", "#", "[аб]", "[^а]", "ё", "е", "[её]", "[^её]"};
  std::string mask;
  for (size_t marks = 1 + rng() % 7; marks > 0; --marks) mask += W(kMarks[rng() % std::size(kMarks)]);
  return mask;
}

TEST(Differential, MasksOfSeveralStarsOnRepeatedLetters) {
  std::mt19937 rng(41);
  std::string text = W("абба\r\nабаба\r\nааба\r\nбаба\r\nабаб\r\nа\r\nаб\r\nба\r\nбааб\r\nАББА\r\nёе\r\n");
  for (int i = 0; i < 400; ++i) text += RandomMaskWord(rng) + "\r\n";
  // A long line, kept short enough for the reference's depth of calls on a thread of 1 MB.
  text += std::string(1200, W("а")[0]) + W("бба") + std::string(800, W("б")[0]) + "\r\n";
  test::TempDir dir;
  const std::string path = dir.Write("repeated-letters.txt", text);
  Reference ref(path);
  SearchEngine engine;
  engine.SlovarFile = path;
  engine.LoadSlovar(path);
  std::vector<std::string> masks = {W("*аб*ба*"), W("*ба*аб*"), W("*аба*аба*"), W("?*?"), W("*а*а*а*"),
                                    W("а*а"),     W("*?*"),     W("*а?а*"),     W("а*б*а"), W("*б*б*б*б*")};
  for (int i = 0; i < (kManySets ? 1500 : 400); ++i) masks.push_back(RandomMask(rng));
  size_t finding = 0;
  for (const std::string& mask : masks) {
    SCOPED_TRACE(U(mask));
    Conditions c;
    c.extra.Mask = mask;
    ExpectSameAsReference(engine, ref, c);
    if (testing::Test::HasFatalFailure()) return;
    finding += !ref.Run(c.state, c.settings, c.extra).words.empty();
  }
  EXPECT_GT(finding, masks.size() / 2) << "too few masks find a word to compare";
}

TEST(Differential, GeneratedHeadWords) {
  const std::string path = LEXIVOR_DICT_DIR "/russian-words.txt";
  if (!Exists(path)) GTEST_SKIP() << "no generated dictionary at " << path << " (scripts/make-dictionary writes it)";
  CompareOver(path, kManySets ? 150 : 4, 3);
}

TEST(Differential, GeneratedWordForms) {
  const std::string path = LEXIVOR_DICT_DIR "/russian-forms.txt";
  if (!Exists(path)) GTEST_SKIP() << "no generated dictionary at " << path << " (scripts/make-dictionary writes it)";
  CompareOver(path, kManySets ? 25 : 1, 4);
}

// A search over the whole dictionary reads the file again: after the file changed on disk, the
// new content, however it changed, is the dictionary of that search and of every later one.
// A dictionary loaded from `original`, whose file was then overwritten with `changed`; the
// reference starts from the loaded content and, as the engine, takes the new one on the
// first search that reads the file again.
struct LoadedThenChanged {
  LoadedThenChanged(const std::string& original, const std::string& changed)
      : path(dir.Write("dict.txt", original)), loaded(path) {
    engine.SlovarFile = path;
    engine.LoadSlovar(path);
    dir.Write("dict.txt", changed);
  }
  test::TempDir dir;
  std::string path;
  Reference loaded;
  SearchEngine engine;
};

TEST(Differential, FileChangedAfterLoading) {
  const std::string original = ReadBytes(kEdgeCases);
  const std::string changes[] = {
      original,                                        // unchanged
      original + W("\r\nкость\r\nнеизвестность"),     // longer
      original.substr(0, original.size() / 2),         // shorter
      W("Кость") + original.substr(5),                 // same size, first bytes differ
      original.substr(0, original.size() - 1) + "x",  // same size, last byte differs
      "",                                              // emptied
  };
  for (size_t n = 0; n < std::size(changes); ++n) {
    SCOPED_TRACE("change " + std::to_string(n));
    LoadedThenChanged file(original, changes[n]);
    SearchEngine& engine = file.engine;
    Reference& loaded = file.loaded;
    const std::string& path = file.path;
    ConditionMaker maker(loaded.Slovar(), 5 + static_cast<uint32_t>(n));
    for (int i = 0; i < (kManySets ? 200 : 60) && !testing::Test::HasFatalFailure(); ++i) {
      Conditions c = maker.Next();
      // The reference's Slovar is the file as loaded until its first mode-4 search.
      ExpectSameAsReference(engine, loaded, c);
      if (engine.SpisokMode == 4) ExpectWorkingListIsTheFile(engine, path);
    }
  }
}

// The same for a file large enough to be compared in two halves at once: a change in either
// half, at its very end or in its length is seen.
TEST(Differential, LargeFileChangedAfterLoading) {
  const std::string fixture = ReadBytes(kEdgeCases);
  std::string original;
  while (original.size() < (size_t{3} << 19)) original += fixture + "\r\n";  // 1.5 MB
  std::string firstHalf = original, secondHalf = original, last = original;
  firstHalf[original.size() / 4] = 'x';
  secondHalf[original.size() * 3 / 4] = 'x';
  last.back() = 'x';
  const std::string changes[] = {firstHalf, secondHalf, last, original, original + "x", original.substr(1)};
  for (size_t n = 0; n < (kManySets ? std::size(changes) : 2); ++n) {
    SCOPED_TRACE("change " + std::to_string(n));
    LoadedThenChanged file(original, changes[n]);
    SearchEngine& engine = file.engine;
    Reference& loaded = file.loaded;
    const std::string& path = file.path;
    ConditionMaker maker(loaded.Slovar(), 11 + static_cast<uint32_t>(n));
    for (int sets = 0; sets < (kManySets ? 6 : 1) && !testing::Test::HasFatalFailure();) {
      Conditions c = maker.Next();
      if (c.settings.FirstCheck || c.settings.DlinaCheck) continue;  // only searches that read the file again
      ExpectSameAsReference(engine, loaded, c);
      if (sets == 0 && engine.SpisokMode == 4) ExpectWorkingListIsTheFile(engine, path);
      sets += engine.SpisokMode == 4;
    }
  }
}

// More count and position entries than the walk keeps in a copy of its own (eight of each):
// the generator above marks at most three letters present. Each set takes a word of many
// different letters, marks them all present with their counts and first places, and now and
// then puts one number wrong, an absent letter, the first letter or the length beside them.
Conditions ManyEntriesOf(const std::string& word, std::mt19937& rng) {
  const auto chance = [&](int percent) { return std::uniform_int_distribution<int>(0, 99)(rng) < percent; };
  Conditions c;
  PoiskSettings& s = c.settings;
  s.YesCheck = true;
  s.VsegoCheck = chance(70);
  s.PosCheck = !s.VsegoCheck || chance(60);
  for (size_t at = 0; at < word.size(); ++at) {
    const int row = LetterIndex(static_cast<unsigned char>(word[at]));
    if (row < 0 || c.state.Rec(row).Yes) continue;
    c.state.SetMark(kYesCol, row, true);
    const auto count = std::count(word.begin(), word.end(), word[at]);
    if (s.VsegoCheck) c.state.SetNumber(kVsegoCol, row, static_cast<uint8_t>(std::min<long>(count + chance(5), 10)));
    if (s.PosCheck && at < 25) c.state.SetNumber(kPosCol, row, static_cast<uint8_t>(at + 1 + chance(5)));
  }
  if (chance(30)) {
    s.NoCheck = true;
    for (int row = 0; row < kLetterCount; ++row)
      if (!c.state.Rec(row).Yes && chance(20)) c.state.SetMark(kNoCol, row, true);
  }
  if (chance(25)) {
    s.FirstCheck = true;
    c.state.SetMark(kFirstCol, LetterIndex(static_cast<unsigned char>(word[0])), true);
  }
  s.DlinaCheck = chance(25);
  s.Dlina = static_cast<int>(std::clamp<size_t>(word.size(), 2, 25));
  return c;
}

void CompareManyEntriesOver(const std::string& path, int sets, uint32_t seed) {
  Reference ref(path);
  std::vector<std::string> words;
  for (size_t i = 0; i < ref.size(); ++i) {
    const std::string lower = LowerWord(ref.Slovar()[i]);
    if (lower.size() <= 25 && LetterIndex(static_cast<unsigned char>(lower[0])) >= 0 &&
        std::popcount(LettersOf(lower)) > 8)
      words.push_back(lower);
  }
  ASSERT_FALSE(words.empty());
  SearchEngine engine;
  engine.SlovarFile = path;
  engine.LoadSlovar(path);
  std::mt19937 rng(seed);
  for (int i = 0; i < sets && !testing::Test::HasFatalFailure(); ++i) {
    SCOPED_TRACE("set " + std::to_string(i));
    ExpectSameAsReference(engine, ref, ManyEntriesOf(words[rng() % words.size()], rng));
  }
}

TEST(Differential, MoreCountsAndPositionsThanTheWalkKeepsByItself) {
  CompareManyEntriesOver(kEdgeCases, kManySets ? 300 : 100, 21);
  const std::string path = LEXIVOR_DICT_DIR "/russian-words.txt";
  if (!Exists(path)) GTEST_SKIP() << "no generated dictionary at " << path << " (scripts/make-dictionary writes it)";
  CompareManyEntriesOver(path, kManySets ? 60 : 4, 22);
}

// A working list long enough to be walked in two halves on two threads (a quarter of a million
// words read letter by letter), whatever the dictionary present: the fixture repeated. Only
// sets that read the whole list again and test it letter by letter count.
TEST(Differential, ListLongEnoughForTwoThreads) {
  const std::string fixture = ReadBytes(kEdgeCases) + "\r\n";
  const auto lines = std::count(fixture.begin(), fixture.end(), '\n');
  std::string text;
  for (auto n = 300'000 / lines + 1; n > 0; --n) text += fixture;
  test::TempDir dir;
  const std::string path = dir.Write("long.txt", text);
  Reference ref(path);
  SearchEngine engine;
  engine.SlovarFile = path;
  engine.LoadSlovar(path);
  ConditionMaker maker(ref.Slovar(), 31);
  int split = 0;
  for (int tries = 0; split < (kManySets ? 12 : 3) && tries < 2000 && !testing::Test::HasFatalFailure(); ++tries) {
    const Conditions c = maker.Next();
    const SearchPlan plan(c.state, c.settings, c.extra);
    if (plan.Outcome() != SearchOutcome::Done || plan.SpisokMode() != 4 || !plan.Tests().Words().SplitsWalk())
      continue;
    SCOPED_TRACE("set " + std::to_string(tries));
    ExpectSameAsReference(engine, ref, c);
    ++split;
  }
  EXPECT_EQ(split, kManySets ? 12 : 3) << "too few sets walked in two halves";
}

}  // namespace
}  // namespace lexivor

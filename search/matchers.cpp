// SPDX-License-Identifier: GPL-3.0-or-later
// The matchers' word tests over the indexed word list. The working list is walked in blocks:
// first the bit tests on each word's record (presence, absence, and for the ending its last
// four characters) pick the candidates of a block without a branch per word, then only those
// are read letter by letter, the one-byte position test before the count. Each word's result
// is the same in any order of the tests; the Match fields, which the tests leave as they were
// for the last word that reached them in the order count, position, are written once at the
// end for those words.
#include "matchers.h"

#include <algorithm>
#include <optional>
#include <span>

#include "cp1251.h"
#include "extra_matcher.h"
#include "in_parallel.h"
#include "tail_bits.h"

namespace lexivor {

const std::array<unsigned char, 256>& LowerTable() {
  static const std::array<unsigned char, 256> table = [] {
    std::array<unsigned char, 256> t{};
    for (int c = 0; c < 256; ++c) t[c] = cp1251::Lower(static_cast<unsigned char>(c));
    return t;
  }();
  return table;
}

namespace {

constexpr size_t kBlock = 1024;
// From this many candidates on, two threads walk the two halves.
constexpr size_t kTwoHalvesFrom = size_t{1} << 18;

LetterSet SetOf(const std::vector<char>& letters) {
  LetterSet set = 0;
  for (char c : letters) set |= LetterBit(LetterIndex(static_cast<unsigned char>(c)));
  return set;
}

// The result of a count or position list: not empty and every entry matching. With
// `write`, every entry's Match is set first, as the matchers' rules describe.
template <typename Matches>
bool AllEntries(std::vector<TBukvaNumber>& entries, bool write, Matches matches) {
  if (write) {
    for (TBukvaNumber& e : entries) e.Match = matches(e);
    return !entries.empty() && std::all_of(entries.begin(), entries.end(), [](const TBukvaNumber& e) { return e.Match; });
  }
  return !entries.empty() && std::all_of(entries.begin(), entries.end(), matches);
}

// Whether `word`, holding `letters`, has letter e.Bukva exactly e.Number times (0: never).
bool CountMatches(const TBukvaNumber& e, std::string_view word, LetterSet letters, const unsigned char* lower) {
  const bool occurs = letters & LetterBit(LetterIndex(static_cast<unsigned char>(e.Bukva)));
  if (e.Number == 0) return !occurs;
  if (!occurs) return false;
  int count = 0;
  for (char c : word) count += lower[static_cast<unsigned char>(c)] == static_cast<unsigned char>(e.Bukva);
  return count == e.Number;
}

// Whether letter e.Bukva stands at place e.Number of `word` (0: anywhere).
bool PositionMatches(const TBukvaNumber& e, std::string_view word, const unsigned char* lower) {
  if (e.Number == 0) return true;
  return word.size() >= e.Number &&
         lower[static_cast<unsigned char>(word[e.Number - 1])] == static_cast<unsigned char>(e.Bukva);
}

// The grid's positions (when asked for) before its counts (when asked for), as the matchers'
// rules order them; a list that is asked for but empty passes no word.
struct GridLetterView {
  std::span<const TBukvaNumber> positions, counts;
  bool position = false, count = false;
  const unsigned char* lower = nullptr;

  bool Passes(const WordList& list, uint32_t at, std::string_view word) const {
    if (position) {
      if (positions.empty()) return false;
      for (const TBukvaNumber& e : positions)
        if (!PositionMatches(e, word, lower)) return false;
    }
    if (count) {
      if (counts.empty()) return false;
      const LetterSet letters = list.Letters(at);
      for (const TBukvaNumber& e : counts)
        if (!CountMatches(e, word, letters, lower)) return false;
    }
    return true;
  }
};

// The grid's positions and counts, held by value for the walk as the bit tests are: through
// the condition lists, every word would load them anew. For lists of at most kMost entries.
struct GridLetterTests {
  static constexpr size_t kMost = 8;
  std::array<TBukvaNumber, kMost> positions{}, counts{};
  size_t positionCount = 0, countCount = 0;
  bool position = false, count = false;
  const unsigned char* lower = nullptr;

  bool Passes(const WordList& list, uint32_t at) const {
    const GridLetterView view{{positions.data(), positionCount}, {counts.data(), countCount}, position, count, lower};
    return view.Passes(list, at, list[at]);
  }
};

// The tests of one matcher, prepared once for the whole walk.
class WordTests {
 public:
  WordTests(const MatcherRule& rule, ConditionLists& lists, std::string_view ending, const WordList& source,
            const ExtraTests& extra)
      : lists_(lists),
        source_(source),
        lower_(LowerTable()),
        yes_(rule.tests & kPresence ? SetOf(lists.YesBukvy) : 0),
        no_(rule.tests & kAbsence ? SetOf(lists.NoBukvy) : 0),
        yesPacked_(PackedLetters(yes_)),
        noPacked_(PackedLetters(no_)),
        yesYo_(yes_ & LetterBit(kYoIndex)),
        noYo_(no_ & LetterBit(kYoIndex)),
        emptyUnexamined_(!rule.examinesEmpty),
        count_(rule.tests & kCount),
        position_(rule.tests & kPosition),
        ends_(rule.tests & kEnding),
        ending_(ending),
        endingBits_(ends_ ? ending : std::string_view(), lower_),
        extra_(extra) {}

  bool Count() const { return count_; }
  bool Position() const { return position_; }
  /// Whether some word needs reading letter by letter after the bit tests.
  bool ReadsLetters() const { return count_ || position_ || ends_ || extra_.ReadsLetters(); }
  /// Whether the walk is worth a second thread: not for a rack, whose allowed letters leave
  /// few words for the second step, so the thread's start would cost more than it saves.
  bool SplitsWalk() const { return count_ || position_ || ends_ || (extra_.ReadsLetters() && !extra_.Rack()); }

  bool Letters() const { return yes_ | no_; }
  bool Ending() const { return ends_; }
  bool Extra() const { return extra_.Active(); }
  /// The bit tests of the conditions beyond the grid (all passing when none is set).
  ExtraTests::BitTests ExtraBits() const { return extra_.Bits(); }
  /// Whether the places of the conditions beyond the grid are all that is read letter by
  /// letter (a yellow clue alone): the walk then tests them on its own copy.
  bool PlacesOnly() const { return !count_ && !position_ && !ends_ && extra_.Active() && extra_.PlacesOnly(); }
  ExtraTests::PlaceTests Places() const { return extra_.Places(); }
  /// Whether the grid's positions and counts are all that is read letter by letter, and
  /// few enough for GridLetters.
  bool GridLettersOnly() const {
    return (count_ || position_) && !ends_ && !extra_.Active() && lists_.PosBukvy.size() <= GridLetterTests::kMost &&
           lists_.VsegoBukvy.size() <= GridLetterTests::kMost;
  }
  GridLetterTests GridLetters() const {
    GridLetterTests grid;
    grid.position = position_;
    grid.count = count_;
    grid.positionCount = std::min(lists_.PosBukvy.size(), GridLetterTests::kMost);
    grid.countCount = std::min(lists_.VsegoBukvy.size(), GridLetterTests::kMost);
    std::copy_n(lists_.PosBukvy.begin(), grid.positionCount, grid.positions.begin());
    std::copy_n(lists_.VsegoBukvy.begin(), grid.countCount, grid.counts.begin());
    grid.lower = lower_.data();
    return grid;
  }

  /// Presence, absence and the ending's last characters, from the word's record alone. A
  /// matcher without letter tests or without an ending reads nothing for them (kLetters,
  /// kEnding false), so the walk reads only the columns it needs. The conditions beyond the
  /// grid come in with kExtra.
  template <bool kLetters = true, bool kEnding = true, bool kExtra = true>
  bool PassesBitTests(uint32_t at) const {
    bool pass = true;
    if (kLetters) {
      const uint32_t letters = source_.Packed(at);
      pass = ((letters & yesPacked_) == yesPacked_) & ((letters & noPacked_) == 0);
      if (yesYo_ | noYo_) {
        const bool yo = source_.HasYo(at);
        pass &= (yo | !yesYo_) & !(yo & noYo_);
      }
      // Matchers 3 to 9 let an empty word through presence and absence unexamined.
      if (emptyUnexamined_ && letters == 0) pass |= source_.Length(at) == 0;
    }
    if (kEnding && ends_) pass &= endingBits_.Passes(source_.Tail(at));
    if (kExtra && extra_.Active()) pass &= extra_.PassesBitTests(source_, at);
    return pass;
  }

  /// Positions, counts and the whole ending for a word that passed the bit tests; leaves
  /// the Match fields alone.
  bool PassesLetterTests(uint32_t at) const {
    const std::string_view word = source_[at];
    if (extra_.Active() && !extra_.PassesLetterTests(word)) return false;
    const GridLetterView grid{lists_.PosBukvy, lists_.VsegoBukvy, position_, count_, lower_.data()};
    return grid.Passes(source_, at, word) && (!ends_ || EndsWith(word));
  }

  /// Asks the processor for the bytes of word `at`, which the letter tests will read soon.
  void Prefetch(uint32_t at) const {
#if defined(__GNUC__)
    __builtin_prefetch(source_[at].data());
#else
    (void)at;
#endif
  }

  /// The conditions beyond the grid, letter by letter, for a word that passed the bit tests.
  bool PassesExtraLetters(uint32_t at) const { return !extra_.Active() || extra_.PassesLetterTests(source_[at]); }

  /// The count test of word `at`; with `write`, also its Match fields.
  bool CountTest(uint32_t at, bool write) const {
    const std::string_view word = source_[at];
    const LetterSet letters = source_.Letters(at);
    return AllEntries(lists_.VsegoBukvy, write, [&](const TBukvaNumber& e) { return CountMatches(e, word, letters, lower_.data()); });
  }

  /// The position test of `word`; with `write`, also its Match fields.
  bool PositionTest(std::string_view word, bool write) const {
    return AllEntries(lists_.PosBukvy, write, [&](const TBukvaNumber& e) { return PositionMatches(e, word, lower_.data()); });
  }

  std::string_view Word(uint32_t at) const { return source_[at]; }

 private:
  // The word's last k characters equal the ending, case ignored; a word shorter than the
  // ending is compared whole and so never equals it.
  bool EndsWith(std::string_view word) const {
    if (word.size() < ending_.size()) return false;
    const char* tail = word.data() + (word.size() - ending_.size());
    for (size_t j = 0; j < ending_.size(); ++j)
      if (lower_[static_cast<unsigned char>(tail[j])] != lower_[static_cast<unsigned char>(ending_[j])]) return false;
    return true;
  }

  ConditionLists& lists_;
  const WordList& source_;
  const std::array<unsigned char, 256>& lower_;
  const LetterSet yes_, no_;
  const uint32_t yesPacked_, noPacked_;
  const bool yesYo_, noYo_;
  const bool emptyUnexamined_, count_, position_, ends_;
  const std::string_view ending_;
  const TailBits endingBits_;
  const ExtraTests& extra_;
};

// Leaves the Match fields as testing word by word in the order count, position would have:
// the count entries as for the last word that passed the bit tests (and the conditions beyond
// the grid, which come first), the position entries as for the last one that also passed the
// count test. Walks back from the end, so it usually
// reads a few words; only a count that almost no word meets makes it read many.
void WriteMatches(const WordTests& tests, const WorkingList& spisok) {
  if (!tests.Count() && !tests.Position()) return;
  bool countWritten = false;
  for (size_t i = spisok.size(); i-- > 0;) {
    const uint32_t at = spisok.IndexAt(i);
    if (!tests.PassesBitTests(at) || !tests.PassesExtraLetters(at)) continue;
    if (tests.Count()) {
      const bool passes = tests.CountTest(at, !countWritten);
      countWritten = true;
      if (!tests.Position()) return;
      if (!passes) continue;
    }
    tests.PositionTest(tests.Word(at), true);
    return;
  }
}

// The walk over candidates begin..end-1 of the working list in blocks, for one kind of
// matcher and working list.
template <bool kLetters, bool kEnding, bool kExtra, bool kAll>
void Walk(const WordTests& tests, const WorkingList& spisok, size_t begin, size_t end, std::vector<uint32_t>& accepted) {
  uint32_t block[kBlock];
  const ExtraTests::BitTests extraBits = tests.ExtraBits();  // a copy the loop keeps in registers
  const bool placesOnly = tests.PlacesOnly();
  const ExtraTests::PlaceTests places = tests.Places();  // the same, for the places
  const bool gridOnly = tests.GridLettersOnly();
  const GridLetterTests grid = tests.GridLetters();  // and for the grid's positions and counts
  const WordList& list = *spisok.Source();
  for (size_t from = begin; from < end; from += kBlock) {
    const size_t to = std::min(end, from + kBlock);
    size_t candidates = 0;
    for (size_t i = from; i < to; ++i) {
      const uint32_t at = kAll ? static_cast<uint32_t>(i) : spisok.IndexAt(i);
      block[candidates] = at;
      bool pass = tests.PassesBitTests<kLetters, kEnding, false>(at);
      if (kExtra) pass &= extraBits.Passes(list, at);
      candidates += pass;
    }
    if (!tests.ReadsLetters()) {
      accepted.insert(accepted.end(), block, block + candidates);
      continue;
    }
    // The words of a selection lie far apart in memory; asking for them a few words ahead
    // hides the wait. The whole list is read in the file's order, which the processor
    // foresees by itself.
    constexpr size_t kAhead = kAll ? 0 : 8;
    for (size_t k = 0; k < std::min(candidates, kAhead); ++k) tests.Prefetch(block[k]);
    // A yellow clue alone, or the grid's positions and counts alone, are tested on the
    // walk's own copies. (A branch on the result costs less here than gathering without
    // one: the loads of the next words need not wait for this word's.)
    const auto keepPassing = [&](auto passes) {
      for (size_t k = 0; k < candidates; ++k) {
        if (kAhead != 0 && k + kAhead < candidates) tests.Prefetch(block[k + kAhead]);
        if (passes(block[k])) accepted.push_back(block[k]);
      }
    };
    if (placesOnly)
      keepPassing([&](uint32_t at) { return places.Passes(list[at]); });
    else if (gridOnly)
      keepPassing([&](uint32_t at) { return grid.Passes(list, at); });
    else
      keepPassing([&](uint32_t at) { return tests.PassesLetterTests(at); });
  }
}

// A long working list whose words are read letter by letter is walked in two halves on two
// threads, the second half's words then appended after the first's, so the order is the
// working list's. The walk only reads the condition lists; their Match fields are written
// after it, by WriteMatches. (The bit tests alone are quicker than a thread's start.)
template <bool kLetters, bool kEnding, bool kExtra, bool kAll>
void WalkAll(const WordTests& tests, const WorkingList& spisok, std::vector<uint32_t>& accepted) {
  const size_t size = spisok.size();
  const size_t half = tests.SplitsWalk() && size >= kTwoHalvesFrom ? size / 2 : size;
  std::vector<uint32_t> secondHalf;
  InParallel([&] { Walk<kLetters, kEnding, kExtra, kAll>(tests, spisok, 0, half, accepted); },
             [&] { Walk<kLetters, kEnding, kExtra, kAll>(tests, spisok, half, size, secondHalf); }, half < size);
  accepted.insert(accepted.end(), secondHalf.begin(), secondHalf.end());
}

template <bool kLetters, bool kEnding, bool kExtra>
void WalkAll(const WordTests& tests, const WorkingList& spisok, std::vector<uint32_t>& accepted) {
  if (spisok.TakesAll())
    WalkAll<kLetters, kEnding, kExtra, true>(tests, spisok, accepted);
  else
    WalkAll<kLetters, kEnding, kExtra, false>(tests, spisok, accepted);
}

template <bool kLetters, bool kEnding>
void WalkAll(const WordTests& tests, const WorkingList& spisok, std::vector<uint32_t>& accepted) {
  if (tests.Extra())
    WalkAll<kLetters, kEnding, true>(tests, spisok, accepted);
  else
    WalkAll<kLetters, kEnding, false>(tests, spisok, accepted);
}

}  // namespace

void MatchWords(int mode, const WorkingList& spisok, ConditionLists& lists, std::string_view ending,
                std::vector<uint32_t>& accepted, const ExtraConditions& extra) {
  if (mode < 1 || mode > 11 || spisok.empty()) return;
  const ExtraTests extraTests(extra);
  const WordTests tests(kMatcherRules[mode], lists, ending, *spisok.Source(), extraTests);
  if (tests.Letters())
    tests.Ending() ? WalkAll<true, true>(tests, spisok, accepted) : WalkAll<true, false>(tests, spisok, accepted);
  else
    tests.Ending() ? WalkAll<false, true>(tests, spisok, accepted) : WalkAll<false, false>(tests, spisok, accepted);
  WriteMatches(tests, spisok);
}

}  // namespace lexivor

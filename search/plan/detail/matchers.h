// SPDX-License-Identifier: GPL-3.0-or-later
// The matchers' walk over the working list. Whatever the matcher and the game conditions, the
// walk applies one pair of tests (WordTests: the bit tests on each word's record, then letter
// by letter what the record cannot answer) and keeps the words that pass, in working-list
// order. A matcher called on its own then writes the Match fields of the count and position
// entries as testing word by word in the matchers' own order would have left them; a search
// run does not, as it empties the lists after it and nothing reads them.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "condition_lists.h"
#include "condition_shapes.h"
#include "matcher_rules.h"
#include "pre_filter.h"
#include "word_tests.h"
#include "working_list.h"

namespace lexivor {

/// What one matcher tests, prepared once: the walk's tests, and for the Match fields the tests
/// a word passes before it reaches the count test (the game conditions, presence, absence).
class MatcherTests {
 public:
  /// The tests of matcher `mode` (1..11) with the shapes of its tests and of the game
  /// conditions in `shapes`, over a working list that `filter` made. `lists` and `ending` are
  /// those the shapes were drawn from; the matchers' rules for the empty line are read there.
  MatcherTests(int mode, const ConditionShapes& shapes, const ConditionLists& lists, std::string_view ending,
               const PreFilter& filter);

  const WordTests& Words() const { return words_; }
  const WordTests& BeforeCount() const { return beforeCount_; }
  /// Whether the matcher tests counts, positions (and so writes their Match fields).
  bool Count() const { return count_; }
  bool Position() const { return position_; }

 private:
  WordTests words_, beforeCount_;
  bool count_ = false, position_ = false;
};

/// Appends to `accepted` the source positions of the words of `spisok` that pass `tests`, in
/// order. A long list is walked by a task pool.
void MatchWords(const MatcherTests& tests, const WorkingList& spisok, std::vector<uint32_t>& accepted);

/// The walk of MatchWords in parts that any threads may walk in any order (a task pool's,
/// beside other work); the words each part found are put together in working-list order.
class PartedWalk {
 public:
  /// The walk function of one part: its tests, list, first and end candidate, and the words
  /// found.
  using PartWalk = void (*)(const WordTests&, const WorkingList&, size_t, size_t, std::vector<uint32_t>&);

  PartedWalk(const MatcherTests& tests, const WorkingList& spisok);
  /// The number of parts (none when no word can pass).
  size_t Parts() const { return found_.size(); }
  /// Walks part `at` (each once).
  void Walk(size_t at);
  /// Walks every part here at once, appending the words found to `accepted`.
  void WalkWhole(std::vector<uint32_t>& accepted) const;
  /// Once every part has been walked: appends the words found to `accepted`, in order.
  void AppendTo(std::vector<uint32_t>& accepted) const;

 private:
  const WordTests& tests_;
  const WorkingList& spisok_;
  PartWalk walk_ = nullptr;
  std::vector<std::vector<uint32_t>> found_;
};

/// Writes the Match fields of the count and position entries of `lists` as testing the words of
/// `spisok` one by one in the order count, position would have left them.
void WriteMatches(const MatcherTests& tests, const WorkingList& spisok, ConditionLists& lists);

}  // namespace lexivor

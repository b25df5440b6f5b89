// SPDX-License-Identifier: GPL-3.0-or-later
// The search engine's state and its operations under the system's own names: the
// dictionary Slovar, the working list Spisok, the pre-filter (LoadSpisok, SortSpisok_1..4),
// the condition lists, the matcher PoiskVariant (which of PoiskVariant_1..11 runs, and what
// each tests, is the plan's, from the matcher table) and the search run, which carries out a
// SearchPlan. The window (an engine for its dictionary, another for the nouns of "5 букв"),
// lexivor-cli and the tests each own an engine, make the plan and call the same run; the
// engine knows nothing of them.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commonness.h"
#include "condition_lists.h"
#include "condition_state.h"
#include "dictionary_encoding.h"
#include "game_conditions.h"
#include "matchers.h"
#include "poisk_settings.h"
#include "pre_filter.h"
#include "result_order.h"
#include "search_plan.h"
#include "word_key_index.h"
#include "word_list.h"
#include "working_list.h"
#include "yo_folded_list.h"

namespace lexivor {

/// What a search run ended with.
struct SearchResult {
  using Outcome = SearchOutcome;
  Outcome outcome = Outcome::GuardFailed;
  std::string message;                    ///< the message box's text when not Done (Windows-1251)
  std::shared_ptr<const WordList> source; ///< the list the accepted words stand in
  std::vector<uint32_t> accepted;         ///< positions in `source` of the accepted words, in order
  int SpisokMode = 0;
  int PoiskMode = 0;
  size_t slovarCount = 0;                 ///< number of words in Slovar
  /// The search read the dictionary file again, found it changed on disk and made its new
  /// content Slovar (the count above is the new one's).
  bool slovarReread = false;
  std::chrono::milliseconds elapsed{0};

  size_t AcceptedCount() const { return accepted.size(); }
  std::string_view Word(size_t i) const { return (*source)[accepted[i]]; }
};

/// Receives what a run shows while its time is being measured.
class SearchSink {
 public:
  virtual ~SearchSink() = default;
  /// The result pane is emptied.
  virtual void ClearPane() {}
  /// The accepted words and the two status texts (Windows-1251) are shown.
  virtual void Present(const SearchResult& /*result*/, const std::string& /*status0*/,
                       const std::string& /*status1*/) {}
};

/// Reads a dictionary file into a list of Windows-1251 words: as UTF-8 or Windows-1251 where
/// `encoding` says so, else as DetectEncoding tells from its bytes.
/// `readAs` tells which. Throws FileError when it cannot be opened, EncodingError when UTF-8
/// it holds does not fit Windows-1251.
std::shared_ptr<const WordList> ReadDictionaryFile(const std::string& path, DictionaryEncoding encoding,
                                                   DictionaryEncoding& readAs);

/// "Всего в списке - N" and "Результат поиска  - N", Windows-1251.
std::string SlovarCountText(size_t count);
std::string ResultCountText(size_t count);

class SearchEngine {
 public:
  SearchEngine();

  std::shared_ptr<const WordList> Slovar;  ///< the dictionary, as loaded or as last read again
  WorkingList Spisok;                      ///< candidates of the last search
  std::string SlovarFile;                  ///< path of the dictionary file
  int SpisokMode = 0;                      ///< pre-filter mode of the last search (its plan's)
  int PoiskMode = 0;                       ///< matcher of the last search (its plan's)
  ConditionLists Lists;                    ///< YesBukvy, NoBukvy, VsegoBukvy, PosBukvy

  /// How dictionary files are read (by default: UTF-8 where the bytes say so, else
  /// Windows-1251).
  void SetEncoding(DictionaryEncoding encoding) { encoding_ = encoding; }
  /// The order in which a run shows its words (by default the dictionary's); it lasts until
  /// changed, as the window's menu item does.
  void SetOrder(ResultOrder order) { order_ = order; }
  ResultOrder Order() const { return order_; }
  /// The scores that CommonFirst orders by (none by default: every word alike, the
  /// dictionary's order); kept for every later run, whatever list is searched.
  void SetCommonness(std::shared_ptr<const Commonness> commonness) { commonness_ = std::move(commonness); }

  /// What Slovar's file was read as: Cp1251 or Utf8; every later read of it decodes alike.
  DictionaryEncoding SlovarEncoding = DictionaryEncoding::Cp1251;

  /// ReadDictionaryFile with this engine's encoding.
  std::shared_ptr<const WordList> ReadDictionary(const std::string& path, DictionaryEncoding& readAs) const {
    return ReadDictionaryFile(path, encoding_, readAs);
  }
  /// Replaces Slovar with the words of `path`; Slovar stays as it was when the read fails.
  void LoadSlovar(const std::string& path);
  /// Replaces Slovar with a list already read from its file as `readAs`.
  void SetSlovar(std::shared_ptr<const WordList> words, DictionaryEncoding readAs) {
    Slovar = std::move(words);
    SlovarEncoding = readAs;
  }

  /// The pre-filter of `filter`'s SpisokMode, with its first letters and lengths; any other
  /// mode does nothing.
  void LoadSpisok(const PreFilter& filter);
  /// By first letter, words up to `longest` letters long.
  void SortSpisok_1(LetterSet first, uint32_t longest = PreFilter::kUnbounded);
  /// For a search by meaning, the words of the lengths `lengthsByFirst` allows for their first
  /// letter (none for a letter not to be taken): from the second such search on a Slovar
  /// only the related words, each looked up in Slovar's index by spelling (WordKeyIndex). The
  /// first search by many words (the rhymes of a word) that `byWordsAlone` narrows, by their
  /// own first letters and lengths only, walks the whole of Slovar instead.
  void SortSpisok_1(const MeaningWords& words, const std::array<uint64_t, 64>& lengthsByFirst,
                    bool byWordsAlone = false);
  void SortSpisok_2(LetterSet first, uint32_t length);  ///< by first letter and length
  void SortSpisok_3(uint32_t length);                   ///< by length
  /// The whole dictionary, read again from SlovarFile when that is a regular file: a file
  /// whose bytes changed becomes Slovar (the later searches, the indexes made from Slovar and
  /// a save take it). Throws FileError, leaving Spisok empty and Slovar as it was, when the
  /// file cannot be read.
  void SortSpisok_4();

  /// The matcher of `plan`, which must not be refused (std::bad_optional_access): the run's
  /// walk (see Run), then the Match fields of the count and position entries written as the
  /// matcher leaves them, which only a test reads (Run leaves them unwritten). Returns the
  /// positions of the accepted words in Spisok's source (in Slovar for a plan that folds).
  std::vector<uint32_t> PoiskVariant(const SearchPlan& plan);

  /// The search run of `plan`: a refused plan ends it with the refusal's message; otherwise
  /// the timed part: empty the pane, take SpisokMode, PoiskMode and the condition lists from
  /// the plan, LoadSpisok by its filter (Slovar folded for a plan that folds ё) and walk Spisok
  /// with its tests, put the words in the engine's order (SetOrder), present them and the
  /// status texts; then empty the lists. A dictionary file that cannot be read again (mode 4)
  /// throws FileError after the pane was emptied; one that changed replaces Slovar
  /// (SearchResult::slovarReread). A plan that folds ё into е walks
  /// Slovar folded (see YoFoldedList), made once for each Slovar; the words found are Slovar's.
  SearchResult Run(const SearchPlan& plan, SearchSink& sink);
  /// The run of the plan for these conditions.
  SearchResult Run(const ConditionState& state, const PoiskSettings& settings, SearchSink& sink);
  SearchResult Run(const ConditionState& state, const PoiskSettings& settings, const GameConditions& game,
                   SearchSink& sink);

 private:
  /// The walk of Run and PoiskVariant: the plan's modes and lists taken, then Match (or
  /// MatchFolded).
  std::vector<uint32_t> Walk(const SearchPlan& plan);
  /// LoadSpisok by `filter` (MatchWhole for its mode 4), then the walk with `tests` over Spisok.
  std::vector<uint32_t> Match(const MatcherTests& tests, const PreFilter& filter);
  /// Mode 4's: the walk over Slovar while the file is compared with it, then SortSpisok_4
  /// and the walk again only when the file differs and changed Slovar.
  std::vector<uint32_t> MatchWhole(const MatcherTests& tests);
  /// The same over Slovar folded, the words found given as positions in Slovar. A plan that
  /// folds holds guesses, which name the length, so the file is never read again here.
  std::vector<uint32_t> MatchFolded(const MatcherTests& tests, const PreFilter& filter);
  /// Slovar folded, made when first asked for after Slovar changed.
  const YoFoldedList& FoldedSlovar();

  std::weak_ptr<const WordList> foldedFrom_;  ///< the Slovar that folded_ was made from (not kept alive by it)
  YoFoldedList folded_;
  /// Slovar's words by spelling for a search by meaning: made when the second such search on
  /// a Slovar asks for it and kept for the later ones; null for the first.
  const WordKeyIndex* KeyedSlovar();
  std::weak_ptr<const WordList> askedFrom_;  ///< the Slovar a search by meaning last asked about
  std::weak_ptr<const WordList> keyedFrom_;  ///< the Slovar that keyed_ was made from
  WordKeyIndex keyed_;

  DictionaryEncoding encoding_ = DictionaryEncoding::Detect;
  ResultOrder order_ = ResultOrder::Dictionary;
  std::shared_ptr<const Commonness> commonness_;
};

}  // namespace lexivor

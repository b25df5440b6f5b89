// SPDX-License-Identifier: GPL-3.0-or-later
// The pre-filter, the matchers' frame and the search run.
#include "search_engine.h"

#include <algorithm>

#include "cp1251.h"
#include "file_error.h"
#include "file_read.h"
#include "in_parallel.h"
#include "meaning_words.h"
#include "select.h"
#include "task_pool.h"

namespace lexivor {

std::string SlovarCountText(size_t count) {
  static const std::string prefix = cp1251::Literal("Всего в списке - ");
  return prefix + std::to_string(count);
}

std::string ResultCountText(size_t count) {
  static const std::string prefix = cp1251::Literal("Результат поиска  - ");
  return prefix + std::to_string(count);
}

SearchEngine::SearchEngine() : Slovar(WordList::Empty()) {}

std::shared_ptr<const WordList> ReadDictionaryFile(const std::string& path, DictionaryEncoding encoding,
                                                   DictionaryEncoding& readAs) {
  if (encoding == DictionaryEncoding::Utf8) {
    readAs = DictionaryEncoding::Utf8;
    const FileText text = ReadFileText(path, 0);
    return WordList::Parse(Utf8ToCp1251({text.block.data(), text.size}), text.reading);
  }
  auto list = WordList::ReadFile(path);
  readAs = DictionaryEncoding::Cp1251;
  if (encoding == DictionaryEncoding::Detect && DetectEncoding(list->Bytes()) == DictionaryEncoding::Utf8) {
    readAs = DictionaryEncoding::Utf8;
    return WordList::Parse(Utf8ToCp1251(list->Bytes()), list->Reading());
  }
  return list;
}

void SearchEngine::LoadSlovar(const std::string& path) {
  DictionaryEncoding readAs;
  auto words = ReadDictionary(path, readAs);
  SetSlovar(std::move(words), readAs);
}

namespace {

// Whether the pre-filter's first letters and lengths are those of its related words alone: the
// walk's tests leave out what the pre-filter decides, and a related word that passes them has
// a first letter and a length of its own words anyway.
bool NarrowedByWordsAlone(const PreFilter& filter) {
  return filter.SpisokMode == 1 && filter.first == (filter.words->FirstChars() & kEveryLetter) &&
         filter.longest >= filter.words->Longest();
}

}  // namespace

void SearchEngine::LoadSpisok(const PreFilter& filter) {
  switch (filter.SpisokMode) {
    case 1:
    case 2:
      if (filter.words && filter.lengthsByFirst)
        SortSpisok_1(*filter.words, *filter.lengthsByFirst, NarrowedByWordsAlone(filter));
      else if (filter.SpisokMode == 1)
        SortSpisok_1(filter.first, filter.longest);
      else
        SortSpisok_2(filter.first, filter.length);
      break;
    case 3: SortSpisok_3(filter.length); break;
    case 4: SortSpisok_4(); break;
    default: break;
  }
}

namespace {

// The positions of the words of `list` that the pre-filter of mode 1, 2 or 3 lets through.
std::vector<uint32_t> Narrowed(const WordList& list, const PreFilter& filter) {
  if (filter.SpisokMode == 3) return Select(list.size(), [&](size_t i) { return list.Length(i) == filter.length; });
  if (filter.SpisokMode == 2) return list.StartingWith(filter.first, filter.length);
  std::vector<uint32_t> indices = list.StartingWith(filter.first);
  // Without a bound (every search but a rack's) the lengths column is not read at all.
  if (filter.longest != PreFilter::kUnbounded)
    KeepOnly(indices, [&](uint32_t at) { return list.Length(at) <= filter.longest; });
  return indices;
}

}  // namespace

void SearchEngine::SortSpisok_1(LetterSet first, uint32_t longest) {
  Spisok.SetSelected(Slovar, Narrowed(*Slovar, {.SpisokMode = 1, .first = first, .longest = longest}));
}

namespace {

// From this many related words on, a first search walks the whole list rather than the words
// of their first letters and lengths.
constexpr size_t kWalkAllFrom = 512;

}  // namespace

void SearchEngine::SortSpisok_1(const MeaningWords& words, const std::array<uint64_t, 64>& lengthsByFirst,
                                bool byWordsAlone) {
  Spisok.Clear();
  const WordList& list = *Slovar;
  const auto allowed = [&](uint32_t at) {
    return (lengthsByFirst[list.FirstLetter(at)] >> std::min<uint32_t>(list.Length(at), 63)) & 1;
  };
  const WordKeyIndex* keyed = KeyedSlovar();
  if (!keyed && byWordsAlone && words.Keys().size() >= kWalkAllFrom) {
    // The thousands of rhymes of a word begin with every letter and have most lengths: the
    // pass below would keep nearly the whole list, and copying it costs more than the bit
    // tests, which answer the lengths as well, over the whole list in file order.
    Spisok.SetAll(Slovar);
    return;
  }
  if (!keyed) {
    // One pass over the first letters and the lengths, which the few lengths of each first
    // letter thin out far more than the first letters alone.
    Spisok.SetSelected(Slovar, Select(list.size(), allowed));
    return;
  }
  // A few dozen look-ups: the related words of a common word begin with half the alphabet,
  // so that the pass above leaves several hundred thousand words to test.
  std::vector<uint32_t> positions;
  for (const std::string& key : words.Keys()) keyed->Find(list, key, positions);
  KeepOnly(positions, allowed);
  std::sort(positions.begin(), positions.end());
  Spisok.SetSelected(Slovar, std::move(positions));
}

const WordKeyIndex* SearchEngine::KeyedSlovar() {
  if (keyedFrom_.lock() == Slovar) return &keyed_;
  // Making the index costs a few passes over the list: a single search (lexivor-cli's) is
  // cheaper without it, while a window searches again and again.
  if (askedFrom_.lock() != Slovar) {
    askedFrom_ = Slovar;
    keyed_ = {};  // another list's, no longer of use
    keyedFrom_.reset();
    return nullptr;
  }
  keyed_ = WordKeyIndex(*Slovar);
  keyedFrom_ = Slovar;
  return &keyed_;
}

void SearchEngine::SortSpisok_2(LetterSet first, uint32_t length) {
  Spisok.SetSelected(Slovar, Narrowed(*Slovar, {.SpisokMode = 2, .first = first, .length = length}));
}

void SearchEngine::SortSpisok_3(uint32_t length) {
  Spisok.SetSelected(Slovar, Narrowed(*Slovar, {.SpisokMode = 3, .length = length}));
}

void SearchEngine::SortSpisok_4() {
  Spisok.Clear();
  // A pipe, FIFO or device was read once, and that reading is the dictionary.
  if (!Slovar->Reading().rereadable) {
    Spisok.SetAll(Slovar);
    return;
  }
  // An unchanged file gives the list already indexed; new content is indexed anew and
  // becomes the dictionary. A file read as UTF-8 is compared after decoding, as it was loaded.
  if (SlovarEncoding == DictionaryEncoding::Utf8) {
    std::string bytes = Utf8ToCp1251(ReadFileBytes(SlovarFile));
    if (bytes != Slovar->Bytes()) Slovar = WordList::Parse(std::move(bytes));
    Spisok.SetAll(Slovar);
    return;
  }
  // Compared piece by piece as it is read, so an unchanged file is never held twice.
  std::optional<std::string> changed = ReadFileIfChanged(SlovarFile, Slovar->Bytes());
  if (changed) {
    if (encoding_ == DictionaryEncoding::Detect && DetectEncoding(*changed) == DictionaryEncoding::Utf8) {
      *changed = Utf8ToCp1251(*changed);
      SlovarEncoding = DictionaryEncoding::Utf8;
    }
    Slovar = WordList::Parse(std::move(*changed));
  }
  Spisok.SetAll(Slovar);
}

std::vector<uint32_t> SearchEngine::Match(const MatcherTests& tests, const PreFilter& filter) {
  if (filter.SpisokMode == 4) return MatchWhole(tests);
  std::vector<uint32_t> accepted;
  LoadSpisok(filter);
  MatchWords(tests, Spisok, accepted);
  return accepted;
}

namespace {

// The tasks of two kinds, `first` of one and `second` of the other, dealt out evenly in one
// numbering: task t is the second kind's number t·second/total when that number changes at t,
// the first kind's number t minus it otherwise.
struct Interleaved {
  size_t first, second;
  size_t Total() const { return first + second; }
  size_t SecondBefore(size_t t) const { return t * second / Total(); }
  bool IsSecond(size_t t) const { return SecondBefore(t + 1) != SecondBefore(t); }
  size_t FirstAt(size_t t) const { return t - SecondBefore(t); }
};

}  // namespace

std::vector<uint32_t> SearchEngine::MatchWhole(const MatcherTests& tests) {
  // The file is nearly always unchanged: the parts of the walk over Slovar and the pieces of
  // the file's comparison with it are one pool of tasks, which every thread takes from until
  // none is left, so no thread waits while another has work. Only when the file differs does
  // SortSpisok_4 read it again and the walk run again on what replaced Slovar. The walk keeps
  // to its own copy of the list meanwhile.
  const std::shared_ptr<const WordList> loaded = Slovar;
  Spisok.Clear();
  WorkingList whole;
  whole.SetAll(loaded);
  std::vector<uint32_t> accepted;
  if (!loaded->Reading().rereadable || SlovarEncoding == DictionaryEncoding::Utf8) {
    // A pipe's reading, or a file decoded whole.
    InParallel([&] { MatchWords(tests, whole, accepted); }, [&] { SortSpisok_4(); });
  } else {
    FileComparison comparison(SlovarFile, loaded->Bytes());
    PartedWalk walk(tests, whole);
    const Interleaved tasks{walk.Parts(), comparison.Pieces()};
    RunTasks(tasks.Total(), [&](size_t t) {
      if (tasks.IsSecond(t))
        comparison.Compare(tasks.SecondBefore(t));
      else if (!comparison.Differs())  // else the words found would be of no use
        walk.Walk(tasks.FirstAt(t));
    });
    if (comparison.Same()) {
      walk.AppendTo(accepted);
      Spisok.SetAll(Slovar);
    } else {
      SortSpisok_4();
    }
  }
  if (Slovar == loaded) return accepted;
  accepted.clear();
  MatchWords(tests, Spisok, accepted);
  return accepted;
}

const YoFoldedList& SearchEngine::FoldedSlovar() {
  if (foldedFrom_.lock() != Slovar) {
    folded_ = FoldYo(*Slovar);
    foldedFrom_ = Slovar;
  }
  return folded_;
}

std::vector<uint32_t> SearchEngine::MatchFolded(const MatcherTests& tests, const PreFilter& filter) {
  const YoFoldedList& folded = FoldedSlovar();
  if (filter.SpisokMode == 4)
    Spisok.SetAll(folded.words);
  else
    Spisok.SetSelected(folded.words, Narrowed(*folded.words, filter));
  std::vector<uint32_t> accepted;
  MatchWords(tests, Spisok, accepted);
  for (uint32_t& at : accepted) at = folded.origin[at];
  Spisok.Clear();
  return accepted;
}

std::vector<uint32_t> SearchEngine::Walk(const SearchPlan& plan) {
  SpisokMode = plan.SpisokMode();
  PoiskMode = plan.PoiskMode();
  Lists = plan.Lists();
  return plan.Game().FoldsYo() ? MatchFolded(plan.Tests(), plan.Filter()) : Match(plan.Tests(), plan.Filter());
}

std::vector<uint32_t> SearchEngine::PoiskVariant(const SearchPlan& plan) {
  std::vector<uint32_t> accepted = Walk(plan);
  WriteMatches(plan.Tests(), Spisok, Lists);
  return accepted;
}

SearchResult SearchEngine::Run(const ConditionState& state, const PoiskSettings& settings, SearchSink& sink) {
  return Run(SearchPlan(state, settings), sink);
}

SearchResult SearchEngine::Run(const ConditionState& state, const PoiskSettings& settings,
                               const GameConditions& game, SearchSink& sink) {
  return Run(SearchPlan(state, settings, game), sink);
}

SearchResult SearchEngine::Run(const SearchPlan& plan, SearchSink& sink) {
  SearchResult result;
  result.message = plan.Message();
  result.outcome = plan.Outcome();
  if (result.outcome != SearchOutcome::Done) return result;
  Spisok.Clear();
  const std::shared_ptr<const WordList> searched = Slovar;
  const auto start = std::chrono::steady_clock::now();
  sink.ClearPane();
  std::vector<uint32_t> accepted = Walk(plan);
  result.source = Spisok.Source() ? Spisok.Source() : Slovar;
  result.accepted = std::move(accepted);
  OrderResult(*result.source, result.accepted, order_, commonness_.get());
  result.SpisokMode = SpisokMode;
  result.PoiskMode = PoiskMode;
  result.slovarReread = Slovar != searched;
  result.slovarCount = Slovar->size();
  sink.Present(result, SlovarCountText(result.slovarCount), ResultCountText(result.AcceptedCount()));
  result.elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  Lists.Clear();
  return result;
}

}  // namespace lexivor

// The pre-filter, the matchers' frame and the search run.
#include "search_engine.h"

#include <algorithm>

#include "cp1251.h"
#include "criteria_check.h"
#include "extra_check.h"
#include "file_error.h"
#include "file_read.h"
#include "matchers.h"
#include "meaning_words.h"
#include "select.h"

namespace lexivor {
namespace {

LetterSet FirstLetters(const BukvaTable& table) {
  LetterSet set = 0;
  for (int i = 0; i < kLetterCount; ++i)
    if (table[i].First) set |= LetterBit(i);
  return set;
}

}  // namespace

int ChooseSpisokMode(const PoiskSettings& s) {
  if (s.FirstCheck) return s.DlinaCheck ? 2 : 1;
  return s.DlinaCheck ? 3 : 4;
}

PreFilter ChoosePreFilter(const BukvaTable& table, const PoiskSettings& s, const ExtraConditions& x) {
  PreFilter f;
  f.byFirst = s.FirstCheck;
  f.first = s.FirstCheck ? FirstLetters(table) : ~LetterSet{0};
  f.byLength = s.DlinaCheck;
  f.length = s.Dlina;
  if (!x.Mask.empty())
    if (int l = LetterIndex(static_cast<unsigned char>(x.Mask[0])); l >= 0) {
      f.byFirst = true;
      f.first &= LetterBit(l);
    }
  for (const std::string* rack : {&x.From, &x.Anagram}) {
    if (rack->empty()) continue;
    LetterSet letters = 0;
    for (char c : *rack) letters |= LetterBit(LetterIndex(static_cast<unsigned char>(c)));
    f.byFirst = true;
    f.first &= letters;
    f.longest = std::min(f.longest, static_cast<uint32_t>(rack->size()));
  }
  if (!x.Meaning.Empty()) {
    // Their lengths are left to the walk, which reads them with the letters anyway.
    f.byFirst = true;
    f.first &= MeaningWords(x.Meaning.Related).FirstLetters();
  }
  if (!f.byLength && !x.Mask.empty() && MaskFixesLength(x.Mask)) {
    f.byLength = true;
    f.length = static_cast<int>(x.Mask.size());
  }
  if (!f.byLength && !x.Anagram.empty()) {
    f.byLength = true;
    f.length = static_cast<int>(x.Anagram.size());
  }
  return f;
}

int ChoosePoiskMode(const PoiskSettings& s) {
  struct Row {
    bool yes, no, vsego, pos;
    int mode;
  };
  static constexpr Row kRows[] = {
      {true, false, false, false, 1}, {true, true, false, false, 2}, {true, true, true, false, 3},
      {true, true, true, true, 4},    {true, false, true, true, 5},  {true, false, true, false, 6},
      {true, false, false, true, 7},  {true, true, false, true, 8},  {false, true, false, false, 9},
  };
  for (const Row& r : kRows)
    if (r.yes == s.YesCheck && r.no == s.NoCheck && r.vsego == s.VsegoCheck && r.pos == s.PosCheck) return r.mode;
  return s.LastCheck ? 10 : 11;
}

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
    return WordList::Parse(Utf8ToCp1251(ReadFileBytes(path)));
  }
  auto list = WordList::ReadFile(path);
  readAs = DictionaryEncoding::Cp1251;
  if (encoding == DictionaryEncoding::Detect && IsUtf8WithCyrillic(list->Bytes())) {
    readAs = DictionaryEncoding::Utf8;
    return WordList::Parse(Utf8ToCp1251(list->Bytes()));
  }
  return list;
}

void SearchEngine::LoadSlovar(const std::string& path) {
  DictionaryEncoding readAs;
  auto words = ReadDictionary(path, readAs);
  SetSlovar(std::move(words), readAs);
}

void SearchEngine::LoadSpisok(const BukvaTable& table, const PoiskSettings& settings) {
  LoadSpisok(PreFilter{true, FirstLetters(table), true, settings.Dlina});
}

void SearchEngine::LoadSpisok(const PreFilter& filter) {
  switch (SpisokMode) {
    case 1: SelectByFirst(filter.first, filter.longest); break;
    case 2: SelectByFirstAndLength(filter.first, filter.length); break;
    case 3: SelectByLength(filter.length); break;
    case 4: SortSpisok_4(); break;
    default: break;
  }
}

void SearchEngine::SortSpisok_1(const BukvaTable& table) { SelectByFirst(FirstLetters(table)); }

void SearchEngine::SortSpisok_2(const BukvaTable& table, const PoiskSettings& settings) {
  SelectByFirstAndLength(FirstLetters(table), settings.Dlina);
}

void SearchEngine::SortSpisok_3(const PoiskSettings& settings) { SelectByLength(settings.Dlina); }

void SearchEngine::SelectByFirst(LetterSet first, uint32_t longest) {
  Spisok.Clear();
  const WordList& list = *Slovar;
  std::vector<uint32_t> indices = list.StartingWith(first);
  // Without a bound (every search but a rack's) the lengths column is not read at all.
  if (longest != ~uint32_t{0}) KeepOnly(indices, [&](uint32_t at) { return list.Length(at) <= longest; });
  Spisok.SetSelected(Slovar, std::move(indices));
}

void SearchEngine::SelectByFirstAndLength(LetterSet first, int dlina) {
  Spisok.Clear();
  const WordList& list = *Slovar;
  const auto length = static_cast<int64_t>(dlina);
  std::vector<uint32_t> indices = list.StartingWith(first);
  KeepOnly(indices, [&](uint32_t at) { return list.Length(at) == length; });
  Spisok.SetSelected(Slovar, std::move(indices));
}

void SearchEngine::SelectByLength(int dlina) {
  Spisok.Clear();
  const WordList& list = *Slovar;
  const auto length = static_cast<int64_t>(dlina);
  Spisok.SetSelected(Slovar, Select(list.size(), [&](size_t i) { return list.Length(i) == length; }));
}

void SearchEngine::SortSpisok_4() {
  Spisok.Clear();
  // An unchanged file gives the list already indexed; only new content is indexed anew. A
  // file read as UTF-8 is compared after decoding, as it was loaded.
  if (SlovarEncoding == DictionaryEncoding::Utf8) {
    std::string bytes = Utf8ToCp1251(ReadFileBytes(SlovarFile));
    if (bytes == Slovar->Bytes())
      Spisok.SetAll(Slovar);
    else
      Spisok.SetAll(WordList::Parse(std::move(bytes)));
    return;
  }
  // Compared piece by piece as it is read, so an unchanged file is never held twice.
  std::optional<std::string> changed = ReadFileIfChanged(SlovarFile, Slovar->Bytes());
  if (!changed) {
    Spisok.SetAll(Slovar);
    return;
  }
  if (encoding_ == DictionaryEncoding::Detect && IsUtf8WithCyrillic(*changed)) *changed = Utf8ToCp1251(*changed);
  Spisok.SetAll(WordList::Parse(std::move(*changed)));
}

SearchEngine::MatchOutcome SearchEngine::PoiskVariant(int mode, const ConditionState& state,
                                                      const PoiskSettings& settings) {
  return PoiskVariant(mode, state, settings, PreFilter{true, FirstLetters(state.Table()), true, settings.Dlina},
                      ExtraConditions{});
}

SearchEngine::MatchOutcome SearchEngine::PoiskVariant(int mode, const ConditionState& state,
                                                      const PoiskSettings& settings, const PreFilter& filter,
                                                      const ExtraConditions& extra) {
  MatchOutcome outcome;
  if (kMatcherRules[mode].guard && !ProverkaPoisk(state.Table(), settings, outcome.message)) {
    outcome.guardPassed = false;
    return outcome;
  }
  LoadSpisok(filter);
  MatchWords(mode, Spisok, Lists, settings.LastText, outcome.accepted, extra);
  return outcome;
}

SearchResult SearchEngine::Run(const ConditionState& state, const PoiskSettings& settings, SearchSink& sink) {
  return Run(state, settings, ExtraConditions{}, sink);
}

SearchResult SearchEngine::Run(const ConditionState& state, const PoiskSettings& settings,
                               const ExtraConditions& extra, SearchSink& sink) {
  SearchResult result;
  if (!StartGuard(state.Table(), settings) && extra.Empty()) {
    result.message = StartGuardMessage();
    return result;
  }
  if (!ProverkaPoisk(state.Table(), settings, result.message) ||
      !ProverkaExtra(state, settings, extra, result.message)) {
    result.outcome = SearchResult::Outcome::CheckFailed;
    return result;
  }
  Spisok.Clear();
  const auto start = std::chrono::steady_clock::now();
  sink.ClearPane();
  const PreFilter filter = ChoosePreFilter(state.Table(), settings, extra);
  SpisokMode = filter.Mode();
  PoiskMode = ChoosePoiskMode(settings);
  AddInArrayBukva(state);
  MatchOutcome match = PoiskVariant(PoiskMode, state, settings, filter, extra);
  result.outcome = SearchResult::Outcome::Done;
  result.source = Spisok.Source() ? Spisok.Source() : Slovar;
  result.accepted = std::move(match.accepted);
  OrderResult(*result.source, result.accepted, order_);
  result.SpisokMode = SpisokMode;
  result.PoiskMode = PoiskMode;
  result.slovarCount = Slovar->size();
  sink.Present(result, SlovarCountText(result.slovarCount), ResultCountText(result.AcceptedCount()));
  result.elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  Lists.Clear();
  return result;
}

}  // namespace lexivor

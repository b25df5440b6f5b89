// SPDX-License-Identifier: GPL-3.0-or-later
// lexivor-cli: the word search from a terminal. Parses the options into the condition
// state, makes the search plan and runs it as the window does, prints the accepted words
// (and the report) and maps the outcome to grep's exit status: 0 found, 1 none, 2 error.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "balda_lines.h"
#include "balda_moves.h"
#include "cli_options.h"
#include "clue.h"
#include "commonness_file.h"
#include "cp1251.h"
#include "dictionary_encoding.h"
#include "encoding_error_text.h"
#include "erudit_play.h"
#include "espeak_stress.h"
#include "escaped_text.h"
#include "file_error.h"
#include "heap_policy.h"
#include "lexivor_version.h"
#include "report.h"
#include "rhyme_condition.h"
#include "russian_reasons.h"
#include "search_engine.h"
#include "search_plan.h"
#include "standard_stream.h"
#include "stress_index.h"
#include "suggestions.h"
#include "system_text.h"
#include "thesaurus_file.h"

namespace {

using namespace lexivor;

constexpr int kFound = 0, kNone = 1, kError = 2;

// One line of UTF-8 on standard error, whatever --output-encoding says (that is for the words).
int Fail(const std::string& message) {
  cli::StandardError().Write("lexivor-cli: " + cli::Escaped(message) + "\n", cli::Encoding::Utf8);
  return kError;
}

// The search's refusal (Windows-1251, its lines closed by CR LF but the start guard's single
// line): each of its lines as one of the tool's own errors.
int FailEach(const std::string& cp1251Lines) {
  const std::string text = CrLfToLf(cp1251::ToUtf8(cp1251Lines));
  for (size_t at = 0; at < text.size();) {
    const size_t end = std::min(text.find('\n', at), text.size());
    if (end > at) Fail(text.substr(at, end - at));
    at = end + 1;
  }
  return kError;
}

// Standard output after the last write: a full disk or a closed pipe is an error.
int Finish(int status) {
  if (std::fflush(stdout) != 0 || cli::StandardOutput().Failed()) return Fail("не удаётся записать вывод");
  return status;
}

// Windows-1251 text in the chosen output encoding, with CR LF line ends turned into LF (the
// stream gives them the system's own).
std::string ForOutput(const std::string& cp1251Text, cli::Encoding encoding) {
  return CrLfToLf(encoding == cli::Encoding::Utf8 ? cp1251::ToUtf8(cp1251Text) : cp1251Text);
}

// The accepted words, one a line, in the output encoding, written in pieces of some tens of
// kilobytes: a list of a million words is never held whole a second time.
void WriteWords(size_t count, const std::function<std::string_view(size_t)>& word, cli::Encoding encoding) {
  constexpr size_t kPiece = size_t{1} << 16;
  std::string piece;
  piece.reserve(kPiece);
  const auto flush = [&] {
    cli::StandardOutput().Write(encoding == cli::Encoding::Utf8 ? cp1251::ToUtf8(piece) : piece, encoding);
    piece.clear();
  };
  for (size_t i = 0; i < count; ++i) {
    piece += word(i);
    piece += '\n';
    if (piece.size() >= kPiece) flush();
  }
  flush();
}

// A NUL byte ends a dictionary's text; what follows it is not searched, and the user is told.
// A pipe or device is read no further than the NUL, so how much it held after it is not known.
void WarnOfNul(const std::string& dictionary, const WordList& words) {
  const auto cut = words.CutAtNul();
  if (!cut) return;
  const std::string rest =
      cut->restUnknown ? "остаток не прочитан" : "не прочитано байтов: " + std::to_string(cut->unreadBytes);
  Fail(dictionary + ": чтение остановлено в строке " + std::to_string(cut->line) + " на байте NUL; " + rest);
}

// The game conditions of the options, with the related words of --meaning looked up.
// A clue is looked up in the index of words by relation when there is one, else in the
// thesaurus alone.
GameConditions GameOf(const cli::CliOptions& o) {
  GameConditions game = o.game;
  if (!o.meaning.empty()) {
    const auto thesaurus = cli::ReadThesaurusFile(o.thesaurus);
    const auto relations = o.relations.empty() ? nullptr : cli::ReadRelationsFile(o.relations);
    game.Meaning = LookUpClue(relations.get(), *thesaurus, o.meaning);
  }
  if (!o.rhyme.empty()) {
    const auto index = StressIndex::Read(cli::SystemFileName(o.stress));
    // A file of no stress data (a word list, say) would leave every word without rhymes.
    if (index->Size() == 0) throw cli::NotAThesaurus("Файл «" + o.stress + "» не является данными об ударениях");
    std::optional<size_t> stress = KnownStress(*index, o.rhyme);
    if (!stress) stress = EspeakStress(cp1251::LowerWord(o.rhyme));
    game.Rhyme = LookUpRhymes(*index, o.rhyme, stress);
  }
  return game;
}

// The scores that order Балда's words, a clue's and the rhymes of each group. Without the built-in ones (a build without
// its data) the words keep the order they have without them; scores --commonness names must be
// there.
std::shared_ptr<const Commonness> CommonnessIfAny(const cli::CliOptions& o) {
  try {
    return cli::ReadCommonnessFile(o.commonness);
  } catch (const cli::NoCommonness&) {
    if (!o.commonnessIfAny) throw;
    return nullptr;
  }
}

// The move finder's moves, best first: found or not, as a search's words are.
int Erudit(const cli::CliOptions& o) {
  size_t found = 0;
  const std::string text = cli::EruditMovesText(o, found);
  cli::StandardOutput().Write(ForOutput(text, o.output), o.output);
  return found > 0 ? kFound : kNone;
}

// Every Balda move on the board, one a line; the dictionary is read as for a search.
int Balda(const cli::CliOptions& o) {
  SearchEngine engine;
  engine.SetEncoding(o.input);
  engine.LoadSlovar(cli::SystemFileName(o.dictionary));
  WarnOfNul(o.dictionary, *engine.Slovar);
  const BaldaNeighbours neighbours = o.diagonal ? BaldaNeighbours::Diagonal : BaldaNeighbours::Across;
  const auto scores = CommonnessIfAny(o);
  const std::vector<BaldaMove> moves = BaldaFinder(*engine.Slovar, scores.get()).Moves(*o.balda, neighbours, o.used);
  cli::StandardOutput().Write(ForOutput(cli::BaldaLines(moves), o.output), o.output);
  return moves.empty() ? kNone : kFound;
}

// The accepted words, in the order the output takes: the words of a clue most likely first,
// the common ones above the rare where the scores are there, unless --sort asks for another order.
std::vector<std::string> OutputWords(const cli::CliOptions& o, const GameConditions& game, const SearchResult& result) {
  std::vector<std::string> words;
  words.reserve(result.AcceptedCount());
  for (size_t i = 0; i < result.AcceptedCount(); ++i) words.emplace_back(result.Word(i));
  if (game.Meaning.Scores.empty() || o.orderGiven) return words;
  const auto scores = CommonnessIfAny(o);
  return RankedByClue(game.Meaning, std::move(words), scores.get());
}

// The report's line on a clue: what answered it and how the words found are related to it.
std::string ClueLine(const MeaningCondition& meaning, const std::vector<std::string>& found) {
  if (meaning.Relations.empty() || found.empty()) return {};
  std::vector<Relation> seen;
  for (const std::string& word : found)
    for (size_t i = 0; i < meaning.Related.size(); ++i)
      if (MeaningKey(meaning.Related[i]) == MeaningKey(word) &&
          std::find(seen.begin(), seen.end(), meaning.Relations[i]) == seen.end())
        seen.push_back(meaning.Relations[i]);
  std::string line = cp1251::Literal("По смыслу: «") + meaning.Word + cp1251::Literal("» — ") +
                     cp1251::Literal(meaning.Answered == meaning.Word ? "найдено целиком" : "найдено по слову «") +
                     (meaning.Answered == meaning.Word ? "" : meaning.Answered + cp1251::Literal("»")) +
                     cp1251::Literal("; связь: ");
  for (size_t i = 0; i < seen.size(); ++i) line += (i ? ", " : "") + RelationName(seen[i]);
  return line + "\r\n";
}

int Search(const cli::CliOptions& o) {
  // Options the window's switches could never set together are refused before the
  // dictionary is read.
  const GameConditions game = GameOf(o);
  const SearchPlan plan(o.state, o.settings, game);
  if (!plan.SwitchConflict().empty()) return Fail(plan.SwitchConflict());

  SearchEngine engine;
  engine.SetEncoding(o.input);
  engine.SetOrder(o.order);
  if (o.order == ResultOrder::CommonFirst) engine.SetCommonness(cli::ReadCommonnessFile(o.commonness));
  engine.SlovarFile = cli::SystemFileName(o.dictionary);
  engine.LoadSlovar(engine.SlovarFile);
  WarnOfNul(o.dictionary, *engine.Slovar);

  SearchSink sink;  // the tool prints after the run
  SearchResult result = engine.Run(plan, sink);
  if (result.outcome != SearchResult::Outcome::Done) return FailEach(result.message);
  if (o.suggest)
    cli::StandardOutput().Write(ForOutput(cli::SuggestionText(o, plan, engine, result), o.output), o.output);
  else if (o.report)
    cli::StandardOutput().Write(
        ForOutput(PaneText(result, MakeReport(result, plan)) + ClueLine(game.Meaning, OutputWords(o, game, result)),
                  o.output),
        o.output);
  else if (!game.Rhyme.Empty()) {  // the rhymes, exact ones first
    std::vector<std::string_view> words;
    words.reserve(result.AcceptedCount());
    for (size_t i = 0; i < result.AcceptedCount(); ++i) words.emplace_back(result.Word(i));
    OrderRhymes(words, game.Rhyme, CommonnessIfAny(o).get());
    WriteWords(words.size(), [&](size_t i) { return words[i]; }, o.output);
  } else if (game.Meaning.Empty())
    WriteWords(result.AcceptedCount(), [&](size_t i) { return result.Word(i); }, o.output);
  else {  // a clue's words, some hundreds at most, ranked
    const std::vector<std::string> words = OutputWords(o, game, result);
    WriteWords(words.size(), [&](size_t i) { return std::string_view(words[i]); }, o.output);
  }
  return result.AcceptedCount() > 0 ? kFound : kNone;
}

}  // namespace

int main(int argc, char** argv) {
  KeepLargeBlocksInHeap();
  cli::PrepareStandardStreams();
  std::vector<std::string> args = cli::Utf8Arguments(argc, argv);
  std::string error;
  auto options = cli::ParseOptions(args, error);
  if (!options) return Fail(error);
  if (options->help) {
    cli::StandardOutput().Write(cli::HelpText(), cli::Encoding::Utf8);
    return Finish(kFound);
  }
  if (options->version) {
    cli::StandardOutput().Write("lexivor-cli " LEXIVOR_VERSION "\n", cli::Encoding::Utf8);
    return Finish(kFound);
  }
  try {
    return Finish(options->balda ? Balda(*options) : options->erudit.empty() ? Search(*options) : Erudit(*options));
  } catch (const FileError& e) {
    return Fail(cli::SystemTextToUtf8(InRussianWords(e)));
  } catch (const cli::SuggestError& e) {
    return Fail(e.what());
  } catch (const cli::EruditError& e) {
    return Fail(e.what());
  } catch (const cli::NotAThesaurus& e) {
    return Fail(e.what());
  } catch (const cli::NoCommonness& e) {
    return Fail(e.what());
  } catch (const EncodingError& e) {
    return Fail(cli::EncodingErrorText(options->dictionary, e));
  } catch (const std::bad_alloc&) {
    return Fail("недостаточно памяти");
  }
}

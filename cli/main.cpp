// SPDX-License-Identifier: GPL-3.0-or-later
// lexivor-cli: the word search from a terminal. Parses the options into the condition
// state, makes the search plan and runs it as the window does, prints the accepted words
// (and the report) and maps the outcome to grep's exit status: 0 found, 1 none, 2 error.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "cli_options.h"
#include "cp1251.h"
#include "dictionary_encoding.h"
#include "encoding_error_text.h"
#include "espeak_stress.h"
#include "escaped_text.h"
#include "file_error.h"
#include "heap_policy.h"
#include "lexivor_version.h"
#include "report.h"
#include "rhyme_condition.h"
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
// kilobytes: a list of a million words is never held whole a second time. The rhymes of a
// search by rhyme are shown exact ones first.
void WriteWords(const SearchResult& result, const GameConditions& game, cli::Encoding encoding) {
  constexpr size_t kPiece = size_t{1} << 16;
  std::string piece;
  piece.reserve(kPiece);
  const auto flush = [&] {
    cli::StandardOutput().Write(encoding == cli::Encoding::Utf8 ? cp1251::ToUtf8(piece) : piece, encoding);
    piece.clear();
  };
  std::vector<std::string_view> words;
  words.reserve(result.AcceptedCount());
  for (size_t i = 0; i < result.AcceptedCount(); ++i) words.emplace_back(result.Word(i));
  if (!game.Rhyme.Empty()) OrderRhymes(words, game.Rhyme);
  for (std::string_view word : words) {
    piece += word;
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
GameConditions GameOf(const cli::CliOptions& o) {
  GameConditions game = o.game;
  if (!o.meaning.empty())
    game.Meaning = LookUpMeaning(*cli::ReadThesaurusFile(o.thesaurus), o.meaning);
  if (!o.rhyme.empty()) {
    const auto index = StressIndex::Read(cli::SystemFileName(o.stress));
    // A file of no stress data (a word list, say) would leave every word without rhymes.
    if (index->Size() == 0) throw cli::NotAThesaurus("Файл «" + o.stress + "» не является данными об ударениях");
    std::optional<size_t> stress = KnownStress(*index, o.rhyme);
    std::string lower;
    for (char c : o.rhyme) lower += static_cast<char>(cp1251::Lower(static_cast<unsigned char>(c)));
    if (!stress) stress = cli::EspeakStress(lower);
    game.Rhyme = LookUpRhymes(*index, o.rhyme, stress);
  }
  return game;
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
  engine.SlovarFile = cli::SystemFileName(o.dictionary);
  engine.LoadSlovar(engine.SlovarFile);
  WarnOfNul(o.dictionary, *engine.Slovar);

  SearchSink sink;  // the tool prints after the run
  SearchResult result = engine.Run(plan, sink);
  if (result.outcome != SearchResult::Outcome::Done) return FailEach(result.message);
  if (o.suggest)
    cli::StandardOutput().Write(ForOutput(cli::SuggestionText(o, plan, engine, result), o.output), o.output);
  else if (o.report)
    cli::StandardOutput().Write(ForOutput(PaneText(result, MakeReport(result, plan)), o.output), o.output);
  else
    WriteWords(result, game, o.output);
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
    return Finish(Search(*options));
  } catch (const FileError& e) {
    return Fail(cli::SystemTextToUtf8(e.what()));
  } catch (const cli::SuggestError& e) {
    return Fail(e.what());
  } catch (const cli::NotAThesaurus& e) {
    return Fail(e.what());
  } catch (const EncodingError& e) {
    return Fail(cli::EncodingErrorText(options->dictionary, e));
  } catch (const std::bad_alloc&) {
    return Fail("недостаточно памяти");
  }
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Parsing lexivor-cli's options into the condition state.
#include "cli_options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "built_in_dictionaries.h"
#include "condition_rules.h"
#include "cp1251.h"
#include "escaped_text.h"
#include "stress_mark.h"
#include "thesaurus.h"

namespace lexivor::cli {
namespace {

struct BadOption {
  std::string text;
};

// The letters of a UTF-8 argument as LetterIndex values; any other character is refused.
std::vector<int> Letters(const std::string& option, const std::string& utf8) {
  auto bytes = cp1251::FromUtf8(utf8);
  std::vector<int> letters;
  if (!bytes) throw BadOption{option + ": в «" + utf8 + "» есть знаки, которые не являются русскими буквами"};
  for (char c : *bytes) {
    int index = LetterIndex(static_cast<unsigned char>(c));
    if (index < 0)
      throw BadOption{option + ": «" + cp1251::ToUtf8(std::string(1, c)) + "» — не русская буква"};
    letters.push_back(index);
  }
  return letters;
}

int Number(const std::string& option, const std::string& text, int low, int high) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty() || value < low || value > high)
    throw BadOption{option + ": «" + text + "» — не число от " + std::to_string(low) + " до " + std::to_string(high)};
  return value;
}

// "L=N[,L=N…]" as (LetterIndex, N) pairs.
std::vector<std::pair<int, int>> LetterNumbers(const std::string& option, const std::string& text, int high) {
  std::vector<std::pair<int, int>> pairs;
  size_t at = 0;
  while (at <= text.size()) {
    size_t comma = text.find(',', at);
    std::string item = text.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
    size_t eq = item.find('=');
    if (eq == std::string::npos) throw BadOption{option + ": «" + item + "» не имеет вида БУКВА=ЧИСЛО"};
    std::vector<int> letter = Letters(option, item.substr(0, eq));
    if (letter.size() != 1) throw BadOption{option + ": в «" + item + "» перед «=» должна быть ровно одна буква"};
    pairs.emplace_back(letter[0], Number(option, item.substr(eq + 1), 1, high));
    if (comma == std::string::npos) break;
    at = comma + 1;
  }
  return pairs;
}

// A UTF-8 argument as Windows-1251, character by character: a character that the code page
// cannot hold, or bytes that are no UTF-8, become the code page's one unassigned byte (shown
// as "�"), so that a fault is still named at its own place.
std::string Cp1251ByCharacter(const std::string& utf8) {
  constexpr char kUnassigned = '\x98';
  std::string bytes;
  for (size_t at = 0; at < utf8.size();) {
    size_t end = at + 1;
    while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) ++end;
    const auto one = cp1251::FromUtf8(std::string_view(utf8).substr(at, end - at));
    bytes += one && one->size() == 1 ? (*one)[0] : kUnassigned;
    at = end;
  }
  return bytes;
}

// A mask in its stored form; one that does not read is refused, naming the place.
std::string Mask(const std::string& option, const std::string& utf8) {
  if (utf8.empty()) throw BadOption{option + ": укажите русские буквы, ?, *, @, # или буквы в скобках"};
  const std::string bytes = Cp1251ByCharacter(utf8);
  if (const MaskReading mask = ReadMask(bytes); mask.error)
    throw BadOption{option + ": " + cp1251::ToUtf8(MaskErrorText(*mask.error))};
  return *NormalMask(bytes);
}

// One word: Russian letters, with hyphens between them (кто-то), as given.
std::string Word(const std::string& option, const std::string& utf8) {
  auto bytes = cp1251::FromUtf8(utf8);
  if (!bytes) throw BadOption{option + ": в «" + utf8 + "» есть знаки, которые не являются русскими буквами"};
  if (bytes->empty()) throw BadOption{option + ": укажите одно русское слово"};
  for (char c : *bytes)
    if (c != '-' && LetterIndex(static_cast<unsigned char>(c)) < 0)
      throw BadOption{option + ": «" + cp1251::ToUtf8(std::string(1, c)) + "» — не русская буква и не дефис"};
  return *bytes;
}

// A clue of --meaning: one or more words of Russian letters and hyphens, one space between them.
std::string Clue(const std::string& option, const std::string& utf8) {
  std::string clue, rest = utf8;
  while (!rest.empty()) {
    const size_t space = rest.find(' ');
    const std::string word = rest.substr(0, space);
    rest = space == std::string::npos ? "" : rest.substr(space + 1);
    if (word.empty()) continue;
    if (!clue.empty()) clue += ' ';
    clue += Word(option, word);
  }
  if (clue.empty()) throw BadOption{option + ": укажите русское слово или фразу"};
  return clue;
}

// The word of --rhyme: a word as Word takes it, whose stress may be marked by a capital vowel
// (замОк) or an acute accent after the vowel (замо́к, U+0301), which becomes a capital vowel.
std::string RhymeWord(const std::string& option, const std::string& utf8) {
  const std::optional<std::string> word = AcuteAsCapital(utf8);
  if (!word) throw BadOption{option + ": знак ударения стоит не после гласной"};
  return Word(option, *word);
}

// The letters of a rack, lower case, in the order given.
std::string Rack(const std::string& option, const std::string& utf8) {
  std::string rack;
  for (int l : Letters(option, utf8)) rack += LowAlfavit[l];
  if (rack.empty()) throw BadOption{option + ": укажите хотя бы одну русскую букву"};
  return rack;
}

// "WORD=MARKS": a guess of Russian letters and one mark a letter, 1 grey, 2 yellow, 3 green.
GuessClue Guess(const std::string& option, const std::string& text) {
  const size_t eq = text.find('=');
  if (eq == std::string::npos) throw BadOption{option + ": «" + text + "» не имеет вида СЛОВО=ЦВЕТА"};
  std::string guess;
  for (int l : Letters(option, text.substr(0, eq))) guess += LowAlfavit[l];
  const std::string marks = text.substr(eq + 1);
  const std::optional<ColourPattern> colours = ParseMarks(marks);
  if (guess.size() < 2 || guess.size() > kMaxGuessLength)
    throw BadOption{option + ": «" + text + "»: в слове от 2 до 25 букв"};
  if (!colours || marks.size() != guess.size())
    throw BadOption{option + ": «" + text + "»: укажите по цифре на букву: 1 серый, 2 жёлтый или 3 зелёный"};
  return {guess, *colours};
}

std::string LetterName(int index) { return cp1251::ToUtf8(std::string(1, LowAlfavit[index])); }

Encoding EncodingOf(const std::string& option, const std::string& name) {
  if (name == "cp1251" || name == "windows-1251") return Encoding::Cp1251;
  if (name == "utf-8" || name == "utf8") return Encoding::Utf8;
  throw BadOption{option + ": неизвестная кодировка «" + name + "» (cp1251 или utf-8)"};
}

ResultOrder OrderOf(const std::string& option, const std::string& name) {
  if (name == "length") return ResultOrder::LongestFirst;
  if (name == "common") return ResultOrder::CommonFirst;
  if (name == "dictionary") return ResultOrder::Dictionary;
  throw BadOption{option + ": неизвестный порядок «" + name + "» (length, common или dictionary)"};
}

// What the options name, before it is turned into the condition state.
struct Request {
  std::vector<int> first, has, absent;
  std::vector<std::pair<int, int>> counts, positions;
  bool firstOn = false, hasOn = false, notOn = false;
};

// What the options make of a letter with the mark of `column`, for the message of a conflict.
const char* MarkNamed(int column) {
  switch (column) {
    case kFirstCol: return "первой (--first)";
    case kYesCol: return "присутствующей (--has, --count, --pos)";
    default: return "отсутствующей (--not)";
  }
}

void Apply(const Request& r, CliOptions& o) {
  // The letters of each mark; a letter given a count or a position has the mark they stand under.
  std::array<std::vector<int>, kGridColumns> marked;
  marked[kFirstCol] = r.first;
  marked[kYesCol] = r.has;
  marked[kNoCol] = r.absent;
  for (auto [letter, n] : r.counts) marked[*MarkOver(kVsegoCol)].push_back(letter);
  for (auto [letter, n] : r.positions) marked[*MarkOver(kPosCol)].push_back(letter);
  for (const ExclusiveMarks& pair : kExclusiveMarks)
    for (int x : marked[pair.mark])
      for (int y : marked[pair.other])
        if (x == y)
          throw BadOption{"буква " + LetterName(x) + " не может быть одновременно " + MarkNamed(pair.mark) + " и " +
                          MarkNamed(pair.other)};

  o.settings.FirstCheck = r.firstOn;
  o.settings.YesCheck = r.hasOn;
  o.settings.NoCheck = r.notOn;
  o.settings.VsegoCheck = !r.counts.empty();
  o.settings.PosCheck = !r.positions.empty();
  SwitchOnNeeded(o.settings);
  for (int column : {kFirstCol, kYesCol, kNoCol})
    for (int l : marked[column]) o.state.SetMark(column, l, true);
  for (auto [l, n] : r.counts) o.state.SetNumber(kVsegoCol, l, static_cast<uint8_t>(n));
  for (auto [l, n] : r.positions) o.state.SetNumber(kPosCol, l, static_cast<uint8_t>(n));
}

// A path as the tool takes paths from its command line (UTF-8).
std::string Utf8Path(const std::filesystem::path& path) {
  const std::u8string utf8 = path.u8string();
  return std::string(utf8.begin(), utf8.end());
}

// The built-in dictionary called `name`, as the path that the tool opens.
std::string BuiltIn(const std::string& option, const std::string& name) {
  const BuiltInDictionary* dictionary = FindBuiltInDictionary(name);
  if (!dictionary) throw BadOption{option + ": «" + name + "» — не встроенный словарь (forms, words или nouns)"};
  return Utf8Path(BuiltInDictionaryPath(*dictionary));
}

// The entries of another --count or --pos added to those given before: a letter given again
// with its number is taken once, with another number it is refused (the table's row holds one).
void AddLetterNumbers(const std::string& option, std::vector<std::pair<int, int>>& pairs,
                      const std::vector<std::pair<int, int>>& more) {
  for (auto [letter, n] : more) {
    bool known = false;
    for (auto [l, m] : pairs) {
      if (l != letter) continue;
      if (m != n)
        throw BadOption{option + ": буква " + LetterName(letter) + " указана дважды, с числами " + std::to_string(m) +
                        " и " + std::to_string(n)};
      known = true;
    }
    if (!known) pairs.emplace_back(letter, n);
  }
}

// The options that hold one value, each with the first value it was given: the same value
// again is taken, another one is refused, as nothing says which of the two was meant.
class SingleValues {
 public:
  /// Takes `option`'s `value` (in the form that tells values apart), `given` as typed.
  void Take(const std::string& option, const std::string& value, const std::string& given) {
    const auto [at, first] = values_.try_emplace(option, value, given);
    if (!first && at->second.first != value)
      throw BadOption{option + " указан дважды с разными значениями, «" + at->second.second + "» и «" + given + "»"};
  }

 private:
  std::map<std::string, std::pair<std::string, std::string>> values_;
};

// A rack's letters in one order: racks with the same letters are the same value.
std::string Sorted(std::string rack) {
  std::sort(rack.begin(), rack.end());
  return rack;
}

// A rack of the move finder: letters in either case and * for a blank, seven tiles at most.
std::string EruditTiles(const std::string& option, const std::string& utf8) {
  const std::optional<std::string> bytes = cp1251::FromUtf8(utf8);
  const auto bad = [&] { return BadOption{option + ": «" + utf8 + "» — укажите от 1 до 7 фишек: русские буквы и * (звёздочка)"}; };
  if (!bytes || bytes->empty() || bytes->size() > 7) throw bad();
  std::string rack;
  for (char c : *bytes) {
    if (c != '*' && LetterIndex(static_cast<unsigned char>(c)) < 0) throw bad();
    rack += static_cast<char>(cp1251::Lower(static_cast<unsigned char>(c)));
  }
  return rack;
}

// --rules: a built-in set by its name, else a file.
std::string RulesFile(const std::string& option, const std::string& name) {
  if (name.empty()) throw BadOption{option + ": укажите erudit, scrabble или имя файла"};
  if (name == "erudit" || name == "scrabble") return Utf8Path(BuiltInRulesPath(name + ".rules"));
  return name;
}

// The options of the word search, its conditions and its output, which the move finder has
// no use for: given with --erudit they would be dropped without a word.
bool WordSearchOption(const std::string& name) {
  static const std::set<std::string> names = {
      "--first", "--has",    "--not",     "--count",   "--pos",        "--length",     "--ending",
      "--mask",  "--not-at", "--from",    "--anagram", "--guess",      "--suggest",    "--guesses",
      "--hard",  "--report", "--yo-as-ye", "--sort",   "--meaning",    "--thesaurus",  "--commonness"};
  return names.count(name) > 0;
}

// The move finder's options together: a board and a rack, the nouns unless a list is named,
// and none of the word search's (`searchOption`, the first of them given, or empty).
void EruditMode(CliOptions& o, const std::string& builtIn, const std::vector<std::string>& positional,
                const std::string& searchOption) {
  if (o.erudit.empty()) throw BadOption{"--rack задаётся только вместе с --erudit ДОСКА"};
  if (o.rack.empty()) throw BadOption{"для --erudit нужен --rack ФИШКИ"};
  if (!searchOption.empty())
    throw BadOption{"--erudit ищет ходы, а не слова: " + searchOption + " с ним не задаётся"};
  if (o.rules.empty()) o.rules = Utf8Path(BuiltInRulesPath("erudit.rules"));
  if (builtIn.empty() && positional.empty()) o.dictionary = BuiltIn("--builtin", "nouns");
}

// A board's fault as one line, squares counted from 1 as the moves name them.
std::string BoardFaultText(const std::string& option, const BaldaBoardFault& fault) {
  using Kind = BaldaBoardFault::Kind;
  const auto number = [](int n) { return std::to_string(n + 1); };
  switch (fault.kind) {
    case Kind::BadCharacter:
      return option + ": «" + cp1251::ToUtf8(std::string(1, static_cast<char>(fault.character))) + "» в клетке " +
             number(fault.row) + "," + number(fault.col) + " — не русская буква и не точка пустой клетки";
    case Kind::RowLength:
      return option + ": в строке " + number(fault.row) + " клеток " + std::to_string(fault.length) +
             ", а в первой строке — другое число";
    case Kind::Size:
      return option + ": строк " + std::to_string(fault.row) + " по " + std::to_string(fault.length) +
             " клеток; нужно 5, 6 или 7 строк по стольку же клеток, через /";
    case Kind::NoLetters: break;
  }
  return option + ": на доске нет букв; задайте хотя бы начальное слово";
}

BaldaBoard Board(const std::string& option, const std::string& utf8) {
  const BaldaBoard::Reading reading = BaldaBoard::Read(Cp1251ByCharacter(utf8));
  if (reading.fault) throw BadOption{BoardFaultText(option, *reading.fault)};
  return *reading.board;
}

// "WORD[,WORD…]": words of Russian letters; blanks around a word are dropped.
std::vector<std::string> UsedWords(const std::string& option, const std::string& utf8) {
  std::vector<std::string> words;
  for (size_t at = 0; at <= utf8.size();) {
    const size_t comma = std::min(utf8.find(',', at), utf8.size());
    std::string item = utf8.substr(at, comma - at);
    item.erase(0, item.find_first_not_of(' '));
    item.erase(item.find_last_not_of(' ') + 1);
    std::string word;
    for (int l : Letters(option, item)) word += LowAlfavit[l];
    if (word.empty()) throw BadOption{option + ": укажите слова через запятую, например «балда,балдахин»"};
    words.push_back(word);
    at = comma + 1;
  }
  return words;
}

// Balda's moves are their own search: only the options that choose the words and how they
// are read and printed go with --balda.
void CheckBalda(const CliOptions& o, const std::vector<std::string>& given) {
  static const std::vector<std::string> withBalda = {"--balda",    "--used",     "--diagonal",       "--builtin",
                                                     "--encoding", "--commonness", "--output-encoding"};
  if (!o.balda) {
    if (!o.used.empty() || o.diagonal) throw BadOption{"--used и --diagonal задаются только вместе с --balda"};
    return;
  }
  for (const std::string& option : given)
    if (std::find(withBalda.begin(), withBalda.end(), option) == withBalda.end())
      throw BadOption{option + " не задаётся вместе с --balda"};
}

const char* EncodingName(Encoding encoding) { return encoding == Encoding::Utf8 ? "utf-8" : "cp1251"; }

}  // namespace

std::optional<CliOptions> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  CliOptions o;
  Request r;
  std::vector<std::string> positional;
  std::string builtIn;  // the path of the dictionary --builtin names
  try {
    using Handler = std::function<void(const std::string& option, const std::string& value)>;
    SingleValues once;
    const auto append = [](std::vector<int>& to, const std::vector<int>& letters) {
      to.insert(to.end(), letters.begin(), letters.end());
    };
    const std::map<std::string, Handler> withValue = {
        {"--first", [&](auto& opt, auto& v) { append(r.first, Letters(opt, v)); r.firstOn = true; }},
        {"--has", [&](auto& opt, auto& v) { append(r.has, Letters(opt, v)); r.hasOn = true; }},
        {"--not", [&](auto& opt, auto& v) { append(r.absent, Letters(opt, v)); r.notOn = true; }},
        {"--count", [&](auto& opt, auto& v) { AddLetterNumbers(opt, r.counts, LetterNumbers(opt, v, 10)); }},
        {"--pos", [&](auto& opt, auto& v) { AddLetterNumbers(opt, r.positions, LetterNumbers(opt, v, 25)); }},
        {"--length",
         [&](auto& opt, auto& v) {
           o.settings.Dlina = Number(opt, v, 2, 25);
           once.Take(opt, std::to_string(o.settings.Dlina), v);
           o.settings.DlinaCheck = true;
         }},
        {"--ending",
         [&](auto& opt, auto& v) {
           std::vector<int> letters = Letters(opt, v);
           if (letters.empty() || letters.size() > 5) throw BadOption{opt + ": укажите от 1 до 5 русских букв"};
           std::string ending;
           for (int l : letters) ending += LowAlfavit[l];
           once.Take(opt, ending, v);
           o.settings.LastText = ending;
           o.settings.LastCheck = true;
         }},
        {"--mask", [&](auto& opt, auto& v) { o.game.Mask = Mask(opt, v); once.Take(opt, o.game.Mask, v); }},
        {"--not-at",
         [&](auto& opt, auto& v) {
           for (auto [l, n] : LetterNumbers(opt, v, 25)) {
             const NotAt place{LowAlfavit[l], static_cast<uint8_t>(n)};
             if (std::find(o.game.NotAtPlace.begin(), o.game.NotAtPlace.end(), place) == o.game.NotAtPlace.end())
               o.game.NotAtPlace.push_back(place);
           }
         }},
        {"--from", [&](auto& opt, auto& v) { o.game.From = Rack(opt, v); once.Take(opt, Sorted(o.game.From), v); }},
        {"--anagram",
         [&](auto& opt, auto& v) { o.game.Anagram = Rack(opt, v); once.Take(opt, Sorted(o.game.Anagram), v); }},
        {"--guess", [&](auto& opt, auto& v) { o.game.Guesses.push_back(Guess(opt, v)); }},
        {"--suggest",
         [&](auto& opt, auto& v) {
           o.suggest = static_cast<size_t>(Number(opt, v, 1, 100000));
           once.Take(opt, std::to_string(o.suggest), v);
         }},
        {"--guesses",
         [&](auto& opt, auto& v) {
           if (v.empty()) throw BadOption{opt + ": укажите имя файла"};
           once.Take(opt, v, v);
           o.guesses = v;
         }},
        {"--encoding",
         [&](auto& opt, auto& v) {
           const Encoding encoding = EncodingOf(opt, v);
           once.Take(opt, EncodingName(encoding), v);
           o.input = encoding == Encoding::Utf8 ? DictionaryEncoding::Utf8 : DictionaryEncoding::Cp1251;
         }},
        {"--output-encoding",
         [&](auto& opt, auto& v) {
           o.output = EncodingOf(opt, v);
           once.Take(opt, EncodingName(o.output), v);
         }},
        {"--sort",
         [&](auto& opt, auto& v) {
           o.order = OrderOf(opt, v);
           o.orderGiven = true;
           once.Take(opt, std::to_string(static_cast<int>(o.order)), v);
         }},
        {"--meaning", [&](auto& opt, auto& v) { o.meaning = Clue(opt, v); once.Take(opt, MeaningKey(o.meaning), v); }},
        {"--thesaurus", [&](auto& opt, auto& v) { once.Take(opt, v, v); o.thesaurus = v; }},
        {"--commonness", [&](auto& opt, auto& v) { once.Take(opt, v, v); o.commonness = v; }},
        {"--relations", [&](auto& opt, auto& v) { once.Take(opt, v, v); o.relations = v; }},
        {"--rhyme", [&](auto& opt, auto& v) { o.rhyme = RhymeWord(opt, v); once.Take(opt, o.rhyme, v); }},
        {"--stress", [&](auto& opt, auto& v) { once.Take(opt, v, v); o.stress = v; }},
        {"--builtin", [&](auto& opt, auto& v) { builtIn = BuiltIn(opt, v); once.Take(opt, builtIn, v); }},
        {"--erudit",
         [&](auto& opt, auto& v) {
           if (v.empty()) throw BadOption{opt + ": укажите имя файла"};
           once.Take(opt, v, v);
           o.erudit = v;
         }},
        {"--rack", [&](auto& opt, auto& v) { o.rack = EruditTiles(opt, v); once.Take(opt, Sorted(o.rack), v); }},
        {"--rules", [&](auto& opt, auto& v) { o.rules = RulesFile(opt, v); once.Take(opt, o.rules, v); }},
        {"--top",
         [&](auto& opt, auto& v) {
           o.top = static_cast<size_t>(Number(opt, v, 1, 100000));
           once.Take(opt, std::to_string(o.top), v);
         }},
        {"--balda", [&](auto& opt, auto& v) { o.balda = Board(opt, v); once.Take(opt, v, v); }},
        {"--used",
         [&](auto& opt, auto& v) {
           for (std::string& word : UsedWords(opt, v)) o.used.push_back(std::move(word));
         }},
    };
    bool optionsEnd = false;
    std::vector<std::string> given;  // the options named, for those that go with --balda only
    std::string searchOption;  // the first option of the word search given
    for (size_t i = 0; i < args.size(); ++i) {
      const std::string& arg = args[i];
      if (optionsEnd || arg.size() < 2 || arg[0] != '-') {
        positional.push_back(arg);
        continue;
      }
      if (arg == "--") { optionsEnd = true; continue; }
      if (const std::string option = arg.substr(0, arg.find('=')); searchOption.empty() && WordSearchOption(option))
        searchOption = option;
      if (arg == "-h" || arg == "--help") { o.help = true; continue; }
      if (arg == "--version") { o.version = true; continue; }
      const size_t eq = arg.find('=');
      const std::string name = arg.substr(0, eq);
      given.push_back(name);
      if (arg == "--report") { o.report = true; continue; }
      if (arg == "--hard") { o.hard = true; continue; }
      if (arg == "--uniform") { o.uniform = true; continue; }
      if (arg == "--yo-as-ye") { o.game.Fold = YoFold::AsYe; continue; }
      if (arg == "--diagonal") { o.diagonal = true; continue; }
      auto handler = withValue.find(name);
      if (handler == withValue.end()) throw BadOption{"неизвестный параметр «" + arg + "» (см. --help)"};
      if (eq != std::string::npos) {
        handler->second(name, arg.substr(eq + 1));
      } else {
        if (i + 1 >= args.size()) throw BadOption{name + ": не указано значение"};
        handler->second(name, args[++i]);
      }
    }
    if (o.help || o.version) return o;
    if (!o.game.From.empty() && !o.game.Anagram.empty())
      throw BadOption{"--from и --anagram не задаются вместе: укажите что-то одно"};
    if (!o.erudit.empty() || !o.rack.empty()) EruditMode(o, builtIn, positional, searchOption);
    CheckBalda(o, given);
    // Балда takes common nouns in the nominative singular: the built-in nouns unless told.
    if (o.balda && builtIn.empty() && positional.empty()) builtIn = BuiltIn("--builtin", "nouns");
    if (!builtIn.empty()) {
      if (!positional.empty()) throw BadOption{"заданы и --builtin, и СЛОВАРЬ: укажите один словарь"};
      positional.push_back(builtIn);
    }
    if (positional.empty() && !o.dictionary.empty()) positional.push_back(o.dictionary);
    if (positional.empty()) throw BadOption{"не указан СЛОВАРЬ (см. --help)"};
    if (positional.size() > 1) throw BadOption{"указано больше одного словаря: «" + positional[1] + "»"};
    o.dictionary = positional[0];
    // Standard input is read once: a second file named "-" would be read empty.
    if ((o.dictionary == "-") + (o.guesses == "-") + (o.thesaurus == "-") + (o.relations == "-") +
            (o.commonness == "-") + (o.stress == "-") + (o.erudit == "-") + (o.rules == "-") >
        1)
      throw BadOption{"стандартный ввод (-) читается только один раз: укажите его только для одного файла"};
    if (!o.meaning.empty() && o.thesaurus.empty() && o.relations.empty() &&
        std::filesystem::exists(BuiltInRelationsPath()))
      o.relations = Utf8Path(BuiltInRelationsPath());
    if (!o.meaning.empty() && o.thesaurus.empty()) o.thesaurus = Utf8Path(BuiltInThesaurusPath());
    if (o.erudit.empty() && (o.top || !o.rules.empty()))
      throw BadOption{"--rules и --top задаются только вместе с --erudit"};
    if (!o.commonness.empty() && o.order != ResultOrder::CommonFirst && !o.suggest && !o.balda && o.meaning.empty() &&
        o.rhyme.empty())
      throw BadOption{"--commonness задаётся только вместе с --sort common, --suggest, --balda, --meaning или --rhyme"};
    if (o.order == ResultOrder::CommonFirst && o.commonness.empty()) o.commonness = Utf8Path(BuiltInCommonnessPath());
    // Of two Балда words of a length, the commoner is offered first: by the built-in scores
    // unless --commonness names others, and only where the built-in ones are there.
    // So are a clue's words, most likely first, when no other order is asked for, and the
    // rhymes of each group.
    if ((o.balda || (!o.meaning.empty() && !o.orderGiven) || !o.rhyme.empty()) && o.commonness.empty()) {
      o.commonness = Utf8Path(BuiltInCommonnessPath());
      o.commonnessIfAny = true;
    }
    if (!o.rhyme.empty() && o.stress.empty()) o.stress = Utf8Path(BuiltInStressPath());
    if (!o.suggest && (o.hard || !o.guesses.empty()))
      throw BadOption{"--guesses и --hard задаются только вместе с --suggest"};
    if (!o.suggest && o.uniform) throw BadOption{"--uniform задаётся только вместе с --suggest"};
    if (o.game.Fold == YoFold::AsYe && !o.suggest && o.game.Guesses.empty())
      throw BadOption{"--yo-as-ye задаётся только вместе с --guess или --suggest"};
    if (o.suggest && o.report) throw BadOption{"--suggest выводит попытки, а не отчёт: уберите --report"};
    Apply(r, o);
  } catch (const BadOption& bad) {
    error = Escaped(bad.text);
    return std::nullopt;
  }
  return o;
}

// The options, their values, defaults and ranges stand also in the manual page and in the
// README's option block; tests/cli/cli_reference_test.py fails when the three part. Every line
// fits a console of 80 columns, and each example means the same in cmd.exe, PowerShell and sh
// (double quotes only, nothing those shells expand): tests/cli/help_examples_test.cpp runs them
// under sh and tests/windows/help_examples_cmd_test.cpp under cmd.
const char* HelpText() {
  return R"(Использование: lexivor-cli [ПАРАМЕТРЫ] СЛОВАРЬ
               lexivor-cli [ПАРАМЕТРЫ] --builtin forms|words|nouns
               lexivor-cli --erudit ДОСКА --rack ФИШКИ [--rules ФАЙЛ] [--top N]
               lexivor-cli --balda ДОСКА [--used СЛОВА] [--diagonal] [СЛОВАРЬ]

Выводит все слова СЛОВАРЯ (по слову в строке, в Windows-1251 или UTF-8,
см. --encoding), отвечающие всем заданным условиям, в порядке словаря и так,
как слово записано в файле.
СЛОВАРЬ «-» — стандартный ввод (как и ФАЙЛ «-» у --guesses, --thesaurus и
--stress; стандартный ввод читается только для одного из них). Канал, FIFO или
устройство читается один раз, до первого байта NUL, и отклоняется, если за две
секунды не дал ни одного байта.
Буквы — русские, в любом регистре; ё — отдельная буква.

Условия:
  --first БУКВЫ       слово начинается с одной из БУКВ
  --has БУКВЫ         в слове есть каждая из БУКВ
  --not БУКВЫ         в слове нет ни одной из БУКВ
  --count Б=N[,Б=N…]  буква Б встречается в слове ровно N раз, N 1..10
                      (Б считается и буквой --has)
  --pos Б=N[,Б=N…]    буква Б стоит на месте N (считая с 1), N 1..25
                      (Б считается и буквой --has)
  --length N          в слове ровно N букв, 2..25
  --ending ТЕКСТ      слово оканчивается на ТЕКСТ, 1..5 русских букв; не вместе
                      с --has, --not, --count или --pos
  --mask МАСКА        всё слово подходит под МАСКУ: буквы, ? — одна буква,
                      * — сколько угодно букв (и ни одной), @ — гласная,
                      # — согласная (ъ и ь — ни то ни другое), [ао] — одна
                      из букв в скобках, [^ао] — любая другая буква;
                      не больше 64 знаков; в командной строке — в двойных
                      кавычках, например "к??т?а", "*ость", "[кл]??т?а", "#@#"
  --not-at Б=N[,Б=N…] буква Б есть в слове, но не на месте N, N 1..25; букву
                      можно указать с несколькими местами ("а=1,а=3")
  --from БУКВЫ        слово составлено только из БУКВ, каждая не чаще, чем
                      указана; не вместе с --anagram
  --anagram БУКВЫ     слово составлено ровно из БУКВ, каждая столько раз,
                      сколько указана
  --meaning СЛОВО     слово связано по смыслу со СЛОВОМ: это слово из значений
                      СЛОВА в тезаурусе (синонимы, близкие и связанные слова,
                      антонимы) или начальная форма, в значениях которой есть
                      СЛОВО; е и ё не различаются. СЛОВО может быть фразой
                      кроссворда ("хищная птица"): с указателем связей
                      находятся и виды, названия, части, род; сначала фраза
                      целиком, затем её главное слово, а остальные слова
                      поднимают выше подходящие; самые вероятные слова
                      выводятся первыми, если не задан --sort. Неизвестное
                      СЛОВО отклоняется с перечнем того, что искалось
  --rhyme СЛОВО       слово рифмуется со СЛОВОМ: сначала точные рифмы, затем
                      неточные, в каждой группе сначала частые (см.
                      --commonness), при равной частоте в порядке словаря;
                      ни само СЛОВО, ни его формы не выводятся. Ударение в
                      СЛОВЕ — заглавной гласной или знаком ударения ("замОк",
                      "замо́к"), иначе по данным об ударениях или espeak-ng
  --guess СЛОВО=ЦВЕТА «5 букв»: будь слово ответом, оно окрасило бы СЛОВО так,
                      как говорят ЦВЕТА, по цифре на букву: 1 серый, 2 жёлтый,
                      3 зелёный (как клавиши игры); повторите для каждой
                      попытки, например --guess карта=12211
  --yo-as-ye          е и ё — одна буква в --guess и в словах словаря, а слово,
                      записанное и так и так, находится один раз (многие
                      словесные игры пишут е вместо ё)
Буква не может быть одновременно в --has (или --count, --pos) и в --not,
а также в --first и в --not.
Повторённые --first, --has, --not, --count, --pos, --not-at и --guess
складываются (--has к --has м — то же, что --has км); любой другой параметр
указывается один раз или повторно с тем же значением. Значение с запятой
берите в двойные кавычки ("о=2,т=1"): PowerShell делит его по запятой.
Условия, которым ни одно слово не может отвечать вместе (маска длиннее
--length, анаграмма с буквой из --not, буква маски там, где --pos ставит
другую…), отклоняются.

Словарь:
  --builtin ИМЯ       словарь, поставляемый с Lexivor, вместо СЛОВАРЯ: forms
                      (все формы слов), words (начальные формы) или nouns
                      (нарицательные существительные в именительном падеже,
                      для кроссвордов и словесных игр)
  --thesaurus ФАЙЛ    указатель слов по смыслу для --meaning (по умолчанию —
                      поставляемый с Lexivor, собранный при установке из
                      русского тезауруса mythes-ru из Debian)
  --relations ФАЙЛ    указатель связей слов для --meaning (по умолчанию —
                      поставляемый с Lexivor, если не задан --thesaurus;
                      собран при установке из mythes-ru, WordNet и словаря
                      Мюллера)
  --commonness ФАЙЛ   частотность слов для --sort common, --balda, --meaning и
                      --rhyme: слово, TAB и оценка 1..1000, в Windows-1251,
                      регистр и ё не важны; слова, которого нет в ФАЙЛЕ, идут
                      последними (по умолчанию — файл, поставляемый с Lexivor)
  --stress ФАЙЛ       ударения слов для --rhyme (по умолчанию — поставляемые с
                      Lexivor, собранные при установке)

«5 букв»:
  --suggest N         вывести вместо слов N лучших следующих попыток для
                      найденных слов (кандидатов), по одной в строке: слово,
                      TAB, ожидаемое число оставшихся кандидатов с двумя
                      знаками после точки, TAB, «+», если попытка может быть
                      ответом, иначе «-»; затем строку с числом кандидатов
  --guesses ФАЙЛ      допустимые попытки (по умолчанию — слова СЛОВАРЯ длины
                      кандидатов); читается так, как говорит --encoding,
                      как и СЛОВАРЬ
  --hard              трудный режим: попытка оставляет на их местах зелёные
                      буквы --guess и буквы --mask и --pos и содержит буквы,
                      отмеченные зелёным или жёлтым (столько раз, сколько
                      их отмечает одна строка), и буквы --has и --not-at
  --uniform           все кандидаты равновероятны; без него кандидат тем
                      вероятнее, чем слово частотнее (см. --commonness)

Эрудит:
  --erudit ДОСКА      вместо слов — все ходы на ДОСКЕ, лучшие первыми; строка
                      хода: очки, слово, строка,столбец начала, across или
                      down, фишки с клетками, слова поперёк (через TAB).
                      ДОСКА — 15 строк по 15 знаков: буква, . — пустая
                      клетка, заглавная буква — звёздочка вместо неё. Слова —
                      существительные Lexivor, если не задан СЛОВАРЬ.
                      Условия поиска слов (--length, --has…) с ним не задаются
  --rack ФИШКИ        фишки на руках, не больше семи: буквы и * (звёздочка);
                      вместе с фишками доски — не больше, чем их в наборе;
                      ё — это е, если в наборе нет фишки ё (как в Эрудите)
  --rules erudit|scrabble|ФАЙЛ
                      правила: erudit (по умолчанию), scrabble или файл
  --top N             только N лучших ходов, N 1..100000
Балда:
  --balda ДОСКА       все ходы на ДОСКЕ вместо слов, по одному в строке: слово,
                      TAB, новая буква, TAB, её клетка строка,столбец (с 1),
                      TAB, путь слова по клеткам; сначала длинные, затем частые.
                      ДОСКА — строки через /, точка — пустая клетка, доска
                      5x5, 6x6 или 7x7, например
                      "...../...../балда/...../.....";
                      словарь, если не задан, — nouns; полная средняя строка —
                      начальное слово, оно уже сыграно
  --used СЛОВА        сыгранные слова через запятую: "балда,балдахин"
  --diagonal          соседи и по диагонали (иначе по строке и столбцу)

Вывод:
  --report            вывести после слов отчёт о поиске
  --sort length|common|dictionary
                      порядок слов: length — сначала самые длинные, в порядке
                      словаря внутри одной длины; common — сначала самые
                      частые (см. --commonness), в порядке словаря при равной
                      частоте; dictionary (по умолчанию) — как они стоят
                      в словаре; отчёт от порядка не зависит
  --encoding cp1251|utf-8
                      кодировка СЛОВАРЯ (по умолчанию UTF-8, если файл
                      начинается с метки порядка байтов или его русские буквы
                      читаются как UTF-8, иначе cp1251)
  --output-encoding utf-8|cp1251
                      кодировка выводимых слов (по умолчанию utf-8); сообщения
                      в стандартный поток ошибок всегда в UTF-8
  -h, --help          показать эту справку
  --version           показать версию

Код выхода: 0 — слово найдено, 1 — не найдено ни одного, 2 — ошибка (неверный
параметр, нечитаемый файл, условия, по которым нельзя искать).

Примеры (одинаково в cmd.exe, PowerShell и sh):
  lexivor-cli --length 5 --has ао --not е words.txt
      слова из пяти букв с а и о, без е
  lexivor-cli --first к --pos т=3 --count о=2 words.txt
      на к, т — третья, ровно две о
  lexivor-cli --ending ость --report words.txt
      слова на -ость и отчёт о поиске
  lexivor-cli --mask "к??т?а" words.txt
      кроссворд: к, две буквы, т, буква, а
  lexivor-cli --mask "[кл]*[^н]ость" words.txt
      к или л в начале, -ость после любой буквы, кроме н
  lexivor-cli --guess слово=11121 --guess карта=11221 --builtin nouns
      «5 букв» после двух попыток, среди существительных Lexivor
  lexivor-cli --from аеклмо words.txt
      слова из букв набора «Эрудита»
  lexivor-cli --from аеклмо --sort length words.txt
      то же, сначала самые длинные
  lexivor-cli --meaning сон --length 6 --builtin words
      слова из шести букв, связанные по смыслу со словом сон
  lexivor-cli --meaning "хищная птица" --length 5 --builtin words
      ответ на вопрос кроссворда: пять букв, самые вероятные первыми
  lexivor-cli --rhyme "любовь" --builtin words
      рифмы к слову «любовь»: кровь, вновь…
  lexivor-cli --length 5 --suggest 5 words.txt
      пять лучших первых попыток
  lexivor-cli --guess слово=11121 --suggest 5 --builtin nouns
      пять лучших следующих попыток
)";
}

}  // namespace lexivor::cli

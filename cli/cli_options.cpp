// SPDX-License-Identifier: GPL-3.0-or-later
// Parsing lexivor-cli's options into the condition state.
#include "cli_options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <functional>
#include <map>

#include "built_in_dictionaries.h"
#include "condition_rules.h"
#include "cp1251.h"
#include "escaped_text.h"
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
  if (!bytes) throw BadOption{option + ": \"" + utf8 + "\" holds characters that are not Russian letters"};
  for (char c : *bytes) {
    int index = LetterIndex(static_cast<unsigned char>(c));
    if (index < 0)
      throw BadOption{option + ": \"" + cp1251::ToUtf8(std::string(1, c)) + "\" is not a Russian letter"};
    letters.push_back(index);
  }
  return letters;
}

int Number(const std::string& option, const std::string& text, int low, int high) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty() || value < low || value > high)
    throw BadOption{option + ": \"" + text + "\" is not a number from " + std::to_string(low) + " to " +
                    std::to_string(high)};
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
    if (eq == std::string::npos) throw BadOption{option + ": \"" + item + "\" is not of the form LETTER=NUMBER"};
    std::vector<int> letter = Letters(option, item.substr(0, eq));
    if (letter.size() != 1) throw BadOption{option + ": \"" + item + "\" must name exactly one letter"};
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
  if (utf8.empty()) throw BadOption{option + ": give Russian letters, ?, *, @, # or letters in brackets"};
  const std::string bytes = Cp1251ByCharacter(utf8);
  if (const MaskReading mask = ReadMask(bytes); mask.error)
    throw BadOption{option + ": " + cp1251::ToUtf8(MaskErrorText(*mask.error))};
  return *NormalMask(bytes);
}

// One word: Russian letters, with hyphens between them (кто-то), as given.
std::string Word(const std::string& option, const std::string& utf8) {
  auto bytes = cp1251::FromUtf8(utf8);
  if (!bytes) throw BadOption{option + ": \"" + utf8 + "\" holds characters that are not Russian letters"};
  if (bytes->empty()) throw BadOption{option + ": give one Russian word"};
  for (char c : *bytes)
    if (c != '-' && LetterIndex(static_cast<unsigned char>(c)) < 0)
      throw BadOption{option + ": \"" + cp1251::ToUtf8(std::string(1, c)) + "\" is not a Russian letter or a hyphen"};
  return *bytes;
}

// The letters of a rack, lower case, in the order given.
std::string Rack(const std::string& option, const std::string& utf8) {
  std::string rack;
  for (int l : Letters(option, utf8)) rack += LowAlfavit[l];
  if (rack.empty()) throw BadOption{option + ": give at least one Russian letter"};
  return rack;
}

// "WORD=MARKS": a guess of Russian letters and one mark a letter, 1 grey, 2 yellow, 3 green.
GuessClue Guess(const std::string& option, const std::string& text) {
  const size_t eq = text.find('=');
  if (eq == std::string::npos) throw BadOption{option + ": \"" + text + "\" is not of the form WORD=MARKS"};
  std::string guess;
  for (int l : Letters(option, text.substr(0, eq))) guess += LowAlfavit[l];
  const std::string marks = text.substr(eq + 1);
  const std::optional<ColourPattern> colours = ParseMarks(marks);
  if (guess.size() < 2 || guess.size() > kMaxGuessLength)
    throw BadOption{option + ": \"" + text + "\": the word has 2 to 25 letters"};
  if (!colours || marks.size() != guess.size())
    throw BadOption{option + ": \"" + text + "\": give one mark a letter, 1 grey, 2 yellow or 3 green"};
  return {guess, *colours};
}

std::string LetterName(int index) { return cp1251::ToUtf8(std::string(1, LowAlfavit[index])); }

Encoding EncodingOf(const std::string& option, const std::string& name) {
  if (name == "cp1251" || name == "windows-1251") return Encoding::Cp1251;
  if (name == "utf-8" || name == "utf8") return Encoding::Utf8;
  throw BadOption{option + ": unknown encoding \"" + name + "\" (cp1251 or utf-8)"};
}

ResultOrder OrderOf(const std::string& option, const std::string& name) {
  if (name == "length") return ResultOrder::LongestFirst;
  if (name == "dictionary") return ResultOrder::Dictionary;
  throw BadOption{option + ": unknown order \"" + name + "\" (length or dictionary)"};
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
    case kFirstCol: return "a first letter (--first)";
    case kYesCol: return "present (--has, --count, --pos)";
    default: return "absent (--not)";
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
          throw BadOption{"the letter " + LetterName(x) + " cannot be both " + MarkNamed(pair.mark) + " and " +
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
  if (!dictionary) throw BadOption{option + ": \"" + name + "\" is none of the built-in dictionaries forms, words, nouns"};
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
        throw BadOption{option + ": the letter " + LetterName(letter) + " is given twice, with " + std::to_string(m) +
                        " and " + std::to_string(n)};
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
      throw BadOption{option + " is given twice with different values, \"" + at->second.second + "\" and \"" + given +
                      "\""};
  }

 private:
  std::map<std::string, std::pair<std::string, std::string>> values_;
};

// A rack's letters in one order: racks with the same letters are the same value.
std::string Sorted(std::string rack) {
  std::sort(rack.begin(), rack.end());
  return rack;
}

// A board's fault as one line, squares counted from 1 as the moves name them.
std::string BoardFaultText(const std::string& option, const BaldaBoardFault& fault) {
  using Kind = BaldaBoardFault::Kind;
  const auto number = [](int n) { return std::to_string(n + 1); };
  switch (fault.kind) {
    case Kind::BadCharacter:
      return option + ": \"" + cp1251::ToUtf8(std::string(1, static_cast<char>(fault.character))) + "\" at " +
             number(fault.row) + "," + number(fault.col) + " is neither a Russian letter nor . for an empty square";
    case Kind::RowLength:
      return option + ": row " + number(fault.row) + " has " + std::to_string(fault.length) +
             " squares, but the first row has another number";
    case Kind::Size:
      return option + ": " + std::to_string(fault.row) + " rows of " + std::to_string(fault.length) +
             " squares; give 5, 6 or 7 rows of as many squares, separated by /";
    case Kind::NoLetters: break;
  }
  return option + ": the board has no letters; give at least the starting word";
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
    if (word.empty()) throw BadOption{option + ": give words separated by commas, e.g. балда,балдахин"};
    words.push_back(word);
    at = comma + 1;
  }
  return words;
}

// Balda's moves are their own search: only the options that choose the words and how they
// are read and printed go with --balda.
void CheckBalda(const CliOptions& o, const std::vector<std::string>& given) {
  static const std::vector<std::string> withBalda = {"--balda", "--used", "--diagonal", "--builtin", "--encoding",
                                                     "--output-encoding"};
  if (!o.balda) {
    if (!o.used.empty() || o.diagonal) throw BadOption{"--used and --diagonal go with --balda"};
    return;
  }
  for (const std::string& option : given)
    if (std::find(withBalda.begin(), withBalda.end(), option) == withBalda.end())
      throw BadOption{option + " does not go with --balda"};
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
           if (letters.empty() || letters.size() > 5) throw BadOption{opt + ": give 1 to 5 Russian letters"};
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
           if (v.empty()) throw BadOption{opt + " needs a file name"};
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
           once.Take(opt, std::to_string(static_cast<int>(o.order)), v);
         }},
        {"--meaning", [&](auto& opt, auto& v) { o.meaning = Word(opt, v); once.Take(opt, MeaningKey(o.meaning), v); }},
        {"--thesaurus", [&](auto& opt, auto& v) { once.Take(opt, v, v); o.thesaurus = v; }},
        {"--builtin", [&](auto& opt, auto& v) { builtIn = BuiltIn(opt, v); once.Take(opt, builtIn, v); }},
        {"--balda", [&](auto& opt, auto& v) { o.balda = Board(opt, v); once.Take(opt, v, v); }},
        {"--used",
         [&](auto& opt, auto& v) {
           for (std::string& word : UsedWords(opt, v)) o.used.push_back(std::move(word));
         }},
    };
    bool optionsEnd = false;
    std::vector<std::string> given;  // the options named, for those that go with --balda only
    for (size_t i = 0; i < args.size(); ++i) {
      const std::string& arg = args[i];
      if (optionsEnd || arg.size() < 2 || arg[0] != '-') {
        positional.push_back(arg);
        continue;
      }
      if (arg == "--") { optionsEnd = true; continue; }
      if (arg == "-h" || arg == "--help") { o.help = true; continue; }
      if (arg == "--version") { o.version = true; continue; }
      const size_t eq = arg.find('=');
      const std::string name = arg.substr(0, eq);
      given.push_back(name);
      if (arg == "--report") { o.report = true; continue; }
      if (arg == "--hard") { o.hard = true; continue; }
      if (arg == "--yo-as-ye") { o.game.Fold = YoFold::AsYe; continue; }
      if (arg == "--diagonal") { o.diagonal = true; continue; }
      auto handler = withValue.find(name);
      if (handler == withValue.end()) throw BadOption{"unknown option \"" + arg + "\" (see --help)"};
      if (eq != std::string::npos) {
        handler->second(name, arg.substr(eq + 1));
      } else {
        if (i + 1 >= args.size()) throw BadOption{name + " needs a value"};
        handler->second(name, args[++i]);
      }
    }
    if (o.help || o.version) return o;
    if (!o.game.From.empty() && !o.game.Anagram.empty())
      throw BadOption{"--from and --anagram cannot be combined: give one of them"};
    CheckBalda(o, given);
    // Балда takes common nouns in the nominative singular: the built-in nouns unless told.
    if (o.balda && builtIn.empty() && positional.empty()) builtIn = BuiltIn("--builtin", "nouns");
    if (!builtIn.empty()) {
      if (!positional.empty()) throw BadOption{"--builtin and a DICTIONARY given: name one dictionary"};
      positional.push_back(builtIn);
    }
    if (positional.empty()) throw BadOption{"no dictionary given (see --help)"};
    if (positional.size() > 1) throw BadOption{"more than one dictionary given: \"" + positional[1] + "\""};
    o.dictionary = positional[0];
    // Standard input is read once: a second file named "-" would be read empty.
    if ((o.dictionary == "-") + (o.guesses == "-") + (o.thesaurus == "-") > 1)
      throw BadOption{"standard input (-) can be read only once: give it as one file only"};
    if (!o.meaning.empty() && o.thesaurus.empty()) o.thesaurus = Utf8Path(BuiltInThesaurusPath());
    if (!o.suggest && (o.hard || !o.guesses.empty())) throw BadOption{"--guesses and --hard go with --suggest"};
    if (o.game.Fold == YoFold::AsYe && !o.suggest && o.game.Guesses.empty())
      throw BadOption{"--yo-as-ye goes with --guess or --suggest"};
    if (o.suggest && o.report) throw BadOption{"--suggest prints guesses, not the report: leave out --report"};
    Apply(r, o);
  } catch (const BadOption& bad) {
    error = Escaped(bad.text);
    return std::nullopt;
  }
  return o;
}

// The options, their values, defaults and ranges stand also in the manual page and in the
// README's option block; tests/cli/cli_reference_test.py fails when the three part.
const char* HelpText() {
  return R"(Usage: lexivor-cli [OPTIONS] DICTIONARY
       lexivor-cli [OPTIONS] --builtin forms|words|nouns
       lexivor-cli --balda BOARD [--used WORDS] [--diagonal] [DICTIONARY]

Prints every word of DICTIONARY (one word a line, Windows-1251 or UTF-8, see --encoding) that
meets all the conditions given, in dictionary order and exactly as the word stands in the file.
DICTIONARY - is standard input (so is FILE - of --guesses and --thesaurus, one of them only).
A pipe, FIFO or device is read once, up to its first NUL byte, and refused when it gives
no first bytes within two seconds.
Letters are Russian letters in either case; ё is a letter of its own.

Conditions:
  --first LETTERS     the word begins with one of LETTERS
  --has LETTERS       each of LETTERS occurs in the word
  --not LETTERS       none of LETTERS occurs in the word
  --count L=N[,L=N…]  letter L occurs exactly N times, N 1..10 (L also counts as --has)
  --pos L=N[,L=N…]    letter L stands at position N (from 1), N 1..25 (L also counts as --has)
  --length N          the word has exactly N letters, 2..25
  --ending TEXT       the word ends in TEXT, 1..5 Russian letters; not together with
                      --has, --not, --count or --pos
  --mask MASK         the whole word matches MASK: letters, ? for one letter, * for any
                      run of letters (none too), @ for a vowel, # for a consonant (ъ and
                      ь are neither), [ао] for one of the letters in brackets, [^ао] for
                      any other letter; at most 64 marks; e.g. к??т?а, *ость, п*к,
                      [кл]??т?а, #@#@#
  --not-at L=N[,L=N…] letter L occurs in the word, but not at position N, N 1..25; a letter
                      may be given with several positions (а=1,а=3)
  --from LETTERS      the word uses only LETTERS, each at most as often as given; not
                      together with --anagram
  --anagram LETTERS   the word uses exactly LETTERS, each exactly as often as given
  --meaning WORD      the word is related in meaning to WORD: a word of WORD's senses in the
                      thesaurus (synonyms, similar and related terms, antonyms) or a head word
                      whose senses hold WORD; single words only, е and ё taken alike. A WORD
                      the thesaurus does not know is refused
  --guess WORD=MARKS  "5 букв": the word, were it the answer, would colour WORD as MARKS
                      says, one digit a letter: 1 grey, 2 yellow, 3 green (the board's
                      keys); repeat it for each guess, e.g. --guess карта=12211
  --yo-as-ye          е and ё are one letter in --guess and in the dictionary's words, and a
                      word spelled both ways is found once (many word games write е for ё)
A letter cannot be both in --has (or --count, --pos) and --not, nor in --first and --not.
Repeated, --first, --has, --not, --count, --pos, --not-at and --guess add up (--has к --has м
is --has км); any other option is given once, or again with the same value.
Conditions that no word can meet together (a mask longer than --length, an anagram with a
letter of --not, a mask letter where --pos puts another…) are refused.

Dictionary:
  --builtin NAME      a dictionary that comes with Lexivor instead of DICTIONARY: forms
                      (every word form), words (the head words) or nouns (common nouns in
                      the nominative, for crosswords and word games)
  --thesaurus FILE    the index of words by meaning for --meaning (default: the one that
                      comes with Lexivor, made at set-up from the Russian thesaurus of
                      Debian's mythes-ru by scripts/dictionary/thesaurus.py)

"5 букв":
  --suggest N         print the N best next guesses for the words found (the candidates)
                      instead of the words, one a line: the word, a TAB, the expected number
                      of candidates left with two decimals, a TAB, + when the guess may be
                      the answer, else -; then a line with the number of candidates
  --guesses FILE      the allowed guesses (default: DICTIONARY's words of the candidates'
                      length); read as --encoding says, as DICTIONARY is
  --hard              hard mode: a guess keeps the green letters of --guess and the letters
                      of --mask and --pos at their places, and uses the letters marked green
                      or yellow (as often as one row marks them) and those of --has and --not-at

Балда:
  --balda BOARD       все ходы на доске BOARD вместо слов, по одному в
                      строке: слово, TAB, новая буква, TAB, её клетка
                      строка,столбец (с 1), TAB, путь слова по клеткам;
                      сначала длинные слова. BOARD - строки через /,
                      точка - пустая клетка, доска 5x5, 6x6 или 7x7,
                      например "...../...../балда/...../.....";
                      словарь, если не задан, - nouns; полная средняя
                      строка - начальное слово, оно уже сыграно
  --used WORDS        сыгранные слова через запятую: "балда,балдахин"
  --diagonal          соседи и по диагонали (иначе по строке и столбцу)

Output:
  --report                       print the search report after the words
  --sort length|dictionary       order of the words: length, the longest first, in dictionary
                                 order within a length; dictionary (the default), as they
                                 stand; the report is the same either way
  --encoding cp1251|utf-8        encoding of DICTIONARY (default: UTF-8 when the file opens
                                 with the byte-order mark or its Russian letters read as
                                 UTF-8, else cp1251)
  --output-encoding utf-8|cp1251 encoding of the words printed (default utf-8); messages
                                 on standard error are UTF-8
  -h, --help                     show this help
  --version                      show the version

Exit status: 0 when a word was found, 1 when none, 2 on an error (bad option, unreadable file,
conditions that cannot be searched for).

Examples:
  lexivor-cli --length 5 --has ао --not е words.txt      five-letter words with а and о, without е
  lexivor-cli --first к --pos т=3 --count о=2 words.txt  к…, т third, exactly two о
  lexivor-cli --ending ость --report words.txt            words ending in -ость, with the report
  lexivor-cli --mask 'к??т?а' words.txt                    a crossword clue: к, two letters, т, one, а
  lexivor-cli --mask '[кл]*[^н]ость' words.txt             к or л first, -ость after any letter but н
  lexivor-cli --guess слово=11121 --guess карта=11212 --builtin nouns
                                                         "5 букв" after two guesses, among the
                                                         nouns Lexivor comes with
  lexivor-cli --from аеклмо words.txt                     words from an Эрудит rack
  lexivor-cli --from аеклмо --sort length words.txt       the same, the longest first
  lexivor-cli --meaning сон --length 6 --builtin words    six-letter words related to сон
  lexivor-cli --length 5 --suggest 5 words.txt            the five best first guesses
  lexivor-cli --guess слово=11121 --suggest 5 --builtin nouns   the five best next ones
  lexivor-cli --balda "...../...../балда/...../....." --used "фалда"
                                             ходы Балды, кроме слова фалда
)";
}

}  // namespace lexivor::cli

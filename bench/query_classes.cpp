// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the query classes through the same writers the letter grid uses (SetMark,
// SetNumber), so field and cell text agree as they do in the window.
#include "query_classes.h"

#include <cstdlib>

#include "cp1251.h"
#include "rhyme_condition.h"
#include "stress_index.h"
#include "thesaurus.h"

namespace lexivor::bench {
namespace {

// Row of a Russian letter given in UTF-8.
int Row(const char* utf8Letter) { return LetterIndex(static_cast<unsigned char>(cp1251::Literal(utf8Letter)[0])); }

QueryClass FirstLetterOnly() {
  QueryClass q{"first_letter_k", {}, {}};
  q.settings.FirstCheck = true;
  q.state.SetMark(kFirstCol, Row("к"), true);
  return q;
}

QueryClass LengthOnly() {
  QueryClass q{"length_7", {}, {}};
  q.settings.DlinaCheck = true;
  q.settings.Dlina = 7;
  return q;
}

QueryClass TwoLettersPresent() {
  QueryClass q{"present_o_t", {}, {}};
  q.settings.YesCheck = true;
  q.state.SetMark(kYesCol, Row("о"), true);
  q.state.SetMark(kYesCol, Row("т"), true);
  return q;
}

// First letter К; О and Т present; А absent; О twice; Т at position 3; length 5; ending "ок".
QueryClass EverySwitch() {
  QueryClass q{"every_switch", {}, {}};
  PoiskSettings& s = q.settings;
  s.FirstCheck = s.YesCheck = s.NoCheck = s.VsegoCheck = s.PosCheck = s.DlinaCheck = s.LastCheck = true;
  s.Dlina = 5;
  s.LastText = cp1251::Literal("ок");
  q.state.SetMark(kFirstCol, Row("к"), true);
  q.state.SetMark(kYesCol, Row("о"), true);
  q.state.SetMark(kYesCol, Row("т"), true);
  q.state.SetMark(kNoCol, Row("а"), true);
  q.state.SetNumber(kVsegoCol, Row("о"), 2);
  q.state.SetNumber(kPosCol, Row("т"), 3);
  return q;
}

QueryClass Ending() {
  QueryClass q{"ending_ost", {}, {}};
  q.settings.LastCheck = true;
  q.settings.LastText = cp1251::Literal("ость");
  return q;
}

QueryClass ThreeVowelsAbsent() {
  QueryClass q{"absent_a_o_e", {}, {}};
  q.settings.NoCheck = true;
  for (const char* letter : {"а", "о", "е"}) q.state.SetMark(kNoCol, Row(letter), true);
  return q;
}

// О exactly twice and Т at position 3 (matcher 5: presence, count, position).
QueryClass CountAndPosition() {
  QueryClass q{"count_o2_pos_t3", {}, {}};
  PoiskSettings& s = q.settings;
  s.YesCheck = s.VsegoCheck = s.PosCheck = true;
  q.state.SetMark(kYesCol, Row("о"), true);
  q.state.SetMark(kYesCol, Row("т"), true);
  q.state.SetNumber(kVsegoCol, Row("о"), 2);
  q.state.SetNumber(kPosCol, Row("т"), 3);
  return q;
}

QueryClass Game(const char* name, GameConditions game) {
  QueryClass q{name, {}, {}, std::move(game)};
  return q;
}

NotAt NotAtOf(const char* utf8Letter, uint8_t place) { return {cp1251::Literal(utf8Letter)[0], place}; }

// р third, о in the word but not first, к and т absent: a position after three guesses.
QueryClass FiveLetters() {
  QueryClass q = Game("five_letters", {cp1251::Literal("??р??"), {NotAtOf("о", 1)}, "", "", ""});
  q.settings.NoCheck = true;
  for (const char* letter : {"к", "т"}) q.state.SetMark(kNoCol, Row(letter), true);
  return q;
}

// "5 букв" rows as lexivor-cli's --guess WORD=MARKS gives them.
QueryClass Guesses(const char* name, std::vector<std::pair<const char*, const char*>> rows, YoFold fold = YoFold::Apart) {
  GameConditions game;
  for (auto [word, marks] : rows) game.Guesses.push_back({cp1251::Literal(word), *ParseMarks(marks)});
  game.Fold = fold;
  return Game(name, std::move(game));
}

}  // namespace

std::vector<QueryClass> GameQueryClasses() {
  using cp1251::Literal;
  return {Game("mask_k??t?a", {Literal("к??т?а"), {}, "", "", ""}),
          Game("mask_?????", {Literal("?????"), {}, "", "", ""}),
          Game("mask_p*k", {Literal("п*к"), {}, "", "", ""}),
          Game("mask_*ost", {Literal("*ость"), {}, "", "", ""}),
          // Sets of letters: first letters from a set; a length, first letters all consonants;
          // a set at a place from the end, the file read again.
          Game("mask_[kp]*ka", {Literal("[кп]*ка"), {}, "", "", ""}),
          Game("mask_#@#@#", {Literal("#@#@#"), {}, "", "", ""}),
          Game("mask_?[ao]??[^aeiou]", {Literal("?[ао]??[^аеиоу]"), {}, "", "", ""}),
          Game("mask_*[^n]ost", {Literal("*[^н]ость"), {}, "", "", ""}),
          Game("not_at_a2_a3", {"", {NotAtOf("а", 2), NotAtOf("а", 3)}, "", "", ""}),
          FiveLetters(),
          Game("from_aeklmo", {"", {}, Literal("аеклмо"), "", ""}),
          Game("anagram_aeklmo", {"", {}, "", Literal("аеклмо"), ""}),
          // Both а yellow: two а at least, neither second nor last.
          Guesses("guess_karta_12112", {{"карта", "12112"}}),
          Guesses("guesses_slovo_karta_metro", {{"слово", "11121"}, {"карта", "11221"}, {"метро", "13321"}}),
          // The folded list is made by the first search on a dictionary and kept.
          Guesses("guess_yo_as_ye_elka", {{"ёлкам", "33111"}}, YoFold::AsYe)};
}

std::vector<QueryClass> MeaningQueryClasses() {
  const auto thesaurus = Thesaurus::ReadFile(ThesaurusPath());
  const auto meaning = [&](const char* name, const char* word, const char* mask) {
    GameConditions game;
    game.Meaning = LookUpMeaning(*thesaurus, cp1251::Literal(word));
    game.Mask = cp1251::Literal(mask);
    return Game(name, std::move(game));
  };
  // сон relates 22 words of 12 first letters, хороший 52 of 17: many candidates by the first
  // letters; смелый with a crossword's length.
  return {meaning("meaning_son", "сон", ""), meaning("meaning_khoroshiy", "хороший", ""),
          meaning("meaning_smelyi_??????", "смелый", "??????")};
}

std::vector<std::string> RhymeWords() {
  // любовь: a few exact rhymes among many near ones (-ов); луна: an open rhyme, some hundreds
  // of words in -на; читать: the infinitives in -ать, tens of thousands of forms.
  return {cp1251::Literal("любовь"), cp1251::Literal("луна"), cp1251::Literal("читать")};
}

std::vector<QueryClass> RhymeQueryClasses() {
  std::unique_ptr<StressIndex> index;
  try {
    index = StressIndex::Read(StressPath());
  } catch (const std::exception&) {
    return {};  // a dictionary folder made before the stress data
  }
  std::vector<QueryClass> classes;
  for (const char* name : {"rhyme_lyubov", "rhyme_luna", "rhyme_chitat"}) {
    const std::string word = RhymeWords()[classes.size()];
    GameConditions game;
    game.Rhyme = LookUpRhymes(*index, word, KnownStress(*index, word));
    classes.push_back(Game(name, std::move(game)));
  }
  return classes;
}

std::vector<QueryClass> OrderedQueryClasses() {
  // The words of first letter к, some sixty thousand, and the words of a rack, which have no
  // one length: the first is the larger sort, the second the search that wants it.
  QueryClass many = FirstLetterOnly();
  QueryClass rack = Game("from_aeklmo", {"", {}, cp1251::Literal("аеклмо"), "", ""});
  for (QueryClass* q : {&many, &rack}) {
    q->name += "_longest_first";
    q->order = ResultOrder::LongestFirst;
  }
  return {many, rack};
}

std::vector<QueryClass> QueryClasses() {
  return {FirstLetterOnly(), LengthOnly(),       TwoLettersPresent(), EverySwitch(),
          Ending(),          ThreeVowelsAbsent(), CountAndPosition()};
}

std::string ThesaurusPath() { return LEXIVOR_DICT_DIR "/russian-thesaurus.idx"; }
std::string RelationsPath() { return LEXIVOR_DICT_DIR "/russian-relations.idx"; }
std::string CommonnessPath() { return LEXIVOR_DICT_DIR "/russian-commonness.txt"; }

std::string StressPath() { return LEXIVOR_DICT_DIR "/russian-stress.txt"; }

std::string DictionaryPath() {
  if (const char* path = std::getenv("LEXIVOR_DICT")) return path;
  return LEXIVOR_DICT_DIR "/russian-forms.txt";
}

}  // namespace lexivor::bench

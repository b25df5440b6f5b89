// SPDX-License-Identifier: GPL-3.0-or-later
// Crossword clues: the index of words by relation read and halved, a clue answered by each
// relation, by its whole phrase, by its head noun with the other words breaking ties, by the
// noun after a head that names a relation; the ranking, with the words' commonness and without;
// a clue nothing answers, named.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "clue.h"
#include "commonness.h"
#include "relations.h"
#include "test_support.h"
#include "thesaurus.h"

namespace lexivor {
namespace {

using test::U;
using test::W;
using Words = std::vector<std::string>;

// A small index in the format the set-up writes: sorted by the bytes of the keys.
const Relations& Fixture() {
  static const Relations relations{W(
      "#lexivor-relations 1\r\n"
      "береза|a50:дерево\r\n"
      "дерево|k80:дуб|k70:береза|p40:ствол|s30:древо\r\n"
      "зверь|k60:заяц|k50:волк|k40:лиса\r\n"
      "книга|p60:глава|k40:роман\r\n"
      "морская птица|a90:птица|a70:животное|k60:чайка\r\n"
      "нога|p60:колено|k50:посох\r\n"
      "ноги|s50:лапы\r\n"
      "порода|s50:сорт\r\n"
      "птица|k90:орел|k60:сокол|p30:клюв|a20:животное\r\n"
      "река|n90:Волга|n80:Обь|k20:приток\r\n"
      "сибирь|p60:Обь\r\n"
      "собака|k60:мопс|k50:дог|a40:животное\r\n"
      "сокол|a70:птица|k40:кречет\r\n"
      "хищная птица|k99:сокол|k50:ястреб\r\n"
      "хищник|k70:волк|k60:сокол\r\n"
      "часть|s40:доля|s30:глава\r\n")};
  return relations;
}

const Thesaurus& Synonyms() {
  static const Thesaurus thesaurus{W("спать|дремать|почивать\r\n")};
  return thesaurus;
}

// The related words of a clue, best first, in UTF-8.
Words Ranked(const MeaningCondition& meaning) {
  Words words;
  for (const std::string& word : RankedByClue(meaning, meaning.Related)) words.push_back(U(word));
  words.erase(std::unique(words.begin(), words.end()), words.end());
  return words;
}

TEST(Clue, EachRelationAnswersAClueWithItsBestWordFirst) {
  const struct {
    const char* clue;
    const char* first;
    Relation relation;
  } cases[] = {
      {"дерево", "дуб", Relation::Kind},         // kinds of a thing
      {"река", "Волга", Relation::Instance},     // named instances, as the word list spells them
      {"береза", "дерево", Relation::KindOf},    // what it is a kind of
      {"порода", "сорт", Relation::Synonym},     // the thesaurus's synonyms, in the index too
      {"КНИГА", "глава", Relation::Part},        // either case
      {"берёза", "дерево", Relation::KindOf},    // ё as е
  };
  for (const auto& c : cases) {
    const MeaningCondition meaning = LookUpClue(&Fixture(), Synonyms(), W(c.clue));
    ASSERT_FALSE(meaning.Related.empty()) << c.clue;
    EXPECT_EQ(Ranked(meaning).front(), c.first) << c.clue;
    EXPECT_EQ(meaning.Relations.front(), c.relation) << c.clue;
    EXPECT_EQ(meaning.Unknown, "") << c.clue;
  }
}

TEST(Clue, AWholePhraseTheIndexHoldsIsTakenBeforeItsWords) {
  const MeaningCondition meaning = LookUpClue(&Fixture(), Synonyms(), W("Хищная  птица"));
  EXPECT_EQ(U(meaning.Word), "хищная птица");
  EXPECT_EQ(U(meaning.Answered), "хищная птица");
  // The phrase's words first (not орел, the first kind of птица), then its head noun's, which
  // answer where the phrase's few fall short; хищный's stem (хищник) puts сокол first of them.
  EXPECT_EQ(Ranked(meaning), (Words{"сокол", "ястреб", "орел", "клюв", "животное"}));
  // Each link is told by what gave it, so a list can name the phrase or the head noun.
  ASSERT_EQ(meaning.From.size(), meaning.Related.size());
  for (size_t i = 0; i < meaning.Related.size(); ++i) {
    const std::string word = U(meaning.Related[i]);
    if (word == "ястреб") EXPECT_EQ(U(meaning.From[i]), "хищная птица");
    if (word == "орел" || word == "животное") EXPECT_EQ(U(meaning.From[i]), "птица") << word;
  }
}

TEST(Clue, APhraseTheIndexLacksIsAnsweredByItsHeadNounWithTheOtherWordsBreakingTies) {
  // зверь heads the phrase; хищный opens хищник, which links волк: волк goes above заяц.
  MeaningCondition meaning = LookUpClue(&Fixture(), Synonyms(), W("хищный зверь"));
  EXPECT_EQ(U(meaning.Answered), "зверь");
  EXPECT_EQ(Ranked(meaning), (Words{"волк", "заяц", "лиса"}));
  // A noun after the head, in the genitive, raises the words its own line links: Обь above Волга.
  meaning = LookUpClue(&Fixture(), Synonyms(), W("река в Сибири"));
  EXPECT_EQ(U(meaning.Answered), "река");
  EXPECT_EQ(Ranked(meaning), (Words{"Обь", "Волга", "приток"}));
  // An unknown modifier changes nothing: the head's order stands.
  meaning = LookUpClue(&Fixture(), Synonyms(), W("река в абырвалге"));
  EXPECT_EQ(Ranked(meaning), (Words{"Волга", "Обь", "приток"}));
}

TEST(Clue, AHeadThatNamesARelationAsksForItOfTheNounAfterIt) {
  // порода собак: the kinds of собака (the genitive taken back to the word the index knows).
  MeaningCondition meaning = LookUpClue(&Fixture(), Synonyms(), W("порода собак"));
  EXPECT_EQ(U(meaning.Answered), "собака");
  EXPECT_EQ(Ranked(meaning).front(), "мопс");
  // часть дерева: its parts above its kinds, and часть's own words kept below them.
  meaning = LookUpClue(&Fixture(), Synonyms(), W("часть дерева"));
  EXPECT_EQ(Ranked(meaning), (Words{"ствол", "дуб", "береза", "доля", "древо", "глава"}));
}

TEST(Clue, AClueOfSeveralWordsAsksForAThingOfItsKindNotForItselfNorWhatItIsAKindOf) {
  // морская птица links птица and животное above чайка: the clue's own word goes last, and
  // животное, what a seabird is a kind of, below the kind.
  const Words ranked = Ranked(LookUpClue(&Fixture(), Synonyms(), W("морская птица")));
  ASSERT_GE(ranked.size(), 3u);
  EXPECT_EQ(ranked[0], "чайка");
  EXPECT_EQ(ranked[1], "животное");
  EXPECT_EQ(ranked.back(), "птица");
  // A word alone still has what it is a kind of first where that scores highest: сокол → птица.
  EXPECT_EQ(Ranked(LookUpClue(&Fixture(), Synonyms(), W("сокол"))).front(), "птица");
}

TEST(Clue, AGenitiveThatIsAKeyOfItsOwnIsStillTakenBackToItsNominative) {
  // ноги is a key too (a plural's synonyms), but часть ноги asks for the parts of нога.
  const MeaningCondition meaning = LookUpClue(&Fixture(), Synonyms(), W("часть ноги"));
  EXPECT_EQ(U(meaning.Answered), "нога");
  EXPECT_EQ(Ranked(meaning).front(), "колено");
}

TEST(Clue, AClueNothingAnswersSaysWhatWasTried) {
  EXPECT_EQ(U(LookUpClue(&Fixture(), Synonyms(), W("абырвалг")).Unknown),
            "Слово «абырвалг» не найдено ни в словаре синонимов, ни в указателе связей");
  const MeaningCondition phrase = LookUpClue(&Fixture(), Synonyms(), W("синяя абырвалга"));
  EXPECT_TRUE(phrase.Related.empty());
  EXPECT_EQ(U(UnknownMeaningMessage(phrase)),
            "Не найдено ни фразы «синяя абырвалга», ни слов «синяя», «абырвалга» ни в словаре синонимов, "
            "ни в указателе связей");
  // Without the index, a word the thesaurus lacks gets the thesaurus's own message.
  const MeaningCondition alone = LookUpClue(nullptr, Synonyms(), W("кот"));
  EXPECT_EQ(U(UnknownMeaningMessage(alone)), "Слово «кот» не найдено в словаре синонимов");
}

TEST(Clue, WithoutTheIndexAWordHasTheThesaurusWordsUnranked) {
  const MeaningCondition meaning = LookUpClue(nullptr, Synonyms(), W("Спать"));
  const MeaningCondition plain = LookUpMeaning(Synonyms(), W("Спать"));
  EXPECT_EQ(meaning.Word, plain.Word);
  EXPECT_EQ(meaning.Related, plain.Related);
  EXPECT_TRUE(meaning.Scores.empty());
  // In the index, a word it lacks falls back to the thesaurus, ranked in its order.
  const MeaningCondition ranked = LookUpClue(&Fixture(), Synonyms(), W("спать"));
  EXPECT_EQ(Ranked(ranked), (Words{"дремать", "почивать"}));
}

TEST(Clue, RankingPutsTheHigherScoreFirstAndKeepsTheOrderOfTies) {
  MeaningCondition meaning;
  meaning.Related = {W("а"), W("Бе"), W("ве"), W("ге")};
  meaning.Relations = {Relation::Kind, Relation::Kind, Relation::Kind, Relation::Kind};
  meaning.Scores = {10, 50, 10, 50};
  // Words as the list spells them: case and ё aside; a word the clue lacks goes last.
  EXPECT_EQ(RankedByClue(meaning, {W("д"), W("ве"), W("а"), W("бе"), W("гё")}),
            (Words{W("бе"), W("гё"), W("ве"), W("а"), W("д")}));
}

// The words of a list (UTF-8, in the list's order) ranked for `clue`, in UTF-8.
Words RankedFromList(const Relations& relations, const char* clue, const Words& list, const Commonness* commonness) {
  Words cp1251;
  for (const std::string& word : list) cp1251.push_back(W(word));
  Words ranked;
  for (const std::string& word : RankedByClue(LookUpClue(&relations, Synonyms(), W(clue)), cp1251, commonness))
    ranked.push_back(U(word));
  return ranked;
}

TEST(Clue, CommonnessLiftsTheCommonWordAmongLikeScoresAndLeavesTheRestAsTheyRank) {
  static const Relations relations{W(
      "#lexivor-relations 1\r\n"
      "зверь|k60:заяц|k50:волк\r\n"
      "корабль|k90:баркас|k30:фрегат\r\n"
      "река|k50:протока|n50:Обь\r\n"
      "рыба|k40:налим|k35:окунь\r\n"
      "фрукт|k25:папайя|k25:яблоко\r\n"
      "хищник|k70:волк\r\n")};
  // налим and Обь have no score; протока a middling one.
  const Commonness scores{W("баркас\t100\r\nфрегат\t855\r\nпапайя\t743\r\nяблоко\t940\r\n"
                            "окунь\t823\r\nпротока\t700\r\nзаяц\t950\r\nволк\t10\r\n")};
  const struct {
    const char* clue;
    Words list;
    Words plain;   // without the scores
    Words ranked;  // with them
  } cases[] = {
      // One score: the common word first, where the list's order had the rare one.
      {"фрукт", {"папайя", "яблоко"}, {"папайя", "яблоко"}, {"яблоко", "папайя"}},
      // A word no line scores, in lower case, is rarer than any: it goes below a lower score.
      {"рыба", {"налим", "окунь"}, {"налим", "окунь"}, {"окунь", "налим"}},
      // A name the scores lack (they know common nouns only) loses nothing.
      {"река", {"протока", "Обь"}, {"протока", "Обь"}, {"Обь", "протока"}},
      // Rarity costs less than a far better link, and less than a modifier's bonus.
      {"корабль", {"баркас", "фрегат"}, {"баркас", "фрегат"}, {"баркас", "фрегат"}},
      {"хищный зверь", {"волк", "заяц"}, {"волк", "заяц"}, {"волк", "заяц"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RankedFromList(relations, c.clue, c.list, nullptr), c.plain) << c.clue;
    EXPECT_EQ(RankedFromList(relations, c.clue, c.list, &scores), c.ranked) << c.clue;
  }
}

// A related word the scores make rare went below the words the clue does not relate at all.
TEST(Clue, AWordTheClueDoesNotRelateStaysBelowTheRarestRelatedOne) {
  const Commonness scores{W("орел\t1000\r\n")};
  EXPECT_EQ(RankedFromList(Fixture(), "птица", {"ястреб", "клюв"}, &scores), (Words{"клюв", "ястреб"}));
}

TEST(Relations, AnIndexOfAnotherVersionOrWithoutAHeaderIsNotTakenForOne) {
  EXPECT_TRUE(HoldsRelations("#lexivor-relations 1\r\nx|k1:y\r\n"));
  EXPECT_TRUE(HoldsRelations("#lexivor-relations 1\n"));
  for (const char* bytes : {"", "#lexivor-relations 2\r\n", "#lexivor-relations 10\r\n", "#lexivor-relations 1",
                            "\xE0\xE1|\xE2\xE3\r\n"})  // the thesaurus's own format
    EXPECT_FALSE(HoldsRelations(bytes)) << bytes;
  // Read anyway, such bytes find nothing: the header is never a key.
  const Relations old{W("дерево|k80:дуб\r\n")};
  EXPECT_EQ(old.Links(W("дерево")), std::nullopt);
}

TEST(Relations, LinksOfAnotherShapeAreLeftOutAndTheFirstAndLastKeysAreFound) {
  const Relations relations{W("#lexivor-relations 1\n"
                              "а|k5:б|x5:в|k0:г|k100:д|k5|k:е|k5:\n"
                              "я|a99:ю")};  // no line end after the last line
  const auto first = relations.Links(W("а"));
  ASSERT_TRUE(first);
  EXPECT_EQ(*first, (std::vector<RelationLink>{{Relation::Kind, 5, W("б")}}));
  ASSERT_TRUE(relations.Links(W("я")));
  EXPECT_EQ(relations.Links(W("я"))->front().word, W("ю"));
  EXPECT_EQ(relations.Links(W("б")), std::nullopt);
  EXPECT_EQ(relations.Links(W("")), std::nullopt);
}

// A line of no link answered a clue with no word and without the message of what was tried.
TEST(Relations, AKeyWhoseLineHoldsNoLinkIsNoAnswer) {
  const Relations noLink{W("#lexivor-relations 1\nсиний кит|x5:в\n")};
  const Thesaurus none{std::string()};
  EXPECT_EQ(noLink.Links(W("синий кит")), std::nullopt);
  EXPECT_EQ(U(LookUpClue(&noLink, none, W("синий кит")).Unknown),
            "Не найдено ни фразы «синий кит», ни слов «синий», «кит» ни в словаре синонимов, ни в указателе связей");
}

TEST(Relations, APrefixOpensTheKeysThatBeginWithIt) {
  Words keys;
  Fixture().WithPrefix(W("хищ"), 8, [&](std::string_view key, std::vector<RelationLink>) { keys.push_back(U(std::string(key))); });
  EXPECT_EQ(keys, (Words{"хищная птица", "хищник"}));
  keys.clear();
  Fixture().WithPrefix(W("с"), 1, [&](std::string_view key, std::vector<RelationLink>) { keys.push_back(U(std::string(key))); });
  EXPECT_EQ(keys, (Words{"сибирь"}));  // at most as many as asked
}

}  // namespace
}  // namespace lexivor

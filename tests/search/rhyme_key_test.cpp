// SPDX-License-Identifier: GPL-3.0-or-later
// The rhyme keys: the sounds each rule makes (devoicing at the end and before a voiceless
// consonant, softness, reduced vowels after the stress, the consonant before an open rhyme's
// vowel, clusters that lose a consonant, -ого's г), the pairs a poet hears as rhymes or near
// rhymes and those he does not, and the stress a word marks itself, by a capital or an accent.
#include <gtest/gtest.h>

#include "rhyme_key.h"
#include "stress_mark.h"
#include "test_support.h"

namespace lexivor {
namespace {

using test::W;

// The key of a word written with its stressed vowel as a capital ("плОд").
std::string Key(const char* marked) {
  const std::string word = W(marked);
  const auto stress = MarkedStress(word);
  EXPECT_TRUE(stress) << marked;
  std::string lower;
  for (char c : word) lower += static_cast<char>(cp1251::Lower(static_cast<unsigned char>(c)));
  return stress ? RhymeKey(lower, *stress) : std::string();
}

TEST(RhymeKey, SoundsAsVerseHearsThem) {
  const struct {
    const char* word;
    const char* key;
  } cases[] = {
      {"плОд", "Ot"},        {"пОт", "Ot"},          // a final consonant devoiced
      {"любОвь", "Of'"},     {"крОвь", "Of'"},       // and soft, as ь makes it
      {"лунА", "nA"},        {"волнА", "nA"},        // an open rhyme keeps the consonant before
      {"моЯ", "jA"},         {"землЯ", "l'A"},       // я after a vowel is j a; after л, a soft л
      {"рОзы", "Ozy"},       {"слЁзы", "Ozy"},       // ё stressed is о; ы after the stress stays
      {"мОре", "Or'i"},      {"пОле", "Ol'i"},       // е after the stress sounds as и
      {"лОжка", "OSka"},     {"рОбко", "Opka"},      // voiceless before a voiceless consonant
      {"прОсьба", "Oz'ba"},  {"боИтся", "Ica"},      // voiced before a voiced one; -тся as ц
      {"чЕстный", "Esnyj"},  {"сОлнце", "Onca"},     // consonants lost in clusters
      {"крАсного", "Asnava"}, {"мнОго", "Oga"},      // -ого's г as в, but in много
      {"мАсса", "Asa"},      {"жИр", "Ir"},          // a double consonant as one; ж before и is hard
      {"дАже", "AZa"},       {"сЕрдце", "Erca"},     // е after ж ш ц sounds as а does
  };
  for (const auto& c : cases) EXPECT_EQ(Key(c.word), c.key) << c.word;
}

TEST(RhymeKey, ExactAndNearRhymes) {
  const struct {
    const char* a;
    const char* b;
    bool exact, near;
  } pairs[] = {
      {"любОвь", "вновь", true, true},  {"рОзы", "морОзы", true, true}, {"веснА", "волнА", true, true},
      {"звездА", "водА", true, true},   {"плОд", "пОт", true, true},     {"был", "пИл", true, true},
      {"лунА", "водА", false, true},    {"дОм", "сОн", false, true},     {"рОзы", "пОзе", false, true},
      {"лунА", "лУжа", false, false},   {"дОм", "дАм", false, false},    {"любОвь", "лЮбит", false, false},
      {"замОк", "зАмок", false, false},
  };
  for (const auto& p : pairs) {
    const std::string a = Key(p.a), b = Key(p.b);
    EXPECT_EQ(a == b, p.exact) << p.a << " " << p.b << ": " << a << " " << b;
    EXPECT_EQ(NearRhymeKey(a) == NearRhymeKey(b), p.near) << p.a << " " << p.b;
  }
}

// голубого ends in убого, one of the adverbs whose г stays г, and was keyed as if it were one.
TEST(RhymeKey, AnAdjectiveEndingAsAnAdverbDoesKeepsItsV) {
  EXPECT_EQ(Key("голубОго"), "Ova");
  EXPECT_EQ(Key("немнОго"), "Oga");
  EXPECT_EQ(Key("убОго"), "Oga");
}

TEST(RhymeKey, NoKeyWhereTheStressIsNoVowel) {
  EXPECT_EQ(RhymeKey(W("дом"), 0), "");
  EXPECT_EQ(RhymeKey(W("дом"), 3), "");
  EXPECT_EQ(RhymeKey("", 0), "");
}

TEST(MarkedStress, ACapitalVowelItsOneVowelOrItsYo) {
  EXPECT_EQ(MarkedStress(W("замОк")), 3u);
  EXPECT_EQ(MarkedStress(W("зАмок")), 1u);
  EXPECT_EQ(MarkedStress(W("дом")), 1u);
  EXPECT_EQ(MarkedStress(W("ДОМ")), 1u);
  EXPECT_EQ(MarkedStress(W("берёза")), 3u);
  EXPECT_EQ(MarkedStress(W("Замок")), std::nullopt);  // a capital consonant marks nothing
  EXPECT_EQ(MarkedStress(W("замок")), std::nullopt);
  EXPECT_EQ(MarkedStress(W("ЗАМОК")), std::nullopt);  // all capitals: no mark
  EXPECT_EQ(MarkedStress(W("зАмОк")), std::nullopt);  // two marks: which?
  EXPECT_EQ(MarkedStress(W("вк")), std::nullopt);
}

// An accent after a vowel is its capital, whichever the front end (UTF-8 here, as typed).
TEST(AcuteAsCapital, TheVowelBeforeTheAccentBecomesItsCapital) {
  const struct {
    const char* typed;
    std::optional<std::string> marked;
  } cases[] = {
      {"замо\u0301к", "замОк"},
      {"за\u0301мок", "зАмок"},
      {"замОк", "замОк"},           // a capital stays
      {"замо\u0301\u0301к", "замОк"},  // a second accent on the same vowel changes nothing
      {"луна", "луна"},
      {"\u0301луна", std::nullopt},  // before any letter
      {"лу\u0301на", "лУна"},
      {"л\u0301уна", std::nullopt},  // after a consonant
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(AcuteAsCapital(c.typed), c.marked) << c.typed;
}

}  // namespace
}  // namespace lexivor

// SPDX-License-Identifier: GPL-3.0-or-later
// The "По смыслу" page: a clue answered by each relation, listed with the relation that found
// each word and ranked; the page's length and mask narrowing the answers, and refused where
// they disagree; a clue nothing answers named in the note line; the thesaurus alone without an
// index of words by relation. On a small index of the test's own, searched as the window does;
// then the dialog on the generated data, against lexivor-cli.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <filesystem>

#include "cp1251_text.h"
#include "field_note.h"
#include "game_result_list.h"
#include "games_dialog.h"
#include "games_helpers.h"
#include "gui_test_support.h"
#include "meaning_page.h"
#include "run_cli.h"
#include "search_plan.h"

namespace lexivor {
namespace {

using namespace test;

// An index in the format the set-up writes (sorted by the keys' bytes), a thesaurus, and the
// words of the list searched, in a folder of the test's own.
class Fixture {
 public:
  Fixture() {
    WriteFile(Relations(), ToCp1251(QStringLiteral("#lexivor-relations 1\r\n"
                                                   "клюв|w60:птица\r\n"
                                                   "птица|k90:орел|k60:сокол|p30:клюв|a20:животное\r\n"
                                                   "река|n90:Волга|n80:Обь|k20:приток\r\n"
                                                   "смелый|s90:храбрый|s80:бравый\r\n"
                                                   "хищная птица|k99:сокол|k50:ястреб|a40:птица\r\n")));
    WriteFile(Thesaurus(), ToCp1251(QStringLiteral("дом|изба|хата\r\n")));
    WriteFile(Words(), ToCp1251(QStringLiteral("Волга\nОбь\nбравый\nдом\nживотное\nизба\nклюв\nкот\nорел\n"
                                               "приток\nптица\nсокол\nхата\nхрабрый\nястреб\n")));
  }
  std::string Relations() const { return folder_.File("relations.idx"); }
  std::string Thesaurus() const { return folder_.File("thesaurus.idx"); }
  std::string Words() const { return folder_.File("words.txt"); }

 private:
  TempFolder folder_;
};

// A page on `relations` (a path with no file: none) and the fixture's thesaurus.
struct Page {
  Page(const Fixture& fixture, const std::string& relations)
      : words(fixture.Words()), page(results = new GameResultList, relations, fixture.Thesaurus()) {}

  // The page's conditions, joined to `game`, searched in the fixture's words as the window
  // searches them, and listed on the page; the refusal, when the search is refused.
  QString Search(GameConditions game = {}) {
    QString refusal;
    if (!page.AddConditions(game, refusal)) return refusal;
    const SearchPlan plan(ConditionState(), PoiskSettings(), game);
    if (plan.Outcome() != SearchOutcome::Done) return FromCp1251(plan.Message()).trimmed();
    SearchEngine engine;
    engine.LoadSlovar(words);
    SearchSink sink;
    page.ShowFound(engine.Run(plan, sink), nullptr);  // by the relations alone
    return {};
  }
  // The list's rows as the player reads them: "сокол — вид: птица".
  QStringList Rows() const {
    const QAbstractItemModel* model = results->View->model();
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row)
      rows << model->index(row, 0).data().toString() + QStringLiteral(" — ") + model->index(row, 1).data().toString();
    return rows;
  }

  std::string words;
  GameResultList* results;
  MeaningPage page;
};

TEST(MeaningPage, ListsEachAnswerWithTheRelationThatFoundItMostLikelyFirst) {
  const Fixture fixture;
  const struct {
    const char* clue;
    QStringList rows;
  } cases[] = {
      {"смелый", {"храбрый — синоним: смелый", "бравый — синоним: смелый"}},
      // A phrase the index holds: its own links first, then its head noun's, each named by its own.
      {"хищная птица", {"сокол — вид: хищная птица", "ястреб — вид: хищная птица", "орел — вид: птица",
                        "клюв — часть: птица", "животное — род: птица", "птица — род: хищная птица"}},
      {"Хищная  птица", {"сокол — вид: хищная птица", "ястреб — вид: хищная птица", "орел — вид: птица",
                         "клюв — часть: птица", "животное — род: птица", "птица — род: хищная птица"}},
      {"река", {"Волга — название: река", "Обь — название: река", "приток — вид: река"}},
      {"птица", {"орел — вид: птица", "сокол — вид: птица", "клюв — часть: птица", "животное — род: птица"}},
      {"клюв", {"птица — целое: клюв"}},
      // A phrase the index lacks: its head noun answers, and the note says so.
      {"большая птица", {"орел — вид: птица", "сокол — вид: птица", "клюв — часть: птица", "животное — род: птица"}},
  };
  for (const auto& c : cases) {
    Page page(fixture, fixture.Relations());
    page.page.ClueOkno->setText(QString::fromUtf8(c.clue));
    EXPECT_TRUE(page.page.InUse());
    EXPECT_EQ(page.Search(), "") << c.clue;
    EXPECT_EQ(page.Rows(), c.rows) << c.clue;
    EXPECT_EQ(page.results->CountLabel->text(), QStringLiteral("Найдено слов — %1.").arg(c.rows.size())) << c.clue;
  }
  Page page(fixture, fixture.Relations());
  page.page.ClueOkno->setText(QStringLiteral("большая птица"));
  page.Search();
  EXPECT_EQ(page.page.NoteLabel->text(), "«большая птица» — найдено по слову «птица»; связанных слов — 4.");
  page.page.ClueOkno->setText(QStringLiteral("хищная птица"));
  EXPECT_EQ(page.page.NoteLabel->text(), "") << "a note of another clue";
  page.Search();
  EXPECT_EQ(page.page.NoteLabel->text(), "«хищная птица» — найдено целиком; связанных слов — 7.");
}

TEST(MeaningPage, LengthAndMaskNarrowTheAnswersAndAreRefusedWhereTheyDisagree) {
  const Fixture fixture;
  const struct {
    const char* length;  // "" for any length
    const char* mask;
    QStringList rows;
  } cases[] = {
      {"5", "", {"сокол — вид: птица"}},
      {"4", "", {"орел — вид: птица", "клюв — часть: птица"}},
      {"", "к???", {"клюв — часть: птица"}},
      {"4", "*л", {"орел — вид: птица"}},
      {"", "????????", {"животное — род: птица"}},
  };
  for (const auto& c : cases) {
    Page page(fixture, fixture.Relations());
    page.page.ClueOkno->setText(QStringLiteral("птица"));
    page.page.LengthBox->setCurrentText(QString::fromUtf8(c.length));
    page.page.MaskOkno->setText(QString::fromUtf8(c.mask));
    EXPECT_EQ(page.Search(), "") << c.length << ' ' << c.mask;
    EXPECT_EQ(page.Rows(), c.rows) << c.length << ' ' << c.mask;
  }

  Page page(fixture, fixture.Relations());
  page.page.ClueOkno->setText(QStringLiteral("птица"));
  page.page.LengthBox->setCurrentText(QStringLiteral("5"));
  page.page.MaskOkno->setText(QStringLiteral("????"));
  EXPECT_TRUE(page.page.MaskNote->isVisibleTo(&page.page));
  EXPECT_EQ(page.page.MaskNote->text(), "Маска «????» не подходит к длине 5.");
  EXPECT_EQ(page.Search(), "Маска «????» не подходит к длине 5.");
  page.page.LengthBox->setCurrentText(QStringLiteral("4"));  // the note follows the length too
  EXPECT_FALSE(page.page.MaskNote->isVisibleTo(&page.page));
  page.page.MaskOkno->setText(QStringLiteral("?*ок??"));  // at least five letters
  EXPECT_TRUE(page.page.MaskNote->isVisibleTo(&page.page));
  EXPECT_EQ(page.page.MaskNote->text(), "Маска «?*ок??» не подходит к длине 4.");

  // The mask page's mask: the length is checked against it, and a second mask is refused.
  page.page.MaskOkno->clear();
  GameConditions withMask;
  withMask.Mask = ToCp1251(QStringLiteral("?????"));
  EXPECT_EQ(page.Search(withMask), "Маска «?????» не подходит к длине 4.");
  page.page.MaskOkno->setText(QStringLiteral("к???"));
  EXPECT_EQ(page.Search(withMask),
            "Маска задана и на странице «Маска», и на странице «По смыслу»: оставьте одну.");
  withMask.Mask = ToCp1251(QStringLiteral("к???"));
  EXPECT_EQ(page.Search(withMask), "");
  EXPECT_EQ(page.Rows(), QStringList({"клюв — часть: птица"}));

  // A length no answer has: the note and the search's refusal say so.
  page.page.MaskOkno->clear();
  page.page.LengthBox->setCurrentText(QStringLiteral("21"));
  const QString none = QStringLiteral("Среди слов, связанных по смыслу с «птица», нет слов из 21 буквы");
  EXPECT_EQ(page.Search(), none);
  EXPECT_EQ(page.page.NoteLabel->text(), none + '.');
}

TEST(MeaningPage, ClueNothingAnswersIsNamedInTheNoteLine) {
  const Fixture fixture;
  const struct {
    const char* clue;
    const char* message;
  } cases[] = {
      {"абырвалг", "Слово «абырвалг» не найдено ни в словаре синонимов, ни в указателе связей"},
      {"зеленая абырвалг-ка",
       "Не найдено ни фразы «зеленая абырвалг-ка», ни слов «зеленая», «абырвалг-ка» ни в словаре синонимов, ни "
       "в указателе связей"},
  };
  for (const auto& c : cases) {
    Page page(fixture, fixture.Relations());
    page.page.ClueOkno->setText(QString::fromUtf8(c.clue));
    EXPECT_EQ(page.Search(), QString::fromUtf8(c.message));
    EXPECT_EQ(page.page.NoteLabel->text(), QString::fromUtf8(c.message) + '.');
  }
}

TEST(MeaningPage, WithoutTheIndexOfRelationsTheThesaurusAloneAnswers) {
  const Fixture fixture;
  Page page(fixture, fixture.Relations() + ".missing");
  page.page.ClueOkno->setText(QStringLiteral("дом"));
  EXPECT_EQ(page.Search(), "");
  EXPECT_EQ(page.Rows(), QStringList({"изба — по словарю синонимов: дом", "хата — по словарю синонимов: дом"}));
  EXPECT_EQ(page.page.NoteLabel->text(), "«дом» — найдено целиком; связанных слов — 2. Указателя связей нет: искали "
                                         "только в словаре синонимов.");
  page.page.ClueOkno->setText(QStringLiteral("абырвалг"));
  EXPECT_EQ(page.Search(), "Слово «абырвалг» не найдено в словаре синонимов");
}

// An index that is there but cannot be read refuses the search, naming the file, every time.
TEST(MeaningPage, IndexThatCannotBeReadRefusesTheSearch) {
  const Fixture fixture;
  const std::string folder = fixture.Relations() + ".folder";
  std::filesystem::create_directory(folder);
  Page page(fixture, folder);
  page.page.ClueOkno->setText(QStringLiteral("птица"));
  for (int time = 0; time < 2; ++time) {
    const QString refusal = page.Search();
    EXPECT_TRUE(refusal.contains(QStringLiteral("relations.idx.folder"))) << refusal.toStdString();
  }
}

// A phrase's spaces and hyphens are taken; anything else is refused with a note.
TEST(MeaningPage, ClueFieldTakesLettersSpacesAndHyphens) {
  const Fixture fixture;
  Page page(fixture, fixture.Relations());
  page.page.show();
  Type(page.page.ClueOkno, QStringLiteral("ястреб-тетеревятник"));
  EXPECT_EQ(page.page.ClueOkno->text(), "ястреб-тетеревятник");
  page.page.ClueOkno->clear();
  Type(page.page.ClueOkno, QStringLiteral("хищная 5"));
  EXPECT_EQ(page.page.ClueOkno->text(), "хищная ");
  const auto* note = page.page.findChild<FieldNote*>("MeaningOknoNote");
  ASSERT_TRUE(note);
  EXPECT_EQ(note->text(), "«5» не принимается. Здесь: русские буквы, пробел и дефис.");
  page.page.ClueOkno->setText(QStringLiteral(" - "));
  EXPECT_FALSE(page.page.InUse()) << "no letter, no clue";
}

// The dialog on the generated data: scanwords' clues and lengths answered on the page as
// lexivor-cli ranks them, the relation that answers each clue named beside its word.
TEST(MeaningPageOnTheGeneratedData, CluesAnsweredAsTheToolRanksThem) {
  const std::string words = LEXIVOR_DICT_DIR "/russian-words.txt";
  if (!QFile::exists(LEXIVOR_DICT_DIR "/russian-relations.idx") || !QFile::exists(QString::fromStdString(words)))
    GTEST_SKIP() << "the generated head words and index of words by relation (scripts/make-dictionary)";
  auto form = ShowForm({words});
  GamesDialog* games = OpenGames(*form);
  ASSERT_TRUE(games);
  games->Pages->setCurrentIndex(GamesDialog::kMeaningPage);
  const struct {
    const char* clue;
    const char* length;
    const char* word;
    const char* relation;
  } cases[] = {
      {"смелый", "6", "бравый", "синоним: смелый"},
      {"река", "3", "Обь", "название: река"},
      {"часть лица", "3", "нос", "часть: лицо"},
      {"клюв", "5", "птица", "целое: клюв"},
      {"хищная птица", "5", "сокол", "вид: хищная птица"},  // last: the picture shows it
  };
  for (const auto& c : cases) {
    games->MeaningOkno->clear();
    Type(games->MeaningOkno, QString::fromUtf8(c.clue));
    games->Meaning->LengthBox->setCurrentText(QString::fromUtf8(c.length));
    KeyClickThroughWindow(games, Qt::Key_Return);

    const ProgramResult tool = RunCli({LEXIVOR_CLI, "--meaning", c.clue, "--length", c.length, words});
    ASSERT_EQ(tool.status, 0) << tool.err;
    const QStringList ranked = QString::fromStdString(tool.out).split('\n', Qt::SkipEmptyParts);
    // The page ranks with the commonness as the tool does, once the scores are read aside.
    QTest::qWaitFor([&] { return ListWords(*games, GamesDialog::kMeaningPage) == ranked; }, 5000);
    EXPECT_EQ(ListWords(*games, GamesDialog::kMeaningPage), ranked) << c.clue;
    const QAbstractItemModel* model = games->Results[GamesDialog::kMeaningPage]->View->model();
    QString relation;
    for (int row = 0; row < model->rowCount(); ++row)
      if (model->index(row, 0).data() == QString::fromUtf8(c.word)) relation = model->index(row, 1).data().toString();
    EXPECT_EQ(relation, QString::fromUtf8(c.relation)) << c.clue << ": " << c.word;
  }
  EXPECT_TRUE(games->Meaning->NoteLabel->text().startsWith(QStringLiteral("«хищная птица» — найдено целиком")))
      << games->Meaning->NoteLabel->text().toStdString();

  QApplication::processEvents();  // the layout settles before the picture is taken
  QDir().mkpath(LEXIVOR_SCREENSHOT_DIR);
  EXPECT_TRUE(games->grab().save(LEXIVOR_SCREENSHOT_DIR "/games-meaning-clue.png"));
}

}  // namespace
}  // namespace lexivor

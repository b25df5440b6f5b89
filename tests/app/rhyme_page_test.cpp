// SPDX-License-Identifier: GPL-3.0-or-later
// The "Рифма" page of the games dialog on a stress file of its own: a word's rhymes, exact
// ones first, each with its stress; a homograph taken by its capital vowel or accent; the page
// together with the window's length and the mask page, as lexivor-cli gives them; a word whose
// stress no source knows, told on the page and refused.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>

#include "commonness_aside.h"
#include "cp1251_text.h"
#include "game_result_list.h"
#include "games_dialog.h"
#include "games_helpers.h"
#include "gui_test_support.h"
#include "number_box.h"
#include "rhyme_page.h"
#include "run_cli.h"

namespace lexivor {
namespace {

using namespace test;

// A few words with their stresses (from 1) and head words: луна's rhymes, exact (волна, весна,
// струна) and near (вода), and the homograph замок, stressed on о first. Each group comes in the
// order of the built-in scores (волна 981, струна 953, весна 926).
constexpr const char* kStress =
    "ангелок\t6\t1\nвесна\t5\t2\nвода\t4\t3\nволна\t5\t4\nзамок\t4,2\t5\nлужа\t2\t6\nлуна\t4\t7\n"
    "молоток\t6\t8\nпесок\t4\t9\nполустанок\t7\t10\nрубанок\t4\t11\nструна\t6\t12\n";
// The window's list, in an order of its own.
constexpr const char* kWords =
    "вода\nволна\nвесна\nлуна\nлужа\nструна\nзамок\nпесок\nангелок\nмолоток\nрубанок\nполустанок\n";

class RhymePageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    WriteFile(stress, ToCp1251(QString::fromUtf8(kStress)));
    WriteFile(words, ToCp1251(QString::fromUtf8(kWords)));
    form = ShowForm({words});
    games = OpenGames(*form);
    ASSERT_TRUE(games);
    games->Rhyme->SetStressFile(stress);
    // The rhymes of a group come the most common first once the built-in scores are read
    // aside: read them first, so that every list below is in its final order.
    if (!QFile::exists(LEXIVOR_DICT_DIR "/russian-commonness.txt"))
      GTEST_SKIP() << "the generated commonness (scripts/make-dictionary)";
    auto* scores = games->findChild<CommonnessAside*>();
    ASSERT_TRUE(scores);
    ASSERT_TRUE(QTest::qWaitFor([&] { return scores->Scores() != nullptr; }, 5000));
    games->Pages->setCurrentIndex(GamesDialog::kRhymePage);
  }

  // The word typed on the page and its rhymes looked up.
  void Ask(const QString& word) {
    games->Rhyme->RhymeOkno->clear();
    Type(games->Rhyme->RhymeOkno, word);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !games->Rhyme->LookingUp(); }, 5000));
  }
  // The page's list, each row as "rhyme kind".
  QStringList Listed() const {
    const QAbstractItemModel* model = games->Results[GamesDialog::kRhymePage]->View->model();
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row)
      rows << model->index(row, 0).data().toString() + ' ' + model->index(row, 1).data().toString();
    return rows;
  }
  QString Tool(std::vector<std::string> options) const {
    std::vector<std::string> argv = {LEXIVOR_CLI, "--report", "--stress", stress};
    argv.insert(argv.end(), options.begin(), options.end());
    argv.push_back(words);
    const ProgramResult r = RunCli(argv);
    EXPECT_EQ(r.status, 0) << r.err;
    return WithoutTime(QString::fromStdString(r.out));
  }

  QTemporaryDir folder;
  const std::string stress = folder.filePath("stress.txt").toStdString();
  const std::string words = folder.filePath("words.txt").toStdString();
  std::unique_ptr<TSortForm> form;
  GamesDialog* games = nullptr;
};

// Enter while the stress data is still being read: the search follows the look-up. The list
// shows the exact rhymes, then the near ones, each with its stressed vowel a capital; the pane
// and its report are the tool's.
TEST_F(RhymePageTest, ExactRhymesThenNearOnesEachWithItsStress) {
  ASSERT_EQ(QApplication::focusWidget(), games->Rhyme->RhymeOkno);
  Type(games->Rhyme->RhymeOkno, QStringLiteral("луна"));
  EXPECT_EQ(games->InUseLabel->text(), "В поиске участвуют: рифма.");
  KeyClickThroughWindow(games, Qt::Key_Return);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !form->OknoSort->toPlainText().isEmpty(); }, 5000));
  EXPECT_EQ(games->Rhyme->StressLabel->text(), "Ударение: лунА.");
  EXPECT_EQ(Listed(), QStringList({"волнА точная", "струнА точная", "веснА точная",
                                   "водА неточная"}));
  EXPECT_EQ(games->Results[GamesDialog::kRhymePage]->CountLabel->text(),
            "Найдено рифм — 4: точных — 3, неточных — 1.");
  EXPECT_EQ(WithoutTime(form->OknoSort->toPlainText()), Tool({"--rhyme", "луна"}));
  EXPECT_TRUE(form->OknoSort->toPlainText().contains(" => Рифма к слову - луна"));

  // A rhyme chosen is copied in small letters.
  GameResultList* list = games->Results[GamesDialog::kRhymePage];
  list->View->setFocus();
  KeyClickThroughWindow(games, Qt::Key_Return);
  EXPECT_EQ(QApplication::clipboard()->text(), "волна");
}

// Unmarked, the homograph is stressed as the data has it first, and the page says how to give
// the other stress; a capital vowel or an accent gives it, with other rhymes.
TEST_F(RhymePageTest, ACapitalVowelOrAnAccentChoosesTheStressOfAHomograph) {
  Ask(QStringLiteral("замок"));
  EXPECT_EQ(games->Rhyme->StressLabel->text(),
            "Ударение: замОк. Это слово ударяют и так: зАмок — наберите его так, чтобы найти рифмы к нему.");
  KeyClickThroughWindow(games, Qt::Key_Return);
  const QStringList onO = {"песОк точная", "молотОк точная", "ангелОк точная"};
  EXPECT_EQ(Listed(), onO);

  const struct {
    QString typed, note;
    QStringList listed;
  } cases[] = {
      {QStringLiteral("зАмок"), QStringLiteral("Ударение: зАмок."),
       {"полустАнок неточная", "рубАнок неточная"}},
      {QStringLiteral("замо\u0301к"), QStringLiteral("Ударение: замОк."), onO},
      {QStringLiteral("замОк"), QStringLiteral("Ударение: замОк."), onO},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    Ask(c.typed);
    EXPECT_EQ(games->Rhyme->StressLabel->text(), c.note);
    KeyClickThroughWindow(games, Qt::Key_Return);
    EXPECT_EQ(Listed(), c.listed);
  }
}

// The window's length and the mask page narrow the rhymes as the tool's options do.
TEST_F(RhymePageTest, TheWindowsLengthAndTheMaskPageNarrowTheRhymes) {
  Ask(QStringLiteral("луна"));
  games->MaskOkno->setText(QStringLiteral("в*"));
  EXPECT_EQ(games->InUseLabel->text(), "В поиске участвуют: маска, рифма.");
  KeyClickThroughWindow(games, Qt::Key_Return);
  EXPECT_EQ(Listed(), QStringList({"волнА точная", "веснА точная", "водА неточная"}));
  EXPECT_EQ(WithoutTime(form->OknoSort->toPlainText()), Tool({"--rhyme", "луна", "--mask", "в*"}));

  games->MaskOkno->clear();
  form->DlinaCheck->setChecked(true);
  ChooseFromList(form->DlinaBox, "6");
  KeyClickThroughWindow(games, Qt::Key_Return);
  EXPECT_EQ(Listed(), QStringList({"струнА точная"}));
  EXPECT_EQ(WithoutTime(form->OknoSort->toPlainText()), Tool({"--rhyme", "луна", "--length", "6"}));
}

// With no espeak-ng to ask, a word the data lacks is told on the page and refused by the
// search with the same words; marked by the user, or stressed by espeak-ng, it is found. An
// accent that follows no vowel is told too.
TEST_F(RhymePageTest, AWordOfUnknownStressIsToldOnThePage) {
  const QByteArray path = qgetenv("PATH");
  QTemporaryDir empty;
  qputenv("PATH", empty.path().toLocal8Bit());
  Ask(QStringLiteral("бувалка"));
  qputenv("PATH", path);
  const QString unknown = QStringLiteral("Ударение в слове «бувалка» неизвестно: отметьте ударную гласную заглавной "
                                         "буквой (замОк)");
  EXPECT_EQ(games->Rhyme->StressLabel->text(), unknown + '.');
  BoxAnswerer answerer(form.get());
  KeyClickThroughWindow(games, Qt::Key_Return);
  ASSERT_EQ(answerer.Seen().size(), 1u);
  EXPECT_EQ(answerer.Seen()[0].text.trimmed(), unknown);

  Ask(QStringLiteral("бувАлка"));
  EXPECT_EQ(games->Rhyme->StressLabel->text(), "Ударение: бувАлка.");
#ifndef _WIN32
  // An espeak-ng of the test's own, whose IPA stresses the second vowel: the page says who did.
  const std::string espeak = empty.filePath("espeak-ng").toStdString();
  WriteFile(espeak, "#!/bin/sh\nprintf ' bu\xCB\x88valk\xC9\x99\\n'\n");
  QFile::setPermissions(QString::fromStdString(espeak), QFile::ReadOwner | QFile::ExeOwner);
  qputenv("PATH", empty.path().toLocal8Bit());
  Ask(QStringLiteral("бувалка"));
  qputenv("PATH", path);
  EXPECT_EQ(games->Rhyme->StressLabel->text(), "Ударение: бувАлка (по espeak-ng: в словаре ударений этого слова нет).");
#endif
  Ask(QStringLiteral("\u0301луна"));
  EXPECT_EQ(games->Rhyme->StressLabel->text(), "Знак ударения стоит не после гласной.");
}

// Every page is reached by a letter of its own.
TEST_F(RhymePageTest, EveryPageHasAnAcceleratorOfItsOwn) {
  QSet<QKeySequence> keys;
  for (int page = 0; page < games->Pages->count(); ++page) {
    const QString title = games->Pages->tabText(page);
    SCOPED_TRACE(title.toStdString());
    const QKeySequence key = QKeySequence::mnemonic(title);
    ASSERT_FALSE(key.isEmpty());
    EXPECT_FALSE(keys.contains(key)) << "the letter of another page";
    keys.insert(key);
  }
  games->Pages->setCurrentIndex(GamesDialog::kMaskPage);
  // "&Рифма": the key Р itself, as a Russian layout gives it (Qt's code of a letter is its capital).
  QTest::sendKeyEvent(QTest::Click, games->windowHandle(), static_cast<Qt::Key>(QChar(u'Р').unicode()), QString(u'р'),
                      Qt::AltModifier);
  EXPECT_EQ(games->Pages->currentIndex(), GamesDialog::kRhymePage);
  EXPECT_EQ(QApplication::focusWidget(), games->Rhyme->RhymeOkno);
}

// On the generated word forms and stress data, the page lists the rhymes in the tool's order:
// exact ones first, each group the most common first once the scores are read.
TEST(RhymePageOnTheGeneratedData, RhymesRankedAsTheToolRanksThem) {
  const std::string forms = LEXIVOR_DICT_DIR "/russian-forms.txt";
  if (!QFile::exists(LEXIVOR_DICT_DIR "/russian-stress.txt") || !QFile::exists(LEXIVOR_DICT_DIR "/russian-commonness.txt"))
    GTEST_SKIP() << "the generated stress data and commonness (scripts/make-dictionary)";
  auto form = ShowForm({forms});
  GamesDialog* games = OpenGames(*form);
  ASSERT_TRUE(games);
  games->Pages->setCurrentIndex(GamesDialog::kRhymePage);
  Type(games->Rhyme->RhymeOkno, QStringLiteral("любовь"));
  KeyClickThroughWindow(games, Qt::Key_Return);

  const ProgramResult tool = RunCli({LEXIVOR_CLI, "--rhyme", "любовь", forms});
  ASSERT_EQ(tool.status, 0) << tool.err;
  // The page shows a word's stress as its capital vowel: compared in small letters.
  const QStringList ranked = QString::fromStdString(tool.out).toLower().split('\n', Qt::SkipEmptyParts);
  ASSERT_GT(ranked.size(), 10);
  const auto listed = [&] {
    const QAbstractItemModel* model = games->Results[GamesDialog::kRhymePage]->View->model();
    QStringList words;
    for (int row = 0; row < model->rowCount(); ++row) words << model->index(row, 0).data().toString().toLower();
    return words;
  };
  QTest::qWaitFor([&] { return listed() == ranked; }, 10000);
  const QStringList shown = listed();
  ASSERT_EQ(shown.size(), ranked.size());
  for (qsizetype i = 0; i < shown.size(); ++i)
    ASSERT_EQ(shown[i], ranked[i]) << "the first to differ, at " << i;
}

}  // namespace
}  // namespace lexivor

// SPDX-License-Identifier: GPL-3.0-or-later
// From end to end: conditions set only by clicks and keys, a search started by Enter, and
// the result pane compared with what lexivor-cli prints for the same conditions on the
// same dictionary. Only the time line of the report may differ.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <functional>

#include "ending_box.h"
#include "grid_helpers.h"
#include "result_pane.h"
#include "run_program.h"

namespace lexivor {
namespace {

using namespace test;

TEST(EndToEnd, WindowFindsWhatTheCommandLineToolFinds) {
  struct Case {
    const char* name;
    std::function<void(TSortForm&)> set;
    std::vector<std::string> options;
    const char* someWord;  // one word the search must find, so that it is not empty
  };
  const Case cases[] = {
      {"every letter condition and the length",
       [](TSortForm& f) {
         for (QCheckBox* check : {f.FirstCheck, f.YesCheck, f.NoCheck, f.VsegoCheck, f.PosCheck, f.DlinaCheck})
           Click(check);
         ClickCell(f, kFirstCol, kK);
         ClickCell(f, kYesCol, kO);
         ClickCell(f, kYesCol, kT);
         ClickCell(f, kNoCol, kA);
         ChooseNumber(f, kVsegoCol, kO, "2");
         ChooseNumber(f, kPosCol, kT, "3");
         ChooseFromList(f.DlinaBox, "5");
       },
       {"--first", "к", "--has", "от", "--not", "а", "--count", "о=2", "--pos", "т=3", "--length", "5"},
       "коток"},
      {"first letters, the ending and the length",
       [](TSortForm& f) {
         Click(f.FirstCheck);
         ClickCell(f, kFirstCol, kK);
         ClickCell(f, kFirstCol, kYa);
         Click(f.LastCheck);
         Type(f.LastOkno, "ОоКк");
         Click(f.DlinaCheck);
         ChooseFromList(f.DlinaBox, "7");
       },
       {"--first", "кя", "--ending", "ок", "--length", "7"},
       "котёнок"},
  };
  const std::string dictionary = DataFile("small_russian_words.txt");
  for (const Case& c : cases) {
    auto form = ShowForm({dictionary});
    c.set(*form);
    KeyClickThroughWindow(form.get(), Qt::Key_Return);
    const QString pane = form->OknoSort->toPlainText();

    std::vector<std::string> argv = {LEXIVOR_CLI, "--report"};
    argv.insert(argv.end(), c.options.begin(), c.options.end());
    argv.push_back(dictionary);
    const ProgramResult cli = RunProgram(argv);
    ASSERT_EQ(cli.status, 0) << c.name << ": " << cli.err;
    EXPECT_TRUE(pane.split('\n').contains(QString::fromUtf8(c.someWord))) << c.name;
    EXPECT_EQ(WithoutTime(pane), WithoutTime(QString::fromStdString(cli.out))) << c.name;
  }
}

}  // namespace
}  // namespace lexivor

// SPDX-License-Identifier: GPL-3.0-or-later
// The user's mimeapps.list after our default is set: our type points at our entry, once,
// and every other line stays byte for byte where it was; after it is taken away again: only
// our line goes, with a group it leaves empty. And the system-wide files that an
// install puts beside the per-user ones: the same MIME package, an entry that names the
// installed program the way the per-user registration recognises it.
#include "desktop_entry.h"

#include <gtest/gtest.h>

#include <string>

#include "word_list.h"

namespace lexivor::desktop {
namespace {

struct ListCase {
  const char* what;
  std::string before;
  std::string after;
};

const std::string kOurs = "application/x-lexivor-dictionary=lexivor.desktop;\n";

const ListCase kLists[] = {
    {"no file yet", "", "[Default Applications]\n" + kOurs},
    {"no default group: appended after the others",
     "[Added Associations]\ntext/plain=gedit.desktop;\n",
     "[Added Associations]\ntext/plain=gedit.desktop;\n\n[Default Applications]\n" + kOurs},
    {"a last line without line end keeps its text",
     "[Added Associations]\ntext/plain=gedit.desktop;",
     "[Added Associations]\ntext/plain=gedit.desktop;\n\n[Default Applications]\n" + kOurs},
    {"our line goes first in the default group, the others stay",
     "# mine\n[Default Applications]\ntext/plain=gedit.desktop;\nimage/png=eog.desktop;\n[Removed Associations]\n"
     "image/png=gimp.desktop;\n",
     "# mine\n[Default Applications]\n" + kOurs +
         "text/plain=gedit.desktop;\nimage/png=eog.desktop;\n[Removed Associations]\nimage/png=gimp.desktop;\n"},
    {"an earlier default for our type is replaced, wherever it stood",
     "[Default Applications]\ntext/plain=gedit.desktop;\napplication/x-lexivor-dictionary = other.desktop;\n"
     "[Default Applications]\napplication/x-lexivor-dictionary=lexivor.desktop;\n",
     "[Default Applications]\n" + kOurs + "text/plain=gedit.desktop;\n[Default Applications]\n"},
    {"our type in other groups is the user's business",
     "[Added Associations]\napplication/x-lexivor-dictionary=other.desktop;\n[Default Applications]\n",
     "[Added Associations]\napplication/x-lexivor-dictionary=other.desktop;\n[Default Applications]\n" + kOurs},
    {"a type whose name starts like ours is another type",
     "[Default Applications]\napplication/x-lexivor-dictionary-old=old.desktop;\n",
     "[Default Applications]\n" + kOurs + "application/x-lexivor-dictionary-old=old.desktop;\n"},
    {"CR LF lines stay as they are",
     "[Default Applications]\r\ntext/plain=gedit.desktop;\r\n",
     "[Default Applications]\r\n" + kOurs + "text/plain=gedit.desktop;\r\n"},
};

class MimeAppsListTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(MimeAppsListTest, SetsOurDefaultOnly) {
  const ListCase& c = GetParam();
  const std::string after = WithDefaultApplication(c.before);
  EXPECT_EQ(after, c.after) << c.what;
  EXPECT_EQ(WithDefaultApplication(after), after) << c.what << ": a second registration changes nothing";
}

INSTANTIATE_TEST_SUITE_P(Lists, MimeAppsListTest, ::testing::ValuesIn(kLists));

TEST(MimeAppsListTest, RemovesOurDefaultOnly) {
  const ListCase kRemovals[] = {
      {"the list made for our line alone is no longer needed", "[Default Applications]\n" + kOurs, ""},
      {"a group made at the end goes with the blank line before it",
       "[Added Associations]\ntext/plain=gedit.desktop;\n\n[Default Applications]\n" + kOurs,
       "[Added Associations]\ntext/plain=gedit.desktop;\n"},
      {"the other defaults and groups stay",
       "# mine\n[Default Applications]\n" + kOurs + "text/plain=gedit.desktop;\n[Removed Associations]\n" + kOurs,
       "# mine\n[Default Applications]\ntext/plain=gedit.desktop;\n[Removed Associations]\n" + kOurs},
      {"an emptied group before another goes, the blank line that sets the next one off stays",
       "[Default Applications]\n" + kOurs + "\n[Added Associations]\ntext/plain=gedit.desktop;\n",
       "\n[Added Associations]\ntext/plain=gedit.desktop;\n"},
      {"another program's default for our type stays",
       "[Default Applications]\napplication/x-lexivor-dictionary=other.desktop;\n",
       "[Default Applications]\napplication/x-lexivor-dictionary=other.desktop;\n"},
      {"CR LF lines stay as they are", "[Default Applications]\r\n" + kOurs + "text/plain=gedit.desktop;\r\n",
       "[Default Applications]\r\ntext/plain=gedit.desktop;\r\n"},
  };
  for (const ListCase& c : kRemovals) EXPECT_EQ(WithoutDefaultApplication(c.before), c.after) << c.what;
}

struct EntryCase {
  const char* what;
  std::string entry;
  bool starts;
};

const std::string kProgram = "/opt/my apps/lexivor";

const EntryCase kEntries[] = {
    {"our own entry", DesktopEntry(kProgram), true},
    {"another program", DesktopEntry("/usr/bin/lexivor"), false},
    {"the program without its file", "[Desktop Entry]\nExec=\"/opt/my apps/lexivor\"\n", false},
    {"the path unquoted: a launcher would split it", "[Desktop Entry]\nExec=/opt/my apps/lexivor %f\n", false},
    {"only in an action group", "[Desktop Entry]\nExec=other %f\n[Desktop Action a]\nExec=\"/opt/my apps/lexivor\" %f\n",
     false},
    {"CR LF lines", "[Desktop Entry]\r\nExec=\"/opt/my apps/lexivor\" %f\r\n", true},
};

TEST(StartsProgramTest, KnowsAnEntryForTheProgramOnly) {
  for (const EntryCase& c : kEntries) EXPECT_EQ(StartsProgram(c.entry, kProgram), c.starts) << c.what;
}

// The installed desktop entry, with the program path the install fills in.
std::string InstalledEntry(const std::string& program, const std::string& data) {
  std::string text = ReadFileBytes(LEXIVOR_PACKAGING_DIR "/lexivor.desktop.in");
  for (auto [key, value] : {std::pair{std::string("@LEXIVOR_PROGRAM@"), program}, {"@LEXIVOR_DATA@", data}})
    for (size_t at; (at = text.find(key)) != std::string::npos;) text.replace(at, key.size(), value);
  return text;
}

TEST(SystemFilesTest, AgreeWithThePerUserRegistration) {
  EXPECT_EQ(ReadFileBytes(LEXIVOR_PACKAGING_DIR "/lexivor.xml"), MimePackage());
  const std::string entry = InstalledEntry("/usr/bin/lexivor", "/usr/share/lexivor");
  EXPECT_TRUE(StartsProgram(entry, "/usr/bin/lexivor"));
  EXPECT_NE(entry.find("\nMimeType=" + std::string(kMimeType) + ";\n"), std::string::npos);
  EXPECT_NE(entry.find("\nIcon=" + std::string(kAppIcon) + "\n"), std::string::npos);
  EXPECT_EQ(entry.find("NoDisplay"), std::string::npos) << "the installed entry is in the menu";
}

}  // namespace
}  // namespace lexivor::desktop

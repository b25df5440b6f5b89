// The user's mimeapps.list after our default is set: our type points at our entry, once,
// and every other line stays byte for byte where it was.
#include "desktop_entry.h"

#include <gtest/gtest.h>

#include <string>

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

}  // namespace
}  // namespace lexivor::desktop

// SPDX-License-Identifier: GPL-3.0-or-later
// The per-user ".poisk" registration on Linux, checked with the desktop's own tools in a
// temporary home: xdg-mime knows our type and its default, desktop-file-validate accepts
// our entry, and a desktop-entry launcher (gio launch) starts the program, even from a
// folder whose name has blanks, quotes and shell characters, with the file as one argument.
// And its removal, by the function and by `lexivor --unregister`: the folders as they were
// before, and nothing of another program's touched.
#include "file_type_registration.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "desktop_entry.h"
#include "file_error.h"
#include "test_support.h"
#include "word_list.h"

namespace lexivor {
namespace {

namespace fs = std::filesystem;

// The registration runs the database tools through QProcess, as in the program.
class QtApplication : public ::testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "file_type_registration_test";
    static char* argv[] = {name, nullptr};
    app_ = new QCoreApplication(argc, argv);
  }
  void TearDown() override { delete app_; }

 private:
  QCoreApplication* app_ = nullptr;
};
[[maybe_unused]] const auto* const kQt = ::testing::AddGlobalTestEnvironment(new QtApplication);

struct Output {
  int exitCode;
  std::string text;  // standard output, last line end removed
};

Output RunTool(const QString& program, const QStringList& arguments, const QString& desktop = "") {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove("XDG_CURRENT_DESKTOP");
  if (!desktop.isEmpty()) environment.insert("XDG_CURRENT_DESKTOP", desktop);
  process.setProcessEnvironment(environment);
  process.start(program, arguments);
  if (!process.waitForFinished(60000)) return {-1, "did not finish: " + process.errorString().toStdString()};
  std::string text = process.readAllStandardOutput().toStdString();
  if (text.ends_with('\n')) text.pop_back();
  return {process.exitCode(), text};
}

QString Q(const fs::path& path) { return QFile::decodeName(path.string().c_str()); }

std::string ReadText(const fs::path& path) { return ReadFileBytes(path.string()); }

// A folder that the registration takes for the user's home, data and configuration.
class RegistrationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_DATA_DIRS", "LEXIVOR_PROBE_OUT"}) {
      const char* value = getenv(name);
      if (value != nullptr) saved_[name] = value;
    }
    SetEnv("HOME", home_.Path());
    SetEnv("XDG_DATA_HOME", data_);
    SetEnv("XDG_CONFIG_HOME", config_);
    SetEnv("LEXIVOR_PROBE_OUT", probeOut_);
  }
  void TearDown() override {
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_DATA_DIRS", "LEXIVOR_PROBE_OUT"}) {
      if (saved_.count(name))
        setenv(name, saved_[name].c_str(), 1);
      else
        unsetenv(name);
    }
  }
  static void SetEnv(const char* name, const fs::path& value) { setenv(name, value.c_str(), 1); }

  // A stand-in for the program: it writes the arguments it receives, each ended by NUL.
  fs::path WriteProbe(const std::string& folder) const {
    const fs::path dir = home_.Path() / folder;
    fs::create_directories(dir);
    const fs::path probe = dir / "lexivor";
    home_.Write(fs::relative(probe, home_.Path()).string(),
                "#!/bin/sh\nprintf '%s\\0' \"$@\" > \"$LEXIVOR_PROBE_OUT.part\" && "
                "mv \"$LEXIVOR_PROBE_OUT.part\" \"$LEXIVOR_PROBE_OUT\"\n");
    fs::permissions(probe, fs::perms::owner_all);
    return probe;
  }

  // The arguments the probe received, waiting for a launcher that returns before its child.
  std::vector<std::string> ProbeArguments() const {
    for (int i = 0; i < 200 && !fs::exists(probeOut_); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (!fs::exists(probeOut_)) return {"<the program was not started>"};
    std::vector<std::string> arguments;
    const std::string text = ReadText(probeOut_);
    for (size_t at = 0; at < text.size();) {
      const size_t end = text.find('\0', at);
      arguments.push_back(text.substr(at, end - at));
      at = end + 1;
    }
    return arguments;
  }

  fs::path Dictionary() const { return home_.Write("my words.poisk", test::W("кот") + "\r\n"); }
  fs::path Entry() const { return data_ / "applications" / "lexivor.desktop"; }

  std::string ExecLine() const {
    const std::string entry = ReadText(Entry());
    const size_t at = entry.find("\nExec=");
    return at == std::string::npos ? "" : entry.substr(at + 6, entry.find('\n', at + 1) - at - 6);
  }

  test::TempDir home_;
  fs::path data_ = home_.Path() / "data";
  fs::path config_ = home_.Path() / "config";
  fs::path probeOut_ = home_.Path() / "probe-out";
  std::map<std::string, std::string> saved_;
};

TEST_F(RegistrationTest, DesktopToolsKnowTheTypeAndItsDefault) {
  const fs::path program = WriteProbe("bin");
  RegisterFileType(program.string());
  const QString file = Q(Dictionary());

  // Without a desktop xdg-mime asks mimetype (shared-mime-info globs); under GNOME, gio.
  for (const QString desktop : {"", "GNOME"}) {
    EXPECT_EQ(RunTool("xdg-mime", {"query", "filetype", file}, desktop).text, desktop::kMimeType)
        << "desktop " << desktop.toStdString();
    EXPECT_EQ(RunTool("xdg-mime", {"query", "default", desktop::kMimeType}, desktop).text, desktop::kDesktopId)
        << "desktop " << desktop.toStdString();
  }
  const Output valid = RunTool("desktop-file-validate", {Q(Entry())});
  EXPECT_EQ(valid.exitCode, 0);
  EXPECT_EQ(valid.text, "");

  // The databases were brought up to date: the type with its description, the entry for it.
  EXPECT_NE(ReadText(data_ / "mime/application/x-lexivor-dictionary.xml").find("Словарь для Lexivor"),
            std::string::npos);
  EXPECT_NE(ReadText(data_ / "applications/mimeinfo.cache").find("application/x-lexivor-dictionary=lexivor.desktop;"),
            std::string::npos);
  for (const char* icon : {"apps/lexivor.svg", "mimetypes/application-x-lexivor-dictionary.svg"})
    EXPECT_NE(ReadText(data_ / "icons/hicolor/scalable" / icon).find("<svg"), std::string::npos) << icon;
}

TEST_F(RegistrationTest, LauncherStartsTheProgramFromAFolderWithBlanksAndShellCharacters) {
  const fs::path program = WriteProbe("Lexivor dicts \"q\" 'a' b\\s c\\$HOME `id` ;&|<>*?#()~ end");
  RegisterFileType(program.string());
  const fs::path file = Dictionary();
  ASSERT_EQ(RunTool("desktop-file-validate", {Q(Entry())}).exitCode, 0);

  const Output launched = RunTool("gio", {"launch", Q(Entry()), Q(file)});
  ASSERT_EQ(launched.exitCode, 0) << launched.text;
  EXPECT_EQ(ProbeArguments(), std::vector<std::string>{file.string()});
}

// The Desktop Entry rules read independently of the code under test: string escapes, then
// quoted arguments with \" \` \$ \\ inside, then %% and the file's field code.
std::vector<std::string> ParseExec(const std::string& value, const std::string& file) {
  std::string unescaped;
  for (size_t i = 0; i < value.size(); ++i) {
    if (value[i] != '\\' || i + 1 == value.size()) {
      unescaped += value[i];
      continue;
    }
    const char c = value[++i];
    unescaped += c == 's' ? ' ' : c == 'n' ? '\n' : c == 't' ? '\t' : c == 'r' ? '\r' : c == '\\' ? '\\' : c;
  }
  std::vector<std::string> arguments;
  for (size_t i = 0; i < unescaped.size();) {
    if (unescaped[i] == ' ') {
      ++i;
      continue;
    }
    std::string argument;
    if (unescaped[i] == '"') {
      for (++i; i < unescaped.size() && unescaped[i] != '"'; ++i) {
        if (unescaped[i] == '\\' && i + 1 < unescaped.size()) ++i;
        argument += unescaped[i];
      }
      ++i;
    } else {
      while (i < unescaped.size() && unescaped[i] != ' ') argument += unescaped[i++];
    }
    std::string expanded;
    for (size_t k = 0; k < argument.size(); ++k) {
      if (argument[k] == '%' && k + 1 < argument.size()) {
        const char code = argument[++k];
        expanded += code == '%' ? "%" : code == 'f' ? file : "";
      } else {
        expanded += argument[k];
      }
    }
    arguments.push_back(expanded);
  }
  return arguments;
}

// Names that no launcher at hand can start from (GLib refuses a program path with "%" in
// it) are checked by running the Exec line as the rules read it.
TEST_F(RegistrationTest, ExecLineHoldsAnyProgramPathByTheRules) {
  const fs::path program = WriteProbe("100% \"sure\" 'a' b\\s\\ $x `y` %f\ttab\nline ~");
  RegisterFileType(program.string());
  const fs::path file = Dictionary();
  ASSERT_EQ(RunTool("desktop-file-validate", {Q(Entry())}).exitCode, 0);

  const std::vector<std::string> command = ParseExec(ExecLine(), file.string());
  ASSERT_EQ(command.size(), 2u) << ExecLine();
  EXPECT_EQ(command[0], program.string());
  QProcess::execute(Q(command[0]), {Q(command[1])});
  EXPECT_EQ(ProbeArguments(), std::vector<std::string>{file.string()});
}

TEST_F(RegistrationTest, RunningProgramIsRegistered) {
  RegisterFileType();
  EXPECT_EQ(ExecLine(), "\"" + QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString() + "\" %f");
}

// Every file under a folder with its content.
std::map<std::string, std::string> Files(const fs::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(dir))
    if (entry.is_regular_file()) files[fs::relative(entry.path(), dir).string()] = ReadText(entry.path());
  return files;
}

TEST_F(RegistrationTest, ReplacesOurEarlierEntriesAndTouchesNobodyElses) {
  const std::string others =
      "[Default Applications]\ntext/plain=gedit.desktop;\napplication/x-lexivor-dictionary=other.desktop;\n"
      "[Added Associations]\ntext/plain=gedit.desktop;kate.desktop;\n";
  fs::create_directories(config_);
  fs::create_directories(data_ / "applications");
  fs::create_directories(data_ / "mime/packages");
  home_.Write("config/mimeapps.list", others);
  home_.Write("data/applications/other.desktop", "[Desktop Entry]\nType=Application\nName=Other\nExec=other %f\n");
  home_.Write("data/mime/packages/other.xml", "<?xml version=\"1.0\"?>\n<mime-info/>\n");
  home_.Write("data/applications/lexivor.desktop", "[Desktop Entry]\nExec=/old/place/lexivor %f\n");

  RegisterFileType(WriteProbe("first").string());
  RegisterFileType(WriteProbe("second").string());
  EXPECT_EQ(ExecLine(), "\"" + (home_.Path() / "second/lexivor").string() + "\" %f");
  EXPECT_EQ(ReadText(config_ / "mimeapps.list"),
            "[Default Applications]\napplication/x-lexivor-dictionary=lexivor.desktop;\ntext/plain=gedit.desktop;\n"
            "[Added Associations]\ntext/plain=gedit.desktop;kate.desktop;\n");
  EXPECT_EQ(ReadText(data_ / "applications/other.desktop"),
            "[Desktop Entry]\nType=Application\nName=Other\nExec=other %f\n");
  EXPECT_EQ(ReadText(data_ / "mime/packages/other.xml"), "<?xml version=\"1.0\"?>\n<mime-info/>\n");

  // Once more from the same program: nothing changes.
  const auto before = Files(home_.Path());
  RegisterFileType(WriteProbe("second").string());
  EXPECT_EQ(Files(home_.Path()), before);
}

// With Lexivor installed system-wide, the user's entry of the same name hides the system
// one: saved from the installed program it is a copy of the system entry (shown in the menu,
// with its translations); any other program writes its own, hidden entry.
TEST_F(RegistrationTest, UserEntryCopiesTheSystemEntryOfTheSameProgram) {
  const fs::path installed = WriteProbe("usr/bin");
  const std::string systemEntry =
      "[Desktop Entry]\nType=Application\nName=Lexivor\nComment[ru]=Подбор слов по параметрам\nIcon=lexivor\n"
      "Exec=" + desktop::ExecArgument(installed.string()) + " %f\nMimeType=application/x-lexivor-dictionary;\n";
  fs::create_directories(home_.Path() / "usr/share/applications");
  fs::create_directories(home_.Path() / "local/share/applications");
  home_.Write("usr/share/applications/lexivor.desktop", systemEntry);
  const std::string system = (home_.Path() / "usr/share").string();
  const std::string local = (home_.Path() / "local/share").string();
  const fs::path elsewhere = WriteProbe("build/app");
  struct Case {
    const char* what;
    std::string dataDirs;
    fs::path program;
    bool copy;
  } const cases[] = {
      {"the installed program", "/nonexistent:" + system + "/", installed, true},
      {"a program from a build tree", system, elsewhere, false},
      {"an earlier folder's entry for another program hides the installed one", local + ":" + system, installed,
       false},
  };
  home_.Write("local/share/applications/lexivor.desktop", desktop::DesktopEntry("/somewhere/else/lexivor"));
  for (const Case& c : cases) {
    SetEnv("XDG_DATA_DIRS", c.dataDirs);
    RegisterFileType(c.program.string());
    EXPECT_EQ(ReadText(Entry()), c.copy ? systemEntry : desktop::DesktopEntry(c.program.string())) << c.what;
    EXPECT_EQ(RunTool("xdg-mime", {"query", "default", desktop::kMimeType}).text, desktop::kDesktopId) << c.what;
  }
  // The copy starts the program on a file, as the system entry does.
  SetEnv("XDG_DATA_DIRS", system);
  RegisterFileType(installed.string());
  const fs::path file = Dictionary();
  const Output launched = RunTool("gio", {"launch", Q(Entry()), Q(file)});
  ASSERT_EQ(launched.exitCode, 0) << launched.text;
  EXPECT_EQ(ProbeArguments(), std::vector<std::string>{file.string()});
}

TEST_F(RegistrationTest, FailureNamesTheFileAndStops) {
  home_.Write("blocker", "a file where the data folder should be");
  SetEnv("XDG_DATA_HOME", home_.Path() / "blocker/data");
  std::string message;
  try {
    RegisterFileType(WriteProbe("bin").string());
  } catch (const FileError& e) {
    message = e.what();
  }
  EXPECT_EQ(message, "Cannot create file \"" + (home_.Path() / "blocker/data/icons/hicolor/scalable/apps/lexivor.svg").string() +
                         "\". Not a directory");
  EXPECT_FALSE(fs::exists(config_)) << "the registration stops at the first failure";
}

// Every file and folder under a folder, a file with its content.
std::map<std::string, std::string> Tree(const fs::path& dir) {
  std::map<std::string, std::string> tree;
  if (!fs::exists(dir)) return tree;
  for (const auto& entry : fs::recursive_directory_iterator(dir))
    tree[fs::relative(entry.path(), dir).string()] = entry.is_directory() ? "<folder>" : ReadText(entry.path());
  return tree;
}

// The user's folders before the registration, and whether the removal gives them back.
struct RemovalCase {
  const char* what;
  bool othersThere;  // other programs' types, entries and defaults, their databases built
};

class RemovalTest : public RegistrationTest, public ::testing::WithParamInterface<RemovalCase> {
 protected:
  void WriteOthers() {
    fs::create_directories(data_ / "applications");
    fs::create_directories(data_ / "mime/packages");
    fs::create_directories(config_);
    home_.Write("data/applications/other.desktop",
                "[Desktop Entry]\nType=Application\nName=Other\nExec=other %f\nMimeType=text/x-other;\n");
    home_.Write("data/mime/packages/other.xml",
                "<?xml version=\"1.0\"?>\n<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                "  <mime-type type=\"text/x-other\"><glob pattern=\"*.other\"/></mime-type>\n</mime-info>\n");
    home_.Write("config/mimeapps.list", "[Added Associations]\ntext/plain=gedit.desktop;\n");
    ASSERT_EQ(RunTool("update-mime-database", {Q(data_ / "mime")}).exitCode, 0);
    ASSERT_EQ(RunTool("update-desktop-database", {Q(data_ / "applications")}).exitCode, 0);
  }
};

TEST_P(RemovalTest, LeavesTheFoldersAsBeforeTheRegistration) {
  if (GetParam().othersThere) WriteOthers();
  const fs::path program = WriteProbe("bin");
  const auto data = Tree(data_);
  const auto config = Tree(config_);

  RegisterFileType(program.string());
  const std::vector<std::string> removed = UnregisterFileType(program.string());
  EXPECT_EQ(Tree(data_), data) << GetParam().what;
  EXPECT_EQ(Tree(config_), config) << GetParam().what;
  EXPECT_EQ(removed.front(), Entry().string());
  EXPECT_EQ(removed.size(), 5u) << "the entry, two icons, the MIME package and the default";
  EXPECT_EQ(RunTool("xdg-mime", {"query", "filetype", Q(Dictionary())}).text, "text/plain") << GetParam().what;

  EXPECT_EQ(UnregisterFileType(program.string()), std::vector<std::string>{}) << "nothing is left to remove";
}

INSTANTIATE_TEST_SUITE_P(Folders, RemovalTest,
                         ::testing::Values(RemovalCase{"nothing there before", false},
                                           RemovalCase{"other programs' files there before", true}));

// An entry of our name that starts another program (another copy's, or another program's
// altogether) keeps all that serves it; a file of ours that another program has replaced stays.
TEST_F(RegistrationTest, RemovalLeavesWhatStartsAnotherProgram) {
  const fs::path program = WriteProbe("bin");
  RegisterFileType(WriteProbe("elsewhere").string());
  const auto before = Files(home_.Path());
  EXPECT_EQ(UnregisterFileType(program.string()), std::vector<std::string>{});
  EXPECT_EQ(Files(home_.Path()), before);

  home_.Write("data/applications/lexivor.desktop", desktop::DesktopEntry("/somewhere/else/lexivor"));
  EXPECT_EQ(UnregisterFileType(program.string()), std::vector<std::string>{});
  EXPECT_EQ(ReadText(Entry()), desktop::DesktopEntry("/somewhere/else/lexivor"));

  RegisterFileType(program.string());
  const fs::path icon = data_ / "icons/hicolor/scalable/apps/lexivor.svg";
  home_.Write(fs::relative(icon, home_.Path()).string(), "<svg>another program's</svg>\n");
  UnregisterFileType(program.string());
  EXPECT_FALSE(fs::exists(Entry()));
  EXPECT_EQ(ReadText(icon), "<svg>another program's</svg>\n");
}

// The program itself, as the readme tells a user to run it: what it removed or that nothing
// was there on standard output, a failure with its reason on standard error.
TEST_F(RegistrationTest, TheProgramRemovesItsRegistrationFromTheCommandLine) {
  const QString lexivor = LEXIVOR_PROGRAM;
  const std::string nothing = "Файлы .poisk не зарегистрированы для этой программы: удалять нечего.";
  const auto before = Tree(data_);
  RegisterFileType(QFile::encodeName(lexivor).toStdString());

  const Output removed = RunTool(lexivor, {"--unregister"});
  EXPECT_EQ(removed.exitCode, 0);
  EXPECT_TRUE(removed.text.starts_with("Регистрация файлов .poisk удалена:\n  " + Entry().string() + "\n"))
      << removed.text;
  EXPECT_EQ(Tree(data_), before);
  const Output again = RunTool(lexivor, {"--unregister"});
  EXPECT_EQ(again.exitCode, 0);
  EXPECT_EQ(again.text, nothing);

  RegisterFileType(QFile::encodeName(lexivor).toStdString());
  fs::remove(config_ / "mimeapps.list");
  fs::create_directories(config_ / "mimeapps.list");
  QProcess failing;
  failing.start(lexivor, {"--unregister"});
  ASSERT_TRUE(failing.waitForFinished(60000));
  EXPECT_EQ(failing.exitCode(), 1);
  EXPECT_EQ(failing.readAllStandardOutput().toStdString(), "");
  EXPECT_EQ(failing.readAllStandardError().toStdString(),
            "Регистрация файлов .poisk не удалена: Cannot open file \"" + (config_ / "mimeapps.list").string() +
                "\". Это папка, а не файл\n");
}

}  // namespace
}  // namespace lexivor


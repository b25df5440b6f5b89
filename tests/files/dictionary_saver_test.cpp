// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a dictionary: the written file loads back as the same list, byte for byte in the
// dictionary format; a target that cannot be created and a write that fails half-way give
// their errors and leave the folder as it was.
#include "dictionary_saver.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "file_error.h"
#include "test_support.h"
#include "word_list.h"

namespace lexivor {
namespace {

namespace fs = std::filesystem;
using test::W;

// decodeName turns the file system's bytes into a QString, the form SaveDictionary is given its
// target in.
QString Q(const fs::path& path) { return QFile::decodeName(path.string().c_str()); }

// The last word gets its CR LF too, so no words give empty bytes, while one empty word gives a
// single line end. That keeps the two lists apart.
std::shared_ptr<const WordList> ListOf(const std::vector<std::string>& words) {
  std::string bytes;
  for (const std::string& word : words) bytes += word + "\r\n";
  return WordList::Parse(bytes);
}

// Every entry of a folder with its content, to see that a failed save wrote nothing.
std::map<std::string, std::string> Snapshot(const fs::path& dir) {
  std::map<std::string, std::string> entries;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    const std::string name = fs::relative(entry.path(), dir).string();
    // A folder has no content to read, so a fixed mark stands for it; a file that turned into a
    // folder would still show as a difference.
    entries[name] = entry.is_directory() ? "<folder>" : ReadFileBytes(entry.path().string());
  }
  return entries;
}

// The message of the FileError that `save` throws, or "" when it throws none.
template <typename F>
std::string ErrorOf(F save) {
  try {
    // Other exception types pass through and fail the test. A save that succeeds gives "", which
    // matches none of the expected messages.
    save();
  } catch (const FileError& e) {
    return e.what();
  }
  return "";
}

struct RoundTrip {
  const char* what;
  std::vector<std::string> words;
};

class SaveLoadTest : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(SaveLoadTest, LoadsBackTheSameEntries) {
  const RoundTrip& c = GetParam();
  test::TempDir dir;
  const fs::path target = dir.Path() / "dict.poisk";
  const auto list = ListOf(c.words);
  // Checked before saving, so that an entry lost in parsing is not taken for a fault of the save.
  ASSERT_EQ(list->size(), c.words.size());

  SaveDictionary(Q(target), *list);

  std::string expected;
  for (const std::string& word : c.words) expected += word + "\r\n";
  const std::string bytes = ReadFileBytes(target.string());
  // The expected bytes are built from the words themselves, not from the list, so a mistake made
  // alike in reading and writing cannot hide.
  EXPECT_EQ(bytes, expected) << c.what;
  EXPECT_EQ(test::Words(*WordList::Parse(bytes)), test::Words(*list)) << c.what;
  EXPECT_EQ(Snapshot(dir.Path()).size(), 1u) << "no temporary file is left";
}

INSTANTIATE_TEST_SUITE_P(
    Lists, SaveLoadTest,
    ::testing::Values(RoundTrip{"empty list, empty file", {}},
                      RoundTrip{"words as stored, case and blanks kept", {W("кот"), W("Кит"), W(" ёж "), "abc"}},
                      RoundTrip{"empty words inside", {W("кот"), "", "", W("дом")}},
                      RoundTrip{"last word empty", {W("кот"), ""}},
                      RoundTrip{"only empty words", {"", ""}},
                      RoundTrip{"duplicates kept in order", {W("ёж"), W("кот"), W("ёж")}}));

TEST(SaveDictionary, ReplacesAFileThatWasThere) {
  test::TempDir dir;
  // The old content is longer than the new, so overwriting without cutting the file short would
  // leave a tail behind.
  const std::string target = dir.Write("dict.poisk", "old old old old\r\n");
  SaveDictionary(Q(target), *ListOf({W("новый")}));
  EXPECT_EQ(ReadFileBytes(target), W("новый") + "\r\n");
}

// Runs `save` in a child process that has given up root's rights (root writes anywhere),
// and returns the error message it reported.
template <typename F>
std::string ErrorWithoutRootRights(F save) {
  // The child has its own memory after fork, so its message has to come back through a pipe.
  int out[2];
  if (pipe(out) != 0) return "pipe failed";
  const pid_t child = fork();
  if (child == 0) {
    close(out[0]);
    // The group is changed first: once the user id is given up, the process may no longer change
    // its group.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
    const std::string message = ErrorOf(save);
    if (write(out[1], message.data(), message.size()) < 0) _exit(4);
    // _exit ends the child at once, without running the test program's exit handlers or returning
    // into the tests a second time.
    _exit(0);
  }
  // While the parent holds this end open, read would not see the end of the data and would wait
  // forever.
  close(out[1]);
  std::string message;
  char buffer[512];
  // Reading comes before waitpid, since a child blocked on a full pipe would never exit.
  for (ssize_t got; (got = read(out[0], buffer, sizeof buffer)) > 0;) message.append(buffer, static_cast<size_t>(got));
  close(out[0]);
  int status = 0;
  waitpid(child, &status, 0);
  // The raw wait status is printed, so the child's exit code 3 appears as 768 on Linux (3 * 256).
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "child failed with status " + std::to_string(status);
  return message;
}

TEST(SaveDictionaryErrors, TargetThatCannotBeCreated) {
  test::TempDir dir;
  const auto list = ListOf({W("кот")});
  fs::create_directory(dir.Path() / "dict.poisk");
  fs::create_directory(dir.Path() / "locked");
  dir.Write("locked/old.poisk", "old\r\n");
  // After giving up root the child counts as "others" here and needs the execute bit to pass
  // through this folder to locked.
  fs::permissions(dir.Path(), fs::perms::owner_all | fs::perms::others_exec);
  // Nobody gets the write bit, so creating a file fails both for the owner, when the tests run as
  // an ordinary user, and for the child that was root. The read bits let Snapshot list the folder.
  fs::permissions(dir.Path() / "locked", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                             fs::perms::others_exec);
  const std::string base = dir.Path().string();
  // 306 characters, above the 255 bytes that common Linux file systems allow for one name.
  const std::string tooLong = base + "/" + std::string(300, 'a') + ".poisk";
  const auto before = Snapshot(dir.Path());

  struct {
    std::string target;
    std::string description;
  } cases[] = {
      {base + "/dict.poisk", "Is a directory"},
      {base + "/missing/dict.poisk", "No such file or directory"},
      {tooLong, "File name too long"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ErrorOf([&] { SaveDictionary(Q(c.target), *list); }),
              "Cannot create file \"" + c.target + "\". " + c.description);
  }
  // Kept out of the table because root ignores permission bits: this save has to run in the child.
  const std::string locked = base + "/locked/new.poisk";
  EXPECT_EQ(ErrorWithoutRootRights([&] { SaveDictionary(Q(locked), *list); }),
            "Cannot create file \"" + locked + "\". Permission denied");
  EXPECT_EQ(Snapshot(dir.Path()), before);
}

TEST(SaveDictionaryErrors, MessageShowsTheFullPath) {
  test::TempDir dir;
  const fs::path previous = fs::current_path();
  fs::current_path(dir.Path());
  fs::create_directory("sub");
  // The path is relative and takes a detour, yet the message must name the absolute folder without
  // the "..". Since sub is a folder, the save is sure to fail.
  const std::string message = ErrorOf([] { SaveDictionary("sub/../sub", *ListOf({"x"})); });
  fs::current_path(previous);
  EXPECT_EQ(message, "Cannot create file \"" + (dir.Path() / "sub").string() + "\". Is a directory");
}

// A file-size limit makes the write fail after the file was created, as a full disk does.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    // By default SIGXFSZ kills the process. With the signal ignored, the write returns an error
    // instead, so this must come before the limit is set.
    oldHandler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    // Lowering just the soft limit lets the destructor raise it again without special rights.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, oldHandler_);
  }

 private:
  rlimit saved_{};
  void (*oldHandler_)(int) = nullptr;
};

TEST(SaveDictionaryErrors, FailedWriteKeepsTheOldFileAndLeavesNoNewOne) {
  test::TempDir dir;
  const std::string old = "old dictionary\r\n";
  const std::string existing = dir.Write("dict.poisk", old);
  const std::string fresh = (dir.Path() / "fresh.poisk").string();
  // Seven letters and CR LF make at least 9 bytes a word, so 180000 bytes or more, far above the
  // limit of 4096.
  const auto big = ListOf(std::vector<std::string>(20000, W("словарь")));
  const auto before = Snapshot(dir.Path());
  // Declared outside the block so that the checks run after the limit is lifted; it holds for the
  // whole process, test output sent to a file included.
  std::string replacing, creating;
  {
    FileSizeLimit limit(4096);
    replacing = ErrorOf([&] { SaveDictionary(Q(existing), *big); });
    creating = ErrorOf([&] { SaveDictionary(Q(fresh), *big); });
  }
  EXPECT_EQ(replacing, "Stream write error");
  EXPECT_EQ(creating, "Stream write error");
  EXPECT_EQ(Snapshot(dir.Path()), before);
  EXPECT_EQ(ReadFileBytes(existing), old);
}

}  // namespace
}  // namespace lexivor

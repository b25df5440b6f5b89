// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a dictionary: the written file loads back as the same list, byte for byte in the
// dictionary format; a target that cannot be created and a write that fails half-way (a
// file-size limit, a full tmpfs) give their errors and leave the folder as it was.
#include "dictionary_saver.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "file_error.h"
#include "file_size_limit.h"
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

// The entries of a folder with their sizes, one a line: what a failed save must not change,
// and short enough to read when it did.
std::string Listing(const fs::path& dir) {
  std::string lines;
  for (const auto& [name, bytes] : Snapshot(dir)) lines += name + " (" + std::to_string(bytes.size()) + " bytes)\n";
  return lines;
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

// What a child process reported: its exit status and what it wrote.
struct ChildResult {
  int status = -1;
  std::string out;
};

// Runs `work` in a child process and returns the text it gave back. The child's changes to
// its own process (rights, mounts) end with it.
template <typename F>
ChildResult InChild(F work) {
  int out[2];
  if (pipe(out) != 0) return {-1, "pipe failed"};
  const pid_t child = fork();
  if (child == 0) {
    close(out[0]);
    const std::string text = work();
    if (write(out[1], text.data(), text.size()) < 0) _exit(4);
    _exit(0);
  }
  close(out[1]);
  ChildResult result;
  char buffer[512];
  for (ssize_t got; (got = read(out[0], buffer, sizeof buffer)) > 0;) result.out.append(buffer, static_cast<size_t>(got));
  close(out[0]);
  waitpid(child, &result.status, 0);
  return result;
}

// Runs `save` in a child process that has given up root's rights (root writes anywhere),
// and returns the error message it reported.
template <typename F>
std::string ErrorWithoutRootRights(F save) {
  const ChildResult child = InChild([&] {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
    return ErrorOf(save);
  });
  if (!WIFEXITED(child.status) || WEXITSTATUS(child.status) != 0)
    return "child failed with status " + std::to_string(child.status);
  return child.out;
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

// The message and the system's error number of the FileError that `save` throws.
template <typename F>
std::string FailureOf(F save) {
  try {
    save();
  } catch (const FileError& e) {
    return std::string(e.what()) + " (error " + std::to_string(e.SystemError()) + ")";
  }
  return "saved, no error";
}

// The failure of a write after the file was created, as FailureOf gives it.
std::string WriteFailure(const std::string& target, const std::string& description, int error) {
  return "Cannot write file \"" + target + "\". " + description + " (error " + std::to_string(error) + ")";
}

// A list of `count` copies of `word` and its line end: its size is count * (letters + 2).
std::shared_ptr<const WordList> Copies(size_t count, const char* word) {
  return ListOf(std::vector<std::string>(count, W(word)));
}

using test::FileSizeLimit;

// Qt keeps up to 16 KB of small writes in a buffer and writes them out only when the file is
// committed: a list under that size fails at the last flush, a larger one in a write.
struct OverLimit {
  const char* what;
  size_t words;  // of "словарь", 9 bytes a line
};

class SaveBeyondTheFileSizeLimit : public ::testing::TestWithParam<OverLimit> {};

TEST_P(SaveBeyondTheFileSizeLimit, IsReportedWithTheNameAndLeavesNoCutOffFile) {
  const OverLimit& c = GetParam();
  test::TempDir dir;
  const std::string old = "old dictionary\r\n";
  const std::string existing = dir.Write("dict.poisk", old);
  const std::string fresh = (dir.Path() / "fresh.poisk").string();
  const auto list = Copies(c.words, "словарь");
  const std::string before = Listing(dir.Path());
  std::string replacing, creating;
  {
    FileSizeLimit limit(4096);
    replacing = FailureOf([&] { SaveDictionary(Q(existing), *list); });
    creating = FailureOf([&] { SaveDictionary(Q(fresh), *list); });
  }
  EXPECT_EQ(replacing, WriteFailure(existing, "File too large", EFBIG)) << c.what;
  EXPECT_EQ(creating, WriteFailure(fresh, "File too large", EFBIG)) << c.what;
  EXPECT_EQ(Listing(dir.Path()), before) << c.what << ": no temporary file, no cut-off file";
  EXPECT_TRUE(ReadFileBytes(existing) == old) << c.what << ": the old dictionary is kept";
}

INSTANTIATE_TEST_SUITE_P(Sizes, SaveBeyondTheFileSizeLimit,
                         ::testing::Values(OverLimit{"9,000 bytes, under Qt's write buffer", 1000},
                                           OverLimit{"180,000 bytes, over Qt's write buffer", 20000}));

// A disk of 16 KB (four pages), partly filled by an old dictionary that a save replaces.
struct FullDisk {
  const char* what;
  size_t oldBytes;  // the rest of the 16 KB is free
  size_t words;
  const char* word;
};

constexpr int kNoSmallDisk = 77;

// Runs `work` in a child process that mounts a 16 KB tmpfs on `folder` in a mount namespace
// of its own: the mount is never seen outside the child and ends with it.
template <typename F>
ChildResult OnASmallDisk(const fs::path& folder, F work) {
  return InChild([&] {
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=16k") != 0)
      _exit(kNoSmallDisk);
    std::string out = work();
    umount(folder.c_str());
    return out;
  });
}

class SaveOntoAFullDisk : public ::testing::TestWithParam<FullDisk> {};

TEST_P(SaveOntoAFullDisk, IsReportedWithTheNameAndLeavesNoCutOffFile) {
  const FullDisk& c = GetParam();
  if (geteuid() != 0) GTEST_SKIP() << "mounting a small disk takes root";
  test::TempDir dir;
  const fs::path disk = dir.Path() / "disk";
  fs::create_directory(disk);
  const std::string existing = (disk / "dict.poisk").string();
  const std::string fresh = (disk / "new.poisk").string();
  const auto list = Copies(c.words, c.word);
  const ChildResult child = OnASmallDisk(disk, [&] {
    const std::string old(c.oldBytes, 'x');
    std::ofstream(existing, std::ios::binary) << old;
    if (ReadFileBytes(existing) != old) return std::string("the old dictionary does not fit");
    std::string out = FailureOf([&] { SaveDictionary(Q(existing), *list); }) + "\n";
    out += FailureOf([&] { SaveDictionary(Q(fresh), *list); }) + "\n";
    out += Listing(disk);
    if (ReadFileBytes(existing) != old) out += "the old dictionary changed";
    return out;
  });
  if (WIFEXITED(child.status) && WEXITSTATUS(child.status) == kNoSmallDisk) GTEST_SKIP() << "no tmpfs can be mounted";
  ASSERT_TRUE(WIFEXITED(child.status) && WEXITSTATUS(child.status) == 0) << "status " << child.status;
  EXPECT_EQ(child.out, WriteFailure(existing, "No space left on device", ENOSPC) + "\n" +
                           WriteFailure(fresh, "No space left on device", ENOSPC) + "\n" + "dict.poisk (" +
                           std::to_string(c.oldBytes) + " bytes)\n")
      << c.what;
  EXPECT_TRUE(fs::is_empty(disk)) << "the small disk is gone with the child";
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, SaveOntoAFullDisk,
    ::testing::Values(FullDisk{"15,008 bytes, under Qt's write buffer, into 4 KB free", 12288, 1876, "ворона"},
                      FullDisk{"9,000 bytes into no space at all", 16384, 1000, "словарь"},
                      FullDisk{"180,000 bytes, over Qt's write buffer, onto the empty disk", 0, 20000, "словарь"}));

}  // namespace
}  // namespace lexivor

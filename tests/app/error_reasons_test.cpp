// SPDX-License-Identifier: GPL-3.0-or-later
// The reason in a file error box is Russian for what a user meets opening a dictionary: a
// link that loops, a socket, a file taken for a folder, a name too long, each made for real
// and named on the command line; and every system error number of opening and saving has
// a Russian reason. The system's texts are Linux's here (Windows gives its own).
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QRegularExpression>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "error_text.h"
#include "gui_test_support.h"

namespace lexivor {
namespace {

using test::BoxAnswerer;
using test::TempFolder;

// The box the window shows, before it appears, for `path` named on its command line.
QString BoxFor(const std::string& path) {
  auto form = std::make_unique<TSortForm>(std::vector<std::string>{path});
  BoxAnswerer answerer(form.get());
  form->show();
  EXPECT_EQ(answerer.Seen().size(), 1u);
  return answerer.Seen().empty() ? QString() : answerer.Seen()[0].text;
}

// A socket file, which open() refuses with ENXIO.
void MakeSocket(const std::string& path) {
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(path.size(), sizeof(address.sun_path));
  std::strcpy(address.sun_path, path.c_str());
  ASSERT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0) << std::strerror(errno);
  close(fd);  // the file stays
}

// The box said "Too many levels of symbolic links" and "No such device or address".
TEST(ErrorReasons, FilesThatCannotBeOpenedAreToldInRussian) {
  TempFolder folder;
  std::filesystem::create_symlink("loop.txt", folder.File("loop.txt"));
  MakeSocket(folder.File("socket"));
  test::WriteFile(folder.File("words.txt"), "\xEA\xEE\xF2\r\n");
  const std::string tooLong = folder.File(std::string(300, 'a') + ".txt");
  struct Case {
    std::string path;
    const char* reason;
  };
  const Case cases[] = {
      {folder.File("loop.txt"), "Слишком много уровней символических ссылок"},
      {folder.File("socket"), "Нет такого устройства или адреса"},
      {folder.File("words.txt/x.txt"), "Путь к файлу не найден"},
      {tooLong, "Слишком длинное имя файла"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(BoxFor(c.path), QString::fromStdString("Cannot open file \"" + c.path + "\". ") + c.reason + '.');
}

TEST(ErrorReasons, EveryErrorOfOpeningAndSavingHasARussianReason) {
  const int errors[] = {ENOENT, ENOTDIR, EACCES,  EPERM,  EISDIR, EFBIG,  EOVERFLOW, EIO,    ENOMEM,
                        ENOSPC, EROFS,   ENAMETOOLONG, ELOOP, ENXIO, ENODEV, ETXTBSY, EBUSY,  EAGAIN,
                        EMFILE, ENFILE,  EDQUOT,  EEXIST, EINVAL, EOPNOTSUPP, EPIPE, ESTALE};
  const QRegularExpression russian("^[А-Яа-яЁё ,-]+$");
  for (const int error : errors)
    EXPECT_TRUE(russian.match(RussianSystemErrorText(error)).hasMatch())
        << std::strerror(error) << ": \"" << RussianSystemErrorText(error).toStdString() << '"';
}

}  // namespace
}  // namespace lexivor
#endif

// SPDX-License-Identifier: GPL-3.0-or-later
// The ".poisk" file type for the current user on a freedesktop.org desktop: a MIME type
// with its icon, a desktop entry that starts this program with the file, that entry as the
// type's default, and the user's MIME and desktop databases brought up to date. Only the
// user's own folders are written, and only our own files and our own mimeapps.list line.
// Saved from an installed Lexivor, the user's entry is a copy of the system-wide one. The
// removal takes all that away again, and the databases with it once they describe nothing.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include "desktop_entry.h"
#include "file_error.h"
#include "file_type_registration.h"
#include "file_write.h"
#include "word_list.h"

namespace lexivor {
namespace {

// An XDG base folder: the variable when it holds an absolute path (others are to be
// ignored), else the given folder under the home folder.
QString BaseFolder(const char* variable, const char* underHome) {
  const QString value = qEnvironmentVariable(variable);
  if (QDir::isAbsolutePath(value)) return QDir::cleanPath(value);
  return QDir::homePath() + "/" + underHome;
}

std::string Local(const QString& path) { return QFile::encodeName(path).toStdString(); }

// Writes one of our files, creating its folders first.
void WriteUserFile(const QString& path, std::string_view bytes) {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(Local(path)).parent_path(), ec);
  if (ec) {
    throw FileError("Cannot create file \"" + FullPath(Local(path)) + "\". ", ec.value());
  }
  WriteFileBytes(path, bytes);
}

std::string ResourceBytes(const QString& name) {
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly)) throw FileError("Cannot open file \"" + Local(name) + "\"");
  return file.readAll().toStdString();
}

std::string ReadIfPresent(const QString& path) {
  if (!QFileInfo::exists(path)) return {};
  return ReadFileBytes(Local(path));
}

// The system-wide entry of an installed Lexivor, when it is the one the desktop sees (the
// first of XDG_DATA_DIRS that has it) and it starts this very program; else empty. A user's
// entry hides a system one of the same name, so ours then copies it: the menu entry, its
// translations and actions stay, where our own entry would hide them (NoDisplay).
std::string SystemEntryFor(const std::string& programPath) {
  QString folders = qEnvironmentVariable("XDG_DATA_DIRS");
  if (folders.isEmpty()) folders = "/usr/local/share/:/usr/share/";
  for (const QString& folder : folders.split(':', Qt::SkipEmptyParts)) {
    if (!QDir::isAbsolutePath(folder)) continue;
    QFile file(folder + "/applications/" + desktop::kDesktopId);
    if (!file.open(QIODevice::ReadOnly)) continue;
    const std::string entry = file.readAll().toStdString();
    return desktop::StartsProgram(entry, programPath) ? entry : std::string();
  }
  return {};
}

// Runs one of the database tools on `folder`. A desktop without the tool has no database
// of that kind to update, so a missing tool is passed over.
void UpdateDatabase(const QString& tool, const QString& folder) {
  const QString program = QStandardPaths::findExecutable(tool);
  if (program.isEmpty()) return;
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(program, {folder});
  const bool finished = process.waitForFinished(60000);
  if (finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0) return;
  QString output = QString::fromLocal8Bit(process.readAll()).trimmed().section('\n', 0, 0);
  if (!finished) output = process.errorString();
  throw FileError("Cannot update \"" + Local(folder) + "\". " + Local(tool) + ": " + Local(output));
}

// Removes one of our files and notes it; a file that is not there is passed over.
void RemoveUserFile(const QString& path, std::vector<std::string>& removed) {
  std::error_code ec;
  if (!std::filesystem::remove(Local(path), ec) && !ec) return;
  if (ec) throw FileError("Нельзя удалить файл \"" + Local(path) + "\". ", ec.value());
  removed.push_back(Local(path));
}

// The same for a file that is ours only while it holds `bytes`: another program's file of
// that name stays.
void RemoveIfHolds(const QString& path, std::string_view bytes, std::vector<std::string>& removed) {
  if (QFileInfo::exists(path) && ReadFileBytes(Local(path)) == bytes) RemoveUserFile(path, removed);
}

// Whether `folder` holds a file whose name ends with `suffix`.
bool HoldsFile(const QString& folder, const QString& suffix) {
  return !QDir(folder).entryList({"*" + suffix}, QDir::Files | QDir::Hidden).isEmpty();
}

// Brings a database in `folder` up to date after the removal: `tool` rebuilds it while
// `sources` holds a file ending in `suffix`; else its files, `database`, go, since it then
// describes nothing (and would keep the folders that the registration made).
void RefreshAfterRemoval(const QString& tool, const QString& folder, const QString& sources, const QString& suffix,
                         const std::vector<QString>& database) {
  if (!QFileInfo(folder).isDir()) return;
  if (HoldsFile(sources, suffix)) return UpdateDatabase(tool, folder);
  std::error_code ec;
  for (const QString& name : database) std::filesystem::remove_all(Local(folder + "/" + name), ec);
}

// What update-mime-database makes in a MIME folder from its packages: all beside packages/.
std::vector<QString> MimeDatabaseFiles(const QString& mime) {
  std::vector<QString> names;
  for (const QString& name : QDir(mime).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
    if (name != "packages") names.push_back(name);
  return names;
}

// Removes the empty folders from `path` up to, not including, `top`.
void RemoveEmptyFolders(QString path, const QString& top) {
  while (path.startsWith(top + "/") && QDir(path).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
    if (!QDir().rmdir(path)) return;
    path = QFileInfo(path).path();
  }
}

}  // namespace

void RegisterFileType() {
  QString program = QCoreApplication::applicationFilePath();
  if (program.isEmpty()) program = QFile::symLinkTarget("/proc/self/exe");
  RegisterFileType(Local(program));
}

void RegisterFileType(const std::string& programPath) {
  const QString data = BaseFolder("XDG_DATA_HOME", ".local/share");
  const QString config = BaseFolder("XDG_CONFIG_HOME", ".config");
  const QString icons = data + "/icons/hicolor/scalable";
  const std::string icon = ResourceBytes(":/lexivor/lexivor.svg");

  WriteUserFile(icons + "/apps/" + desktop::kAppIcon + ".svg", icon);
  WriteUserFile(icons + "/mimetypes/" + desktop::kTypeIcon + ".svg", icon);
  WriteUserFile(data + "/mime/packages/lexivor.xml", desktop::MimePackage());
  const std::string systemEntry = SystemEntryFor(programPath);
  WriteUserFile(data + "/applications/" + desktop::kDesktopId,
                systemEntry.empty() ? desktop::DesktopEntry(programPath) : systemEntry);
  const QString list = config + "/mimeapps.list";
  WriteUserFile(list, desktop::WithDefaultApplication(ReadIfPresent(list)));

  UpdateDatabase("update-mime-database", data + "/mime");
  UpdateDatabase("update-desktop-database", data + "/applications");
}

std::vector<std::string> UnregisterFileType() {
  QString program = QCoreApplication::applicationFilePath();
  if (program.isEmpty()) program = QFile::symLinkTarget("/proc/self/exe");
  return UnregisterFileType(Local(program));
}

std::vector<std::string> UnregisterFileType(const std::string& programPath) {
  const QString data = BaseFolder("XDG_DATA_HOME", ".local/share");
  const QString config = BaseFolder("XDG_CONFIG_HOME", ".config");
  const QString icons = data + "/icons/hicolor/scalable";
  const QString entry = data + "/applications/" + desktop::kDesktopId;
  // The rest serves the entry: while it starts another program, all of it stays.
  std::vector<std::string> removed;
  if (!desktop::StartsProgram(ReadIfPresent(entry), programPath)) return removed;

  RemoveUserFile(entry, removed);
  const std::string icon = ResourceBytes(":/lexivor/lexivor.svg");
  RemoveIfHolds(icons + "/apps/" + desktop::kAppIcon + ".svg", icon, removed);
  RemoveIfHolds(icons + "/mimetypes/" + desktop::kTypeIcon + ".svg", icon, removed);
  RemoveIfHolds(data + "/mime/packages/lexivor.xml", desktop::MimePackage(), removed);
  const QString list = config + "/mimeapps.list";
  const std::string before = ReadIfPresent(list);
  const std::string after = desktop::WithoutDefaultApplication(before);
  if (after != before) {
    if (after.empty()) {
      RemoveUserFile(list, removed);
    } else {
      WriteUserFile(list, after);
      removed.push_back(Local(list) + " (" + desktop::kMimeType + "=" + desktop::kDesktopId + ")");
    }
  }

  RefreshAfterRemoval("update-mime-database", data + "/mime", data + "/mime/packages", ".xml",
                      MimeDatabaseFiles(data + "/mime"));
  RefreshAfterRemoval("update-desktop-database", data + "/applications", data + "/applications", ".desktop",
                      {"mimeinfo.cache"});
  // The tool leaves the folder of our type's media type ("application") behind, empty.
  const QString mediaType = data + "/mime/" + QString(desktop::kMimeType).section('/', 0, 0);
  for (const QString& folder : {icons + "/apps", icons + "/mimetypes", mediaType, data + "/mime/packages",
                                data + "/mime", data + "/applications"})
    RemoveEmptyFolders(folder, data);
  return removed;
}

}  // namespace lexivor

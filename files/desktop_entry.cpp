// SPDX-License-Identifier: GPL-3.0-or-later
// Texts of the Linux desktop registration, written to the freedesktop.org standards
// (Shared MIME-info Database, Desktop Entry, MIME Applications Associations).
#include "desktop_entry.h"

#include <vector>

namespace lexivor::desktop {
namespace {

constexpr char kDescription[] = "Словарь для Lexivor";
constexpr char kDefaultGroup[] = "[Default Applications]";

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return lines;
}

bool IsGroupHeader(std::string_view line) { return Trim(line).starts_with('['); }

std::string OurDefaultLine() { return std::string(kMimeType) + "=" + kDesktopId + ";"; }

// The line sets `key` when its text before "=" is the key.
bool SetsKey(std::string_view line, std::string_view key) {
  const size_t equals = line.find('=');
  return equals != std::string_view::npos && Trim(line.substr(0, equals)) == key;
}

}  // namespace

std::string ExecArgument(std::string_view argument) {
  // First the quoting rule of the Exec key, then the escapes of a string value on top.
  std::string quoted = "\"";
  for (char c : argument) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    if (c == '%') quoted += '%';
    quoted += c;
  }
  quoted += '"';
  std::string value;
  for (char c : quoted) {
    switch (c) {
      case '\\': value += "\\\\"; break;
      case '\n': value += "\\n"; break;
      case '\r': value += "\\r"; break;
      case '\t': value += "\\t"; break;
      default: value += c;
    }
  }
  return value;
}

std::string MimePackage() {
  return std::string(
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
             "  <mime-type type=\"") +
         kMimeType + "\">\n    <comment>" + kDescription + "</comment>\n" +
         "    <sub-class-of type=\"text/plain\"/>\n" +
         "    <icon name=\"" + kTypeIcon + "\"/>\n" +
         "    <glob pattern=\"*.poisk\"/>\n"
         "  </mime-type>\n"
         "</mime-info>\n";
}

std::string DesktopEntry(std::string_view programPath) {
  return std::string(
             "[Desktop Entry]\n"
             "Type=Application\n"
             "Version=1.0\n"
             "Name=Lexivor\n"
             "Comment=Подбор слов по параметрам\n"
             "Icon=") +
         kAppIcon + "\nExec=" + ExecArgument(programPath) + " %f\n" +
         "Terminal=false\n"
         "NoDisplay=true\n"
         "MimeType=" + kMimeType + ";\n";
}

bool StartsProgram(std::string_view entry, std::string_view programPath) {
  const std::string exec = "Exec=" + ExecArgument(programPath) + " %f";
  bool inMain = false;
  for (std::string_view line : Lines(entry)) {
    if (IsGroupHeader(line)) inMain = Trim(line) == "[Desktop Entry]";
    if (inMain && Trim(line) == exec) return true;
  }
  return false;
}

std::string WithDefaultApplication(std::string_view list) {
  const std::string ours = OurDefaultLine();
  std::string out;
  bool inDefaults = false;
  bool placed = false;
  for (std::string_view line : Lines(list)) {
    if (IsGroupHeader(line)) inDefaults = Trim(line) == kDefaultGroup;
    if (inDefaults && SetsKey(line, kMimeType)) continue;
    out.append(line) += '\n';
    if (inDefaults && !placed && IsGroupHeader(line)) {
      out += ours + '\n';
      placed = true;
    }
  }
  if (!placed) {
    if (!out.empty() && !out.ends_with("\n\n")) out += '\n';
    out += std::string(kDefaultGroup) + '\n' + ours + '\n';
  }
  return out;
}

std::string WithoutDefaultApplication(std::string_view list) {
  std::vector<std::string_view> lines;
  bool inDefaults = false;
  for (std::string_view line : Lines(list)) {
    if (IsGroupHeader(line)) inDefaults = Trim(line) == kDefaultGroup;
    if (!(inDefaults && Trim(line) == OurDefaultLine())) lines.push_back(line);
  }
  // The defaults group, and whether only blank lines are left in it.
  size_t header = 0;
  while (header < lines.size() && Trim(lines[header]) != kDefaultGroup) ++header;
  size_t end = header + (header < lines.size());
  bool empty = header < lines.size();
  for (; end < lines.size() && !IsGroupHeader(lines[end]); ++end) empty = empty && Trim(lines[end]).empty();
  if (empty) {
    // Made at the end, the group was set off by a blank line; elsewhere its blank lines
    // set off the next group and stay.
    size_t from = header;
    if (end == lines.size()) {
      if (from > 0 && Trim(lines[from - 1]).empty()) --from;
    } else {
      while (end > header + 1 && Trim(lines[end - 1]).empty()) --end;
    }
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(from), lines.begin() + static_cast<std::ptrdiff_t>(end));
  }
  std::string out;
  bool blank = true;
  for (std::string_view line : lines) {
    out.append(line) += '\n';
    blank = blank && Trim(line).empty();
  }
  return blank ? std::string() : out;
}

}  // namespace lexivor::desktop

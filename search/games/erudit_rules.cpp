// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a rules text line by line: a section keyword (board, letters) switches what the
// following lines are, a one-line setting (blank, bonus, centre plain) stands anywhere.
#include "erudit_rules.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "cp1251.h"

namespace lexivor {
namespace {

[[noreturn]] void Refuse(size_t line, const std::string& what) {
  throw EruditReadError("строка " + std::to_string(line) + ": " + what);
}

std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
    size_t end = at;
    while (end < line.size() && line[end] != ' ' && line[end] != '\t') ++end;
    if (end > at) fields.push_back(line.substr(at, end - at));
    at = end;
  }
  return fields;
}

int Number(size_t line, std::string_view text, int high, const char* what) {
  int value = -1;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < 0 || value > high)
    Refuse(line, std::string(what) + " «" + std::string(text) + "» — не число от 0 до " + std::to_string(high));
  return value;
}

std::optional<Premium> SquareOf(char c) {
  switch (c) {
    case '.': case '*': return Premium::None;
    case '2': return Premium::Letter2;
    case '3': return Premium::Letter3;
    case 'D': return Premium::Word2;
    case 'T': return Premium::Word3;
    default: return std::nullopt;
  }
}

// The whole UTF-8 character that starts at byte `at` (a fault is shown as it was typed).
std::string_view CharacterAt(std::string_view text, size_t at) {
  size_t end = at + 1;
  while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  return text.substr(at, end - at);
}

class RulesReader {
 public:
  void Line(size_t number, std::string_view text) {
    const std::vector<std::string_view> f = Fields(text);
    if (f.empty() || f[0][0] == '#') return;
    if (section_ == Section::Board && (rows_ == 0 || rows_ < Size())) return BoardRow(number, f);
    if (f[0] == "board" && f.size() == 1) return StartBoard(number);
    if (f[0] == "letters" && f.size() == 1) { section_ = Section::Letters; return; }
    // The one-line settings leave the section as it is: letters may follow them.
    if (f[0] == "blank" && f.size() == 2) return Blanks(number, f[1]);
    if (f[0] == "bonus" && f.size() == 3) return Bonus(number, f[1], f[2]);
    if (f.size() == 2 && f[0] == "centre" && f[1] == "plain") { centrePlain_ = true; return; }
    if (section_ == Section::Letters && f.size() == 3) return Letter(number, f);
    Refuse(number, "«" + std::string(text) + "» — не строка файла правил");
  }

  EruditRules Finish(size_t lines) {
    if (!boardSeen_) Refuse(lines, "нет доски (строки board)");
    if (rows_ < Size()) Refuse(lines, "рядов доски: " + std::to_string(rows_) + " из " + std::to_string(Size()));
    if (!centreSeen_) Refuse(lines, "на доске нет центра (*)");
    if (!anyLetter_) Refuse(lines, "нет букв (строки letters)");
    if (!centrePlain_) rules_.squares[static_cast<size_t>(rules_.centreRow * rules_.size + rules_.centreCol)] = Premium::Word2;
    return rules_;
  }

 private:
  enum class Section { None, Board, Letters };
  int Size() const { return rules_.size; }

  void StartBoard(size_t number) {
    if (boardSeen_) Refuse(number, "вторая доска");
    boardSeen_ = true;
    section_ = Section::Board;
  }

  void BoardRow(size_t number, const std::vector<std::string_view>& f) {
    if (f.size() != 1) Refuse(number, "ряд доски пишется без пробелов");
    const std::string_view row = f[0];
    for (size_t col = 0; col < row.size(); ++col)
      if (!SquareOf(row[col])) Refuse(number, "«" + std::string(CharacterAt(row, col)) + "» — не клетка (. 2 3 D T *)");
    if (rows_ == 0) {
      if (row.size() < EruditRules::kMinSize || row.size() > EruditRules::kMaxSize)
        Refuse(number, "ширина доски — от " + std::to_string(EruditRules::kMinSize) + " до " +
                           std::to_string(EruditRules::kMaxSize) + " клеток");
      rules_.size = static_cast<int>(row.size());
    } else if (static_cast<int>(row.size()) != Size()) {
      Refuse(number, "клеток в ряду доски: " + std::to_string(row.size()) + ", в первом — " +
                         std::to_string(Size()));
    }
    for (size_t col = 0; col < row.size(); ++col) {
      if (row[col] == '*') {
        if (centreSeen_) Refuse(number, "второй центр (*)");
        centreSeen_ = true;
        rules_.centreRow = rows_;
        rules_.centreCol = static_cast<int>(col);
      }
      rules_.squares.push_back(*SquareOf(row[col]));
    }
    ++rows_;
  }

  void Letter(size_t number, const std::vector<std::string_view>& f) {
    const std::optional<std::string> bytes = cp1251::FromUtf8(f[0]);
    const int index = bytes && bytes->size() == 1 ? LetterIndex(static_cast<unsigned char>((*bytes)[0])) : -1;
    if (index < 0) Refuse(number, "«" + std::string(f[0]) + "» — не русская буква");
    if (letterSeen_[static_cast<size_t>(index)]) Refuse(number, "буква «" + std::string(f[0]) + "» задана дважды");
    letterSeen_[static_cast<size_t>(index)] = true;
    anyLetter_ = true;
    rules_.value[static_cast<size_t>(index)] = static_cast<uint8_t>(Number(number, f[1], 100, "стоимость"));
    rules_.count[static_cast<size_t>(index)] = static_cast<uint8_t>(Number(number, f[2], 200, "число фишек"));
  }

  void Blanks(size_t number, std::string_view n) {
    if (blankSeen_) Refuse(number, "blank задан дважды");
    blankSeen_ = true;
    rules_.blanks = Number(number, n, 20, "число звёздочек");
  }

  void Bonus(size_t number, std::string_view tiles, std::string_view points) {
    if (bonusSeen_) Refuse(number, "bonus задан дважды");
    bonusSeen_ = true;
    rules_.bonusTiles = Number(number, tiles, 7, "число фишек");
    if (rules_.bonusTiles == 0) Refuse(number, "премия даётся за 1–7 фишек");
    rules_.bonusPoints = Number(number, points, 1000, "премия");
  }

  EruditRules rules_;
  Section section_ = Section::None;
  int rows_ = 0;
  bool boardSeen_ = false, centreSeen_ = false, centrePlain_ = false, anyLetter_ = false;
  bool blankSeen_ = false, bonusSeen_ = false;
  std::array<bool, kLetterCount> letterSeen_{};
};

}  // namespace

EruditRules ReadEruditRules(std::string_view utf8) {
  if (utf8.substr(0, 3) == "\xEF\xBB\xBF") utf8.remove_prefix(3);
  RulesReader reader;
  size_t number = 0;
  for (size_t at = 0; at < utf8.size();) {
    size_t end = utf8.find('\n', at);
    if (end == std::string_view::npos) end = utf8.size();
    std::string_view line = utf8.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    reader.Line(++number, line);
    at = end + 1;
  }
  return reader.Finish(std::max<size_t>(number, 1));
}

}  // namespace lexivor

// SPDX-License-Identifier: GPL-3.0-or-later
// Building the report lines.
#include "report.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "cp1251.h"

namespace lexivor {
namespace {

constexpr const char* kCrLf = "\r\n";

std::string L(const char* utf8) { return cp1251::Literal(utf8); }

// "<prefix>" then "<letter>; " for every record whose mark is set.
std::string MarkLine(const char* prefix, const BukvaTable& table, bool TBukvaRec::*mark) {
  std::string line = L(prefix);
  for (int i = 0; i < kLetterCount; ++i)
    if (table[i].*mark) line += std::string(1, UpAlfavit[i]) + "; ";
  return line;
}

// "<prefix>" then "(<letter> - <n>); " for every record whose number is above 0.
std::string NumberLine(const char* prefix, const BukvaTable& table, uint8_t TBukvaRec::*number) {
  std::string line = L(prefix);
  for (int i = 0; i < kLetterCount; ++i)
    if (table[i].*number > 0) line += "(" + std::string(1, UpAlfavit[i]) + " - " + std::to_string(table[i].*number) + "); ";
  return line;
}

std::string ModeLine(int spisokMode) {
  static const char* const kModes[] = {"", " => по первой букве слова", " => по первой букве и длине слова",
                                       " => по длине слова", " => использовать весь словарь"};
  return spisokMode >= 1 && spisokMode <= 4 ? L(kModes[spisokMode]) : std::string();
}

// "(<letter> - <n>); " for every letter not at a place, in alphabet order, then by place.
std::string NotAtLine(std::vector<NotAt> entries) {
  std::stable_sort(entries.begin(), entries.end(), [](const NotAt& a, const NotAt& b) {
    const int la = LetterIndex(static_cast<unsigned char>(a.Bukva)), lb = LetterIndex(static_cast<unsigned char>(b.Bukva));
    return la != lb ? la < lb : a.Number < b.Number;
  });
  std::string line = L(" => Буквы не на своих местах - ");
  for (const NotAt& e : entries)
    line += "(" + std::string(1, UpAlfavit[LetterIndex(static_cast<unsigned char>(e.Bukva))]) + " - " +
            std::to_string(e.Number) + "); ";
  return line;
}

// The lines of the game conditions, each only when it is set.
void AddGameLines(const GameConditions& x, std::vector<std::string>& lines) {
  if (!x.Mask.empty()) lines.push_back(L(" => Маска - ") + x.Mask);
  if (!x.NotAtPlace.empty()) lines.push_back(NotAtLine(x.NotAtPlace));
  if (!x.From.empty()) lines.push_back(L(" => Слово из букв набора - ") + x.From);
  if (!x.Anagram.empty()) lines.push_back(L(" => Анаграмма из букв - ") + x.Anagram);
  if (!x.Absent.empty()) {
    std::string line = L(" => Нет в слове букв - ");
    for (int i = 0; i < kLetterCount; ++i)
      if (x.Absent.find(LowAlfavit[i]) != std::string::npos) line += std::string(1, UpAlfavit[i]) + "; ";
    lines.push_back(line);
  }
  if (!x.Meaning.Empty()) lines.push_back(L(" => По смыслу - ") + x.Meaning.Word);
  if (!x.Rhyme.Empty()) lines.push_back(L(" => Рифма к слову - ") + x.Rhyme.Word);
  if (!x.Guesses.empty()) {
    std::string line = L(" => Попытки «5 букв» - ");
    for (const GuessClue& clue : x.Guesses)
      line += GameLetters(clue.guess, YoFold::Apart) + " " + MarksText(clue.colours, static_cast<int>(clue.guess.size())) + "; ";
    lines.push_back(line);
  }
  if (x.FoldsYo()) lines.push_back(L(" => Буквы Е и Ё считаются одной буквой"));
}

}  // namespace

std::string FormatElapsed(std::chrono::milliseconds elapsed) {
  constexpr long long kDay = 24LL * 60 * 60 * 1000;
  const long long ms = std::llabs(elapsed.count()) % kDay;
  auto twoDigits = [](long long v) {
    char text[24];
    std::snprintf(text, sizeof text, "%02lld", v);
    return std::string(text);
  };
  return L(" => ") + twoDigits(ms / 60000 % 60) + L(" м. ") + twoDigits(ms / 1000 % 60) + L(" с. ") +
         twoDigits(ms % 1000) + L(" мс");
}

std::string MakeReport(const SearchResult& result, const SearchPlan& plan) {
  const BukvaTable& table = plan.State().Table();
  const PoiskSettings& s = plan.Settings();
  std::vector<std::string> lines;
  lines.push_back("");
  lines.push_back(L("Затрачено времени на поиск:"));
  lines.push_back(FormatElapsed(result.elapsed) + kCrLf);
  lines.push_back(L("Условие формирования списка:"));
  lines.push_back(ModeLine(result.SpisokMode) + kCrLf);
  lines.push_back(L("Заданные условия поиска:"));
  if (s.FirstCheck) lines.push_back(MarkLine(" => Первая буква - ", table, &TBukvaRec::First));
  if (s.YesCheck) lines.push_back(MarkLine(" => Наличие букв в слове - ", table, &TBukvaRec::Yes));
  if (s.NoCheck) lines.push_back(MarkLine(" => Отсутствие букв в слове - ", table, &TBukvaRec::No));
  if (s.VsegoCheck) lines.push_back(NumberLine(" => Количество букв в слове - ", table, &TBukvaRec::Vsego));
  if (s.PosCheck) lines.push_back(NumberLine(" => Позиции букв в слове - ", table, &TBukvaRec::Pos));
  if (s.DlinaCheck) lines.push_back(L(" => Длина слова - ") + std::to_string(s.Dlina));
  if (s.LastCheck) lines.push_back(L(" => Окончание слова - ") + s.LastText);
  AddGameLines(plan.Game(), lines);
  lines.push_back("");
  lines.push_back(L("Всего соответствует запросу - ") + std::to_string(result.AcceptedCount()));
  lines.push_back(L("Всего слов в словаре - ") + std::to_string(result.slovarCount));

  std::string text;
  for (const std::string& line : lines) text += line + kCrLf;
  return text;
}

std::string WordsText(const SearchResult& result) {
  std::string text;
  size_t total = 0;
  for (size_t i = 0; i < result.AcceptedCount(); ++i) total += result.Word(i).size() + 2;
  text.reserve(total);
  for (size_t i = 0; i < result.AcceptedCount(); ++i) {
    text += result.Word(i);
    text += kCrLf;
  }
  return text;
}

std::string WordsUtf8(const SearchResult& result) { return WordsUtf8(result, 0, result.AcceptedCount()); }

std::string WordsUtf8(const SearchResult& result, size_t from, size_t to) {
  size_t size = 0;
  for (size_t i = from; i < to; ++i) size += cp1251::Utf8Size(result.Word(i)) + 1;
  std::string text(size + 3, '\0');  // WriteUtf8 copies four bytes a form
  char* at = text.data();
  for (size_t i = from; i < to; ++i) {
    at = cp1251::WriteUtf8(result.Word(i), at);
    *at++ = '\n';
  }
  text.resize(size);
  return text;
}

std::string CrLfToLf(std::string text) {
  size_t kept = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    text[kept++] = text[i];
  }
  text.resize(kept);
  return text;
}

std::string ShownText(std::string_view crLfText) { return CrLfToLf(cp1251::ToUtf8(crLfText)); }

std::string ReportLine(std::string report) { return report += kCrLf; }

std::string PaneText(const SearchResult& result, const std::string& report) {
  return WordsText(result) + ReportLine(report);
}

}  // namespace lexivor

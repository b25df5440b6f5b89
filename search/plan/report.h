// SPDX-License-Identifier: GPL-3.0-or-later
// The search report: a pure function of a run's result and its plan, which holds the
// conditions. Texts are Windows-1251 with CR LF line ends, byte for byte as the result pane
// holds them.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "search_engine.h"
#include "search_plan.h"

namespace lexivor {

/// " => nn м. ss с. zz мс": minutes (mod 60, two digits at least), seconds (two digits),
/// milliseconds (two digits at least) of |elapsed| modulo 24 hours.
std::string FormatElapsed(std::chrono::milliseconds elapsed);

/// The report text: its lines in order, each followed by CR LF. The grid's condition lines
/// follow the switches that are on; after them comes a line for each game condition that is
/// set: " => Маска - ", " => Буквы не на своих местах - ", " => Слово из букв набора - ",
/// " => Анаграмма из букв - ", " => Нет в слове букв - ", " => По смыслу - ", " => Попытки «5 букв» - "
/// (each guess in lower case, a blank and its marks, "; "), and " => Буквы Е и Ё считаются
/// одной буквой".
std::string MakeReport(const SearchResult& result, const SearchPlan& plan);

/// The accepted words, each followed by CR LF, as they stand in the result pane.
std::string WordsText(const SearchResult& result);

/// The accepted words as UTF-8, each followed by LF: the result pane's text, built in one
/// buffer sized once, with no string made for a word.
std::string WordsUtf8(const SearchResult& result);
/// The same for the accepted words `from` to `to` (not included), a slice of the pane's text.
std::string WordsUtf8(const SearchResult& result, size_t from, size_t to);

/// The text with each CR LF turned into LF.
std::string CrLfToLf(std::string text);

/// Windows-1251 text with CR LF line ends as UTF-8 with LF line ends, as the result pane and
/// the terminal show the engine's texts.
std::string ShownText(std::string_view crLfText);

/// The report as the result pane appends it after the words: one more line, so that its
/// text ends with CR LF CR LF.
std::string ReportLine(std::string report);

/// The whole result pane after a run: the words, then the report's line.
std::string PaneText(const SearchResult& result, const std::string& report);

}  // namespace lexivor

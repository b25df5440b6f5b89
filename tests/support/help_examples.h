// SPDX-License-Identifier: GPL-3.0-or-later
// The examples of `lexivor-cli --help` as a user types them into a shell: the lines read out
// of the help itself, a small installation they run in as they stand (words.txt in the
// current folder, the built-in lists, the indexes by meaning and by relation and the stress
// data beside the tool, as installed), and what each prints there. The sh test and the cmd.exe test share it, so both shells are
// held to one expectation.
#pragma once

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"

namespace lexivor::test {

/// The example command lines of `help` (UTF-8): the lines under "Примеры" that run the tool.
inline std::vector<std::string> HelpExampleLines(const std::string& help) {
  std::vector<std::string> lines;
  std::istringstream in(help);
  bool examples = false;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("Примеры", 0) == 0) examples = true;
    else if (examples && line.rfind("  lexivor-cli ", 0) == 0) lines.push_back(line.substr(2));
  }
  return lines;
}

/// `out` with the time of the report (the line after "Затрачено времени на поиск:") as "time".
inline std::string WithoutTheTime(const std::string& out) {
  const std::string heading = "Затрачено времени на поиск:\n";
  const size_t at = out.find(heading);
  if (at == std::string::npos) return out;
  const size_t from = at + heading.size(), to = out.find('\n', from);
  return out.substr(0, from) + "time" + (to == std::string::npos ? "" : out.substr(to));
}

/// What each example prints in the folder that WriteExampleInstallation makes, with the
/// report's time as WithoutTheTime gives it.
inline const std::map<std::string, std::string>& ExpectedExampleOutput() {
  static const std::map<std::string, std::string> expected = {
      {"lexivor-cli --length 5 --has ао --not е words.txt", "кобра\nкошка\n"},
      {"lexivor-cli --first к --pos т=3 --count о=2 words.txt", "котов\nкоток\n"},
      {"lexivor-cli --ending ость --report words.txt",
       "кость\nкрепость\nлёгкость\nленость\nрадость\n\nЗатрачено времени на поиск:\ntime\n\n"
       "Условие формирования списка:\n => использовать весь словарь\n\nЗаданные условия поиска:\n"
       " => Окончание слова - ость\n\nВсего соответствует запросу - 5\nВсего слов в словаре - 20\n\n"},
      {"lexivor-cli --mask \"к??т?а\" words.txt", "клетка\nклятва\nквитка\n"},
      {"lexivor-cli --mask \"[кл]*[^н]ость\" words.txt", "крепость\nлёгкость\n"},
      {"lexivor-cli --guess слово=11121 --guess карта=11221 --builtin nouns", "ветер\n"},
      {"lexivor-cli --from аеклмо words.txt", "мел\nкома\nмелок\nкамео\n"},
      {"lexivor-cli --from аеклмо --sort length words.txt", "мелок\nкамео\nкома\nмел\n"},
      {"lexivor-cli --meaning сон --length 6 --builtin words", "спячка\n"},
      {"lexivor-cli --meaning \"хищная птица\" --length 5 --builtin words", "сокол\nорлан\n"},
      {"lexivor-cli --rhyme \"любовь\" --builtin words", "вновь\nкровь\n"},
      {"lexivor-cli --length 5 --suggest 5 words.txt",
       "коток\t1.00\t+\nкотов\t1.25\t+\nкошка\t1.25\t+\nслово\t1.25\t+\nкость\t1.50\t+\n8\n"},
      {"lexivor-cli --guess слово=11121 --suggest 5 --builtin nouns",
       "ветер\t1.00\t+\nвечер\t1.00\t+\nкарта\t1.00\t-\nметро\t1.00\t-\nварка\t1.67\t+\n3\n"},
  };
  return expected;
}

/// A lines' file in Windows-1251 with CR LF, as the built-in lists are.
inline std::string ListFile(const std::vector<std::string>& words) {
  std::string bytes;
  for (const std::string& word : words) bytes += W(word) + "\r\n";
  return bytes;
}

/// Makes `root`/bin holding a copy of the tool `tool` (so that it finds the lists of
/// `root`/share/lexivor, as an installed tool does) and `root`/work holding words.txt; returns
/// the two folders.
inline std::pair<std::filesystem::path, std::filesystem::path> WriteExampleInstallation(
    const std::filesystem::path& root, const std::filesystem::path& tool) {
  namespace fs = std::filesystem;
  const fs::path bin = root / "bin", share = root / "share" / "lexivor", work = root / "work";
  for (const fs::path& folder : {bin, share, work}) fs::create_directories(folder);
  fs::copy_file(tool, bin / tool.filename(), fs::copy_options::overwrite_existing);
  const auto write = [](const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  };
  write(work / "words.txt",
        ListFile({"кобра", "котов", "коток", "кошка", "клетка", "клятва", "квитка", "кость", "крепость", "лёгкость",
                  "леность", "радость", "мел", "кома", "мелок", "молоко", "камео", "комель", "слово", "сон"}));
  const std::vector<std::string> nouns = {"берег", "варка", "ветер", "вечер", "карта", "метро", "слово"};
  const std::vector<std::string> words = {"дремота", "дрёма", "кот", "орлан", "сновидение", "сокол", "сон", "спячка", "вновь", "кровь"};
  std::vector<std::string> forms = nouns;
  forms.insert(forms.end(), words.begin(), words.end());
  write(share / "russian-nouns.txt", ListFile(nouns));
  write(share / "russian-words.txt", ListFile(words));
  write(share / "russian-forms.txt", ListFile(forms));
  write(share / "russian-thesaurus.idx", ListFile({"сон|дрема|дремота|сновидение|спячка"}));
  write(share / "russian-relations.idx", ListFile({"#lexivor-relations 1", "хищная птица|k99:сокол|k60:орлан"}));
  write(share / "russian-stress.txt", ListFile({"вновь\t3\t1", "кровь\t3\t2", "любовь\t4\t3"}));
  return {bin, work};
}

}  // namespace lexivor::test

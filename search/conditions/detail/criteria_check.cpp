// SPDX-License-Identifier: GPL-3.0-or-later
// The start guard and the criteria check.
#include "criteria_check.h"

#include <algorithm>
#include <array>

#include "cp1251.h"

namespace lexivor {
namespace {

bool Any(const BukvaTable& table, bool (*has)(const TBukvaRec&)) { return std::any_of(table.begin(), table.end(), has); }

struct Condition {
  bool PoiskSettings::*check;
  bool (*has)(const TBukvaRec&, const PoiskSettings&);
  const char* message;  // UTF-8
};

// The six conditions in the order their messages are listed.
const std::array<Condition, 6> kConditions = {{
    {&PoiskSettings::FirstCheck, [](const TBukvaRec& r, const PoiskSettings&) { return r.First; },
     "Укажите первую букву слова !!!"},
    {&PoiskSettings::YesCheck, [](const TBukvaRec& r, const PoiskSettings&) { return r.Yes; },
     "Укажите буквы которые должны присутствовать в слове !!!"},
    {&PoiskSettings::NoCheck, [](const TBukvaRec& r, const PoiskSettings&) { return r.No; },
     "Укажите буквы которые должны отсутствовать в слове !!!"},
    {&PoiskSettings::VsegoCheck, [](const TBukvaRec& r, const PoiskSettings&) { return r.Vsego > 0; },
     "Укажите количество повторений для выбранных букв !!!"},
    {&PoiskSettings::PosCheck, [](const TBukvaRec& r, const PoiskSettings&) { return r.Pos > 0; },
     "Укажите позицию в слове для выбранных букв !!!"},
    {&PoiskSettings::LastCheck, [](const TBukvaRec&, const PoiskSettings& s) { return !s.LastText.empty(); },
     "Укажите окончание слова до 5 букв !!!"},
}};

}  // namespace

const std::string& StartGuardMessage() {
  static const std::string text = cp1251::Literal("Задайте условие сортировки !!!");
  return text;
}

bool StartGuard(const BukvaTable& table, const PoiskSettings& settings) {
  return Any(table, [](const TBukvaRec& r) { return r.First || r.Yes || r.No || r.Vsego > 0 || r.Pos > 0; }) ||
         settings.DlinaCheck || (settings.LastCheck && !settings.LastText.empty());
}

bool ProverkaPoisk(const BukvaTable& table, const PoiskSettings& settings, std::string& ProverkaMessage) {
  ProverkaMessage.clear();
  for (const Condition& c : kConditions) {
    const bool holds = !(settings.*c.check) ||
                       std::any_of(table.begin(), table.end(), [&](const TBukvaRec& r) { return c.has(r, settings); });
    if (!holds) ProverkaMessage += cp1251::Literal(c.message) + "\r\n";
  }
  return ProverkaMessage.empty();
}

}  // namespace lexivor

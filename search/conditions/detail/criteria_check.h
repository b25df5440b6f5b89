// SPDX-License-Identifier: GPL-3.0-or-later
// The two checks that decide whether a search may start: the start guard (is any
// condition set at all?) and ProverkaPoisk (does every switch that is on have something
// to apply?). Messages are Windows-1251 texts: the start guard's one line stands alone, the
// criteria check's lines are each closed by CR LF.
#pragma once

#include <string>

#include "bukva_table.h"
#include "poisk_settings.h"

namespace lexivor {

/// "Задайте условие сортировки !!!", the start guard's message.
const std::string& StartGuardMessage();

/// True when some letter condition is set (whatever its switch), the length switch is on,
/// or the ending switch is on with an ending typed.
bool StartGuard(const BukvaTable& table, const PoiskSettings& settings);

/// True when every switch that is on has a condition behind it; otherwise false, with
/// ProverkaMessage holding the message of each failed condition in order, each + CR LF.
bool ProverkaPoisk(const BukvaTable& table, const PoiskSettings& settings, std::string& ProverkaMessage);

}  // namespace lexivor

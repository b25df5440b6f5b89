// SPDX-License-Identifier: GPL-3.0-or-later
// What the About box says: the program's two lines, and below them its version, its licence
// and every body of data that ships with it, each under its own licence. The data sources are
// one table (about_text.cpp), so a new source is one more row.
#pragma once

#include <QString>

namespace lexivor {

/// The box's text: the program's line and the address line, separated by LF then CR.
QString AboutText();

/// The lines under it: version, licence, then one line for each data source.
QString AboutDetails();

}  // namespace lexivor

// SPDX-License-Identifier: GPL-3.0-or-later
// Scintilla built without its lexers: QsciScintillaBase still asks, once, that the lexers be
// linked in (normally a list of them all in Catalogue.cpp); with none to link, there is
// nothing to do.
#include "Scintilla.h"

int Scintilla_LinkLexers(void) { return 1; }

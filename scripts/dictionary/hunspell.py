# SPDX-License-Identifier: GPL-3.0-or-later
"""Head words of a Hunspell dictionary (.dic) with their affix flags.

The first line of a .dic is the number of entries; each entry is "word" or "word/FLAGS",
one flag a character in the Russian dictionary.
"""


def read_dic(path):
    """(word, flags) for every entry of the .dic at `path`, in file order."""
    with open(path, encoding="utf-8") as dic:
        return parse_dic(dic.read().splitlines())


def parse_dic(lines):
    entries = []
    for line in lines[1:]:
        word, _, flags = line.strip().partition("/")
        if word:
            entries.append((word, flags))
    return entries

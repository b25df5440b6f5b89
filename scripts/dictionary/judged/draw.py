#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the words of the judged sample of commonness (commonness.tsv beside this file) from the
built-in lists, stratified so that every length and kind of word is judged: 40 nouns of each
length 3..9, 80 lower-case head words that are not nouns, 40 forms that are not head words.
Each word is put in the tuned part (280) or the unseen part (120) by the same seeded draw, before
any score is looked at. Prints "word<TAB>stratum<TAB>part"; the marks were added by hand.
Usage: draw.py DICT_DIR"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import word_file  # noqa: E402

SEED = 20270103


def draw(folder):
    rng = random.Random(SEED)
    nouns = word_file.read(os.path.join(folder, "russian-nouns.txt"))
    words = word_file.read(os.path.join(folder, "russian-words.txt"))
    forms = word_file.read(os.path.join(folder, "russian-forms.txt"))
    noun_set, word_set = set(nouns), set(words)
    sample = []
    for length in range(3, 10):
        sample += [(w, f"noun{length}") for w in rng.sample([w for w in nouns if len(w) == length], 40)]
    sample += [(w, "head") for w in rng.sample([w for w in words if w == w.lower() and w not in noun_set], 80)]
    sample += [(w, "form") for w in rng.sample([w for w in forms if w == w.lower() and w not in word_set], 40)]
    parts = ["tuned"] * 280 + ["unseen"] * 120
    rng.shuffle(parts)
    return [(w, stratum, part) for (w, stratum), part in zip(sample, parts)]


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    for row in draw(sys.argv[1]):
        print("\t".join(row))

#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the judged sample of "5 букв" answers (data/five-letter-answers.tsv): 300 five-letter
nouns in small letters drawn at random from russian-nouns.txt, each put in the tuned part (200)
or the unseen part (100) by the same seeded draw, before any score is looked at. Prints
"word<TAB>part"; whether a game would pick the word as an answer was marked by hand.
Usage: draw_answers.py DICT_DIR"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import word_file  # noqa: E402

SEED = 20270104
ALPHABET = set(word_file.ALPHABET)


def draw(folder):
    rng = random.Random(SEED)
    nouns = word_file.read(os.path.join(folder, "russian-nouns.txt"))
    five = [w for w in nouns if len(w) == 5 and set(w) <= ALPHABET]
    sample = rng.sample(five, 300)
    parts = ["tuned"] * 200 + ["unseen"] * 100
    rng.shuffle(parts)
    return list(zip(sample, parts))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    for row in draw(sys.argv[1]):
        print("\t".join(row))

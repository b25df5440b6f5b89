#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the words of the judged sample of commonness (commonness.tsv beside this file) from the
built-in lists, stratified so that every length and kind of word is judged: 40 nouns of each
length 3..9, 80 lower-case head words that are not nouns, 40 forms that are not head words.
Each word is put in the tuned part (280) or the unseen part (120) by the same seeded draw, before
any score is looked at. Prints "word<TAB>stratum<TAB>part"; the marks were added by hand.
With --fresh, draws the fresh part instead (150 words, 15 nouns of each length, 30 head words,
15 forms, by a seed of its own, none of them judged already): once the unseen part had been
looked at while choosing sources, it was no longer a clean test, so a new one was judged before
the weights were fitted again.
Usage: draw.py DICT_DIR [--fresh]"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import word_file  # noqa: E402

SEED = 20270103
FRESH_SEED = 20270104
JUDGED = os.path.join(os.path.dirname(os.path.abspath(__file__)), "commonness.tsv")


def stratified(rng, folder, per_length, heads, others, exclude=frozenset()):
    """[(word, stratum)]: per_length nouns of each length 3..9, then `heads` head words that are
    not nouns and `others` forms that are not head words, none of `exclude`."""
    nouns = word_file.read(os.path.join(folder, "russian-nouns.txt"))
    words = word_file.read(os.path.join(folder, "russian-words.txt"))
    forms = word_file.read(os.path.join(folder, "russian-forms.txt"))
    noun_set, word_set = set(nouns), set(words)
    sample = []
    for length in range(3, 10):
        sample += [(w, f"noun{length}")
                   for w in rng.sample([w for w in nouns if len(w) == length and w not in exclude], per_length)]
    sample += [(w, "head") for w in rng.sample(
        [w for w in words if w == w.lower() and w not in noun_set and w not in exclude], heads)]
    sample += [(w, "form") for w in rng.sample(
        [w for w in forms if w == w.lower() and w not in word_set and w not in exclude], others)]
    return sample


def draw(folder):
    rng = random.Random(SEED)
    sample = stratified(rng, folder, 40, 80, 40)
    parts = ["tuned"] * 280 + ["unseen"] * 120
    rng.shuffle(parts)
    return [(w, stratum, part) for (w, stratum), part in zip(sample, parts)]


def draw_fresh(folder, judged_path=JUDGED):
    # The words of the first draw only, so that the fresh part, once judged, draws the same again.
    with open(judged_path, encoding="utf-8") as f:
        rows = [line.rstrip("\n").split("\t") for line in f if line.strip() and not line.startswith("#")]
    judged = {row[0] for row in rows if row[2] != "fresh"}
    sample = stratified(random.Random(FRESH_SEED), folder, 15, 30, 15, judged)
    return [(w, stratum, "fresh") for w, stratum in sample]


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3) or sys.argv[2:] not in ([], ["--fresh"]):
        sys.exit(__doc__)
    for row in (draw_fresh if sys.argv[2:] else draw)(sys.argv[1]):
        print("\t".join(row))

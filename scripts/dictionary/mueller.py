# SPDX-License-Identifier: GPL-3.0-or-later
"""The Russian side of Müller's English–Russian dictionary (Debian's mueller7accent-dict, dictd
format): how often each Russian word is used to translate. A word a translator reaches for
again and again is one every reader knows. The stressed vowel is written as a capital letter
("прилагАтельное"), so the words are taken in lower case."""
import collections
import gzip
import re

DICT = "/usr/share/dictd/mueller7accent.dict.dz"
WORD = re.compile(r"[а-яё]+(?:-[а-яё]+)*")


def read_counts(path=DICT):
    with gzip.open(path, "rt", encoding="utf-8", errors="replace") as f:
        return count_words(f.read())


def count_words(text):
    """word -> how many times the text uses it."""
    return collections.Counter(WORD.findall(text.lower()))

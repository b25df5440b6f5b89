# SPDX-License-Identifier: GPL-3.0-or-later
"""Word lists in the format Lexivor reads and writes: unique words in Russian alphabetical
order (ё right after е), Windows-1251, one word a line, CR LF."""
import os

ALPHABET = "абвгдеёжзийклмнопрстуфхцчшщъыьэюя"
RANK = {c: i for i, c in enumerate(ALPHABET)}


def sort_key(word):
    # Letters by their place in the alphabet, case folded; anything else before the
    # letters by its code point; ties broken by the word itself, so the order is total.
    return ([RANK.get(c, -0x110000 + ord(c)) for c in word.lower()], word)


def write(path, words):
    """Writes `words` to `path` under a temporary name first, so no half list is left."""
    tmp = path + ".tmp"
    with open(tmp, "wb") as out:
        out.write("".join(w + "\r\n" for w in sorted(set(words), key=sort_key)).encode("cp1251"))
    os.replace(tmp, path)


def read(path):
    with open(path, "rb") as f:
        return f.read().decode("cp1251").split("\r\n")[:-1]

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


# The senses of the English nouns, for the index of words by relation (relations.py).
POS = re.compile(r"_(n|a|v|adv|prep|pron|int|cj|conj|num|predic|particle|p-p|pres-p|refl)\.(?=\s|$)")
SENSE = re.compile(r"(?:^|\s)(?:\d+[).]|_[IVX]+)(?=\s)")
EXAMPLES = re.compile(r"\s[а-я]\)\s.*", re.S)  # а) б) в): the translations of an example
NOISE = re.compile(r"\[[^\]]*\]|\([^()]*\)|\{[^{}]*\}|_[^\s.]+\.|=\s*\S+")
ITEM = re.compile(r"^[а-яё]+(?:-[а-яё]+)*(?: [а-яё]+(?:-[а-яё]+)*){0,2}$")


def read_senses(path=DICT):
    """({English noun: [[Russian word or phrase, …] a sense, …]}, the same of the adjectives,
    the senses of every article of any part of speech: every_sense),
    the senses in the dictionary's order; a sense keeps the translations that are Russian words
    alone (an English example and its translation, a note in brackets, a label such as _биол.
    are left out)."""
    with gzip.open(path, "rt", encoding="utf-8", errors="replace") as f:
        text = f.read()
    return senses_by_pos(text, "n"), senses_by_pos(text, "a"), every_sense(text)


def every_sense(text):
    """The translations of each sense of every article, of any part of speech: the words
    of one sense translate one English word in one meaning, and so are near synonyms."""
    return [sense for _, body in entries(text) for _, sense in senses_of(body) if len(sense) > 1]


def senses_by_pos(text, wanted):
    """{English word: its senses of part of speech `wanted`}; an article that names no part of
    speech ("beast [bi:st] 1) зверь…") is taken for a noun's. The English phrases of a noun's
    examples with their translations ("beast of prey хищный зверь") are nouns of their own."""
    words = {}
    for head, body in entries(text):
        plain = not POS.search(body)
        senses = [sense for pos, sense in senses_of(body) if (pos == wanted or (plain and wanted == "n")) and sense]
        if senses:
            words.setdefault(head, []).extend(senses)
        if wanted == "n":
            for english, russian in example_phrases(body):
                words.setdefault(english, []).append([russian])
    return words


EXAMPLE = re.compile(r"^([a-z][a-z'-]*(?: [a-z][a-z'-]*){1,3}) ([а-яё]+(?:-[а-яё]+)*(?: [а-яё]+(?:-[а-яё]+)*){0,2})$")


def example_phrases(body):
    """(English phrase, its Russian translation) of the examples of an article's noun senses."""
    pos = None
    for chunk in SENSE.split(body):
        markers = POS.findall(chunk)
        if markers:
            pos = markers[-1]
        if pos not in (None, "n"):
            continue
        for piece in re.split(r"[;,]", NOISE.sub(" ", chunk)):
            found = EXAMPLE.match(" ".join(piece.lower().split()))
            if found:
                yield found.group(1), found.group(2)


def entries(text):
    """(head word, body) of each article: a line at the left margin opens one."""
    head, body = None, []
    for line in text.splitlines():
        if line and not line[0].isspace():
            if head is not None:
                yield head, "\n".join(body)
            head, body = line.strip(), []
        elif head is not None:
            body.append(line)
    if head is not None:
        yield head, "\n".join(body)


def senses_of(body):
    """(part of speech, [translation, …]) of each numbered sense of an article."""
    pos = None
    for chunk in SENSE.split(body):
        markers = POS.findall(chunk)
        if markers:
            pos = markers[-1]
            chunk = chunk[chunk.rfind("_" + markers[-1] + ".") + len(markers[-1]) + 2:]
        if "_attr." in chunk:
            continue  # a noun used as an adjective
        chunk = EXAMPLES.sub("", NOISE.sub(" ", NOISE.sub(" ", chunk)))
        items = []
        for piece in re.split(r"[;,]", chunk):
            item = " ".join(piece.lower().split())
            if ITEM.match(item) and item not in items:
                items.append(item)
        yield pos, items

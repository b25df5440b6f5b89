# SPDX-License-Identifier: GPL-3.0-or-later
"""Which head words of the Hunspell dictionary are common nouns in the nominative.

The list is for crosswords, scanwords, Балда, Эрудит and "5 букв": common nouns in the
nominative singular, and plural-only nouns (брюки, сутки) in the nominative; no proper
names, no abbreviations, no case forms. Two sources judge each Hunspell head word, the
first that knows it deciding:

1. OpenCorpora (its tags, opencorpora.py) for the word as spelled: a noun if one of its
   parses is a NOUN in the nominative, singular or plural-only (Pltm), and not a name,
   surname, patronymic, place, abbreviation or initial. It knows indeclinables (метро)
   and irregular nouns that Hunspell lists form by form without flags (время), and it
   tells a plural-only noun (сани) from the plural of an ordinary one (весны).
2. OpenCorpora for the spelling with ё where the word has е (ежик -> ёжик): Hunspell often
   writes е. When OpenCorpora knows the е spelling as something else (осел, a verb form),
   the ё reading counts only if Hunspell's flags make the word a noun as well.
3. Hunspell's flags, for words OpenCorpora does not know (it dates from 2016): the noun
   paradigms F G H I J K N O. Measured against OpenCorpora on the words both know, each of
   F G I J K N agrees on 99 % (G, 98.9 %) to 100 % (N); H on 95 %, its misses all instrumental forms in -ей
   or -ой (выдачей/H, whose flag only adds выдачею), so those are left out; O on 77 %, as
   it also covers plurals (чертежи/O) and possessive adjectives (кошачий/O), so a word
   whose only noun flag is O counts only when it ends as no plural or -ий adjective does.

Every word with a capital letter is left out first (proper names, abbreviations). An
organisation (Orgn) that OpenCorpora knows as nothing else counts only with Hunspell's noun
flags beside it (птицефабрика, but not феррари).
"""
import collections
import re

NOUN_FLAGS = frozenset("FGHIJKNO")
PROPER = frozenset({"Name", "Surn", "Patr", "Geox", "Abbr", "Init"})

# The rules that put a word in, in the order they are tried, as the counts name them.
BY_OPENCORPORA = "OpenCorpora"
BY_YO_SPELLING = "OpenCorpora, spelled with ё"
BY_FLAGS = "Hunspell flags"
# The reasons a word stays out.
CAPITALISED = "capital letter"
NOT_A_NOUN = "OpenCorpora: not a common noun in the nominative"
FLAGS_NOT_A_NOUN = "Hunspell flags: not a noun"

# Endings of the words with the flag O that are not a noun's nominative singular: plurals
# (чертежи, колёса, ветлы) and possessive adjectives (кошачий).
O_NOT_SINGULAR = re.compile("(ы|и|а|я|ий)$")
# A word with the flag H that ends in й is the instrumental of an -а/-я noun.
H_INSTRUMENTAL = re.compile("й$")

Verdict = collections.namedtuple("Verdict", "noun rule")


def grammemes(tag):
    """The grammemes of an OpenCorpora tag such as "NOUN,anim,masc sing,nomn"."""
    return frozenset(tag.replace(" ", ",").split(","))


def common_noun_nominative(tag, noun_flags):
    g = grammemes(tag)
    if not ("NOUN" in g and "nomn" in g and ("sing" in g or "Pltm" in g)) or g & PROPER:
        return False
    return noun_flags or "Orgn" not in g


def has_noun_flags(word, flags):
    """Whether Hunspell's flags alone make `word` a noun in the nominative."""
    noun = set(flags) & NOUN_FLAGS
    if not noun:
        return False
    if "H" in noun and H_INSTRUMENTAL.search(word):
        noun.discard("H")
    if noun == {"O"} and O_NOT_SINGULAR.search(word):
        return False
    return bool(noun)


def yo_spellings(word, tags):
    """The forms OpenCorpora knows that are `word` with some of its е written ё."""
    positions = [i for i, c in enumerate(word) if c == "е"][:6]  # 63 spellings at most
    found = []
    for mask in range(1, 1 << len(positions)):
        letters = list(word)
        for bit, i in enumerate(positions):
            if mask >> bit & 1:
                letters[i] = "ё"
        form = "".join(letters)
        if form in tags:
            found.append(form)
    return found


def classify(word, flags, tags):
    """The verdict on one Hunspell head word; `tags` maps forms to OpenCorpora tags."""
    if word != word.lower():
        return Verdict(False, CAPITALISED)
    noun_flags = has_noun_flags(word, flags)

    def noun_by(forms):
        return any(common_noun_nominative(t, noun_flags) for f in forms for t in tags[f])

    spelled = [word] if word in tags else []
    with_yo = yo_spellings(word, tags)
    if spelled and noun_by(spelled):
        return Verdict(True, BY_OPENCORPORA)
    if with_yo and noun_by(with_yo) and (not spelled or noun_flags):
        return Verdict(True, BY_YO_SPELLING)
    if spelled or with_yo:
        return Verdict(False, NOT_A_NOUN)
    return Verdict(noun_flags, BY_FLAGS if noun_flags else FLAGS_NOT_A_NOUN)


def select(entries, tags):
    """The nouns among Hunspell's `entries` (word, flags), and how many words each rule
    put in or kept out."""
    nouns = []
    counts = collections.Counter()
    for word, flags in entries:
        verdict = classify(word, flags, tags)
        counts[verdict.rule] += 1
        if verdict.noun:
            nouns.append(word)
    return nouns, counts

# SPDX-License-Identifier: GPL-3.0-or-later
"""What OpenCorpora's nominatives (opencorpora.nominatives) tell about a word as a game noun:
whether it is a noun lemma, an adjective used as a noun, a plural of a rare singular, or a
word a game refuses. Built once from the whole dictionary, so every question is a look-up.

The dictionary lists many adjectives twice, also as a noun of adjectival declension ("a
Red" beside красный), and plural-only lexemes beside plurals of ordinary nouns; the rules
here say which of those a player takes, from the tags alone and the thesaurus's synonyms.
"""
import collections
import re

import thesaurus

PROPER = frozenset({"Name", "Surn", "Patr", "Geox", "Abbr", "Init"})
MISSPELT = frozenset({"Erro", "Dist"})
LETTERS = re.compile("^[а-яё]+$")
# A lemma that Hunspell lacks is taken only as a word of two letters or more with a vowel:
# the dictionary also holds letters' names (б) and abbreviations as nouns (кб, чп).
WORD = re.compile("^(?=.*[аеёиоуыэюя])[а-яё]{2,}$")
# Half past an hour, an indeclinable noun in OpenCorpora: полчетвертого, полпервого.
TIME_OF_DAY = re.compile("^пол.+(ого|его)$")

ADJECTIVE_ONLY = "an adjective that is only an adjective"
COLLECTIVE = "a collective plural of a noun"
NAME = "a name in lower case"
TIME = "a time expression"
MISSPELLING = "a misspelling"


def grammemes(tag):
    return frozenset(tag.replace(" ", ",").split(","))


class Lexicon:
    def __init__(self, lexemes, synonyms=None):
        """`lexemes`: opencorpora.Lexeme rows; `synonyms`: word -> its synonyms (the thesaurus's)."""
        self.lemma_tags = collections.defaultdict(list)  # noun lemmas, tag of the lemma form
        self.adjectives = {}  # adjective or participle lemma -> its grammemes
        self.plural_of = collections.defaultdict(set)  # nominative plural -> singular lemmas
        self.proper_plurals = set()
        self.orgn_with_plural = set()
        for form, tag, lemma in lexemes:
            g = grammemes(tag)
            if "NOUN" in g:
                self._noun(form, g, lemma)
            elif form == lemma and {"masc", "sing", "nomn"} <= g:
                self.adjectives[form] = self.adjectives.get(form, frozenset()) | g
        self.synonyms = synonyms or {}

    def _noun(self, form, g, lemma):
        if form == lemma and ("sing" in g or "Pltm" in g):
            self.lemma_tags[form].append(g)
        if "plur" in g and "Pltm" not in g:
            if not g & PROPER:
                self.plural_of[form].add(lemma)
            if "Orgn" in g:
                self.orgn_with_plural.add(lemma)
        if "Pltm" in g and g & PROPER:
            self.proper_plurals.add(form)

    def is_noun_lemma(self, word):
        return any(not g & PROPER for g in self.lemma_tags.get(word, ()))

    def noun_lemmas(self):
        """The common nouns among the lemmas, organisations left to Hunspell's flags."""
        return [w for w, tags in self.lemma_tags.items() if WORD.match(w)
                and any(not g & (PROPER | {"Orgn"}) for g in tags)]

    def used_as_nouns(self):
        """Adjectives and participles marked as used as nouns (больной), but for pronouns
        (который) and indeclinables (адажио, which is a noun lemma if anything)."""
        return [w for w, g in self.adjectives.items() if LETTERS.match(w)
                and "Subx" in g and not g & {"Apro", "Fixd"}]

    def plural_of_rare_singular(self, word, head_words):
        """A plural that the dictionary files under a singular the word list does not hold
        (деньги under деньга): to a player, a plural-only noun."""
        singulars = self.plural_of.get(word)
        if not singulars or self.is_noun_lemma(word):
            return False
        return not any(s in head_words or s.replace("ё", "е") in head_words for s in singulars)

    def refusal(self, word, noun_flags):
        """Why a game refuses `word` although a rule took it, or None."""
        tags = self.lemma_tags.get(word, [])
        if any(g & MISSPELT for g in tags) and not any(not g & MISSPELT for g in tags):
            return MISSPELLING
        if TIME_OF_DAY.match(word) and any("Fixd" in g for g in tags):
            return TIME
        if word in self.proper_plurals or self._organisation_only(word, tags, noun_flags):
            return NAME
        if self._adjective_only(word, tags):
            return ADJECTIVE_ONLY
        if self._collective(word, tags):
            return COLLECTIVE
        return None

    def _organisation_only(self, word, tags, noun_flags):
        common = [g for g in tags if not g & PROPER]
        if not common or not all("Orgn" in g for g in common):
            return False
        return not noun_flags or word not in self.orgn_with_plural

    def _adjective_only(self, word, tags):
        """A quality adjective whose noun reading is only a person so described (красный, a
        Red; левый): unless the thesaurus gives it a noun as a synonym (учёный: грамотей)."""
        adjective = self.adjectives.get(word)
        if not adjective or "Qual" not in adjective or "Subx" in adjective:
            return False
        if not tags or not all({"anim", "masc"} <= g for g in tags):
            return False
        return not any(self.is_noun_lemma(s) and s not in self.adjectives
                       for s in self.synonyms.get(word.replace("ё", "е"), ()))

    def _collective(self, word, tags):
        """коренья, каменья: a plural-only lexeme in -ья beside the noun корень, камень."""
        return (word.endswith("ья") and any("Pltm" in g for g in tags)
                and self.is_noun_lemma(word[:-2] + "ь"))


def synonyms_of(entries):
    """word (ё written е) -> the single words of its senses, from thesaurus.read_mythes."""
    found = collections.defaultdict(set)
    for head, senses in entries:
        for sense in senses:
            found[thesaurus.fold(head.lower())].update(filter(None, map(thesaurus.single_word, sense)))
    return found

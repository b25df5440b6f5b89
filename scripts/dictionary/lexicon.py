# SPDX-License-Identifier: GPL-3.0-or-later
"""What OpenCorpora's nominatives (opencorpora.nominatives) tell about a word as a game noun:
whether it is a plural-only noun, a noun made from an adjective, a plural of a rare
singular, or a word a game refuses. Built once from the whole dictionary, so every question
is a look-up.

The dictionary lists many adjectives twice, also as a noun of adjectival declension ("a
Red" beside красный), and plural-only lexemes beside plurals of ordinary nouns; the rules
here say which of those a player takes, from the tags, with the hand-judged words of
hand_lists.py where no tag tells.
"""
import collections
import re

import hand_lists

PROPER = frozenset({"Name", "Surn", "Patr", "Geox", "Abbr", "Init"})
MISSPELT = frozenset({"Erro", "Dist"})
LETTERS = re.compile("^[а-яё]+$")
# A lemma that Hunspell lacks is taken only as a word of two letters or more with a vowel:
# the dictionary also holds letters' names (б) and abbreviations as nouns (кб, чп).
WORD = re.compile("^(?=.*[аеёиоуыэюя])[а-яё]{2,}$")
# Half past an hour, an indeclinable noun in OpenCorpora: полчетвертого, полпервого.
TIME_OF_DAY = re.compile("^пол.+(ого|его)$")
# Parts of speech whose forms a noun lemma may share without being a game word: крести is
# also a verb, крепки a short adjective, увы an interjection. Not the comparative: горючее
# and среднее are nouns spelled as one.
OTHER_WORD = frozenset({"VERB", "INFN", "ADJS", "PRTS", "GRND", "ADVB", "PRED", "NPRO",
                        "PREP", "CONJ", "PRCL", "INTJ"})
# The endings of an adjective's nominative, for the nouns made from adjectives that
# OpenCorpora lists without the adjective (кладовая, насекомое, понятой).
ADJECTIVAL_ENDING = re.compile("(ая|яя|ое|ее|ый|ий|ой)$")
OBLIQUE = frozenset({"gent", "datv", "ablt", "loct", "voct", "gen2", "loc2", "acc2"})

ADJECTIVE_ONLY = "an adjective that is only an adjective"
COLLECTIVE = "a collective plural of a noun"
PLURAL_OF_SINGULAR = "a plural of a noun that has a singular"
OTHER_FORM = "also a form of another word"
NAME = "a name in lower case"
TIME = "a time expression"
MISSPELLING = "a misspelling"
HAND_LIST = "judged by hand (hand_lists.py)"


def grammemes(tag):
    return frozenset(tag.replace(" ", ",").split(","))


class Lexicon:
    def __init__(self, lexemes):
        """`lexemes`: opencorpora.Lexeme rows."""
        self.lemma_tags = collections.defaultdict(list)  # noun lemmas, tag of the lemma form
        self.adjectives = {}  # adjective or participle lemma -> its grammemes
        self.adjective_forms = set()  # every nominative of an adjective or participle
        self.plural_of = collections.defaultdict(set)  # nominative plural -> singular lemmas
        self.proper_plurals = set()
        self.animate_plurals = set()  # хетты, отморозки: plurals of people and animals
        for form, tag, lemma in lexemes:
            g = grammemes(tag)
            if "NOUN" in g:
                self._noun(form, g, lemma)
                continue
            self.adjective_forms.add(form)
            # A participle's lemma is its verb: заведующий stands under заведовать.
            if (form == lemma or {"PRTF", "Subx"} <= g) and {"masc", "sing", "nomn"} <= g:
                self.adjectives[form] = self.adjectives.get(form, frozenset()) | g

    def _noun(self, form, g, lemma):
        if form == lemma and ("sing" in g or "Pltm" in g):
            self.lemma_tags[form].append(g)
        if "plur" in g and "Pltm" not in g and not g & PROPER:
            self.plural_of[form].add(lemma)
            if "anim" in g:
                self.animate_plurals.add(form)
        if "Pltm" in g and g & PROPER:
            self.proper_plurals.add(form)

    def is_noun_lemma(self, word):
        return any(not g & PROPER for g in self.lemma_tags.get(word, ()))

    def _common_lemmas(self):
        """The lemmas with a reading that is a common noun, organisations left to Hunspell's flags."""
        return ((w, tags) for w, tags in self.lemma_tags.items() if WORD.match(w)
                and any(not g & (PROPER | {"Orgn"}) for g in tags))

    def plural_only_lemmas(self):
        """The plural-only nouns (Pltm: сутки, брюки, часы), in the nominative plural."""
        return [w for w, tags in self._common_lemmas()
                if any("Pltm" in g and not g & (PROPER | {"Orgn"}) for g in tags)]

    def adjectival_lemmas(self):
        """The noun lemmas spelled as a nominative of an adjective or participle, or ending as
        one: nouns made from adjectives (столовая, животное, кладовая, подлежащее)."""
        return [w for w, _ in self._common_lemmas()
                if w in self.adjective_forms or ADJECTIVAL_ENDING.search(w)]

    def used_as_nouns(self):
        """Adjectives and participles marked as used as nouns (больной), but for pronouns
        (который) and indeclinables (адажио, which is a noun lemma if anything)."""
        return [w for w, g in self.adjectives.items() if LETTERS.match(w)
                and "Subx" in g and not g & {"Apro", "Fixd"}]

    def plural_of_rare_singular(self, word, head_words):
        """A plural that the dictionary files under a singular the word list does not hold
        (щипцы under щипец), or a hand-judged plural-only noun filed under a singular that
        it does (деньги under деньга): to a player, a plural-only noun. Not the plural of a
        person or an animal (хетты, отморозки): its singular is a word of its own, whichever
        list lacks it."""
        singulars = self.plural_of.get(word)
        if not singulars or self.is_noun_lemma(word):
            return False
        if word in hand_lists.PLURAL_ONLY:
            return True
        if word in self.animate_plurals:
            return False
        return not any(s in head_words or s.replace("ё", "е") in head_words for s in singulars)

    def plural_of_singular(self, word):
        """A plural-only lexeme spelled as the plural of a noun with a singular (коты of кот,
        плечи of плечо): the word a player means is that plural, unless judged otherwise."""
        return (word not in hand_lists.PLURAL_ONLY
                and any(self.is_noun_lemma(s) for s in self.plural_of.get(word, ())))

    def refusal(self, word):
        """Why a game refuses `word` although a rule took it, or None."""
        if word in hand_lists.NOT_GAME_NOUNS:
            return HAND_LIST
        tags = self.lemma_tags.get(word, [])
        if any(g & MISSPELT for g in tags) and not any(not g & MISSPELT for g in tags):
            return MISSPELLING
        if TIME_OF_DAY.match(word) and any("Fixd" in g for g in tags):
            return TIME
        if word in self.proper_plurals:  # ессентуки: a plural-only lexeme that is a place
            return NAME
        if self._adjective_only(word, tags):
            return ADJECTIVE_ONLY
        if self._collective(word, tags):
            return COLLECTIVE
        return None

    def refusal_of_addition(self, word, tags_of_form, oblique=True):
        """Why a lemma that Hunspell's head words lack stays out, or None: `tags_of_form`
        are all of OpenCorpora's parses of the word, of any lexeme. A case form of another
        noun (жары of жара) counts only with `oblique`: the plural of a rare singular is
        mostly also its genitive (запчасти of запчасть), and an adjective used as a noun
        may be spelled as a noun's instrumental (косой, of коса)."""
        if any("Pltm" in g for g in self.lemma_tags.get(word, ())) and self.plural_of_singular(word):
            return PLURAL_OF_SINGULAR
        for tag in tags_of_form:
            g = grammemes(tag)
            if g & OTHER_WORD or (oblique and "NOUN" in g and g & OBLIQUE and not g & PROPER):
                return OTHER_FORM
        return None

    def _adjective_only(self, word, tags):
        """A quality adjective whose noun reading is only a person so described (красный, a
        Red; левый), unless a player takes it as a noun (взрослый, учёный)."""
        adjective = self.adjectives.get(word)
        if not adjective or "Qual" not in adjective or "Subx" in adjective:
            return False
        if not tags or not all({"anim", "masc"} <= g for g in tags):
            return False
        return word not in hand_lists.ADJECTIVAL_NOUNS

    def _collective(self, word, tags):
        """коренья, каменья: a plural-only lexeme in -ья beside the noun корень, камень."""
        return (word.endswith("ья") and any("Pltm" in g for g in tags)
                and self.is_noun_lemma(word[:-2] + "ь"))

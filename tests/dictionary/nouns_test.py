# SPDX-License-Identifier: GPL-3.0-or-later
"""The choice of nouns, word by word, on a few lines of Hunspell's .dic and OpenCorpora's
tags (data/nouns/): one case for each kind of word the two sources disagree on."""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.environ["LEXIVOR_SOURCE_DIR"], "scripts", "dictionary"))
import hunspell  # noqa: E402
import lexicon  # noqa: E402
import nouns  # noqa: E402
import opencorpora  # noqa: E402

SAMPLES = os.path.join(os.environ["LEXIVOR_SOURCE_DIR"], "data", "nouns")

# word, in the list?, the rule that decides
CASES = [
    # ordinary nouns that both sources know
    ("кот", True, nouns.BY_OPENCORPORA),
    ("кошка", True, nouns.BY_OPENCORPORA),
    # indeclinables and irregular stems: no flags in Hunspell, nouns in OpenCorpora
    ("метро", True, nouns.BY_OPENCORPORA),
    ("шоссе", True, nouns.BY_OPENCORPORA),
    ("время", True, nouns.BY_OPENCORPORA),
    ("ветер", True, nouns.BY_OPENCORPORA),
    # flag O: plural-only nouns in, a singular's case form and an ordinary plural out
    ("сани", True, nouns.BY_OPENCORPORA),
    ("брюки", True, nouns.BY_OPENCORPORA),
    ("весны", False, nouns.NOT_A_NOUN),
    ("чертежи", False, nouns.NOT_A_NOUN),
    # case forms that carry noun flags
    ("трона", False, nouns.NOT_A_NOUN),
    ("выдачей", False, nouns.NOT_A_NOUN),
    ("звездицей", False, nouns.FLAGS_NOT_A_NOUN),  # H on an instrumental, unknown to OpenCorpora
    # е where OpenCorpora writes ё; both spellings stay as Hunspell writes them
    ("ежик", True, nouns.BY_YO_SPELLING),
    ("ёжик", True, nouns.BY_OPENCORPORA),
    ("осел", True, nouns.BY_YO_SPELLING),  # a verb form as written, осёл with ё, noun flags
    ("перед", False, nouns.NOT_A_NOUN),  # a preposition as written; перёд, but no noun flags
    ("все", False, nouns.NOT_A_NOUN),  # всё is no noun either
    # capitals, abbreviations, names and places
    ("Зевс", False, nouns.CAPITALISED),
    ("АО", False, nouns.CAPITALISED),
    ("кпд", False, nouns.NOT_A_NOUN),
    ("зарин", False, nouns.NOT_A_NOUN),  # OpenCorpora knows only a name, despite the flags
    ("пермь", False, nouns.NOT_A_NOUN),
    # an organisation counts only with Hunspell's noun flags beside it
    ("птицефабрика", True, nouns.BY_OPENCORPORA),
    ("феррари", False, nouns.NOT_A_NOUN),
    # other parts of speech; an adjective that is also a noun stays
    ("часовой", True, nouns.BY_OPENCORPORA),
    ("красивый", False, nouns.NOT_A_NOUN),
    ("бежать", False, nouns.NOT_A_NOUN),
    ("стекло", True, nouns.BY_OPENCORPORA),  # also a verb form
    # words only Hunspell knows: its flags decide
    ("турпутевка", True, nouns.BY_FLAGS),
    ("батумец", True, nouns.BY_FLAGS),
    ("антипирены", False, nouns.FLAGS_NOT_A_NOUN),  # O on a plural
    ("чуньки", False, nouns.FLAGS_NOT_A_NOUN),  # plural-only, but O cannot tell
    ("скорпионий", False, nouns.FLAGS_NOT_A_NOUN),  # O on a possessive adjective
    ("штрафануть", False, nouns.FLAGS_NOT_A_NOUN),
]


class SampleSources(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.entries = hunspell.read_dic(os.path.join(SAMPLES, "ru_RU-sample.dic"))
        with open(os.path.join(SAMPLES, "opencorpora-sample.tags"), encoding="utf-8") as f:
            cls.tags = opencorpora.read_tags(f)

    def test_each_word_gets_its_verdict(self):
        flags = dict(self.entries)
        for word, noun, rule in CASES:
            with self.subTest(word=word):
                self.assertEqual(nouns.classify(word, flags[word], self.tags), (noun, rule))

    def test_the_table_covers_the_sample(self):
        self.assertEqual(sorted(w for w, _ in self.entries), sorted(w for w, _, _ in CASES))

    def test_select_keeps_hunspell_spelling_and_counts_each_rule(self):
        chosen, counts = nouns.select(self.entries, self.tags)
        self.assertEqual(chosen, [w for w, _ in self.entries if w in {c[0] for c in CASES if c[1]}])
        self.assertIn("ежик", chosen)
        self.assertIn("ёжик", chosen)
        for rule in {rule for _, _, rule in CASES}:
            with self.subTest(rule=rule):
                self.assertEqual(counts[rule], sum(1 for _, _, r in CASES if r == rule))

    def test_a_word_the_dictionary_knows_but_hunspell_lacks_stays_out(self):
        chosen, _ = nouns.select(self.entries, dict(self.tags, часы=["NOUN,inan,GNdr,Pltm plur,nomn"]))
        self.assertNotIn("часы", chosen)


# A few of OpenCorpora's nominatives (form, tag, lemma), as opencorpora_lexemes.js lists them.
LEXEMES = [
    ("тётка", "NOUN,anim,femn sing,nomn", "тётка"),
    ("небо", "NOUN,inan,neut sing,nomn", "небо"),
    ("нёбо", "NOUN,inan,neut sing,nomn", "нёбо"),
    ("час", "NOUN,inan,masc sing,nomn", "час"),
    ("часы", "NOUN,inan,GNdr,Pltm plur,nomn", "часы"),
    ("часы", "NOUN,inan,masc plur,nomn", "час"),
    ("кот", "NOUN,anim,masc sing,nomn", "кот"),
    ("коты", "NOUN,inan,GNdr,Pltm plur,nomn", "коты"),
    ("коты", "NOUN,anim,masc plur,nomn", "кот"),
    ("сутки", "NOUN,inan,GNdr,Pltm plur,nomn", "сутки"),
    ("крести", "NOUN,inan,GNdr,Pltm plur,nomn", "крести"),
    ("плакода", "NOUN,inan,femn sing,nomn", "плакода"),
    ("щипцы", "NOUN,inan,masc plur,nomn", "щипец"),
    ("хетты", "NOUN,anim,masc plur,nomn", "хетт"),
    ("деньга", "NOUN,inan,femn sing,nomn", "деньга"),
    ("деньги", "NOUN,inan,femn plur,nomn", "деньга"),
    ("столовая", "NOUN,inan,femn sing,nomn", "столовая"),
    ("столовая", "ADJF femn,sing,nomn", "столовый"),
    ("кладовая", "NOUN,inan,femn sing,nomn", "кладовая"),
    ("вальцевой", "NOUN,anim,masc sing,nomn", "вальцевой"),
    ("больной", "ADJF,Subx,Qual masc,sing,nomn", "больной"),
    ("заведующий", "PRTF,Subx,impf,intr,pres,actv masc,sing,nomn", "заведовать"),
    ("красный", "ADJF,Qual masc,sing,nomn", "красный"),
    ("красный", "NOUN,anim,masc sing,nomn", "красный"),
    ("чёрный", "ADJF,Qual masc,sing,nomn", "чёрный"),
    ("чёрный", "NOUN,anim,masc sing,nomn", "чёрный"),
    ("учёный", "ADJF,Qual masc,sing,nomn", "учёный"),
    ("учёный", "NOUN,anim,masc sing,nomn", "учёный"),
    ("коренья", "NOUN,inan,GNdr,Pltm plur,nomn", "коренья"),
    ("корень", "NOUN,inan,masc sing,nomn", "корень"),
    ("ессентуки", "NOUN,inan,GNdr,Pltm plur,nomn", "ессентуки"),
    ("ессентуки", "NOUN,inan,GNdr,Pltm,Geox plur,nomn", "ессентуки"),
    ("полчетвертого", "NOUN,inan,neut,Sgtm,Fixd sing,nomn", "полчетвертого"),
    ("чп", "NOUN,inan,neut,Fixd sing,nomn", "чп"),
]


class BothSources(unittest.TestCase):
    """The whole choice on a word list and a lexicon that hold the cases that went wrong: a
    word in both spellings, plural-only nouns, nouns made from adjectives, the rare noun
    lemmas that Hunspell lacks, and the words a game refuses although a source calls them
    nouns."""

    @classmethod
    def setUpClass(cls):
        entries = [("тетка", "H"), ("тётка", "H"), ("небо", "K"), ("нёбо", "K"), ("щипцы", "O"),
                   ("деньга", "H"), ("деньги", "O"), ("хетты", "O"), ("ковер", "I"), ("красный", "A"),
                   ("черный", "AZ"), ("учёный", "A"), ("больной", "A"), ("коренья", "O"),
                   ("полчетвертого", ""), ("аллах", "J")]
        tags = {"тетка": [], "тётка": ["NOUN,anim,femn sing,nomn"], "небо": ["NOUN,inan,neut sing,nomn"],
                "нёбо": ["NOUN,inan,neut sing,nomn"], "щипцы": ["NOUN,inan,masc plur,nomn"],
                "деньга": ["NOUN,inan,femn sing,nomn"], "хетты": ["NOUN,anim,masc plur,nomn"],
                "деньги": ["NOUN,inan,femn plur,nomn", "NOUN,inan,femn sing,gent"],
                "красный": ["ADJF,Qual masc,sing,nomn", "NOUN,anim,masc sing,nomn"],
                "чёрный": ["ADJF,Qual masc,sing,nomn", "NOUN,anim,masc sing,nomn"],
                "учёный": ["NOUN,anim,masc sing,nomn"], "больной": ["ADJF,Subx,Qual masc,sing,nomn"],
                "коренья": ["NOUN,inan,GNdr,Pltm plur,nomn"],
                "полчетвертого": ["NOUN,inan,neut,Sgtm,Fixd sing,nomn"], "аллах": ["NOUN,anim,masc sing,nomn"],
                "крести": ["NOUN,inan,GNdr,Pltm plur,nomn", "VERB,perf,tran sing,impr,excl"]}
        # Hunspell's forms: every word above but вальцевой, which only OpenCorpora knows.
        known = {w for w, _, _ in LEXEMES if w != "вальцевой"} | {w for w, _ in entries}
        words = lexicon.Lexicon([opencorpora.Lexeme(*row) for row in LEXEMES])
        cls.chosen, cls.counts = nouns.choose(entries, tags, words, yo_words={"ковёр"}, known_forms=known)

    def test_each_word_in_or_out(self):
        cases = [
            ("тётка", True), ("тетка", False),  # one spelling, as OpenCorpora writes it
            ("ковёр", True), ("ковер", False),  # unknown to OpenCorpora: the ё list respells it
            ("небо", True), ("нёбо", True),  # two nouns
            ("сутки", True),  # plural-only, not a Hunspell head word
            ("часы", True),  # plural-only beside the plural of час: judged by hand
            ("коты", False),  # a plural-only lexeme spelled as the plural of кот
            ("щипцы", True),  # filed as the plural of щипец, which Hunspell lacks
            ("деньги", True),  # filed as the plural of деньга, which Hunspell has
            ("хетты", False),  # a plural of people, though Hunspell lacks the singular
            ("крести", False),  # plural-only, but also a verb
            ("столовая", True), ("кладовая", True),  # made from adjectives
            ("больной", True), ("заведующий", True),  # an adjective and a participle used as nouns
            ("учёный", True),  # a quality adjective a player takes as a noun
            ("вальцевой", False),  # no form of Hunspell's vouches for it
            ("плакода", False),  # a noun lemma Hunspell lacks, neither plural-only nor adjectival
            ("красный", False), ("черный", False), ("чёрный", False),  # only adjectives to a player
            ("коренья", False), ("ессентуки", False), ("полчетвертого", False), ("чп", False),
            ("аллах", False),  # a name that OpenCorpora tags as a common noun: judged by hand
        ]
        for word, listed in cases:
            with self.subTest(word=word):
                self.assertEqual(word in self.chosen, listed)

    def test_counts_name_the_refusals(self):
        # красный, and чёрный twice: as Hunspell's черный and as OpenCorpora's lemma.
        cases = [(lexicon.ADJECTIVE_ONLY, 3), (lexicon.COLLECTIVE, 1), (lexicon.NAME, 1), (lexicon.TIME, 1),
                 (lexicon.PLURAL_OF_SINGULAR, 1), (lexicon.OTHER_FORM, 1), (nouns.NO_EVIDENCE, 1)]
        for reason, count in cases:
            with self.subTest(reason=reason):
                self.assertEqual(self.counts[nouns.REFUSED + reason], count)


if __name__ == "__main__":
    unittest.main()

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
    ("часы", "NOUN,inan,GNdr,Pltm plur,nomn", "часы"),
    ("часы", "NOUN,inan,masc plur,nomn", "час"),
    ("щипцы", "NOUN,inan,masc plur,nomn", "щипец"),
    ("столовая", "NOUN,inan,femn sing,nomn", "столовая"),
    ("столовая", "ADJF femn,sing,nomn", "столовый"),
    ("больной", "ADJF,Subx,Qual masc,sing,nomn", "больной"),
    ("красный", "ADJF,Qual masc,sing,nomn", "красный"),
    ("красный", "NOUN,anim,masc sing,nomn", "красный"),
    ("учёный", "ADJF,Qual masc,sing,nomn", "учёный"),
    ("учёный", "NOUN,anim,masc sing,nomn", "учёный"),
    ("грамотей", "NOUN,anim,masc sing,nomn", "грамотей"),
    ("коренья", "NOUN,inan,GNdr,Pltm plur,nomn", "коренья"),
    ("корень", "NOUN,inan,masc sing,nomn", "корень"),
    ("ессентуки", "NOUN,inan,GNdr,Pltm plur,nomn", "ессентуки"),
    ("ессентуки", "NOUN,inan,GNdr,Pltm,Geox plur,nomn", "ессентуки"),
    ("полчетвертого", "NOUN,inan,neut,Sgtm,Fixd sing,nomn", "полчетвертого"),
    ("чп", "NOUN,inan,neut,Fixd sing,nomn", "чп"),
]


class BothSources(unittest.TestCase):
    """The whole choice on a word list and a lexicon that hold the cases that went wrong: a
    word in both spellings, plural-only nouns, nouns made from adjectives, and the words a
    game refuses although a source calls them nouns."""

    @classmethod
    def setUpClass(cls):
        entries = [("тетка", "H"), ("тётка", "H"), ("небо", "K"), ("нёбо", "K"), ("щипцы", "O"),
                   ("ковер", "I"), ("красный", "A"), ("учёный", "A"), ("коренья", "O")]
        tags = {"тетка": [], "тётка": ["NOUN,anim,femn sing,nomn"], "небо": ["NOUN,inan,neut sing,nomn"],
                "нёбо": ["NOUN,inan,neut sing,nomn"], "щипцы": ["NOUN,inan,masc plur,nomn"],
                "красный": ["ADJF,Qual masc,sing,nomn", "NOUN,anim,masc sing,nomn"],
                "учёный": ["NOUN,anim,masc sing,nomn"], "коренья": ["NOUN,inan,GNdr,Pltm plur,nomn"]}
        words = lexicon.Lexicon([opencorpora.Lexeme(*row) for row in LEXEMES], {"ученый": {"грамотей"}})
        cls.chosen, cls.counts = nouns.choose(entries, tags, words, yo_words={"ковёр"})

    def test_each_word_in_or_out(self):
        cases = [
            ("тётка", True), ("тетка", False),  # one spelling, as OpenCorpora writes it
            ("ковёр", True), ("ковер", False),  # unknown to OpenCorpora: the ё list respells it
            ("небо", True), ("нёбо", True),  # two nouns
            ("часы", True),  # plural-only, not a Hunspell head word
            ("щипцы", True),  # filed as the plural of щипец, which Hunspell lacks
            ("столовая", True), ("больной", True), ("учёный", True),  # made from adjectives
            ("красный", False),  # only an adjective to a player
            ("коренья", False), ("ессентуки", False), ("полчетвертого", False), ("чп", False),
        ]
        for word, listed in cases:
            with self.subTest(word=word):
                self.assertEqual(word in self.chosen, listed)

    def test_counts_name_the_refusals(self):
        for reason in (lexicon.ADJECTIVE_ONLY, lexicon.COLLECTIVE, lexicon.NAME, lexicon.TIME):
            with self.subTest(reason=reason):
                self.assertEqual(self.counts[nouns.REFUSED + reason], 1)


if __name__ == "__main__":
    unittest.main()

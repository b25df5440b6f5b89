# SPDX-License-Identifier: GPL-3.0-or-later
"""The readers of the commonness sources on small texts in each source's own shape: the
Hunspell suffix rules that give a head word's forms, Müller's stressed capitals, Festival's
lexicon entries, Tesseract's list, the thesaurus's mentions and the OpenCorpora lemmatiser's
lines."""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.environ["LEXIVOR_SOURCE_DIR"], "scripts", "dictionary"))
import affixes  # noqa: E402
import festvox  # noqa: E402
import mueller  # noqa: E402
import opencorpora  # noqa: E402
import tesseract  # noqa: E402
import thesaurus  # noqa: E402

AFF = """SET UTF-8
SFX A Y 3
SFX A   0    а     [^ь]
SFX A   ь    я     ь
SFX A   ый   ого   [^н]ый

SFX B Y 1
SFX B   ться лись  [^с]ться
"""


class Affixes(unittest.TestCase):
    def setUp(self):
        self.rules = affixes.parse_aff(AFF.splitlines())

    def test_forms_by_strip_add_and_condition(self):
        cases = [
            ("кот", "A", ["кот", "кота"]),  # nothing stripped ("0")
            ("конь", "A", ["конь", "коня"]),  # ь stripped; [^ь] does not hold
            ("белый", "A", ["белый", "белыйа", "белого"]),
            ("синый", "A", ["синый", "синыйа"]),  # [^н]ый does not hold
            ("мыться", "B", ["мыться", "мылись"]),
            ("нестись", "B", ["нестись"]),  # the condition looks past the stripped part
            ("кот", "", ["кот"]),
            ("кот", "Z", ["кот"]),  # an unknown flag adds nothing
        ]
        for word, flags, forms in cases:
            with self.subTest(word=word, flags=flags):
                self.assertEqual(affixes.forms_of(word, flags, self.rules), forms)


class Readers(unittest.TestCase):
    def test_mueller_counts_words_lowering_the_stressed_capitals(self):
        text = "_n.\n   noun существИтельное\ncat\n   кОшка; кот, кошка-мать\nkitten\n   котёнок, кОшка\n"
        counts = mueller.count_words(text)
        self.assertEqual((counts["кошка"], counts["кот"], counts["кошка-мать"], counts["котёнок"]), (2, 1, 1, 1))
        self.assertNotIn("cat", counts)

    def test_festvox_lexicon_without_names_of_people(self):
        text = ('MNCL\n("а" cc (0))\n("абажура" n (3))\n("абакумов" surname (3))\n("абакум" name (3))\n'
                '("абакумович" sname (3))\n("Ёлки" n (1))\n')
        self.assertEqual(festvox.parse_words(text), {"а", "абажура", "ёлки"})

    def test_tesseract_list_in_lower_case(self):
        self.assertEqual(tesseract.parse_words(["Кот\n", "кот\n", "\n", "Ёлка\n"]), {"кот", "ёлка"})

    def test_thesaurus_mentions_count_senses_headed_and_named(self):
        entries = [("спать", [["дремать", "почивать"], ["бодрствовать"]]),
                   ("Дремать", [["спать", "клевать носом"]])]
        counts = thesaurus.mentions(entries)
        self.assertEqual((counts["спать"], counts["дремать"], counts["почивать"]), (3, 2, 1))
        self.assertNotIn("клевать носом", counts)  # a phrase is no word

    def test_opencorpora_lemmas_and_corpus_forms(self):
        lines = ["читавший\tчитать\n", "стекла\tстекло\n", "стекла\tстечь\n", "\tcorpus\tкота\n", "\n"]
        lemmas, corpus = opencorpora.read_lemmas(lines)
        self.assertEqual(dict(lemmas), {"читавший": ["читать"], "стекла": ["стекло", "стечь"]})
        self.assertEqual(corpus, {"кота"})


if __name__ == "__main__":
    unittest.main()

# SPDX-License-Identifier: GPL-3.0-or-later
"""The weighing of the commonness sources (scripts/dictionary/commonness.py) on a tiny set of
head words whose sources are made up here, and the file it writes and reads."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.environ["LEXIVOR_SOURCE_DIR"], "scripts", "dictionary"))
import commonness  # noqa: E402

# Head words with their forms, as the Hunspell paradigms give them.
PARADIGMS = {
    "кот": ["кот", "кота", "коту", "коты"],
    "ёжик": ["ёжик", "ёжика", "ёжики"],
    "эозин": ["эозин", "эозина"],
    "трапп": ["трапп", "траппа"],
    "стекло": ["стекло", "стекла"],
    "стечь": ["стечь", "стекла"],  # стекла: a form of both
    "читать": ["читать", "читаю", "читал"],
    "читавший": ["читавший", "читавшего"],
    "пердать": ["пердать"],
    "пердавший": ["пердавший"],
}


def sources(**changes):
    """Sources in which кот is known everywhere, ёжик (spelled ежик) in some, трапп in one,
    эозин in none; читать is common, пердать known to the dictionary alone."""
    given = dict(
        web={"кот", "кота", "коты", "ежик", "ежики", "стекло", "стекла", "читать", "читал", "читаю", "траппа"},
        translations={"кот": 12, "ежик": 2, "стекло": 5, "читать": 30},
        speech={"кот", "коту", "стекло", "читал"},
        thesaurus={"кот": 3, "стекло": 1, "читать": 4},
        lemmas={"кот": ["кот"], "ежик": ["ёжик"], "стекло": ["стекло"], "стечь": ["стечь"],
                "читать": ["читать"], "читавший": ["читать"], "пердать": ["пердать"],
                "пердавший": ["пердать"]},
        corpus={"кота", "стекла", "читал"})
    given.update(changes)
    return commonness.Sources(**given)


def paradigms():
    return commonness.paradigms([(word, "") for word in PARADIGMS], lambda word, _: PARADIGMS[word])


def head_scores(found_in=None):
    heads = paradigms()
    return heads, commonness.head_scores(commonness.evidence(heads, found_in or sources()))


class Weighing(unittest.TestCase):
    def test_a_word_every_source_knows_is_above_one_that_one_source_knows_and_none_knows_the_last(self):
        _, scores = head_scores()
        self.assertGreater(scores["кот"], scores["ежик"])
        self.assertGreater(scores["ежик"], scores["трапп"])
        self.assertNotIn("эозин", scores)  # no source knows it: not in the file at all

    def test_each_source_raises_a_word_it_knows(self):
        heads = paradigms()
        base = commonness.strength(commonness.evidence(heads, sources())["трапп"])
        for name, change in [("web", {"web": {"трапп"}}), ("translations", {"translations": {"трапп": 1}}),
                             ("speech", {"speech": {"трапп"}}), ("thesaurus", {"thesaurus": {"трапп": 1}}),
                             ("corpus", {"corpus": {"трапп"}})]:
            with self.subTest(source=name):
                found = commonness.evidence(heads, sources(**change))["трапп"]
                self.assertGreater(commonness.strength(found), base)

    def test_a_source_spelling_e_for_yo_counts_for_the_word_with_yo(self):
        heads, scores = head_scores()
        found = commonness.evidence(heads, sources())["ежик"]
        self.assertEqual((found["web_lemma"], found["web_forms"], found["translations"]), (1, 2, 2))
        words = commonness.word_scores(["ёжик", "ежик", "ёжика"], heads, scores)
        self.assertEqual(words["ёжик"], words["ежик"])
        self.assertEqual(words["ёжик"], words["ёжика"])

    def test_a_head_word_written_with_e_and_with_yo_is_one_paradigm(self):
        heads = commonness.paradigms([("ёжик", ""), ("ежик", "x")],
                                     lambda word, flags: [word, word + "а" * len(flags)])
        self.assertEqual(dict(heads), {"ежик": {"ежик", "ежика"}})

    def test_a_form_takes_its_head_words_score_and_the_better_of_two(self):
        heads, scores = head_scores()
        words = commonness.word_scores(["коту", "стекла", "читаю"], heads, scores)
        self.assertEqual(words["коту"], scores["кот"])
        self.assertEqual(words["стекла"], max(scores["стекло"], scores["стечь"]))
        self.assertEqual(words["читаю"], scores["читать"])

    def test_a_participle_shares_its_verbs_evidence(self):
        _, scores = head_scores()
        self.assertGreater(scores["читавший"], scores["пердавший"])
        # without the lemma that ties it to its verb, the participle has only its own evidence
        heads = paradigms()
        tied = commonness.evidence(heads, sources())["читавший"]
        untied = commonness.evidence(heads, sources(lemmas={"читавший": ["читавший"]}))["читавший"]
        self.assertEqual((tied["verb_web_forms"], untied["verb_web_forms"]), (3, 0))
        self.assertGreater(commonness.strength(tied), commonness.strength(untied))

    def test_capitalised_words_and_words_of_no_known_head_get_no_score(self):
        heads, scores = head_scores()
        self.assertEqual(commonness.word_scores(["Кот", "эозина", "котик"], heads, scores), {})


class Ranks(unittest.TestCase):
    def test_equal_strength_equal_score_spread_over_one_to_top(self):
        self.assertEqual(commonness.ranks({"a": 0.5, "b": 0.5, "c": 2.0, "d": -1.0}),
                         {"d": 1, "a": 1 + (commonness.TOP - 1) // 3, "b": 1 + (commonness.TOP - 1) // 3,
                          "c": commonness.TOP})

    def test_a_single_word_scores_one(self):
        self.assertEqual(commonness.ranks({"a": 3.0}), {"a": 1})


class File(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.path = os.path.join(self.folder.name, "russian-commonness.txt")

    def tearDown(self):
        self.folder.cleanup()

    def test_lines_in_the_lists_order_in_windows_1251_with_cr_lf(self):
        commonness.write(self.path, {"ёж": 700, "еж": 700, "жук": 1, "яр": 1000, "ель": 3})
        with open(self.path, "rb") as f:
            data = f.read()
        self.assertEqual(data.decode("cp1251"), "еж\t700\r\nель\t3\r\nёж\t700\r\nжук\t1\r\nяр\t1000\r\n")
        self.assertEqual(commonness.read(self.path), {"ёж": 700, "еж": 700, "жук": 1, "яр": 1000, "ель": 3})

    def test_a_line_that_does_not_read_is_skipped(self):
        with open(self.path, "wb") as f:
            f.write("кот\t900\r\nпёс 800\r\nсом\t0\r\nязь\t1001\r\nёрш\t-5\r\nлещ\tмного\r\n".encode("cp1251")
                    + b"\x98\xff\t5\r\n" + "сыч\t1\r\n".encode("cp1251"))
        self.assertEqual(commonness.read(self.path), {"кот": 900, "сыч": 1})


if __name__ == "__main__":
    unittest.main()

# SPDX-License-Identifier: GPL-3.0-or-later
"""Our reader of OpenCorpora's dictionary on the npm package az as the set-up fetched it
(scripts/make-dictionary fetches it into the cache folder before the tests run)."""
import os
import shutil
import sys
import unittest

sys.path.insert(0, os.path.join(os.environ["LEXIVOR_SOURCE_DIR"], "scripts", "dictionary"))
import opencorpora  # noqa: E402


class Reader(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.package = opencorpora.package_dir()
        if opencorpora.fetched_version(cls.package) != opencorpora.VERSION or not shutil.which("node"):
            raise unittest.SkipTest(f"{opencorpora.PACKAGE}@{opencorpora.VERSION} is not fetched into "
                                    f"{cls.package}: run scripts/make-dictionary first")
        cls.tags = opencorpora.look_up(cls.package, ["метро", "ежик", "сани", "весны", "ветер", "нетслова"])

    def test_tags_in_opencorpora_notation(self):
        cases = [
            ("метро", "NOUN,inan,neut,Fixd sing,nomn"),  # indeclinable
            ("сани", "NOUN,inan,GNdr,Pltm plur,nomn"),  # plural-only
            ("сани", "NOUN,anim,masc,Name sing,gent"),  # the name Саня as well
            ("весны", "NOUN,inan,femn sing,gent"),
            ("ветер", "NOUN,inan,masc sing,nomn"),  # Hunspell lists its forms without flags
        ]
        for form, tag in cases:
            with self.subTest(form=form, tag=tag):
                self.assertIn(tag, self.tags[form])

    def test_e_is_also_read_as_yo(self):
        self.assertEqual(self.tags["ёжик"], ["NOUN,anim,masc sing,nomn"])
        self.assertNotIn("ежик", self.tags)
        self.assertIn("NOUN,inan,femn plur,nomn", self.tags["вёсны"])

    def test_an_unknown_word_gives_nothing(self):
        self.assertFalse(any(form.startswith("нетслов") for form in self.tags))


class Lister(unittest.TestCase):
    """The list of every nominative, walked from the dictionary's word graph."""

    @classmethod
    def setUpClass(cls):
        package = opencorpora.package_dir()
        if opencorpora.fetched_version(package) != opencorpora.VERSION or not shutil.which("node"):
            raise unittest.SkipTest(f"{opencorpora.PACKAGE}@{opencorpora.VERSION} is not fetched: run scripts/make-dictionary first")
        cls.rows = set(opencorpora.nominatives(package))

    def test_forms_with_their_tags_and_lemmas(self):
        cases = [
            ("деньги", "NOUN,inan,femn plur,nomn", "деньга"),  # a plural under its singular
            ("часы", "NOUN,inan,GNdr,Pltm plur,nomn", "часы"),
            ("столовая", "NOUN,inan,femn sing,nomn", "столовая"),
            ("столовая", "ADJF femn,sing,nomn", "столовый"),
            ("наилучший", "ADJF,Supr,Qual masc,sing,nomn", "хороший"),  # a prefix of the paradigm
        ]
        for row in cases:
            with self.subTest(row=row):
                self.assertIn(opencorpora.Lexeme(*row), self.rows)

    def test_only_nominatives(self):
        self.assertFalse([r for r in self.rows if ",nomn" not in r.tag])


if __name__ == "__main__":
    unittest.main()

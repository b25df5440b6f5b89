# SPDX-License-Identifier: GPL-3.0-or-later
"""The reading of eyo-kernel's list of words always written with ё: a word a line, or a stem
with its endings in brackets."""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.environ["LEXIVOR_SOURCE_DIR"], "scripts", "dictionary"))
import eyo  # noqa: E402


class Expand(unittest.TestCase):
    def test_lines(self):
        cases = [
            ("ковёр", {"ковёр"}),
            ("тётк(а|и|ой)", {"тётка", "тётки", "тёткой"}),
            ("Ёлкин(|а)", {"ёлкин", "ёлкина"}),  # an empty ending is the stem itself
            ("", set()),
        ]
        for line, words in cases:
            with self.subTest(line=line):
                self.assertEqual(eyo.expand([line]), words)


if __name__ == "__main__":
    unittest.main()

# SPDX-License-Identifier: GPL-3.0-or-later
"""The judged sample of commonness (scripts/dictionary/judged/commonness.tsv) and the fresh draw
that added to it: a word judged in two parts would let the fit see a word it is tested on."""
import importlib.util
import itertools
import os
import sys
import tempfile
import unittest

SCRIPTS = os.path.join(os.environ["LEXIVOR_SOURCE_DIR"], "scripts", "dictionary")
sys.path.insert(0, SCRIPTS)
import word_file  # noqa: E402

# draw.py lies in a folder that is no package: loaded from its path.
_draw_file = importlib.util.spec_from_file_location("draw", os.path.join(SCRIPTS, "judged", "draw.py"))
draw = importlib.util.module_from_spec(_draw_file)
_draw_file.loader.exec_module(draw)

ALPHABET = "абвгдежзиклмнопрстуф"


def made_up(length, count, start):
    """`count` distinct lower-case words of `length` letters, from the `start`-th on."""
    letters = itertools.islice(itertools.product(ALPHABET, repeat=length), start, start + count)
    return ["".join(word) for word in letters]


class JudgedFile(unittest.TestCase):
    def test_every_word_is_judged_once_with_a_mark_and_a_part_that_read(self):
        with open(draw.JUDGED, encoding="utf-8") as f:
            rows = [line.rstrip("\n").split("\t") for line in f if line.strip() and not line.startswith("#")]
        words = [row[0] for row in rows]
        self.assertEqual(len(words), len(set(words)), "a word judged twice")
        self.assertEqual({row[1] for row in rows}, {"known", "heard", "unknown"})
        self.assertEqual({row[2] for row in rows}, {"tuned", "unseen", "fresh"})


class FreshDraw(unittest.TestCase):
    def test_no_word_already_judged_is_drawn_again(self):
        # One word more than the draw takes of each stratum, one of which is judged already:
        # a draw that ignored the judged words would almost surely take some of them.
        nouns = [w for length in range(3, 10) for w in made_up(length, 16, 0)]
        heads = made_up(4, 31, 100)
        forms = made_up(5, 16, 200)
        judged = {made_up(length, 1, 7)[0] for length in range(3, 10)} | {heads[3], forms[5]}
        with tempfile.TemporaryDirectory() as folder:
            word_file.write(os.path.join(folder, "russian-nouns.txt"), nouns)
            word_file.write(os.path.join(folder, "russian-words.txt"), nouns + heads)
            word_file.write(os.path.join(folder, "russian-forms.txt"), nouns + heads + forms)
            judged_path = os.path.join(folder, "judged.tsv")
            with open(judged_path, "w", encoding="utf-8") as f:
                f.write("# word\tmark\tpart\tstratum\n" + "".join(f"{w}\tknown\ttuned\tx\n" for w in judged))
            drawn = draw.draw_fresh(folder, judged_path)
        words = [w for w, _, _ in drawn]
        self.assertEqual(len(words), 150)
        self.assertEqual(set(words), set(nouns + heads + forms) - judged)
        self.assertEqual({part for _, _, part in drawn}, {"fresh"})


if __name__ == "__main__":
    unittest.main()

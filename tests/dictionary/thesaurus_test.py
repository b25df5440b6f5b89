"""The index of words by meaning, made from a small thesaurus in MyThes format
(data/thesaurus/th_fixture.dat): one case for each way a term is taken, folded or left out."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.environ["LEXIVOR_SOURCE_DIR"], "scripts", "dictionary"))
import thesaurus  # noqa: E402

FIXTURE = os.path.join(os.environ["LEXIVOR_SOURCE_DIR"], "data", "thesaurus", "th_fixture.dat")

# key, its related words in the index (None: no line for it)
CASES = [
    # a head word's terms, in the thesaurus's order, every kind of sense (an antonym too);
    # the note "(прост.)" dropped, the phrase and the word itself left out
    ("спать", ["дремать", "почивать", "дрыхнуть", "бодрствовать"]),
    # a term finds the head words whose senses hold it
    ("дрыхнуть", ["спать"]),
    ("дремать", ["спать"]),
    # capitals lowered
    ("америка", ["сша", "штаты"]),
    ("сша", ["америка"]),
    # a head word given twice with notes ("знать (гл.)", "знать (сущ.)") is one word; a
    # hyphen inside a word is kept
    ("знать", ["ведать", "уметь", "аристократия", "бомонд", "хай-лайф"]),
    # the key folds ё into е; related words keep the thesaurus's ё, once for е and ё
    ("ежик", ["еж"]),
    ("еж", ["ёжик"]),
    ("все", ["завсегда", "постоянно"]),
    ("завсегда", ["всё"]),
    # a head word repeated: its senses together, Ренессанс and ренессанс once
    ("возрождение", ["ренессанс", "подъем"]),
    ("ренессанс", ["возрождение"]),
    # a phrase head word or a prefix relates its terms to nothing, so they get no line
    ("лже-", None),
    ("ложный", None),
    ("в течение", None),
    ("пока", None),
    # a phrase is never a key
    ("клевать носом", None),
    ("ёжик", None),  # the key is written ежик
]


class Thesaurus(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.index = thesaurus.related_index(thesaurus.read_mythes(FIXTURE))

    def test_related_words(self):
        for key, related in CASES:
            with self.subTest(key=key):
                self.assertEqual(self.index.get(key), related)

    def test_file_sorted_by_key_bytes_cp1251_crlf(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "index.idx")
            heads, keys = thesaurus.make_index(FIXTURE, path)
            with open(path, "rb") as f:
                data = f.read()
            self.assertEqual(os.listdir(folder), ["index.idx"])  # no temporary file left
        self.assertEqual((heads, keys), (10, len(self.index)))
        lines = data.split(b"\r\n")
        self.assertEqual(lines[-1], b"")
        keys = [line.split(b"|")[0] for line in lines[:-1]]
        self.assertEqual(keys, sorted(keys))
        self.assertIn("еж|ёжик".encode("cp1251"), lines)
        self.assertNotIn(b"\n", b"".join(lines))

    def test_broken_head_line_names_its_line(self):
        with self.assertRaisesRegex(ValueError, "line 4: .*no head word line"):
            thesaurus.parse_mythes(["кот|1", "(синоним)|котик", "кошка"])
        with self.assertRaisesRegex(ValueError, "line 2: кот announces 2 senses, the file ends after 1"):
            thesaurus.parse_mythes(["кот|2", "(синоним)|котик"])


if __name__ == "__main__":
    unittest.main()

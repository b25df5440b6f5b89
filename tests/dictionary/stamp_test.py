# SPDX-License-Identifier: GPL-3.0-or-later
"""The stamps of the generated files (scripts/dictionary/stamp.py), on a folder of fake scripts
and fake package versions: a file is made again exactly when an input it was made from differs."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.environ["LEXIVOR_SOURCE_DIR"], "scripts", "dictionary"))
import stamp  # noqa: E402


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


class Generator:
    """A generator script, its module folder and the versions of the packages it reads."""

    def __init__(self, root):
        self.root = root
        self.script = os.path.join(root, "make-dictionary")
        self.modules = os.path.join(root, "dictionary")
        self.output = os.path.join(root, "out", "list.txt")
        self.versions = {"hunspell-ru": "1:7.5.0-1"}
        self.made = 0
        write(self.script, "main()\n")
        write(os.path.join(self.modules, "word_file.py"), "def write(): pass\n")
        write(os.path.join(self.modules, "__pycache__", "word_file.cpython-311.pyc"), "cache 1")

    def inputs(self):
        return {"scripts": stamp.files_hash(stamp.script_files(self.script, self.modules)), **self.versions}

    def make(self, path):
        self.made += 1
        write(path, f"made {self.made}\n")

    def run(self):
        return stamp.remake(self.output, self.inputs, self.make)


class Stamp(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.generator = Generator(self.folder.name)
        self.assertTrue(self.generator.run())  # the first run makes the file

    def tearDown(self):
        self.folder.cleanup()

    def test_a_changed_input_makes_the_file_again_and_an_unchanged_one_does_not(self):
        g = self.generator
        cases = [
            ("nothing changed", lambda: None, False),
            ("the generator edited", lambda: write(g.script, "main()  # and more\n"), True),
            ("a module edited", lambda: write(os.path.join(g.modules, "word_file.py"), "def write(): 1\n"), True),
            ("a module added", lambda: write(os.path.join(g.modules, "nouns.py"), ""), True),
            ("a module renamed", lambda: os.rename(os.path.join(g.modules, "nouns.py"),
                                                   os.path.join(g.modules, "names.py")), True),
            ("Python's cache rewritten",
             lambda: write(os.path.join(g.modules, "__pycache__", "word_file.cpython-311.pyc"), "cache 2"), False),
            ("an editor's hidden file", lambda: write(os.path.join(g.modules, ".word_file.py.swp"), "x"), False),
            ("a package upgraded", lambda: g.versions.update({"hunspell-ru": "1:7.6.0-1"}), True),
            ("a package added to the inputs", lambda: g.versions.update({"az": "0.2.3"}), True),
            ("the file deleted", lambda: os.remove(g.output), True),
        ]
        for name, change, remade in cases:
            with self.subTest(name):
                change()
                self.assertEqual(g.run(), remade)
                self.assertFalse(g.run(), "a second run makes nothing")
        self.assertEqual(g.made, 1 + sum(remade for _, _, remade in cases))

    def test_a_file_made_before_stamps_is_made_again_once(self):
        g = self.generator
        os.remove(stamp.path_of(g.output))
        self.assertTrue(g.run())
        self.assertFalse(g.run())
        self.assertEqual(stamp.read(g.output), g.inputs())

    def test_a_making_that_breaks_off_leaves_the_file_to_be_made_again(self):
        g = self.generator
        g.versions["hunspell-ru"] = "1:7.6.0-1"

        def broken(path):
            raise RuntimeError("unmunch failed")
        with self.assertRaises(RuntimeError):
            stamp.remake(g.output, g.inputs, broken)
        self.assertTrue(g.run())

    def test_an_input_fetched_while_making_is_the_one_stamped(self):
        g = self.generator
        del g.versions["hunspell-ru"]  # a package that making fetches (as npm does az)
        fetch = g.make

        def make_and_fetch(path):
            fetch(path)
            g.versions["az"] = "0.2.3"
        self.assertTrue(stamp.remake(g.output, g.inputs, make_and_fetch))
        self.assertFalse(g.run())

    def test_the_stamp_reads_back(self):
        inputs = {"scripts": "sha256:00ff", "hunspell-ru": "1:7.5.0-1", "az": "not installed"}
        stamp.write(self.generator.output, inputs)
        self.assertEqual(stamp.read(self.generator.output), inputs)
        self.assertEqual(stamp.changes(inputs, {**inputs, "az": "0.2.3"}), "az not installed -> 0.2.3")


if __name__ == "__main__":
    unittest.main()

# SPDX-License-Identifier: GPL-3.0-or-later
"""The built-in lists' file format: unique, Russian order with ё right after е, Windows-1251,
CR LF."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.environ["LEXIVOR_SOURCE_DIR"], "scripts", "dictionary"))
import word_file  # noqa: E402


class WordFile(unittest.TestCase):
    def test_order_bytes_and_duplicates(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "list.txt")
            word_file.write(path, ["ёж", "жук", "еж", "Ель", "ель", "ёж", "яма", "ж"])
            with open(path, "rb") as f:
                data = f.read()
            self.assertEqual(data, "еж\r\nЕль\r\nель\r\nёж\r\nж\r\nжук\r\nяма\r\n".encode("cp1251"))
            self.assertEqual(word_file.read(path), ["еж", "Ель", "ель", "ёж", "ж", "жук", "яма"])
            self.assertEqual(os.listdir(folder), ["list.txt"])  # no temporary file left


if __name__ == "__main__":
    unittest.main()

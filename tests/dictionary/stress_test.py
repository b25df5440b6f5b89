"""The stress data's generator (scripts/dictionary/stress.py): Müller's capital vowels and
Festival's vowel numbers read as places, espeak-ng's IPA matched with the word's vowels, the
sources chosen in turn with the held-out words left to the others, and the file written and read
back."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.environ["LEXIVOR_SOURCE_DIR"], "scripts", "dictionary"))
import stress  # noqa: E402


class MuellerMarks(unittest.TestCase):
    def test_a_capital_vowel_inside_a_word_is_its_stress(self):
        marks = stress.mueller_marks("секрЕтный замОк; зАмок (крепость), замОк. бельЁ")
        self.assertEqual(marks["замок"], [4, 2])  # the more frequent first
        self.assertEqual(marks["секретный"], [5])
        self.assertEqual(marks["бельё"], [5])

    def test_a_capital_that_may_begin_a_sentence_or_marks_two_is_no_stress(self):
        marks = stress.mueller_marks("Окно открыто. ОкнО. Я")
        self.assertNotIn("окно", marks)  # "Окно" begins a sentence; "ОкнО" marks two
        self.assertEqual(marks.get("я"), [1])  # a word of one vowel may be a capital


class FestvoxMarks(unittest.TestCase):
    def test_the_vowel_number_is_a_place(self):
        text = '("абажура" n (3))\n("слез" v (1))\n("кот" n (5))\n'
        self.assertEqual(stress.festvox_marks(text), {"абажура": 5, "слез": 3})  # 5th vowel of кот: none


class EspeakIpa(unittest.TestCase):
    def test_the_stress_mark_names_the_vowel(self):
        cases = [("замок", "zʌmˈok", 4), ("вывариться", "vyvˈɑrʲitʲsʲʌ", 4), ("зарождённая", "zʌrʌʒdʲˈɵnnʌja", 7),
                 ("дом", "dom", 2),  # one vowel: no mark needed
                 ("аэропорт", "ˌaerɐpˈort", 6),  # the last primary stress, not the secondary
                 ("кот", "", 2)]
        for word, ipa, place in cases:
            self.assertEqual(stress.stress_of_ipa(word, ipa), place, word)

    def test_vowels_that_do_not_count_alike_give_no_stress(self):
        self.assertIsNone(stress.stress_of_ipa("замок", "zmˈok"))
        self.assertIsNone(stress.stress_of_ipa("замок", "zʌmok"))  # no mark
        self.assertIsNone(stress.stress_of_ipa("вк", "vk"))


class Choose(unittest.TestCase):
    def test_each_source_in_turn(self):
        # a word of two vowels that the hash holds out (one in twenty)
        held = next(w for w in ("ко" + "т" * n + "а" for n in range(1, 400)) if stress.held_out(w))
        words = ["замок", "мука", "берег", "вода", held, "вк", "Вода"]
        mueller = {"замок": [4, 2], "мука": [2], held: [2]}
        festvox = {"мука": 4, "берег": 2, held: len(held)}
        espeak = {"берег": 4, "вода": 4, "вк": None}
        chosen = stress.choose(words, mueller, festvox, espeak)
        self.assertEqual(chosen["замок"], [4, 2])
        self.assertEqual(chosen["мука"], [2, 4])  # two hand-made sources that differ: a homograph
        self.assertEqual(chosen["берег"], [2])  # Festival before espeak-ng
        self.assertEqual(chosen["вода"], [4])
        self.assertEqual(chosen["Вода"], [4])  # a capital looked up in lower case
        self.assertEqual(chosen[held], [len(held)])  # held out of Müller's, so Festival's
        self.assertNotIn("вк", chosen)
        # the held-out word measured against Müller's mark, which Festival does not share
        self.assertEqual(stress.check_held_out(mueller, festvox, espeak), (0, 1))
        festvox[held] = 2
        self.assertEqual(stress.check_held_out(mueller, festvox, espeak), (1, 1))

    def test_the_yo_of_a_first_part_was_taken_for_the_main_stress(self):
        words = ["трёхэтажный", "четырёхкомнатный", "трёхлетний", "трёх", "трёхдневка"]
        espeak = {"трёхэтажный": 3, "этажный": 3, "четырёхкомнатный": 6, "трёхлетний": 7, "трёх": 3,
                  "трёхдневка": 3}
        mueller = {"комнатный": [2]}
        chosen = stress.choose(words, mueller, {}, espeak)
        self.assertEqual(chosen["трёхэтажный"], [7])  # the rest's stress, эта́жный
        self.assertEqual(chosen["четырёхкомнатный"], [9])  # by any source of the rest
        self.assertEqual(chosen["трёхлетний"], [7])  # stressed after the ё already
        self.assertEqual(chosen["трёх"], [3])  # no part follows
        self.assertEqual(chosen["трёхдневка"], [3])  # a rest no source stresses keeps it


class FileFormat(unittest.TestCase):
    def test_written_and_read_back_with_the_families_and_the_head_words(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "russian-stress.txt")
            paradigms = {"замок": {"замок", "замка"}, "слеза": {"слеза", "слезы"}}
            stress.write(path, {"замок": [4, 2], "слёзы": [3], "замка": [5], "слеза": [5]},
                         stress.families(paradigms), stress.head_numbers(paradigms))
            with open(path, "rb") as f:
                self.assertEqual(f.read().decode("cp1251"),
                                 "замка\t5\t0\r\nзамок\t4,2\t0\t0\r\nслеза\t5\t1\t1\r\nслёзы\t3\t1\r\n")
            self.assertEqual(stress.read(path), {"замка": [5], "замок": [4, 2], "слеза": [5], "слёзы": [3]})


if __name__ == "__main__":
    unittest.main()

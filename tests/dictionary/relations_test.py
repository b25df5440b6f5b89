"""The index of words by relation, made from a WordNet and a Müller's dictionary of a few
senses: each relation reached, a name matched by its Latin spelling or through the adjective
that pertains to it, an adjective-noun kind put in Russian, the noise rules' order, the file's header and order; and the readers of both
sources on lines in their own formats."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.environ["LEXIVOR_SOURCE_DIR"], "scripts", "dictionary"))
import mueller  # noqa: E402
import relations  # noqa: E402
import wordnet  # noqa: E402

S = wordnet.Synset
SYNSETS = {
    "animal": S(["animal"], [("kind", "bird")]),
    "bird": S(["bird"], [("kind-of", "animal"), ("kind", "raptor"), ("kind", "crow"), ("part", "beak")]),
    "raptor": S(["bird of prey", "raptor"], [("kind-of", "bird"), ("kind", "falcon"), ("kind", "hawk")]),
    "falcon": S(["falcon"], [("kind-of", "raptor")]),
    "hawk": S(["hawk"], [("kind-of", "raptor")]),
    "crow": S(["crow"], [("kind-of", "bird")]),
    "beak": S(["beak"], [("whole", "bird")]),
    "river": S(["river"], [("instance", "ob")]),
    "ob": S(["Ob", "Ob River"], [("instance-of", "river")]),
    "tree": S(["tree"], [("kind", "conifer")]),
    "conifer": S(["conifer", "coniferous tree"], [("kind-of", "tree"), ("kind", "spruce")]),
    "spruce": S(["spruce"], [("kind-of", "conifer")]),
    "japan": S(["Japan", "Nippon"], [("part", "tokyo")]),
    "tokyo": S(["Tokyo"], [("whole", "japan")]),
}
SENSES = {lemma.lower(): [offset] for offset, synset in SYNSETS.items() for lemma in synset.words}
NOUNS = {"animal": [["животное", "зверь"]], "bird": [["птица"]], "bird of prey": [["хищная птица"]],
         "falcon": [["сокол"]], "hawk": [["ястреб", "сокол"]], "crow": [["ворона"]], "beak": [["клюв"]],
         "river": [["река"]], "tree": [["дерево"]], "conifer": [["хвойное дерево"]], "spruce": [["ель"]]}
ADJECTIVES = {"coniferous": [["хвойный"]], "Japanese": [["японский"]]}
PERTAINYMS = {"Japanese": ["japan"]}
HEAD_WORDS = ["Обь", "Волга", "сокол", "ель", "Япония", "Токио"]


def index():
    spelling = {w.lower(): w for w in HEAD_WORDS}
    return relations.Index(SYNSETS, SENSES, NOUNS, ADJECTIVES, relations.names_by_latin(HEAD_WORDS), spelling,
                           PERTAINYMS)


class Links(unittest.TestCase):
    def test_each_relation_is_reached(self):
        cases = [  # key, (relation, word) that must be among its links
            ("птица", ("k", "сокол")),         # a kind two steps down
            ("птица", ("k", "ворона")),
            ("птица", ("p", "клюв")),          # a part
            ("птица", ("a", "животное")),      # what it is a kind of
            ("клюв", ("w", "птица")),          # a whole
            ("река", ("n", "Обь")),            # a named instance, Ob ~ Обь, as the word list spells it
            ("обь", ("a", "река")),            # a name is a key too
            ("ель", ("a", "дерево")),          # хвойное дерево's noun: the broader kind
            ("хвойное дерево", ("k", "ель")),  # an adjective-noun phrase, put in Russian by agreement
            ("япония", ("p", "Токио")),        # a name no transliteration meets: Japanese, японский
            ("токио", ("w", "Япония")),        # and the name reached back from English
        ]
        built = index()
        for key, link in cases:
            with self.subTest(key=key, link=link):
                self.assertIn(link, built.links(key))

    def test_far_up_only_a_kind_specific_enough_is_reached(self):
        # entity → … → organism → animal → mammal → canine → wolf: animal, six steps below the
        # top, is what a wolf is; organism, one step higher, says nothing.
        chain = ["entity", "object", "whole", "living thing", "thing", "organism", "animal", "mammal", "canine",
                 "wolf"]
        synsets = {w: S([w], ([("kind-of", chain[i - 1])] if i else []) + ([("kind", chain[i + 1])] if i + 1 < len(chain) else []))
                   for i, w in enumerate(chain)}
        nouns = {"organism": [["организм"]], "animal": [["зверь"]], "wolf": [["волк"]]}
        built = relations.Index(synsets, {w: [w] for w in chain}, nouns, {}, {}, {})
        links = built.links("волк")
        self.assertIn(("a", "зверь"), links)
        self.assertNotIn(("a", "организм"), links)

    def test_far_down_only_the_kinds_without_kinds_of_their_own_are_reached(self):
        # fish → bony → teleost → spiny → percoid → perch (a leaf, five steps down) and
        # percoid → perch family (five steps, with a kind of its own) → zander.
        tree = {"fish": ["bony"], "bony": ["teleost"], "teleost": ["spiny"], "spiny": ["percoid"],
                "percoid": ["perch", "perch family"], "perch family": ["zander"]}
        synsets = {w: S([w], [("kind", k) for k in tree.get(w, [])]) for w in
                   ["fish", "bony", "teleost", "spiny", "percoid", "perch", "perch family", "zander"]}
        nouns = {"fish": [["рыба"]], "perch": [["окунь"]], "perch family": [["окуневые"]], "zander": [["судак"]]}
        links = relations.Index(synsets, {w: [w] for w in synsets}, nouns, {}, {}, {}).links("рыба")
        self.assertIn(("k", "окунь"), links)
        self.assertIn(("k", "судак"), links)
        self.assertNotIn(("k", "окуневые"), links)
        self.assertLess(links[("k", "судак")], links[("k", "окунь")])  # a step further down, lower

    def test_a_word_wordnet_has_only_in_one_longer_lemma_is_taken_by_it(self):
        synsets = {"fish": S(["fish"], []), "cc": S(["crucian carp"], [("kind-of", "fish")]),
                   "rh": S(["red herring"], [("kind-of", "fish")]), "rf": S(["red fox"], [])}
        senses = {"fish": ["fish"], "crucian carp": ["cc"], "red herring": ["rh"], "red fox": ["rf"]}
        nouns = {"fish": [["рыба"]], "crucian": [["карась"]], "red": [["рыжик"]]}
        built = relations.Index(synsets, senses, nouns, {}, {}, {})
        self.assertIn(("a", "рыба"), built.links("карась"))  # crucian: crucian carp, the only one
        self.assertEqual(built.links("рыжик"), {})            # red: which of red herring, red fox?

    def test_a_thing_has_the_parts_of_what_it_is_a_kind_of(self):
        synsets = {"building": S(["building"], [("kind", "house"), ("part", "roof")]),
                   "house": S(["house"], [("kind-of", "building"), ("part", "porch")]),
                   "roof": S(["roof"], [("whole", "building")]), "porch": S(["porch"], [("whole", "house")])}
        nouns = {"building": [["здание"]], "house": [["дом"]], "roof": [["крыша"]], "porch": [["крыльцо"]]}
        links = relations.Index(synsets, {w: [w] for w in synsets}, nouns, {}, {}, {}).links("дом")
        self.assertIn(("p", "крыша"), links)
        self.assertLess(links[("p", "крыша")], links[("p", "крыльцо")])  # its own parts first

    def test_a_wordnet_word_is_translated_as_mueller_spells_it(self):
        synsets = {"tree": S(["tree"], [("kind", "apple")]), "apple": S(["apple tree"], [("kind-of", "tree")])}
        nouns = {"tree": [["дерево"]], "apple-tree": [["яблоня"]]}
        built = relations.Index(synsets, {"tree": ["tree"], "apple tree": ["apple"]}, nouns, {}, {}, {})
        self.assertIn(("k", "яблоня"), built.links("дерево"))

    def test_a_plural_name_meets_its_transliteration_without_the_plurals_ending(self):
        synsets = {"range": S(["range"], [("instance", "alps"), ("instance", "ganges")]),
                   "alps": S(["Alps"], [("instance-of", "range")]), "ganges": S(["Ganges"], [("instance-of", "range")])}
        senses = {"range": ["range"], "alps": ["alps"], "ganges": ["ganges"]}
        head_words = ["Альпы", "Ганг"]
        built = relations.Index(synsets, senses, {"range": [["хребет"]]}, {}, relations.names_by_latin(head_words),
                                {w.lower(): w for w in head_words})
        links = built.links("хребет")
        self.assertIn(("n", "Альпы"), links)  # Alps ~ Альпы, alp ~ alp
        self.assertIn(("n", "Ганг"), links)   # Ganges ~ Ганг
        self.assertIn(("a", "хребет"), built.links("альпы"))

    def test_what_a_word_is_a_kind_of_lists_it_among_its_kinds_scored_down(self):
        scored = {"рояль": {("a", "инструмент"): 90, ("p", "клавиатура"): 80},
                  "хищная птица": {("a", "птица"): 99},  # a phrase is no answer
                  "инструмент": {("k", "пила"): 99}}
        spelling = {"рояль": "рояль", "инструмент": "инструмент", "пила": "пила"}
        inverse = relations.inverse_links(scored, spelling)
        self.assertEqual(inverse["инструмент"], {("k", "рояль"): round(90 * relations.INVERSE_SCALE)})
        self.assertNotIn("птица", inverse)
        self.assertNotIn("клавиатура", inverse)  # parts and wholes are not read back

    def test_a_word_of_several_paths_scores_above_one_of_one(self):
        # сокол is reached through falcon and hawk, ястреб through hawk alone, at the same depth
        links = index().links("хищная птица")
        self.assertGreater(links[("k", "сокол")], links[("k", "ястреб")])

    def test_the_key_itself_is_never_its_own_link(self):
        self.assertNotIn("птица", {word for _, word in index().links("птица")})


class File(unittest.TestCase):
    def test_header_then_keys_in_byte_order_links_best_first(self):
        built = relations.build(index(), {"птица": ["пташка"]})
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "r.idx")
            relations.write(path, built)
            with open(path, "rb") as f:
                lines = f.read().decode("cp1251").split("\r\n")
        self.assertEqual(lines[0], relations.HEADER)
        self.assertEqual(lines[-1], "")
        keys = [line.split("|")[0] for line in lines[1:-1]]
        self.assertEqual(keys, sorted(keys, key=lambda k: k.encode("cp1251")))
        bird = next(line for line in lines if line.startswith("птица|")).split("|")[1:]
        scores = [int(field[1:field.index(":")]) for field in bird]
        self.assertEqual(scores, sorted(scores, reverse=True))
        self.assertIn("s99:пташка", bird)  # the thesaurus's synonyms beside the links
        self.assertTrue(all(1 <= s <= 99 for s in scores))


class Agreement(unittest.TestCase):
    def test_the_adjective_takes_the_nouns_gender(self):
        cases = [("хищный", "птица", ["хищная"]), ("русский", "поэт", ["русский"]),
                 ("домашний", "животное", ["домашнее"]), ("морской", "рыба", ["морская"]),
                 ("хвойный", "дерево", ["хвойное"]), ("свежий", "вода", ["свежая"]),
                 ("хлебный", "злаки", ["хлебные"]), ("лиственный", "ткань", ["лиственный", "лиственная"]),
                 ("сине", "море", [])]  # no adjective
        for adjective, noun, agreed in cases:
            with self.subTest(adjective=adjective, noun=noun):
                self.assertEqual(relations.agreeing(adjective, noun), agreed)

    def test_names_meet_their_transliteration(self):
        for latin, russian in [("Ob", "Обь"), ("Volga", "Волга"), ("Everest", "Эверест"), ("Baikal", "Байкал"),
                               ("Africa", "Африка"), ("Sahara", "Сахара"), ("Wagner", "Вагнер")]:
            with self.subTest(latin=latin):
                self.assertEqual(relations.latin_key(latin), relations.russian_latin_key(russian))
        self.assertNotEqual(relations.latin_key("Paris"), relations.russian_latin_key("Париж"))

    def test_an_adjectives_stem_opens_the_name_it_pertains_to(self):
        names = ["Франция", "Франциск", "Италия", "Рим", "Римма", "Романович", "Париж", "Парижанин", "Япон"]
        by_start = {}
        for name in names:
            by_start.setdefault(name.lower()[:3], []).append(name)
        cases = [("France", "французский", "Франция"),  # the stem's end changed, the nearer Latin spelling
                 ("Italy", "итальянский", "Италия"),
                 ("Rome", "римский", "Рим"),             # the shortest of a like match
                 ("Paris", "парижский", "Париж"),
                 ("Spain", "испанский", None)]           # no name the word list has
        for english, adjective, name in cases:
            with self.subTest(english=english):
                self.assertEqual(relations.exonym(english, [relations.russian_stem(adjective)], by_start), name)


class Readers(unittest.TestCase):
    def test_muellers_noun_senses_without_examples_labels_or_other_parts_of_speech(self):
        article = ("hawk\n   _I  [hO:k]\n      1. _n.\n         1) Ястреб; сОкол\n"
                   "         2) хИщник (о человеке)\n         3) _ам. сторОнник \"жЁсткого\" кУрса\n"
                   "      2. _v.\n         1) охОтиться с Ястребом\n"
                   "river\n   [rIvE] _n.\n   1) рекА; потОк; to cross the river\n      а) перепрАвиться;\n"
                   "   2) _attr. речнОй\n")
        nouns = mueller.senses_by_pos(article, "n")
        self.assertEqual(nouns["hawk"], [["ястреб", "сокол"], ["хищник"]])
        self.assertEqual(nouns["river"], [["река", "поток"]])

    def test_a_wordnet_synset_line(self):
        line = ("09375891 17 n 02 Ob 0 Ob_River 0 003 @i 09411430 n 0000 #p 09005712 n 0000 "
                "+ 00001740 v 0101 | a major river")
        synset = wordnet.parse_synset(line.split(" | ")[0].split())
        self.assertEqual(synset.words, ["Ob", "Ob River"])
        self.assertEqual(synset.links, [("instance-of", "09411430"), ("whole", "09005712")])

    def test_the_nouns_an_adjective_pertains_to(self):
        line = ("02965044 01 a 02 Japanese 0 Nipponese 0 003 + 09718217 n 0202 \\ 08921850 n 0101 "
                "& 01234567 a 0000 | of or relating to Japan\n")
        with tempfile.NamedTemporaryFile("w", suffix=".adj", delete=False, encoding="utf-8") as f:
            f.write("  1 licence line\n" + line)
        try:
            self.assertEqual(dict(wordnet.read_pertainyms(f.name)), {"Japanese": ["08921850"], "Nipponese": ["08921850"]})
        finally:
            os.unlink(f.name)


if __name__ == "__main__":
    unittest.main()

# SPDX-License-Identifier: GPL-3.0-or-later
"""The index of Russian words by relation, for crossword clues: the synonyms of the thesaurus,
and, through English, the kinds of a thing (птица → сокол), its named instances (река → Обь),
what it is a kind of (сокол → птица), its parts and its wholes. A Russian word or phrase is
taken to the English nouns Müller's dictionary translates by it (mueller.py), to their senses in
WordNet (wordnet.py), along a link to other senses, and back to Russian through the first sense
of each English word there; a proper name, which Müller lacks, is matched by its spelling in
Latin letters with a capitalised head word of the word list, or, where the Russian name is no
transliteration (Japan: Япония, Paris: Париж), through the adjective WordNet says pertains to it
and Müller translates (Japanese: японский, whose stem opens Япония).

Noise is kept down by what a link is reached by: a Russian word that several English words
lead to (independent paths), from an English word with one sense only, or as the first
translation of its English word, scores above one reached once; a kind many steps down scores
below a direct one; far from a sense only the kinds a clue names are followed (far down those
without kinds of their own, far up those as specific as animal), and a link read the other way
(what a word is a kind of lists it among its kinds) scores well below one found directly. The
file, Windows-1251, CR LF, sorted by the bytes of the keys:

    #lexivor-relations 1
    key|Rscore:word|Rscore:word…

The first line names the format and its version, so that a reader refuses a file of another
one. A key is a word or a phrase (words separated by one space) in lower case with ё written е;
R is the relation (s synonym, k kind, n named instance, a kind of, p part, w whole), score
1..99 (higher first), word a single word as the word list spells it (a name capitalised).
A key's links stand by score, the highest first, at most MOST_LINKS of them.
"""
import collections
import difflib
import os
import re

import thesaurus

HEADER = "#lexivor-relations 1"
MOST_LINKS = 400
KIND_DEPTH = 4  # a kind of a kind of a kind: сокол under bird of prey under bird
KIND_OF_DEPTH = 2  # what a kind of a kind is, too: сосна, хвойное дерево, дерево
# Further down, only the kinds that have no kinds of their own, the things a clue names (рыба:
# окунь, five steps under fish, past bony fish, teleost, spiny-finned fish, percoid fish).
FAR_KIND_DEPTH = 7
# Further up, only a kind specific enough to answer a clue: волк is a kind of animal seven steps
# up, but a kind of organism or object tells nothing. A sense as many steps below the top as
# animal is (entity, physical entity, object, whole, living thing, organism, animal) is one.
FAR_KIND_OF_DEPTH = 8
MOST_GENERAL_DEPTH = 6
CO_TRANSLATION_SCORE = 30  # a pair of words one English sense translates by, per sense shared
WEIGHT = {"s": 1.0, "k": 1.0, "n": 1.0, "a": 0.8, "p": 0.7, "w": 0.7}
WORD = re.compile(r"^[А-ЯЁа-яё]+(?:-[А-ЯЁа-яё]+)*$")

RU_LATIN = dict(zip("абвгдеёжзийклмнопрстуфхцчшщъыьэюя",
                    "a b v g d e e zh z i i k l m n o p r s t u f h ts ch sh sh - i - e iu ia".split()))


def latin_key(text):
    """A Latin spelling folded so that a name and its Russian transliteration meet: Ob ~ Обь."""
    s = re.sub(r"[^a-z]", "", text.lower())
    for a, b in (("ck", "k"), ("ph", "f"), ("kh", "h"), ("tz", "z"), ("ts", "z"), ("c", "k"), ("w", "v"),
                 ("x", "ks"), ("y", "i"), ("j", "i"), ("q", "k")):
        s = s.replace(a, b)
    s = re.sub(r"(.)\1+", r"\1", s)
    return s[:-1] if s.endswith("e") and len(s) > 3 else s


def plural_key(key):
    """A name's Latin key without a plural's ending, so that the plural names meet: Alps ~ Альпы,
    Andes ~ Анды; and so a name of that ending: Ganges ~ Ганг. Tried only where the keys as they
    are meet no name."""
    if key.endswith("es") and len(key) > 4:
        return key[:-2]
    if key.endswith(("s", "i")) and len(key) > 3:
        return key[:-1]
    return key


def russian_latin_key(word):
    return latin_key("".join(RU_LATIN.get(c, "") for c in word.lower()).replace("-", ""))


def names_by_latin(head_words):
    """{latin_key: [capitalised head word, …]} of the word list's proper names."""
    names = collections.defaultdict(list)
    for word in head_words:
        if word[:1].isupper() and len(word) >= 3 and WORD.match(word):
            names[russian_latin_key(word)].append(word)
    return names


class Index:
    """The links, made from the two dictionaries and the word list's names."""

    def __init__(self, synsets, senses, nouns, adjectives, names, spelling, pertainyms=None):
        self.synsets, self.senses, self.nouns, self.names = synsets, senses, nouns, names
        self.exonyms = collections.defaultdict(list)  # English name, lower case -> Russian names
        self.spelling = spelling  # folded lower case -> as the word list spells it
        self.english = collections.defaultdict(dict)  # Russian key -> {English noun: rank}
        for english, noun_senses in nouns.items():
            for rank, sense in enumerate(noun_senses[:2]):
                for item in sense:
                    for key in (item, self.singular(item)):
                        if key:
                            self.english[thesaurus.fold(key)].setdefault(english.lower(), rank)
        for latin, words in names.items():
            for word in words:
                self.english[thesaurus.fold(word.lower())].setdefault(latin, 0)
        self.add_compounds(adjectives)
        self.add_exonyms(adjectives, pertainyms or {})
        self.lemmas_by_latin = collections.defaultdict(set)
        self.lemmas_by_plural = collections.defaultdict(set)
        for lemma in senses:
            if len(lemma) >= 3:
                self.lemmas_by_latin[latin_key(lemma)].add(lemma)
                self.lemmas_by_plural[plural_key(latin_key(lemma))].add(lemma)
        self.names_by_plural = collections.defaultdict(list)
        for latin, words in names.items():
            self.names_by_plural[plural_key(latin)] += words
        self.cache = {}
        self.depths = {}
        self.lemmas_by_first_word = collections.defaultdict(list)
        for lemma in senses:
            first, _, rest = lemma.partition(" ")
            if rest and " " not in rest:
                self.lemmas_by_first_word[first].append(lemma)

    def add_compounds(self, adjectives):
        """The Russian phrases of WordNet's kinds named by an adjective and a noun, which Müller
        has no article of: musical instrument → музыкальный инструмент, domestic animal →
        домашнее животное, the adjective agreeing with the noun."""
        for lemma, offsets in self.senses.items():
            words = lemma.split(" ")
            if len(words) != 2 or words[0] not in adjectives or words[1] not in self.nouns:
                continue
            if not any(r in ("kind", "instance") for o in offsets for r, _ in self.synsets[o].links):
                continue
            russian_adjectives = [a for sense in adjectives[words[0]][:2] for a in sense if " " not in a]
            russian_nouns = [n for n in self.nouns[words[1]][0] if " " not in n][:3]
            for noun in russian_nouns:
                for adjective in russian_adjectives:
                    for agreed in agreeing(adjective, noun):
                        self.english[thesaurus.fold(agreed + " " + noun)].setdefault(lemma, 1)

    def add_exonyms(self, adjectives, pertainyms):
        """The Russian names of the proper nouns an adjective pertains to, by the stem of the
        adjective's Russian translation: Japanese → Japan, японский → япон- → Япония."""
        by_start = collections.defaultdict(list)
        for words in self.names.values():
            for word in words:
                by_start[thesaurus.fold(word.lower())[:3]].append(word)
        for adjective, offsets in pertainyms.items():
            senses = adjectives.get(adjective) or adjectives.get(adjective.lower()) or [[]]
            stems = [russian_stem(a) for a in senses[0] if " " not in a]
            for offset in offsets:
                for english in self.synsets[offset].words if offset in self.synsets else ():
                    if not english[:1].isupper():
                        continue
                    name = exonym(english, [s for s in stems if s], by_start)
                    if name and name not in self.exonyms[english.lower()]:
                        self.exonyms[english.lower()].append(name)
                        self.english[thesaurus.fold(name.lower())].setdefault(english.lower(), 0)

    def singular(self, item):
        """A plural translation's word in the singular when the word list has it (фрукты → фрукт)."""
        if " " not in item and item[-1:] in "ыи" and thesaurus.fold(item[:-1]) in self.spelling:
            return item[:-1]
        return None

    def head_noun(self, phrase):
        """The noun of an adjective and a noun (хвойное дерево → дерево), else None."""
        words = phrase.split(" ")
        if len(words) == 2 and words[0][-2:] in ("ый", "ий", "ой", "ая", "яя", "ое", "ее", "ые", "ие"):
            return words[1]
        return None

    def first_sense(self, english):
        """Müller's first sense of a WordNet word, spelt as either spells it: WordNet's apple tree
        is Müller's apple-tree (яблоня), its songbird Müller's song-bird."""
        for spelt in (english, english.lower()):
            for variant in (spelt, spelt.replace(" ", "-"), spelt.replace(" ", "")):
                if variant in self.nouns:
                    return self.nouns[variant][0]
        return []

    def russian(self, english):
        """The single Russian words of an English word's first sense, the first one first; a
        name by its spelling."""
        first = self.first_sense(english)
        words = [w for w in first if " " not in w]
        if english[:1].isupper():
            latin = latin_key(english)
            words += (self.names.get(latin) or self.names_by_plural.get(plural_key(latin), [])) + \
                self.exonyms.get(english.lower(), [])
        return [self.spelling.get(thesaurus.fold(w), w) for w in words]

    def broader(self, english):
        """The nouns of an English word's translations that are an adjective and a noun: what a
        сосна is a kind of is хвойное дерево, and so дерево."""
        first = self.first_sense(english)
        nouns = [self.head_noun(w) for w in first]
        return [self.spelling.get(thesaurus.fold(w), w) for w in nouns if w]

    def wordnet_senses(self, english):
        for spelt in (english, english.replace("-", " "), english.replace("-", "")):  # song-bird: songbird
            if spelt in self.senses:
                return self.senses[spelt]
        # in the lemmas' order, so that a name's scores are the same from run to run
        lemmas = self.lemmas_by_latin.get(english) or self.lemmas_by_plural.get(plural_key(english), ())
        named = [o for lemma in sorted(lemmas) for o in self.senses[lemma]]
        if named:
            return named
        # A word WordNet knows only with a noun after it (crucian: crucian carp), if with one alone.
        longer = self.lemmas_by_first_word.get(english, [])
        if len(longer) == 1:
            return self.senses[longer[0]]
        return []

    def depth(self, offset):
        """How many steps a sense is below the top of its kinds, by the shortest way up."""
        if offset not in self.depths:
            self.depths[offset] = 0  # a guard, should the links ever loop
            ups = [t for r, t in self.synsets[offset].links if r in ("kind-of", "instance-of") and t in self.synsets]
            self.depths[offset] = 1 + min(map(self.depth, ups)) if ups else 0
        return self.depths[offset]

    def reached(self, offset):
        """{(relation, Russian word): (English words that lead to it, fewest steps)} of a sense."""
        if offset in self.cache:
            return self.cache[offset]
        found = {}

        def add(relation, target, depth, broader=False):
            for english in self.synsets[target].words:
                for rank, word in enumerate(self.russian(english) + (self.broader(english) if broader else [])):
                    paths, steps = found.get((relation, word), (set(), depth))
                    paths.add(english.lower())
                    found[(relation, word)] = (paths, min(steps, depth - (rank == 0) * 0.5))

        links = self.synsets[offset].links
        frontier, seen = [offset], {offset}
        for depth in range(1, FAR_KIND_DEPTH + 1):
            nxt = []
            for at in frontier:
                for relation, target in self.synsets[at].links:
                    if relation in ("kind", "instance") and target not in seen:
                        seen.add(target)
                        if depth <= KIND_DEPTH or not any(r in ("kind", "instance") for r, _ in self.synsets[target].links):
                            add("k" if relation == "kind" else "n", target, depth)
                        nxt.append(target)
            frontier = nxt
        frontier, seen = [offset], {offset}
        for depth in range(1, FAR_KIND_OF_DEPTH + 1):
            nxt = []
            for at in frontier:
                for relation, target in self.synsets[at].links:
                    if relation in ("kind-of", "instance-of") and target not in seen:
                        seen.add(target)
                        if depth <= KIND_OF_DEPTH:
                            add("a", target, depth, broader=True)
                        elif self.depth(target) >= MOST_GENERAL_DEPTH:
                            add("a", target, depth)
                        nxt.append(target)
            frontier = nxt
        for relation, target in links:
            if relation in ("part", "whole"):
                add(relation[0] if relation == "part" else "w", target, 1)
        # A thing has the parts of what it is a kind of, a step further: a house a building's roof.
        for relation, broader in links:
            if relation == "kind-of":
                for part_of, target in self.synsets[broader].links:
                    if part_of == "part":
                        add("p", target, 2)
        self.cache[offset] = found
        return found

    def links(self, key):
        """{(relation, word): score} of a Russian key."""
        scores = collections.defaultdict(float)
        for english, rank in self.english.get(key, {}).items():
            wn = self.wordnet_senses(english)
            clear = 1.5 if len(wn) == 1 else 1.0
            for order, offset in enumerate(wn[:3]):
                for (relation, word), (paths, steps) in self.reached(offset).items():
                    if thesaurus.fold(word.lower()) == key:
                        continue
                    score = (len(paths) + 1) * clear / (1 + rank + order) / (1 + steps) * WEIGHT[relation]
                    scores[(relation, word)] += score
        return scores


def russian_stem(adjective):
    """The stem of a Russian adjective of a place (японский → япон, английский → англ), else None."""
    for ending in ("ийский", "ский", "цкий"):
        if adjective.endswith(ending) and len(adjective) - len(ending) >= 3:
            return adjective[:-len(ending)]
    return None


def exonym(english, stems, by_start):
    """The capitalised head word an adjective's stem opens, near enough (француз- → Франция,
    итальян- → Италия): most of the stem shared, the name not much longer; of several, the
    shortest (Рим before Римма), then the one nearest the English name in Latin letters."""
    best = None
    for stem in stems:
        for word in by_start.get(stem[:3], ()):
            folded = thesaurus.fold(word.lower())
            shared = len(os.path.commonprefix([stem, folded]))
            if shared < max(3, len(stem) - 3) or len(folded) > shared + 4:
                continue
            near = difflib.SequenceMatcher(None, russian_latin_key(word), latin_key(english)).ratio()
            rank = (-shared, len(word), -near, word)
            if best is None or rank < best[0]:
                best = (rank, word)
    return best[1] if best else None


def agreeing(adjective, noun):
    """The adjective (masculine, as a dictionary gives it) in the gender of the noun, guessed
    from its ending; both genders for a noun in -ь."""
    stem, ending = adjective[:-2], adjective[-2:]
    if ending not in ("ый", "ий", "ой"):
        return []
    hard = stem[-1:] in "кгх" or ending != "ий"
    hushing = stem[-1:] in "жшщч"
    feminine = stem + ("ая" if hard or hushing else "яя")
    neuter = stem + ("ое" if hard and not hushing else "ее")
    plural = stem + ("ые" if ending != "ий" and stem[-1:] not in "кгхжшщч" else "ие")
    if noun.endswith(("а", "я")):
        return [feminine]
    if noun.endswith(("о", "е", "ё")):
        return [neuter]
    if noun.endswith(("ы", "и")):
        return [plural]
    if noun.endswith("ь"):
        return [adjective, feminine]
    return [adjective]


def scaled(scores):
    """Scores as 1..99, the best 99."""
    if not scores:
        return {}
    top = max(scores.values())
    return {link: max(1, round(99 * score / top)) for link, score in scores.items()}


def co_translations(senses, spelling):
    """{key: {word: score}}: the words that translate one English word in one sense together
    (brave: храбрый, смелый), scored by how many senses they share, so that a pair several
    English words join ranks above a pair one joins."""
    shared = collections.defaultdict(collections.Counter)
    for sense in senses:
        words = {thesaurus.fold(w): w for w in sense if " " not in w and thesaurus.fold(w) in spelling}
        for a in words:
            for b in words:
                if a != b:
                    shared[a][spelling[b]] += 1
    return {key: {word: min(99, CO_TRANSLATION_SCORE * count) for word, count in words.items()}
            for key, words in shared.items()}


INVERSE = {"a": "k"}  # a link read the other way: сокол a: птица gives птица k: сокол
INVERSE_SCALE = 0.3


def inverse_links(scored, spelling):
    """{key: {(relation, word): score}}: each link of a word read from the other end, scored
    down, for the paths through English seldom meet both ways (рояль is a kind of инструмент,
    but no sense of instrument leads down to рояль); a key keeps its own where it has one."""
    inverse = collections.defaultdict(dict)
    for key, links in scored.items():
        if " " in key or key not in spelling:
            continue
        for (relation, word), score in links.items():
            if relation in INVERSE:
                target = thesaurus.fold(word.lower())
                link = (INVERSE[relation], spelling[key])
                score = max(1, round(score * INVERSE_SCALE))
                if score > inverse[target].get(link, 0):
                    inverse[target][link] = score
    return inverse


def build(index, synonyms, co_translated=None):
    """{key: [(relation, score, word), …]} from the links of every key, the synonyms of the
    thesaurus and the co-translations of Müller's dictionary."""
    co_translated = co_translated or {}
    keys = set(index.english) | set(synonyms) | set(co_translated)
    scored = {key: scaled(index.links(key)) for key in keys}
    inverse = inverse_links(scored, index.spelling)
    result = {}
    for key in keys:
        links = scored[key]
        for link, score in inverse.get(key, {}).items():
            links.setdefault(link, score)
        for i, word in enumerate(synonyms.get(key, [])):
            links[("s", word)] = max(links.get(("s", word), 0), max(1, 99 - i))
        for word, score in co_translated.get(key, {}).items():
            links[("s", word)] = max(links.get(("s", word), 0), score)
        best = {}
        for (relation, word), score in links.items():
            if WORD.match(word) and (word not in best or best[word][1] < score):
                best[word] = (relation, score)
        ranked = sorted(((r, s, w) for w, (r, s) in best.items()), key=lambda x: (-x[1], x[2]))
        if ranked:
            result[key] = ranked[:MOST_LINKS]
    return result


def write(path, links):
    lines = sorted((key.encode("cp1251"), (key + "".join(f"|{r}{s}:{w}" for r, s, w in words)).encode("cp1251"))
                   for key, words in links.items())
    tmp = path + ".tmp"
    with open(tmp, "wb") as out:
        out.write(HEADER.encode("ascii") + b"\r\n" + b"".join(line + b"\r\n" for _, line in lines))
    os.replace(tmp, path)


def make_index(path, words_path, mythes_path):
    """Reads the sources, writes the index; returns the number of its keys."""
    import mueller
    import wordnet
    import word_file
    head_words = word_file.read(words_path)
    spelling = {}
    for word in head_words:
        spelling.setdefault(thesaurus.fold(word.lower()), word)
    synsets, senses = wordnet.read()
    nouns, adjectives, every = mueller.read_senses()
    pertainyms = wordnet.read_pertainyms(os.path.join(wordnet.DIR, "data.adj"))
    index = Index(synsets, senses, nouns, adjectives, names_by_latin(head_words), spelling, pertainyms)
    synonyms = thesaurus.related_index(thesaurus.read_mythes(mythes_path))
    links = build(index, synonyms, co_translations(every, spelling))
    write(path, links)
    return len(links)

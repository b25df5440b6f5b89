# SPDX-License-Identifier: GPL-3.0-or-later
"""The stressed vowel of every word of the built-in lists, for the rhymes (docs/rhymes.md).
Hand-made marks come first: the Russian side of Müller's dictionary writes the stressed vowel
as a capital ("замОк", "зАмок"), Festival's Russian lexicon numbers it ("("абажура" n (3))");
espeak-ng's rules and its own lexicon (through its library, in parallel processes) stress
every other word. A twentieth of Müller's words, chosen by a hash of the word, is held out: its
marks are not used but kept to measure the other sources against (check_held_out).

The file: one word a line, then after a tab the 1-based places of its stressed vowels, more than
one for a homograph the sources stress both ways ("замок\t2,4"), the first the more usual, then
after a tab the numbers of the head words it is a form of (the rhymes leave a word's own forms
out; none for a word of no head word's paradigm): "замок\t2,4\t51234"; for a head word, after a
fourth tab the number it has itself among them ("луна\t4\t48996\t48996"), which the rhymes are
ordered by (a head word for a head word). Windows-1251, CR LF, in the lists' order."""
import collections
import ctypes
import gzip
import hashlib
import multiprocessing
import os
import re

import word_file

MUELLER = "/usr/share/dictd/mueller7accent.dict.dz"
LIBRARY = "libespeak-ng.so.1"
VOWELS = set("аеёиоуыэюя")
CAPITALS = "АЕЁИОУЫЭЮЯ"
# A word of Müller's with one stressed capital inside it: a capital that begins the word might
# begin a sentence, so a word's first letter counts only when it is the word's one vowel.
MARKED = re.compile(r"(?<![А-ЯЁа-яё-])[а-яё]*[АЕЁИОУЫЭЮЯ][а-яё]*(?![А-ЯЁа-яё])")
FESTVOX_ENTRY = re.compile(r'^\("([а-яё-]+)" \S+ \((\d+)\)\)', re.M)
# The vowels of espeak-ng's Russian IPA; "ˈ" stands before the stressed syllable.
IPA_VOWELS = set("aɑʌoɵuʉiɪɨyeɛəæɐɔʊøœɯɤ")


def vowel_places(word):
    return [i + 1 for i, c in enumerate(word) if c in VOWELS]


def held_out(word):
    """Whether Müller's mark of `word` is kept aside to measure the other sources by."""
    return hashlib.sha256(word.encode("utf-8")).digest()[0] % 20 == 0


def mueller_marks(text):
    """word -> the places Müller's dictionary stresses it at, most frequent first."""
    counts = {}
    for marked in MARKED.findall(text):
        capitals = [i for i, c in enumerate(marked) if c in CAPITALS]
        if len(capitals) != 1:
            continue
        place, word = capitals[0] + 1, marked.lower()
        if place == 1 and len(vowel_places(word)) > 1:
            continue  # a sentence's capital, not a stress
        places = counts.setdefault(word, {})
        places[place] = places.get(place, 0) + 1
    return {w: sorted(p, key=lambda k: -p[k]) for w, p in counts.items()}


def read_mueller(path=MUELLER):
    with gzip.open(path, "rt", encoding="utf-8", errors="replace") as f:
        return mueller_marks(f.read())


def festvox_marks(text):
    """word -> the place of its stressed vowel, from the lexicon's vowel numbers."""
    marks = {}
    for word, number in FESTVOX_ENTRY.findall(text):
        places = vowel_places(word)
        if 1 <= int(number) <= len(places):
            marks.setdefault(word, places[int(number) - 1])
    return marks


def read_festvox(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return festvox_marks(f.read())


def stress_of_ipa(word, ipa):
    """The place of the stressed vowel of `word` that espeak-ng's `ipa` of it names, or None
    when the two do not count the same vowels (then the IPA's vowels cannot be told apart)."""
    places = vowel_places(word)
    if len(places) == 1:
        return places[0]
    vowels, stressed = 0, None
    for c in ipa:
        if c == "ˈ":
            stressed = vowels  # the last primary stress is a compound's main one
        elif c in IPA_VOWELS:
            vowels += 1
    if vowels != len(places) or stressed is None or stressed >= vowels:
        return None
    return places[stressed]


_espeak = None


def _start_espeak():
    global _espeak
    lib = ctypes.CDLL(LIBRARY)
    if lib.espeak_Initialize(2, 0, None, 0x8000) < 0:  # synchronous, no sound, no messages
        raise RuntimeError("espeak-ng did not start")
    lib.espeak_SetVoiceByName(b"ru")
    lib.espeak_TextToPhonemes.restype = ctypes.c_char_p
    lib.espeak_TextToPhonemes.argtypes = [ctypes.POINTER(ctypes.c_void_p), ctypes.c_int, ctypes.c_int]
    _espeak = lib


def _espeak_chunk(words):
    if _espeak is None:
        _start_espeak()
    out = []
    for word in words:
        text = ctypes.create_string_buffer(word.encode("utf-8"))
        pointer = ctypes.c_void_p(ctypes.addressof(text))
        ipa = _espeak.espeak_TextToPhonemes(ctypes.byref(pointer), 1, 0x02)  # UTF-8 in, IPA out
        out.append(stress_of_ipa(word, (ipa or b"").decode("utf-8", "replace")))
    return out


def espeak_stresses(words, processes=None):
    """word -> the place espeak-ng stresses it at (None: no answer), in parallel processes."""
    words = list(words)
    chunks = [words[i:i + 5000] for i in range(0, len(words), 5000)]
    with multiprocessing.Pool(processes or os.cpu_count()) as pool:
        answers = pool.map(_espeak_chunk, chunks)
    return {w: a for chunk, got in zip(chunks, answers) for w, a in zip(chunk, got)}


# First parts whose ё is no main stress when a stressed part follows (трёхэта́жный,
# четырёхко́мнатный); espeak-ng takes their ё for it.
YO_FIRST_PARTS = ("трёх", "четырёх")


def stress_of(key, mueller, festvox, espeak):
    """The stressed places of a word in lower case, by the sources in their order, or None."""
    if key in mueller and not held_out(key):
        # Two hand-made sources that differ name the two stresses of a homograph.
        other = festvox.get(key)
        return mueller[key] + ([other] if other is not None and other not in mueller[key] else [])
    if key in festvox:
        return [festvox[key]]
    if espeak.get(key):
        return [espeak[key]]
    return None


def after_first_part(key, places, mueller, festvox, espeak):
    """A compound's places with the ё of its first part, where a source stresses that alone,
    moved to the stress of the rest as the sources give it (the rest is a word of the lists)."""
    part = next((p for p in YO_FIRST_PARTS if key.startswith(p) and len(key) > len(p)), None)
    if part is None or places != [part.index("ё") + 1]:
        return places
    rest = stress_of(key[len(part):], mueller, festvox, espeak)
    return [len(part) + p for p in rest] if rest else places


def choose(words, mueller, festvox, espeak):
    """word -> its stressed places: Müller's (but for the held-out words) and Festival's where it
    stresses the word elsewhere, else Festival's, else espeak-ng's, each looked up in lower case;
    a word with no vowel, or that no source stresses, is left out."""
    chosen = {}
    for word in words:
        key = word.lower()  # the sources are in lower case (espeak-ng takes a capital for a name)
        places = stress_of(key, mueller, festvox, espeak)
        if places:
            chosen[word] = after_first_part(key, places, mueller, festvox, espeak)
    return chosen


def check_held_out(mueller, festvox, espeak):
    """(agreeing, compared): the held-out words of Müller's that the file stresses as he does
    (any of his places), by the source the file took them from."""
    agree = compared = 0
    for word, places in mueller.items():
        if not held_out(word) or len(vowel_places(word)) < 2:
            continue
        got = festvox.get(word) or espeak.get(word)
        if got is None:
            continue
        compared += 1
        agree += got in places
    return agree, compared


def families(paradigms):
    """folded form -> the numbers of the head words whose paradigms hold it, from
    {folded head word: {its folded forms}}."""
    numbers = collections.defaultdict(list)
    for number, head in enumerate(sorted(paradigms)):
        for form in paradigms[head]:
            numbers[form].append(number)
    return numbers


def head_numbers(paradigms):
    """folded head word -> its number, as families() numbers it."""
    return {head: number for number, head in enumerate(sorted(paradigms))}


def line(word, places, numbers, heads):
    folded = word.replace("ё", "е")
    own = f"\t{heads[folded]}" if folded in heads else ""
    return word + "\t" + ",".join(map(str, places)) + "\t" + ",".join(map(str, numbers.get(folded, []))) + own


def write(path, chosen, numbers, heads):
    tmp = path + ".tmp"
    lines = (line(w, chosen[w], numbers, heads) + "\r\n" for w in sorted(chosen, key=word_file.sort_key))
    with open(tmp, "wb") as out:
        out.write("".join(lines).encode("cp1251"))
    os.replace(tmp, path)


def read(path):
    """word -> its stressed places, as write() wrote them."""
    with open(path, "rb") as f:
        lines = f.read().decode("cp1251").split("\r\n")[:-1]
    return {w: [int(p) for p in places.split(",")] for w, places, *_ in (line.split("\t") for line in lines)}

# SPDX-License-Identifier: GPL-3.0-or-later
"""Which head words of the Hunspell dictionary are common nouns in the nominative.

The list is for crosswords, scanwords, Балда, Эрудит and "5 букв": common nouns in the
nominative singular, and plural-only nouns (брюки, сутки) in the nominative; no proper
names, no abbreviations, no case forms. Two sources judge each Hunspell head word, the
first that knows it deciding:

1. OpenCorpora (its tags, opencorpora.py) for the word as spelled: a noun if one of its
   parses is a NOUN in the nominative, singular or plural-only (Pltm), and not a name,
   surname, patronymic, place, abbreviation or initial. It knows indeclinables (метро)
   and irregular nouns that Hunspell lists form by form without flags (время), and it
   tells a plural-only noun (сани) from the plural of an ordinary one (весны).
2. OpenCorpora for the spelling with ё where the word has е (ежик -> ёжик): Hunspell often
   writes е. When OpenCorpora knows the е spelling as something else (осел, a verb form),
   the ё reading counts only if Hunspell's flags make the word a noun as well.
3. Hunspell's flags, for words OpenCorpora does not know (it dates from 2016): the noun
   paradigms F G H I J K N O. Measured against OpenCorpora on the words both know, each of
   F G I J K N agrees on 99 % (G, 98.9 %) to 100 % (N); H on 95 %, its misses all instrumental forms in -ей
   or -ой (выдачей/H, whose flag only adds выдачею), so those are left out; O on 77 %, as
   it also covers plurals (чертежи/O) and possessive adjectives (кошачий/O), so a word
   whose only noun flag is O counts only when it ends as no plural or -ий adjective does.

Every word with a capital letter is left out first (proper names, abbreviations). An
organisation (Orgn) that OpenCorpora knows as nothing else counts only with Hunspell's noun
flags beside it (птицефабрика, but not феррари).

OpenCorpora's own lemmas then add what Hunspell's head words lack (lexicon.py reads them):
its noun lemmas (часы, духи, столовая, насекомое), the adjectives and participles it marks
as used as nouns (Subx: больной, дежурный, заведующий), and the plurals Hunspell lists whose
singular neither source takes as a word (деньги of деньга, щипцы of щипец). Every word, from
either source, is then refused when it is an adjective that is only an adjective (красный,
though OpenCorpora has "a Red" as well), a collective plural of a noun (коренья), a name in
lower case (ессентуки, госдума), a time expression (полчетвертого) or a misspelling. Last,
each word is written once, with ё where OpenCorpora or the list of words always written with
ё (eyo.py) has it; the е spelling stays only where it is a noun of its own (небо and нёбо).
"""
import collections
import re

NOUN_FLAGS = frozenset("FGHIJKNO")
PROPER = frozenset({"Name", "Surn", "Patr", "Geox", "Abbr", "Init"})

# The rules that put a word in, in the order they are tried, as the counts name them.
BY_OPENCORPORA = "OpenCorpora"
BY_YO_SPELLING = "OpenCorpora, spelled with ё"
BY_FLAGS = "Hunspell flags"
# The reasons a word stays out.
CAPITALISED = "capital letter"
NOT_A_NOUN = "OpenCorpora: not a common noun in the nominative"
FLAGS_NOT_A_NOUN = "Hunspell flags: not a noun"
BY_LEMMA = "OpenCorpora's noun lemmas, not a Hunspell head word"
BY_SUBX = "OpenCorpora: an adjective or participle used as a noun"
BY_RARE_SINGULAR = "OpenCorpora: a plural whose singular is no word of Hunspell's"
REFUSED = "refused: "

# Endings of the words with the flag O that are not a noun's nominative singular: plurals
# (чертежи, колёса, ветлы) and possessive adjectives (кошачий).
O_NOT_SINGULAR = re.compile("(ы|и|а|я|ий)$")
# A word with the flag H that ends in й is the instrumental of an -а/-я noun.
H_INSTRUMENTAL = re.compile("й$")

Verdict = collections.namedtuple("Verdict", "noun rule")


def grammemes(tag):
    """The grammemes of an OpenCorpora tag such as "NOUN,anim,masc sing,nomn"."""
    return frozenset(tag.replace(" ", ",").split(","))


def common_noun_nominative(tag, noun_flags):
    g = grammemes(tag)
    if not ("NOUN" in g and "nomn" in g and ("sing" in g or "Pltm" in g)) or g & PROPER:
        return False
    return noun_flags or "Orgn" not in g


def has_noun_flags(word, flags):
    """Whether Hunspell's flags alone make `word` a noun in the nominative."""
    noun = set(flags) & NOUN_FLAGS
    if not noun:
        return False
    if "H" in noun and H_INSTRUMENTAL.search(word):
        noun.discard("H")
    if noun == {"O"} and O_NOT_SINGULAR.search(word):
        return False
    return bool(noun)


def yo_variants(word):
    """`word` with some of its е written ё, each way once."""
    positions = [i for i, c in enumerate(word) if c == "е"][:6]  # 63 spellings at most
    for mask in range(1, 1 << len(positions)):
        letters = list(word)
        for bit, i in enumerate(positions):
            if mask >> bit & 1:
                letters[i] = "ё"
        yield "".join(letters)


def yo_spellings(word, tags):
    """The forms OpenCorpora knows that are `word` with some of its е written ё."""
    return [form for form in yo_variants(word) if form in tags]


def classify(word, flags, tags):
    """The verdict on one Hunspell head word; `tags` maps forms to OpenCorpora tags."""
    if word != word.lower():
        return Verdict(False, CAPITALISED)
    noun_flags = has_noun_flags(word, flags)

    def noun_by(forms):
        return any(common_noun_nominative(t, noun_flags) for f in forms for t in tags[f])

    spelled = [word] if word in tags else []
    with_yo = yo_spellings(word, tags)
    if spelled and noun_by(spelled):
        return Verdict(True, BY_OPENCORPORA)
    if with_yo and noun_by(with_yo) and (not spelled or noun_flags):
        return Verdict(True, BY_YO_SPELLING)
    if spelled or with_yo:
        return Verdict(False, NOT_A_NOUN)
    return Verdict(noun_flags, BY_FLAGS if noun_flags else FLAGS_NOT_A_NOUN)


def select(entries, tags):
    """The nouns among Hunspell's `entries` (word, flags), and how many words each rule
    put in or kept out."""
    nouns = []
    counts = collections.Counter()
    for word, flags in entries:
        verdict = classify(word, flags, tags)
        counts[verdict.rule] += 1
        if verdict.noun:
            nouns.append(word)
    return nouns, counts


def choose(entries, tags, lexicon, yo_words=frozenset()):
    """The game nouns of both sources, one spelling each, and how many words each rule put in,
    kept out or respelled. `lexicon` is a lexicon.Lexicon of OpenCorpora's nominatives."""
    head_words = {w for w, _ in entries}
    found, counts = select(entries, tags)
    chosen = {w: BY_OPENCORPORA for w in found}
    flagged = {w for w, f in entries if has_noun_flags(w, f)}
    for word in lexicon.noun_lemmas():
        if word not in head_words and word not in chosen:
            chosen[word] = BY_LEMMA
    for word in lexicon.used_as_nouns():
        chosen.setdefault(word, BY_SUBX)
    for word in sorted(head_words):
        if word not in chosen and lexicon.plural_of_rare_singular(word, head_words):
            chosen[word] = BY_RARE_SINGULAR
    for rule in (BY_LEMMA, BY_SUBX, BY_RARE_SINGULAR):
        counts[rule] = sum(1 for r in chosen.values() if r == rule)
    kept = []
    for word in chosen:
        reason = lexicon.refusal(word, word in flagged)
        if reason:
            counts[REFUSED + reason] += 1
        else:
            kept.append(word)
    return one_spelling_each(kept, lexicon, yo_words, counts), counts


def one_spelling_each(words, lexicon, yo_words, counts):
    """`words` with ё where the word has it; an е spelling goes unless it is a noun of its own."""
    spelled = set()
    for word in words:
        respelled = yo_spelling(word, lexicon, yo_words)
        if lexicon.is_noun_lemma(word) and respelled not in yo_words:
            respelled = word  # a noun of its own (небо beside нёбо), unless always written ё
        if respelled != word:
            counts["respelled with ё"] += 1
        spelled.add(respelled)
    return sorted(spelled)


def yo_spelling(word, lexicon, yo_words):
    """The spelling of `word` with ё that OpenCorpora's noun lemmas or the ё list give, or `word`."""
    for form in yo_variants(word):
        if lexicon.is_noun_lemma(form) or form in yo_words:
            return form
    return word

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

OpenCorpora's own lexemes then add, of the words Hunspell's head words lack, only the two
kinds a game takes that Hunspell files under another head word (lexicon.py reads them): the
plural-only nouns (Pltm: часы, брюки, сутки) and the nouns made from adjectives (столовая,
насекомое, and the adjectives and participles it marks as used as nouns: больной,
заведующий); and, among Hunspell's head words, the plurals whose singular is no word of its
own (щипцы of щипец) or is hand-judged rare beside them (деньги of деньга). Its other noun
lemmas are not taken: most are words a player does not know (плакода, термолиз). Each
addition needs a form of Hunspell's as evidence that it is a word in use, and stays out
when it is also a form of another word (крести, a verb) or a plural-only lexeme spelled as
the plural of a noun with a singular (коты of кот). Every word, from either source, is
then refused when it is an adjective that is only an adjective (красный, though
OpenCorpora has "a Red" as well), a collective plural of a noun (коренья), a name in lower
case (ессентуки, госдума), a time expression (полчетвертого), a misspelling, or a word
judged by hand (hand_lists.py). Last, each word is written once, with ё where OpenCorpora
or the list of words always written with ё (eyo.py) has it; the е spelling stays only
where it is a noun of its own (небо and нёбо).
"""
import collections
import re

import hand_lists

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
# The rules that add words Hunspell's head words lack, from OpenCorpora's lexemes.
BY_PLURAL_ONLY = "OpenCorpora: a plural-only noun, not a Hunspell head word"
BY_ADJECTIVAL = "OpenCorpora: a noun made from an adjective, not a Hunspell head word"
BY_SUBX = "OpenCorpora: an adjective or participle used as a noun"
BY_RARE_SINGULAR = "OpenCorpora: a plural whose singular is no word of Hunspell's"
ADDITIONS = (BY_PLURAL_ONLY, BY_ADJECTIVAL, BY_SUBX, BY_RARE_SINGULAR)
NO_EVIDENCE = "no form of Hunspell's"
REFUSED = "refused: "
RESPELLED = "respelled with ё"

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


def choose(entries, tags, lexicon, yo_words=frozenset(), known_forms=None):
    """The game nouns of both sources, one spelling each, and how many words each rule put in,
    kept out or respelled. `lexicon` is a lexicon.Lexicon of OpenCorpora's nominatives; `tags`
    maps forms to all their OpenCorpora tags, the additions' among them; `known_forms` are
    Hunspell's word forms, the evidence an addition needs (None: no such check)."""
    head_words = {w for w, _ in entries}
    found, counts = select(entries, tags)
    chosen = {w: BY_OPENCORPORA for w in found}
    for rule, words in ((BY_PLURAL_ONLY, lexicon.plural_only_lemmas()),
                        (BY_ADJECTIVAL, lexicon.adjectival_lemmas()), (BY_SUBX, lexicon.used_as_nouns())):
        for word in words:
            chosen.setdefault(word, rule)  # Hunspell may hold it, as an adjective (больной)
    for word in sorted(head_words | hand_lists.PLURAL_ONLY):
        if word not in chosen and lexicon.plural_of_rare_singular(word, head_words):
            chosen[word] = BY_RARE_SINGULAR
    for rule in ADDITIONS:
        counts[rule] = sum(1 for r in chosen.values() if r == rule)
    spelled = set()
    for word, rule in chosen.items():
        respelled = one_spelling(word, lexicon, yo_words)
        reason = refusal(word, respelled, rule, lexicon, tags, known_forms)
        if reason:
            counts[REFUSED + reason] += 1
            continue
        if respelled != word:
            counts[RESPELLED] += 1
        spelled.add(respelled)
    return sorted(spelled), counts


def refusal(word, respelled, rule, lexicon, tags, known_forms):
    """Why `word`, put in by `rule` and written `respelled`, stays out, or None. The word is
    judged in both spellings: OpenCorpora knows черный, which Hunspell has, as чёрный."""
    if rule in ADDITIONS and word not in hand_lists.PLURAL_ONLY:
        if known_forms is not None and word not in known_forms and respelled not in known_forms:
            return NO_EVIDENCE
        reason = lexicon.refusal_of_addition(word, tags.get(word, ()), oblique=rule in (BY_PLURAL_ONLY, BY_ADJECTIVAL))
        if reason:
            return reason
    for spelling in dict.fromkeys((word, respelled)):
        reason = lexicon.refusal(spelling)
        if reason:
            return reason
    return None


def one_spelling(word, lexicon, yo_words):
    """`word` with ё where the word has it; an е spelling stays when it is a noun of its own."""
    respelled = yo_spelling(word, lexicon, yo_words)
    if lexicon.is_noun_lemma(word) and respelled not in yo_words:
        return word  # a noun of its own (небо beside нёбо), unless always written ё
    return respelled


def yo_spelling(word, lexicon, yo_words):
    """The spelling of `word` with ё that OpenCorpora's noun lemmas or the ё list give, or `word`."""
    for form in yo_variants(word):
        if lexicon.is_noun_lemma(form) or form in yo_words:
            return form
    return word

# SPDX-License-Identifier: GPL-3.0-or-later
"""How common a word is, from independent sources that each know some words: the web text of
Tesseract's word list, the translations of Müller's dictionary, the lexicon of Festival's
Russian voice, the thesaurus, OpenCorpora's dictionary and corpus. None of them is a frequency list, but how
many of them know a word, and how strongly, tells a word everyone knows from one nobody does.

The evidence is gathered for each head word over all its forms (a word in the sources appears
in whichever case the text needed), folding ё into е (the sources spell it either way), and a
participle or a gerund also gets a share of its verb's, by OpenCorpora's lemmas. The weights
are a logistic fit to the judged sample (judged/commonness.tsv, its tuned part only); the
weighed strength of each head word becomes its rank among all head words any source knows,
1..1000. A form takes its head word's score, the best of them when it is a form of several:
the sources count forms too thinly to tell two forms of one word apart.

The file, Windows-1251, CR LF, in the lists' order: "word<TAB>score" a line, every word of the
lists that any source knows; a word it lacks is less common than any in it.
"""
import collections
import math
import os

import word_file

# The evidence of one head word, each a number the weighing reads through log1p or as 0/1.
FEATURES = ("web_lemma", "web_forms", "translations", "speech_forms", "thesaurus", "dictionary", "corpus",
            "verb_web_forms", "verb_dictionary")
COUNTED = {"web_forms", "translations", "speech_forms", "thesaurus", "verb_web_forms"}
# Fitted on the tuned part of the judged sample (scripts/check-commonness --fit prints them).
BIAS = -1.75
WEIGHTS = {"web_lemma": 0.50, "web_forms": 0.76, "translations": 0.49, "speech_forms": 0.97,
           "thesaurus": 0.87, "dictionary": 0.67, "corpus": 0.77, "verb_web_forms": 0.84,
           "verb_dictionary": 1.14}
TOP = 1000


def fold(word):
    return word.replace("ё", "е")


class Sources:
    """What each source says, every word folded: sets of the words a source lists, counters of
    how often it uses them, the lemmas OpenCorpora gives each word."""

    def __init__(self, web=(), translations=None, speech=(), thesaurus=None, lemmas=None, corpus=()):
        self.web = {fold(w) for w in web}
        self.speech = {fold(w) for w in speech}
        self.translations = folded_counts(translations or {})
        self.thesaurus = folded_counts(thesaurus or {})
        self.lemmas = collections.defaultdict(set)
        for word, its in (lemmas or {}).items():
            self.lemmas[fold(word)].update(fold(lemma) for lemma in its)
        self.corpus = {fold(w) for w in corpus}


def folded_counts(counts):
    folded = collections.Counter()
    for word, n in counts.items():
        folded[fold(word)] += n
    return folded


def paradigms(entries, forms_of):
    """{head word folded: {its forms folded}} for the lower-case head words of `entries`
    [(word, flags)]; forms_of(word, flags) gives a head word's forms. A head word written with
    ё and with е is one paradigm."""
    result = collections.defaultdict(set)
    for word, flags in entries:
        if word == word.lower():
            result[fold(word)].update(fold(form) for form in forms_of(word, flags))
    return result


def own_evidence(head, forms, sources):
    return {"web_lemma": int(head in sources.web),
            "web_forms": sum(form in sources.web for form in forms),
            "translations": sum(sources.translations[form] for form in forms),
            "speech_forms": sum(form in sources.speech for form in forms),
            "thesaurus": sources.thesaurus[head],
            "dictionary": int(head in sources.lemmas),
            "corpus": int(any(form in sources.corpus for form in forms))}


def evidence(heads, sources):
    """{head: {feature: value}} for the paradigms `heads`: each head word's own evidence and,
    when OpenCorpora takes it to another head word (a participle to its verb), that one's web
    forms and dictionary entry, the strongest such lemma's."""
    own = {head: own_evidence(head, forms, sources) for head, forms in heads.items()}
    result = {}
    for head, found in own.items():
        verbs = [own[lemma] for lemma in sources.lemmas.get(head, ()) if lemma != head and lemma in own]
        verb = max(verbs, key=lambda e: (e["web_forms"], e["dictionary"]), default=None)
        result[head] = dict(found, verb_web_forms=verb["web_forms"] if verb else 0,
                            verb_dictionary=verb["dictionary"] if verb else 0)
    return result


def vector(found):
    return [math.log1p(found[name]) if name in COUNTED else float(found[name]) for name in FEATURES]


def strength(found, bias=BIAS, weights=WEIGHTS):
    """The weighed evidence of one head word (the log-odds that a reader knows it)."""
    return bias + sum(weights[name] * x for name, x in zip(FEATURES, vector(found)))


def known_to_any(found):
    return any(found[name] for name in FEATURES)


def ranks(strengths):
    """{head: 1..TOP}: the share of head words weighed lower, so that equal evidence is an equal
    score and the scores spread evenly over the words whatever the weights' scale."""
    values = sorted(strengths.values())
    below = {}
    for i, value in enumerate(values):
        below.setdefault(value, i)
    n = len(values)
    return {head: 1 + (TOP - 1) * below[value] // max(n - 1, 1) for head, value in strengths.items()}


def head_scores(found_by_head):
    return ranks({head: strength(found) for head, found in found_by_head.items() if known_to_any(found)})


def word_scores(words, heads, scores):
    """{word: score} for the lower-case `words` of the lists whose head word has a score; a word
    takes the best score of the head words it is a form of (heads: {head: {forms}})."""
    best = {}
    for head, forms in heads.items():
        score = scores.get(head)
        if score is None:
            continue
        for form in forms:
            if best.get(form, 0) < score:
                best[form] = score
    return {word: best[fold(word)] for word in words if word == word.lower() and fold(word) in best}


def write(path, scores):
    """Writes "word<TAB>score" lines in the lists' order, under a temporary name first."""
    tmp = path + ".tmp"
    with open(tmp, "wb") as out:
        out.write("".join(f"{word}\t{scores[word]}\r\n"
                          for word in sorted(scores, key=word_file.sort_key)).encode("cp1251"))
    os.replace(tmp, path)


def read(path):
    """{word: score} of a commonness file; a line that does not read is skipped."""
    scores = {}
    with open(path, "rb") as f:
        for line in f.read().split(b"\r\n"):
            word, tab, score = line.partition(b"\t")
            if tab and score.isdigit() and 1 <= int(score) <= TOP:
                try:
                    scores[word.decode("cp1251")] = int(score)
                except UnicodeDecodeError:
                    continue
    return scores

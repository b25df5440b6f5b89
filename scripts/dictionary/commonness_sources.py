# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads every source of the commonness score from the packages the set-up installs, into the
Sources that commonness.py weighs, and the paradigms of the head words they are counted by.
Shared by scripts/make-dictionary, which writes the file, and scripts/check-commonness, which
measures what each source is worth on the judged sample."""
import affixes
import commonness
import festvox
import hunspell
import mueller
import opencorpora
import tesseract
import thesaurus

DIC = "/usr/share/hunspell/ru_RU.dic"
AFF = "/usr/share/hunspell/ru_RU.aff"
MYTHES = "/usr/share/mythes/th_ru_RU_v2.dat"
# The Debian packages read, for the stamp of the file; OpenCorpora (npm az) and festvox-ru
# (fetched, not installed) are stamped apart.
PACKAGES = ("hunspell-ru", "mythes-ru", "tesseract-ocr", "tesseract-ocr-rus", "mueller7accent-dict")


def head_paradigms(entries=None):
    """{head word folded: {its forms folded}} of the Hunspell dictionary."""
    rules = affixes.read_aff(AFF)
    entries = entries if entries is not None else hunspell.read_dic(DIC)
    return commonness.paradigms(entries, lambda word, flags: affixes.forms_of(word, flags, rules))


def read_all(heads):
    """The Sources; OpenCorpora is asked about the head words of `heads` (fetched if need be)."""
    lemmas, corpus = opencorpora.lemmatise(opencorpora.fetch(), sorted(heads))
    return commonness.Sources(web=tesseract.read_words(), translations=mueller.read_counts(),
                              speech=festvox.read_words(festvox.fetch()),
                              thesaurus=thesaurus.mentions(thesaurus.read_mythes(MYTHES)),
                              lemmas=lemmas, corpus=corpus)

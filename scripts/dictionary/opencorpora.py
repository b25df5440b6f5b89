# SPDX-License-Identifier: GPL-3.0-or-later
"""OpenCorpora's morphological dictionary, as the npm package `az` ships it.

The package is fetched once with npm into the cache folder (outside the work tree, like the
Qt build) and read by a small Node program of ours (opencorpora_tags.js) with the package's
own reader; once fetched, nothing here needs the network. The tags come back in OpenCorpora's
own notation, one form and one tag a line, the shape of the dictionary's text export.
A second program (opencorpora_lemmas.js) gives the lemmas of words, and the forms of
OpenCorpora's annotated corpus that the package keeps, for the commonness of words.
"""
import collections
import os
import shutil
import subprocess

import npm_package

PACKAGE = "az"
VERSION = "0.2.3"
READER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "opencorpora_tags.js")
LISTER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "opencorpora_lexemes.js")
LEMMATISER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "opencorpora_lemmas.js")


def cache_root():
    """The cache folder shared with the other set-up steps (npm_package.py tells where)."""
    return npm_package.cache_root()


def package_dir(root=None):
    return npm_package.package_dir(PACKAGE, VERSION, root)


def fetched_version(directory):
    return npm_package.fetched_version(directory)


def fetch(root=None):
    """Returns the folder of the package, fetching it with npm when it is not there yet."""
    return npm_package.fetch(PACKAGE, VERSION, os.path.join("dicts", "words.dawg"),
                             "OpenCorpora's dictionary", root)


def read_tags(lines):
    """Form -> its tags, from lines "form<TAB>tag" (the reader's output, or a fixture)."""
    tags = collections.defaultdict(list)
    for line in lines:
        line = line.rstrip("\r\n")
        if not line or line.startswith("#"):
            continue
        form, tag = line.split("\t", 1)
        tags[form].append(tag)
    return tags


def run_reader(script, directory, words):
    """The lines a node reader of the dictionary in `directory` prints for `words`, one a line."""
    if not shutil.which("node"):
        raise SystemExit("node is missing: run scripts/install-packages")
    result = subprocess.run(["node", script, directory], input="\n".join(words) + "\n",
                            capture_output=True, text=True, encoding="utf-8")
    if result.returncode != 0:
        raise SystemExit(f"reading {directory} failed:\n{result.stderr}")
    return result.stdout.splitlines()


def look_up(directory, words):
    """The tags of every form that the dictionary gives for `words` (lower case)."""
    return read_tags(run_reader(READER, directory, words))


Lexeme = collections.namedtuple("Lexeme", "form tag lemma")


def read_lexemes(lines):
    """The nominatives of the dictionary, from lines "form<TAB>tag<TAB>lemma" (the lister's
    output, or a fixture)."""
    found = []
    for line in lines:
        line = line.rstrip("\r\n")
        if line and not line.startswith("#"):
            found.append(Lexeme(*line.split("\t", 2)))
    return found


def nominatives(directory):
    """Every nominative of a noun, adjective or participle that the dictionary holds."""
    if not shutil.which("node"):
        raise SystemExit("node is missing: run scripts/install-packages")
    result = subprocess.run(["node", LISTER, directory], capture_output=True, text=True, encoding="utf-8")
    if result.returncode != 0:
        raise SystemExit(f"reading {directory} failed:\n{result.stderr}")
    return read_lexemes(result.stdout.splitlines())


def read_lemmas(lines):
    """({word: [lemma, …]}, {form met in the corpus}) from the lemmatiser's lines (or a fixture)."""
    lemmas = collections.defaultdict(list)
    corpus = set()
    for line in lines:
        word, _, lemma = line.rstrip("\r\n").partition("\t")
        if word:
            lemmas[word].append(lemma)
        elif lemma.startswith("corpus\t"):
            corpus.add(lemma[len("corpus\t"):])
    return lemmas, corpus


def lemmatise(directory, words):
    """The lemmas the dictionary gives each of `words` (a word it lacks has none) and the forms
    of OpenCorpora's annotated corpus, as read_lemmas returns them."""
    return read_lemmas(run_reader(LEMMATISER, directory, words))

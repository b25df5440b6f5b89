# SPDX-License-Identifier: GPL-3.0-or-later
"""The nouns of Princeton's English WordNet (Debian's wordnet-base): each sense (synset) with its
words and its links to other senses, and the senses of each word, most used first. Only what the
index of words by relation reads: the kinds, named instances, kinds-of, parts and wholes, and the
nouns an adjective pertains to (Japanese → Japan), which lead to a name's Russian spelling."""
import collections
import os
import re

DIR = "/usr/share/wordnet"

# WordNet's pointer symbols, by the relation they give from the sense that holds them.
POINTERS = {"~": "kind", "~i": "instance", "@": "kind-of", "@i": "instance-of",
            "%p": "part", "%m": "part", "%s": "part", "#p": "whole", "#m": "whole", "#s": "whole"}

MOST_UNTAGGED = 2  # senses of a word kept though no tagged text uses them

Synset = collections.namedtuple("Synset", "words links")


def read_data(path):
    """{offset: Synset([word, …], [(relation, offset), …])} of a data.noun file."""
    synsets = {}
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            if line.startswith(" "):
                continue  # the licence at its head
            synsets[line[:8]] = parse_synset(line.split(" | ", 1)[0].split())
    return synsets


def parse_synset(fields):
    count = int(fields[3], 16)
    words = [fields[4 + 2 * i].replace("_", " ") for i in range(count)]
    at = 4 + 2 * count
    links = []
    for i in range(int(fields[at])):
        symbol, offset, pos = fields[at + 1 + 4 * i:at + 4 + 4 * i]
        if pos == "n" and symbol in POINTERS:
            links.append((POINTERS[symbol], offset))
    return Synset(words, links)


def read_index(path):
    """{word: [offset, …]} of an index.noun file, the senses most used first; only the senses
    that the tagged texts use (at least the first two: spruce the wood is tagged, spruce the
    tree is not), for a word's rare senses bring the noise."""
    senses = {}
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            if line.startswith(" "):
                continue
            fields = line.split()
            count, pointers = int(fields[2]), int(fields[3])
            tagged = int(fields[5 + pointers])
            offsets = fields[6 + pointers:6 + pointers + count]
            senses[fields[0].replace("_", " ")] = offsets[:max(MOST_UNTAGGED, tagged)]
    return senses


def read_pertainyms(path):
    """{adjective: [noun offset, …]} of a data.adj file: the nouns each adjective pertains to."""
    pertaining = collections.defaultdict(list)
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            if line.startswith(" "):
                continue
            fields = line.split(" | ", 1)[0].split()
            count = int(fields[3], 16)
            words = [re.sub(r"\(.*\)$", "", fields[4 + 2 * i]).replace("_", " ") for i in range(count)]
            at = 4 + 2 * count
            for i in range(int(fields[at])):
                symbol, offset, pos = fields[at + 1 + 4 * i:at + 4 + 4 * i]
                if symbol == "\\" and pos == "n":
                    for word in words:
                        pertaining[word].append(offset)
    return pertaining


def read(directory=DIR):
    """(synsets, senses of each word) of the nouns."""
    return read_data(os.path.join(directory, "data.noun")), read_index(os.path.join(directory, "index.noun"))

# SPDX-License-Identifier: GPL-3.0-or-later
"""The words always written with ё, from the npm package `eyo-kernel` (its list safe.txt,
MIT), for the head words OpenCorpora does not know: Hunspell often writes е for ё.

The list holds a line a word or a stem with its endings, "ковёр" or "тётк(а|и|у)"; a word
with ё in only some of its senses is in the package's other list, which is not read, so
that no е spelling is changed on a guess (все, небо).
"""
import os
import re

import npm_package

PACKAGE = "eyo-kernel"
VERSION = "4.0.1"
LIST = os.path.join("dictionary", "safe.txt")
LINE = re.compile(r"^([^()]*)(?:\(([^()]*)\))?$")


def fetch(root=None):
    return npm_package.fetch(PACKAGE, VERSION, LIST, "the words always written with ё", root)


def fetched_version():
    return npm_package.fetched_version(npm_package.package_dir(PACKAGE, VERSION))


def expand(lines):
    """The words of the list's lines, in lower case: "тётк(а|и)" gives тётка and тётки."""
    words = set()
    for line in lines:
        match = LINE.match(line.strip())
        if not match or not match.group(1):
            continue
        stem, endings = match.group(1).lower(), match.group(2)
        words.update(stem + ending for ending in (endings.split("|") if endings is not None else [""]))
    return words


def always_yo(directory):
    with open(os.path.join(directory, LIST), encoding="utf-8") as f:
        return expand(f)

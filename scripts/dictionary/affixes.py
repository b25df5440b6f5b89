# SPDX-License-Identifier: GPL-3.0-or-later
"""The forms of each head word of a Hunspell dictionary, by its suffix rules (.aff).

unmunch gives every form but not whose form it is; the commonness of a form is taken from its
head word, so the forms are expanded here with the head word kept. The Russian dictionary has
suffix rules only ("SFX flag strip add condition"), no prefixes and no flags on the suffixes,
so one rule makes one form and nothing is combined further.
"""
import collections
import re


def read_aff(path):
    with open(path, encoding="utf-8") as aff:
        return parse_aff(aff.read().splitlines())


def parse_aff(lines):
    """flag -> [(strip, add, compiled condition)], from the rule lines of an .aff."""
    rules = collections.defaultdict(list)
    for line in lines:
        fields = line.split()
        if len(fields) < 5 or fields[0] != "SFX":
            continue
        flag, strip, add, condition = fields[1], fields[2], fields[3], fields[4]
        rules[flag].append(("" if strip == "0" else strip, "" if add == "0" else add,
                            re.compile(f"(?:{condition})$")))
    return rules


def forms_of(word, flags, rules):
    """The head word and every form its flags make, each once, the head word first."""
    forms = [word]
    for flag in flags:
        for strip, add, condition in rules.get(flag, ()):
            if condition.search(word) and word.endswith(strip):
                forms.append(word[:len(word) - len(strip)] + add)
    return list(dict.fromkeys(forms))

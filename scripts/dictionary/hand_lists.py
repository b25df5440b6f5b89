# SPDX-License-Identifier: GPL-3.0-or-later
"""The few words about which the sources' tags cannot tell a game noun from another word,
judged by hand once; our own data, each list with the reason no rule settles it.

Kept short on purpose: a word goes here only when the rules of lexicon.py get it wrong
and no tag of OpenCorpora's, no flag of Hunspell's separates it from the words they get
right (measured on the check lists in data/).
"""

# Plural-only to a player, though OpenCorpora files the word as the plural of a singular
# (деньги under деньга, опилки under опилка: the singular exists but is rare or another
# word) or keeps its plural-only lexeme beside the plural of another noun (часы beside
# час, духи beside дух). No tag marks which of the two readings a player means; the
# plurals that stand beside a singular are otherwise refused (коты of кот, плечи).
PLURAL_ONLY = frozenset("""
    деньги опилки дрязги латы
    часы духи выборы проводы роды трусы мощи узы куранты
""".split())

# Adjectives that a player also takes as the noun for a person (взрослый, пожарный). For
# OpenCorpora these are the same as красный or левый: a quality adjective with a second
# lexeme, "a person so described", animate and masculine; only usage tells them apart.
ADJECTIVAL_NOUNS = frozenset("""
    бездомный вахтенный ведомый взводный взрослый военный дозорный испытуемый караульный
    каторжный ковёрный конвойный малый пленный подручный пожарный посыльный придворный
    присяжный рабочий ротный служивый смертный сохатый учёный юродивый
""".split())

# Words a game refuses that the sources call common nouns: names that Hunspell or
# OpenCorpora write in lower case (аллах, волга beside the car, гоминьдан, госдума), misspellings
# (батуд), forms that live only in set phrases, filed as plurals of a rare singular (до
# скончания века, без зазрения совести, моченьки нет), plurals of nouns that have a singular kept as plural-only lexemes (нелюди of
# нелюдь, пимы, плечи), bookish nouns far rarer than the verb or pronoun they are spelled
# as (знать, весь), and forms of adjectives that OpenCorpora also lists as noun lemmas
# (близкие, маленькая, новое: "the new" is no word of a game).
NOT_GAME_NOUNS = frozenset("""
    аллах волга гоминьдан госдума
    батуд
    скончания зазрения моченьки полумили фри
    нелюди пимы плечи плечики
    знать весь
    бел белые близкие древние домашние родные молодая молодые маленькая синенькая большенький
    курносая новое старое чужое малое окружающие вездесущие присные авторские
    представительские нелёгкая ретивое зажитое нажитое пережитое полежалое постоялое
""".split())

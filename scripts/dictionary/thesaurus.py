"""The index of words by meaning, made from a thesaurus in MyThes format (Debian's mythes-ru).

MyThes: a first line naming the encoding, then for every head word a line "word|N" followed
by N sense lines "(kind)|term|term…" (kinds: синоним, сходный термин, антоним, связанный
термин). A term may carry a note in brackets ("удирать (прост.)", "знать (сущ.)").

The index answers one question fast: which single words are related to a word. For every
word the thesaurus holds, head word or term, it lists the words of its own senses and the
head words whose senses hold it, so that a look-up needs one line and no walk over the
thesaurus. Its file, Windows-1251, one line a word, CR LF:

    key|related|related…

The key is the word in lower case with ё written е (a look-up folds the same way, so
"еж" and "ёж" find one line); the related words are in lower case, ё as the thesaurus
spells it, in the order the thesaurus first names them, each once (е and ё taken as one
letter), the key itself left out. Lines are sorted by the bytes of their keys, so a reader
finds a key by halving the file. Phrases ("брать в наем"), prefixes ("лже-") and anything
else that is not one word of Russian letters (a hyphen inside allowed) are left out: a word
list holds one word a line.
"""
import collections
import os
import re

RUSSIAN = "абвгдеёжзийклмнопрстуфхцчшщъыьэюя"
WORD = re.compile(f"^[{RUSSIAN}]+(-[{RUSSIAN}]+)*$")
NOTE = re.compile(r"\s*\([^()]*\)\s*$")


def fold(word):
    """The form a look-up compares: е and ё as one letter."""
    return word.replace("ё", "е")


def single_word(text):
    """`text` without its note in brackets, in lower case, when it is one word; else None."""
    word = NOTE.sub("", text).strip().lower()
    return word if WORD.match(word) else None


def read_mythes(path):
    """The head words of a MyThes file with their senses: [(head, [[term, …], …]), …] in file order."""
    with open(path, "rb") as f:
        data = f.read()
    if data.startswith(b"\xef\xbb\xbf"):
        data = data[3:]
    first, _, rest = data.partition(b"\n")
    return parse_mythes(rest.decode(first.decode("ascii").strip()).splitlines())


def parse_mythes(lines):
    """The entries of the lines after the encoding line (see read_mythes)."""
    entries = []
    at = 0
    while at < len(lines):
        if not lines[at].strip():
            at += 1
            continue
        head, bar, count = lines[at].rpartition("|")
        if not bar or not count.strip().isdigit():
            raise ValueError(f"line {at + 2}: \"{lines[at]}\" is no head word line \"word|N\"")
        n = int(count)
        senses = [line.split("|")[1:] for line in lines[at + 1:at + 1 + n]]
        if len(senses) < n:
            raise ValueError(f"line {at + 2}: {head} announces {n} senses, the file ends after {len(senses)}")
        entries.append((head, senses))
        at += 1 + n
    return entries


def related_index(entries):
    """{key: [related word, …]} for every single word of `entries` (see the module's text)."""
    related = {}

    def add(key, word):
        words = related.setdefault(fold(key), {})
        if fold(word) != fold(key):
            words.setdefault(fold(word), word)

    for head_text, senses in entries:
        head = single_word(head_text)
        for sense in senses:
            for term in filter(None, map(single_word, sense)):
                related.setdefault(fold(term), {})
                if head:
                    add(head, term)
                    add(term, head)
    return {key: list(words.values()) for key, words in related.items() if words}


def mentions(entries):
    """{word folded: how many senses it heads or is named in}: a word the thesaurus keeps
    coming back to is one people use (read by commonness.py)."""
    counts = collections.Counter()
    for head_text, senses in entries:
        head = single_word(head_text)
        if head:
            counts[fold(head)] += len(senses)
        for sense in senses:
            counts.update({fold(term): 1 for term in filter(None, map(single_word, sense))})
    return counts


def write_index(path, index):
    """Writes the index file under a temporary name first, so no half file is left."""
    lines = sorted((key.encode("cp1251"), "|".join([key] + words).encode("cp1251")) for key, words in index.items())
    tmp = path + ".tmp"
    with open(tmp, "wb") as out:
        out.write(b"".join(line + b"\r\n" for _, line in lines))
    os.replace(tmp, path)


def make_index(mythes_path, index_path):
    """Reads the thesaurus, writes its index; returns (head words, index lines)."""
    entries = read_mythes(mythes_path)
    index = related_index(entries)
    write_index(index_path, index)
    return len({head for head, _ in entries}), len(index)


if __name__ == "__main__":
    import sys
    if len(sys.argv) != 3:
        sys.exit("Usage: thesaurus.py MYTHES_DAT INDEX")
    make_index(sys.argv[1], sys.argv[2])

# SPDX-License-Identifier: GPL-3.0-or-later
"""lexivor-cli's options as its three references give them: `lexivor-cli --help`, the manual
page (packaging/lexivor-cli.1.in) and the README's option block (the fenced block that opens with
"lexivor-cli [ПАРАМЕТРЫ]"). All three are in Russian. The three are written by hand for three readers, so their words differ;
what must not differ is checked here: the options, the value each takes, the default each states
(for an option of a list of values, the values its default names) and the number ranges."""
import os
import re
import subprocess
import unittest

SOURCE = os.environ.get("LEXIVOR_SOURCE_DIR", os.path.join(os.path.dirname(__file__), "..", ".."))
CLI = os.environ.get("LEXIVOR_CLI", "")

# A value's placeholder: upper-case (N, БУКВЫ, Б=N[,Б=N...]) or a list of values (length|dictionary).
PLACEHOLDER = re.compile(r"[A-ZА-ЯЁ][A-ZА-ЯЁ=\[\],.]*|[a-z0-9-]+(?:\|[a-z0-9-]+)+")
RANGE = re.compile(r"(\d+)\s*(?:\.\.|до)\s*(\d+)")
DEFAULT = re.compile(r"\bпо умолчанию\b", re.IGNORECASE)


class Option:
    def __init__(self, names, value, text):
        self.names, self.value, self.text = names, value, text

    def choices(self):
        return self.value.split("|") if self.value and "|" in self.value else []

    def default(self):
        """None when no default is stated; else the values of the list that the default names
        (an empty set for an option that takes no list)."""
        said = DEFAULT.search(self.text)
        if not said:
            return None
        named = self.named(clause(self.text, said.start()))
        if not named and self.choices():
            # "dictionary (по умолчанию)": the value just before the parenthesis is the default.
            before = self.text[:self.text.rfind("(", 0, said.start())]
            named = self.named(re.split(r"[,;:]", before)[-1])
        return frozenset(named)

    def named(self, text):
        return {c for c in self.choices() if re.search(rf"(?<![\w-]){re.escape(c)}(?![\w-])", text, re.IGNORECASE)}

    def ranges(self):
        return {(int(low), int(high)) for low, high in RANGE.findall(self.text)}


def clause(text, start):
    """The text from `start` to the end of the parenthesis or the sentence it stands in."""
    depth = 0
    for at in range(start, len(text)):
        c = text[at]
        if c == "(":
            depth += 1
        elif c == ")":
            if depth == 0:
                return text[start:at]
            depth -= 1
        elif c == "." and depth == 0 and text[at + 1:at + 2] in ("", " "):
            return text[start:at]
    return text[start:]


def heading_of(line, text=""):
    """An option's heading ("-h, --help", "--count Б=N[,Б=N…] буква Б…") as an Option."""
    tokens = line.replace("…", "...").split()
    names = []
    while tokens and tokens[0].startswith("-"):
        names.append(tokens.pop(0).rstrip(","))
    value = tokens.pop(0) if tokens and PLACEHOLDER.fullmatch(tokens[0]) else None
    return Option(names, value, " ".join(tokens + [text]).strip())


def help_style_options(text):
    """The options of text laid out as --help lays them out: a line "  --name VALUE text",
    continued by lines indented further."""
    options, current = [], None
    for line in text.splitlines():
        if line.startswith("  -"):
            current = heading_of(line[2:])
            options.append(current)
        elif current and line.startswith("   ") and line.strip():
            current.text += " " + line.strip()
        else:
            current = None
    return options


def roman(line):
    """One line of the manual page's source as the reader sees its words."""
    if line.startswith('.\\"'):
        return ""
    if line.startswith("."):
        macro, _, rest = line[1:].partition(" ")
        args = [quoted if quoted else bare for quoted, bare in re.findall(r'"([^"]*)"|(\S+)', rest)]
        if macro in ("B", "I"):
            line = " ".join(args)
        elif re.fullmatch(r"[BIR]{2}", macro):
            line = "".join(args)  # alternating fonts, no space between
        else:
            return ""
    line = re.sub(r"\\f[BIRP]", "", line)
    for escape, text in (("\\-", "-"), ("\\(lq", '"'), ("\\(rq", '"'), ("\\(aq", "'"), ("\\&", ""), ("\\e", "\\")):
        line = line.replace(escape, text)
    return line


def man_options(source):
    """The options of the manual page: each .TP whose heading is an option, with the text up to
    the next paragraph or section."""
    lines, options = source.splitlines(), []
    for at, line in enumerate(lines[:-1]):
        heading = roman(lines[at + 1]) if line.strip() == ".TP" else ""
        if not heading.startswith("-"):
            continue
        text = []
        for body in lines[at + 2:]:
            if re.match(r"\.(TP|PP|SH|RS)\b", body):
                break
            text.append(roman(body))
        options.append(heading_of(heading, " ".join(t for t in text if t)))
    return options


def readme_block(readme):
    """The README's option block: the fenced block whose first line is "lexivor-cli [ПАРАМЕТРЫ]…"."""
    blocks = re.findall(r"^```[^\n]*\n(lexivor-cli \[ПАРАМЕТРЫ\].*?)^```", readme, re.MULTILINE | re.DOTALL)
    return blocks[0] if blocks else None


def by_name(options):
    return {name: option for option in options for name in option.names}


def read_source(*path):
    with open(os.path.join(SOURCE, *path), encoding="utf-8") as f:
        return f.read()


class Parsing(unittest.TestCase):
    """The readings the comparison rests on, on the shapes the three references use."""

    def test_a_default_names_the_values_it_means(self):
        cases = [  # heading, text, the default read
            ("--encoding cp1251|utf-8", "кодировка СЛОВАРЯ (по умолчанию cp1251)", {"cp1251"}),
            ("--encoding cp1251|utf-8", "(по умолчанию UTF-8, если он читается как UTF-8, иначе cp1251)",
             {"utf-8", "cp1251"}),
            ("--encoding cp1251|utf-8", "кодировка СЛОВАРЯ (по умолчанию — как решит окно)", set()),
            ("--sort length|dictionary", "length — сначала самые длинные; dictionary (по умолчанию) — как стоят",
             {"dictionary"}),
            ("--sort length|dictionary", "length — длинные первыми, dictionary — порядок словаря (по умолчанию)",
             {"dictionary"}),
            ("--sort length|dictionary", "По умолчанию (dictionary) — в порядке словаря.", {"dictionary"}),
            ("--guesses ФАЙЛ", "допустимые попытки (по умолчанию — слова СЛОВАРЯ)", set()),
            ("--report", "вывести после слов отчёт о поиске", None),
        ]
        for heading, text, default in cases:
            with self.subTest(text):
                option = heading_of(heading, text)
                self.assertEqual(option.default(), None if default is None else frozenset(default))

    def test_manual_page_headings(self):
        cases = [
            (".BI \\-\\-count \" Б\" = N\\fR[\\fB,\\fIБ\\fB=\\fIN\\fR...]", ["--count"], "Б=N[,Б=N...]"),
            (".BR \\-\\-sort \" \" length | dictionary", ["--sort"], "length|dictionary"),
            (".BR \\-h \", \" \\-\\-help", ["-h", "--help"], None),
            (".B \\-\\-yo\\-as\\-ye", ["--yo-as-ye"], None),
        ]
        for source, names, value in cases:
            with self.subTest(source):
                option = heading_of(roman(source))
                self.assertEqual((option.names, option.value), (names, value))

    def test_help_headings(self):
        options = by_name(help_style_options(
            "  --not-at Б=N[,Б=N…] буква Б есть в слове, N 1..25\n"
            "  --hard              трудный режим: попытка оставляет\n"
            "                      зелёные буквы\n"
            "  --sort length|dictionary\n"
            "                      порядок слов, от 2 до 25\n"
            "Примеры:\n"
            "  lexivor-cli --length 5 words.txt\n"
            "      слова из пяти букв\n"))
        self.assertEqual(sorted(options), ["--hard", "--not-at", "--sort"])
        self.assertEqual((options["--not-at"].value, options["--not-at"].ranges()), ("Б=N[,Б=N...]", {(1, 25)}))
        self.assertEqual((options["--hard"].value, options["--hard"].text),
                         (None, "трудный режим: попытка оставляет зелёные буквы"))
        self.assertEqual((options["--sort"].value, options["--sort"].ranges()), ("length|dictionary", {(2, 25)}))


@unittest.skipUnless(CLI, "LEXIVOR_CLI names the lexivor-cli to ask for --help")
class References(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        help_text = subprocess.run([CLI, "--help"], capture_output=True, check=True).stdout.decode("utf-8")
        cls.help = by_name(help_style_options(help_text))
        cls.others = {"the manual page": by_name(man_options(read_source("packaging", "lexivor-cli.1.in")))}
        block = readme_block(read_source("README.md"))
        cls.others["the README"] = by_name(help_style_options(block)) if block is not None else None

    def compare(self, check):
        """check(name, option of --help, the other's option) for each option both give."""
        for where, options in self.others.items():
            with self.subTest(where):
                self.assertIsNotNone(options, f"{where}: no option block that opens with \"lexivor-cli [ПАРАМЕТРЫ]\"")
                for name in sorted(set(options) & set(self.help)):
                    check(name, self.help[name], options[name], where)

    def test_the_help_reads(self):
        self.assertGreater(len(self.help), 20)
        self.assertEqual(self.help["--sort"].default(), frozenset({"dictionary"}))

    def test_the_same_options(self):
        for where, options in self.others.items():
            with self.subTest(where):
                self.assertIsNotNone(options, f"{where}: no option block that opens with \"lexivor-cli [ПАРАМЕТРЫ]\"")
                self.assertEqual((sorted(set(self.help) - set(options)), sorted(set(options) - set(self.help))),
                                 ([], []), f"(options only --help gives, options only {where} gives)")

    def test_the_same_values(self):
        def check(name, ours, theirs, where):
            self.assertEqual(theirs.value, ours.value, f"the value of {name} in {where}")
        self.compare(check)

    def test_the_same_defaults(self):
        def check(name, ours, theirs, where):
            self.assertEqual(theirs.default(), ours.default(), f"the default of {name} in {where}: \"{theirs.text}\"")
        self.compare(check)

    def test_the_same_ranges_where_both_state_them(self):
        def check(name, ours, theirs, where):
            if ours.ranges() and theirs.ranges():
                self.assertEqual(theirs.ranges(), ours.ranges(), f"the numbers of {name} in {where}: \"{theirs.text}\"")
        self.compare(check)

if __name__ == "__main__":
    unittest.main()

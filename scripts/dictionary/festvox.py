# SPDX-License-Identifier: GPL-3.0-or-later
"""The pronouncing lexicon of Festival's Russian voice (Debian's festvox-ru): about 180,000
forms that the voice was taught to say, chosen from the texts it was made for, each with its
part of speech ("("абажура" n (3))"). A form there is one that turns up in ordinary text.

The package is 179 MB of recorded speech around a 5 MB lexicon, so it is not installed: its
.deb is fetched once with apt-get download into the cache folder, the lexicon alone taken out
of it with dpkg-deb and tar, and the .deb deleted. Once fetched, nothing here needs the network.
"""
import os
import re
import shutil
import subprocess
import tempfile

import opencorpora

PACKAGE = "festvox-ru"
LEXICON = "usr/share/festival/voices/russian/msu_ru_nsh_clunits/dict/msu_ru_nsh_dict.scm"
ENTRY = re.compile(r'^\("([^"]+)" (\S+)', re.M)
# Names of people: a surname that is also a common word would lend it the text's weight.
NAMES = {"name", "surname", "sname"}


def cache_dir(root=None):
    return os.path.join(root or opencorpora.cache_root(), PACKAGE)


def fetched_version(root=None):
    try:
        with open(os.path.join(cache_dir(root), "version"), encoding="utf-8") as f:
            return f.read().strip() or None
    except OSError:
        return None


def fetch(root=None):
    """The path of the lexicon, fetching the package's .deb when it is not in the cache yet."""
    folder = cache_dir(root)
    lexicon = os.path.join(folder, os.path.basename(LEXICON))
    if fetched_version(root) and os.path.exists(lexicon):
        return lexicon
    for tool in ("apt-get", "dpkg-deb"):
        if not shutil.which(tool):
            raise SystemExit(f"{tool} is missing: {PACKAGE} is fetched with Debian's tools")
    os.makedirs(folder, exist_ok=True)
    print(f"Fetching {PACKAGE} (179 MB, its lexicon kept) with apt-get download into {folder}")
    with tempfile.TemporaryDirectory(dir=folder) as work:
        # Its warning that the user _apt cannot reach a folder in root's home is shown only
        # when the download fails, with the rest of what apt-get said.
        download = subprocess.run(["apt-get", "download", "-qq", PACKAGE], cwd=work,
                                  capture_output=True, text=True)
        if download.returncode != 0:
            raise SystemExit(f"apt-get download {PACKAGE} failed (are the package lists there? apt-get "
                             f"update):\n{download.stdout}{download.stderr}")
        deb = next(os.path.join(work, name) for name in os.listdir(work) if name.endswith(".deb"))
        version = subprocess.run(["dpkg-deb", "-f", deb, "Version"], capture_output=True, text=True,
                                 check=True).stdout.strip()
        tar = subprocess.run(["dpkg-deb", "--fsys-tarfile", deb], capture_output=True, check=True).stdout
        subprocess.run(["tar", "-x", "-C", work, "./" + LEXICON], input=tar, check=True)
        os.replace(os.path.join(work, LEXICON), lexicon)
    with open(os.path.join(folder, "version"), "w", encoding="utf-8") as f:
        f.write(version + "\n")
    return lexicon


def read_words(path):
    with open(path, encoding="utf-8") as f:
        return parse_words(f.read())


def parse_words(text):
    """The forms of the lexicon but for names of people, lower case."""
    return {word.lower() for word, kind in ENTRY.findall(text) if kind not in NAMES}

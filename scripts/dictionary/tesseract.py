# SPDX-License-Identifier: GPL-3.0-or-later
"""The word list of Tesseract's Russian model (Debian's tesseract-ocr-rus): about 294,000 forms
gathered from web text, so a form is there because people write it. The list is a dawg inside
rus.traineddata; Tesseract's own tools take it out (combine_tessdata -u, dawg2wordlist), into a
temporary folder, in a fraction of a second, so nothing of it is cached."""
import os
import shutil
import subprocess
import tempfile

TRAINEDDATA = "/usr/share/tesseract-ocr/5/tessdata/rus.traineddata"


def read_words(traineddata=TRAINEDDATA):
    """The forms of the list, lower case, ё as written."""
    for tool in ("combine_tessdata", "dawg2wordlist"):
        if not shutil.which(tool):
            raise SystemExit(f"{tool} is missing: run scripts/install-packages")
    with tempfile.TemporaryDirectory() as folder:
        prefix = os.path.join(folder, "rus.")
        subprocess.run(["combine_tessdata", "-u", traineddata, prefix], check=True, capture_output=True)
        listed = os.path.join(folder, "words.txt")
        subprocess.run(["dawg2wordlist", prefix + "lstm-unicharset", prefix + "lstm-word-dawg", listed],
                       check=True, capture_output=True)
        with open(listed, encoding="utf-8") as f:
            return parse_words(f)


def parse_words(lines):
    return {line.strip().lower() for line in lines if line.strip()}

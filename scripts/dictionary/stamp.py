# SPDX-License-Identifier: GPL-3.0-or-later
"""The stamp of a generated file: what it was made from (a hash of the generator's scripts,
the versions of the packages it reads), kept beside it in NAME.stamp, one "input: value" a line.
A file whose stamp is missing or names other inputs is made again, so an edited generator or an
upgraded package is never checked against an old list; a file whose stamp matches is left as it is,
so a run on a folder already made stays as quick as the checks."""
import hashlib
import os
import shutil
import subprocess


def script_files(generator, folder):
    """The generator and the files of its module folder, but for Python's caches and hidden
    files (an editor's), which change nothing that is made."""
    modules = [os.path.join(folder, name) for name in os.listdir(folder)
               if os.path.isfile(os.path.join(folder, name)) and not name.endswith(".pyc")
               and not name.startswith(".")]
    return [generator] + sorted(modules)


def files_hash(paths):
    """sha256 over the files' names and contents: a renamed, added or edited file changes it."""
    digest = hashlib.sha256()
    for path in paths:
        digest.update(os.path.basename(path).encode("utf-8") + b"\0")
        with open(path, "rb") as f:
            digest.update(f.read() + b"\0")
    return "sha256:" + digest.hexdigest()


def package_version(package):
    """The installed version of a Debian package, or "not installed"."""
    if not shutil.which("dpkg-query"):
        return "not installed"
    result = subprocess.run(["dpkg-query", "-W", "-f", "${Version}", package], capture_output=True, text=True)
    return result.stdout.strip() if result.returncode == 0 and result.stdout.strip() else "not installed"


def path_of(output):
    return output + ".stamp"


def read(output):
    """The inputs the stamp of `output` names, or None when it has none."""
    try:
        with open(path_of(output), encoding="utf-8") as f:
            return dict(line.rstrip("\n").split(": ", 1) for line in f if ": " in line)
    except OSError:
        return None


def write(output, inputs):
    tmp = path_of(output) + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write("".join(f"{key}: {value}\n" for key, value in inputs.items()))
    os.replace(tmp, path_of(output))


def changes(old, new):
    """What differs between two stamps, for the line that says why a file is made again."""
    if old is None:
        return "no stamp"
    def shown(value):  # a hash by its first digits
        return value[:19] if value.startswith("sha256:") else value
    return ", ".join(f"{key} {shown(old.get(key, '-'))} -> {shown(new.get(key, '-'))}"
                     for key in sorted(set(old) | set(new)) if old.get(key) != new.get(key))


def remake(output, inputs, make):
    """Makes `output` with make(output) unless it exists with a stamp of the same inputs; True
    when it was made. inputs() is asked again after making, as making may fetch an input (npm),
    and the stamp is written only after the file is in place, so a run that breaks off leaves
    the old stamp and the file is made again next time."""
    wanted = inputs()
    found = read(output)
    if os.path.exists(output) and found == wanted:
        return False
    if os.path.exists(output):
        print(f"{os.path.basename(output)}: made again ({changes(found, wanted)})")
    make(output)
    write(output, inputs())
    return True

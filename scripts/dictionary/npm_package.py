# SPDX-License-Identifier: GPL-3.0-or-later
"""An npm package that the generator reads data from (az, eyo-kernel), fetched once with npm
into the cache folder outside the work tree, like the Qt build; once fetched, nothing needs
the network. The folder's name holds the version, so another version is fetched beside it."""
import json
import os
import shutil
import subprocess


def cache_root():
    """The cache folder shared with the other set-up steps (scripts/build-qt-windows)."""
    if os.environ.get("LEXIVOR_CACHE_DIR"):
        return os.environ["LEXIVOR_CACHE_DIR"]
    xdg = os.environ.get("XDG_CACHE_HOME") or os.path.join(os.path.expanduser("~"), ".cache")
    return os.path.join(xdg, "lexivor")


def package_dir(name, version, root=None):
    return os.path.join(root or cache_root(), f"npm-{name}-{version}", "node_modules", name)


def fetched_version(directory):
    try:
        with open(os.path.join(directory, "package.json"), encoding="utf-8") as f:
            return json.load(f).get("version")
    except (OSError, ValueError):
        return None


def fetch(name, version, needed, what, root=None):
    """The folder of the package, fetched with npm when it or its file `needed` is missing."""
    directory = package_dir(name, version, root)
    if fetched_version(directory) == version and os.path.exists(os.path.join(directory, needed)):
        return directory
    if not shutil.which("npm"):
        raise SystemExit("npm is missing: run scripts/install-packages")
    prefix = os.path.dirname(os.path.dirname(directory))
    os.makedirs(prefix, exist_ok=True)
    print(f"Fetching {name}@{version} ({what}) with npm into {prefix}")
    subprocess.run(["npm", "install", "--prefix", prefix, "--no-save", "--no-package-lock",
                    "--no-audit", "--no-fund", "--ignore-scripts", f"{name}@{version}"],
                   check=True, stdout=subprocess.DEVNULL)
    if fetched_version(directory) != version:
        raise SystemExit(f"npm did not leave {name}@{version} in {directory}")
    return directory

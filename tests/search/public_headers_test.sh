#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The front ends (app/, cli/, files/) include only the engine's public headers: the ones in a
# layer's folder of search/, never one in a detail/ folder (search/README.md). The folders are
# the one list of what is public, so the check reads them; it names each include that breaks it.
# Usage: public_headers_test.sh SOURCE_ROOT
root=${1:?usage: public_headers_test.sh SOURCE_ROOT}
cd "$root" || exit 1
internal=" $(find search -path '*/detail/*' -name '*.h' -exec basename {} \; | tr '\n' ' ')"
if [ "$internal" = " " ]; then
  echo "no search/*/detail/*.h under $root: the engine is not laid out in layers" >&2
  exit 1
fi
broken=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+"' app cli files |
  while IFS= read -r line; do
    name=${line#*\"}; name=${name%%\"*}; name=${name##*/}
    case "$internal" in
      *" $name "*) echo "$line: $name is the engine's own (search/*/detail), not a public header" ;;
    esac
  done)
if [ -n "$broken" ]; then
  echo "$broken"
  exit 1
fi

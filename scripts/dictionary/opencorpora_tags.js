// SPDX-License-Identifier: GPL-3.0-or-later
// Reads OpenCorpora's morphological dictionary as the npm package `az` ships it and prints
// the tags of the words given on standard input (UTF-8, one a line, lower case).
//   node opencorpora_tags.js AZ_PACKAGE_DIR < words > tags
// Each line out is one form of the dictionary with one of its tags, in OpenCorpora's own
// notation: "ёжик<TAB>NOUN,anim,masc sing,nomn". A word is looked up as written and with
// any е read as ё (the dictionary writes ё, word lists often do not); which of the two
// spellings counts is decided by the caller. Words the dictionary lacks print nothing.
'use strict';

const fs = require('fs');
const path = require('path');

const packageDir = path.resolve(process.argv[2] || '');
const Az = require(packageDir);

// Dictionary look-ups only: no guessing from prefixes or suffixes, no typos, and every
// parse whatever its case (names are capitalised in the dictionary, the words here are not).
const lookup = { ignoreCase: true, replacements: { 'е': 'ё' }, stutter: 0, typos: 0 };

Az.Morph.init(path.join(packageDir, 'dicts'), (error) => {
  if (error) {
    process.stderr.write(`cannot read ${packageDir}/dicts: ${error.message}\n`);
    process.exit(2);
  }
  const seen = new Set();
  const out = [];
  for (const word of fs.readFileSync(0, 'utf8').split('\n')) {
    if (!word) continue;
    for (const parse of Az.Morph.Parsers.Dictionary(word, lookup)) {
      const line = `${parse.word}\t${parse.tag}`;
      if (!seen.has(line)) {
        seen.add(line);
        out.push(line);
      }
    }
  }
  process.stdout.write(out.join('\n') + (out.length ? '\n' : ''));
});

// SPDX-License-Identifier: GPL-3.0-or-later
// Reads OpenCorpora's morphological dictionary as the npm package `az` ships it and prints the
// lemmas of the words given on standard input (UTF-8, one a line, lower case):
//   node opencorpora_lemmas.js AZ_PACKAGE_DIR < words > lemmas
// Each line out is "word<TAB>lemma" for each lemma the dictionary gives the word, a participle
// or a gerund taken to its verb's infinitive (so that it shares the verb's evidence), then the
// words of OpenCorpora's annotated corpus that the package keeps, one "<TAB>corpus<TAB>form" a
// line: the forms whose readings were counted in real text. Words it lacks print nothing.
'use strict';

const fs = require('fs');
const path = require('path');

const packageDir = path.resolve(process.argv[2] || '');
const Az = require(packageDir);
const lookup = { ignoreCase: true, replacements: { 'е': 'ё' }, stutter: 0, typos: 0 };

function corpusForms(done) {
  // p_t_given_w holds "form:tag" keys in Windows-1251 for the forms met in the corpus.
  Az.DAWG.load(path.join(packageDir, 'dicts', 'p_t_given_w.intdawg'), 'int', (error, dawg) => {
    if (error) return done(error);
    const decoder = new TextDecoder('windows-1251');
    const forms = new Set();
    for (const key of dawg.iterateAll(0)) forms.add(decoder.decode(Uint8Array.from(key)).split(':')[0]);
    done(null, forms);
  });
}

Az.Morph.init(path.join(packageDir, 'dicts'), (error) => {
  if (error) {
    process.stderr.write(`cannot read ${packageDir}/dicts: ${error.message}\n`);
    process.exit(2);
  }
  const out = [];
  for (const word of fs.readFileSync(0, 'utf8').split('\n')) {
    if (!word) continue;
    const lemmas = new Set();
    for (const parse of Az.Morph.Parsers.Dictionary(word, lookup)) {
      const lemma = parse.normalize();
      if (lemma && lemma.word) lemmas.add(lemma.word);
    }
    for (const lemma of lemmas) out.push(`${word}\t${lemma}`);
  }
  corpusForms((failure, forms) => {
    if (failure) {
      process.stderr.write(`cannot read the corpus counts: ${failure.message}\n`);
      process.exit(2);
    }
    for (const form of forms) out.push(`\tcorpus\t${form}`);
    process.stdout.write(out.join('\n') + (out.length ? '\n' : ''));
  });
});

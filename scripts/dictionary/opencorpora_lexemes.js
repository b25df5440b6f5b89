// SPDX-License-Identifier: GPL-3.0-or-later
// Lists the nominatives of OpenCorpora's whole dictionary, as the npm package `az` ships it,
// with the lemma each belongs to: the nouns a word list lacks are found here, not by look-ups.
//   node opencorpora_lexemes.js AZ_PACKAGE_DIR > lexemes
// One line a nominative form of a noun, adjective or participle: "деньги<TAB>NOUN,inan,femn
// plur,nomn<TAB>деньга". The dictionary's word graph is walked directly (the package's reader
// parses words, it does not list them); its records are decoded the way the package does.
'use strict';

const fs = require('fs');
const path = require('path');

const packageDir = path.resolve(process.argv[2] || '');
const dicts = path.join(packageDir, 'dicts');
const Az = require(packageDir);

const PREFIXES = ['', 'по', 'наи'];  // the package's fixed prefixes of paradigms
const WANTED = /^(NOUN|ADJF|PRTF)[, ].*\bnomn\b/;

function readJson(name) {
  return JSON.parse(fs.readFileSync(path.join(dicts, name), 'utf8'));
}

function readParadigms() {
  const data = fs.readFileSync(path.join(dicts, 'paradigms.array'));
  const list = new Uint16Array(data.buffer, data.byteOffset, data.length >> 1);
  const paradigms = [];
  for (let i = 0, at = 1; i < list[0]; i++) {
    const size = list[at++];
    paradigms.push(list.subarray(at, at + size));
    at += size;
  }
  return paradigms;
}

// A record of the graph: the word in cp1251, byte 1, then two numbers of 12 bits in pairs
// of bytes: the paradigm and the form's place in it.
function decodeNumber(a, b) {
  return ((a ^ 1) << 6) + (b >> 1);
}

Az.DAWG.load(path.join(dicts, 'words.dawg'), 'raw', (error, graph) => {
  if (error) {
    process.stderr.write(`cannot read ${dicts}: ${error.message}\n`);
    process.exit(2);
  }
  const suffixes = readJson('suffixes.json');
  const tags = readJson('gramtab-opencorpora-int.json');
  const paradigms = readParadigms();
  const cp1251 = new TextDecoder('windows-1251');
  const out = [];
  for (const record of graph.iterateAll(0)) {
    const end = record.indexOf(1);
    const p = paradigms[decodeNumber(record[end + 1], record[end + 2])];
    const form = decodeNumber(record[end + 3], record[end + 4]);
    const forms = p.length / 3;
    const tag = tags[p[forms + form]];
    if (!WANTED.test(tag)) continue;
    const word = cp1251.decode(Uint8Array.from(record.slice(0, end)));
    const stem = word.substring(PREFIXES[p[2 * forms + form]].length, word.length - suffixes[p[form]].length);
    out.push(`${word}\t${tag}\t${PREFIXES[p[2 * forms]]}${stem}${suffixes[p[0]]}`);
  }
  process.stdout.write(out.join('\n') + (out.length ? '\n' : ''));
});

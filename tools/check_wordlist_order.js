// Checks that the word list stands in pinyin order: every reading in
// data/wordlist/readings.tsv is one that pinyin-pro knows for its character,
// and each group (single characters, then longer words) is sorted by those
// readings: syllables without tone first (ü as v), then tones (neutral = 5).
// A neutral tone (0) may stand for any tone of a known syllable; a reading
// that pinyin-pro lacks (a classical one) carries a note in a third column.
//   node check_wordlist_order.js <wordlist.txt> <readings.tsv>
'use strict';
const fs = require('fs');
const path = require('path');
const { pinyin } = require(path.join(__dirname, 'node', 'node_modules', 'pinyin-pro'));

const [listFile, readingsFile] = process.argv.slice(2);
const lines = fs.readFileSync(listFile, 'utf8').split('\n');
const entries = lines.filter((l) => l !== '');
const readings = fs.readFileSync(readingsFile, 'utf8').split('\n').filter((l) => l !== '');
const problems = [];

if (readings.length !== entries.length)
  problems.push(`${readings.length} readings for ${entries.length} entries`);

const keys = entries.map((entry, i) => {
  const word = entry.split('-')[0];
  const [rword, reading = '', note] = (readings[i] || '').split('\t');
  if (rword !== word) problems.push(`line ${i + 1}: reading is for ${rword}, entry is ${word}`);
  const syllables = reading.split(' ');
  const chars = [...word];
  if (syllables.length !== chars.length) problems.push(`${word}: ${syllables.length} syllables`);
  chars.forEach((c, k) => {
    const known = pinyin(c, { multiple: true, type: 'array', toneType: 'num' }).map((s) => s.replace(/ü/g, 'v'));
    const base = (s) => s.replace(/[0-9]$/, '');
    const ok = known.includes(syllables[k]) ||
      (syllables[k].endsWith('0') && known.some((s) => base(s) === base(syllables[k])));
    if (!ok && !note)
      problems.push(`${word}: ${c} read ${syllables[k]}, pinyin-pro knows ${known.join('/')}`);
  });
  return {
    word,
    single: chars.length === 1,
    base: syllables.map((s) => s.replace(/[0-9]$/, '')),
    tones: syllables.map((s) => { const m = s.match(/[1-4]$/); return m ? +m[0] : 5; }),
  };
});

function compare(a, b) {
  for (let k = 0; k < Math.min(a.length, b.length); k++) {
    if (a[k] < b[k]) return -1;
    if (a[k] > b[k]) return 1;
  }
  return a.length - b.length;
}
for (let i = 1; i < keys.length; i++) {
  const a = keys[i - 1], b = keys[i];
  if (a.single !== b.single) continue; // the group boundary
  if ((compare(a.base, b.base) || compare(a.tones, b.tones)) > 0)
    problems.push(`${a.word} stands before ${b.word} but sorts after it`);
}

if (problems.length) {
  console.log(problems.join('\n'));
  process.exit(1);
}
console.log(`ok: ${keys.length} entries in pinyin order`);

#!/usr/bin/env python3
"""Chooses the headwords of charlook's character table.

    select_characters.py OUTPUT

Counts characters over the classics (pre-Qin prose, pre-Qin poetry, the
prose anthology and the Tang poems, each group weighed equally), folds
variants into their standard simplified form, keeps only characters of
GB 2312 (the standard simplified set, a part of GBK), drops the ones that
data/characters/excluded.txt rules out after review, adds the extra entries
of data/characters/extra.txt, and writes the list in dictionary order:
reading (pinyin-pro's main one, tones 1-4 then neutral), strokes, code point.
"""
import bz2
import collections
import json
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)
import corpus  # noqa: E402

COUNT = 3890
GROUPS = {"lunyu": "prose", "mengzi": "prose", "daxue": "prose", "zhongyong": "prose",
          "shijing": "poetry", "chuci": "poetry", "guwen": "guwen", "tang": "tang"}
UNIHAN = "/usr/share/unicode"
PACKAGE = os.path.join(ROOT, "tools/node/node_modules/chinese-poetry")


def in_gb2312(ch):
    try:
        ch.encode("gb2312")
        return True
    except UnicodeEncodeError:
        return False


def is_ideograph(ch):
    return ("\u3400" <= ch <= "\u9fff" or "\uf900" <= ch <= "\ufaff"
            or "\U00020000" <= ch <= "\U0003134f")


def unihan(name, fields):
    table = collections.defaultdict(dict)
    with bz2.open(os.path.join(UNIHAN, name), "rt", encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            code, field, value = line.rstrip("\n").split("\t")
            if field in fields:
                table[chr(int(code[2:], 16))][field] = value
    return table


def chars_of(value):
    return [chr(int(v.split("<")[0][2:], 16)) for v in value.split()]


def standard_form(ch, variants):
    """The GB 2312 form of a character, directly or through one variant and its simplification."""
    if in_gb2312(ch):
        return ch
    fields = ("kSimplifiedVariant", "kZVariant", "kSemanticVariant", "kSpecializedSemanticVariant")
    for field in fields:
        for v in chars_of(variants.get(ch, {}).get(field, "")):
            if in_gb2312(v):
                return v
    for field in fields[1:]:
        for v in chars_of(variants.get(ch, {}).get(field, "")):
            for s in chars_of(variants.get(v, {}).get("kSimplifiedVariant", "")):
                if in_gb2312(s):
                    return s
    return None


def ranked(works, variants):
    counts = {g: collections.Counter() for g in set(GROUPS.values())}
    for work in works:
        group = GROUPS.get(work["kind"])
        if group:
            for sentence in work["sentences"]:
                counts[group].update(c for c in sentence if is_ideograph(c))
    score = collections.Counter()
    for counter in counts.values():
        total = sum(counter.values())
        for ch, n in counter.items():
            form = standard_form(ch, variants)
            if form:
                score[form] += n / total / len(counts)
    return [ch for ch, _ in sorted(score.items(), key=lambda kv: (-kv[1], kv[0]))]


def read_list(name):
    path = os.path.join(ROOT, "data/characters", name)
    with open(path, encoding="utf-8") as f:
        return [line.split()[0] for line in f if line.strip() and not line.startswith("//")]


def main_readings(chars):
    script = ("const {pinyin}=require('pinyin-pro');"
              "const cs=JSON.parse(require('fs').readFileSync(0,'utf8'));"
              "console.log(JSON.stringify(cs.map(c=>pinyin(c,{toneType:'num',type:'array'}).join(' '))));")
    out = subprocess.run(["node", "-e", script], input=json.dumps(chars), capture_output=True,
                         text=True, check=True, cwd=os.path.join(ROOT, "tools/node"))
    return dict(zip(chars, json.loads(out.stdout)))


def sort_key(word, readings, strokes):
    syllables = readings[word].replace("ü", "v").split()
    key = [(s.rstrip("012345"), int(s[-1]) if s[-1] in "1234" else 5) for s in syllables]
    return (key, [int(strokes.get(c, {}).get("kTotalStrokes", "99").split()[0]) for c in word], word)


def main(argv):
    if len(argv) != 2:
        sys.exit("usage: select_characters.py OUTPUT")
    works = corpus.load(PACKAGE, os.path.join(ROOT, "build/chardata/corpus.json"))
    variants = unihan("Unihan_Variants.txt.bz2", {"kSimplifiedVariant", "kZVariant",
                                                  "kSemanticVariant", "kSpecializedSemanticVariant"})
    strokes = unihan("Unihan_IRGSources.txt.bz2", {"kTotalStrokes"})
    excluded = set(read_list("excluded.txt"))
    extra = read_list("extra.txt")  # words and second entries, placed after their first character
    chosen = [c for c in ranked(works, variants) if c not in excluded][:COUNT - len(extra)]
    readings = main_readings(chosen + [w for w in extra if w not in chosen])
    chosen.sort(key=lambda w: sort_key(w, readings, strokes))
    for word in extra:
        at = max(i for i, w in enumerate(chosen) if w[0] == word[0]) + 1
        chosen.insert(at, word)
    with open(argv[1], "w", encoding="utf-8") as f:
        f.write("".join(w + "\n" for w in chosen))


if __name__ == "__main__":
    main(sys.argv)

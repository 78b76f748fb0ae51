#!/usr/bin/env python3
"""Authoring aid: for entries FIRST..LAST of data/characters/list.txt prints
pinyin-pro's readings and short sentences of the classics that hold the
headword, to choose "@" phrases from.

    worksheet.py FIRST LAST
"""
import json
import os
import subprocess
import sys

import build_entries


def readings(words):
    script = ("const {pinyin}=require('pinyin-pro');"
              "const ws=JSON.parse(require('fs').readFileSync(0,'utf8'));"
              "console.log(JSON.stringify(ws.map(w=>[...w].map(c=>pinyin(c,{multiple:true,type:'array'}).join('/')).join(' '))));")
    out = subprocess.run(["node", "-e", script], input=json.dumps(words), capture_output=True, text=True,
                         check=True, cwd=os.path.join(build_entries.ROOT, "tools/node"))
    return json.loads(out.stdout)


def main(argv):
    first, last = int(argv[1]), int(argv[2])
    words = build_entries.read_list()[first - 1:last]
    classics = build_entries.load_classics(words)
    for number, (word, reading) in enumerate(zip(words, readings(words)), start=first):
        print(f"== {word}    #{number}  pinyin-pro: {reading}")
        samples = classics.samples(word[0]) if len(word) == 1 else \
            [(l, s) for l, s in classics.samples(word[0], limit=200, per_kind=50) if word in s][:12]
        for label, sentence in samples:
            print(f"   {label} {sentence}")


if __name__ == "__main__":
    main(sys.argv)

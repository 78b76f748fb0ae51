#!/usr/bin/env python3
"""Builds the source of charlook's character table from the entries we write.

    build_entries.py OUTPUT            all of data/characters/entries/*.txt,
                                       checked against data/characters/list.txt
    build_entries.py --check FILE...   checks some entry files and prints
                                       their entries as they will be stored

Entry files (UTF-8; format in data/characters/README.md) hold each entry's
readings and senses; the quotations are found here, in the pinned classics,
from a phrase named after "@". OUTPUT is the record format that
tools/make_chardb.py reads. The same inputs always give the same output.
"""
import glob
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)
import corpus  # noqa: E402
import quotes  # noqa: E402

TAGS = ("名", "动", "形", "副", "代", "介", "连", "助", "数", "量", "叹")
NUMBERS = "①②③④⑤⑥⑦⑧⑨⑩⑾⑿⒀⒁⒂⒃"
TONED = "āáǎàēéěèīíǐìōóǒòūúǔùǖǘǚǜüńňǹḿ"
READING = re.compile(rf"[a-z{TONED}]+(?: [a-z{TONED}]+)*")
SENSE = re.compile(r"<(" + "|".join(TAGS) + r")>(.+)")
REMARK = re.compile(r"【[^】]+】.+")
MIN_LENGTH = 19
PACKAGE = os.path.join(ROOT, "tools/node/node_modules/chinese-poetry")
ENTRIES = os.path.join(ROOT, "data/characters/entries")


class EntryError(Exception):
    pass


def parse(path):
    """Yields (headword, [lines], where) from one entry file."""
    entry, where = None, None
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, start=1):
            line = line.strip()
            if not line or line.startswith("//"):
                continue
            if line.startswith("=="):
                if entry:
                    yield entry[0], entry[1], where
                entry, where = (line[2:].strip(), []), f"{os.path.basename(path)}:{n}"
            elif entry is None:
                raise EntryError(f"{os.path.basename(path)}:{n}: text before the first entry")
            else:
                entry[1].append((n, line))
    if entry:
        yield entry[0], entry[1], where


def split_phrase(text):
    if "@" not in text:
        return text.strip(), None
    body, phrase = text.rsplit("@", 1)
    return body.strip(), phrase.strip()


def check_text(text, where):
    bad = sorted({c for c in text if c != "•" and not quotes.gbk(c)})
    if bad:
        raise EntryError(f"{where}: outside GBK: {''.join(bad)}")
    for mark in ("～", "#", "<br>", "@", "\r", "\n"):
        if mark in text:
            raise EntryError(f"{where}: {mark!r} does not belong in the text we write")


def render_entry(headword, lines, where, classics):
    """The stored lines of one entry; raises EntryError on a malformed one."""
    out, number, senses, missing = [], 0, 0, []
    if not lines or not READING.fullmatch(lines[0][1]):
        raise EntryError(f"{where}: {headword}: the first line must be the reading in pinyin")
    for n, line in lines:
        at = f"{where.split(':')[0]}:{n}"
        if READING.fullmatch(line):
            number = 0
            out.append(line)
            continue
        body, phrase = split_phrase(line)
        sense = SENSE.fullmatch(body)
        if sense:
            if number == len(NUMBERS):
                raise EntryError(f"{at}: {headword}: more than {len(NUMBERS)} senses under one reading")
            check_text(sense.group(2), at)
            text = NUMBERS[number] + body
            number += 1
            senses += 1
        elif REMARK.fullmatch(body):
            check_text(body, at)
            text = body
        else:
            raise EntryError(f"{at}: {headword}: neither a reading, a sense <tag>… nor a remark 【…】…: {line}")
        if phrase:
            found = classics.find(headword, phrase)
            if not found:
                missing.append(f"{at}: {headword}: @{phrase} is in no sentence of the classics")
            else:
                label, sentence, start, end = found
                text += quotes.render(label, sentence, start, end, headword)
        out.append(text)
    if senses == 0:
        raise EntryError(f"{where}: {headword}: no sense")
    if len(out) < 2:
        raise EntryError(f"{where}: {headword}: too short")
    stored = "<br>".join(out)
    if len(stored) < MIN_LENGTH:
        raise EntryError(f"{where}: {headword}: {len(stored)} characters, at least {MIN_LENGTH}")
    return out, missing


def load_classics(headwords):
    cache = os.environ.get("CHARDATA_CACHE") or os.path.join(ROOT, "build/chardata/corpus.json")
    works = corpus.load(PACKAGE, cache)
    return quotes.Corpus(works, corpus.PRIORITY, {h[0] for h in headwords})


def read_list():
    with open(os.path.join(ROOT, "data/characters/list.txt"), encoding="utf-8") as f:
        return [l.strip() for l in f if l.strip()]


def check(paths):
    entries = [e for p in paths for e in parse(p)]
    classics = load_classics([h for h, _, _ in entries])
    problems = 0
    for headword, lines, where in entries:
        try:
            out, missing = render_entry(headword, lines, where, classics)
        except EntryError as e:
            print("ERROR", e)
            problems += 1
            continue
        for m in missing:
            print("MISSING", m)
            problems += 1
        print(f"== {headword}\n  " + "\n  ".join(out))
    order = read_list()
    heads = [h for h, _, _ in entries]
    if heads:
        try:
            first = order.index(heads[0])
            if order[first:first + len(heads)] != heads:
                print("ERROR headwords are not in the order of data/characters/list.txt")
                problems += 1
        except ValueError:
            print(f"ERROR {heads[0]} is not in data/characters/list.txt")
            problems += 1
    print(f"{len(entries)} entries, {problems} problems")
    return 1 if problems else 0


def build(output):
    paths = sorted(glob.glob(os.path.join(ENTRIES, "*.txt")))
    entries = [e for p in paths for e in parse(p)]
    order = read_list()
    heads = [h for h, _, _ in entries]
    if heads != order:
        diff = next((i for i, (a, b) in enumerate(zip(heads, order)) if a != b), min(len(heads), len(order)))
        sys.exit(f"build_entries: entry {diff + 1} is {heads[diff] if diff < len(heads) else 'missing'}, "
                 f"the list has {order[diff] if diff < len(order) else 'nothing'} "
                 f"({len(heads)} entries, {len(order)} in the list)")
    classics = load_classics(heads)
    records, failures = [], []
    for headword, lines, where in entries:
        try:
            out, missing = render_entry(headword, lines, where, classics)
        except EntryError as e:
            failures.append(str(e))
            continue
        failures.extend(missing)
        records.append(headword + "\n" + "\n".join(out) + "\n")
    if failures:
        sys.exit("build_entries:\n" + "\n".join(failures[:50]))
    tmp = output + ".tmp"
    with open(tmp, "w", encoding="utf-8", newline="\n") as f:
        f.write("%%\n".join(records))
    os.replace(tmp, output)


def main(argv):
    if len(argv) >= 3 and argv[1] == "--check":
        sys.exit(check(argv[2:]))
    if len(argv) != 2:
        sys.exit("usage: build_entries.py OUTPUT | --check FILE...")
    build(argv[1])


if __name__ == "__main__":
    main(sys.argv)

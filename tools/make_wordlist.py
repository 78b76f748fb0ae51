#!/usr/bin/env python3
"""Build the embedded word list resource.

usage: make_wordlist.py <in.txt> <out.bin>

The source is UTF-8, one "word-meaning" entry per line.  The output is GBK:
entries joined by CR LF, no line end after the last entry, one NUL at the end.
A blank line in the source stands for one extra CR glued to the entry before
it: the resource carries "...\\r\\r\\n" at that point and readers must cope.
"""
import sys


def fail(msg):
    sys.exit("make_wordlist: " + msg)


def build(text):
    """Return the resource bytes for the source text; exit on bad input."""
    if text.endswith("\n"):
        text = text[:-1]
    lines = text.split("\n")
    pieces = []  # encoded entries; a blank line adds CR to the one before
    for no, line in enumerate(lines, 1):
        if line == "":
            if no == 1 or no == len(lines):
                fail(f"line {no}: a blank line must sit between two entries")
            pieces[-1] += b"\r"
            continue
        bad = [c for c in line if c < "\x80" and c != "-"]
        if bad:
            fail(f"line {no}: ASCII character {bad[0]!r} is not allowed")
        if line.count("-") != 1:
            fail(f"line {no}: needs exactly one hyphen, has {line.count('-')}")
        try:
            pieces.append(line.encode("gbk"))
        except UnicodeEncodeError as e:
            fail(f"line {no}: {e.object[e.start]!r} has no GBK code")
    return b"\r\n".join(pieces) + b"\0"


def main(argv):
    if len(argv) != 3:
        sys.exit("usage: make_wordlist.py <in.txt> <out.bin>")
    try:
        with open(argv[1], encoding="utf-8", newline="") as f:
            text = f.read()
    except UnicodeDecodeError as e:
        fail(f"{argv[1]} is not UTF-8 ({e.reason} at byte {e.start})")
    data = build(text)
    with open(argv[2], "wb") as f:
        f.write(data)


if __name__ == "__main__":
    main(sys.argv)

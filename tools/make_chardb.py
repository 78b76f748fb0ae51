#!/usr/bin/env python3
"""Builds charlook's character table (an SQLite file) from a UTF-8 source.

    make_chardb.py SOURCE OUTPUT

The source format is described in data/characters/README.md. The output is
reproducible: fixed page size and encoding, rows inserted in order with
explicit numbers, no timestamps, and a final VACUUM.
"""
import os
import sqlite3
import sys

SEPARATOR = "%%"
BREAK = "<br>"


def parse(text):
    """Yields (headword, explanation or None) in source order."""
    records, current = [], []
    for line in text.split("\n"):
        line = line.rstrip("\r")
        if line == SEPARATOR:
            records.append(current)
            current = []
        else:
            current.append(line)
    records.append(current)

    for lines in records:
        while lines and not lines[0].strip():
            lines.pop(0)
        while lines and not lines[-1].strip():
            lines.pop()
        if not lines:
            continue
        headword = lines[0].strip()
        body = [line.rstrip() for line in lines[1:]]
        yield headword, (BREAK.join(body) if body else None)


def build(source, output):
    with open(source, encoding="utf-8-sig") as f:
        entries = list(parse(f.read()))
    if not entries:
        sys.exit(f"make_chardb: no entries in {source}")

    tmp = output + ".tmp"
    for path in (tmp, tmp + "-journal"):
        if os.path.exists(path):
            os.remove(path)
    con = sqlite3.connect(tmp)
    try:
        con.execute("PRAGMA page_size = 4096")
        con.execute("PRAGMA encoding = 'UTF-8'")
        con.execute("PRAGMA journal_mode = DELETE")
        con.execute('CREATE TABLE data ("编号" INTEGER PRIMARY KEY, "标题" TEXT, "内容" TEXT)')
        con.executemany(
            'INSERT INTO data ("编号", "标题", "内容") VALUES (?, ?, ?)',
            [(number, head, body) for number, (head, body) in enumerate(entries, start=1)],
        )
        con.commit()
        con.execute("VACUUM")
    finally:
        con.close()
    os.replace(tmp, output)


def main(argv):
    if len(argv) != 3:
        sys.exit("usage: make_chardb.py SOURCE OUTPUT")
    build(argv[1], argv[2])


if __name__ == "__main__":
    main(sys.argv)

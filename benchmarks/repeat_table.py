#!/usr/bin/env python3
"""Makes a character table of COUNT rows from a smaller one, for timing.

    repeat_table.py SOURCE_DB OUTPUT_DB COUNT

The explanations of SOURCE_DB are repeated in order, in the same schema and
file layout. Every row gets a headword of its own: a character that occurs
nowhere in SOURCE_DB, so a search for one headword finds exactly one row.
"""
import os
import sqlite3
import sys


def unused_characters(rows, count):
    used = set()
    for head, body in rows:
        used.update(head or "")
        used.update(body or "")
    # CJK Unified Ideographs up to U+9FA5: all of them are in GBK.
    chars = [chr(c) for c in range(0x4E00, 0x9FA6) if chr(c) not in used]
    if len(chars) < count:
        sys.exit("repeat_table: not enough unused characters")
    return chars[:count]


def main(argv):
    if len(argv) != 4:
        sys.exit("usage: repeat_table.py SOURCE_DB OUTPUT_DB COUNT")
    source, output, count = argv[1], argv[2], int(argv[3])
    con = sqlite3.connect(f"file:{source}?mode=ro", uri=True)
    try:
        schema = [sql for (sql,) in con.execute(
            "SELECT sql FROM sqlite_master WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite_%' ORDER BY rowid")]
        page_size = con.execute("PRAGMA page_size").fetchone()[0]
        encoding = con.execute("PRAGMA encoding").fetchone()[0]
        rows = con.execute('SELECT "标题", "内容" FROM data ORDER BY "编号"').fetchall()
    finally:
        con.close()
    if not rows:
        sys.exit(f"repeat_table: no rows in {source}")

    heads = unused_characters(rows, count)
    tmp = output + ".tmp"
    for path in (tmp, tmp + "-journal"):
        if os.path.exists(path):
            os.remove(path)
    out = sqlite3.connect(tmp)
    try:
        out.execute(f"PRAGMA page_size = {int(page_size)}")
        out.execute(f"PRAGMA encoding = '{encoding}'")
        for sql in schema:
            out.execute(sql)
        out.executemany(
            'INSERT INTO data ("编号", "标题", "内容") VALUES (?, ?, ?)',
            [(i + 1, heads[i], rows[i % len(rows)][1]) for i in range(count)])
        out.commit()
        out.execute("VACUUM")
    finally:
        out.close()
    os.replace(tmp, output)


if __name__ == "__main__":
    main(sys.argv)

#!/usr/bin/env python3
"""Writes the licence notices of the data sources that charlook's table is
built from, taken from the installed pinned packages themselves.

    make_notices.py OUTPUT
"""
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
NODE = os.path.join(ROOT, "tools/node/node_modules")

SOURCES = [
    ("chinese-poetry (npm), the classics: counted for the choice of characters and quoted",
     [os.path.join(NODE, "chinese-poetry/LICENSE")]),
    ("pinyin-pro (npm), readings: the table's order and the first draft of its readings",
     [os.path.join(NODE, "pinyin-pro/LICENSE")]),
    ("OpenCC (Debian opencc, libopencc-data), traditional to simplified conversion of the classics",
     ["/usr/share/doc/libopencc-data/copyright", "/usr/share/common-licenses/Apache-2.0"]),
    ("Unicode Character Database, Unihan (Debian unicode-data): variants and stroke counts",
     ["/usr/share/doc/unicode-data/copyright"]),
]


def main(argv):
    if len(argv) != 2:
        sys.exit("usage: make_notices.py OUTPUT")
    parts = ["Charlook: notices of the data sources of its character table.\n"
             "The explanations are written by the Charlook team; the quotations are taken\n"
             "unchanged (simplified characters) from the classics of chinese-poetry.\n"]
    for title, files in SOURCES:
        parts.append("=" * 72 + "\n" + title + "\n" + "=" * 72 + "\n")
        for path in files:
            with open(path, encoding="utf-8") as f:
                parts.append(f.read().rstrip() + "\n\n")
    text = "".join(parts).replace("\r\n", "\n").replace("\n", "\r\n")
    with open(argv[1] + ".tmp", "w", encoding="utf-8-sig", newline="") as f:
        f.write(text)
    os.replace(argv[1] + ".tmp", argv[1])


if __name__ == "__main__":
    main(sys.argv)

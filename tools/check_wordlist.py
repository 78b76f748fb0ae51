#!/usr/bin/env python3
"""Check the word list source (and optionally the built resource).

usage: check_wordlist.py <in.txt> [<out.bin>]

Prints every fact that does not hold and exits 1; exits 0 when all hold.
Pinyin order itself is not checked here (no pinyin data in the repo); the
anchors that the order pins down are.
"""
import collections
import sys

ENTRIES, SINGLES, TOTAL_CHARS, BIN_SIZE = 862, 482, 5243, 11348
LONG_LENGTHS = {2: 274, 3: 105, 4: 1}
FIRST = ["安-怎么", "案-桌子", "暴-突然"]
LAST_SINGLE, FIRST_LONG, LAST = "坐-坐下来", "案牍-官府的公文", "子云亭-扬子云的亭子"
DOUBLED = set("而伐孚盖故加绝啮窍生时食也致")
LINE_MATCHES = {"者": 12, "而": 13, "之": 31, "乎": 2}
HU_LINES = {"亦易乎-也容易了", "乎-呢"}


def check_text(text, problems):
    """Check the source text; return its entries (blank line removed)."""
    def need(ok, msg):
        if not ok:
            problems.append(msg)

    need("\r" not in text, "source has CR characters (want LF only)")
    need(text.endswith(LAST + "\n") and not text.endswith("\n\n"),
         "source must end with the last entry and one LF")
    lines = text.rstrip("\n").split("\n")
    blanks = [i for i, l in enumerate(lines) if l == ""]
    need(len(blanks) == 1 and 0 < blanks[0] < len(lines) - 1
         and lines[blanks[0] - 1] == LAST_SINGLE and lines[blanks[0] + 1] == FIRST_LONG,
         f"want one blank line, between {LAST_SINGLE} and {FIRST_LONG}")
    entries = [l for l in lines if l != ""]
    need(len(entries) == ENTRIES, f"{len(entries)} entries, want {ENTRIES}")

    for e in entries:
        if e.count("-") != 1 or e.startswith("-") or e.endswith("-"):
            problems.append(f"{e}: want word, one hyphen, meaning")
        ascii_chars = [c for c in e if c < "\x80" and c != "-"]
        if ascii_chars:
            problems.append(f"{e}: ASCII {ascii_chars[0]!r}")
        for c in e.replace("-", ""):
            try:
                if len(c.encode("gbk")) != 2:
                    problems.append(f"{e}: {c!r} is not two GBK bytes")
            except UnicodeEncodeError:
                problems.append(f"{e}: {c!r} has no GBK code")
        if not 3 <= len(e) <= 37:
            problems.append(f"{e}: length {len(e)} outside 3..37")
        if e.count("“") != e.count("”") or e.find("“") > e.find("”"):
            problems.append(f"{e}: unpaired quotation marks")
    lengths = [len(e) for e in entries]
    need(3 in lengths and 37 in lengths, "want an entry of length 3 and one of 37")
    need(sum(lengths) == TOTAL_CHARS, f"total length {sum(lengths)}, want {TOTAL_CHARS}")
    need(any("“" in e.split("-", 1)[-1] for e in entries), "no meaning has “")

    words = [e.split("-", 1)[0] for e in entries]
    singles, longs = words[:SINGLES], words[SINGLES:]
    need(all(len(w) == 1 for w in singles), f"first {SINGLES} words must be single characters")
    got = dict(collections.Counter(len(w) for w in longs))
    need(got == LONG_LENGTHS, f"longer word lengths {got}, want {LONG_LENGTHS}")
    need(entries[:3] == FIRST, f"first entries {entries[:3]}, want {FIRST}")
    need(entries[SINGLES - 1:SINGLES + 1] == [LAST_SINGLE, FIRST_LONG],
         f"want {LAST_SINGLE} then {FIRST_LONG} at the single/longer boundary")
    need(entries[-1:] == [LAST], f"last entry must be {LAST}")
    counts = collections.Counter(words)
    twice = {w for w, n in counts.items() if n == 2}
    need(twice == DOUBLED and max(counts.values()) <= 2,
         f"words listed twice: {''.join(sorted(twice))}; want {''.join(sorted(DOUBLED))}")
    need(len(counts) == ENTRIES - len(DOUBLED), f"{len(counts)} distinct words")

    for ch, want in LINE_MATCHES.items():
        hit = [e for e in entries if ch in e]
        need(len(hit) == want, f"{ch} in {len(hit)} lines, want {want}")
        # a naive byte search over GBK must find the same lines
        raw = [e for e in entries if ch.encode("gbk") in e.encode("gbk", "replace")]
        need(raw == hit, f"{ch}: GBK byte search finds other lines: {set(raw) ^ set(hit)}")
    need({e for e in entries if "乎" in e} == HU_LINES, f"乎 must be only in {HU_LINES}")
    return entries


def check_bin(data, text, problems):
    def need(ok, msg):
        if not ok:
            problems.append("bin: " + msg)

    need(len(data) == BIN_SIZE, f"{len(data)} bytes, want {BIN_SIZE}")
    need(data.endswith((LAST + "\0").encode("gbk")) and data.count(b"\0") == 1,
         "must end with the last entry and exactly one NUL")
    need((LAST_SINGLE + "\r\r\n" + FIRST_LONG).encode("gbk") in data, "missing CR CR LF after 坐-坐下来")
    crlf, cr = data.count(b"\r\n"), data.count(b"\r")
    need(crlf == ENTRIES - 1 and cr == ENTRIES,
         f"{crlf} CR LF and {cr} CR, want {ENTRIES - 1} and {ENTRIES}")
    need(data.count(b"\n") == data.count(b"\r\n"), "LF without CR")
    expected = text.rstrip("\n").replace("\n", "\r\n").replace("\r\n\r\n", "\r\r\n") + "\0"
    need(data == expected.encode("gbk", "replace"), "bytes differ from the source")


def main(argv):
    if len(argv) not in (2, 3):
        sys.exit("usage: check_wordlist.py <in.txt> [<out.bin>]")
    problems = []
    with open(argv[1], "rb") as f:
        raw = f.read()
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError as e:
        sys.exit(f"FAIL: source is not UTF-8 ({e.reason} at byte {e.start})")
    entries = check_text(text, problems)
    if len(argv) == 3:
        with open(argv[2], "rb") as f:
            check_bin(f.read(), text, problems)
    for p in problems:
        print("FAIL:", p)
    if problems:
        return 1
    print(f"ok: {len(entries)} entries, {sum(map(len, entries))} characters"
          + (", resource matches" if len(argv) == 3 else ""))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

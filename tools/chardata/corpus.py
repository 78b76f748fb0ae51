"""The classics that charlook's character table is counted over and quoted from.

Reads the pinned npm package chinese-poetry, turns every text into simplified
characters with Debian's OpenCC (t2s), and cuts it into sentences. Each
sentence remembers the work it comes from, named the way the table names it:
《论语•学而》, 《诗经•周南•关雎》, 《大学》, 韩愈《师说》, 杜甫《春望》.
"""
import glob
import json
import os
import re
import subprocess
import tempfile

DOT = "\u2022"

# Priority of a work when several hold a wanted phrase: the pre-Qin classics
# first, then the prose anthology, the Chu songs, primers and Tang poems.
PRIORITY = {"lunyu": 0, "mengzi": 1, "shijing": 2, "daxue": 3, "zhongyong": 3,
            "guwen": 4, "chuci": 5, "tang300": 6, "mengxue": 7, "tang": 8}

# Groups weighed equally when characters are counted.
GROUP = {"lunyu": "prose", "mengzi": "prose", "daxue": "prose", "zhongyong": "prose",
         "shijing": "poetry", "chuci": "poetry", "guwen": "guwen", "tang": "tang"}

MENGXUE = {"sanzijing-new.json": "三字经", "qianziwen.json": "千字文",
           "zengguangxianwen.json": "增广贤文", "zhuzijiaxun.json": "朱子家训"}


def _gbk(ch):
    try:
        ch.encode("gbk")
        return True
    except UnicodeEncodeError:
        return False


def _pieces(root):
    """Yields (kind, label parts, paragraphs) in a fixed order; texts still unconverted."""
    d = os.path.join(root, "dist")
    for item in json.load(open(os.path.join(d, "lunyu/lunyu.json"), encoding="utf-8")):
        yield "lunyu", ["论语", item["chapter"].removesuffix("篇")], item["paragraphs"]
    for item in json.load(open(os.path.join(d, "shijing/shijing.json"), encoding="utf-8")):
        part = item["section"] if item["chapter"] == "国风" else item["chapter"]
        yield "shijing", ["诗经", part, item["title"]], item["content"]
    for item in json.load(open(os.path.join(d, "sishuwujing/mengzi.json"), encoding="utf-8")):
        yield "mengzi", ["孟子", item["chapter"]], item["paragraphs"]
    for name, kind, work in (("daxue", "daxue", "大学"), ("zhongyong", "zhongyong", "中庸")):
        item = json.load(open(os.path.join(d, f"sishuwujing/{name}.json"), encoding="utf-8"))
        yield kind, [work], item["paragraphs"]
    for item in json.load(open(os.path.join(d, "chuci/chuci.json"), encoding="utf-8")):
        parts = ["楚辞", item["title"]] if item["title"] == item["section"] else ["楚辞", item["section"], item["title"]]
        yield "chuci", parts, item["content"]
    guwen = json.load(open(os.path.join(d, "mengxue/guwenguanzhi.json"), encoding="utf-8"))
    for volume in guwen["content"]:
        for item in volume["content"]:
            source = (item.get("source") or "").strip()
            title = item["chapter"].strip()
            if source.startswith("《"):
                parts = [p for p in re.split("[·•・]", source.strip("《》"))] + [title]
                yield "guwen", parts, item["paragraphs"]
            else:
                author = source.strip("()（）") or item.get("author", "").split("：")[-1].split("·")[-1].strip()
                yield "guwen", ["@" + author, title], item["paragraphs"]
    tang300 = json.load(open(os.path.join(d, "mengxue/tangshisanbaishou.json"), encoding="utf-8"))
    for group in tang300["content"]:
        for item in group["content"]:
            yield "tang300", ["@" + item["author"], item["chapter"]], item["paragraphs"]
    for file, work in MENGXUE.items():
        item = json.load(open(os.path.join(d, "mengxue", file), encoding="utf-8"))
        paragraphs = item.get("paragraphs") or [p for c in item["content"] for p in c["paragraphs"]]
        yield "mengxue", [work], paragraphs
    files = sorted(glob.glob(os.path.join(d, "quantangshi/poet.tang.*.json")),
                   key=lambda p: int(p.rsplit(".", 2)[-2]))
    for path in files:
        for item in json.load(open(path, encoding="utf-8")):
            yield "tang", ["@" + item["author"], item["title"]], item["paragraphs"]


def _to_simplified(lines):
    """OpenCC t2s over all lines at once; a converted character outside GBK
    (a newer standard form) falls back to the original one where lines align."""
    with tempfile.TemporaryDirectory() as tmp:
        src, dst = os.path.join(tmp, "in.txt"), os.path.join(tmp, "out.txt")
        with open(src, "w", encoding="utf-8") as f:
            for line in lines:
                f.write(line.replace("\n", " ") + "\n")
        subprocess.run(["opencc", "-c", "t2s.json", "-i", src, "-o", dst], check=True)
        with open(dst, encoding="utf-8") as f:
            out = f.read().split("\n")[:len(lines)]
    if len(out) != len(lines):
        raise SystemExit("corpus: OpenCC changed the number of lines")
    fixed = []
    for before, after in zip(lines, out):
        if len(before) == len(after):
            after = "".join(a if _gbk(a) or not _gbk(b) else b for a, b in zip(after, before))
        fixed.append(after)
    return fixed


def _label(parts):
    parts = [re.sub(r"[·・\s]+", DOT, NOTES.sub("", p)).strip(DOT) for p in parts if p and p.strip()]
    parts = [re.sub(r"[「」『』“”《》〈〉]", "", p) for p in parts if p]
    if parts[0].startswith("@"):
        author = "佚名" if parts[0] in ("@不详", "@无名氏") else parts[0][1:]
        return author + "《" + DOT.join(parts[1:]) + "》"
    return "《" + DOT.join(parts) + "》"


NOTES = re.compile(r"（[^）]*）|\([^)]*\)|〔[^〕]*〕|\[[^\]]*\]|【[^】]*】")
SENTENCE = re.compile(r"[^。！？!?]*[。！？!?]+|[^。！？!?]+$")


def sentences(paragraph):
    text = NOTES.sub("", paragraph)
    text = re.sub(r"[“”‘’「」『』\"'\s]", "", text)
    return [s for s in SENTENCE.findall(text) if s.strip("。！？!?，、；：")]


def build(root):
    """Returns a list of works: dicts with kind, label and sentences (simplified)."""
    pieces = list(_pieces(root))
    flat = []
    for _, parts, paragraphs in pieces:
        flat.extend(parts)
        flat.extend(paragraphs)
    converted = iter(_to_simplified(flat))
    works = []
    for kind, parts, paragraphs in pieces:
        parts = [next(converted) for _ in parts]
        paragraphs = [next(converted) for _ in paragraphs]
        text = [s for p in paragraphs for s in sentences(p)]
        works.append({"kind": kind, "label": _label(parts), "sentences": text})
    return works


def load(root, cache):
    """The corpus, from the cache when it is newer than the package."""
    stamp = os.path.join(root, "package.json")
    if os.path.exists(cache) and os.path.getmtime(cache) >= os.path.getmtime(stamp) \
            and os.path.getmtime(cache) >= os.path.getmtime(__file__):
        with open(cache, encoding="utf-8") as f:
            return json.load(f)
    works = build(root)
    os.makedirs(os.path.dirname(cache) or ".", exist_ok=True)
    with open(cache + ".tmp", "w", encoding="utf-8") as f:
        json.dump(works, f, ensure_ascii=False)
    os.replace(cache + ".tmp", cache)
    return works

"""Finds quotations in the classics: a short clause run around a phrase."""
import re

PUNCT = "，。！？；：、,!?;:"
CLAUSE = re.compile(r"[^，。！？；：、,!?;:]+[，。！？；：、,!?;:]*")
PLAIN = re.compile(r"[\u3400-\u9fff，。！？；：、《》·•]+")
MIN_LEN = 8
FORBIDDEN = set("#<>～\u3000")


def gbk(text):
    try:
        text.encode("gbk")
        return True
    except UnicodeEncodeError:
        return False


def quotable(sentence, label):
    return (PLAIN.fullmatch(sentence) is not None and gbk(sentence.replace("•", ""))
            and gbk(label.replace("•", "")) and not FORBIDDEN & set(sentence))


class Corpus:
    """Sentences of the works, indexed by the characters that headwords need."""

    def __init__(self, works, priority, wanted):
        self.labels, self.entries = [], []
        self.index = {ch: [] for ch in wanted}
        for w, work in enumerate(works):
            self.labels.append(work["label"])
            rank = priority[work["kind"]]
            for s in work["sentences"]:
                s = s.replace("!", "！").replace("?", "？")
                if not quotable(s, work["label"]):
                    continue
                sid = len(self.entries)
                self.entries.append((rank, len(s), sid, w, s))
                for ch in set(s):
                    if ch in self.index:
                        self.index[ch].append(sid)

    def _ranked(self, ch):
        """Sentence ids holding ch, best first: higher-priority work, then shorter."""
        ids = self.index.get(ch, [])
        if ids and not isinstance(ids, tuple):
            ids = tuple(sorted(ids, key=lambda i: self.entries[i][:3]))
            self.index[ch] = ids
        return ids

    def find(self, headword, phrase):
        """The best sentence holding the phrase (punctuation ignored): (label, sentence, start, end) or None."""
        bare = strip(phrase)
        if not bare:
            return None
        for sid in self._ranked(headword[0]):
            _, _, _, w, s = self.entries[sid]
            if bare[0] not in s or bare[-1] not in s:
                continue
            at = locate(s, bare)
            if at is not None and headword in s[at[0]:at[1]]:
                return self.labels[w], s, at[0], at[1]
        return None

    def samples(self, ch, limit=12, per_kind=2):
        """Short sentences holding ch, diverse over works, for an author to choose from."""
        chosen, kinds = [], {}
        for sid in self._ranked(ch):
            rank, length, _, w, s = self.entries[sid]
            if length > 32 or kinds.get(rank, 0) >= per_kind:
                continue
            kinds[rank] = kinds.get(rank, 0) + 1
            chosen.append((self.labels[w], s))
            if len(chosen) == limit:
                break
        return chosen


def strip(text):
    return "".join(c for c in text if c not in PUNCT and c not in "《》“”‘’ ")


def locate(sentence, bare):
    """Span of bare (a phrase without punctuation) in sentence, punctuation skipped."""
    at = sentence.find(bare)
    if at >= 0:
        return at, at + len(bare)
    keep = [i for i, c in enumerate(sentence) if c not in PUNCT and c not in "《》"]
    flat = "".join(sentence[i] for i in keep)
    at = flat.find(bare)
    if at < 0 or not bare:
        return None
    return keep[at], keep[at + len(bare) - 1] + 1


def excerpt(sentence, start, end):
    """The clauses around [start, end), widened to a readable length, closed by a full stop."""
    clauses = [(m.start(), m.end()) for m in CLAUSE.finditer(sentence)]
    first = next(i for i, (a, b) in enumerate(clauses) if b > start)
    last = next(i for i, (a, b) in enumerate(clauses) if b >= end)
    # Widen within the sentence: back over a comma first (the context reads
    # better before the phrase), never back across a semicolon.
    while clauses[last][1] - clauses[first][0] < MIN_LEN:
        if first > 0 and sentence[clauses[first][0] - 1] in "，、：,:":
            first -= 1
        elif last + 1 < len(clauses):
            last += 1
        elif first > 0:
            first -= 1
        else:
            break
    text = sentence[clauses[first][0]:clauses[last][1]]
    text = text.rstrip("，、；：,;:")
    if not text or text[-1] not in "。！？":
        text += "。"
    return text


def render(label, sentence, start, end, headword):
    quote = excerpt(sentence, start, end).replace(headword, "～")
    return f"{label}：“{quote}”"

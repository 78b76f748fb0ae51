"""Tests of the character-table tools: quotation cutting, entry checking, and
that the same inputs build the same table bytes."""
import hashlib
import os
import subprocess
import sys
import tempfile
import textwrap
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools/chardata"))
import build_entries  # noqa: E402
import quotes  # noqa: E402


class Excerpts(unittest.TestCase):
    def test_clauses_around_the_phrase(self):
        cases = [
            # sentence, phrase, headword, quotation
            ("子曰：学而时习之，不亦说乎？", "不亦说乎", "说", "学而时习之，不亦～乎？"),
            ("见兔而顾犬，未为晚也；亡羊而补牢，未为迟也。", "亡羊而补牢", "亡", "～羊而补牢，未为迟也。"),
            ("暴其民甚，则身弑国亡；不甚，则身危国削。", "国亡", "亡", "暴其民甚，则身弑国～。"),
            ("天地玄黄", "天地", "天", "～地玄黄。"),
            ("参差荇菜，左右流之。", "参差荇菜", "参差", "～荇菜，左右流之。"),
            ("说大人，则藐之。", "说大人则藐之", "说", "～大人，则藐之。"),  # punctuation ignored
        ]
        for sentence, phrase, headword, expected in cases:
            with self.subTest(phrase=phrase):
                start, end = quotes.locate(sentence, quotes.strip(phrase))
                self.assertEqual(quotes.excerpt(sentence, start, end).replace(headword, "～"), expected)

    def test_the_best_sentence_comes_from_the_earlier_classic_then_the_shorter(self):
        works = [
            {"kind": "tang", "label": "某《诗》", "sentences": ["学而时习之。"]},
            {"kind": "lunyu", "label": "《论语•学而》", "sentences": ["学而时习之，不亦说乎？", "学而时习之。"]},
            {"kind": "lunyu", "label": "《论语•外篇》", "sentences": ["学而时习之𠀀。"]},  # outside GBK
        ]
        classics = quotes.Corpus(works, {"tang": 8, "lunyu": 0}, {"学", "习"})
        self.assertEqual(classics.find("学", "学而时习")[:2], ("《论语•学而》", "学而时习之。"))
        self.assertIsNone(classics.find("学", "不在其中"))
        self.assertIsNone(classics.find("习", "学而"), "the phrase must hold the headword")


class Entries(unittest.TestCase):
    def render(self, text):
        works = [{"kind": "lunyu", "label": "《论语•学而》", "sentences": ["学而时习之，不亦说乎？"]}]
        classics = quotes.Corpus(works, {"lunyu": 0}, {"说", "学"})
        with tempfile.NamedTemporaryFile("w", suffix=".txt", encoding="utf-8", delete=False) as f:
            f.write(textwrap.dedent(text))
        try:
            (head, lines, where), = build_entries.parse(f.name)
            return build_entries.render_entry(head, lines, where, classics)
        finally:
            os.remove(f.name)

    def test_senses_are_numbered_per_reading_and_quoted(self):
        out, missing = self.render("""\
            == 说
            shuō
            <动>解说，陈述。
            <名>言论，主张。
            yuè
            <形>高兴，喜悦。@不亦说乎
            【注】后来写作“悦”。@没有这一句
            """)
        self.assertEqual(out, ["shuō", "①<动>解说，陈述。", "②<名>言论，主张。", "yuè",
                               "①<形>高兴，喜悦。《论语•学而》：“学而时习之，不亦～乎？”",
                               "【注】后来写作“悦”。"])
        self.assertEqual(len(missing), 1)

    def test_malformed_entries_are_refused(self):
        cases = {
            "no reading first": "== 学\n<动>学习，效法。@学而时习之\n",
            "unknown tag": "== 学\nxué\n<形动>学习，效法。\n",
            "text outside a sense": "== 学\nxué\n学习，效法，仿效。\n",
            "swung dash written by hand": "== 学\nxué\n<动>～习，效法，仿效。\n",
            "outside GBK": "== 学\nxué\n<动>学习，效法𠀀。\n",
            "too short": "== 学\nxué\n<动>学。\n",
        }
        for name, text in cases.items():
            with self.subTest(name):
                with self.assertRaises(build_entries.EntryError):
                    self.render(text)


class Reproducible(unittest.TestCase):
    def test_two_builds_give_the_same_bytes(self):
        scratch = os.environ.get("CHARDATA_SCRATCH") or tempfile.gettempdir()
        digests = []
        for seed in ("1", "2"):  # set and dict orders must not leak into the output
            with tempfile.TemporaryDirectory(dir=scratch) as tmp:
                env = dict(os.environ, PYTHONHASHSEED=seed)
                source, table = os.path.join(tmp, "characters.txt"), os.path.join(tmp, "chardb.db")
                subprocess.run([sys.executable, os.path.join(ROOT, "tools/chardata/build_entries.py"), source],
                               env=env, check=True)
                subprocess.run([sys.executable, os.path.join(ROOT, "tools/make_chardb.py"), source, table],
                               env=env, check=True)
                with open(table, "rb") as f:
                    digests.append(hashlib.sha256(f.read()).hexdigest())
        self.assertEqual(digests[0], digests[1])


if __name__ == "__main__":
    unittest.main()

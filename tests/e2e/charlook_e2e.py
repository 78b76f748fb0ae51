"""charlook from start to close, as a user drives it: the full list, a typed
keyword, a search without hits, a Chinese keyword, a click on a headword,
copying its explanation, a web link, and closing."""

import argparse
import re

from e2e_support import Session, check, run, wait_until

TITLE = "Charlook工具 1.0.20100813"
APP_TITLE = "Charlook"
VERSION = "1.0.20100813"
PROMPT = "请输入搜索关键词"
NOT_FOUND = "对不起没有找到相关信息！请重新输入关键词"
COPIED = "该信息已经拷贝到剪切板."
ES_MULTILINE = 0x0004
NO_SUCH_TEXT = "qzxqzx"


class LookupWindow:
    def __init__(self, session, window):
        self.s = session
        self.hwnd = window["hwnd"]
        self.pid = window["pid"]
        controls = session.probe.children(self.hwnd)

        def one(what, match):
            found = [c["hwnd"] for c in controls if match(c)]
            check(len(found) == 1, "%s: %d candidates" % (what, len(found)))
            return found[0]

        def button(text):
            return one(text, lambda c: c["cls"].lower() == "button" and c["text"] == text)

        self.grid = one("the grid", lambda c: c["cls"] == "SysListView32")
        self.status = one("the status bar", lambda c: c["cls"] == "msctls_statusbar32")
        self.keyword = one("the search box", lambda c: c["cls"].lower() == "edit" and c["text"] == PROMPT)
        self.memo = one("the explanation pane",
                        lambda c: c["cls"].lower() == "edit" and c["visible"] and c["style"] & ES_MULTILINE)
        self.search = button("搜索")
        self.copy = button("复制")
        self.online = button("在线版本")
        self.close = button("退出")

    def rows(self):
        return self.s.probe.call("lvcount", self.grid)["count"]

    def headword(self, row):
        return self.s.probe.call("lvtext", self.grid, row, 0)["text"]

    def status_text(self):
        return self.s.probe.call("sbtext", self.status, 0)["text"]

    def press(self, button):
        self.s.click_rect(self.s.probe.state(button)["rect"])

    def type_keyword(self, text):
        # A click into the box empties it first.
        self.press(self.keyword)
        wait_until(lambda: self.s.probe.text(self.keyword) == "", "the search box to empty")
        self.s.type(text)
        wait_until(lambda: self.s.probe.text(self.keyword) == text, "%r in the search box" % text)

    def wait_search_status(self, keyword):
        """The count from the status text "关于<keyword>的信息,共搜索到<n>条"."""
        pattern = re.compile("^关于%s的信息,共搜索到(\\d+)条$" % re.escape(keyword))
        match = wait_until(lambda: pattern.match(self.status_text()), "the status of the search for %r" % keyword)
        return int(match.group(1))


def scenario(argv):
    parser = argparse.ArgumentParser()
    for name in ("wine-run", "probe", "fake-bin", "program", "expected-rows", "online-address"):
        parser.add_argument("--" + name, required=True)
    args = parser.parse_args(argv)
    total = int(args.expected_rows)

    with Session(args.wine_run, args.probe, args.fake_bin) as s:
        database = s.probe.call("windir")["path"] + "\\_.dll"
        program = s.start(args.program)
        w = LookupWindow(s, s.main_window(program, s.wait_top_window(
            "the look-up window", lambda w: w["cls"] == "TForm1" and w["title"] == TITLE)))

        # Start: every headword listed and counted; the database unpacked.
        check(w.rows() == total, "rows at start: %d, expected %d" % (w.rows(), total))
        check(w.status_text() == "共%d条信息" % total, "status at start: %r" % w.status_text())
        check(s.probe.exists(database), "no _.dll in the Windows directory while the window is open")
        first = w.headword(0)
        check(first, "the first row has no headword")

        # A typed keyword: the grid and the status agree on its hits.
        w.type_keyword("br")
        w.press(w.search)
        hits = w.wait_search_status("br")
        check(hits >= 1 and w.rows() == hits, "'br': status says %d, grid shows %d" % (hits, w.rows()))

        # No hits: the message, the full list again, the status keeps the 0.
        w.type_keyword(NO_SUCH_TEXT)
        w.press(w.search)
        box = wait_until(lambda: s.message_box(w.pid), "the not-found message")
        check(box["title"] == APP_TITLE, "message box title: %r" % box["title"])
        check(s.message_box_text(box) == NOT_FOUND, "message: %r" % s.message_box_text(box))
        s.dismiss_message_box(box)
        wait_until(lambda: w.rows() == total, "the full list after a search without hits")
        check(w.wait_search_status(NO_SUCH_TEXT) == 0, "status after no hits: %r" % w.status_text())

        # A Chinese keyword (X input cannot type it): the first headword finds
        # its own entry first.
        s.probe.set_text(w.keyword, first)
        w.press(w.search)
        hits = w.wait_search_status(first)
        check(hits >= 1 and w.rows() == hits, "%r: status says %d, grid shows %d" % (first, hits, w.rows()))
        check(w.headword(0) == first, "first hit for %r: %r" % (first, w.headword(0)))

        # A click on it: the explanation with real line breaks.
        s.click_rect(s.probe.call("lvrect", w.grid, 0)["rect"])
        heading = '"%s"的解释:\r\n' % first
        explanation = wait_until(lambda: (lambda t: t if t.startswith(heading) else None)(s.probe.text(w.memo)),
                                 "the explanation of %r" % first)
        check("<br>" not in explanation and "#" not in explanation, "explanation: %r" % explanation)
        check(explanation.count("\r\n") >= 2, "explanation on one line: %r" % explanation)

        # Copy: the message, and the pane's text on the clipboard.
        w.press(w.copy)
        box = wait_until(lambda: s.message_box(w.pid), "the copied message")
        check(s.message_box_text(box) == COPIED, "message: %r" % s.message_box_text(box))
        s.dismiss_message_box(box)
        clipboard = wait_until(lambda: s.probe.call("clip").get("text"), "text on the clipboard")
        check(clipboard == explanation, "clipboard: %r" % clipboard)

        # A link goes to the desktop's opener with the version appended.
        w.press(w.online)
        opened = wait_until(s.opened, "the online edition to be opened")
        check(opened == [args.online_address + VERSION], "opened: %r" % opened)

        # Closing ends the program and deletes the database.
        w.press(w.close)
        wait_until(lambda: program.poll() is not None, "the program to end")
        check(program.returncode == 0, "exit code %r" % program.returncode)
        check(not s.probe.exists(database), "_.dll left in the Windows directory")


if __name__ == "__main__":
    run(scenario)

"""wordlook from start to close, as a user drives it: the first search, a
typed word with Enter, the refusal of an empty box, and the frame's own
minimise, maximise and close buttons."""

import argparse
import os

from e2e_support import Session, check, run, wait_until

TITLE = "Wordlook V4.82"
SPLASH_TITLE = "请您稍候..."
EMPTY_KEY_MESSAGE = "你没有输入你要查询的古文汉字。"
HTSYSMENU = 3
SC_RESTORE = 0xF120
WM_SYSCOMMAND = 0x0112
ES_MULTILINE = 0x0004
# Caption row through the middle of the caption buttons.
BUTTON_ROW_Y = 15
# The buttons sit at the right end of the caption.
BUTTON_SCAN_WIDTH = 200


def result_entries(text):
    """The lines of a result text, checked against its layout: CR LF first,
    then two blanks, the line and two CR LF for each."""
    check(text.startswith("\r\n"), "result text does not start with CR LF: %r" % text[:20])
    pieces = text[2:].split("\r\n\r\n")
    check(pieces[-1] == "", "result text does not end with an empty line: %r" % text[-20:])
    check(all(p.startswith("  ") for p in pieces[:-1]), "result lines without two blanks: %r" % text)
    return [p[2:] for p in pieces[:-1]]


class MainWindow:
    def __init__(self, session, window):
        self.s = session
        self.hwnd = window["hwnd"]
        self.pid = window["pid"]
        controls = [c for c in session.probe.children(self.hwnd) if c["visible"]]
        edits = [c for c in controls if c["cls"].lower() == "edit"]
        self.txtFind = [c for c in edits if not c["style"] & ES_MULTILINE][0]["hwnd"]
        self.txtDemo = [c for c in edits if c["style"] & ES_MULTILINE][0]["hwnd"]
        self.labels = [c for c in controls if c["cls"].lower() == "static"]

    def state(self):
        return self.s.probe.state(self.hwnd)

    def layout(self):
        """Where the visible controls are, relative to the window."""
        left, top = self.state()["rect"][:2]
        return {c["hwnd"]: [c["rect"][0] - left, c["rect"][1] - top, c["rect"][2] - left, c["rect"][3] - top]
                for c in self.s.probe.children(self.hwnd) if c["visible"]}

    def search_with_enter(self, key):
        self.s.probe.set_text(self.txtFind, key)
        self.s.click_rect(self.s.probe.state(self.txtFind)["rect"])
        self.s.key("Return")

    def caption_buttons(self):
        """Screen centres of the minimise, maximise/restore and close buttons,
        found by hit-testing along the caption: three buttons of one size,
        side by side, close rightmost."""
        rect = self.state()["rect"]
        width = rect[2] - rect[0]
        runs = self.s.probe.call("hitrow", self.hwnd, BUTTON_ROW_Y, width - BUTTON_SCAN_WIDTH, width)["runs"]
        strips = [r for r in runs if r["code"] == HTSYSMENU]
        check(len(strips) == 1, "caption buttons not found along the caption: %r" % runs)
        left, right = strips[0]["from"], strips[0]["to"]
        size = (right - left) / 3
        return [(rect[0] + int(left + size * (k + 0.5)), rect[1] + BUTTON_ROW_Y) for k in range(3)]

    def press_caption_button(self, point):
        """Clicks a caption button in steps the frame has taken: it places a
        press by the cursor position, not by the message, and answers the
        press by nudging the pointer one pixel, a warp that a release must
        not overtake."""
        self.s.xdotool("mousemove", *point)
        wait_until(lambda: self.s.probe.call("hittest", self.hwnd)["code"] == HTSYSMENU,
                   "the frame to see the pointer on the caption button at %r" % (point,))
        self.s.xdotool("mousedown", 1)
        wait_until(lambda: self.s.pointer() != tuple(point), "the frame to take the press at %r" % (point,))
        self.s.xdotool("mouseup", 1)

    def wait_settled(self, what, condition):
        """Waits until the window's state meets condition and its rectangle
        holds still between two looks."""
        previous = [None]

        def settled():
            state = self.state()
            ok = condition(state) and state["rect"] == previous[0]
            previous[0] = state["rect"]
            return state if ok else None
        return wait_until(settled, what)


def scenario(argv):
    parser = argparse.ArgumentParser()
    for name in ("wine-run", "probe", "fake-bin", "program", "default-ad-text"):
        parser.add_argument("--" + name, required=True)
    args = parser.parse_args(argv)
    data_file = os.path.join(os.path.dirname(args.program), "wordlook.db")
    if os.path.exists(data_file):
        os.remove(data_file)

    with Session(args.wine_run, args.probe, args.fake_bin) as s:
        program = s.start(args.program)
        w = MainWindow(s, s.main_window(program, s.wait_top_window(
            "the main window", lambda w: w["cls"] == "WordlookForm" and w["title"] == TITLE)))
        wait_until(lambda: not [t for t in s.probe.top_windows()
                                if t["pid"] == w.pid and t["title"] == SPLASH_TITLE],
                   "the splash to go")

        # Start: the first ten seconds show the default announcement; the
        # first search lists the 12 lines with 者.
        check(any(l["text"] == args.default_ad_text for l in w.labels),
              "no label shows the default announcement: %r" % [l["text"] for l in w.labels])
        entries = result_entries(s.probe.text(w.txtDemo))
        check(len(entries) == 12 and all("者" in e for e in entries), "first result: %r" % entries)
        check(s.probe.text(w.txtFind) == "者", "txtFind after start: %r" % s.probe.text(w.txtFind))

        # A word and Enter: its lines, nothing typed into the box, no data file left.
        w.search_with_enter("乎")
        expected = "\r\n  乎-呢\r\n\r\n  亦易乎-也容易了\r\n\r\n"
        wait_until(lambda: s.probe.text(w.txtDemo) == expected, "the lines of 乎")
        check(s.probe.text(w.txtFind) == "乎", "Enter changed txtFind: %r" % s.probe.text(w.txtFind))
        check(not os.path.exists(data_file), "wordlook.db left after a search")

        # An empty box: the refusal, titled with the program's title; the
        # result stays and the focus goes back to the box.
        w.search_with_enter("")
        box = wait_until(lambda: s.message_box(w.pid), "the empty-key message")
        check(box["title"] == TITLE, "message box title: %r" % box["title"])
        check(s.message_box_text(box) == EMPTY_KEY_MESSAGE, "message: %r" % s.message_box_text(box))
        s.dismiss_message_box(box)
        wait_until(lambda: s.probe.call("focus", w.hwnd)["focus"] == w.txtFind, "the focus back in txtFind")
        check(s.probe.text(w.txtDemo) == expected, "the refusal changed the result")

        # Minimise: the program's own button; restore as a taskbar would.
        normal = w.state()
        layout = w.layout()
        minimise, maximise, close = w.caption_buttons()
        w.press_caption_button(minimise)
        wait_until(lambda: w.state()["iconic"], "the window to minimise")
        s.probe.call("post", w.hwnd, WM_SYSCOMMAND, SC_RESTORE, 0)
        w.wait_settled("the window to come back", lambda st: not st["iconic"] and st["rect"] == normal["rect"])
        check(w.layout() == layout, "minimise and restore moved controls")

        # Maximise. With no window manager on the display Wine moves the
        # window to the maximised place but leaves its X window at the old
        # size and may drop the maximised state again, so the restore button
        # is out of the pointer's reach; the move is what the program asked
        # for. A taskbar's restore brings the window back within reach.
        w.press_caption_button(maximise)
        w.wait_settled("the window to go to the maximised place",
                       lambda st: st["zoomed"] or (st["rect"][0] <= 0 and st["rect"][1] <= 0))
        s.probe.call("post", w.hwnd, WM_SYSCOMMAND, SC_RESTORE, 0)
        w.wait_settled("the window to leave the maximised state", lambda st: not st["zoomed"])

        # Close ends the program and leaves no data file.
        w.press_caption_button(w.caption_buttons()[2])
        wait_until(lambda: program.poll() is not None, "the program to end")
        check(program.returncode == 0, "exit code %r" % program.returncode)
        check(not os.path.exists(data_file), "wordlook.db left after the program ended")


if __name__ == "__main__":
    run(scenario)

"""Shared pieces of the end-to-end scenarios: the probe, the programs under
Wine, X input and waiting for conditions. Standard library only."""

import json
import os
import queue
import signal
import subprocess
import sys
import tempfile
import threading
import time

# Generous bound for anything the programs do; nothing waits a fixed time.
BOUND = 30.0
# How long a program left running by a failure gets to close.
CLOSE_BOUND = 10.0
WM_CLOSE = 0x0010


class ScenarioFailure(AssertionError):
    pass


def check(condition, message):
    if not condition:
        raise ScenarioFailure(message)


def wait_until(condition, what, bound=BOUND):
    """Polls condition until it gives a true value and returns that value."""
    deadline = time.monotonic() + bound
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise ScenarioFailure("timed out after %gs waiting for %s" % (bound, what))
        time.sleep(0.05)


def hex_text(text):
    return text.encode("utf-8").hex()


class Probe:
    """The probe program under Wine: one request line in, one JSON line out."""

    def __init__(self, wine_run, exe, env):
        self._process = subprocess.Popen(
            [wine_run, exe], stdin=subprocess.PIPE, stdout=subprocess.PIPE, env=env)
        self._replies = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self._process.stdout:
            self._replies.put(line)
        self._replies.put(None)

    def call(self, *words):
        request = " ".join(str(w) for w in words) + "\n"
        self._process.stdin.write(request.encode("ascii"))
        self._process.stdin.flush()
        try:
            line = self._replies.get(timeout=BOUND * 2)
        except queue.Empty:
            raise ScenarioFailure("the probe did not answer %r" % request.strip())
        if line is None:
            raise ScenarioFailure("the probe ended during %r" % request.strip())
        reply = json.loads(line)
        if not reply.pop("ok"):
            raise ScenarioFailure("probe %r: %s" % (request.strip(), reply["error"]))
        return reply

    def stop(self):
        try:
            self._process.stdin.write(b"quit\n")
            self._process.stdin.close()
            self._process.wait(timeout=BOUND)
        except (OSError, subprocess.TimeoutExpired):
            pass
        if self._process.poll() is None:
            self._process.kill()
            self._process.wait()

    # Conveniences over the raw requests.
    def top_windows(self):
        return self.call("top")["windows"]

    def children(self, hwnd):
        return self.call("children", hwnd)["windows"]

    def text(self, hwnd):
        return self.call("text", hwnd)["text"]

    def set_text(self, hwnd, text):
        return self.call("settext", hwnd, hex_text(text))

    def state(self, hwnd):
        return self.call("state", hwnd)

    def exists(self, path):
        return self.call("exists", hex_text(path))["exists"]


class Session:
    """One scenario: the probe, the programs it starts and the X display,
    all torn down at the end whatever happened."""

    def __init__(self, wine_run, probe_exe, fake_bin):
        self.wine_run = wine_run
        self._scratch = tempfile.TemporaryDirectory(prefix="quill-e2e-")
        self.opened_file = os.path.join(self._scratch.name, "opened.txt")
        self.env = dict(os.environ)
        # Links go to a stub that records the address: no browser, no network.
        self.env["PATH"] = fake_bin + os.pathsep + self.env.get("PATH", "")
        self.env["QUILL_E2E_OPENED"] = self.opened_file
        self._programs = []
        self._main_windows = {}
        self.probe = Probe(wine_run, probe_exe, self.env)
        # The display wine-run chose (it starts a virtual one when there is none).
        self.display = self.probe.call("hello")["display"]
        self.env["DISPLAY"] = self.display

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        # A program left running by a failure is first asked to close, so it
        # can take its files away; killed if it does not.
        for program in self._programs:
            if program.poll() is None and program in self._main_windows:
                try:
                    self.probe.call("post", self._main_windows[program], WM_CLOSE, 0, 0)
                    program.wait(timeout=CLOSE_BOUND)
                except (ScenarioFailure, OSError, subprocess.TimeoutExpired):
                    pass
            if program.poll() is None:
                program.kill()
                program.wait()
        self.probe.stop()
        self._scratch.cleanup()
        return False

    def start(self, exe):
        program = subprocess.Popen([self.wine_run, exe], stdin=subprocess.DEVNULL, env=self.env,
                                   cwd=os.path.dirname(exe))
        self._programs.append(program)
        return program

    def main_window(self, program, window):
        """Names the program's main window, which a failed scenario closes."""
        self._main_windows[program] = window["hwnd"]
        return window

    def opened(self):
        try:
            with open(self.opened_file, encoding="utf-8") as f:
                return f.read().splitlines()
        except FileNotFoundError:
            return []

    # X input, as a user gives it.
    def xdotool(self, *args):
        subprocess.run(["xdotool"] + [str(a) for a in args], env=self.env, check=True,
                       timeout=BOUND)

    def pointer(self):
        out = subprocess.run(["xdotool", "getmouselocation", "--shell"], env=self.env, check=True,
                             timeout=BOUND, capture_output=True, text=True).stdout
        values = dict(line.split("=", 1) for line in out.split())
        return int(values["X"]), int(values["Y"])

    def click(self, x, y):
        # No window manager: moving onto the window also gives it the keyboard.
        # The server takes the move and the press in order, so no --sync
        # (which waits long when the pointer is already there).
        self.xdotool("mousemove", x, y, "click", 1)

    def click_rect(self, rect):
        left, top, right, bottom = rect
        self.click((left + right) // 2, (top + bottom) // 2)

    def key(self, *keys):
        self.xdotool("key", *keys)

    def type(self, text):
        self.xdotool("type", "--delay", 30, text)

    # Windows.
    def wait_top_window(self, what, match):
        def find():
            for w in self.probe.top_windows():
                if w["visible"] and match(w):
                    return w
            return None
        return wait_until(find, what)

    def message_box(self, pid):
        """The visible message box of the process, or None."""
        for w in self.probe.top_windows():
            if w["visible"] and w["cls"] == "#32770" and w["pid"] == pid:
                return w
        return None

    def message_box_text(self, box):
        texts = [c["text"] for c in self.probe.children(box["hwnd"])
                 if c["cls"].lower() == "static" and c["text"]]
        check(len(texts) == 1, "message box texts: %r" % texts)
        return texts[0]

    def dismiss_message_box(self, box):
        ok = [c for c in self.probe.children(box["hwnd"]) if c["cls"].lower() == "button"]
        check(len(ok) == 1, "message box buttons: %r" % [c["text"] for c in ok])
        self.click_rect(ok[0]["rect"])
        wait_until(lambda: not self.probe.state(box["hwnd"])["exists"], "the message box to close")


def run(scenario):
    """Runs scenario(args) and turns its outcome into the exit code."""
    # Stopped from outside: unwind, so the programs are closed all the same.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("stopped"))
    try:
        scenario(sys.argv[1:])
    except ScenarioFailure as failure:
        print("FAILED: %s" % failure, file=sys.stderr)
        sys.exit(1)
    print("passed")

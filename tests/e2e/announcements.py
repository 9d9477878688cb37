#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Operates the window by keys while Orca listens, and reads what Orca spoke.

Starts Orca with its debug log on the current X display and D-Bus session,
then the program; types positions, presses the buttons with Space and clicks
the map. Each new result must be spoken exactly once while the focus stays
on the pressed button, and Orca's flat review must read every output's value
and nothing of what carries the announcements. FORM is how the program
announces: "event", an announcement event, which Orca speaks as the message
alone; or "notice", an object with the role of a notification, which Orca
speaks as "notification" and the message.
Reads the debug logs of Orca 43 and Orca 48, and before each input waits
until Orca has handled every event it queued, so that a late or doubled
utterance is counted where it belongs, however busy the machine is.
    usage: announcements.py LOCATOR FOLDER SCRATCH FORM
"""
import json
import os
import pty
import re
import subprocess
import sys
import threading
import time

TIMEOUT_SECONDS = 20
POLL_SECONDS = 0.05

# The map area's top-left pixel in the window.
MAP_ORIGIN = (8, 176)


class Failure(Exception):
    pass


def expect(condition, message):
    if not condition:
        raise Failure(message)


class OrcaLog:
    """Orca's debug log as it is written.

    Orca writes its log through a buffer that it flushes only line by line
    when the log is a terminal, so it writes to a pseudo-terminal that this
    reads, keeping a copy in a file for a failure's report."""

    def __init__(self, copy_path):
        self.lines = []
        self._lock = threading.Lock()
        self._copy = open(copy_path, "w", encoding="utf-8")
        self.master, self.terminal = pty.openpty()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        pending = b""
        while True:
            try:
                chunk = os.read(self.master, 65536)
            except OSError:
                return
            if not chunk:
                return
            pending += chunk
            *complete, pending = pending.split(b"\n")
            text = [line.decode("utf-8", "replace").rstrip("\r") for line in complete]
            with self._lock:
                self.lines += text
            self._copy.write("".join(line + "\n" for line in text))
            self._copy.flush()

    def mark(self):
        with self._lock:
            return len(self.lines)

    def since(self, mark, until=None):
        with self._lock:
            return self.lines[mark:until]

    def wait_for(self, what, probe, mark=0):
        deadline = time.monotonic() + TIMEOUT_SECONDS
        while time.monotonic() < deadline:
            found = probe(self.since(mark))
            if found:
                return found
            time.sleep(POLL_SECONDS)
        raise Failure(f"Orca's log shows no {what} within {TIMEOUT_SECONDS} s")


SPOKEN = re.compile(r" - SPEECH OUTPUT: '(.*?)' ?([\[{].*)?$")
# Orca 43 writes "Changing locusOfFocus from [push button | Weltkarte] to ...",
# Orca 48 "Changing locus of focus from [button: 'Weltkarte'] to ...".
FOCUS = re.compile(r"Changing locus ?of ?focus from .* to (\[.*?\])\. Notify", re.IGNORECASE)
OBJECT = re.compile(r"^\[(?P<role>[^|:]*?)(?: \| (?P<name43>.*)|: '(?P<name48>.*)')\]$")
# What the program announced, as Orca 48 receives it: "EVENT MANAGER:
# object:announcement for [filler] in Locator (Qt 6.8.2) (1, 0, JO62QM)". Orca
# drops the repetitions of an announcement that come close together, which
# must not hide a doubled one.
ANNOUNCED = re.compile(r" - EVENT MANAGER: object:announcement for .* \(\d+, \d+, (.*)\)$")
KEY_DONE = re.compile(r"^\^\^\^\^\^ PROCESS ATSPI_KEY_RELEASED_EVENT: '(.*)' \(")
# The end of an object event's handling: "^^^^^ PROCESS OBJECT EVENT focus: ^^^^^"
# (Orca 43), "^^^^^ FINISHED PRIORITY-3 OBJECT EVENT OBJECT:STATE-CHANGED:FOCUSED ^^^^^" (48).
EVENT_DONE = re.compile(r"^\^\^\^\^\^ (PROCESS|FINISHED PRIORITY-\d+) OBJECT EVENT ")
# Orca 43 logs "Queueing" as it queues an event, Orca 48 "Queueing" before
# its checks and "Queued" once it has; both "Dequeued" as it takes one out.
QUEUED_43 = " - EVENT MANAGER: Queueing "
QUEUED_48 = " - EVENT MANAGER: Queued "
DEQUEUED = " - EVENT MANAGER: Dequeued "


def spoken(lines):
    """What Orca spoke, an utterance a line, without the full stop it adds after a pause."""
    utterances = []
    for line in lines:
        found = SPOKEN.search(line)
        if found:
            utterances.append(found.group(1).strip().removesuffix("."))
    return utterances


def announced_events(lines):
    return [found.group(1) for line in lines if (found := ANNOUNCED.search(line))]


def named(logged):
    """An object as Orca's log names it, as (role, name); Orca 48 says "button" for a push button."""
    found = OBJECT.match(logged)
    if not found:
        return (logged, None)
    role = found.group("role").replace("push button", "button")
    return (role, found.group("name43") if found.group("name43") is not None else found.group("name48"))


def focus_changes(lines):
    """Each change of Orca's focus: the index of its line and the object it went to."""
    return [(index, named(found.group(1))) for index, line in enumerate(lines) if (found := FOCUS.search(line))]


def focus(lines):
    """The object that has Orca's focus at the end of these lines."""
    changes = focus_changes(lines)
    return changes[-1][1] if changes else None


def settled_on(lines, target):
    """Whether the focus went to target last and Orca finished handling that change."""
    changes = focus_changes(lines)
    if not changes or changes[-1][1] != target:
        return False
    return any(EVENT_DONE.match(line) for line in lines[changes[-1][0]:])


def idle(lines):
    """Whether Orca has handled every event it queued in these lines, the whole log."""
    queued = QUEUED_48 if any(QUEUED_48 in line for line in lines) else QUEUED_43
    pending = sum(1 for line in lines if queued in line) - sum(1 for line in lines if DEQUEUED in line)
    if pending != 0:
        return False
    last_taken = max((index for index, line in enumerate(lines) if DEQUEUED in line), default=-1)
    return last_taken < 0 or any(EVENT_DONE.match(line) for line in lines[last_taken:])


def keys_done(lines, key):
    """How often Orca finished handling the key's release (a letter's whatever its case)."""
    return sum(1 for line in lines if (found := KEY_DONE.match(line)) and found.group(1).lower() == key.lower())


class Session:
    def __init__(self, log, window):
        self.log = log
        self.window = window
        self.sent = []  # where the log stood at each input sent

    def send(self, *arguments):
        """Sends an input once Orca has handled all it was told of before."""
        self.log.wait_for("end of the events queued so far", idle)
        self.sent.append(self.log.mark())
        subprocess.run(["xdotool", *arguments], check=True)

    def next_input(self, mark):
        """Where the log stood when the first input after the one sent at mark went out."""
        later = self.sent[self.sent.index(mark) + 1:]
        return later[0] if later else None

    def keys(self, *names):
        """Presses the keys one after another and waits until Orca has handled the last."""
        mark = self.log.mark()
        self.send("key", "--delay", "30", *names)
        last = names[-1].split("+")[-1]
        self.log.wait_for(f"release of {names[-1]}", lambda lines: keys_done(lines, last), mark)
        self.log.wait_for(f"end of the events after {names[-1]}", idle)

    def type(self, text):
        mark = self.log.mark()
        self.send("type", "--delay", "30", text)
        self.log.wait_for(f"typing of {text!r}", lambda lines: keys_done(lines, text[-1]), mark)

    def focus_on(self, target):
        self.log.wait_for(f"focus on {target}", lambda lines: settled_on(lines, target))

    def click_map(self, button, x, y):
        self.send("mousemove", "--window", self.window, str(MAP_ORIGIN[0] + x), str(MAP_ORIGIN[1] + y),
                  "click", str(button))


def field(name):
    return ("text", name)


def button(name):
    return ("button", name)


def run_commands(session):
    """Performs the commands, returning (name, log mark before it, focused button, announcement)."""
    performed = []

    def press(name, caption, announced):
        session.focus_on(button(caption))
        session.keys("space")
        mark = session.sent[-1]
        if announced is not None:
            session.log.wait_for(f"announcement {announced!r}", lambda lines: announced in spoken(lines), mark)
        performed.append((name, mark, button(caption), announced))

    def click(name, mouse_button, x, y, announced):
        session.click_map(mouse_button, x, y)
        mark = session.sent[-1]
        session.log.wait_for(f"announcement {announced!r}", lambda lines: announced in spoken(lines), mark)
        performed.append((name, mark, button("QTH-Standort-Übernahme"), announced))

    session.focus_on(field("Länge, Grad"))
    for text in ("13", "24", "52"):
        session.type(text)
        session.keys("Tab")
    session.type("31")
    session.keys("Tab")
    press("Umrechnen in Locator", "Umrechnen in Locator", "JO62QM")
    session.keys("Tab")
    press("Entfernung", "Entfernung zum Heimat-QTH", "155 km")
    session.keys("Tab")
    session.focus_on(field("Locator"))
    session.type("JO62QM")
    session.keys("Tab")
    press("Umrechnen in Koordinaten", "Umrechnen in Koordinaten", "Länge 13:20, Breite 52:30")
    session.keys("Tab", "Tab")
    press("Weltkarte", "Weltkarte", "Weltkarte")
    session.keys("Tab")
    press("Europakarte", "Europakarte", "Europakarte")
    session.keys("Tab")
    press("QTH-Standort-Übernahme", "QTH-Standort-Übernahme", None)
    # 12° 24', 51° 31' with the minutes typed above; a right click there gives JO61AA.
    click("left click on the map", 1, 192, 39, "JO61EM")
    click("right click on the map", 3, 192, 39, "Länge 12:0, Breite 51:0")
    return performed


def check_commands(session, performed, form):
    """Each command's part of the log runs from its input to the next
    command's, or to the review after the last: a late repetition of an
    announcement still falls into it."""
    log = session.log
    starts = [mark for _, mark, _, _ in performed[1:]]
    for (name, mark, focused, announced), following in zip(performed, starts + [session.next_input(performed[-1][1])]):
        said = spoken(log.since(mark, following))
        notices = said.count("notification")
        events = announced_events(log.since(mark, following))
        if announced is None:
            expect(notices == 0 and not events, f"{name}: Orca announced something: {said}, events {events}")
            print(f"{name}: Orca announced nothing, the focus stayed on {focused[1]}")
        else:
            heard = said.count(announced)
            expected_notices = 1 if form == "notice" else 0
            expect(heard == 1 and notices == expected_notices,
                   f"{name}: {announced!r} spoken {heard} times, 'notification' {notices} times: {said}")
            expected_events = [announced] if form == "event" else []
            expect(events == expected_events, f"{name}: the program announced {events}, not {expected_events}")
            first = said.index("notification") if notices else said.index(announced)
            print(f"{name}: Orca said {said[first:said.index(announced) + 1]}, the focus stayed on {focused[1]}")
        expect(focus(log.since(0, session.next_input(mark))) == focused, f"{name}: the focus left {focused}")


def review_window(session):
    """Reads the window line by line with Orca's flat review, top to bottom."""
    mark = session.log.mark()
    session.keys("KP_Insert+KP_Home")
    for _ in range(40):
        before = session.log.mark()
        session.keys("KP_Page_Up")
        if not spoken(session.log.since(before)):
            break
    else:
        raise Failure("the flat review found no last line")
    return [line for line in spoken(session.log.since(mark)) if line]


def check_review(lines, outputs, hidden):
    text = "\n".join(lines)
    for caption, value in outputs.items():
        expect(value in text, f"the review does not read {value!r} ({caption}): {lines}")
    expect(hidden not in text and "notification" not in text, f"the review meets the hidden object: {lines}")
    print(f"review: {len(lines)} lines, each output's value read, the hidden object never met")


def window_id():
    found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Locator$"],
                           capture_output=True, text=True, timeout=TIMEOUT_SECONDS, check=True)
    return found.stdout.split()[0]


def write_orca_settings(folder):
    """Orca's defaults, but speech without a speech server: Orca still logs
    each utterance, and nothing needs a sound device. No braille display."""
    os.makedirs(folder)
    settings = {"general": {"speechServerFactory": "", "enableBraille": False},
                "profiles": {"default": {"profile": ["Default", "default"]}},
                "pronunciations": {}, "keybindings": {}}
    with open(os.path.join(folder, "user-settings.conf"), "w", encoding="utf-8") as file:
        json.dump(settings, file)


def start_orca(log, scratch):
    settings = os.path.join(scratch, "orca")
    write_orca_settings(settings)
    # Orca's words for roles ("notification") are English in this locale.
    environment = dict(os.environ, LC_ALL="C.UTF-8", LANGUAGE="")
    orca = subprocess.Popen(
        ["orca", "--user-prefs", settings, "--debug-file", "/dev/stdout"], env=environment,
        stdin=subprocess.DEVNULL, stdout=log.terminal, stderr=open(os.path.join(scratch, "orca.err"), "w"))
    # Orca 43 logs "Startup complete" at its end, Orca 48 when it starts its event loop.
    started = ("ORCA: Startup complete", "ORCA: Starting Atspi main event loop")
    log.wait_for("end of Orca's start-up", lambda lines: any(mark in line for line in lines for mark in started))
    return orca


def main(program, folder, scratch, form):
    log = OrcaLog(os.path.join(scratch, "orca.log"))
    processes = []
    try:
        processes.append(start_orca(log, scratch))
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1",
                           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        processes.append(subprocess.Popen([os.path.abspath(program)], cwd=folder, env=environment,
                                          stderr=open(os.path.join(scratch, "stderr"), "w")))
        window = window_id()
        # No window manager gives the window the keyboard here.
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True, timeout=TIMEOUT_SECONDS)
        session = Session(log, window)
        performed = run_commands(session)
        review = review_window(session)
        check_commands(session, performed, form)
        check_review(review, {"Ausgabe: Locator": "JO61EM", "Länge in ° : ' ": "12:0", "Breite in ° : '": "51:0",
                              "Entfernung zum Heimat -QTH": "155 km"}, "Länge 12:0, Breite 51:0")
    except (Failure, subprocess.SubprocessError) as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        print("the last lines of Orca's log:", file=sys.stderr)
        for line in log.since(max(0, log.mark() - 40)):
            print(f"  {line}", file=sys.stderr)
        return 1
    finally:
        for process in reversed(processes):
            process.terminate()
            try:
                process.wait(TIMEOUT_SECONDS)
            except subprocess.TimeoutExpired:
                process.kill()
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:5]))

#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the running window's accessible tree as a screen reader does.

Starts the program on the current X display and D-Bus session, finds every
control on the AT-SPI bus, converts a position by pressing the button through
its action, and reads the error box of an empty field. Given check names,
only those run, in that order; world_map, not among the default ones,
presses "Weltkarte" and expects the world map, not an error box.
    usage: accessibility_tree.py LOCATOR FOLDER [CHECK...]
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TIMEOUT_SECONDS = 20


class Failure(Exception):
    pass


def wait_for(what, probe):
    deadline = time.monotonic() + TIMEOUT_SECONDS
    while time.monotonic() < deadline:
        found = probe()
        if found:
            return found
        # Events from the bus arrive through the main loop.
        while GLib.MainContext.default().iteration(False):
            pass
        time.sleep(0.1)
    raise Failure(f"not found within {TIMEOUT_SECONDS} s: {what}")


def descendants(node):
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield child
            yield from descendants(child)


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def top_level(app, accepts):
    for index in range(app.childCount):
        node = app.getChildAtIndex(index)
        if node is not None and accepts(node):
            return node
    return None


def with_role(root, role):
    return [node for node in descendants(root) if node.getRole() == role]


def labels_of(node):
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names


def expect(condition, message):
    if not condition:
        raise Failure(message)


def output_labelled(window, caption):
    matches = [node for node in with_role(window, pyatspi.ROLE_LABEL) if caption in labels_of(node)]
    expect(len(matches) == 1, f"one output labelled {caption!r}, found {[m.name for m in matches]}")
    return matches[0]


def edit_named(window, name):
    matches = [node for node in with_role(window, pyatspi.ROLE_TEXT) if node.name == name]
    expect(len(matches) == 1, f"one edit field named {name!r}, found {len(matches)}")
    return matches[0]


def button_named(window, name):
    matches = [node for node in with_role(window, pyatspi.ROLE_PUSH_BUTTON) if node.name == name]
    expect(len(matches) == 1, f"one button named {name!r}, found {len(matches)}")
    return matches[0]


def type_into(field, text):
    editable = field.queryEditableText()
    editable.setTextContents(text)
    expect(field.queryText().getText(0, -1) == text, f"{field.name!r} does not read {text!r}")


def press(button):
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    expect("Press" in names, f"{button.name!r} offers no press action: {names}")
    action.doAction(names.index("Press"))


def ancestors(node):
    parent = node.parent
    while parent is not None:
        yield parent
        parent = parent.parent


def spoken_label(node):
    """What a screen reader speaks for a field: the targets of its first
    labelled-by relation that do not contain it, else its own name."""
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            containers = list(ancestors(node))
            targets = [relation.getTarget(i) for i in range(relation.getNTargets())]
            labels = [target.name for target in targets if target not in containers]
            if labels:
                return " ".join(labels)
            break
    return node.name


def check_names(window):
    for name in ("Länge, Grad", "Länge, Minuten", "Breite, Grad", "Breite, Minuten", "Locator"):
        field = edit_named(window, name)
        expect(spoken_label(field) == name, f"the field {name!r} is spoken as {spoken_label(field)!r}")
    expect("Locator" in labels_of(edit_named(window, "Locator")), "the locator field is not labelled by its caption")
    for name in ("Umrechnen in Locator", "Umrechnen in Koordinaten", "Entfernung zum Heimat-QTH",
                 "Koordinaten übernehmen", "Weltkarte", "Europakarte", "QTH-Standort-Übernahme"):
        button_named(window, name)
    outputs = {"Ausgabe: Locator": "JJ00AA", "Länge in ° : ' ": "12:20", "Breite in ° : '": "51:17",
               "Entfernung zum Heimat -QTH": "Distanz"}
    for caption, value in outputs.items():
        output = output_labelled(window, caption)
        expect(output.name == value, f"the output labelled {caption!r} reads {output.name!r}, not {value!r}")
    maps = [node for node in descendants(window) if node.name == "Karte"]
    expect(len(maps) == 1 and maps[0].description == "Weltkarte (Startbild)",
           f"the map area is not described as the start-up world map: {[m.description for m in maps]}")
    print("names: every edit, button, output and the map carry their German names")


class NameChanges:
    """The names that the bus announced as changed, as a screen reader hears them."""

    def __init__(self):
        self.heard = []
        pyatspi.Registry.registerEventListener(self.hear, "object:property-change:accessible-name")

    def hear(self, event):
        self.heard.append(event.source.name)


def check_conversion(window, changes):
    type_into(edit_named(window, "Länge, Grad"), "13")
    type_into(edit_named(window, "Länge, Minuten"), "24")
    type_into(edit_named(window, "Breite, Grad"), "52")
    type_into(edit_named(window, "Breite, Minuten"), "31")
    press(button_named(window, "Umrechnen in Locator"))
    locator = output_labelled(window, "Ausgabe: Locator")
    wait_for("the new locator JO62QM", lambda: locator.name == "JO62QM")
    wait_for("the announcement of JO62QM", lambda: "JO62QM" in changes.heard)
    print("conversion: the locator output reads JO62QM after the press, and the bus announced it")


def error_box(app, window):
    return top_level(app, lambda node: node.name == "Locator" and node != window)


def check_error_box(app, window):
    type_into(edit_named(window, "Breite, Minuten"), "")
    press(button_named(window, "Umrechnen in Locator"))
    box = wait_for("the error box", lambda: error_box(app, window))
    message = "'' ist kein gültiger Gleitkommawert."
    texts = [node.name for node in descendants(box)]
    expect(message in texts, f"the error box does not read {message!r}: {texts}")
    press(button_named(box, "OK"))
    print(f"error box: reads {message!r}")


def check_world_map(app, window):
    press(button_named(window, "Weltkarte"))
    map_area = next(node for node in descendants(window) if node.name == "Karte")
    wait_for("the world map or an error box", lambda: map_area.description == "Weltkarte" or error_box(app, window))
    box = error_box(app, window)
    if box is not None:
        raise Failure(f"no world map but an error box: {[node.name for node in descendants(box)]}")
    print("world map: shown after the press")


def main(program, folder, names):
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    process = subprocess.Popen([os.path.abspath(program)], cwd=folder, env=environment)
    try:
        app = wait_for("the program on the accessibility bus", lambda: application(process.pid))
        window = wait_for("the window 'Locator'", lambda: top_level(app, lambda node: node.name == "Locator"))
        wait_for("the start-up locator", lambda: any(n.name == "JJ00AA" for n in with_role(window, pyatspi.ROLE_LABEL)))
        changes = NameChanges()
        checks = {
            "names": lambda: check_names(window),
            "conversion": lambda: check_conversion(window, changes),
            "error_box": lambda: check_error_box(app, window),
            "world_map": lambda: check_world_map(app, window),
        }
        for name in names or ["names", "conversion", "error_box"]:
            checks[name]()
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    finally:
        process.terminate()
        process.wait(TIMEOUT_SECONDS)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3:]))

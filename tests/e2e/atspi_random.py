"""A random screen reader beside a random child: for a bounded time, walks the program's
accessibility tree and asks random controls for texts, character boxes, extents and the
control at a point, and presses random actions, while random clicks and keys go to the
program's windows. Every answer must come (an object gone meanwhile is no fault), and the
program must still run at the end.

Usage: atspi_random.py <program> ; ATSPI_SEED repeats a run, ATSPI_SECONDS bounds it."""

import os
import random
import subprocess
import sys
import time

import atspi
import pyatspi
from gi.repository import GLib

# Controls whose press ends the program: the run is about what must never end it.
ENDING = {"ВЫХОД"}
# Keys a child types: letters, digits and moves, never those that close a window.
KEYS = [
    "Cyrillic_a",
    "Cyrillic_o",
    "Cyrillic_ka",
    "Cyrillic_shorti",
    "Cyrillic_IE",
    "a",
    "z",
    "1",
    "BackSpace",
    "Delete",
    "Left",
    "Right",
    "Home",
    "End",
    "Tab",
    "shift+Tab",
    "Up",
    "Down",
]
# A call that takes this long is a program that no longer answers.
HUNG = 10.0


class Gone(Exception):
    """The object asked about went away meanwhile."""


def call(what, fn):
    began = time.monotonic()
    try:
        got = fn()
    except GLib.Error as error:
        if "NoReply" in str(error) or "Timeout" in str(error) or "did not receive" in str(
            error
        ).lower():
            atspi.fail("%s: no answer within %.0f s (%s)" % (what, HUNG, error.message))
        raise Gone() from error
    except (NotImplementedError, LookupError, AttributeError, TypeError) as error:
        raise Gone() from error
    spent = time.monotonic() - began
    if spent > HUNG:
        atspi.fail("%s: answered after %.1f s" % (what, spent))
    return got


def walk(app, depth=5):
    """Every object under the program's windows, with its role and name."""
    found = []

    def visit(node, level):
        for child in call("the children of %s" % node.name, lambda: atspi.children(node)):
            found.append(child)
            if level < depth:
                visit(child, level + 1)

    visit(app, 0)
    return found


def describe(node):
    try:
        return "%s '%s'" % (node.getRoleName(), node.name)
    except GLib.Error:
        return "an object gone"


def ask_text(rng, node):
    text = call("the text of " + describe(node), node.queryText)
    length = call("the length of " + describe(node), lambda: text.characterCount)
    offset = rng.randint(-1, length + 1)
    boundary = rng.randrange(7)
    ask = rng.choice(
        [
            lambda: text.getTextAtOffset(offset, boundary),
            lambda: text.getTextBeforeOffset(offset, boundary),
            lambda: text.getTextAfterOffset(offset, boundary),
            lambda: text.getCharacterExtents(offset, pyatspi.DESKTOP_COORDS),
            lambda: text.getText(rng.randint(-1, length + 1), rng.randint(-1, length + 1)),
            lambda: text.getCharacterAtOffset(offset),
            lambda: text.getNSelections(),
            lambda: text.getSelection(0),
            lambda: text.getCaretOffset(),
            lambda: text.getAttributeRun(offset, False),
            lambda: text.getRangeExtents(
                offset, rng.randint(-1, length + 2), pyatspi.DESKTOP_COORDS
            ),
        ]
    )
    call("text query at %d by boundary %d of %s" % (offset, boundary, describe(node)), ask)


def ask_place(rng, node):
    component = call("the component of " + describe(node), node.queryComponent)
    x, y, w, h = call(
        "the extents of " + describe(node),
        lambda: tuple(component.getExtents(pyatspi.DESKTOP_COORDS)),
    )
    px, py = x + rng.randint(-2, max(w, 0) + 2), y + rng.randint(-2, max(h, 0) + 2)
    call(
        "the control at %d,%d in %s" % (px, py, describe(node)),
        lambda: component.getAccessibleAtPoint(px, py, pyatspi.DESKTOP_COORDS),
    )
    call(
        "whether %s holds %d,%d" % (describe(node), px, py),
        lambda: component.contains(px, py, pyatspi.DESKTOP_COORDS),
    )
    call(
        "the window extents of " + describe(node),
        lambda: component.getExtents(pyatspi.WINDOW_COORDS),
    )


def act(rng, node):
    if node.name in ENDING:
        return
    actions = call("the actions of " + describe(node), node.queryAction)
    count = call("the number of actions of " + describe(node), lambda: actions.nActions)
    if count > 0:
        index = rng.randrange(count)
        call("action %d of %s" % (index, describe(node)), lambda: actions.doAction(index))


def windows(app):
    return [w for w in atspi.children(app) if atspi.showing(w)]


def child_click(rng, app, avoid):
    shown = windows(app)
    if not shown:
        return
    x, y, w, h = atspi.extents(rng.choice(shown))
    if w <= 0 or h <= 0:
        return
    px, py = x + rng.randrange(w), y + rng.randrange(h)
    if any(ax <= px < ax + aw and ay <= py < ay + ah for ax, ay, aw, ah in avoid):
        return
    subprocess.run(["xdotool", "mousemove", str(px), str(py), "click", "1"], check=False)


def child_key(rng):
    subprocess.run(["xdotool", "key", "--clearmodifiers", rng.choice(KEYS)], check=False)


def running(name):
    return any(a is not None and a.name == name for a in pyatspi.Registry.getDesktop(0))


def run():
    name = sys.argv[1]
    seed = int(os.environ.get("ATSPI_SEED") or random.SystemRandom().randrange(1 << 32))
    seconds = float(os.environ.get("ATSPI_SECONDS", "20"))
    print("random AT-SPI client on %s: seed %d, %.0f s" % (name, seed, seconds), flush=True)
    rng = random.Random(seed)
    pyatspi.setTimeout(int(HUNG * 1000), 15000)
    app = atspi.application(name)
    atspi.poll("a window of %s" % name, lambda: windows(app))
    deadline = time.monotonic() + seconds
    steps = 0
    nodes = []
    avoid = []
    seen = set()
    while time.monotonic() < deadline:
        if not running(name):
            atspi.fail("the program ended after %d steps (seed %d)" % (steps, seed))
        try:
            if steps % 25 == 0 or not nodes:
                nodes = walk(app)
                seen.update(w.name for w in windows(app))
                avoid = [
                    atspi.extents(n) for n in nodes if n.name in ENDING and atspi.showing(n)
                ]
            steps += 1
            kind = rng.random()
            if kind < 0.15:
                child_click(rng, app, avoid)
            elif kind < 0.3:
                child_key(rng)
            elif nodes:
                node = rng.choice(nodes)
                if kind < 0.7:
                    ask_text(rng, node)
                elif kind < 0.9:
                    ask_place(rng, node)
                else:
                    act(rng, node)
        except (Gone, GLib.Error):
            nodes = []
    if not running(name):
        atspi.fail("the program ended after %d steps (seed %d)" % (steps, seed))
    print("%d random steps on %s (seed %d) in the windows %s" % (steps, name, seed, sorted(seen)))


atspi.main(run)

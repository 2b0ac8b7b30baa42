"""A screen reader's view of a running program, through AT-SPI (python3-pyatspi).

What the lane's accessibility tests share: find the program's windows, list their controls
as (role, name), press by action, set text, and hear events. Every wait polls for its effect.
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TIMEOUT = float(os.environ.get("E2E_TIMEOUT", "30"))
# The screen's pixels per pixel of the program's own layout.
RATIO = float(os.environ.get("QT_SCALE_FACTOR", "1"))


class Failure(Exception):
    pass


def fail(message):
    raise Failure(message)


def poll(what, test, seconds=TIMEOUT):
    """Calls test() until it gives something true; returns that, or fails naming `what`."""
    deadline = time.monotonic() + seconds
    while True:
        try:
            got = test()
        except GLib.Error:
            got = None  # an object gone while it was read: read again
        if got:
            return got
        if time.monotonic() > deadline:
            fail("no " + what)
        pump(0.1)


def pump(seconds):
    """Lets the event listeners hear what came meanwhile."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def application(name):
    def find():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        return None

    return poll("application '%s' on the accessibility bus" % name, find)


def children(node):
    return [child for child in node if child is not None]


def states(node):
    return node.getState()


def showing(node):
    return states(node).contains(pyatspi.STATE_SHOWING)


def window(app, name):
    """The showing top-level window of this name."""

    def find():
        for child in children(app):
            if child.name == name and showing(child):
                return child
        return None

    return poll("window '%s'" % name, find)


def gone(app, name):
    def test():
        return not any(c.name == name and showing(c) for c in children(app))

    poll("end of window '%s'" % name, test)


def read_as(node):
    """What a screen reader reads a control by: its name, or a text read whole, its text."""
    if node.name or node.getRoleName() != "text":
        return node.name
    text = node.queryText()
    return text.getText(0, text.characterCount)


def controls(win):
    """(role, what it is read by) of the window's controls, in their order."""
    return [(child.getRoleName(), read_as(child)) for child in children(win)]


def expect_controls(win, want):
    got = controls(win)
    if os.environ.get("ATSPI_SHOW"):
        print("%s %r:" % (win.getRoleName(), win.name))
        for control in got:
            print("    %r," % (control,))
        return
    if got != want:
        lines = ["window '%s': controls differ" % win.name]
        for i in range(max(len(got), len(want))):
            g = got[i] if i < len(got) else None
            w = want[i] if i < len(want) else None
            lines.append(("   " if g == w else "!! ") + "%r  want %r" % (g, w))
        fail("\n".join(lines))


def named(win, role, name):
    """The first control of this role and name (or text read whole) in the window."""

    def find():
        for child in children(win):
            if child.getRoleName() == role and read_as(child) == name:
                return child
        return None

    return poll("%s '%s' in '%s'" % (role, name, win.name), find)


def find_all(node, role):
    """Every descendant of this role, depth first."""
    found = []
    for child in children(node):
        if child.getRoleName() == role:
            found.append(child)
        found.extend(find_all(child, role))
    return found


def action_names(node):
    try:
        actions = node.queryAction()
    except NotImplementedError:
        return []
    return [actions.getName(i).lower() for i in range(actions.nActions)]


def press(node):
    names = action_names(node)
    if "press" not in names:
        fail("%s '%s' offers no press action, only %r" % (node.getRoleName(), node.name, names))
    node.queryAction().doAction(names.index("press"))


def press_or_toggle(node):
    """The action that marks a radio item: Qt names it toggle."""
    names = action_names(node)
    for name in ("press", "toggle"):
        if name in names:
            node.queryAction().doAction(names.index(name))
            return
    fail("%s '%s' offers only %r" % (node.getRoleName(), node.name, names))


def box(app, title):
    """The message box up with this title: an alert or a dialog."""

    def find():
        for child in children(app):
            if child.getRoleName() in ("alert", "dialog") and showing(child):
                return child
        return None

    found = poll("message box '%s'" % title, find)
    if found.name != title:
        fail("the box up is titled '%s', not '%s'" % (found.name, title))
    return found


def box_up(app):
    return any(c.getRoleName() in ("alert", "dialog") and showing(c) for c in children(app))


def box_gone(app):
    def test():
        return not any(
            c.getRoleName() in ("alert", "dialog") and showing(c) for c in children(app)
        )

    poll("end of the message box", test)


def expect_box(box, text, whole=True, icon=False):
    """The box's controls: its icon (an empty label where it has none), its text (or one that
    begins with it), and its OK button in a panel of buttons."""
    got = controls(box)
    if len(got) == 3 and not whole and got[1][1].startswith(text):
        got[1] = (got[1][0], text)
    if box.getRoleName() != "alert" or got != [
        ("image" if icon else "label", ""),
        ("label", text),
        ("panel", ""),
    ]:
        fail("box %s '%s' holds %r, not the text %r" % (box.getRoleName(), box.name, got, text))
    buttons = controls(children(box)[2])
    if buttons != [("push button", "OK")]:
        fail("box '%s' has the buttons %r" % (box.name, buttons))


def expect_modal(node):
    if not states(node).contains(pyatspi.STATE_MODAL):
        fail("%s '%s' does not say it is modal" % (node.getRoleName(), node.name))


def expect_press_refused(app, node):
    """A press on a control of a window that a box blocks: no second box comes up."""
    press(node)
    pump(1)
    up = [c for c in children(app) if c.getRoleName() in ("alert", "dialog") and showing(c)]
    if len(up) != 1:
        fail("a press on %s '%s' behind the box left %d boxes up" % (node.getRoleName(), node.name, len(up)))


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def set_text(node, value):
    node.queryEditableText().setTextContents(value)
    poll("text '%s' in %s" % (value, node.getRoleName()), lambda: text_of(node) == value)


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (box.x, box.y, box.width, box.height)


def place_in(win, node):
    """Where a control lies in its window: (left, top, width, height) from the window's corner,
    in the program's own pixels (the screen's divided by the ratio)."""
    wx, wy, _, _ = extents(win)
    x, y, w, h = extents(node)
    return tuple(round(v / RATIO) for v in (x - wx, y - wy, w, h))


def x_window(title):
    """The X window's id of the showing window with this title, and its client area on the
    screen (left, top, width, height), as the X server has it."""

    def find():
        ids = subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--name", "^%s$" % title],
            capture_output=True,
            text=True,
        ).stdout.split()
        return ids[0] if ids else None

    wid = poll("X window '%s'" % title, find)
    got = subprocess.run([os.environ["XQ"], "geometry", wid], capture_output=True, text=True)
    return wid, tuple(int(v) for v in got.stdout.split())


def near(a, b, slack=1):
    """Places equal within a pixel: Qt keeps a window's corner in its own pixels, so at a
    ratio of 2 an odd corner on the screen comes back a pixel off."""
    return len(a) == len(b) and all(abs(p - q) <= slack for p, q in zip(a, b))


def click_screen(x, y):
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)


# Every way a client cuts a text: AT-SPI's boundaries, from a character to a line's end.
BOUNDARIES = range(7)
SLOW = 1.0


def timed(what, call):
    """The answer of a call to the program, which must come within SLOW seconds."""
    began = time.monotonic()
    try:
        got = call()
    except GLib.Error as error:
        fail("%s: no answer (%s)" % (what, error.message))
    spent = time.monotonic() - began
    if spent > SLOW:
        fail("%s: answered after %.1f s" % (what, spent))
    return got


def sweep_text(win):
    """Asks every label and edit of the window for its text at, before and after every
    offset from -1 to past the end, by every boundary, and for each character's box; every
    answer comes at once and lies within the text."""
    asked = 0
    for node in children(win):
        if node.getRoleName() not in ("label", "text"):
            continue
        text = node.queryText()
        length = text.characterCount
        whole = text.getText(0, -1)
        where = "%s '%s'" % (node.getRoleName(), node.name)
        for offset in range(-1, length + 2):
            for boundary in BOUNDARIES:
                for ask in ("getTextAtOffset", "getTextBeforeOffset", "getTextAfterOffset"):
                    what = "%s(%d, %d) of %s" % (ask, offset, boundary, where)
                    piece, start, end = timed(what, lambda: getattr(text, ask)(offset, boundary))
                    if 0 <= start <= end <= length and piece != whole[start:end]:
                        fail("%s gave %r at [%d, %d)" % (what, piece, start, end))
                    asked += 1
            timed(
                "the box of character %d of %s" % (offset, where),
                lambda: text.getCharacterExtents(offset, pyatspi.DESKTOP_COORDS),
            )
        timed("the selections of %s" % where, lambda: text.getNSelections())
        timed(
            "the box of all of %s and past it" % where,
            lambda: text.getRangeExtents(-1, length + 2, pyatspi.DESKTOP_COORDS),
        )
    return asked


def expect_places(win, want):
    """want: (role, name) -> (left, top, width, height) in the window, or (left, top) alone for
    a control sized to its text."""
    for (role, name), place in want.items():
        got = place_in(win, named(win, role, name))[: len(place)]
        if got != place:
            fail("%s '%s' lies at %r in '%s', not at %r" % (role, name, got, win.name, place))


class Listener:
    """Records the events of the given kinds: (type, source role, source name, detail)."""

    def __init__(self, *kinds):
        self.heard = []
        self.kinds = kinds
        pyatspi.Registry.registerEventListener(self._hear, *kinds)

    def _hear(self, event):
        try:
            self.heard.append(
                (event.type, event.source.getRoleName(), event.source.name, event.detail1)
            )
        except GLib.Error:
            pass

    def wait(self, what, test):
        return poll(what, lambda: [e for e in self.heard if test(e)])

    def close(self):
        pyatspi.Registry.deregisterEventListener(self._hear, *self.kinds)


def main(run):
    """Runs a test function, turning a failure into a message and exit status 1."""
    try:
        run()
    except Failure as failure:
        print("FAIL: %s" % failure, file=sys.stderr)
        sys.exit(1)

"""Presses a control through AT-SPI, as switch access or a screen reader's own command would.

Usage: atspi_press.py <application> <window> <role> <name>
"""

import sys

import atspi


def run():
    app_name, window_name, role, name = sys.argv[1:5]
    app = atspi.application(app_name)
    atspi.press(atspi.named(atspi.window(app, window_name), role, name))


atspi.main(run)

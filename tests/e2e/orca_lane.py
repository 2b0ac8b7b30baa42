"""Runs Debian's Orca screen reader for one lane test: on the test's own buses, with its
preferences in a folder of the test, writing every line of its debug log at once.

Usage: orca_lane.py <debug log> <preferences folder>

Orca's own launcher opens its debug file block-buffered, refuses to start while any other
Orca of the same user runs (the lane tests run in parallel), and would start a speech server
that outlives the test. So Orca is started here the way its launcher does, without those:
what it speaks is written to the log as "SPEECH OUTPUT: '...'" also with no speech server.
"""

import sys

from orca import debug


def main():
    log, prefs = sys.argv[1], sys.argv[2]
    debug.debugLevel = debug.LEVEL_INFO
    debug.eventDebugLevel = debug.LEVEL_OFF
    debug.debugFile = open(log, "w", buffering=1, encoding="utf-8")

    from orca import orca

    manager = orca.getSettingsManager()
    manager.activate(
        prefs,
        {
            # No speech server: the log is all the lane hears.
            "speechServerFactory": "none",
            "speechFactoryModules": [],
            "enableBraille": False,
            "enableSound": False,
        },
    )
    sys.path.insert(0, manager.getPrefsDir())
    return orca.main()


if __name__ == "__main__":
    sys.exit(main())

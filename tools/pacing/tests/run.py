#!/usr/bin/python3
"""Runs the pacing report's tests; status 77 (skipped) without matplotlib."""
import os
import sys
import unittest

try:
    import matplotlib  # noqa: F401
except ImportError:
    print("pacing report tests skipped: no matplotlib (tools/install-deps --report)")
    sys.exit(77)

tools = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, tools)
suite = unittest.defaultTestLoader.discover(os.path.join(tools, "pacing", "tests"), top_level_dir=tools)
sys.exit(0 if unittest.TextTestRunner(verbosity=1).run(suite).wasSuccessful() else 1)

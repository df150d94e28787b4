"""A tiny run of tools/pacing-report against the built game: the same seed
and settings give the same report, a comparison lists what changed, and a
bad settings file stops with one error line and no report."""
import json
import os
import subprocess
import tempfile
import unittest

TOOL = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))), "pacing-report")
BINARY = os.environ.get("LUMORA_BINARY", "")


@unittest.skipUnless(os.path.isfile(BINARY), "LUMORA_BINARY names no built game")
class ReportRunTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory(prefix="pacing-test-")
        self.addCleanup(self.dir.cleanup)

    def write(self, name, value):
        path = os.path.join(self.dir.name, name)
        with open(path, "w", encoding="utf-8") as f:
            f.write(value if isinstance(value, str) else json.dumps(value))
        return path

    def report(self, *args):
        out = os.path.join(self.dir.name, f"out{len(os.listdir(self.dir.name))}")
        done = subprocess.run([TOOL, *args, "--sessions", "2", "--minutes", "0.5", "--jobs", "2", "--out", out],
                              capture_output=True, text=True, check=False)
        path = os.path.join(out, "report.html")
        text = open(path, encoding="utf-8").read() if os.path.exists(path) else None
        return done, text

    def test_the_same_settings_give_the_same_report(self):
        settings = self.write("chest.json", "// a short chest\n{\"cloud\": {\"ab_Compound_Reward_TimeInter\": \"5\"}}")
        first, a = self.report(settings)
        self.assertEqual(first.returncode, 0, first.stderr)
        _, b = self.report(settings)
        self.assertEqual(a, b)
        self.assertIn("Ad network rules", a)
        self.assertIn("Promises kept", a)
        self.assertEqual(a.count("<svg"), 6)
        self.assertIn("sessions done", first.stderr, "a progress line while it runs")

    def test_a_comparison_lists_the_changed_parameters(self):
        a = self.write("a.json", {"cloud": {"InterTip": "on"}})
        b = self.write("b.json", {"onlineEarning": False, "cloud": {"InterTip": "<on>"}})
        done, text = self.report("--compare", a, b)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertIn("<td>onlineEarning</td><td>(default)</td><td>false</td>", text)
        self.assertIn("&quot;&lt;on&gt;&quot;", text, "what the files say is escaped")

    def test_a_bad_settings_file_stops_with_one_error_and_no_report(self):
        bad = self.write("bad.json", "{\"cloud\": ")
        done, text = self.report(bad)
        self.assertEqual(done.returncode, 2)
        self.assertIn("bad.json: not JSON", done.stderr)
        self.assertIsNone(text)


if __name__ == "__main__":
    unittest.main()

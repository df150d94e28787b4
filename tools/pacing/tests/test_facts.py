import unittest
from decimal import Decimal

from pacing import facts, settings


class LabelsTest(unittest.TestCase):
    def test_numbers_are_read_as_the_screens_write_them(self):
        for text, coins in [("+30,000", 30000), ("30.000", 30000), ("250", 250), ("", None), ("Claim", None)]:
            self.assertEqual(facts.whole_number(text), coins, text)
        for text, cash in [("≈R$60.00", Decimal("60.00")), ("+R$0,60", Decimal("0.60")), ("1.234,50", Decimal("1234.50")),
                           ("1,234.50", Decimal("1234.50")), ("0.100", Decimal("0.100")), ("R$1.000", Decimal("1000")),
                           ("", None)]:
            self.assertEqual(facts.money(text), cash, text)


class SettingsTest(unittest.TestCase):
    def test_comments_go_but_strings_that_look_like_them_stay(self):
        text = '// head\n{"a": "http://x/*y*/", /* note */ "b": 2 // tail\n}'
        self.assertEqual(settings.strip_comments(text).replace(" ", "").replace("\n", ""),
                         '{"a":"http://x/*y*/","b":2}')

    def test_changed_parameters_name_the_dotted_key_and_both_sides(self):
        a = {"cloud": {"InterTip": "on", "x": "1"}, "latency": 0.25}
        b = {"cloud": {"x": "2"}, "latency": 0.25, "onlineEarning": False}
        rows = [(key, settings.shown(x), settings.shown(y)) for key, x, y in settings.changed(a, b)]
        self.assertEqual(rows, [("cloud.InterTip", '"on"', "(default)"), ("cloud.x", '"1"', '"2"'),
                                ("onlineEarning", "(default)", "false")])


class MatchesTest(unittest.TestCase):
    def test_a_revive_continues_the_match_and_playing_again_starts_the_next(self):
        events = [{"t": 2.0, "ev": "popup_close", "name": "LoadingPopUp"},
                  {"t": 100.0, "ev": "popup_open", "name": "GameOverPopUp"},
                  {"t": 106.0, "ev": "popup_close", "name": "GameOverPopUp"},
                  {"t": 200.0, "ev": "popup_open", "name": "GameOverPopUp"},
                  {"t": 210.0, "ev": "bot_play_again"}]
        matches = facts._matches(events)
        self.assertEqual([(m.start, m.end, m.revives) for m in matches], [(2.0, 200.0, 1), (210.0, None, 0)])


if __name__ == "__main__":
    unittest.main()

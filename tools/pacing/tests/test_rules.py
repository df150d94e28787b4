import unittest

from pacing import facts, figures, promises, rules
from pacing.tests import events as ev


def session(events, minutes=40.0):
    return facts.SessionFacts(1, minutes, events)


class AdRulesTest(unittest.TestCase):
    def check(self, streams, **limits):
        found = rules.ad_checks([session(s) for s in streams], rules.Limits(**limits))
        return {c.key: c for c in found}

    def test_a_clean_session_passes_every_rule(self):
        stream = ev.launch() + ev.interstitial(100) + ev.interstitial(200)
        self.assertTrue(all(c.passed for c in self.check([stream]).values()))

    def test_each_rule_names_the_first_failing_session_and_its_time(self):
        clean = ev.launch() + ev.interstitial(100)
        cases = [
            ("launch", ev.interstitial(1.0) + ev.launch(), "launch", 1.0),
            ("gap", ev.launch() + ev.interstitial(100) + ev.interstitial(130), "gap", 130),
            ("slow close", ev.launch() + ev.interstitial(100, closable_after=20), "closable", 100),
            ("untapped video", ev.launch() + [ev.sent(50, facts.REWARDED_OPENED)], "tap", 50),
            ("granting", ev.launch() + [{"t": 40, "ev": "call", "method": "coinReward"},
                                        {"t": 40.1, "ev": "popup_open", "name": "PremPopUPSuccess"},
                                        ev.grant(40.25, 300, "0.03")] + ev.interstitial(41), "granting", 41),
        ]
        for what, stream, rule, t in cases:
            with self.subTest(what):
                check = self.check([clean, stream])[rule]
                self.assertFalse(check.passed)
                self.assertEqual((check.failures[0].session, check.failures[0].t), (2, t))

    def test_the_thirty_minute_count_is_settable(self):
        stream = ev.launch() + [e for i in range(4) for e in ev.interstitial(100 + 100 * i)]
        self.assertTrue(self.check([stream], per_30_min=4)["per_30"].passed)
        self.assertFalse(self.check([stream], per_30_min=3)["per_30"].passed)

    def test_a_video_after_a_tap_passes_and_a_second_without_one_fails(self):
        stream = ev.launch() + [{"t": 49, "ev": "bot_tap"}, ev.sent(50, facts.REWARDED_OPENED),
                                ev.sent(66, facts.REWARDED_CLOSED), ev.sent(70, facts.REWARDED_OPENED)]
        check = self.check([stream])["tap"]
        self.assertEqual([f.t for f in check.failures], [70])


class StalledSessionTest(unittest.TestCase):
    def test_a_session_the_game_stopped_fails_the_stall_check_and_counts_only_its_minutes(self):
        stream = ev.launch() + ev.interstitial(30) + [{"t": 150.0, "ev": "end", "status": 4}]
        s = facts.session_facts_from(stream, 1, 5.0)
        check = rules.play_checks([s], rules.Limits())[0]
        self.assertEqual((check.failures[0].session, check.failures[0].t), (1, 150.0))
        self.assertEqual(figures.per_minute(s)[0], [1, 0, 0, None, None])
        self.assertEqual(s.minutes_played, 2.5)


class PromisesTest(unittest.TestCase):
    def test_an_offer_the_chain_can_never_pay_is_flagged_and_rates_compared(self):
        stream = [{"t": 10, "ev": "bot_offer", "position": "Compound", "coins": "+30,000", "approx": "≈R$60.00",
                   "accept": True},
                  ev.grant(30, 300, "0.03", has_next=1, double_times=3),
                  {"t": 31, "ev": "bot_offer", "position": "DOUBEL", "coins": "+300", "approx": "≈R$0.03",
                   "accept": False}]
        s = facts.session_facts_from(stream, 1, 10.0)
        rows = {r.position: r for r in promises.promise_rows([s])}
        chest, double = rows["Compound"], rows["DOUBEL"]
        self.assertEqual((chest.paid, chest.short_paid, chest.never_payable), (1, 1, 1))
        self.assertEqual(chest.first_never_payable, (1, 10))
        self.assertFalse(chest.rates_agree, "500 coins per unit shown, 10000 paid")
        self.assertTrue(double.kept, "a declined doubling within the chain, at the server's rate")


    def test_a_taken_offer_is_paid_by_its_grant_and_the_doublings_that_follow(self):
        def grant(t, token):
            record = ev.grant(t, 300, "0.03", has_next=1, double_times=3)
            record["text"]["random"] = token
            return record
        stream = [{"t": 10, "ev": "bot_offer", "position": "Compound", "coins": "+1,200", "approx": "≈R$0.12",
                   "accept": True},
                  {"t": 29, "ev": "call", "method": "coinReward", "args": {"random": ""}}, grant(30, "t1"),
                  {"t": 31, "ev": "call", "method": "coinReward", "args": {"random": "elsewhere"}}, grant(32, "x"),
                  {"t": 49, "ev": "call", "method": "coinReward", "args": {"random": "t1"}}, grant(50, "t2")]
        s = facts.session_facts_from(stream, 1, 10.0)
        self.assertEqual(s.offers[0].granted_in_the_end, 600)
        row = promises.promise_rows([s])[0]
        self.assertTrue(row.kept, "1,200 is what the chain pays with every doubling, at the server's rate")
        self.assertEqual(row.short_paid, 1, "but this player stopped after one doubling")


if __name__ == "__main__":
    unittest.main()

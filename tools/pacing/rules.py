"""Checks of the adverts against the ad networks' published rules, each with
the first session and minute that broke it."""
from dataclasses import dataclass

from . import facts as f


@dataclass
class Limits:
    min_gap: float = 60.0        # seconds between two interstitials
    per_30_min: int = 10         # interstitials in any 30 minutes
    closable_by: float = 15.0    # seconds until an interstitial can be closed
    tap_window: float = 12.0     # a rewarded video opens at most this long after the tap that asked for it


@dataclass
class Failure:
    session: int  # from 1
    t: float      # seconds into the session
    detail: str


@dataclass
class Check:
    key: str
    name: str
    failures: list  # one Failure per failing session, at its first failure

    @property
    def passed(self):
        return not self.failures


GRANT_POPUPS = {"VideoPopUP", "PremPopUPSuccess"}


def _at_launch(events, limits):
    """An interstitial before the loading screen first closed, or while it is up."""
    loading, closed_once = False, False
    for e in events:
        if e.get("ev") == "popup_open" and e.get("name") == "LoadingPopUp":
            loading = True
        elif e.get("ev") == "popup_close" and e.get("name") == "LoadingPopUp":
            loading, closed_once = False, True
        elif f.sent(e, f.INTERSTITIAL_OPENED) and (loading or not closed_once):
            return e["t"], "over the loading screen" if loading else "before the game had started"
    return None


def _gap(events, limits):
    last = None
    for e in events:
        if f.sent(e, f.INTERSTITIAL_OPENED):
            if last is not None and e["t"] - last < limits.min_gap:
                return e["t"], f"{e['t'] - last:.0f} s after the one before"
            last = e["t"]
    return None


def _per_30(events, limits):
    times = [e["t"] for e in events if f.sent(e, f.INTERSTITIAL_OPENED)]
    for i, t in enumerate(times):
        inside = [u for u in times[:i + 1] if t - u < 1800.0]
        if len(inside) > limits.per_30_min:
            return t, f"{len(inside)} within 30 minutes"
    return None


def _closable(events, limits):
    shown_at = None
    for e in events:
        if f.sent(e, f.INTERSTITIAL_OPENED):
            shown_at = e["t"]
        elif e.get("ev") == "advert_closable" and e.get("unit") == "interstitial" and shown_at is not None:
            if e["after"] > limits.closable_by + 1e-6:
                return shown_at, f"closable only after {e['after']:.1f} s"
            shown_at = None
        elif f.sent(e, f.INTERSTITIAL_CLOSED):
            shown_at = None
    if shown_at is not None and events and events[-1]["t"] - shown_at > limits.closable_by:
        return shown_at, "never closable before the session ended"
    return None


def _after_tap(events, limits):
    """Every rewarded video follows a tap on a popup's or the HUD's button, made
    since the last full-screen advert closed."""
    last_tap, last_close = None, -1.0
    for e in events:
        if e.get("ev") == "bot_tap":
            last_tap = e["t"]
        elif f.sent(e, f.INTERSTITIAL_CLOSED) or f.sent(e, f.REWARDED_CLOSED):
            last_close = e["t"]
        elif f.sent(e, f.REWARDED_OPENED):
            if last_tap is None or last_tap < last_close or e["t"] - last_tap > limits.tap_window:
                return e["t"], "opened without a tap asking for it"
            last_tap = None
    return None


def _while_granting(events, limits):
    """Granting runs from an earned video (or a reward request) until its answer
    has come and the dialogs that show it have closed."""
    granting, answered, open_popups, reward = False, False, [], "a"
    for e in events:
        kind = e.get("ev")
        if f.sent(e, f.REWARD_EARNED):
            granting, answered, reward = True, False, "an earned video's"
        elif kind == "call" and e.get("method") == "coinReward":
            granting, answered = True, False
            reward = "the " + ((e.get("args") or {}).get("eventId") or "coin")
        elif f.sent(e, "coinReward_Finish"):
            answered = True
        elif kind == "popup_open":
            open_popups.append(e.get("name"))
        elif kind == "popup_close" and e.get("name") in open_popups:
            open_popups.remove(e.get("name"))
        elif f.sent(e, f.INTERSTITIAL_OPENED) and granting:
            return e["t"], f"while {reward} reward was being granted"
        if granting and answered and not GRANT_POPUPS & set(open_popups):
            granting = False
    return None


def _no_stall(events, limits):
    for e in events:
        if e.get("ev") == "bot_stuck":
            where = e.get("popup") or "the board"
            return e.get("since", e["t"]), f"nothing to do on {where} for 20 s"
        if e.get("ev") == "end" and e.get("status") == f.STALLED_STATUS:
            return e["t"], "the game stopped it: no fruit held for a second with nothing on screen"
    return None


RULES = [
    ("launch", "No interstitial at launch or over the loading screen", _at_launch),
    ("gap", "No interstitial within {min_gap:.0f} s of the last", _gap),
    ("per_30", "At most {per_30_min} interstitials in 30 minutes", _per_30),
    ("closable", "Every interstitial closable by {closable_by:.0f} s", _closable),
    ("tap", "Rewarded videos only after a tap", _after_tap),
    ("granting", "No interstitial while a reward is being granted", _while_granting),
]
# Not an ad network's rule, but what every check above assumes: the session was played throughout.
PLAY_RULES = [("stall", "The match never stalls (the game's stalled-board watch, or nothing for the bot to do for 20 s)",
               _no_stall)]


def run_checks(sessions, limits, rules):
    checks = []
    for key, title, test in rules:
        failures = []
        for index, session in enumerate(sessions, 1):
            found = test(session.events, limits)
            if found:
                failures.append(Failure(index, found[0], found[1]))
        checks.append(Check(key, title.format(**limits.__dict__), failures))
    return checks


def ad_checks(sessions, limits):
    return run_checks(sessions, limits, RULES)


def play_checks(sessions, limits):
    return run_checks(sessions, limits, PLAY_RULES)

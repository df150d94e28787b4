"""What one session's events file says: adverts, offers, grants, balances,
matches. Every figure and check of the report is read from these."""
import json
import re
from dataclasses import dataclass, field
from decimal import Decimal, InvalidOperation

INTERSTITIAL_OPENED = "setInterstitialListener_onAdOpened"
INTERSTITIAL_CLOSED = "setInterstitialListener_onAdClosed"
REWARDED_OPENED = "setRewardListener_onRewardedVideoAdOpened"
REWARDED_CLOSED = "setRewardListener_onRewardedVideoAdClosed"
REWARD_EARNED = "setRewardListener_onRewarded"
STALLED_STATUS = 4  # the game's exit status for a board that stalled


def read_events(path):
    """The events of one file; a line that is not JSON is an error naming it."""
    events = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            if not line.strip():
                continue
            try:
                events.append(json.loads(line))
            except json.JSONDecodeError:
                raise ValueError(f"{path}:{number}: not a JSON line") from None
    return events


def whole_number(text):
    """Coins as a label shows them ("+30,000", "30.000"); None without digits."""
    digits = re.sub(r"[^0-9]", "", text or "")
    return int(digits) if digits else None


def money(text):
    """Cash as a label or a record shows it ("≈R$60.00", "1.234,50", "0.10"); None without digits."""
    body = re.sub(r"[^0-9.,]", "", text or "")
    if not re.search(r"[0-9]", body):
        return None
    decimal_mark = re.search(r"[.,](\d{1,3})$", body)
    if decimal_mark and not re.fullmatch(r"[1-9]\d{0,2}([.,]\d{3})+", body):
        whole = re.sub(r"[.,]", "", body[:decimal_mark.start()])
        body = f"{whole or '0'}.{decimal_mark.group(1)}"
    else:
        body = re.sub(r"[.,]", "", body)
    try:
        return Decimal(body)
    except InvalidOperation:
        return None


@dataclass
class Offer:
    t: float
    position: str
    accept: bool          # True for a collect page too: the player takes it
    coins: int | None     # as shown
    cash: Decimal | None  # as shown (the money label, else the "≈" line)
    decided: bool         # a choice (take or decline), not a page that only collects
    grant: dict | None = None  # the server's answer that paid it, when one did
    chain: list = field(default_factory=list)  # that grant and the doublings that followed it, in order

    @property
    def granted_in_the_end(self):
        """Coins of the whole chain the player ended with; None without a grant."""
        return sum(int(g.get("amount") or 0) for g in self.chain) if self.chain else None


@dataclass
class Match:
    start: float
    end: float | None  # None: the session ended during it
    revives: int


@dataclass
class SessionFacts:
    seed: int
    minutes: float
    events: list
    interstitials: list = field(default_factory=list)  # open times
    rewarded: list = field(default_factory=list)       # open times
    offers: list = field(default_factory=list)
    grants: list = field(default_factory=list)         # (t, coinReward_Finish record, the request's doubling token)
    balances: list = field(default_factory=list)       # (t, coins, cash) from the user records
    goods_reached: float | None = None                 # first time the coins reached the next goods' target
    matches: list = field(default_factory=list)
    stalls: list = field(default_factory=list)         # (t, popup or "") the bot found nothing to do
    ended_at: float | None = None                      # seconds played; the game may stop a stalled board early
    stopped: bool = False                              # the game stopped the session: its board stalled

    @property
    def minutes_played(self):
        return self.ended_at / 60.0 if self.ended_at else self.minutes


def _record(event):
    text = event.get("text")
    return text if isinstance(text, dict) else None


def sent(event, method):
    return event.get("ev") == "sent" and event.get("method") == method


def _offer(event):
    coins = whole_number(event.get("coins"))
    cash = money(event.get("cash")) or money(event.get("approx"))
    decided = event.get("ev") == "bot_offer"
    accept = event.get("accept", True) if decided else True
    return Offer(event["t"], event.get("position") or "?", bool(accept), coins, cash, decided)


# Pages that show a grant already made (the answer refilled the dialog) rather than promise one.
CONFIRMING_PAGES = {"COLLECT"}
# Offers of one step of a chain (a doubling shows what that one doubling pays).
STEP_OFFERS = {"DOUBEL"}


def _chain(grants, first):
    """The grant and every doubling after it: each doubling's request carries
    the token of the grant before it."""
    chain = [first]
    by_token = {token: record for _, record, token in grants if token}
    while chain[-1].get("random") and chain[-1]["random"] in by_token and len(chain) <= len(grants):
        chain.append(by_token[chain[-1]["random"]])
    return chain


def _link_grants(offers, grants):
    """An offer taken is paid by the first grant after it (before the next offer);
    a confirming page shows the grant just before it."""
    for i, offer in enumerate(offers):
        if offer.position in CONFIRMING_PAGES:
            before = [g for t, g, _ in grants if t <= offer.t]
            offer.grant = before[-1] if before else None
            offer.chain = [offer.grant] if offer.grant else []
            continue
        if not offer.accept:
            continue
        until = offers[i + 1].t if i + 1 < len(offers) else float("inf")
        after = [g for t, g, _ in grants if offer.t < t <= until]
        offer.grant = after[0] if after else None
        if offer.grant is None:
            offer.chain = []
        else:
            offer.chain = [offer.grant] if offer.position in STEP_OFFERS else _chain(grants, offer.grant)


def _matches(events):
    matches, start, revives, over_at = [], None, 0, None
    for event in events:
        kind = event.get("ev")
        if kind == "popup_close" and event.get("name") == "LoadingPopUp" and start is None:
            start = event["t"]
        elif kind == "popup_open" and event.get("name") == "GameOverPopUp" and start is not None:
            if over_at is not None:
                revives += 1
            over_at = event["t"]
        elif kind == "bot_play_again" and start is not None:
            matches.append(Match(start, over_at if over_at is not None else event["t"], revives))
            start, revives, over_at = event["t"], 0, None
    if start is not None:
        matches.append(Match(start, None, revives))
    return matches


def session_facts(path, seed, minutes):
    return session_facts_from(read_events(path), seed, minutes)


def session_facts_from(events, seed, minutes):
    facts = SessionFacts(seed, minutes, events)
    requests = []  # the doubling tokens of the reward requests not yet answered, oldest first
    for event in events:
        kind, t = event.get("ev"), event.get("t", 0.0)
        if sent(event, INTERSTITIAL_OPENED):
            facts.interstitials.append(t)
        elif sent(event, REWARDED_OPENED):
            facts.rewarded.append(t)
        elif kind in ("bot_offer", "bot_collect"):
            facts.offers.append(_offer(event))
        elif kind == "call" and event.get("method") == "coinReward":
            requests.append((event.get("args") or {}).get("random") or "")
        elif sent(event, "coinReward_Finish"):
            token = requests.pop(0) if requests else ""
            if _record(event) and "amount" in _record(event):
                facts.grants.append((t, _record(event), token))
        elif sent(event, "queryUserInfo_Finish") and _record(event) and "coin" in _record(event):
            record = _record(event)
            coins = int(record.get("coin") or 0)
            facts.balances.append((t, coins, money(str(record.get("cash", "0"))) or Decimal(0)))
            target = (record.get("goods") or {}).get("coin") or 0
            if facts.goods_reached is None and target > 0 and coins >= target:
                facts.goods_reached = t
        elif kind == "bot_stuck":
            facts.stalls.append((t, event.get("popup", "")))
        elif kind == "end":
            facts.ended_at = t
            facts.stopped = event.get("status") == STALLED_STATUS
    _link_grants(facts.offers, facts.grants)
    facts.matches = _matches(events)
    return facts

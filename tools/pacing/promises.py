"""Promises kept: what each kind of offer showed against what the server
granted for it, and the coins-to-cash rate of each screen against the
server's."""
import statistics
from dataclasses import dataclass, field
from decimal import Decimal

from . import facts as f

# Rates that differ by less than this share are the same rate, rounded for the screen.
RATE_TOLERANCE = 0.02

KIND_NAMES = {
    "Compound": "merge chest offer",
    "DOUBEL": "doubling offer",
    "COLLECT": "collect page (after a grant)",
    "newflag": "new-player gift",
}


def chain_max(grant):
    """The most coins the server's chain behind this first grant can pay:
    the grant and every doubling it still offers."""
    amount = int(grant.get("amount") or 0)
    doublings = int(grant.get("double_times") or 0) if int(grant.get("has_next") or 0) else 0
    return amount * (1 + doublings)


def rate(coins, cash):
    """Coins per unit of cash; None when either is missing or zero."""
    if not coins or cash is None or cash == 0:
        return None
    return float(Decimal(coins) / cash)


def _median(values):
    values = [v for v in values if v is not None]
    return statistics.median(values) if values else None


@dataclass
class PromiseRow:
    position: str
    shown: int = 0
    taken: int = 0
    paid: int = 0                   # offers with a grant linked to them
    shown_coins: list = field(default_factory=list)
    granted_coins: list = field(default_factory=list)
    shown_cash: list = field(default_factory=list)
    granted_cash: list = field(default_factory=list)
    screen_rates: list = field(default_factory=list)
    server_rates: list = field(default_factory=list)
    short_paid: int = 0             # ended with less than shown (doublings declined or skipped)
    never_payable: int = 0          # shown more than the server's chain can ever pay
    first_never_payable: tuple | None = None  # (session, t)

    @property
    def name(self):
        return KIND_NAMES.get(self.position, self.position)

    def median(self, values):
        return _median(values)

    @property
    def rates_agree(self):
        a, b = _median(self.screen_rates), _median(self.server_rates)
        if a is None or b is None:
            return None
        return abs(a - b) <= RATE_TOLERANCE * max(a, b)

    @property
    def kept(self):
        """What was shown can be paid, at the server's rate; a player who stops
        doubling early ends with less, which is the player's choice."""
        return self.never_payable == 0 and self.rates_agree is not False


def promise_rows(sessions):
    rows = {}
    server_max = max((chain_max(g) for s in sessions for _, g, _ in s.grants), default=None)
    for index, session in enumerate(sessions, 1):
        for offer in session.offers:
            row = rows.setdefault(offer.position, PromiseRow(offer.position))
            row.shown += 1
            row.taken += int(offer.accept)
            row.shown_coins.append(offer.coins)
            row.shown_cash.append(float(offer.cash) if offer.cash is not None else None)
            row.screen_rates.append(rate(offer.coins, offer.cash))
            grant = offer.grant
            limit = server_max
            if grant is not None:
                row.paid += 1
                granted = int(grant.get("amount") or 0)
                granted_cash = f.money(str(grant.get("reward_cash", "")))
                row.granted_coins.append(offer.granted_in_the_end)
                row.granted_cash.append(float(granted_cash) if granted_cash is not None else None)
                row.server_rates.append(rate(granted, granted_cash))
                if offer.coins is not None and offer.granted_in_the_end < offer.coins:
                    row.short_paid += 1
                if offer.position not in f.CONFIRMING_PAGES:
                    limit = chain_max(grant)
            if offer.coins is not None and limit is not None and offer.coins > limit:
                row.never_payable += 1
                if row.first_never_payable is None:
                    row.first_never_payable = (index, offer.t)
    return sorted(rows.values(), key=lambda r: -r.shown)

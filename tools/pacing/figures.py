"""The figures of a set of sessions: per-minute advert counts, gaps, earning
rates, first goods, matches and offers, each with its median and spread."""
import statistics
from dataclasses import dataclass


def per_minute(facts):
    """(interstitials, rewarded videos) per minute of the planned session; None
    for the minutes after the game stopped a stalled session."""
    rows = []
    for times in (facts.interstitials, facts.rewarded):
        counts = [0] * max(1, int(round(facts.minutes)))
        for t in times:
            counts[min(len(counts) - 1, int(t // 60))] += 1
        played = facts.ended_at if facts.ended_at is not None else facts.minutes * 60
        rows.append([c if i * 60 < played else None for i, c in enumerate(counts)])
    return rows


def gaps(times):
    return [b - a for a, b in zip(times, times[1:])]


def hours(facts):
    return facts.minutes_played / 60.0


def earned_per_hour(facts):
    """(coins, cash) the user records grew by, per hour of the session."""
    if not facts.balances:
        return 0.0, 0.0
    first, last = facts.balances[0], facts.balances[-1]
    return (last[1] - first[1]) / hours(facts), float(last[2] - first[2]) / hours(facts)


def accepted_share(offers):
    decided = [o for o in offers if o.decided]
    return sum(o.accept for o in decided) / len(decided) if decided else None


@dataclass
class Spread:
    median: float | None
    low: float | None   # 10th percentile
    high: float | None  # 90th percentile
    count: int


def spread(values):
    values = sorted(v for v in values if v is not None)
    if not values:
        return Spread(None, None, None, 0)
    if len(values) == 1:
        return Spread(values[0], values[0], values[0], 1)
    deciles = statistics.quantiles(values, n=10, method="inclusive")
    return Spread(statistics.median(values), deciles[0], deciles[-1], len(values))


def summary_rows(sessions):
    """[(figure, unit, Spread across sessions)] for the table of medians."""
    rows = []

    def add(name, unit, values):
        rows.append((name, unit, spread(values)))

    add("Interstitials per session", "", [len(s.interstitials) for s in sessions])
    add("Interstitials per hour", "/h", [len(s.interstitials) / hours(s) for s in sessions])
    add("Rewarded videos per hour", "/h", [len(s.rewarded) / hours(s) for s in sessions])
    add("Gap between interstitials (median of a session)", "s",
        [statistics.median(gaps(s.interstitials)) if len(s.interstitials) > 1 else None for s in sessions])
    add("Shortest gap between interstitials", "s",
        [min(gaps(s.interstitials)) if len(s.interstitials) > 1 else None for s in sessions])
    add("Coins per hour", "/h", [earned_per_hour(s)[0] for s in sessions])
    add("Cash per hour", "/h", [earned_per_hour(s)[1] for s in sessions])
    add("Time to the first cash-out goods (sessions that reached it)", "min",
        [s.goods_reached / 60.0 if s.goods_reached is not None else None for s in sessions])
    add("Match length (matches that ended)", "min",
        [(m.end - m.start) / 60.0 for s in sessions for m in s.matches if m.end is not None])
    add("Revives per match", "", [m.revives for s in sessions for m in s.matches])
    add("Share of offers accepted", "%",
        [100.0 * a if (a := accepted_share(s.offers)) is not None else None for s in sessions])
    add("Drops per minute", "/min",
        [sum(1 for e in s.events if e.get("ev") == "bot_drop") / s.minutes_played for s in sessions])
    add("Minutes played (the game stops a session whose board stalls)", "min", [s.minutes_played for s in sessions])
    return rows

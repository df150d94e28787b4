"""The report's charts, drawn by matplotlib as SVG text for inlining. Each
takes one or two series (label, sessions, colour): two overlay a comparison."""
import io
import statistics

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402  (the backend is chosen first)

from . import figures  # noqa: E402

# The same settings and sessions give byte-identical pictures.
matplotlib.rcParams.update({
    "svg.hashsalt": "lumora-pacing",
    "svg.fonttype": "path",
    "font.size": 9,
    "axes.spines.top": False,
    "axes.spines.right": False,
    "axes.grid": True,
    "grid.alpha": 0.3,
})
COLOURS = ["#1f77b4", "#d62728"]


def _svg(fig):
    out = io.StringIO()
    fig.savefig(out, format="svg", metadata={"Date": None}, bbox_inches="tight")
    plt.close(fig)
    text = out.getvalue()
    return text[text.find("<svg"):]  # the XML prologue and doctype do not belong inside HTML


def _empty(ax, text):
    ax.text(0.5, 0.5, text, ha="center", va="center", transform=ax.transAxes, color="#666")
    ax.set_xticks([])
    ax.set_yticks([])


def _band(ax, rows, colour, label):
    """Mean per minute across sessions, with the 10th to 90th percentile band."""
    if not rows:
        return
    minutes = list(range(1, len(rows[0]) + 1))
    # A minute counts the sessions still played in it.
    columns = [[v for v in column if v is not None] or [0] for column in zip(*rows)]
    mean = [statistics.fmean(c) for c in columns]
    low = [figures.spread(c).low for c in columns]
    high = [figures.spread(c).high for c in columns]
    ax.plot(minutes, mean, color=colour, label=label, marker="o", markersize=3)
    ax.fill_between(minutes, low, high, color=colour, alpha=0.15, linewidth=0)


def adverts_per_minute(series):
    fig, axes = plt.subplots(1, 2, figsize=(11, 3.4))
    for (label, sessions, colour) in series:
        rows = [figures.per_minute(s) for s in sessions]
        _band(axes[0], [r[0] for r in rows], colour, label)
        _band(axes[1], [r[1] for r in rows], colour, label)
    for ax, title in zip(axes, ("Interstitials per minute", "Rewarded videos per minute")):
        ax.set_title(title)
        ax.set_xlabel("minute of the session")
        ax.set_ylim(bottom=0)
    axes[0].legend(loc="upper right", fontsize=8)
    return _svg(fig)


def interstitial_gaps(series, min_gap):
    fig, ax = plt.subplots(figsize=(11, 3.4))
    pooled = [(label, [g for s in sessions for g in figures.gaps(s.interstitials)], colour)
              for label, sessions, colour in series]
    if not any(values for _, values, _ in pooled):
        _empty(ax, "fewer than two interstitials in every session")
    else:
        top = max(max(v) for _, v, _ in pooled if v)
        bins = [i * max(5.0, top / 30.0) for i in range(32)]
        for label, values, colour in pooled:
            if values:
                ax.hist(values, bins=bins, color=colour, alpha=0.55, label=f"{label} ({len(values)} gaps)")
        ax.axvline(min_gap, color="#333", linestyle="--", linewidth=1)
        ax.text(min_gap, ax.get_ylim()[1] * 0.95, f" minimum gap {min_gap:.0f} s", fontsize=8, va="top")
        ax.set_xlabel("seconds between two interstitials")
        ax.set_ylabel("gaps")
        ax.legend(fontsize=8)
    ax.set_title("Gaps between interstitials (all sessions)")
    return _svg(fig)


def earnings(series):
    fig, axes = plt.subplots(1, 2, figsize=(11, 3.4))
    for ax, index, title in ((axes[0], 0, "Coins per hour"), (axes[1], 1, "Cash per hour")):
        data = [[figures.earned_per_hour(s)[index] for s in sessions] for _, sessions, _ in series]
        parts = ax.boxplot(data, labels=[label for label, _, _ in series], patch_artist=True, widths=0.5)
        for patch, (_, _, colour) in zip(parts["boxes"], series):
            patch.set_facecolor(colour)
            patch.set_alpha(0.4)
        ax.set_title(title + " (one point a session)")
        ax.set_ylim(bottom=0)
    return _svg(fig)


def first_goods(series):
    fig, ax = plt.subplots(figsize=(11, 3.4))
    for label, sessions, colour in series:
        reached = sorted(s.goods_reached / 60.0 for s in sessions if s.goods_reached is not None)
        minutes = sessions[0].minutes if sessions else 0
        xs = [0.0] + [t for t in reached for _ in (0, 1)] + [minutes]
        ys = [0.0] + [v for i in range(len(reached)) for v in (i / len(sessions), (i + 1) / len(sessions))]
        ys.append(ys[-1])
        ax.plot(xs, [100 * y for y in ys], color=colour,
                label=f"{label}: {len(reached)} of {len(sessions)} sessions reached it")
    ax.set_ylim(0, 100)
    ax.set_xlabel("minute of the session")
    ax.set_ylabel("% of sessions")
    ax.set_title("Time to the first cash-out goods reached (coins at the next goods' target)")
    ax.legend(fontsize=8, loc="upper left")
    return _svg(fig)


def matches(series):
    fig, axes = plt.subplots(1, 2, figsize=(11, 3.4))
    ended = [(label, [(m.end - m.start) / 60.0 for s in sessions for m in s.matches if m.end is not None], colour)
             for label, sessions, colour in series]
    if any(v for _, v, _ in ended):
        for label, values, colour in ended:
            if values:
                axes[0].hist(values, bins=15, color=colour, alpha=0.55, label=f"{label} ({len(values)} matches)")
        axes[0].set_xlabel("minutes")
        axes[0].legend(fontsize=8)
    else:
        _empty(axes[0], "no match ended within the sessions")
    axes[0].set_title("Match length (matches that ended)")
    width = 0.8 / len(series)
    for i, (label, sessions, colour) in enumerate(series):
        counts = {}
        for s in sessions:
            for m in s.matches:
                counts[m.revives] = counts.get(m.revives, 0) + 1
        keys = sorted(counts)
        axes[1].bar([k + i * width for k in keys], [counts[k] for k in keys], width=width, color=colour,
                    alpha=0.7, label=label)
    revives = sorted({m.revives for _, sessions, _ in series for s in sessions for m in s.matches})
    axes[1].set_xticks([k + 0.4 - width / 2 for k in revives], [str(k) for k in revives])
    axes[1].set_title("Revives per match")
    axes[1].set_xlabel("revives")
    axes[1].set_ylabel("matches")
    return _svg(fig)


def offers(series):
    fig, ax = plt.subplots(figsize=(11, 3.4))
    kinds = sorted({o.position for _, sessions, _ in series for s in sessions for o in s.offers if o.decided})
    if not kinds:
        _empty(ax, "no offer was shown")
    else:
        width = 0.8 / len(series)
        for i, (label, sessions, colour) in enumerate(series):
            shares = []
            for kind in kinds:
                decided = [o for s in sessions for o in s.offers if o.decided and o.position == kind]
                shares.append(100.0 * sum(o.accept for o in decided) / len(decided) if decided else 0.0)
            ax.bar([k + i * width for k in range(len(kinds))], shares, width=width, color=colour, alpha=0.7,
                   label=label)
        ax.set_xticks([k + 0.4 - width / 2 for k in range(len(kinds))], kinds)
        ax.set_ylim(0, 100)
        ax.set_ylabel("% accepted")
        ax.legend(fontsize=8)
    ax.set_title("Share of offers accepted, by kind")
    return _svg(fig)

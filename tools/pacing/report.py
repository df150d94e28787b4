"""The report as one HTML page: every text escaped, every chart inlined, no
outside resource, so it opens offline and shows the same for the same runs."""
import html

from . import charts, figures, promises, rules
from . import settings as settings_file

STYLE = """
body { font-family: 'DejaVu Sans', Arial, sans-serif; margin: 24px auto; max-width: 1100px; color: #222; }
h1 { font-size: 22px; } h2 { font-size: 17px; margin-top: 28px; border-bottom: 1px solid #ccc; }
table { border-collapse: collapse; margin: 8px 0; font-size: 13px; }
th, td { border: 1px solid #ccc; padding: 4px 8px; text-align: left; vertical-align: top; }
th { background: #f2f2f2; } td.num { text-align: right; font-variant-numeric: tabular-nums; }
.pass { color: #176b2c; font-weight: bold; } .fail { color: #b00020; font-weight: bold; }
.note { color: #555; font-size: 12px; } .chart svg { width: 100%; height: auto; }
.series { display: inline-block; width: 12px; height: 12px; margin-right: 4px; vertical-align: middle; }
"""


def esc(value):
    return html.escape(str(value), quote=True)


def _number(value, digits=1):
    if value is None:
        return "–"
    if isinstance(value, float) and not value.is_integer():
        return f"{value:,.{digits}f}"
    return f"{value:,.0f}" if isinstance(value, (int, float)) else esc(value)


def _minute(t):
    return f"{int(t // 60)}:{int(t % 60):02d}"


def _table(head, rows, numeric=()):
    out = ["<table><tr>" + "".join(f"<th>{esc(h)}</th>" for h in head) + "</tr>"]
    for row in rows:
        cells = []
        for i, cell in enumerate(row):
            raw = isinstance(cell, RawHtml)
            text = cell.text if raw else esc(cell)
            cells.append(f"<td class=\"num\">{text}</td>" if i in numeric else f"<td>{text}</td>")
        out.append("<tr>" + "".join(cells) + "</tr>")
    out.append("</table>")
    return "\n".join(out)


class RawHtml:
    """A cell this module built itself from escaped parts."""

    def __init__(self, text):
        self.text = text


def _verdict(ok):
    return RawHtml('<span class="pass">pass</span>' if ok else '<span class="fail">fail</span>')


def checks_table(checks, count):
    rows = []
    for check in checks:
        first = check.failures[0] if check.failures else None
        rows.append([check.name, _verdict(check.passed),
                     f"session {first.session}, minute {_minute(first.t)}" if first else "",
                     f"{len(check.failures)} of {count}" if first else f"0 of {count}",
                     first.detail if first else ""])
    return _table(["Rule", "Result", "First failure", "Sessions failing", "What happened first"], rows)


def promises_table(rows):
    body = []
    for r in rows:
        screen, server = r.median(r.screen_rates), r.median(r.server_rates)
        problems = []
        if r.short_paid:
            problems.append(f"{r.short_paid} of {r.paid} ended with less than shown (doublings declined or skipped)")
        if r.never_payable:
            session, t = r.first_never_payable
            problems.append(f"{r.never_payable} shown more than the server's chain can ever pay "
                            f"(first: session {session}, minute {_minute(t)})")
        if r.rates_agree is False:
            problems.append("the screen's rate is not the server's")
        body.append([f"{r.name} ({r.position})", r.shown, r.taken, r.paid,
                     _number(r.median(r.shown_coins)), _number(r.median(r.granted_coins)),
                     _number(r.median(r.shown_cash), 2), _number(r.median(r.granted_cash), 2),
                     _number(screen, 0), _number(server, 0),
                     _verdict(r.kept), "; ".join(problems)])
    if not body:
        return '<p class="note">No offer was shown.</p>'
    return _table(["Offer", "Shown", "Taken", "Paid", "Coins shown", "Coins granted in the end", "Cash shown",
                   "Cash of the first grant", "Screen's coins per 1 cash", "Server's coins per 1 cash", "Kept", "Why not, and notes"],
                  body, numeric=range(1, 10))


def summary_table(rows):
    body = [[name, _number(s.median, 2), _number(s.low, 2), _number(s.high, 2), s.count, unit]
            for name, unit, s in rows]
    return _table(["Figure", "Median", "10th percentile", "90th percentile", "Values", "Unit"], body,
                  numeric=(1, 2, 3, 4))


def changed_table(rows, labels):
    if not rows:
        return '<p class="note">The two settings files set the same parameters.</p>'
    return _table(["Parameter", labels[0], labels[1]],
                  [[key, settings_file.shown(a), settings_file.shown(b)] for key, a, b in rows])


def build(runs, run_info, limits, changed=None):
    """runs: [(label, settings path, [SessionFacts])]; one run or two compared."""
    series = [(label, sessions, charts.COLOURS[i]) for i, (label, _, sessions) in enumerate(runs)]
    title = "Pacing report" if len(runs) == 1 else "Pacing comparison"
    parts = [f"<!DOCTYPE html><html lang=\"en\"><head><meta charset=\"utf-8\"><title>{esc(title)}</title>",
             f"<style>{STYLE}</style></head><body>", f"<h1>{esc(title)}</h1>"]
    info = [[key, value] for key, value in run_info]
    for i, (label, path, sessions) in enumerate(runs):
        colour = charts.COLOURS[i]
        info.append([RawHtml(f'<span class="series" style="background:{colour}"></span>{esc(label)}'),
                     f"{path} ({len(sessions)} sessions)"])
    parts.append(_table(["", ""], info))
    if changed is not None:
        parts.append("<h2>Changed parameters</h2>")
        parts.append(changed_table(changed, [label for label, _, _ in runs]))

    for label, _, sessions in runs:
        suffix = f" — {esc(label)}" if len(runs) > 1 else ""
        parts.append(f"<h2>Ad network rules{suffix}</h2>")
        parts.append(checks_table(rules.ad_checks(sessions, limits), len(sessions)))
        parts.append(checks_table(rules.play_checks(sessions, limits), len(sessions)))
        parts.append(f"<h2>Promises kept{suffix}</h2>")
        parts.append('<p class="note">What each kind of offer showed against what the server granted for it '
                     '(medians): a taken offer is paid by the next grant and the doublings that follow it, a collect '
                     'page shows the grant before it. Kept: nothing shown is more than the server\'s chain can pay, '
                     'and the screen converts at the server\'s rate. The rates are coins per one unit of cash.</p>')
        parts.append(promises_table(promises.promise_rows(sessions)))

    parts.append("<h2>Charts</h2>")
    for svg in (charts.adverts_per_minute(series), charts.interstitial_gaps(series, limits.min_gap),
                charts.earnings(series), charts.first_goods(series), charts.matches(series),
                charts.offers(series)):
        parts.append(f'<div class="chart">{svg}</div>')

    for label, _, sessions in runs:
        suffix = f" — {esc(label)}" if len(runs) > 1 else ""
        parts.append(f"<h2>Medians and spread across sessions{suffix}</h2>")
        parts.append(summary_table(figures.summary_rows(sessions)))
    parts.append("</body></html>\n")
    return "\n".join(parts)

"""Per-gate and per-seed numbers from the greedy bot's reports, and their
Markdown and CSV forms. Pure functions over the parsed report JSON."""

import csv
import io
from collections import Counter
from statistics import median

GATE_COLUMNS = ("gate", "attempts", "wins", "win rate per attempt", "median attempts to win",
                "median seconds", "median coins earned", "most common build")


def apply_shopping(build, actions):
    """Returns the build (Counter of (item, level)) after one hangar visit."""
    build = Counter(build)
    for a in actions:
        key = (a["item"], a["level"])
        if a["action"] == "buy":
            build[key] += 1
        elif a["action"] == "sell":
            build[key] -= 1
        elif a["action"] == "upgrade":
            build[(a["item"], a["level"] - 1)] -= 1
            build[key] += 1
    return +build  # skin actions leave the weapons alone; drop empty entries


def build_text(build):
    """"3×FollowLazer L5, 1×Rocket L4": most mounted first, then higher levels."""
    if not build:
        return "none"
    parts = sorted(build.items(), key=lambda kv: (-kv[1], -kv[0][1], kv[0][0]))
    return ", ".join("%d×%s L%d" % (n, item, level) for (item, level), n in parts)


def seed_gates(report):
    """Per gate of one report: attempts, won, seconds, coins, balance after the
    first hangar visit and the build the last attempt flew with."""
    gates = {}
    build = Counter()
    for p in report["played"]:
        build = apply_shopping(build, p["shopping"]["actions"])
        g = gates.setdefault(p["gate"], {"attempts": 0, "won": False, "seconds": [], "coins": [],
                                         "balance": p["shopping"]["coinsAfter"]})
        g["attempts"] += 1
        g["won"] = g["won"] or p["result"] == "won"
        g["seconds"].append(p["gameSeconds"])
        g["coins"].append(p["coinsEarned"])
        g["build"] = build_text(build)
    return gates, build


def end_build_matches(report, build):
    """True when the build rebuilt from the shopping equals the report's end loadout."""
    return build == Counter((w["kind"], w["level"]) for w in report.get("loadoutAtEnd", []))


def tidy(x):
    """A median as 2 rather than 2.0, else to one decimal."""
    return int(x) if float(x).is_integer() else round(x, 1)


def gate_rows(per_seed):
    """One row per gate played by any seed; per_seed is a list of seed_gates() maps."""
    rows = []
    for gate in sorted({g for gates in per_seed for g in gates}):
        here = [gates[gate] for gates in per_seed if gate in gates]
        attempts = sum(g["attempts"] for g in here)
        wins = sum(g["won"] for g in here)
        to_win = [g["attempts"] for g in here if g["won"]]
        builds = Counter(g["build"] for g in here)
        rows.append({
            "gate": gate,
            "attempts": attempts,
            "wins": wins,
            "win rate per attempt": round(wins / attempts, 2),
            "median attempts to win": tidy(median(to_win)) if to_win else "",
            "median seconds": tidy(median(s for g in here for s in g["seconds"])),
            "median coins earned": tidy(median(c for g in here for c in g["coins"])),
            "most common build": builds.most_common(1)[0][0],
        })
    return rows


def seed_summary(seed, report):
    """How far one seed got, its game time and when upgrades / the second skin were affordable."""
    won = [p["gate"] for p in report["played"] if p["result"] == "won"]
    first = report.get("firstAffordableAfterGate", {})
    never = lambda n: "never" if n is None or n < 0 else n  # noqa: E731
    return {"seed": seed, "last gate won": max(won) if won else "none", "outcome": report["outcome"],
            "game minutes": round(sum(p["gameSeconds"] for p in report["played"]) / 60, 1),
            "upgrade affordable after gate": never(first.get("upgrade")),
            "second skin affordable after gate": never(first.get("secondSkin"))}


def markdown_table(rows, columns):
    """A GitHub Markdown table of `rows` (dicts) in the order of `columns`."""
    lines = ["| " + " | ".join(columns) + " |", "|" + "---|" * len(columns)]
    lines += ["| " + " | ".join(str(r[c]) for c in columns) + " |" for r in rows]
    return "\n".join(lines) + "\n"


def csv_text(rows, columns):
    """The rows as CSV with a header line."""
    out = io.StringIO()
    writer = csv.DictWriter(out, fieldnames=columns, lineterminator="\n")
    writer.writeheader()
    writer.writerows(rows)
    return out.getvalue()

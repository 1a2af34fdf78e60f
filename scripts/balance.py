#!/usr/bin/python3
"""Balance report: runs the greedy bot over a set of seeds, each on a fresh
data folder, and writes balance.md, balance.csv and balance.png.

    /usr/bin/python3 scripts/balance.py --seeds 1-10 --gates 1-20 --bin build/release/bin --out build/balance
"""

import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from balance_chart import write_chart  # noqa: E402
from balance_documents import damage_per_coin, damage_share, gate_health, load_documents, mixed_level5_loadout  # noqa: E402
from balance_stats import (GATE_COLUMNS, csv_text, end_build_matches, gate_rows, markdown_table,  # noqa: E402
                           seed_gates, seed_summary)


def span(text):
    """'A-B' (or 'A') as a range of whole numbers, A <= B."""
    first, _, last = text.partition("-")
    a, b = int(first), int(last or first)
    if a > b:
        raise argparse.ArgumentTypeError("%s: A must not exceed B" % text)
    return a, b


def arguments():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--seeds", type=span, default=(1, 10), help="seeds A-B (default 1-10)")
    parser.add_argument("--gates", type=span, default=(1, 20), help="gates A-B (default 1-20)")
    parser.add_argument("--bin", default="build/release/bin", help="folder of novagates")
    parser.add_argument("--out", default="build/balance", help="folder for the report")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1, help="bot runs at once")
    return parser.parse_args()


# The kinds are compared over these gates, each with one level-5 weapon of every sold damaging kind.
COMPARED_GATES = (10, 20)
SHARE_COLUMN = "share of build damage needed"


def run_bot(binary, gates, seed, root, extra=("--shop", "greedy")):
    """Plays one seed; returns (report, None) or (None, why it failed)."""
    data, report = os.path.join(root, "data-%d" % seed), os.path.join(root, "report-%d.json" % seed)
    command = [binary, "--headless", "--autoplay", "--gates", "%d-%d" % gates, "--seed", str(seed),
               "--data-dir", data, "--report", report] + list(extra)
    done = subprocess.run(command, capture_output=True, text=True)
    # Giving up at a gate is a result, not a failure: the game exits 0 then.
    if done.returncode != 0:
        return None, "seed %d: novagates exited %d: %s" % (seed, done.returncode, done.stderr.strip()[-500:])
    with open(report) as f:
        return json.load(f), None


def compared_binary(bin_dir, root):
    """A copy of the game whose shipped game data has gates 1 to 9 passed, so that gate 10 is open."""
    copy = os.path.join(root, "bin")
    shutil.copytree(os.path.join(bin_dir, "assets"), os.path.join(copy, "assets"))
    shutil.copy2(os.path.join(bin_dir, "novagates"), copy)
    path = os.path.join(copy, "assets", "StreamingAssets", "KestrelConfig.json")
    with open(path) as f:
        game = json.load(f)
    game["ConfigList"][0].update(levelGatePassed=COMPARED_GATES[0] - 1, curLevelGate=COMPARED_GATES[0])
    with open(path, "w") as f:
        json.dump(game, f, ensure_ascii=False)
    loadout = os.path.join(root, "mixed-level5.json")
    with open(loadout, "w") as f:
        json.dump(mixed_level5_loadout(), f)
    return os.path.join(copy, "novagates"), loadout


def compare_kinds(bin_dir, seeds, jobs, weapons):
    """Damage per coin of each sold damaging kind at level 5 over the compared gates, no shopping."""
    with tempfile.TemporaryDirectory(prefix="novagates-kinds-") as root:
        binary, loadout = compared_binary(bin_dir, root)
        extra = ("--shop", "none", "--loadout", loadout)
        with ThreadPoolExecutor(max(1, jobs)) as pool:
            results = list(pool.map(lambda s: run_bot(binary, COMPARED_GATES, s, root, extra), seeds))
    failures = [why for _, why in results if why]
    if failures:
        sys.exit("balance: kind comparison runs failed:\n" + "\n".join(failures))
    return damage_per_coin([report for report, _ in results], weapons)


def main():
    args = arguments()
    binary = os.path.join(args.bin, "novagates")
    if not os.access(binary, os.X_OK):
        sys.exit("balance: no novagates in %s (build the release preset first)" % args.bin)
    seeds = list(range(args.seeds[0], args.seeds[1] + 1))
    with tempfile.TemporaryDirectory(prefix="novagates-balance-") as root:
        with ThreadPoolExecutor(max(1, args.jobs)) as pool:
            results = list(pool.map(lambda s: run_bot(binary, args.gates, s, root), seeds))
    failures = [why for _, why in results if why]
    if failures:
        sys.exit("balance: bot runs failed:\n" + "\n".join(failures))

    reports = [report for report, _ in results]
    per_seed = []
    for seed, report in zip(seeds, reports):
        gates, build = seed_gates(report)
        if not end_build_matches(report, build):
            print("balance: seed %d: the build rebuilt from the shopping differs from loadoutAtEnd" % seed,
                  file=sys.stderr)
        per_seed.append(gates)
    rows = gate_rows(per_seed)
    docs = load_documents(os.path.join(args.bin, "assets", "StreamingAssets"))
    health = gate_health(docs)
    for row in rows:
        row[SHARE_COLUMN] = damage_share(health[row["gate"]], row["most common build"], row["median seconds"],
                                         docs["weapons"])
    kinds = compare_kinds(args.bin, seeds, args.jobs, docs["weapons"])
    spread = max(k["damage per coin"] for k in kinds) / max(min(k["damage per coin"] for k in kinds), 1e-9)
    summary = [seed_summary(seed, report) for seed, report in zip(seeds, reports)]

    os.makedirs(args.out, exist_ok=True)
    title = "# Greedy bot balance: seeds %d-%d, gates %d-%d\n\n" % (args.seeds + args.gates)
    with open(os.path.join(args.out, "balance.md"), "w") as f:
        f.write(title + markdown_table(rows, GATE_COLUMNS + (SHARE_COLUMN,)) + "\n## Seeds\n\n"
                + markdown_table(summary, list(summary[0]))
                + "\n## Damage per coin at level 5, gates %d-%d\n\n" % COMPARED_GATES
                + "One weapon of each kind, no shopping; best / worst = %.2f.\n\n" % spread
                + markdown_table(kinds, list(kinds[0])))
    with open(os.path.join(args.out, "balance.csv"), "w") as f:
        f.write(csv_text(rows, GATE_COLUMNS + (SHARE_COLUMN,)))
    write_chart(os.path.join(args.out, "balance.png"), per_seed, seeds)
    print("balance: %d seeds, %d gates reached; report in %s" % (len(seeds), len(rows), args.out))


if __name__ == "__main__":
    main()

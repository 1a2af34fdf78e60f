#!/usr/bin/python3
"""Balance report: runs the greedy bot over a set of seeds, each on a fresh
data folder, and writes balance.md, balance.csv and balance.png.

    /usr/bin/python3 scripts/balance.py --seeds 1-10 --gates 1-20 --bin build/release/bin --out build/balance
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from balance_chart import write_chart  # noqa: E402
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


def run_bot(binary, gates, seed, root):
    """Plays one seed; returns (report, None) or (None, why it failed)."""
    data, report = os.path.join(root, "data-%d" % seed), os.path.join(root, "report-%d.json" % seed)
    command = [binary, "--headless", "--autoplay", "--shop", "greedy", "--gates", "%d-%d" % gates,
               "--seed", str(seed), "--data-dir", data, "--report", report]
    done = subprocess.run(command, capture_output=True, text=True)
    # Giving up at a gate is a result, not a failure: the game exits 0 then.
    if done.returncode != 0:
        return None, "seed %d: novagates exited %d: %s" % (seed, done.returncode, done.stderr.strip()[-500:])
    with open(report) as f:
        return json.load(f), None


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
    summary = [seed_summary(seed, report) for seed, report in zip(seeds, reports)]

    os.makedirs(args.out, exist_ok=True)
    title = "# Greedy bot balance: seeds %d-%d, gates %d-%d\n\n" % (args.seeds + args.gates)
    with open(os.path.join(args.out, "balance.md"), "w") as f:
        f.write(title + markdown_table(rows, GATE_COLUMNS) + "\n## Seeds\n\n"
                + markdown_table(summary, list(summary[0])))
    with open(os.path.join(args.out, "balance.csv"), "w") as f:
        f.write(csv_text(rows, GATE_COLUMNS))
    write_chart(os.path.join(args.out, "balance.png"), per_seed, seeds)
    print("balance: %d seeds, %d gates reached; report in %s" % (len(seeds), len(rows), args.out))


if __name__ == "__main__":
    main()

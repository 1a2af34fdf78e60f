#!/usr/bin/env python3
"""Kill -9 crash test: kills the headless bot at random moments and in the
middle of its saves, then checks that the data folder still reads, the
settings database is sound, the game starts again and no coins were lost.

    python3 tests/crash/crashtest.py --trials 1000 --bin build/release/bin
"""

import argparse
import os
import random
import shutil
import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from lane import COUNTS, run_lane  # noqa: E402

# Counts that say something is broken; the others describe the trials.
FAULTS = ("unreadable documents", "failed integrity checks", "failed restarts", "balance regressions",
          "temp files left after restart", "documents moved aside")
MAX_JOBS = 6


def arguments():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--trials", type=int, default=20, help="number of kills (default 20)")
    parser.add_argument("--jobs", type=int, default=min(MAX_JOBS, os.cpu_count() or 1),
                        help="trials at once, on separate folders (at most %d)" % MAX_JOBS)
    parser.add_argument("--seed", type=int, help="seed of the trial plan (default: random, printed)")
    parser.add_argument("--bin", default="build/release/bin", help="folder of novagates and novagates-docs")
    parser.add_argument("--keep", action="store_true", help="keep the data folders even when all is well")
    args = parser.parse_args()
    if args.trials < 1 or not 1 <= args.jobs <= MAX_JOBS:
        parser.error("--trials wants at least 1, --jobs 1 to %d" % MAX_JOBS)
    return args


def main():
    args = arguments()
    seed = args.seed if args.seed is not None else random.randrange(1 << 31)
    root = tempfile.mkdtemp(prefix="novagates-crashtest-")
    jobs = min(args.jobs, args.trials)
    shares = [args.trials // jobs + (i < args.trials % jobs) for i in range(jobs)]
    print("crashtest: %d trials in %d lanes, seed %d, folders in %s" % (args.trials, jobs, seed, root), flush=True)

    totals = dict.fromkeys(COUNTS, 0)
    with ProcessPoolExecutor(jobs) as pool:
        lanes = [pool.submit(run_lane, i, share, os.path.abspath(args.bin), root, seed * 1000 + i)
                 for i, share in enumerate(shares)]
        for lane in lanes:
            for name, value in lane.result().items():
                totals[name] += value

    failed = any(totals[name] for name in FAULTS)
    print("crashtest: N=%(trials)d, kills at random moments %(random moment)d, kills during saves %(saves)d "
          "(on a temp file %(temp file)d, after a rename %(after rename)d), unreadable documents "
          "%(unreadable documents)d, failed integrity checks %(failed integrity checks)d, failed restarts "
          "%(failed restarts)d, balance regressions %(balance regressions)d, stale temp files seen at restart "
          "%(stale temp files)d (left after restart %(temp files left after restart)d), documents moved aside "
          "%(documents moved aside)d, runs that ended before their kill %(completed runs)d"
          % dict(totals, saves=totals["temp file"] + totals["after rename"]))
    if failed or args.keep:
        print("crashtest: data folders kept in %s" % root)
    else:
        shutil.rmtree(root)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

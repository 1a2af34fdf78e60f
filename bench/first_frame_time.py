#!/usr/bin/env python3
"""Launch to the first drawn frame of the real window run, over several first starts.

Starts the game in a fresh data folder each time (SDL_VIDEODRIVER=dummy and a
dummy, open mixer unless the environment picks others), times from the spawn to
its "First frame drawn" log line, then ends the run the way closing the window
does (SIGTERM, which SDL turns into a quit).

usage: bench/first_frame_time.py path/to/novagates [runs] [extra game arguments...]
"""
import os
import re
import signal
import statistics
import subprocess
import sys
import tempfile
import time


def one_launch(game, extra):
    env = dict(os.environ)
    env.setdefault("SDL_VIDEODRIVER", "dummy")
    env.setdefault("SDL_AUDIODRIVER", "dummy")
    with tempfile.TemporaryDirectory() as data:
        start = time.perf_counter()
        run = subprocess.Popen([game, "--log-level", "info", "--data-dir", data, *extra], env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        inside = None
        for line in run.stderr:
            found = re.search(r"First frame drawn ([0-9.]+) ms", line)
            if found:
                inside = float(found.group(1))
                break
        outside = (time.perf_counter() - start) * 1000
        run.send_signal(signal.SIGTERM)
        try:
            run.communicate(timeout=20)
        except subprocess.TimeoutExpired:
            run.kill()
            run.communicate()
        if inside is None:
            sys.exit(f"{game} ended (status {run.returncode}) without drawing a frame")
        return outside, inside


def describe(name, values):
    return (f"{name}: median {statistics.median(values):.1f} ms, min {min(values):.1f}, max {max(values):.1f}"
            f" ({len(values)} runs)")


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    game = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 11
    results = [one_launch(game, sys.argv[3:]) for _ in range(runs)]
    print(describe("spawn to first frame", [r[0] for r in results]))
    print(describe("window run to first frame", [r[1] for r in results]))


if __name__ == "__main__":
    main()

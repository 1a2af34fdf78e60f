"""A sequence of crash trials on one data folder at a time.

A trial either continues the lane's folder, so progress piles up over
kills, or starts a fresh one. It kills the bot, checks what is on disk,
restarts the game on the folder and checks again."""

import itertools
import os
import random
import shutil
import subprocess
import sys

import data_folder as df
import killed_run
from killed_run import AFTER_RENAME, AT_RANDOM, ON_TEMP_FILE, Kill

COUNTS = (
    "trials", "random moment", ON_TEMP_FILE, AFTER_RENAME, "completed runs",
    "unreadable documents", "failed integrity checks", "failed restarts", "balance regressions",
    "stale temp files", "temp files left after restart", "documents moved aside",
)
RESTART_TIMEOUT = 300
# Runs a save kill may miss (a run need not make as many saves as the
# calibration run) before the trial kills at a random moment instead.
MISSED_KILLS = 3


class Lane:
    def __init__(self, index, bin_dir, root, seed):
        self.index = index
        self.game = os.path.join(bin_dir, "novagates")
        self.decipher = df.Decipher(os.path.join(bin_dir, "novagates-docs"))
        self.root = os.path.join(root, "lane-%d" % index)
        self.scratch = os.path.join(self.root, "scratch")
        os.makedirs(self.scratch)
        self.rng = random.Random(seed)
        self.counts = dict.fromkeys(COUNTS, 0)
        self.trial_number = 0
        self.folder = None
        self.failed_folder = False
        self.reported_left = set()  # temp files already counted as left behind
        self.high = None        # highest balance seen on disk in this folder
        self.coin_value = None  # one credit
        self.run_seconds = []
        self.save_events = None

    # --- runs -------------------------------------------------------------

    def bot_command(self, folder, gates, seed, loadout=True):
        command = [self.game, "--headless", "--autoplay", "--mode", "normal", "--gates", gates,
                   "--seed", str(seed), "--data-dir", folder, "--report", os.path.join(self.scratch, "report.json")]
        return command + (["--loadout", "all5"] if loadout else [])

    def calibrate(self):
        """One unkilled run on a fresh folder: how long a run lasts, how many saves it makes."""
        folder = os.path.join(self.scratch, "calibration")
        os.makedirs(folder)
        outcome = killed_run.run(self.bot_command(folder, "1-10", self.rng.randrange(1, 2**31)), folder,
                                 Kill(), os.path.join(self.scratch, "stderr"))
        shutil.rmtree(folder)
        if outcome.exit_code != 0:
            sys.exit("crashtest: the bot does not complete a run (exit code %s):\n%s"
                     % (outcome.exit_code, outcome.stderr))
        self.run_seconds.append(outcome.seconds)
        self.save_events = outcome.save_events

    def plan(self, at_random=False):
        if not at_random and self.rng.random() < 0.5:
            when = self.rng.choice((ON_TEMP_FILE, AFTER_RENAME))
            # A game that never made such a save in calibration gets a random kill.
            if self.save_events[when]:
                return Kill(when, count=self.rng.randint(1, self.save_events[when]))
        return Kill(AT_RANDOM, at=self.rng.uniform(0, sum(self.run_seconds) / len(self.run_seconds)))

    # --- reporting --------------------------------------------------------

    def fault(self, count, what, amount=1):
        self.counts[count] += amount
        self.failed_folder = True
        print("crashtest: lane %d trial %d: %s: %s (folder %s)" % (self.index, self.trial_number, count, what,
                                                                  self.folder), file=sys.stderr, flush=True)

    # --- balance ----------------------------------------------------------

    def observe(self, balance, when):
        """Checks a balance read from disk against the highest one seen before."""
        if balance is None:
            if self.high is not None:
                self.fault("balance regressions", "%s: no readable game data, %d coins before" % (when, self.high))
            return
        coins, self.coin_value = balance
        if self.high is not None and coins < self.high - self.coin_value:
            self.fault("balance regressions", "%s: %d coins on disk, %d before (one credit is %d)"
                       % (when, coins, self.high, self.coin_value))
        self.high = coins if self.high is None else max(self.high, coins)

    def observe_copies(self, copies):
        for copy in copies:
            document, why = self.decipher.bytes(copy, self.scratch)
            if document is None:
                self.fault("unreadable documents", "a game data copy read during the run: " + why)
            else:
                record = df.game_record(document)
                self.observe((record["curCoin"], record["coinValue"]), "during the run")

    # --- a trial ----------------------------------------------------------

    def next_folder(self):
        if self.folder is not None and self.rng.random() < 0.5:
            return
        if self.folder is not None and not self.failed_folder:
            shutil.rmtree(self.folder)
        self.folder = os.path.join(self.root, "folder-%d" % self.trial_number)
        os.makedirs(self.folder)
        self.failed_folder = False
        self.reported_left = set()
        self.high = None

    def kill_a_run(self):
        kill = self.plan()
        for attempt in itertools.count(1):
            outcome = killed_run.run(self.bot_command(self.folder, "1-10", self.rng.randrange(1, 2**31)),
                                     self.folder, kill, os.path.join(self.scratch, "stderr"))
            self.observe_copies(outcome.game_data_copies)
            if outcome.killed:
                self.counts[kill.when] += 1
                return
            # The run ended before the kill: it was one more start on this folder.
            self.counts["completed runs"] += 1
            self.run_seconds.append(outcome.seconds)
            if outcome.exit_code != 0:
                self.fault("failed restarts", "an unkilled run exited with %s:\n%s"
                           % (outcome.exit_code, outcome.stderr))
            if kill.when == AT_RANDOM or attempt >= MISSED_KILLS:
                kill = self.plan(at_random=True)

    def check_documents(self):
        for name, why in df.unreadable_documents(self.folder, self.decipher):
            self.fault("unreadable documents", "%s: %s" % (name, why))
        verdict = df.settings_integrity(self.folder, self.scratch)
        if verdict is not None:
            self.fault("failed integrity checks", "%s: %s" % (df.SETTINGS, verdict))

    def restart(self):
        command = self.bot_command(self.folder, "1-1", self.rng.randrange(1, 2**31), loadout=False)
        try:
            run = subprocess.run(command, stdin=subprocess.DEVNULL, capture_output=True, text=True,
                                 timeout=RESTART_TIMEOUT)
            code, stderr = run.returncode, run.stderr
        except subprocess.TimeoutExpired as e:
            code, stderr = "a timeout after %d s" % RESTART_TIMEOUT, e.stderr or ""
        if code != 0:
            self.fault("failed restarts", "exit code %s:\n%s" % (code, stderr))

    def trial(self):
        self.trial_number += 1
        self.counts["trials"] += 1
        self.next_folder()
        self.kill_a_run()

        self.check_documents()
        self.observe(df.balance(self.folder, self.decipher), "after the kill")
        self.counts["stale temp files"] += len(set(df.temp_files(self.folder)) - self.reported_left)
        aside = set(df.moved_aside(self.folder))

        self.restart()
        left = set(df.temp_files(self.folder)) - self.reported_left
        if left:
            self.fault("temp files left after restart", ", ".join(sorted(left)), len(left))
            self.reported_left |= left
        for name in sorted(set(df.moved_aside(self.folder)) - aside):
            self.fault("documents moved aside", name)
        self.observe(df.balance(self.folder, self.decipher), "after the restart")


def run_lane(index, trials, bin_dir, root, seed):
    lane = Lane(index, bin_dir, root, seed)
    lane.calibrate()
    for _ in range(trials):
        lane.trial()
    return lane.counts

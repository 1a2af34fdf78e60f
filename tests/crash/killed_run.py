"""One bot run on a data folder, killed with SIGKILL at a chosen moment.

While the run lives, every copy of the game data document that a rename puts
in place (or a write in place closes) is read back, so the balance it held is
known to have reached the disk before the kill."""

import os
import signal
import subprocess
import time

from data_folder import GAME_DATA, is_temp_name
from folder_events import IN_CLOSE_WRITE, IN_CREATE, IN_MOVED_TO, FolderEvents

ON_TEMP_FILE = "temp file"    # the moment a save's temp file appears
AFTER_RENAME = "after rename"  # right after a save's rename
AT_RANDOM = "random moment"


def save_event(mask, name):
    """ON_TEMP_FILE, AFTER_RENAME or None for an event in the data folder."""
    if mask & IN_CREATE and is_temp_name(name):
        return ON_TEMP_FILE
    if mask & IN_MOVED_TO and name.endswith(".json"):
        return AFTER_RENAME
    return None


class Kill:
    """When to kill: `at` seconds after the start, or on the `count`-th `when`
    event; a Kill without `when` lets the run end by itself."""

    def __init__(self, when=None, at=None, count=None):
        self.when, self.at, self.count = when, at, count


class Outcome:
    def __init__(self):
        self.killed = False
        self.exit_code = None
        self.stderr = ""
        self.seconds = 0.0
        self.save_events = {ON_TEMP_FILE: 0, AFTER_RENAME: 0}
        self.game_data_copies = []  # bytes of each distinct game data document seen


def _read(path):
    try:
        with open(path, "rb") as f:
            return f.read()
    except FileNotFoundError:
        return None


def run(command, folder, kill, stderr_path):
    """Runs `command` (which writes to `folder`) until it ends or `kill` fires."""
    outcome = Outcome()
    game_data = os.path.join(folder, GAME_DATA)
    with FolderEvents(folder) as events, open(stderr_path, "w+b") as stderr:
        start = time.monotonic()
        bot = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=stderr)
        while not outcome.killed:
            timeout = 0.05 if kill.at is None else max(0.0, start + kill.at - time.monotonic())
            batch = events.wait(min(timeout, 0.05))
            for mask, name in batch:
                when = save_event(mask, name)
                if when:
                    outcome.save_events[when] += 1
                    if when == kill.when and outcome.save_events[when] == kill.count:
                        bot.send_signal(signal.SIGKILL)
                        outcome.killed = True
                        break
                if mask & (IN_MOVED_TO | IN_CLOSE_WRITE) and name == GAME_DATA:
                    copy = _read(game_data)
                    if copy is not None and (not outcome.game_data_copies or outcome.game_data_copies[-1] != copy):
                        outcome.game_data_copies.append(copy)
            if not outcome.killed and kill.at is not None and time.monotonic() >= start + kill.at:
                bot.send_signal(signal.SIGKILL)
                outcome.killed = True
            if not outcome.killed and not batch and bot.poll() is not None:
                break
        outcome.exit_code = bot.wait()
        outcome.seconds = time.monotonic() - start
        # A kill that raced the run's own end did not interrupt anything.
        outcome.killed = outcome.killed and outcome.exit_code == -signal.SIGKILL
        stderr.seek(0)
        outcome.stderr = stderr.read().decode(errors="replace")
    return outcome

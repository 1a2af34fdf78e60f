"""What a crashed game left in its data folder, read with the game's own tool."""

import json
import os
import re
import shutil
import sqlite3
import subprocess
import tempfile

GAME_DATA = "KestrelConfig.json"
SETTINGS = "settings.sqlite"

# The names the game gives the file a save writes before its rename.
_TEMP_NAME = re.compile(r".+\.tmp-\d+-\d+$")


def is_temp_name(name):
    return bool(_TEMP_NAME.match(name))


def temp_files(folder):
    return sorted(n for n in os.listdir(folder) if is_temp_name(n))


def moved_aside(folder):
    return sorted(n for n in os.listdir(folder) if ".damaged-" in n)


class Decipher:
    """Documents as JSON through `novagates-docs decrypt`."""

    def __init__(self, docs_tool):
        self._tool = docs_tool

    def file(self, path):
        """(record, None) or (None, why)."""
        run = subprocess.run([self._tool, "decrypt", path], capture_output=True, text=True)
        if run.returncode != 0:
            return None, run.stderr.strip() or "exit code %d" % run.returncode
        try:
            return json.loads(run.stdout), None
        except json.JSONDecodeError as e:
            return None, "the deciphered text is not JSON: %s" % e

    def bytes(self, data, scratch):
        with tempfile.NamedTemporaryFile(dir=scratch, suffix=".json") as f:
            f.write(data)
            f.flush()
            return self.file(f.name)


def game_record(document):
    return document["ConfigList"][0]


def unreadable_documents(folder, decipher):
    """[(name, why)] for every document present that does not read: the three
    the game saves and the shipped ones it copied in on its first start."""
    bad = []
    for name in sorted(n for n in os.listdir(folder) if n.endswith(".json")):
        document, why = decipher.file(os.path.join(folder, name))
        if document is None:
            bad.append((name, why))
        elif not isinstance(document.get("ConfigList"), list) or not document["ConfigList"]:
            bad.append((name, "no ConfigList records"))
    return bad


def settings_integrity(folder, scratch):
    """None when settings.sqlite is absent or sound, else what integrity_check said.

    Checked on a copy: opening the file here would recover its write-ahead log
    before the game's own restart gets the chance to."""
    source = os.path.join(folder, SETTINGS)
    if not os.path.exists(source):
        return None
    copy = tempfile.mkdtemp(dir=scratch)
    try:
        for suffix in ("", "-wal"):
            if os.path.exists(source + suffix):
                shutil.copyfile(source + suffix, os.path.join(copy, SETTINGS + suffix))
        try:
            with sqlite3.connect(os.path.join(copy, SETTINGS)) as db:
                rows = db.execute("PRAGMA integrity_check").fetchall()
        except sqlite3.DatabaseError as e:
            return str(e)
        verdict = "; ".join(str(row[0]) for row in rows)
        return None if verdict == "ok" else verdict
    finally:
        shutil.rmtree(copy, ignore_errors=True)


def balance(folder, decipher):
    """(curCoin, coinValue) of the game data document, or None when it does not read."""
    path = os.path.join(folder, GAME_DATA)
    if not os.path.exists(path):
        return None
    document, _ = decipher.file(path)
    if document is None:
        return None
    record = game_record(document)
    return record["curCoin"], record["coinValue"]

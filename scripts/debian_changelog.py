#!/usr/bin/env python3
"""Writes the Debian changelog of a package from CHANGELOG.md, gzip'd.

  debian_changelog.py CHANGELOG.md PACKAGE MAINTAINER OUT.gz

Each "## VERSION — YYYY-MM-DD" section becomes an entry; its "- " items
(with their wrapped lines) become the entry's bullets.
"""
import datetime
import gzip
import re
import sys
import textwrap

HEADING = re.compile(r"^## (\S+) \S+ (\d{4}-\d{2}-\d{2})\s*$")


def sections(markdown):
    """[(version, date, [items])], in the file's order."""
    found, current = [], None
    for line in markdown.splitlines():
        heading = HEADING.match(line)
        if heading:
            current = (heading.group(1), heading.group(2), [])
            found.append(current)
        elif current and line.startswith("- "):
            current[2].append(line[2:].strip())
        elif current and current[2] and line.startswith("  ") and line.strip():
            current[2][-1] += " " + line.strip()
    return found


def entry(package, maintainer, version, date, items):
    day = datetime.datetime.strptime(date, "%Y-%m-%d").replace(tzinfo=datetime.timezone.utc)
    lines = [f"{package} ({version}) unstable; urgency=medium", ""]
    for item in items:
        lines += textwrap.wrap(item, width=76, initial_indent="  * ", subsequent_indent="    ")
    stamp = day.strftime("%a, %d %b %Y %H:%M:%S +0000")
    lines += ["", f" -- {maintainer}  {stamp}", ""]
    return "\n".join(lines)


def main(argv):
    if len(argv) != 5:
        sys.exit("usage: debian_changelog.py CHANGELOG.md PACKAGE MAINTAINER OUT.gz")
    source, package, maintainer, out = argv[1:]
    with open(source, encoding="utf-8") as f:
        entries = [entry(package, maintainer, *s) for s in sections(f.read())]
    if not entries:
        sys.exit(f"debian_changelog.py: no '## VERSION — DATE' section in {source}")
    with open(out, "wb") as f:
        f.write(gzip.compress("\n".join(entries).encode(), compresslevel=9, mtime=0))


if __name__ == "__main__":
    main(sys.argv)

#!/usr/bin/env python3
"""Writes a gzip'd man page from a program's --help text.

The --help text is the one source: its "usage:" lines become the synopsis,
lines that start with an option ("  --name ...") become the option list, and
every other line is description.

  manpage.py PROGRAM SECTION SUMMARY VERSION OUT.gz
"""
import gzip
import re
import subprocess
import sys

OPTION = re.compile(r"^\s{1,4}(-\S.*?)(?:\s{2,}(.*))?$")


def escape(text):
    text = text.replace("\\", "\\e")
    return re.sub(r"^([.'])", r"\\&\1", text).replace("-", "\\-")


def parse(help_text):
    """(usage lines, description lines, [(option, [text lines])])."""
    usage, description, options = [], [], []
    in_usage = False
    for line in help_text.splitlines():
        if line.lower().startswith("usage:"):
            usage.append(line[len("usage:"):].strip())
            in_usage = True
            continue
        if in_usage and line.startswith("        "):
            usage[-1] += " " + line.strip()  # a wrapped usage line
            continue
        if in_usage and line.startswith("       "):
            usage.append(line.strip())
            continue
        in_usage = False
        match = OPTION.match(line)
        if match:
            options.append((match.group(1).strip(), [match.group(2)] if match.group(2) else []))
        elif options and line.startswith("   ") and line.strip():
            options[-1][1].append(line.strip())
        elif line.strip():
            description.append(line.strip())
    return usage, description, options


def render(name, section, summary, version, help_text):
    usage, description, options = parse(help_text)
    out = [f'.TH {name.upper()} {section} "" "{name} {version}" "Nova Gates"',
           ".SH NAME", f"{escape(name)} \\- {escape(summary)}", ".SH SYNOPSIS"]
    for i, line in enumerate(usage):
        if i:
            out.append(".br")
        out.append(escape(line))
    if description:
        out += [".SH DESCRIPTION"] + [escape(line) for line in description]
    if options:
        out.append(".SH OPTIONS")
        for option, text in options:
            out += [".TP", f"\\fB{escape(option)}\\fR", escape(" ".join(text))]
    return "\n".join(out) + "\n"


def main(argv):
    if len(argv) != 6:
        sys.exit("usage: manpage.py PROGRAM SECTION SUMMARY VERSION OUT.gz")
    program, section, summary, version, out = argv[1:]
    result = subprocess.run([program, "--help"], capture_output=True, text=True, check=False)
    help_text = result.stdout or result.stderr
    if not help_text.strip():
        sys.exit(f"manpage.py: {program} --help printed nothing")
    name = program.rsplit("/", 1)[-1]
    page = render(name, section, summary, version, help_text).encode()
    # mtime=0: the same page is the same file, whenever it is built.
    with open(out, "wb") as f:
        f.write(gzip.compress(page, compresslevel=9, mtime=0))


if __name__ == "__main__":
    main(sys.argv)

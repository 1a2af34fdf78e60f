#!/usr/bin/env python3
"""Checks the install rules and the Debian packages with the ecosystem's tools.

  check_packages.py BUILD_DIR SOURCE_DIR

1. desktop-file-validate and appstreamcli on the menu entry and the metainfo;
2. an install of the game into a temporary prefix, compared with
   expected_files.txt, and a headless screenshot by the installed binary from
   another working folder (it must find its shipped data and its network
   module by its prefix);
3. cpack's two packages: lintian without errors, contents compared with
   expected_files.txt, dependencies taken from the linked libraries and the
   modules (libcurl4 from the network module).
"""
import fnmatch
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))


def run(args, **kwargs):
    result = subprocess.run(args, capture_output=True, text=True, **kwargs)
    if result.returncode != 0:
        sys.exit(f"FAILED: {' '.join(args)}\n{result.stdout}{result.stderr}")
    return result.stdout + result.stderr


def promised():
    """{component: [patterns]} from expected_files.txt."""
    sections, current = {}, None
    with open(os.path.join(HERE, "expected_files.txt"), encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            if line.startswith("["):
                current = sections.setdefault(line.strip("[]"), [])
            else:
                current.append(line)
    return sections


def compare(files, patterns, what):
    """Every pattern matched, every file promised."""
    matches = lambda f, p: fnmatch.fnmatchcase(f, p) and f.count("/") == p.count("/")
    missing = [p for p in patterns if not any(matches(f, p) for f in files)]
    extra = [f for f in files if not any(matches(f, p) for p in patterns)]
    if missing or extra:
        sys.exit(f"FAILED: {what}\n  missing: {missing}\n  not promised: {extra}")


def installed_files(root):
    found = []
    for folder, _, names in os.walk(root):
        for name in names:
            found.append(os.path.relpath(os.path.join(folder, name), root))
    return sorted(found)


def check_metadata(build, source):
    run(["desktop-file-validate", os.path.join(source, "packaging", "novagates.desktop")])
    run(["appstreamcli", "validate", "--no-net", "--pedantic",
         os.path.join(build, "packaging", "org.novagates.NovaGates.metainfo.xml")])
    print("ok: desktop entry and metainfo validate")


def check_install(build, work):
    prefix = os.path.join(work, "prefix")
    run(["cmake", "--install", build, "--prefix", prefix, "--component", "game"])
    compare(installed_files(prefix), promised()["game"], "game install")
    elsewhere = os.path.join(work, "elsewhere")
    os.makedirs(elsewhere)
    picture = os.path.join(work, "installed.png")
    # The loader's trace shows which modules the run opened: the start screen
    # asks the leaderboard, so the network module must come from the prefix.
    env = dict(os.environ, XDG_DATA_HOME=os.path.join(work, "xdg"), LD_DEBUG="files")
    trace = run([os.path.join(prefix, "bin", "novagates"), "--headless", "--screenshot", picture],
                cwd=elsewhere, env=env)
    module = os.path.join(prefix, "lib", "novagates", "libnovagates_http.so")
    if not any(module in line and "dynamically loaded" in line for line in trace.splitlines()):
        sys.exit(f"FAILED: the installed game did not load {module}")
    with open(picture, "rb") as f:
        if f.read(8) != b"\x89PNG\r\n\x1a\n":
            sys.exit("FAILED: the installed game's screenshot is not a PNG")
    if os.listdir(elsewhere):
        sys.exit(f"FAILED: the installed game wrote into its working folder: {os.listdir(elsewhere)}")
    print("ok: install into a prefix; the installed game draws from its own data and loads its network module")


def check_service_unit(build, source, work):
    """systemd-analyze verify on the unit, pointed at the built server (this
    machine may have no running systemd to install it into)."""
    unit = os.path.join(source, "packaging", "server", "novagates-server.service")
    with open(unit, encoding="utf-8") as f:
        text = f.read()
    text = text.replace("/usr/bin/novagates-server", os.path.join(build, "bin", "novagates-server"))
    text = text.replace("/etc/novagates-server/novagates-server.conf",
                        os.path.join(source, "packaging", "server", "novagates-server.conf"))
    copy = os.path.join(work, "novagates-server.service")
    with open(copy, "w", encoding="utf-8") as f:
        f.write(text)
    run(["systemd-analyze", "verify", "--man=no", copy])
    print("ok: the server's systemd unit verifies")


def check_packages(build, work):
    out = os.path.join(work, "packages")
    run(["cpack", "--config", os.path.join(build, "CPackConfig.cmake"), "-B", out])
    debs = sorted(f for f in os.listdir(out) if f.endswith(".deb"))
    expected = promised()
    names = {"game": "novagates_", "server": "novagates-server_"}
    for component, stem in names.items():
        deb = next((d for d in debs if d.startswith(stem) and d.endswith("_amd64.deb")), None)
        if deb is None:
            sys.exit(f"FAILED: no {stem}<version>_amd64.deb among {debs}")
        path = os.path.join(out, deb)
        listing = run(["dpkg-deb", "--contents", path])
        files = []
        for line in listing.splitlines():
            entry = line.split()[5]
            if line.startswith("-"):
                files.append(entry[len("./usr/"):] if entry.startswith("./usr/") else entry[1:])
        compare(files, expected[component], f"contents of {deb}")
        depends = run(["dpkg-deb", "--field", path, "Depends"])
        if "libc6" not in depends:
            sys.exit(f"FAILED: {deb} depends on '{depends.strip()}', not on its linked libraries")
        # libcurl comes in with the network module, which the executable loads itself.
        if component == "game" and "libcurl4" not in depends:
            sys.exit(f"FAILED: {deb} depends on '{depends.strip()}', without the network module's libcurl4")
        report = subprocess.run(["lintian", "--fail-on", "error", "--no-tag-display-limit", path],
                                capture_output=True, text=True)
        print(report.stdout, end="")
        if report.returncode != 0:
            sys.exit(f"FAILED: lintian reports errors on {deb}\n{report.stderr}")
        print(f"ok: {deb}: contents as promised, lintian without errors")


def main(argv):
    if len(argv) != 3:
        sys.exit("usage: check_packages.py BUILD_DIR SOURCE_DIR")
    build, source = map(os.path.abspath, argv[1:])
    with tempfile.TemporaryDirectory() as work:
        check_metadata(build, source)
        check_install(build, work)
        check_service_unit(build, source, work)
        check_packages(build, work)


if __name__ == "__main__":
    main(sys.argv)

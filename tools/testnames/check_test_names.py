#!/usr/bin/env python3
"""Checks that every CTest name is made of readable words that stay the same in every build:

- only letters, digits and _ . : / + - (a printed parameter brings spaces, '<', '=' ...);
- no address (0x...) and no dump of raw bytes (four or more two-hex-digit groups in a row);
- no bare counter as a parameterised case's name (Suite.Test/3, Typed/0.Test): the case
  needs a name of its own (tests/support/CaseName.h);
- no name listed twice.

Prints every bad name with the reason and exits 1, or prints a one-line summary and exits 0.
Usage: check_test_names.py BUILD_DIR [--ctest PATH]   (lists the build's tests with ctest -N)
       check_test_names.py --listing FILE             (a saved ctest -N listing)
"""
import argparse
import re
import subprocess
import sys

LISTED = re.compile(r"^\s*Test\s+#\d+: (.*)$")
ALLOWED = re.compile(r"^[A-Za-z0-9_.:/+-]+$")
ADDRESS = re.compile(r"(?<![0-9A-Za-z])0x[0-9a-f]{6,}", re.IGNORECASE)   # not 1080x1920
BYTES = re.compile(r"(?<![0-9A-Fa-f])(?:[0-9A-Fa-f]{2}[-_ ]){3,}[0-9A-Fa-f]{2}(?![0-9A-Fa-f])")
COUNTER = re.compile(r"/\d+$|/\d+\.")


def names_in(listing):
    return [m.group(1) for m in map(LISTED.match, listing.splitlines()) if m]


def faults(name):
    found = []
    if not ALLOWED.match(name):
        found.append("characters other than letters, digits and _ . : / + - (a printed value?)")
    if ADDRESS.search(name):
        found.append("an address")
    if BYTES.search(name):
        found.append("raw bytes")
    if COUNTER.search(name):
        found.append("a bare counter for a case name")
    return found


def check(names):
    """The report lines for every bad name, empty when all hold."""
    report = []
    if not names:
        return ["no tests listed: is this a configured build folder?"]
    seen = set()
    for name in names:
        for fault in faults(name):
            report.append(f"{name!r}: {fault}")
        if name in seen:
            report.append(f"{name!r}: listed twice")
        seen.add(name)
    return report


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", nargs="?")
    parser.add_argument("--ctest", default="ctest")
    parser.add_argument("--listing")
    args = parser.parse_args()
    if args.listing:
        with open(args.listing, encoding="utf-8", errors="replace") as f:
            listing = f.read()
    elif args.build:
        try:
            done = subprocess.run([args.ctest, "-N"], cwd=args.build, capture_output=True,
                                  text=True, errors="replace")
        except OSError as e:
            print(f"cannot run {args.ctest}: {e}")
            return 1
        if done.returncode != 0:
            print(f"ctest -N failed in {args.build}:\n{done.stderr}")
            return 1
        listing = done.stdout
    else:
        parser.error("name a build folder or --listing")
    names = names_in(listing)
    report = check(names)
    for line in report:
        print(line)
    if report:
        print(f"{len(report)} bad test name(s); name each parameterised case by its words "
              "(testsupport::namedBy)")
        return 1
    print(f"{len(names)} test names readable")
    return 0


if __name__ == "__main__":
    sys.exit(main())

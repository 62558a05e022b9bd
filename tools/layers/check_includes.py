#!/usr/bin/env python3
"""Checks the #include lines of the tree against the layering rules:

- the folders of Classes/ form a stack (STACK, top first): a folder includes only
  folders below it, and every folder of Classes/ has its place in the stack;
- no include cycle between files anywhere in Classes/ and engine/;
- engine/ never includes Classes/;
- SDL headers only in engine/platform (ALLOWED_SDL names the exceptions and why).

Prints every broken rule and exits 1, or prints a one-line summary and exits 0.
Usage: check_includes.py [ROOT]   (ROOT defaults to the repository holding this file)
"""
import os
import re
import sys

STACK = ["autoplay", "shell", "store", "world", "hud", "hero", "objects", "flow", "layout", "config"]

# Files outside engine/platform that may include SDL, with the reason.
ALLOWED_SDL = {
    "bench/bench_draw.cpp": "times raw SDL copies as the reference the renderer is measured against",
    "bench/raw_first_frame.cpp": "the raw SDL program the game's start-up is measured against",
}

SCANNED = ["Classes", "engine", "app", "tests", "bench", "tools"]
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SOURCE_ENDINGS = (".h", ".hpp", ".cpp", ".cc")


def read_includes(root):
    """{relative path: [(line number, bracket, target)]} for every source file scanned."""
    found = {}
    for top in SCANNED:
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            dirs[:] = [d for d in dirs if not d.startswith(".") and d != "build"]
            for name in files:
                if not name.endswith(SOURCE_ENDINGS):
                    continue
                path = os.path.join(folder, name)
                rel = os.path.relpath(path, root).replace(os.sep, "/")
                lines = []
                with open(path, encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if m:
                            lines.append((number, m.group(1), m.group(2)))
                found[rel] = lines
    return found


def resolve(files, source, target):
    """The repository path an include names (own folder, Classes/, root), or None."""
    for base in (os.path.dirname(source), "Classes", ""):
        candidate = os.path.normpath(os.path.join(base, target)).replace(os.sep, "/")
        if candidate in files:
            return candidate
    return None


def layer_of(path):
    parts = path.split("/")
    return parts[1] if parts[0] == "Classes" and len(parts) > 2 else None


def check_stack(files, edges, problems):
    for path in files:
        layer = layer_of(path)
        if layer is not None and layer not in STACK:
            problems.append(f"{path}: folder Classes/{layer} has no place in the stack {STACK}")
    for source, number, target in edges:
        a, b = layer_of(source), layer_of(target)
        if a in STACK and b in STACK and STACK.index(b) < STACK.index(a):
            problems.append(f"{source}:{number}: includes {target}: {a} may not use {b}, which sits above it")


def check_engine(files, edges, problems):
    for source, number, target in edges:
        if source.startswith("engine/") and target.startswith("Classes/"):
            problems.append(f"{source}:{number}: the engine includes game code {target}")
    for source, lines in files.items():
        if not source.startswith("engine/"):
            continue
        for number, _, target in lines:
            if target.split("/")[0] in STACK and resolve(files, source, target) is None:
                problems.append(f"{source}:{number}: the engine includes game header \"{target}\"")


def check_sdl(files, problems):
    for source, lines in files.items():
        if source.startswith("engine/platform/") or source in ALLOWED_SDL:
            continue
        for number, _, target in lines:
            if target.split("/")[0].startswith("SDL"):
                problems.append(f"{source}:{number}: includes {target}: SDL belongs in engine/platform")


def check_cycles(files, edges, problems):
    graph = {}
    for source, _, target in edges:
        if source.startswith(("Classes/", "engine/")) and target.startswith(("Classes/", "engine/")):
            graph.setdefault(source, set()).add(target)
    state = {}   # 1 on the current path, 2 done
    reported = set()

    def visit(node, path):
        state[node] = 1
        path.append(node)
        for nxt in sorted(graph.get(node, ())):
            if state.get(nxt) == 1:
                cycle = path[path.index(nxt):] + [nxt]
                key = frozenset(cycle)
                if key not in reported:
                    reported.add(key)
                    problems.append("include cycle: " + " -> ".join(cycle))
            elif nxt not in state:
                visit(nxt, path)
        path.pop()
        state[node] = 2

    sys.setrecursionlimit(10000)
    for node in sorted(graph):
        if node not in state:
            visit(node, [])


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    root = os.path.abspath(root)
    files = read_includes(root)
    edges = []
    for source, lines in files.items():
        for number, bracket, target in lines:
            resolved = resolve(files, source, target) if bracket == '"' else None
            if resolved:
                edges.append((source, number, resolved))
    problems = []
    check_stack(files, edges, problems)
    check_engine(files, edges, problems)
    check_sdl(files, problems)
    check_cycles(files, edges, problems)
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} layering problem(s)")
        return 1
    print(f"layers hold: {len(files)} files, {len(edges)} includes, stack {' -> '.join(STACK)}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

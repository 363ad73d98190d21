#!/usr/bin/env python3
"""Fails when a file includes a header of a higher library than its own, when a
library's folder does not say which library it is, or when a Game library's code
is not in the library's own namespace.

The libraries and their order are in layers.json at the top of the tree. Each
library owns one folder named after it ("core" owns "core/"), so a path names
its library; a file belongs to the library whose folder holds it. tests/ and
bench/ sit above every library. Usage:
    check_layers.py [--root DIR]      check the tree (default: this checkout)
"""
import argparse
import json
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
SOURCES = (".h", ".hpp", ".cpp")


def load_layers(root):
    data = json.loads((root / "layers.json").read_text())
    return [(layer["name"], layer["paths"]) for layer in data["layers"]]


def layer_of(path, layers):
    """Index of the library that owns `path` (a path relative to the root), or None."""
    best, best_len = None, -1
    for index, (_, prefixes) in enumerate(layers):
        for prefix in prefixes:
            if path.startswith(prefix) and len(prefix) > best_len:
                best, best_len = index, len(prefix)
    return best


def check_folders(layers):
    """Each library owns exactly one folder, named after the library."""
    problems = []
    for name, prefixes in layers:
        if prefixes != [name + "/"]:
            problems.append(f"layers.json: library {name} owns {prefixes}; it should own its own folder {name}/ alone")
    return problems


GAME_BLOCK = re.compile(r"^namespace Game(?:::inline (\w+))?(?:::\w+)* \{\s*(?://.*)?$", re.M)


def check_namespace(rel, text, namespace):
    """A Game library defines its code in its own nested namespace; a one-line block that
    forward-declares another library's type is fine."""
    if not namespace.startswith("Game::"):
        return []
    own = namespace.split("::")[1]
    problems = []
    for match in GAME_BLOCK.finditer(text):
        if match.group(1) != own:
            line = text[: match.start()].count("\n") + 1
            problems.append(f"{rel}:{line}: code of {namespace} opens {match.group(0).strip()}; "
                            f"write namespace Game::inline {own}")
    return problems


def check(root):
    layers = load_layers(root)
    namespaces = [layer.get("namespace", "") for layer in json.loads((root / "layers.json").read_text())["layers"]]
    problems = check_folders(layers)
    for path in sorted(root.rglob("*")):
        if path.suffix not in SOURCES or not path.is_file():
            continue
        rel = path.relative_to(root).as_posix()
        if rel.startswith(("build", ".git")):
            continue
        own = layer_of(rel, layers)
        if own is None:
            continue  # tests, bench and anything outside the libraries
        problems += check_namespace(rel, path.read_text(errors="replace"), namespaces[own])
        for match in INCLUDE.finditer(path.read_text(errors="replace")):
            target = layer_of(match.group(1), layers)
            if target is not None and target > own:
                line = path.read_text(errors="replace")[: match.start()].count("\n") + 1
                problems.append(f"{rel}:{line}: {layers[own][0]} includes {match.group(1)} of {layers[target][0]}")
    return problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", default=pathlib.Path(__file__).resolve().parent.parent, type=pathlib.Path)
    args = parser.parse_args()
    problems = check(args.root.resolve())
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} problem(s): reach a higher kind through kind constants, "
              "a virtual on your own base type, or an interface your layer owns; "
              "keep each library's code in its namespace", file=sys.stderr)
        return 1
    print("no upward includes; every library owns the folder of its name and its code is in its namespace")
    return 0


if __name__ == "__main__":
    sys.exit(main())

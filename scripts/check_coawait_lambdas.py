#!/usr/bin/env python3
"""Fails when a lambda that captures by value is written inside a co_await
expression. GCC 12 copies such temporaries bit for bit and destroys both
copies, so a captured shared_ptr or string is freed twice. Name the wait first:
    auto wait = Wait::Until([p] { ... });
    co_await wait;
Captures of `this` and by reference are fine (nothing to destroy)."""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
FOLDERS = ["engine", "core", "app", "objects", "characters", "wearables", "props", "hospital", "creators",
           "tutorial", "services", "tests"]
CAPTURE = re.compile(r"\[([^\[\]]*)\]\s*(\([^)]*\))?\s*(mutable\s*)?(->\s*[\w:<>]+\s*)?\{")


def bad_captures(expr):
    for m in CAPTURE.finditer(expr):
        items = [c.strip() for c in m.group(1).split(",") if c.strip()]
        for c in items:
            if c == "this" or c.startswith("&"):
                continue
            yield c


def main():
    problems = []
    for folder in FOLDERS:
        for path in sorted((ROOT / folder).rglob("*")):
            if path.suffix not in (".cpp", ".h") or "build" in path.parts:
                continue
            text = path.read_text(errors="replace")
            # Comments may show the pattern as an example; blank them out.
            text = re.sub(r"//[^\n]*", lambda m: " " * len(m.group(0)), text)
            text = re.sub(r"/\*.*?\*/", lambda m: re.sub(r"[^\n]", " ", m.group(0)), text, flags=re.S)
            for m in re.finditer(r"co_await\b", text):
                end = text.find(";", m.end())
                expr = text[m.end():end if end != -1 else len(text)]
                for c in bad_captures(expr):
                    line = text.count("\n", 0, m.start()) + 1
                    problems.append(f"{path.relative_to(ROOT)}:{line}: capture '{c}' inside co_await")
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} by-value capture(s) inside co_await; name the awaiter first (see this script)")
        return 1
    print("no by-value captures inside co_await")
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""The layer checker passes a clean tree and fails one with an upward include
or a library whose folder is not named after it, or code outside its
library's namespace."""
import pathlib
import subprocess
import sys
import tempfile

CHECKER = pathlib.Path(__file__).resolve().parent / "check_layers.py"
LAYERS = '{"layers": [{"name": "low", "paths": ["low/"]}, {"name": "high", "paths": ["high/"]}]}'


def run(root):
    return subprocess.run([sys.executable, str(CHECKER), "--root", str(root)], capture_output=True, text=True)


def main():
    with tempfile.TemporaryDirectory() as tmp:
        root = pathlib.Path(tmp)
        (root / "layers.json").write_text(LAYERS)
        (root / "low").mkdir()
        (root / "high").mkdir()
        (root / "low/Base.h").write_text("#pragma once\n")
        (root / "high/Top.h").write_text('#pragma once\n#include "low/Base.h"\n')
        clean = run(root)
        if clean.returncode != 0:
            print("a downward include was refused:\n" + clean.stdout + clean.stderr)
            return 1
        (root / "low/Base.cpp").write_text('#include "low/Base.h"\n#include "high/Top.h"\n')
        upward = run(root)
        if upward.returncode == 0 or "low/Base.cpp:2" not in upward.stdout:
            print("the upward include was not reported:\n" + upward.stdout + upward.stderr)
            return 1
    with tempfile.TemporaryDirectory() as tmp:
        root = pathlib.Path(tmp)
        (root / "layers.json").write_text(
            '{"layers": [{"name": "low", "paths": ["low/"]}, {"name": "high", "paths": ["high/", "other/"]}]}')
        (root / "low").mkdir()
        (root / "low/Base.h").write_text("#pragma once\n")
        misnamed = run(root)
        if misnamed.returncode == 0 or "library high owns" not in misnamed.stdout:
            print("a library with a second folder was not reported:\n" + misnamed.stdout + misnamed.stderr)
            return 1
    with tempfile.TemporaryDirectory() as tmp:
        root = pathlib.Path(tmp)
        (root / "layers.json").write_text(
            '{"layers": [{"name": "low", "paths": ["low/"], "namespace": "Game::Low"},'
            ' {"name": "high", "paths": ["high/"], "namespace": "Game::High"}]}')
        (root / "low").mkdir()
        (root / "high").mkdir()
        (root / "low/Base.h").write_text("namespace Game::inline Low {\nclass Base {};\n}\n")
        (root / "high/Top.h").write_text("namespace Game::inline Low { class Base; }\n"
                                         "namespace Game::inline High {\nclass Top {};\n}\n")
        if run(root).returncode != 0:
            print("a library's own namespace or a forward declaration was refused")
            return 1
        (root / "high/Loose.h").write_text("namespace Game {\nclass Loose {};\n}\n")
        loose = run(root)
        if loose.returncode == 0 or "high/Loose.h:1" not in loose.stdout:
            print("code outside its library's namespace was not reported:\n" + loose.stdout + loose.stderr)
            return 1
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())

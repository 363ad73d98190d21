"""What the content generators share: writing files under content/, SVG
pictures, and the catalogue's GUIDs."""
import json
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "content")
CATALOGUE = os.path.join(ROOT, "bundles", "main", "main.json")


def write(path, text):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        f.write(text)


def write_json(path, data):
    write(path, json.dumps(data, indent=1) + "\n")


def svg(w, h, body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">{body}</svg>'


def update_catalogue():
    subprocess.check_call([sys.executable, os.path.join(HERE, "update_catalogue.py")])


def guids():
    with open(CATALOGUE) as f:
        cat = json.load(f)
    out = {}
    for handler in cat.values():
        for entry in handler.get("assetContainers", []):
            out[entry["path"]] = entry["guid"]
    return out

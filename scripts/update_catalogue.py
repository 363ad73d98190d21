#!/usr/bin/env python3
"""Brings the main bundle's catalogue (content/bundles/main/main.json) up to
date with the content tree: every prefab, scene, sprite, sound and data table
gets an entry. GUIDs already given are kept; a new entry's GUID is the MD5 of
its path, so running this twice changes nothing. Entries whose file is gone
are dropped. A prefab whose entity names its own "prefabGuid" is catalogued
under that GUID, so the GUIDs rooms save resolve back to the prefab.

    scripts/update_catalogue.py          rewrite the catalogue
    scripts/update_catalogue.py --check  exit 1 when it is out of date
"""
import hashlib
import json
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
CATALOGUE = os.path.join(ROOT, "bundles", "main", "main.json")
# Folders that are not packaged game assets (or are bundles themselves).
SKIP = {"test", "demo", "bundles", "resources", "packaged"}
HANDLERS = [("prefabHandler", "Prefab"), ("sceneHandler", "Scene"), ("spriteHandler", "Sprite"),
            ("soundHandler", "Sound"), ("miscHandler", "Misc")]


def kind_of(path):
    top = path.split("/", 1)[0]
    ext = os.path.splitext(path)[1].lower()
    if path.endswith(".sprite.json"):
        return None
    if ext in (".svg", ".png"):
        return "spriteHandler"
    if ext in (".wav", ".ogg", ".mp3"):
        return "soundHandler"
    if ext != ".json":
        return None
    if top == "prefabs":
        return "prefabHandler"
    if top == "scenes":
        return "sceneHandler"
    return "miscHandler"


def scan():
    found = {}
    for dirpath, dirnames, filenames in os.walk(ROOT):
        rel_dir = os.path.relpath(dirpath, ROOT).replace(os.sep, "/")
        if rel_dir == ".":
            dirnames[:] = [d for d in dirnames if d not in SKIP]
            continue
        for name in filenames:
            path = rel_dir + "/" + name
            kind = kind_of(path)
            if kind:
                found[path] = kind
    return found


def own_guid(path):
    """The "prefabGuid" a prefab's components declare, if any."""
    try:
        with open(os.path.join(ROOT, path), encoding="utf-8") as f:
            node = json.load(f)
    except (OSError, ValueError):
        return None
    for c in node.get("components", []) if isinstance(node, dict) else []:
        g = c.get("prefabGuid") if isinstance(c, dict) else None
        if isinstance(g, str) and len(g) == 32 and all(ch in "0123456789abcdef" for ch in g):
            return g
    return None


def main():
    old = {}
    if os.path.exists(CATALOGUE):
        with open(CATALOGUE, encoding="utf-8") as f:
            current = json.load(f)
        for key, _ in HANDLERS:
            for c in current.get(key, {}).get("assetContainers", []):
                old[c["path"]] = c["guid"]
    else:
        current = None
    catalogue = {key: {"type": label, "assetContainers": []} for key, label in HANDLERS}
    for path, kind in sorted(scan().items()):
        guid = (kind == "prefabHandler" and own_guid(path)) or old.get(path) or \
            hashlib.md5(path.encode("utf-8")).hexdigest()
        name = os.path.basename(path).split(".", 1)[0]
        catalogue[kind]["assetContainers"].append({"name": name, "guid": guid, "path": path})
    if "--check" in sys.argv:
        sys.exit(0 if catalogue == current else 1)
    os.makedirs(os.path.dirname(CATALOGUE), exist_ok=True)
    with open(CATALOGUE, "w", encoding="utf-8") as f:
        json.dump(catalogue, f, indent=2)
        f.write("\n")


if __name__ == "__main__":
    main()

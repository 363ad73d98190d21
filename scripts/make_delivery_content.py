#!/usr/bin/env python3
"""Writes the delivery's content: the patient gown, more new-born suits, hats,
hair and dummies, the new-born mannequin (built from the room new-born's rig,
so a made baby looks the same in the rooms), the new-borns' item table and
asset manager, the mother, the delivery monitor's animation, and the delivery
room itself (scene, packaged room, its characters and palette entry, and the
door to it on the first floor). Runs the catalogue update before and after
writing the tables.

    scripts/make_delivery_content.py
"""
import copy
import hashlib
import json
import os
import re
import subprocess
import sys
from content_files import guids, svg, update_catalogue, write, write_json

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "content")
CATALOGUE = os.path.join(ROOT, "bundles", "main", "main.json")
OUTLINE = "#6B4630"


def md5(path):
    return hashlib.md5(path.encode()).hexdigest()


def read(path):
    with open(os.path.join(ROOT, path)) as f:
        return f.read()


def read_json(path):
    return json.loads(read(path))







# --- the patient gown ------------------------------------------------------

GOWN = "sprites/wearables/clothes/gown/"
GOWN_PREFAB = "prefabs/wearables/clothes/PatientGown.json"


def recolour(text, table):
    for a, b in table.items():
        text = text.replace(a, b)
    return text


def make_gown():
    table = {"#3FB8AC": "#CFE6FA", "#A8EDE6": "#8FB9E0", "#1E7F76": "#8FB9E0", "#FFFFFF": "#9CC4EA"}
    src = "sprites/wearables/clothes/scrubs/"
    for part in ("shirt", "upper_arm", "lower_arm", "upper_leg", "lower_leg", "folded"):
        write(GOWN + part + ".svg", recolour(read(src + part + ".svg"), table))
        if os.path.exists(os.path.join(ROOT, src + part + ".svg.sprite.json")):
            write(GOWN + part + ".svg.sprite.json", read(src + part + ".svg.sprite.json"))
    d = read_json("prefabs/wearables/clothes/DoctorScrubs.json")
    d["name"] = "PatientGown"
    for c in d["components"]:
        if c["type"] == "SpriteRenderer":
            c["sprite"] = GOWN + "folded.svg"
            c["sortingOrder"] = 2
        if c["type"] == "BodyWear":
            c.pop("isDoctorCloth", None)
            c["prefabGuid"] = md5(GOWN_PREFAB)
            c["path"] = GOWN_PREFAB
            for k, v in list(c.items()):
                if isinstance(v, str) and v.startswith("sprites/wearables/clothes/scrubs/"):
                    c[k] = v.replace("sprites/wearables/clothes/scrubs/", GOWN)
            c["foldedGuid"] = md5(GOWN + "folded.svg")
    write_json(GOWN_PREFAB, d)


# --- new-born items --------------------------------------------------------

SUIT = "sprites/wearables/clothes/newborn_suit/"
SUITS = {"NewBornSuitPink": ("#F9C4D8", "#A8506F"), "NewBornSuitYellow": ("#FCE9A2", "#9A7A2A"),
         "NewBornSuitGreen": ("#C6EDC0", "#4C8A46")}
HATS = {"NewBornBonnet": ("#F9C4D8", "bonnet"), "NewBornBeanie": ("#9FD3F5", "beanie"),
        "NewBornBowBand": ("#FCE9A2", "band")}
DUMMIES = {"PacifierBlue": ("#9FD3F5", "#3E86C0"), "PacifierGreen": ("#C6EDC0", "#4C8A46")}
HAIRS = {"hair_curl": "M10 40 Q8 10 48 6 Q88 10 86 40 Q70 20 48 22 Q26 20 10 40 Z",
         "hair_tuft": "M40 30 Q36 8 50 2 Q50 16 60 10 Q56 24 58 32 Q48 26 40 30 Z",
         "hair_wisp": "M20 36 Q24 14 48 12 Q72 14 76 36 Q62 26 48 28 Q34 26 20 36 Z"}
NB_ITEMS = "sprites/creator/items/newborn/"


def make_newborn_items():
    folded, shirt = read(SUIT + "folded.svg"), read(SUIT + "shirt.svg")
    base = read_json("prefabs/wearables/clothes/NewBornSuit.json")
    for name, (fill, line) in SUITS.items():
        folder = f"sprites/wearables/clothes/{name.lower()}/"
        table = {"#9FD3F5": fill, "#3E6A8A": line}
        write(folder + "folded.svg", recolour(folded, table))
        write(folder + "shirt.svg", recolour(shirt, table))
        path = f"prefabs/wearables/clothes/{name}.json"
        d = copy.deepcopy(base)
        d["name"] = name
        for c in d["components"]:
            if c["type"] == "SpriteRenderer":
                c["sprite"] = folder + "folded.svg"
                c["sortingOrder"] = 2
            if c["type"] == "NewBornBabyWear":
                c.update({"prefabGuid": md5(path), "path": path, "folded": folder + "folded.svg",
                          "shirt": folder + "shirt.svg"})
        write_json(path, d)
    for name, (fill, shape) in HATS.items():
        pic = f"sprites/wearables/newborn/{shape}.svg"
        if shape == "bonnet":
            body = (f'<path d="M4 30 Q4 4 30 4 Q56 4 56 30 Q44 22 30 22 Q16 22 4 30 Z" fill="{fill}" stroke="{OUTLINE}" '
                    f'stroke-width="2.2"/><circle cx="30" cy="8" r="4" fill="#FFFFFF"/>')
        elif shape == "beanie":
            body = (f'<path d="M6 30 Q6 6 30 6 Q54 6 54 30 Z" fill="{fill}" stroke="{OUTLINE}" stroke-width="2.2"/>'
                    f'<rect x="4" y="24" width="52" height="8" rx="4" fill="#FFFFFF" stroke="{OUTLINE}" stroke-width="2"/>'
                    f'<circle cx="30" cy="5" r="5" fill="{fill}" stroke="{OUTLINE}" stroke-width="2"/>')
        else:
            body = (f'<rect x="4" y="18" width="52" height="8" rx="4" fill="{fill}" stroke="{OUTLINE}" stroke-width="2"/>'
                    f'<path d="M30 20 L18 10 L18 30 Z M30 20 L42 10 L42 30 Z" fill="#F26BAA" stroke="{OUTLINE}" '
                    f'stroke-width="2" stroke-linejoin="round"/>')
        write(pic, svg(60, 34, body))
        path = f"prefabs/wearables/newborn/{name}.json"
        write_json(path, {"name": name, "transform": {"position": [0, 0, 0]}, "components": [
            {"type": "SpriteRenderer", "sprite": pic},
            {"type": "BoxCollider2D", "size": [0.6, 0.34]},
            {"type": "NewBornHeadWear", "prefabGuid": md5(path), "path": path}]})
    dummy = read("sprites/wearables/pacifier.svg")
    pacifier = read_json("prefabs/wearables/Pacifier.json")
    for name, (fill, line) in DUMMIES.items():
        pic = f"sprites/wearables/{name.lower()}.svg"
        write(pic, recolour(dummy, {"#ff9fb8": fill, "#e0607e": line}))
        path = f"prefabs/wearables/{name}.json"
        d = copy.deepcopy(pacifier)
        d["name"] = name
        for c in d["components"]:
            if c["type"] == "SpriteRenderer":
                c["sprite"] = pic
            if c["type"] == "IOPacifier":
                c.update({"prefabGuid": md5(path), "path": path})
        write_json(path, d)
    for name, d in HAIRS.items():
        write(NB_ITEMS + name + ".svg", f'<svg xmlns="http://www.w3.org/2000/svg" width="57.6" height="30" viewBox="0 0 96 50">'
              f'<path d="{d}" fill="#7A4420" stroke="{OUTLINE}" stroke-width="2" stroke-linejoin="round"/></svg>')
    # Faces of their own: round eyes, sleepy eyes, small mouths, soft brows.
    write(NB_ITEMS + "eye_sleepy.svg", svg(14, 10, f'<path d="M2 4 Q7 9 12 4" stroke="{OUTLINE}" stroke-width="2" fill="none" stroke-linecap="round"/>'))
    write(NB_ITEMS + "eye_round.svg", svg(14, 14, f'<circle cx="7" cy="7" r="5" fill="#3A2A20"/><circle cx="9" cy="5" r="1.6" fill="#FFFFFF"/>'))
    write(NB_ITEMS + "eye_wink.svg", svg(14, 10, f'<path d="M2 6 L12 6" stroke="{OUTLINE}" stroke-width="2" stroke-linecap="round"/>'))
    write(NB_ITEMS + "mouth_o.svg", svg(14, 14, '<circle cx="7" cy="7" r="4" fill="#D9566B" stroke="#6B4630" stroke-width="1.5"/>'))
    write(NB_ITEMS + "mouth_smile.svg", svg(20, 10, f'<path d="M2 2 Q10 10 18 2" stroke="{OUTLINE}" stroke-width="2" fill="none" stroke-linecap="round"/>'))
    write(NB_ITEMS + "mouth_grin.svg", svg(20, 12, '<path d="M2 2 Q10 12 18 2 Z" fill="#D9566B" stroke="#6B4630" stroke-width="1.5"/>'))
    write(NB_ITEMS + "brow_soft.svg", svg(16, 6, '<path d="M2 4 Q8 1 14 4" stroke="#7A4420" stroke-width="2" fill="none" stroke-linecap="round"/>'))
    write(NB_ITEMS + "brow_high.svg", svg(16, 8, '<path d="M2 6 Q8 0 14 6" stroke="#7A4420" stroke-width="2" fill="none" stroke-linecap="round"/>'))
    write(NB_ITEMS + "brow_flat.svg", svg(16, 6, '<path d="M2 3 L14 3" stroke="#7A4420" stroke-width="2" stroke-linecap="round"/>'))


# --- the new-born mannequin ------------------------------------------------

NB_MANNEQUIN = "prefabs/creator/NewBornMannequin.json"


def make_newborn_mannequin():
    nb = read_json("prefabs/characters/NewBorn.json")
    body = copy.deepcopy(next(c for c in nb["children"] if c["name"] == "Body"))

    def strip(o):
        o.pop("id", None)
        o["layer"] = "Character"
        o["components"] = [c for c in o.get("components", []) if c["type"] == "SpriteRenderer"]
        o["children"] = [strip(c) for c in o.get("children", [])]
        return o

    body = strip(body)
    body["transform"] = {"position": [0, 0.45, 0], "scale": [2.6, 2.6, 1]}
    H = "NewBornMannequin/Body/Head/"
    refs = {
        "cloth": ["NewBornMannequin/Body/Suit"], "headWear": [H + "HatAnchor"], "pacifier": [H + "PacifierAnchor"],
        "frontHair": [H + "HairFront"], "eyeBallSwitchable": [H + "EyeL", H + "EyeR"],
        "faceSwitchable": ["NewBornMannequin/Body/Head"], "mouthSwitchable": [H + "Mouth"],
        "noseSwitchable": [H + "Nose"], "eyebrowSwitchable": [H + "BrowL", H + "BrowR"],
        "skinRenderers": ["NewBornMannequin/Body/Head"],
    }
    write_json(NB_MANNEQUIN, {
        "name": "NewBornMannequin", "layer": "Character", "transform": {"position": [0, 0, 0]},
        "components": [
            {"type": "SortingGroup", "sortingOrder": 5},
            {"type": "BoxCollider2D", "size": [1.6, 3.0], "offset": [0, 0.7]},
            {"type": "NewBornMannequin", "characterType": 3, "mannequinGuid": md5(NB_MANNEQUIN), **refs},
        ],
        "children": [body]})


def make_newborn_tables(g):
    def G(path):
        if path not in g:
            raise SystemExit(f"not catalogued: {path}")
        return g[path]

    def name_of(p):
        return os.path.splitext(os.path.basename(p))[0]

    NB = "sprites/characters/newborn/"
    data = {"description": "What the creator offers new-borns."}
    data["eyeAssets"] = [{"kind": "EyeAsset", "assetName": name_of(p), "eyeBallGuid": G(p)} for p in
                         [NB + "eye.svg", NB_ITEMS + "eye_round.svg", NB_ITEMS + "eye_sleepy.svg", NB_ITEMS + "eye_wink.svg"]]
    data["eyebrowsAssets"] = [{"kind": "EyebrowsAsset", "assetName": name_of(p), "eyebrowGuid": G(p)} for p in
                              [NB + "brow.svg", NB_ITEMS + "brow_soft.svg", NB_ITEMS + "brow_high.svg", NB_ITEMS + "brow_flat.svg"]]
    data["mouthAssets"] = [{"kind": "MouthAsset", "assetName": name_of(p), "mouthGuid": G(p)} for p in
                           [NB + "mouth.svg", NB_ITEMS + "mouth_o.svg", NB_ITEMS + "mouth_smile.svg", NB_ITEMS + "mouth_grin.svg"]]
    data["frontHairAssets"] = [{"kind": "SpriteItemAsset", "assetName": name_of(p), "spriteGuid": G(p),
                                "boundsCenter": [0, 0], "boundsExtents": [0.48, 0.25]} for p in
                               [NB + "hair_front.svg"] + [NB_ITEMS + n + ".svg" for n in HAIRS]]
    data["dressAssets"] = [{"kind": "NewBornDressAsset", "assetName": n, "clothGuid": G(f"prefabs/wearables/clothes/{n}.json")}
                           for n in ["NewBornSuit"] + list(SUITS)]
    data["headWearAssets"] = [{"kind": "HeadWearAsset", "assetName": "none", "headWearGuid": "none"}] + [
        {"kind": "HeadWearAsset", "assetName": n, "headWearGuid": G(f"prefabs/wearables/newborn/{n}.json")} for n in HATS]
    data["pacifierAssets"] = [{"kind": "PacifierAsset", "assetName": "none", "pacifierGuid": "none"}] + [
        {"kind": "PacifierAsset", "assetName": n, "pacifierGuid": G(f"prefabs/wearables/{n}.json")}
        for n in ["Pacifier"] + list(DUMMIES)]
    adult = read_json("tables/creator/AdultAssetData.json")
    for key in ("skinColorAssets", "colorAssets", "gradientColorAssets"):
        data[key] = adult[key]
    write_json("tables/creator/NewBornAssetData.json", data)

    UI = "sprites/creator/ui/"

    def cat(t, icon, colour=False, template="ItemCellSquare", subs=None, last=None):
        c = {"categoryType": t, "categoryIcon": UI + icon + ".svg", "canEditColor": colour, "cellTemplate": template}
        if subs is not None:
            c["subCategoryType"] = subs
            c["lastLoadedSubCategory"] = last
        return c
    categories = [cat(1, "icon_eyes"), cat(2, "icon_brows"), cat(3, "icon_mouth"),
                  cat(22, "icon_front_hair", True),
                  cat(21, "icon_body", subs=[cat(15, "icon_skin", True, "ItemCellColor")], last=15),
                  cat(9, "icon_clothes"), cat(13, "icon_hat"), cat(32, "icon_pacifier")]
    write_json("tables/creator/NewBornAssetManager.json", {
        "characterType": 3, "characterDisplayIcon": UI + "icon_newborn.svg", "width": 300, "height": 300, "depth": 24,
        "orthographicSize": 1.7, "CCItemCategories": categories,
        "characterAssetsList": ["tables/creator/NewBornAssetData.json"],
        "mannequinGuid": G(NB_MANNEQUIN), "basePrefabGuid": G("prefabs/characters/NewBorn.json")})


def make_icons():
    UI = "sprites/creator/ui/"
    write(UI + "icon_pacifier.svg", svg(64, 64, '<ellipse cx="32" cy="26" rx="22" ry="13" fill="#FF9FB8" stroke="#6B4630" stroke-width="2.5"/>'
                                        '<circle cx="32" cy="44" r="9" fill="none" stroke="#E0607E" stroke-width="4"/>'))
    write(UI + "icon_toddler.svg", svg(64, 64, '<rect x="18" y="34" width="28" height="24" rx="8" fill="#F2A93B" stroke="#6B4630" stroke-width="2.5"/>'
                                       '<circle cx="32" cy="22" r="13" fill="#F6C9A3" stroke="#6B4630" stroke-width="2.5"/>'
                                       '<path d="M22 14 Q32 4 42 14" stroke="#7A4420" stroke-width="5" fill="none" stroke-linecap="round"/>'))
    write(UI + "icon_newborn.svg", svg(64, 64, '<rect x="16" y="30" width="32" height="28" rx="12" fill="#9FD3F5" stroke="#6B4630" stroke-width="2.5"/>'
                                       '<circle cx="32" cy="22" r="14" fill="#F6C9A3" stroke="#6B4630" stroke-width="2.5"/>'
                                       '<path d="M26 24 Q32 29 38 24" stroke="#6B4630" stroke-width="2" fill="none"/>'))


# --- the mother and the monitor ---------------------------------------------

MOTHER = "prefabs/characters/adults/Mother.json"


def make_mother():
    text = read("prefabs/characters/adults/Visitor.json")
    d = json.loads(text)
    d["name"] = "Mother"
    for c in d["components"]:
        if c.get("type") == "PregnantCharacter":
            c["prefabGuid"] = md5(MOTHER)
            c["path"] = MOTHER
    # References are paths from the root's name.
    out = json.dumps(d, indent=1).replace('"Visitor/', '"Mother/')
    # Darker hair than the visitor's, so the two are told apart.
    out = out.replace("pregnant/hair_back_light.svg", "pregnant/hair_back.svg")
    write(MOTHER, out + "\n")


def make_monitor():
    write("sprites/rooms/delivery_monitor.svg", svg(120, 90,
          '<rect x="4" y="4" width="112" height="72" rx="10" fill="#E8F1F8" stroke="#6B4630" stroke-width="3"/>'
          '<rect x="14" y="14" width="92" height="52" rx="6" fill="#1F3A4D"/>'
          '<rect x="54" y="76" width="12" height="12" fill="#B9C8D4" stroke="#6B4630" stroke-width="2"/>'))
    write("sprites/rooms/delivery_pulse.svg", svg(92, 52,
          '<path d="M2 30 L28 30 L36 12 L46 44 L54 22 L60 30 L90 30" stroke="#6EE07A" stroke-width="4" fill="none" '
          'stroke-linejoin="round" stroke-linecap="round"/>'))
    write("sprites/rooms/delivery_wall.svg", recolour(read("sprites/rooms/firstfloor_wall.svg"), {"#f3fff0": "#fff3f7", "#dcf5d4": "#fbdde8"}))
    anim = "anim/objects/"
    write_json(anim + "monitor_idle.anim.json", {"length": 0.1, "loop": False, "curves": [
        {"path": "Pulse", "property": "active", "keys": [{"t": 0, "v": 0}]}]})
    write_json(anim + "monitor_beat.anim.json", {"length": 3.0, "loop": False, "curves": [
        {"path": "Pulse", "property": "active",
         "keys": [{"t": 0, "v": 1}, {"t": 0.5, "v": 0}, {"t": 1.0, "v": 1}, {"t": 1.5, "v": 0}, {"t": 2.0, "v": 1},
                  {"t": 2.5, "v": 0}]}]})
    write_json(anim + "delivery_monitor.controller.json", {"layers": [{"name": "Base", "defaultState": "idle", "states": [
        {"name": "idle", "clip": anim + "monitor_idle.anim.json"},
        {"name": "anim0", "clip": anim + "monitor_beat.anim.json"}]}]})


# --- the room --------------------------------------------------------------

ROOM = "DeliveryRoom"
BED_KEY = md5("scenes/DeliveryRoom.json#OperationBed")
COT_KEY = md5("scenes/DeliveryRoom.json#Cot")


def portal(pid, name, x, target, key, button="PortalButton"):
    return {"name": name, "id": pid, "transform": {"position": [x, -6.8, 9.5]}, "components": [
        {"type": "BoxCollider2D", "size": [2.8, 4.0]},
        {"type": "Portal", "sceneName": target, "sceneID": target, "islanName": target, "townName": "Hospital",
         "portalKey": key}],
        "children": [
            {"name": "DoorArt", "transform": {"position": [0, 0, 0.1], "scale": [0.7, 0.8333333333333334, 1]},
             "components": [{"type": "SpriteRenderer", "sprite": "sprites/objects/portal_door.svg", "sortingOrder": -8}]},
            {"name": button, "transform": {"position": [0, 1.2, -5]}, "components": [
                {"type": "SpriteRenderer", "sprite": "sprites/objects/portal_button.svg", "sortingOrder": 1},
                {"type": "BoxCollider2D", "size": [1, 1]},
                {"type": "PortalButton", "portal": pid}]}]}


def make_room():
    first = read_json("scenes/FirstFloor.json")
    root0 = first["objects"][0]
    keep = {c["name"]: copy.deepcopy(c) for c in root0["children"]}
    backdrop = keep["Backdrop"]
    backdrop["components"][0]["sprite"] = "sprites/rooms/delivery_wall.svg"
    children = [keep["Main Camera"], backdrop, keep["Floor"], keep["Wall"],
                portal(970, "Portal", -5.3, "FirstFloor", "Portal"),
                {"name": "Delivery", "transform": {"position": [0.5, -3.4, 15.5]}, "components": [
                    {"type": "SpriteRenderer", "sprite": "sprites/rooms/delivery_monitor.svg", "sortingOrder": -6},
                    {"type": "BoxCollider2D", "size": [1.2, 0.9]},
                    {"type": "Animator", "controller": "anim/objects/delivery_monitor.controller.json"},
                    {"type": "IENewBornDelivery", "operationBed": 980, "anim": 975, "cot": 985, "babyParent": 986,
                     "patientCloth": GOWN_PREFAB, "pregnantClothDropPoint": [-2.4, -7.0, 7.0]}],
                 "id": 975,
                 "children": [{"name": "Pulse", "active": False, "transform": {"position": [0, 0.07, -0.1]},
                               "components": [{"type": "SpriteRenderer", "sprite": "sprites/rooms/delivery_pulse.svg",
                                               "sortingOrder": -5}]}]},
                {"name": "OperationBed", "id": 980, "transform": {"position": [0.5, -7.3, 9.0]}, "components": [
                    {"type": "SpriteRenderer", "sprite": "sprites/objects/hospital_bed.svg", "sortingOrder": -4},
                    {"type": "BoxCollider2D", "size": [3.4, 1.6]},
                    {"type": "IEBed", "prefabGuid": BED_KEY, "sleepPoint": [-1.0, 0.45, -0.5], "baseLine": [0, 0.3, -0.6]}]},
                {"name": "Cot", "id": 985, "transform": {"position": [4.3, -7.4, 8.6]}, "components": [
                    {"type": "SpriteRenderer", "sprite": "sprites/objects/cot.svg", "sortingOrder": -4},
                    {"type": "BoxCollider2D", "size": [2.2, 0.6]},
                    {"type": "IEBed", "prefabGuid": COT_KEY, "isBabyOnly": True, "sleepPoint": [-0.15, 0.05, -0.5],
                     "baseLine": [0, -0.1, -0.6]}],
                 "children": [{"name": "BabyPlace", "id": 986, "transform": {"position": [0, 0.3, -0.5]}, "components": []}]},
                ]
    root = {"name": ROOM, "components": [
        {"type": "BoxCollider2D", "size": [18, 10], "offset": [0, -5]},
        {"type": "InteractiveSystem", "loadOnStart": True,
         "startConfig": {"sceneId": "premade_rooms/" + ROOM, "slotID": "premade_rooms/", "playMode": True},
         "sceneItems": [], "dayNight": 961},
        next(c for c in root0["components"] if c["type"] == "AudioSource")], "children": children}
    write_json("scenes/DeliveryRoom.json", {"name": ROOM, "objects": [root]})

    # The packaged room: the pregnancy wear and a spare gown to play with.
    def item(path, guid, name, pos):
        return {"guid": guid, "localPos": pos, "name": name, "path": path, "pos": pos, "rot": [0.0, 0.0, 0.0, 1.0]}
    write_json("packaged/Storage/premade_rooms/DeliveryRoom.json", {"items": [
        item("prefabs/wearables/clothes/PregnantOutfit.json", "075bded39e3da743aab36d216963dbc9", "PregnantOutfit",
             [-1.4, -8.9, 6.6]),
        item("prefabs/wearables/clothes/NewBornSuitPink.json", md5("prefabs/wearables/clothes/NewBornSuitPink.json"),
             "NewBornSuitPink", [3.6, -8.9, 6.6]),
        item("prefabs/wearables/Pacifier.json", "8934b93315f3305e9f0d58d8e922162f", "Pacifier", [4.6, -8.9, 6.6])] + [
        item(f"prefabs/wearables/newborn/{hat}.json", md5(f"prefabs/wearables/newborn/{hat}.json"), hat,
             [x, -8.9, 6.6])
        for hat, x in (("NewBornBeanie", 0.4), ("NewBornBonnet", 1.4), ("NewBornBowBand", 2.4))]})

    tabs_path = os.path.join(ROOT, "packaged/Storage/SystemTabs.json")
    with open(tabs_path) as f:
        tabs = json.load(f)
    tabs["premade_rooms/" + ROOM] = {"characters": {md5(MOTHER): {
        "pos": [-3.2, -8.0, 8.5], "CharacterState": {"name": "Stand", "currentState": "Stand"}}}}
    with open(tabs_path, "w") as f:
        f.write(json.dumps(tabs, indent=1) + "\n")

    write_json("tables/characters/palette/Maternity.json", {
        "name": "Maternity", "island": ROOM, "townName": "Hospital", "femaleGUIDs": [md5(MOTHER)]})
    pal_path = "prefabs/characters/CharacterPalette.json"
    pal = read(pal_path)
    if "Maternity.json" not in pal:
        pal = pal.replace('"tables/characters/palette/Ward.json",',
                          '"tables/characters/palette/Ward.json",\n    "tables/characters/palette/Maternity.json",', 1)
        write(pal_path, pal)

    sel_path = "tables/app/SceneSelection.json"
    sel = read_json(sel_path)
    if not any(s["sceneName"] == ROOM for s in sel["sceneDataDictionary"]):
        sel["sceneDataDictionary"].append({"sceneName": ROOM, "sceneID": ROOM, "sceneType": "GAME_SCENE",
                                           "islandName": ROOM, "townName": "Hospital", "createMode": False,
                                           "onlyPlayScene": True})
        write_json(sel_path, sel)

    shell_path = "bundles/appshell/appshell.json"
    shell = read(shell_path)
    if "scenes/DeliveryRoom.json" not in shell:
        entry = ('   {\n    "name": "FirstFloor",\n    "guid": "af6db67ef13e39e21220a75703077057",\n'
                 '    "path": "scenes/FirstFloor.json"\n   },\n')
        assert entry in shell, "appshell layout changed"
        shell = shell.replace(entry, entry + '   {\n    "name": "DeliveryRoom",\n    "guid": "'
                              + md5("scenes/DeliveryRoom.json") + '",\n    "path": "scenes/DeliveryRoom.json"\n   },\n', 1)
        write(shell_path, shell)

    # The door on the first floor.
    ff = read_json("scenes/FirstFloor.json")
    kids = ff["objects"][0]["children"]
    kids[:] = [c for c in kids if c["name"] != "DeliveryDoor"]
    kids.append(portal(972, "DeliveryDoor", 7.4, ROOM, "Portal", "DeliveryDoorButton"))
    write_json("scenes/FirstFloor.json", ff)


# --- the toddler in the creator ---------------------------------------------

TODDLER_SHIRTS = {"ToddlerShirtPink": "#F26BAA", "ToddlerShirtGreen": "#4DB35E"}


def make_toddler_items():
    src = "sprites/wearables/clothes/toddler_shirt/"
    base = read_json("prefabs/wearables/clothes/ToddlerShirt.json")
    for name, fill in TODDLER_SHIRTS.items():
        folder = f"sprites/wearables/clothes/{name.lower()}/"
        for part in ("folded", "shirt", "upper_arm", "lower_arm"):
            write(folder + part + ".svg", recolour(read(src + part + ".svg"), {"#F2A93B": fill}))
            if os.path.exists(os.path.join(ROOT, src + part + ".svg.sprite.json")):
                write(folder + part + ".svg.sprite.json", read(src + part + ".svg.sprite.json"))
        path = f"prefabs/wearables/clothes/{name}.json"
        d = copy.deepcopy(base)
        d["name"] = name
        for c in d["components"]:
            if c["type"] == "SpriteRenderer":
                c["sprite"] = folder + "folded.svg"
                c["sortingOrder"] = 2
            if c["type"] == "BabyBodyWear":
                c.update({"prefabGuid": md5(path), "path": path})
                for k, v in list(c.items()):
                    if isinstance(v, str) and v.startswith(src):
                        c[k] = v.replace(src, folder)
        write_json(path, d)


def make_toddler_tables(g):
    def G(path):
        if path not in g:
            raise SystemExit(f"not catalogued: {path}")
        return g[path]

    def name_of(p):
        return os.path.splitext(os.path.basename(p))[0]

    T = "sprites/characters/toddler/"
    NB = "sprites/characters/newborn/"
    data = {"description": "What the creator offers toddlers."}
    data["eyeAssets"] = [{"kind": "EyeAsset", "assetName": name_of(p), "eyeBallGuid": G(p)} for p in
                         [T + "eye.svg", NB_ITEMS + "eye_round.svg", NB_ITEMS + "eye_sleepy.svg", NB_ITEMS + "eye_wink.svg"]]
    data["eyebrowsAssets"] = [{"kind": "EyebrowsAsset", "assetName": name_of(p), "eyebrowGuid": G(p)} for p in
                              [T + "brow.svg", NB_ITEMS + "brow_soft.svg", NB_ITEMS + "brow_high.svg", NB_ITEMS + "brow_flat.svg"]]
    data["mouthAssets"] = [{"kind": "MouthAsset", "assetName": name_of(p), "mouthGuid": G(p)} for p in
                           [T + "mouth.svg", NB_ITEMS + "mouth_o.svg", NB_ITEMS + "mouth_smile.svg", NB_ITEMS + "mouth_grin.svg"]]
    data["frontHairAssets"] = [{"kind": "SpriteItemAsset", "assetName": name_of(p), "spriteGuid": G(p),
                                "boundsCenter": [0, 0], "boundsExtents": [0.48, 0.25]} for p in
                               [T + "hair_front.svg", NB + "hair_front.svg"] + [NB_ITEMS + n + ".svg" for n in HAIRS]]
    data["dressAssets"] = [{"kind": "BabyDressUpAsset", "assetName": n, "identifier": G(f"prefabs/wearables/clothes/{n}.json")}
                           for n in ["ToddlerShirt", "ToddlerTrousers"] + list(TODDLER_SHIRTS)]
    data["shoesAssets"] = [{"kind": "FootWearAsset", "identifier": "none", "assetName": "none", "footWearGuid": "none"}] + [
        {"kind": "FootWearAsset", "assetName": n, "footWearGuid": G(f"prefabs/wearables/shoes/{n}.json")}
        for n in ("BlueSneakers", "YellowBoots", "RedBoots", "PinkSneakers")]
    data["headWearAssets"] = [{"kind": "HeadWearAsset", "assetName": "none", "headWearGuid": "none"}] + [
        {"kind": "HeadWearAsset", "assetName": n, "headWearGuid": G(f"prefabs/wearables/{n}.json")}
        for n in ("Hat", "SunHat", "Cap", "Crown")]
    data["eyeWearAssets"] = [{"kind": "EyeWearAsset", "assetName": "none", "eyeWearGuid": "none"}] + [
        {"kind": "EyeWearAsset", "assetName": n, "eyeWearGuid": G(f"prefabs/wearables/{n}.json")}
        for n in ("Glasses", "PartyGlasses", "Sunglasses")]
    data["pacifierAssets"] = [{"kind": "PacifierAsset", "assetName": "none", "pacifierGuid": "none"}] + [
        {"kind": "PacifierAsset", "assetName": n, "pacifierGuid": G(f"prefabs/wearables/{n}.json")}
        for n in ["Pacifier"] + list(DUMMIES)]
    adult = read_json("tables/creator/AdultAssetData.json")
    for key in ("skinColorAssets", "colorAssets", "gradientColorAssets"):
        data[key] = adult[key]
    write_json("tables/creator/ToddlerAssetData.json", data)

    UI = "sprites/creator/ui/"

    def cat(t, icon, colour=False, template="ItemCellSquare", subs=None, last=None):
        c = {"categoryType": t, "categoryIcon": UI + icon + ".svg", "canEditColor": colour, "cellTemplate": template}
        if subs is not None:
            c["subCategoryType"] = subs
            c["lastLoadedSubCategory"] = last
        return c
    # Flat categories: the scene has no toddler face or clothes panels.
    categories = [cat(1, "icon_eyes"), cat(2, "icon_brows"), cat(3, "icon_mouth"),
                  cat(22, "icon_front_hair", True),
                  cat(21, "icon_body", subs=[cat(15, "icon_skin", True, "ItemCellColor")], last=15),
                  cat(9, "icon_clothes"), cat(11, "icon_shoes", template="ItemCellShoes"), cat(13, "icon_hat"),
                  cat(12, "icon_glasses"), cat(32, "icon_pacifier")]
    write_json("tables/creator/ToddlerAssetManager.json", {
        "characterType": 2, "characterDisplayIcon": UI + "icon_toddler.svg", "width": 300, "height": 400, "depth": 24,
        "orthographicSize": 2.6, "CCItemCategories": categories,
        "characterAssetsList": ["tables/creator/ToddlerAssetData.json"],
        "mannequinGuid": G("prefabs/creator/BabyMannequin.json"), "basePrefabGuid": G("prefabs/characters/Baby.json")})


def main():
    make_gown()
    make_toddler_items()
    make_newborn_items()
    make_newborn_mannequin()
    make_icons()
    make_mother()
    make_monitor()
    make_room()
    update_catalogue()
    make_newborn_tables(guids())
    make_toddler_tables(guids())
    update_catalogue()


if __name__ == "__main__":
    main()

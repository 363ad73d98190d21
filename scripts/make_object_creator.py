#!/usr/bin/env python3
"""Writes the object creator's catalogue: the white garment templates (body,
sleeves, skirts, drapes, legs) with their borders, the patterns, the sheet of
stickers (pearls, stars, hearts, patches), the hat shapes, textures,
embellishments and feathers (SVG), and the garment's and the hat's item
tables and asset managers. Runs the catalogue update before and after
writing the tables, so every picture is listed by its catalogue GUID.

    scripts/make_object_creator.py
"""
import json
import os
import subprocess
import sys
from content_files import guids, svg, update_catalogue, write, write_json

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "content")
CATALOGUE = os.path.join(ROOT, "bundles", "main", "main.json")

OUTLINE = "#6B4630"
WHITE = "#FFFFFF"
PICS = "sprites/objectcreator/"
UI = "sprites/creator/ui/"
TABLES = "tables/objectcreator/"







# --- garment templates ------------------------------------------------------
# Each part is a white fill (what the designer paints) and a border drawn
# over it (the outline and the seams), the sizes of the adults' parts.

def part(name, w, h, path_d):
    write(PICS + f"cloth/{name}.svg", svg(w, h, f'<path d="{path_d}" fill="{WHITE}"/>'))
    write(PICS + f"cloth/{name}_border.svg",
          svg(w, h, f'<path d="{path_d}" fill="none" stroke="{OUTLINE}" stroke-width="2.5" stroke-linejoin="round"/>'))
    return PICS + f"cloth/{name}.svg", PICS + f"cloth/{name}_border.svg"


BODIES = {
    "tee": "M14 8 Q50 0 86 8 Q97 12 97 26 L94 104 Q50 110 6 104 L3 26 Q3 12 14 8 Z",
    "tank": "M26 4 Q50 12 74 4 L86 20 L92 104 Q50 110 8 104 L14 20 Z",
    "blouse": "M10 8 Q50 -2 90 8 Q99 14 98 30 L92 96 Q50 112 8 96 L2 30 Q1 14 10 8 Z",
}
UPPER_ARMS = {
    "short": "M2 12 Q2 1 13 1 Q24 1 24 12 L24 26 Q13 30 2 26 Z",
    "long": "M2 12 Q2 1 13 1 Q24 1 24 12 L24 46 L2 46 Z",
}
LOWER_ARM = "M3 2 L23 2 L22 40 Q13 44 4 40 Z"
LOWER_BODIES = {
    "skirt": "M8 2 L92 2 L99 58 Q50 66 1 58 Z",
    "shorts": "M6 2 L94 2 L96 40 L54 40 L50 22 L46 40 L4 40 Z",
}
DRAPES = {
    "cape": "M10 2 Q60 -2 110 2 L118 150 Q60 160 2 150 Z",
    "tunic": "M6 2 L114 2 L110 120 Q60 132 10 120 Z",
}
LEG_UPPER = "M3 2 L27 2 L26 48 L4 48 Z"
LEG_LOWER = "M4 2 L26 2 L25 46 Q15 50 5 46 Z"


def garment_parts():
    parts = {}
    for name, d in BODIES.items():
        parts["body_" + name] = part("body_" + name, 100, 110, d)
    for name, d in UPPER_ARMS.items():
        parts["arm_upper_" + name] = part("arm_upper_" + name, 26, 48, d)
    parts["arm_lower"] = part("arm_lower", 26, 46, LOWER_ARM)
    for name, d in LOWER_BODIES.items():
        parts["lower_" + name] = part("lower_" + name, 100, 66, d)
    for name, d in DRAPES.items():
        parts["drape_" + name] = part("drape_" + name, 120, 160, d)
    parts["leg_upper"] = part("leg_upper", 30, 50, LEG_UPPER)
    parts["leg_lower"] = part("leg_lower", 30, 50, LEG_LOWER)
    return parts


# --- patterns and stickers ----------------------------------------------------

PATTERNS = {
    "stripes": "".join(f'<rect x="0" y="{y}" width="128" height="8" fill="#FFFFFF"/>' for y in range(0, 128, 16)),
    "dots": "".join(f'<circle cx="{x}" cy="{y}" r="6" fill="#FFFFFF"/>' for x in range(12, 128, 24) for y in range(12, 128, 24)),
    "checks": "".join(f'<rect x="{x}" y="{y}" width="16" height="16" fill="#FFFFFF"/>'
                      for x in range(0, 128, 32) for y in range(0, 128, 32))
    + "".join(f'<rect x="{x + 16}" y="{y + 16}" width="16" height="16" fill="#FFFFFF"/>'
              for x in range(0, 128, 32) for y in range(0, 128, 32)),
    "zigzag": "".join(f'<path d="M0 {y} L16 {y - 10} L32 {y} L48 {y - 10} L64 {y} L80 {y - 10} L96 {y} L112 {y - 10} L128 {y}" '
                      f'fill="none" stroke="#FFFFFF" stroke-width="5"/>' for y in range(14, 140, 28)),
}

STICKERS = {
    "pearl": (40, 40, '<circle cx="20" cy="20" r="17" fill="#F8F4EE" stroke="#C9BBA8" stroke-width="2"/>'
                      '<circle cx="14" cy="13" r="5" fill="#FFFFFF"/>'),
    "pearl_pink": (40, 40, '<circle cx="20" cy="20" r="17" fill="#F7D6E0" stroke="#D49AB0" stroke-width="2"/>'
                           '<circle cx="14" cy="13" r="5" fill="#FFFFFF"/>'),
    "star": (48, 48, '<path d="M24 3 L30 18 L46 18 L33 28 L38 44 L24 34 L10 44 L15 28 L2 18 L18 18 Z" '
                     f'fill="#FFD23F" stroke="{OUTLINE}" stroke-width="2" stroke-linejoin="round"/>'),
    "heart": (48, 44, '<path d="M24 41 Q4 27 4 14 Q4 3 14 3 Q21 3 24 10 Q27 3 34 3 Q44 3 44 14 Q44 27 24 41 Z" '
                      f'fill="#F25C7A" stroke="{OUTLINE}" stroke-width="2" stroke-linejoin="round"/>'),
    "patch_round": (48, 48, '<circle cx="24" cy="24" r="21" fill="#7BC67B" stroke="#3E7A3E" stroke-width="2" '
                            'stroke-dasharray="4 3"/>'),
    "patch_square": (48, 48, '<rect x="3" y="3" width="42" height="42" rx="5" fill="#6FA8DC" stroke="#2F5F8A" '
                             'stroke-width="2" stroke-dasharray="4 3"/>'),
    "flower": (48, 48, "".join(f'<circle cx="{24 + 11 * dx}" cy="{24 + 11 * dy}" r="9" fill="#F7A8C8"/>'
                               for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
               + '<circle cx="24" cy="24" r="8" fill="#FFD23F"/>'),
}


def patterns_and_stickers():
    for name, body in PATTERNS.items():
        write(PICS + f"patterns/{name}.svg", svg(128, 128, body))
    for name, (w, h, body) in STICKERS.items():
        write(PICS + f"stickers/{name}.svg", svg(w, h, body))


# --- hats -------------------------------------------------------------------

HATS = {
    "cap": (160, 100, "M20 80 Q20 10 80 10 Q140 10 140 80 Z M10 80 L150 80 L150 92 L10 92 Z"),
    "top": (140, 140, "M35 10 L105 10 L105 110 L35 110 Z M5 110 L135 110 L135 128 L5 128 Z"),
    "sun": (200, 100, "M60 60 Q60 10 100 10 Q140 10 140 60 Z M5 60 Q100 40 195 60 Q100 95 5 60 Z"),
}
HAT_TEXTURES = {"hat_stripes": PATTERNS["stripes"], "hat_dots": PATTERNS["dots"]}
EMBELLISHMENTS = {
    "bow": (60, 36, f'<path d="M30 18 L4 4 L4 32 Z M30 18 L56 4 L56 32 Z" fill="#F25C7A" stroke="{OUTLINE}" stroke-width="2"/>'
                    f'<circle cx="30" cy="18" r="6" fill="#D9405F" stroke="{OUTLINE}" stroke-width="2"/>'),
    "band": (140, 18, f'<rect x="1" y="1" width="138" height="16" rx="4" fill="#6FA8DC" stroke="{OUTLINE}" stroke-width="2"/>'),
    "button": (30, 30, f'<circle cx="15" cy="15" r="12" fill="#FFD23F" stroke="{OUTLINE}" stroke-width="2"/>'),
}
FEATHERS = {
    "feather_red": (30, 90, "#E85D3F"),
    "feather_blue": (30, 90, "#4F8FE0"),
    "feather_green": (30, 90, "#5CB85C"),
}


def hats():
    for name, (w, h, d) in HATS.items():
        write(PICS + f"hats/{name}.svg", svg(w, h, f'<path d="{d}" fill="{WHITE}"/>'))
        write(PICS + f"hats/{name}_border.svg",
              svg(w, h, f'<path d="{d}" fill="none" stroke="{OUTLINE}" stroke-width="3" stroke-linejoin="round"/>'))
    for name, body in HAT_TEXTURES.items():
        write(PICS + f"hats/{name}.svg", svg(128, 128, body))
    for name, (w, h, body) in EMBELLISHMENTS.items():
        write(PICS + f"hats/{name}.svg", svg(w, h, body))
    for name, (w, h, colour) in FEATHERS.items():
        write(PICS + f"hats/{name}.svg",
              svg(w, h, f'<path d="M15 88 Q2 50 15 2 Q28 50 15 88 Z" fill="{colour}" stroke="{OUTLINE}" stroke-width="2"/>'
                        f'<path d="M15 88 L15 10" stroke="{OUTLINE}" stroke-width="1.5"/>'))


# --- tables -----------------------------------------------------------------

GRADIENTS = [
    ("white", "FFFFFFFF", "FFFFFFFF", "FFFFFFFF"),
    ("sunset", "FFD23FFF", "F28C28FF", "E8435AFF"),
    ("sea", "A8E6F0FF", "4F8FE0FF", "2F4FA8FF"),
    ("meadow", "D8F0A0FF", "7BC67BFF", "3E7A3EFF"),
    ("candy", "FFD6E8FF", "F7A8C8FF", "C86FB0FF"),
    ("night", "8A7BD9FF", "4A3C8AFF", "2A2050FF"),
]
COLOURS = ["FFFFFFFF", "F25C7AFF", "F28C28FF", "FFD23FFF", "7BC67BFF", "4F8FE0FF", "8A7BD9FF", "6B4630FF", "333333FF"]


def texture(g, kind, name, w, h, can_edit=True):
    path = PICS + f"{kind}/{name}.svg"
    return {"kind": "TextureItemAsset", "identifier": f"{kind}_{name}", "assetName": name, "canEditColor": can_edit,
            "spriteGuid": g[path], "boundsCenter": [0, 0], "boundsExtents": [w / 200, h / 200]}


def none_texture(kind):
    return {"kind": "TextureItemAsset", "identifier": f"{kind}_none", "assetName": "none", "spriteGuid": "none"}


def gradients():
    return [{"kind": "ObjectGradientColorAsset", "identifier": "gradient_" + n, "assetName": n,
             "top": t, "mid": m, "bottom": b} for n, t, m, b in GRADIENTS]


def cloth_tables(g, parts):
    def pg(key, border=False):
        return g[parts[key][1 if border else 0]]

    shapes = []
    for body, arm, lower in (("tee", "short", "shorts"), ("tank", None, "skirt"), ("blouse", "long", "skirt")):
        s = {"kind": "CustomDressAsset", "identifier": "shape_" + body, "assetName": body,
             "shirtGuid": pg("body_" + body), "borderShirtGuid": pg("body_" + body, True),
             "lowerBodyGuid": pg("lower_" + lower), "borderLowerBodyGuid": pg("lower_" + lower, True),
             "rULegGuid": pg("leg_upper"), "lULegGuid": pg("leg_upper"),
             "borderRuLegGuid": pg("leg_upper", True), "borderLuLegGuid": pg("leg_upper", True),
             "drapeGuid": "none", "foldedGuid": "none", "borderDrapeGuid": "none", "borderFoldedGuid": "none",
             "rLLegGuid": "none", "lLLegGuid": "none", "borderRlLegGuid": "none", "borderLlLegGuid": "none",
             "ShirtSleeveDistance": 0.1, "PantSleeveDistance": 0.1}
        for side in ("l", "r"):
            if arm:
                s[f"{side}UHandGuid"] = pg("arm_upper_" + arm)
                s[f"border{side.upper()}uHandGuid"] = pg("arm_upper_" + arm, True)
                s[f"{side}LHandGuid"] = pg("arm_lower") if arm == "long" else "none"
                s[f"border{side.upper()}lHandGuid"] = pg("arm_lower", True) if arm == "long" else "none"
            else:
                for k in (f"{side}UHandGuid", f"{side}LHandGuid", f"border{side.upper()}uHandGuid",
                          f"border{side.upper()}lHandGuid"):
                    s[k] = "none"
        shapes.append(s)
    sleeves = [{"kind": "CustomSleeveAsset", "identifier": "sleeve_none", "assetName": "none",
                "lUHandGuid": "none", "lLHandGuid": "none", "rUHandGuid": "none", "rLHandGuid": "none",
                "borderLuHandGuid": "none", "borderLlHandGuid": "none", "borderRuHandGuid": "none",
                "borderRlHandGuid": "none"}]
    for arm in ("short", "long"):
        lower = arm == "long"
        sleeves.append({"kind": "CustomSleeveAsset", "identifier": "sleeve_" + arm, "assetName": arm,
                        "lUHandGuid": pg("arm_upper_" + arm), "rUHandGuid": pg("arm_upper_" + arm),
                        "lLHandGuid": pg("arm_lower") if lower else "none",
                        "rLHandGuid": pg("arm_lower") if lower else "none",
                        "borderLuHandGuid": pg("arm_upper_" + arm, True), "borderRuHandGuid": pg("arm_upper_" + arm, True),
                        "borderLlHandGuid": pg("arm_lower", True) if lower else "none",
                        "borderRlHandGuid": pg("arm_lower", True) if lower else "none"})
    drapes = [{"kind": "CustomDrapeAsset", "identifier": "drape_none", "assetName": "none",
               "drapeGuid": "none", "borderDrapeGuid": "none"}]
    for name in DRAPES:
        drapes.append({"kind": "CustomDrapeAsset", "identifier": "drape_" + name, "assetName": name,
                       "drapeGuid": pg("drape_" + name), "borderDrapeGuid": pg("drape_" + name, True)})
    write_json(TABLES + "ClothAssetData.json", {
        "description": "What the object creator offers a garment: shapes, sleeves, drapes, patterns, stickers and colours.",
        "baseShapeAssets": shapes,
        "shirtSleeveAssets": sleeves,
        "drapeAssets": drapes,
        "baseTextureAssets": [none_texture("patterns")] + [texture(g, "patterns", n, 128, 128) for n in PATTERNS],
        "stickerAssets": [texture(g, "stickers", n, w, h, False) for n, (w, h, _) in STICKERS.items()],
        "gradientColorAssets": gradients(),
        "colorAssets": [{"kind": "ColorAsset", "identifier": "colour_" + c, "assetName": c, "color": c} for c in COLOURS],
    })


def hat_tables(g):
    shapes = []
    for name, (w, h, _) in HATS.items():
        shapes.append({"kind": "HatShapeAsset", "identifier": "hat_" + name, "assetName": name,
                       "baseSpriteGuid": g[PICS + f"hats/{name}.svg"],
                       "borderSpriteGuid": g[PICS + f"hats/{name}_border.svg"],
                       "uvTexGuid": g[PICS + f"hats/{name}.svg"],
                       "boundsCenter": [0, 0], "boundsExtents": [w / 200, h / 200],
                       "embellishmentPos": [0, -h / 400], "featherPos": [w / 300, h / 300]})
    write_json(TABLES + "HatAssetData.json", {
        "description": "What the object creator offers a hat: shapes, textures, embellishments, feathers, stickers and colours.",
        "baseShapeAssets": shapes,
        "baseTextureAssets": [none_texture("hats")] + [texture(g, "hats", n, 128, 128) for n in HAT_TEXTURES],
        "embellishmentAssets": [none_texture("hats")] + [texture(g, "hats", n, w, h, False)
                                                         for n, (w, h, _) in EMBELLISHMENTS.items()],
        "featherAssets": [none_texture("hats")] + [texture(g, "hats", n, w, h, False) for n, (w, h, _) in FEATHERS.items()],
        "stickerAssets": [texture(g, "stickers", n, w, h, False) for n, (w, h, _) in STICKERS.items()],
        "gradientColorAssets": gradients(),
    })


def category(kind, icon, colour, cell="ItemCellSquare"):
    return {"categoryType": kind, "categoryIcon": UI + icon, "canEditColor": colour, "cellTemplate": cell}


# The designer templates and the room items a design becomes (a body wear
# and a head wear template that read the design's record).
CLOTH_DESIGNER = "6800af3a0ccb9438463703d92c4caa4b"
HAT_DESIGNER = "5c407cffe897285537a6217f82e48993"
BODY_WEAR = "6b8823cf72ed8635fcd03fcd058e9477"
HEAD_WEAR = "347c3c20388a9383bd50c7a0128455d7"


def managers():
    write_json(TABLES + "ShirtAssetManager.json", {
        "entityType": "Shirt",
        "displayIcon": UI + "icon_shirt.svg",
        "entityDisplayStand": "prefabs/objectcreator/ShirtStand.json",
        # The garment's parts (body, sleeves, drapes) open from one button.
        "entityItemCategories": [dict(category(500, "icon_clothes.svg", True, "ItemCellDress"), subCategoryType=[
                                     category(500, "icon_shirt.svg", True, "ItemCellDress"),
                                     category(25, "icon_sleeve.svg", True, "ItemCellSleeve"),
                                     category(10, "icon_body.svg", True)]),
                                 category(506, "icon_random.svg", True), category(504, "icon_face.svg", False)],
        "entityAssetDataList": [TABLES + "ClothAssetData.json"],
        "draggableItemPrefab": "prefabs/objectcreator/Sticker.json",
        "creatorEntityGuid": CLOTH_DESIGNER, "basePrefabGuid": BODY_WEAR,
    })
    write_json(TABLES + "HatAssetManager.json", {
        "entityType": "Hat",
        "displayIcon": UI + "icon_hat.svg",
        "entityDisplayStand": "prefabs/objectcreator/HatStand.json",
        "entityItemCategories": [category(500, "icon_hat.svg", False), category(505, "icon_random.svg", False),
                                 category(501, "icon_clothes.svg", True), category(502, "icon_face.svg", False),
                                 category(503, "icon_hair.svg", False), category(504, "icon_face.svg", False)],
        "entityAssetDataList": [TABLES + "HatAssetData.json"],
        "draggableItemPrefab": "prefabs/objectcreator/Sticker.json",
        "creatorEntityGuid": HAT_DESIGNER, "basePrefabGuid": HEAD_WEAR,
    })


def main():
    parts = garment_parts()
    patterns_and_stickers()
    hats()
    update_catalogue()
    g = guids()
    cloth_tables(g, parts)
    hat_tables(g)
    managers()
    update_catalogue()


if __name__ == "__main__":
    main()

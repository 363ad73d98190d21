#!/usr/bin/env python3
"""Writes the character creator's content: the item pictures (SVG), the new
hats, glasses and shoes, the human mannequin (built from the adult girl's
rig, so a saved slot looks the same in the rooms), the adults' item table and
asset manager, and the creator scene. Existing wardrobe items (outfits,
shoes, hats, glasses, wigs, face features) are listed by their catalogue
GUIDs. Runs the catalogue update before and after writing the tables.

    scripts/make_character_creator.py
"""
import copy
import hashlib
import json
import os
import subprocess
import sys
from content_files import guids, svg, update_catalogue, write, write_json

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "content")
CATALOGUE = os.path.join(ROOT, "bundles", "main", "main.json")

OUTLINE = "#6B4630"







# --- pictures -------------------------------------------------------------

LIGHT = "#F4F4F4"
LIGHT_LINE = "#B9B9B9"

ITEMS = "sprites/creator/items/"
UI = "sprites/creator/ui/"


def make_pictures():
    # Eyebrows and beards are drawn light so the colour swatches tint them.
    brows = {
        "brow_soft": '<path d="M3 7 Q12 1 21 6" stroke="{c}" stroke-width="4" fill="none" stroke-linecap="round"/>',
        "brow_arch": '<path d="M2 8 Q8 0 22 5" stroke="{c}" stroke-width="3.5" fill="none" stroke-linecap="round"/>',
        "brow_flat": '<path d="M3 5 L21 5" stroke="{c}" stroke-width="4.5" fill="none" stroke-linecap="round"/>',
        "brow_bushy": '<path d="M2.5 7 Q12 0 21.5 6" stroke="{c}" stroke-width="7" fill="none" stroke-linecap="round"/>',
    }
    for name, body in brows.items():
        write(f"{ITEMS}brows/{name}.svg", svg(24, 9, body.format(c=LIGHT)))
    beards = {
        "beard_stubble": f'<path d="M8 4 Q30 22 52 4 Q50 26 30 28 Q10 26 8 4 Z" fill="{LIGHT}" opacity="0.7"/>',
        "beard_goatee": f'<path d="M22 10 Q30 14 38 10 Q38 28 30 30 Q22 28 22 10 Z" fill="{LIGHT}" stroke="{LIGHT_LINE}" stroke-width="1.5"/>',
        "beard_full": f'<path d="M4 2 Q6 30 30 30 Q54 30 56 2 Q44 14 30 12 Q16 14 4 2 Z" fill="{LIGHT}" stroke="{LIGHT_LINE}" stroke-width="1.5"/>',
        "beard_moustache": f'<path d="M10 8 Q20 2 30 8 Q40 2 50 8 Q44 14 30 11 Q16 14 10 8 Z" fill="{LIGHT}" stroke="{LIGHT_LINE}" stroke-width="1.5"/>',
    }
    for name, body in beards.items():
        write(f"{ITEMS}beard/{name}.svg", svg(60, 32, body))
    fronts = {
        "hair_bob": "M5 46 Q4 4 48 3 Q92 4 91 46 Q80 22 48 22 Q16 22 5 46 Z",
        "hair_fringe": "M6 44 Q4 6 48 3 Q92 6 90 44 L80 30 L70 40 L60 28 L48 40 L36 28 L26 40 L16 30 Z",
        "hair_side": "M5 46 Q4 4 48 3 Q92 4 91 40 Q70 34 56 16 Q40 34 5 46 Z",
        "hair_bangs": "M5 40 Q2 4 48 3 Q94 4 91 40 Q48 30 5 40 Z",
    }
    for name, d in fronts.items():
        write(f"{ITEMS}hair/{name}.svg",
              svg(96, 50, f'<path d="{d}" fill="{LIGHT}" stroke="{LIGHT_LINE}" stroke-width="2.5" stroke-linejoin="round"/>'))
    backs = {
        "back_long": "M4 104 Q0 4 50 3 Q100 4 96 104 Q50 96 4 104 Z",
        "back_short": "M6 70 Q2 4 50 3 Q98 4 94 70 Q50 62 6 70 Z",
        "back_ponytail": "M10 60 Q4 4 50 3 Q96 4 90 60 Q78 66 84 100 Q70 108 62 96 Q58 70 50 62 Q30 66 10 60 Z",
        "back_bun": "M8 64 Q2 4 50 10 Q98 4 92 64 Q50 58 8 64 Z M34 6 A16 14 0 1 1 66 6 A16 14 0 1 1 34 6 Z",
    }
    for name, d in backs.items():
        write(f"{ITEMS}hair/{name}.svg",
              svg(100, 110, f'<path d="{d}" fill="{LIGHT}" stroke="{LIGHT_LINE}" stroke-width="2.5" stroke-linejoin="round"/>'))
    write(f"{ITEMS}eyes/eye_star.svg", svg(20, 22, '<path d="M10 2 L12.6 8 L19 8.5 L14 12.6 L15.6 19 L10 15.6 L4.4 19 L6 12.6 L1 8.5 L7.4 8 Z" fill="#2A1D17"/><circle cx="11.5" cy="8.5" r="1.6" fill="#FFFFFF"/>'))
    write(f"{ITEMS}eyes/eye_lashes.svg", svg(20, 22, '<ellipse cx="10" cy="12" rx="6.5" ry="8" fill="#2A1D17"/><circle cx="12.5" cy="9" r="2.4" fill="#FFFFFF"/><path d="M3 6 L1 3 M7 4 L6 1 M13 4 L14 1 M17 6 L19 3" stroke="#2A1D17" stroke-width="1.6" stroke-linecap="round"/>'))
    write(f"{ITEMS}mouth/mouth_tongue.svg", svg(32, 18, '<path d="M4 4 Q16 6 28 4 Q27 16 16 16 Q5 16 4 4 Z" fill="#9E2B3A" stroke="#6D1E26" stroke-width="1.6"/><ellipse cx="19" cy="13" rx="5" ry="3.4" fill="#F27C8E"/>'))
    write(f"{ITEMS}mouth/mouth_o.svg", svg(32, 18, '<ellipse cx="16" cy="9" rx="5.5" ry="6.5" fill="#6D1E26" stroke="#8E2533" stroke-width="1.6"/>'))
    write(f"{ITEMS}nose/nose_long.svg", svg(14, 12, '<path d="M6 1 Q3 10 6 11 Q9 11.5 11 10 Q8 8 8 1 Z" fill="#D9906A"/>'))
    faces = {
        "face_round": '<circle cx="45" cy="46" r="41" fill="#FCEFE4" stroke="#8A6A55" stroke-width="2.5"/>',
        "face_oval": '<ellipse cx="45" cy="46" rx="36" ry="43" fill="#FCEFE4" stroke="#8A6A55" stroke-width="2.5"/>',
        "face_wide": '<ellipse cx="45" cy="48" rx="43" ry="38" fill="#FCEFE4" stroke="#8A6A55" stroke-width="2.5"/>',
        "face_soft": '<path d="M45 4 Q84 4 86 44 Q86 86 45 88 Q4 86 4 44 Q6 4 45 4 Z" fill="#FCEFE4" stroke="#8A6A55" stroke-width="2.5"/><ellipse cx="22" cy="58" rx="7" ry="4" fill="#F4B6B0" opacity="0.6"/><ellipse cx="68" cy="58" rx="7" ry="4" fill="#F4B6B0" opacity="0.6"/>',
    }
    for name, body in faces.items():
        write(f"{ITEMS}face/{name}.svg", svg(90, 90, body))
    # Long sleeves: upper and lower arm, the hand end in skin.
    sleeves = {"sleeve_red": "#E8493F", "sleeve_blue": "#3C7BD9", "sleeve_green": "#4DB35E", "sleeve_yellow": "#F2C230"}
    for name, col in sleeves.items():
        write(f"{ITEMS}sleeves/{name}_upper.svg",
              svg(26, 48, f'<path d="M2 12 Q2 1 13 1 Q24 1 24 12 L24 46 L2 46 Z" fill="{col}" stroke="{OUTLINE}" stroke-width="2.2" stroke-linejoin="round"/>'))
        write(f"{ITEMS}sleeves/{name}_upper.svg.sprite.json", '{"pivot": [0.5, 0.92]}')
        write(f"{ITEMS}sleeves/{name}_lower.svg",
              svg(22, 44, f'<rect x="4" y="1.5" width="14" height="41" rx="7" fill="#F6C9A3" stroke="{OUTLINE}" stroke-width="2.2"/><rect x="3" y="1.5" width="16" height="30" rx="6" fill="{col}" stroke="{OUTLINE}" stroke-width="2.2"/>'))
        write(f"{ITEMS}sleeves/{name}_lower.svg.sprite.json", '{"pivot": [0.5, 0.92]}')
    # Shirts with short sleeves and trousers.
    shirts = {"tee_orange": "#F28C28", "tee_purple": "#8E5AC8", "tee_teal": "#2BB3A6", "tee_pink": "#F26BAA"}
    for name, col in shirts.items():
        write(f"{ITEMS}shirts/{name}.svg",
              svg(100, 110, f'<path d="M14 8 Q50 0 86 8 Q97 12 97 26 L94 104 Q50 110 6 104 L3 26 Q3 12 14 8 Z" fill="{col}" stroke="{OUTLINE}" stroke-width="2.5" stroke-linejoin="round"/><path d="M37 0 L63 0 L63 6 Q50 18 37 6 Z" fill="#F6C9A3"/><circle cx="50" cy="52" r="12" fill="#FFFFFF" opacity="0.8"/>'))
        write(f"{ITEMS}shirts/{name}_arm.svg",
              svg(26, 48, f'<rect x="5.5" y="10" width="15" height="36" rx="7.5" fill="#F6C9A3" stroke="{OUTLINE}" stroke-width="2.2"/><path d="M2 12 Q2 1 13 1 Q24 1 24 12 L24 26 Q13 30 2 26 Z" fill="{col}" stroke="{OUTLINE}" stroke-width="2.2" stroke-linejoin="round"/>'))
        write(f"{ITEMS}shirts/{name}_arm.svg.sprite.json", '{"pivot": [0.5, 0.92]}')
    pants = {"jeans": "#3C5DA8", "cargo": "#8A7A4A", "red_trousers": "#C73A3A", "grey_trousers": "#7D8590"}
    for name, col in pants.items():
        write(f"{ITEMS}pants/{name}_upper.svg",
              svg(30, 50, f'<rect x="3" y="1.5" width="24" height="47" rx="10" fill="{col}" stroke="{OUTLINE}" stroke-width="2.2"/>'))
        write(f"{ITEMS}pants/{name}_upper.svg.sprite.json", '{"pivot": [0.5, 0.92]}')
        write(f"{ITEMS}pants/{name}_lower.svg",
              svg(28, 48, f'<rect x="4" y="1.5" width="20" height="45" rx="8" fill="{col}" stroke="{OUTLINE}" stroke-width="2.2"/><rect x="3" y="36" width="22" height="10" rx="4" fill="#FFFFFF" opacity="0.35"/>'))
        write(f"{ITEMS}pants/{name}_lower.svg.sprite.json", '{"pivot": [0.5, 0.92]}')
    # Shoes with socks, hats and glasses for the new wardrobe items.
    for name, col, sock in (("redboots", "#D9433A", "#FFFFFF"), ("pinksneakers", "#F27CB8", "#8FD3F5")):
        write(f"sprites/wearables/shoes/{name}.svg", svg(80, 34, f'<path d="M4 20 Q4 4 24 4 Q34 4 36 18 L36 30 L4 30 Z M44 20 Q44 4 64 4 Q74 4 76 18 L76 30 L44 30 Z" fill="{col}" stroke="{OUTLINE}" stroke-width="2.4"/>'))
        write(f"sprites/wearables/shoes/{name}_foot.svg", svg(40, 18, f'<path d="M2 10 Q2 1 16 1 Q30 1 30 10 L30 14 Q30 17 27 17 L5 17 Q2 17 2 14 Z" fill="{col}" stroke="{OUTLINE}" stroke-width="2"/>'))
        write(f"sprites/wearables/shoes/{name}_foot.svg.sprite.json", '{"pivot": [0.38, 0.5]}')
        write(f"sprites/wearables/shoes/{name}_sock.svg", svg(22, 20, f'<rect x="3" y="1" width="16" height="18" rx="6" fill="{sock}" stroke="{OUTLINE}" stroke-width="1.8"/>'))
    write("sprites/wearables/cap.svg", svg(110, 60, f'<path d="M10 50 Q10 6 55 6 Q100 6 100 50 Z" fill="#3C7BD9" stroke="{OUTLINE}" stroke-width="2.5"/><path d="M60 50 L108 50 Q108 58 96 58 L60 58 Z" fill="#2A5BAA" stroke="{OUTLINE}" stroke-width="2.5"/><circle cx="55" cy="8" r="5" fill="#F2C230"/>'))
    write("sprites/wearables/crown.svg", svg(100, 60, f'<path d="M8 54 L8 14 L30 34 L50 6 L70 34 L92 14 L92 54 Z" fill="#F2C230" stroke="{OUTLINE}" stroke-width="2.5" stroke-linejoin="round"/><circle cx="50" cy="40" r="6" fill="#E8493F"/><circle cx="26" cy="44" r="4" fill="#3C7BD9"/><circle cx="74" cy="44" r="4" fill="#4DB35E"/>'))
    write("sprites/wearables/sunglasses.svg", svg(90, 30, f'<rect x="4" y="4" width="34" height="22" rx="9" fill="#222831" stroke="{OUTLINE}" stroke-width="2"/><rect x="52" y="4" width="34" height="22" rx="9" fill="#222831" stroke="{OUTLINE}" stroke-width="2"/><path d="M38 12 Q45 6 52 12" stroke="{OUTLINE}" stroke-width="3" fill="none"/>'))


def make_ui():
    def rounded(w, h, fill, stroke="none", r=24, sw=0):
        return svg(w, h, f'<rect x="{sw}" y="{sw}" width="{w - 2 * sw}" height="{h - 2 * sw}" rx="{r}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}"/>')
    write(f"{UI}panel.svg", rounded(200, 200, "#FFF8EC", "#E8C98F", 30, 4))
    write(f"{UI}cell.svg", rounded(100, 100, "#FFFFFF", "#E3D3B8", 18, 3))
    write(f"{UI}cell_selected.svg", rounded(100, 100, "#FFF2C4", "#F2A93B", 18, 5))
    write(f"{UI}category.svg", rounded(100, 100, "#FBE8C8", "#E3C08A", 22, 3))
    write(f"{UI}category_selected.svg", rounded(100, 100, "#FFD36B", "#F29A1F", 22, 5))
    write(f"{UI}swatch.svg", svg(100, 100, '<circle cx="50" cy="50" r="44" fill="#FFFFFF" stroke="#8A6A55" stroke-width="4"/>'))
    write(f"{UI}swatch_selected.svg", svg(100, 100, '<circle cx="50" cy="50" r="48" fill="none" stroke="#F29A1F" stroke-width="8"/>'))
    write(f"{UI}slot.svg", rounded(160, 280, "#FFFFFF", "#E3C08A", 24, 4))
    write(f"{UI}plus.svg", svg(100, 100, '<circle cx="50" cy="50" r="44" fill="#7BC96F"/><path d="M50 24 L50 76 M24 50 L76 50" stroke="#FFFFFF" stroke-width="12" stroke-linecap="round"/>'))
    write(f"{UI}empty_mark.svg", svg(100, 100, '<circle cx="50" cy="50" r="36" fill="none" stroke="#E8493F" stroke-width="9"/><path d="M25 75 L75 25" stroke="#E8493F" stroke-width="9" stroke-linecap="round"/>'))
    write(f"{UI}empty_slot.svg", svg(300, 512, '<path d="M150 60 A60 60 0 1 1 149.9 60 Z M60 470 Q60 240 150 240 Q240 240 240 470 Z" fill="#D9D9D9"/>'))
    write(f"{UI}button_green.svg", rounded(120, 120, "#61C45A", "#3E8E39", 30, 4))
    write(f"{UI}button_orange.svg", rounded(120, 120, "#F5A524", "#C27A0E", 30, 4))
    write(f"{UI}button_blue.svg", rounded(120, 120, "#4FA3E8", "#2F73B0", 30, 4))
    write(f"{UI}field.svg", rounded(300, 80, "#FFFFFF", "#8A6A55", 30, 3))
    glyphs = {
        "icon_face": '<circle cx="50" cy="50" r="34" fill="#F6C9A3" stroke="#6B4630" stroke-width="4"/><circle cx="38" cy="46" r="5" fill="#2A1D17"/><circle cx="62" cy="46" r="5" fill="#2A1D17"/><path d="M36 62 Q50 74 64 62" stroke="#9E2B3A" stroke-width="5" fill="none" stroke-linecap="round"/>',
        "icon_hair": '<path d="M16 70 Q10 14 50 14 Q90 14 84 70 Q72 40 50 40 Q28 40 16 70 Z" fill="#8A4B2A" stroke="#5A3520" stroke-width="4"/>',
        "icon_clothes": '<path d="M30 18 L44 24 Q50 30 56 24 L70 18 L88 36 L76 48 L72 42 L72 84 L28 84 L28 42 L24 48 L12 36 Z" fill="#3C7BD9" stroke="#2A5BAA" stroke-width="4" stroke-linejoin="round"/>',
        "icon_shoes": '<path d="M12 66 Q12 36 40 36 Q54 36 58 52 L88 58 Q92 72 84 76 L12 76 Z" fill="#E8493F" stroke="#8E2533" stroke-width="4" stroke-linejoin="round"/>',
        "icon_hat": '<path d="M20 66 Q20 24 50 24 Q80 24 80 66 Z" fill="#F2C230" stroke="#B08A14" stroke-width="4"/><rect x="10" y="64" width="80" height="12" rx="6" fill="#F2C230" stroke="#B08A14" stroke-width="4"/>',
        "icon_glasses": '<circle cx="30" cy="52" r="16" fill="#BFE6FF" stroke="#222831" stroke-width="6"/><circle cx="70" cy="52" r="16" fill="#BFE6FF" stroke="#222831" stroke-width="6"/><path d="M46 50 L54 50" stroke="#222831" stroke-width="6"/>',
        "icon_body": '<circle cx="50" cy="28" r="14" fill="#C98B60"/><path d="M26 88 Q26 48 50 48 Q74 48 74 88 Z" fill="#C98B60"/>',
        "icon_kind": '<circle cx="36" cy="34" r="12" fill="#F26BAA"/><path d="M18 80 Q18 52 36 52 Q54 52 54 80 Z" fill="#F26BAA"/><circle cx="66" cy="40" r="10" fill="#3C7BD9"/><path d="M52 82 Q52 58 66 58 Q80 58 80 82 Z" fill="#3C7BD9"/>',
        "icon_eyes": '<ellipse cx="34" cy="50" rx="12" ry="16" fill="#FFFFFF" stroke="#2A1D17" stroke-width="4"/><ellipse cx="66" cy="50" rx="12" ry="16" fill="#FFFFFF" stroke="#2A1D17" stroke-width="4"/><circle cx="36" cy="52" r="6" fill="#2A1D17"/><circle cx="68" cy="52" r="6" fill="#2A1D17"/>',
        "icon_brows": '<path d="M16 50 Q30 36 44 48 M56 48 Q70 36 84 50" stroke="#2E1C14" stroke-width="9" fill="none" stroke-linecap="round"/>',
        "icon_mouth": '<path d="M22 42 Q50 52 78 42 Q74 76 50 76 Q26 76 22 42 Z" fill="#9E2B3A" stroke="#6D1E26" stroke-width="4"/>',
        "icon_nose": '<path d="M50 22 Q34 66 40 72 Q50 78 62 72 Q66 66 50 22 Z" fill="#D9906A" stroke="#A8693F" stroke-width="4"/>',
        "icon_beard": '<path d="M14 30 Q18 86 50 86 Q82 86 86 30 Q70 50 50 46 Q30 50 14 30 Z" fill="#6B4630"/>',
        "icon_front_hair": '<path d="M14 62 Q12 16 50 14 Q88 16 86 62 Q76 40 50 40 Q24 40 14 62 Z" fill="#F2C230" stroke="#B08A14" stroke-width="4"/>',
        "icon_back_hair": '<path d="M16 88 Q10 16 50 14 Q90 16 84 88 Q50 80 16 88 Z" fill="#8E5AC8" stroke="#5B2A86" stroke-width="4"/>',
        "icon_shirt": '<path d="M30 18 L44 24 Q50 30 56 24 L70 18 L88 36 L76 48 L72 42 L72 84 L28 84 L28 42 L24 48 L12 36 Z" fill="#F28C28" stroke="#B0600E" stroke-width="4" stroke-linejoin="round"/>',
        "icon_sleeve": '<path d="M36 14 L64 14 L70 86 L54 86 L50 40 L46 86 L30 86 Z" fill="#4DB35E" stroke="#2E7A3A" stroke-width="4" stroke-linejoin="round"/>',
        "icon_pants": '<path d="M28 14 L72 14 L76 86 L56 86 L50 40 L44 86 L24 86 Z" fill="#3C5DA8" stroke="#263E75" stroke-width="4" stroke-linejoin="round"/>',
        "icon_legs": '<path d="M30 14 L48 14 L46 86 L30 86 Z M52 14 L70 14 L70 86 L54 86 Z" fill="#8A7A4A" stroke="#5A4E2A" stroke-width="4"/>',
        "icon_skin": '<circle cx="34" cy="40" r="16" fill="#FBE1C9"/><circle cx="66" cy="40" r="16" fill="#D9A47A"/><circle cx="50" cy="68" r="16" fill="#8A5A3A"/>',
        "icon_adult": '<circle cx="50" cy="28" r="16" fill="#F6C9A3" stroke="#6B4630" stroke-width="3"/><path d="M24 90 Q24 50 50 50 Q76 50 76 90 Z" fill="#F26BAA" stroke="#6B4630" stroke-width="3"/>',
        "icon_human": '<circle cx="50" cy="30" r="18" fill="#F6C9A3" stroke="#6B4630" stroke-width="4"/><path d="M20 92 Q20 52 50 52 Q80 52 80 92 Z" fill="#3C7BD9" stroke="#6B4630" stroke-width="4"/>',
        "icon_camera": '<rect x="12" y="30" width="76" height="52" rx="10" fill="#FFFFFF"/><rect x="34" y="20" width="32" height="16" rx="5" fill="#FFFFFF"/><circle cx="50" cy="56" r="17" fill="#3C7BD9" stroke="#FFFFFF" stroke-width="5"/>',
        "icon_ear": '<ellipse cx="32" cy="50" rx="16" ry="30" fill="#9C6236" stroke="#6B4630" stroke-width="4"/><ellipse cx="68" cy="50" rx="16" ry="30" fill="#9C6236" stroke="#6B4630" stroke-width="4"/>',
        "icon_tail": '<path d="M18 80 Q60 84 82 22" stroke="#6B4630" stroke-width="18" fill="none" stroke-linecap="round"/><path d="M18 80 Q60 84 82 22" stroke="#E0A060" stroke-width="10" fill="none" stroke-linecap="round"/>',
        "icon_collar": '<ellipse cx="50" cy="44" rx="34" ry="16" fill="none" stroke="#E8493F" stroke-width="10"/><circle cx="50" cy="72" r="12" fill="#F2C230" stroke="#6B4630" stroke-width="3"/>',
        "icon_pet": '<ellipse cx="50" cy="60" rx="30" ry="24" fill="#E0A060" stroke="#6B4630" stroke-width="4"/><circle cx="50" cy="34" r="18" fill="#E0A060" stroke="#6B4630" stroke-width="4"/><path d="M34 22 L30 6 L44 18 Z M66 22 L70 6 L56 18 Z" fill="#E0A060" stroke="#6B4630" stroke-width="3"/>',
        "icon_random": '<rect x="18" y="18" width="64" height="64" rx="14" fill="#FFFFFF" stroke="#6B4630" stroke-width="5"/><circle cx="36" cy="36" r="6" fill="#6B4630"/><circle cx="64" cy="64" r="6" fill="#6B4630"/><circle cx="50" cy="50" r="6" fill="#6B4630"/>',
        "icon_reset": '<path d="M72 34 A26 26 0 1 0 76 56" stroke="#FFFFFF" stroke-width="10" fill="none" stroke-linecap="round"/><path d="M60 24 L80 30 L74 48 Z" fill="#FFFFFF"/>',
        "icon_save": '<path d="M24 52 L42 70 L78 32" stroke="#FFFFFF" stroke-width="13" fill="none" stroke-linecap="round" stroke-linejoin="round"/>',
        "icon_size_s": '<circle cx="50" cy="58" r="12" fill="#FFFFFF"/><rect x="44" y="70" width="12" height="18" fill="#FFFFFF"/>',
        "icon_size_m": '<circle cx="50" cy="48" r="16" fill="#FFFFFF"/><rect x="42" y="64" width="16" height="24" fill="#FFFFFF"/>',
        "icon_size_l": '<circle cx="50" cy="36" r="20" fill="#FFFFFF"/><rect x="40" y="56" width="20" height="32" fill="#FFFFFF"/>',
        "icon_both": '<path d="M20 30 L30 80 M80 30 L70 80" stroke="#4DB35E" stroke-width="14" stroke-linecap="round"/>',
        "icon_left": '<path d="M20 30 L30 80" stroke="#4DB35E" stroke-width="14" stroke-linecap="round"/><path d="M80 30 L70 80" stroke="#CCCCCC" stroke-width="14" stroke-linecap="round"/>',
        "icon_right": '<path d="M20 30 L30 80" stroke="#CCCCCC" stroke-width="14" stroke-linecap="round"/><path d="M80 30 L70 80" stroke="#4DB35E" stroke-width="14" stroke-linecap="round"/>',
    }
    for name, body in glyphs.items():
        write(f"{UI}{name}.svg", svg(100, 100, body))
    write(f"{UI}backdrop.svg", svg(200, 120, '<rect width="200" height="120" fill="#FFFFFF"/><path d="M0 100 L200 100" stroke="#EEEEEE" stroke-width="6"/>'))
    write(f"{UI}rug.svg", svg(300, 60, '<ellipse cx="150" cy="30" rx="146" ry="26" fill="#F7D27A" stroke="#D9A93A" stroke-width="4"/>'))
    write(f"{UI}mirror.svg", svg(120, 220, '<rect x="10" y="10" width="100" height="190" rx="50" fill="#CFEFFF" stroke="#B08A5A" stroke-width="10"/><path d="M40 50 L60 30 M40 80 L78 42" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round"/><rect x="30" y="200" width="60" height="14" rx="6" fill="#B08A5A"/>'))
    write(f"{UI}plant.svg", svg(120, 200, '<path d="M60 120 Q20 90 24 40 Q50 70 60 120 Q70 60 96 30 Q100 90 60 120 Q44 70 60 10 Q76 70 60 120" fill="#5DBB63" stroke="#3E8E39" stroke-width="4"/><path d="M30 120 L90 120 L80 196 L40 196 Z" fill="#E07A4A" stroke="#A8532A" stroke-width="4"/>'))
    write(f"{UI}poof.svg", svg(40, 40, '<circle cx="20" cy="20" r="18" fill="#FFFFFF" opacity="0.9"/>'))


# --- new wardrobe items ----------------------------------------------------

def make_wardrobe():
    def clone(src, dst, name, sprite, extra=None):
        with open(os.path.join(ROOT, src)) as f:
            d = json.load(f)
        d["name"] = name
        for c in d["components"]:
            if c["type"] == "SpriteRenderer":
                c["sprite"] = sprite
            if "prefabGuid" in c:
                c["prefabGuid"] = hashlib.md5(dst.encode()).hexdigest()
                c["path"] = dst
        if extra:
            extra(d)
        write_json(dst, d)

    clone("prefabs/wearables/Hat.json", "prefabs/wearables/Cap.json", "Cap", "sprites/wearables/cap.svg")
    clone("prefabs/wearables/Hat.json", "prefabs/wearables/Crown.json", "Crown", "sprites/wearables/crown.svg")
    clone("prefabs/wearables/Glasses.json", "prefabs/wearables/Sunglasses.json", "Sunglasses", "sprites/wearables/sunglasses.svg")
    for name, file in (("RedBoots", "redboots"), ("PinkSneakers", "pinksneakers")):
        def socks(d, file=file):
            d["children"][0]["components"][0]["sprite"] = f"sprites/wearables/shoes/{file}_foot.svg"
            d["children"].append({"name": "RSock", "id": 9, "active": False, "transform": {"position": [0, 0, 0]},
                                  "components": [{"type": "SpriteRenderer", "sprite": f"sprites/wearables/shoes/{file}_sock.svg"}]})
            for c in d["components"]:
                if c["type"] == "FootWear":
                    c["rSocks"] = 9
        clone("prefabs/wearables/shoes/BlueSneakers.json", f"prefabs/wearables/shoes/{name}.json", name,
              f"sprites/wearables/shoes/{file}.svg", socks)


# --- the mannequin ---------------------------------------------------------

MANNEQUIN = "prefabs/creator/CharacterMannequin.json"
NOCLOTHES = "sprites/wearables/clothes/noclothes/"


def make_mannequin():
    with open(os.path.join(ROOT, "prefabs/characters/adults/Girl.json")) as f:
        girl = json.load(f)
    body = copy.deepcopy(next(c for c in girl["children"] if c["name"] == "Body"))
    keep = {"SpriteRenderer"}

    def strip(o):
        o.pop("id", None)
        o["layer"] = "Character"
        o["components"] = [c for c in o.get("components", []) if c["type"] in keep]
        o["children"] = [strip(c) for c in o.get("children", [])
                         if c["name"] not in ("RestPoint", "EyeArea", "MaskAnchor", "BandAidHead", "PlasterFace",
                                              "FaceTattoo", "Horn", "GloveAnchorL", "GloveAnchorR", "BandAnchor",
                                              "BandAidArm", "PlasterHandL", "PlasterHandR", "PlasterLegL",
                                              "PlasterLegR", "StethoscopeAnchor", "BandAidLeg")]
        return o

    body = strip(body)

    def find(o, name):
        if o["name"] == name:
            return o
        for c in o.get("children", []):
            r = find(c, name)
            if r:
                return r
        return None

    def renderer(name, order, pos, sprite=None, parent=None, active=True):
        node = {"name": name, "layer": "Character", "transform": {"position": pos},
                "components": [{"type": "SpriteRenderer", "sortingOrder": order, **({"sprite": sprite} if sprite else {})}],
                "children": []}
        if not active:
            node["active"] = False
        (parent or body)["children"].append(node)
        return node

    def set_sprite(name, sprite):
        find(body, name)["components"][0]["sprite"] = sprite

    # The garment the template wears: the no-clothes outfit, as in the rooms.
    set_sprite("Torso", NOCLOTHES + "shirt.svg")
    for side in "LR":
        set_sprite("UpperArm" + side, NOCLOTHES + "upper_arm.svg")
        set_sprite("LowerArm" + side, NOCLOTHES + "lower_arm.svg")
        set_sprite("UpperLeg" + side, NOCLOTHES + "upper_leg.svg")
        set_sprite("LowerLeg" + side, NOCLOTHES + "lower_leg.svg")
    find(body, "Beard")["active"] = True
    find(body, "FootL")["components"][0]["sortingOrder"] = 5
    find(body, "FootR")["components"][0]["sortingOrder"] = 5
    renderer("Lower", 4, [0, 0.02, 0])
    renderer("Drape", 6, [0, 0.05, 0])
    renderer("Cape", 0, [0, 0.7, 0])
    renderer("Purse", 19, [0.62, 0.35, 0])
    head = find(body, "Head")
    renderer("ExtensionHair", 6, [0, -0.35, 0], parent=head)
    renderer("NeckWear", 11, [0, -0.52, 0], parent=head)
    renderer("SockL", 4, [-0.05, -0.42, 0], parent=find(body, "LowerLegL"))
    renderer("SockR", 4, [0.05, -0.42, 0], parent=find(body, "LowerLegR"))
    body["transform"] = {"position": [0, 0, 0], "scale": [1.6, 1.6, 1]}

    P = "CharacterMannequin/Body/"
    H = P + "Head/"
    refs = {
        "rUHandSwitchable": [P + "UpperArmR"], "rLHandSwitchable": [P + "UpperArmR/LowerArmR"],
        "lUHandSwitchable": [P + "UpperArmL"], "lLHandSwitchable": [P + "UpperArmL/LowerArmL"],
        "shirtSwitchable": [P + "Torso"], "lowerBodySwitchable": [P + "Lower"], "drapeSwitchable": [P + "Drape"],
        "rULegSwitchable": [P + "UpperLegR"], "rLLegSwitchable": [P + "UpperLegR/LowerLegR"],
        "lULegSwitchable": [P + "UpperLegL"], "lLLegSwitchable": [P + "UpperLegL/LowerLegL"],
        "capeSwitchable": [P + "Cape"],
        "lShoe": [P + "UpperLegL/LowerLegL/FootL"], "rShoe": [P + "UpperLegR/LowerLegR/FootR"],
        "lSock": [P + "UpperLegL/LowerLegL/SockL"], "rSock": [P + "UpperLegR/LowerLegR/SockR"],
        "headWear": [H + "HatAnchor"], "eyeWear": [H + "GlassesAnchor"], "neckWear": [H + "NeckWear"],
        "purseWear": [P + "Purse"], "tail": [P + "Tail"], "wing": [P + "WingL", P + "WingR"],
        "backHair": [H + "HairBack"], "frontHair": [H + "HairFront"], "extensionHair": [H + "ExtensionHair"],
        "eyeBallSwitchable": [H + "EyeL", H + "EyeR"], "faceSwitchable": ["CharacterMannequin/Body/Head"],
        "mouthSwitchable": [H + "Mouth"], "noseSwitchable": [H + "Nose"], "beardSwitchable": [H + "Beard"],
        "eyebrowSwitchable": [H + "BrowL", H + "BrowR"],
        "skinRenderers": ["CharacterMannequin/Body/Head", H + "EarL", H + "EarR",
                          P + "UpperArmL/LowerArmL/HandL", P + "UpperArmR/LowerArmR/HandR"],
    }
    mannequin = {
        "name": "CharacterMannequin",
        "layer": "Character",
        "transform": {"position": [0, 0, 0]},
        "components": [
            {"type": "SortingGroup", "sortingOrder": 5},
            {"type": "BoxCollider2D", "size": [2.2, 4.6], "offset": [0, 0.3]},
            # The poses of scripts/make_creator_poses.py.
            {"type": "Animator", "controller": "anim/creator/mannequin.controller.json"},
            {"type": "CharacterMannequin", "characterType": 1, "mannequinGuid": hashlib.md5(MANNEQUIN.encode()).hexdigest(),
             **refs},
        ],
        "children": [body],
    }
    write_json(MANNEQUIN, mannequin)


# --- the tables ------------------------------------------------------------

def make_tables(g):
    def G(path):
        if path not in g:
            raise SystemExit(f"not catalogued: {path}")
        return g[path]

    def name_of(path):
        return os.path.splitext(os.path.basename(path))[0]

    adult = "sprites/characters/adults/"
    feat = adult + "features/"
    data = {"description": "What the creator offers adults: every wardrobe item of the game and the creator's own."}
    data["eyeAssets"] = [{"kind": "EyeAsset", "assetName": name_of(p), "eyeBallGuid": G(p)} for p in
                         [adult + "girl/eye.svg", adult + "boy/eye.svg", feat + "eye_happy.svg", feat + "eye_round.svg",
                          feat + "eye_sleepy.svg", ITEMS + "eyes/eye_star.svg", ITEMS + "eyes/eye_lashes.svg"]]
    data["eyebrowsAssets"] = [{"kind": "EyebrowsAsset", "assetName": name_of(p), "eyebrowGuid": G(p),
                               "canEditColor": "creator/" in p} for p in
                              [ITEMS + "brows/brow_soft.svg", ITEMS + "brows/brow_arch.svg", ITEMS + "brows/brow_flat.svg",
                               ITEMS + "brows/brow_bushy.svg", adult + "girl/brow.svg", adult + "boy/brow.svg",
                               feat + "brow_thick.svg", feat + "brow_thin.svg"]]
    data["mouthAssets"] = [{"kind": "MouthAsset", "assetName": name_of(p), "mouthGuid": G(p)} for p in
                           [adult + "girl/mouth.svg", adult + "boy/mouth.svg", feat + "mouth_open.svg",
                            feat + "mouth_smile.svg", ITEMS + "mouth/mouth_tongue.svg", ITEMS + "mouth/mouth_o.svg"]]
    data["noseAssets"] = [{"kind": "NoseAsset", "assetName": name_of(p), "noseGuid": G(p)} for p in
                          [adult + "girl/nose.svg", adult + "boy/nose.svg", feat + "nose_button.svg",
                           feat + "nose_round.svg", ITEMS + "nose/nose_long.svg"]]
    data["beardAssets"] = [{"kind": "BeardAsset", "assetName": "none", "beardGuid": "none"}] + [
        {"kind": "BeardAsset", "assetName": name_of(p), "beardGuid": G(p)} for p in
        [ITEMS + f"beard/{n}.svg" for n in ("beard_stubble", "beard_goatee", "beard_full", "beard_moustache")]]
    data["faceAssets"] = [{"kind": "FaceAsset", "assetName": name_of(p), "faceGuid": G(p), "canEditColor": False} for p in
                          [ITEMS + f"face/{n}.svg" for n in ("face_round", "face_oval", "face_wide", "face_soft")]]

    def sprite_item(p, cx, cy, ex, ey):
        return {"kind": "SpriteItemAsset", "assetName": name_of(p), "spriteGuid": G(p),
                "boundsCenter": [cx, cy], "boundsExtents": [ex, ey]}
    fronts = [adult + "girl/hair_front.svg", adult + "boy/hair_front.svg", feat + "hair_front_curly.svg",
              feat + "hair_front_spiky.svg", "sprites/wearables/wig_curly_front.svg", "sprites/wearables/wig_long_front.svg"]
    fronts = [ITEMS + f"hair/{n}.svg" for n in ("hair_bob", "hair_fringe", "hair_side", "hair_bangs")] + fronts
    data["frontHairAssets"] = [sprite_item(p, 0, 0, 0.48, 0.25) for p in fronts]
    backs = [ITEMS + f"hair/{n}.svg" for n in ("back_long", "back_short", "back_ponytail", "back_bun")] + [
        adult + "girl/hair_back.svg", adult + "boy/hair_back.svg", feat + "hair_back_long.svg",
        "sprites/wearables/wig_curly_back.svg", "sprites/wearables/wig_long_back.svg"]
    data["backHairAssets"] = [sprite_item(p, 0, 0, 0.5, 0.55) for p in backs]

    outfits = ["prefabs/characters/bodywear/NoClothes.json"] + [
        f"prefabs/wearables/clothes/{n}.json" for n in
        ("GirlOutfit", "BoyOutfit", "StripedShirt", "SunnyShorts", "DoctorScrubs", "PregnantOutfit")]
    shirts, pants, dresses = [], [], []
    for path in outfits:
        with open(os.path.join(ROOT, path)) as f:
            d = json.load(f)
        bw = next(c for c in d["components"] if c["type"] == "BodyWear")
        nm = d["name"]
        sg = lambda k: G(bw[k]) if bw.get(k) else ""
        shirts.append({"kind": "ShirtAsset", "assetName": nm, "shirtGuid": sg("shirt"), "foldedGuid": sg("folded"),
                       "rightUpperHandGuid": sg("rightUpperHand"), "rightLowerHandGuid": sg("rightLowerHand"),
                       "leftUpperHandGuid": sg("leftUpperHand"), "leftLowerHandGuid": sg("leftLowerHand")})
        pants.append({"kind": "PantAsset", "assetName": nm, "rightUpperLegGuid": sg("rightUpperLeg"),
                      "rightLowerLegGuid": sg("rightLowerLeg"), "leftUpperLegGuid": sg("leftUpperLeg"),
                      "leftLowerLegGuid": sg("leftLowerLeg"), "lowerBodyGuid": sg("lower")})
        dresses.append({"kind": "DressUpAsset", "assetName": nm, "shirtGuid": sg("shirt"), "foldedGuid": sg("folded"),
                        "rightUpperHandGuid": sg("rightUpperHand"), "rightLowerHandGuid": sg("rightLowerHand"),
                        "leftUpperHandGuid": sg("leftUpperHand"), "leftLowerHandGuid": sg("leftLowerHand"),
                        "rightUpperLegGuid": sg("rightUpperLeg"), "rightLowerLegGuid": sg("rightLowerLeg"),
                        "leftUpperLegGuid": sg("leftUpperLeg"), "leftLowerLegGuid": sg("leftLowerLeg"),
                        "lowerBodyGuid": sg("lower"), "drapeGuid": sg("drape")})
    for n in ("tee_orange", "tee_purple", "tee_teal", "tee_pink"):
        arm = G(ITEMS + f"shirts/{n}_arm.svg")
        lower = G(NOCLOTHES + "lower_arm.svg")
        shirts.append({"kind": "ShirtAsset", "assetName": n, "shirtGuid": G(ITEMS + f"shirts/{n}.svg"),
                       "foldedGuid": G(NOCLOTHES + "folded.svg"), "rightUpperHandGuid": arm, "leftUpperHandGuid": arm,
                       "rightLowerHandGuid": lower, "leftLowerHandGuid": lower})
    for n in ("jeans", "cargo", "red_trousers", "grey_trousers"):
        up, low = G(ITEMS + f"pants/{n}_upper.svg"), G(ITEMS + f"pants/{n}_lower.svg")
        pants.append({"kind": "PantAsset", "assetName": n, "rightUpperLegGuid": up, "leftUpperLegGuid": up,
                      "rightLowerLegGuid": low, "leftLowerLegGuid": low})
    for s, p in zip(("tee_orange", "tee_purple", "tee_teal", "tee_pink"), ("jeans", "cargo", "red_trousers", "grey_trousers")):
        a = next(x for x in shirts if x["assetName"] == s)
        b = next(x for x in pants if x["assetName"] == p)
        dresses.append({"kind": "DressUpAsset", "assetName": f"{s}_{p}", **{k: v for k, v in a.items() if k.endswith("Guid")},
                        **{k: v for k, v in b.items() if k.endswith("Guid")}})
    data["shirtAssets"] = shirts
    data["pantAssets"] = pants
    data["dressAssets"] = dresses
    sleeves = [{"kind": "ShirtAsset", "assetName": "none", "isSleeveAssetOnly": True, "rightUpperHandGuid": G(NOCLOTHES + "upper_arm.svg"),
                "leftUpperHandGuid": G(NOCLOTHES + "upper_arm.svg"), "rightLowerHandGuid": G(NOCLOTHES + "lower_arm.svg"),
                "leftLowerHandGuid": G(NOCLOTHES + "lower_arm.svg")}]
    for n in ("sleeve_red", "sleeve_blue", "sleeve_green", "sleeve_yellow"):
        up, low = G(ITEMS + f"sleeves/{n}_upper.svg"), G(ITEMS + f"sleeves/{n}_lower.svg")
        sleeves.append({"kind": "ShirtAsset", "assetName": n, "isSleeveAssetOnly": True, "rightUpperHandGuid": up,
                        "leftUpperHandGuid": up, "rightLowerHandGuid": low, "leftLowerHandGuid": low})
    data["shirtSleeveAssets"] = sleeves
    legs = [{"kind": "PantAsset", "assetName": "none", "lowerBodyGuid": "none"}]
    for n in ("jeans", "cargo", "red_trousers", "grey_trousers"):
        up, low = G(ITEMS + f"pants/{n}_upper.svg"), G(ITEMS + f"pants/{n}_lower.svg")
        legs.append({"kind": "PantAsset", "assetName": n + "_leg", "rightUpperLegGuid": up, "leftUpperLegGuid": up,
                     "rightLowerLegGuid": low, "leftLowerLegGuid": low})
    data["pantSleeveAssets"] = legs
    data["shoesAssets"] = [{"kind": "FootWearAsset", "identifier": "none", "assetName": "none", "footWearGuid": "none"}] + [
        {"kind": "FootWearAsset", "assetName": n, "footWearGuid": G(f"prefabs/wearables/shoes/{n}.json")}
        for n in ("BlueSneakers", "YellowBoots", "RedBoots", "PinkSneakers")]
    data["headWearAssets"] = [{"kind": "HeadWearAsset", "assetName": "none", "headWearGuid": "none"}] + [
        {"kind": "HeadWearAsset", "assetName": n, "headWearGuid": G(f"prefabs/wearables/{n}.json")}
        for n in ("Hat", "SunHat", "Cap", "Crown")]
    data["eyeWearAssets"] = [{"kind": "EyeWearAsset", "assetName": "none", "eyeWearGuid": "none"}] + [
        {"kind": "EyeWearAsset", "assetName": n, "eyeWearGuid": G(f"prefabs/wearables/{n}.json")}
        for n in ("Glasses", "PartyGlasses", "LensGlasses", "Sunglasses")]
    skins = ["FFF1E6FF", "FBE1C9FF", "F2C9A0FF", "E0A87AFF", "C98B60FF", "A86A40FF", "8A5A3AFF", "6B4226FF", "4E2E1AFF",
             "FFE0D0FF", "F5D0B0FF", "D9A47AFF"]
    data["skinColorAssets"] = [{"kind": "ColorAsset", "assetName": f"skin_{i}", "color": c} for i, c in enumerate(skins)]
    colours = ["2E1C14FF", "5A3520FF", "8A4B2AFF", "C9772EFF", "F2C230FF", "FFE9A0FF", "E8493FFF", "F26BAAFF",
               "8E5AC8FF", "3C7BD9FF", "4DB35EFF", "FFFFFFFF", "9A9A9AFF"]
    data["colorAssets"] = [{"kind": "ColorAsset", "assetName": f"colour_{i}", "color": c} for i, c in enumerate(colours)]
    grads = [("FFE9A0FF", "F2C230FF", "C9772EFF"), ("8A4B2AFF", "5A3520FF", "2E1C14FF"), ("F26BAAFF", "E8493FFF", "8E2533FF"),
             ("BFE6FF", "3C7BD9FF", "263E75FF"), ("C9F2C2FF", "4DB35EFF", "2E7A3AFF"), ("F2D9FFFF", "8E5AC8FF", "5B2A86FF"),
             ("FFFFFFFF", "CFCFCFFF", "9A9A9AFF"), ("2E1C14FF", "2E1C14FF", "2E1C14FF")]
    data["gradientColorAssets"] = [{"kind": "GradientColorAsset", "assetName": f"gradient_{i}", "top": t, "mid": m,
                                    "bottom": b} for i, (t, m, b) in enumerate(grads)]
    write_json("tables/creator/AdultAssetData.json", data)

    def cat(t, icon, colour=False, template="ItemCellSquare", subs=None, last=None):
        c = {"categoryType": t, "categoryIcon": UI + icon + ".svg", "canEditColor": colour, "cellTemplate": template}
        if subs is not None:
            c["subCategoryType"] = subs
            c["lastLoadedSubCategory"] = last
        return c
    categories = [
        cat(0, "icon_face", subs=[cat(1, "icon_eyes"), cat(2, "icon_brows", True), cat(3, "icon_mouth"), cat(4, "icon_nose"),
                                  cat(6, "icon_beard", True)], last=1),
        cat(5, "icon_hair", subs=[cat(22, "icon_front_hair", True, "ItemCellSquare"),
                                  cat(23, "icon_back_hair", True, "ItemCellSquare")], last=22),
        cat(21, "icon_body", subs=[cat(15, "icon_skin", True, "ItemCellColor")], last=15),
        cat(9, "icon_clothes", subs=[cat(7, "icon_shirt", False, "ItemCellShirt"), cat(25, "icon_sleeve", False, "ItemCellSleeve"),
                                     cat(8, "icon_pants", False, "ItemCellPant"), cat(26, "icon_legs", False, "ItemCellPant")], last=7),
        cat(11, "icon_shoes", template="ItemCellShoes"),
        cat(13, "icon_hat"),
        cat(12, "icon_glasses"),
    ]
    manager = {"characterType": 1, "characterDisplayIcon": UI + "icon_adult.svg", "width": 300, "height": 512, "depth": 24,
               "orthographicSize": 3.5, "CCItemCategories": categories,
               "characterAssetsList": ["tables/creator/AdultAssetData.json"],
               "mannequinGuid": G(MANNEQUIN), "basePrefabGuid": G("prefabs/characters/adults/Girl.json"),
               "baseBodyWearGuid": G("prefabs/characters/bodywear/NoClothes.json")}
    write_json("tables/creator/AdultAssetManager.json", manager)



# --- the toddler -------------------------------------------------------------

BABY_MANNEQUIN = "prefabs/creator/BabyMannequin.json"
TODDLER = "sprites/characters/toddler/"


def make_baby_mannequin():
    with open(os.path.join(ROOT, "prefabs/characters/Baby.json")) as f:
        baby = json.load(f)
    body = copy.deepcopy(next(c for c in baby["children"] if c["name"] == "Body"))

    def strip(o):
        o.pop("id", None)
        o["layer"] = "Character"
        o["components"] = [c for c in o.get("components", []) if c["type"] == "SpriteRenderer"]
        o["children"] = [strip(c) for c in o.get("children", []) if c["name"] != "RestPoint"]
        return o

    body = strip(body)
    body["transform"] = {"position": [0, 0, 0], "scale": [1.6, 1.6, 1]}
    P = "BabyMannequin/Body/"
    H = P + "Head/"
    refs = {
        "rUHandSwitchable": [P + "UpperArmR"], "rLHandSwitchable": [P + "UpperArmR/LowerArmR"],
        "lUHandSwitchable": [P + "UpperArmL"], "lLHandSwitchable": [P + "UpperArmL/LowerArmL"],
        "shirtSwitchable": [P + "Torso"], "drapeSwitchable": [P + "Drape"],
        "rULegSwitchable": [P + "UpperLegR"], "rLLegSwitchable": [P + "UpperLegR/LowerLegR"],
        "lULegSwitchable": [P + "UpperLegL"], "lLLegSwitchable": [P + "UpperLegL/LowerLegL"],
        "tail": [P + "Tail"], "wing": [P + "Wing"], "clothHeadWear": [H + "HeadCap"],
        "lShoe": [P + "UpperLegL/LowerLegL/FootL"], "rShoe": [P + "UpperLegR/LowerLegR/FootR"],
        "headWear": [H + "HatAnchor"], "eyeWear": [H + "GlassesAnchor"], "pacifier": [H + "PacifierAnchor"],
        "frontHair": [H + "HairFront"], "eyeBallSwitchable": [H + "EyeL", H + "EyeR"],
        "faceSwitchable": ["BabyMannequin/Body/Head"], "mouthSwitchable": [H + "Mouth"],
        "eyebrowSwitchable": [H + "BrowL", H + "BrowR"],
        "skinRenderers": ["BabyMannequin/Body/Head", H + "EarL", H + "EarR", P + "UpperArmL/LowerArmL/HandL",
                          P + "UpperArmR/LowerArmR/HandR"],
    }
    write_json(BABY_MANNEQUIN, {
        "name": "BabyMannequin", "layer": "Character", "transform": {"position": [0, 0, 0]},
        "components": [
            {"type": "SortingGroup", "sortingOrder": 5},
            {"type": "BoxCollider2D", "size": [1.8, 3.2], "offset": [0, 0.2]},
            {"type": "BabyMannequin", "characterType": 2,
             "mannequinGuid": hashlib.md5(BABY_MANNEQUIN.encode()).hexdigest(), **refs},
        ],
        "children": [body]})


# --- the pet ---------------------------------------------------------------

PET_MANNEQUIN = "prefabs/creator/PetMannequin.json"
PET = "sprites/characters/pets/"
PET_WEAR = "sprites/wearables/pets/"


def make_pet_pictures():
    ears = {"ear_floppy": ("#9C6236", '<ellipse cx="12" cy="20" rx="10" ry="18" fill="{f}" stroke="{o}" stroke-width="2.5"/>'),
            "ear_pointy": ("#D9822B", '<path d="M2 38 L12 2 L22 38 Z" fill="{f}" stroke="{o}" stroke-width="2.5" stroke-linejoin="round"/>'),
            "ear_round": ("#7A7A7A", '<circle cx="12" cy="14" r="11" fill="{f}" stroke="{o}" stroke-width="2.5"/>'),
            "ear_spotted": ("#FFFFFF", '<ellipse cx="12" cy="20" rx="10" ry="18" fill="{f}" stroke="{o}" stroke-width="2.5"/><circle cx="12" cy="24" r="5" fill="#3A2A20"/>')}
    for name, (fill, body) in ears.items():
        write(f"{ITEMS}pet/{name}.svg", svg(24, 40, body.format(f=fill, o=OUTLINE)))
    brows = {"pet_brow_soft": '<path d="M2 6 Q9 1 16 5" stroke="{c}" stroke-width="3.5" fill="none" stroke-linecap="round"/>',
             "pet_brow_flat": '<path d="M2 4 L16 4" stroke="{c}" stroke-width="4" fill="none" stroke-linecap="round"/>'}
    for name, body in brows.items():
        write(f"{ITEMS}pet/{name}.svg", svg(18, 8, body.format(c=LIGHT)))
    # The coats of the pet's body, each with its legs and a sitting body.
    for coat, (fill, belly) in {"spotty": ("#FFFFFF", "#3A2A20"), "grey": ("#A8A8B0", "#D8D8E0"),
                                "ginger": ("#E8903A", "#FAD7A8")}.items():
        write(f"{ITEMS}pet/body_{coat}.svg", svg(140, 70,
              f'<ellipse cx="70" cy="35" rx="66" ry="31" fill="{fill}" stroke="{OUTLINE}" stroke-width="3"/>'
              f'<ellipse cx="62" cy="46" rx="40" ry="14" fill="{belly}"/>'))
        write(f"{ITEMS}pet/body_{coat}_sit.svg", svg(110, 100,
              f'<ellipse cx="55" cy="55" rx="48" ry="42" fill="{fill}" stroke="{OUTLINE}" stroke-width="3"/>'
              f'<ellipse cx="48" cy="66" rx="28" ry="16" fill="{belly}"/>'))
        write(f"{ITEMS}pet/upper_leg_{coat}.svg", svg(24, 34,
              f'<rect x="2" y="2" width="20" height="30" rx="9" fill="{fill}" stroke="{OUTLINE}" stroke-width="2.5"/>'))
        write(f"{ITEMS}pet/lower_leg_{coat}.svg", svg(22, 30,
              f'<rect x="2" y="2" width="18" height="26" rx="8" fill="{fill}" stroke="{OUTLINE}" stroke-width="2.5"/>'))
        write(f"{ITEMS}pet/tail_{coat}.svg", svg(50, 30,
              f'<path d="M4 24 Q24 26 46 4" stroke="{OUTLINE}" stroke-width="11" fill="none" stroke-linecap="round"/>'
              f'<path d="M4 24 Q24 26 46 4" stroke="{fill}" stroke-width="6" fill="none" stroke-linecap="round"/>'))
        write(f"{ITEMS}pet/face_{coat}.svg", svg(90, 84,
              f'<circle cx="45" cy="42" r="32" fill="{fill}" stroke="{OUTLINE}" stroke-width="3"/>'
              f'<ellipse cx="38" cy="58" rx="18" ry="12" fill="{belly}"/>'))
    write(f"{ITEMS}pet/nose_heart.svg", svg(20, 16, f'<path d="M10 15 L2 6 Q2 1 6 1 Q9 1 10 4 Q11 1 14 1 Q18 1 18 6 Z" fill="#E0607A" stroke="{OUTLINE}" stroke-width="1.5"/>'))
    write(f"{ITEMS}pet/mouth_tongue.svg", svg(26, 18, f'<path d="M2 3 Q13 12 24 3" stroke="{OUTLINE}" stroke-width="2.5" fill="none" stroke-linecap="round"/><path d="M9 8 Q13 18 17 8 Z" fill="#F26B8A"/>'))


def make_pet_mannequin():
    with open(os.path.join(ROOT, "prefabs/characters/pets/Dog.json")) as f:
        dog = json.load(f)
    body = copy.deepcopy(next(c for c in dog["children"] if c["name"] == "Body"))

    def strip(o):
        o.pop("id", None)
        o["layer"] = "Character"
        o["components"] = [c for c in o.get("components", []) if c["type"] == "SpriteRenderer"]
        o["children"] = [strip(c) for c in o.get("children", [])]
        return o

    body = strip(body)

    def find(o, name):
        if o["name"] == name:
            return o
        for c in o.get("children", []):
            r = find(c, name)
            if r:
                return r
        return None

    def renderer(name, order, pos, parent, sprite=None):
        node = {"name": name, "layer": "Character", "transform": {"position": pos},
                "components": [{"type": "SpriteRenderer", "sortingOrder": order, **({"sprite": sprite} if sprite else {})}],
                "children": []}
        parent["children"].append(node)
        return node

    head = find(body, "Head")
    renderer("EarL", 5, [-0.3, 0.05, 0.02], body, ITEMS + "pet/ear_floppy.svg")["transform"]["position"] = [-0.83, 0.35, 0.02]
    renderer("EarR", 5, [-0.27, 0.35, 0.02], body, ITEMS + "pet/ear_floppy.svg")
    renderer("BrowL", 8, [-0.17, 0.15, 0], head)
    renderer("BrowR", 8, [0.12, 0.15, 0], head)
    neck = find(body, "Neck")
    neck["components"] = []
    renderer("Belt", 8, [0, 0, 0], neck)
    renderer("Pendent", 9, [0, -0.08, -0.01], neck)
    renderer("Scarf", 8, [0, 0, -0.01], neck)
    body["transform"] = {"position": [0, 0, 0], "scale": [1.5, 1.5, 1]}

    B = "PetMannequin/Body/"
    refs = {
        "eyeBallSwitchable": [B + "Head/EyeL", B + "Head/EyeR"], "faceSwitchable": [B + "Head"],
        "mouthSwitchable": [B + "Head/Mouth"], "noseSwitchable": [B + "Head/Nose"],
        "lEarSwitchable": [B + "EarL"], "rEarSwitchable": [B + "EarR"],
        "eyebrowSwitchable": [B + "Head/BrowL", B + "Head/BrowR"],
        "leftFrontUpperLegSwitchable": [B + "LegFL"], "leftFrontLowerLegSwitchable": [B + "LegFL/LegFLLower"],
        "rightFrontUpperLegSwitchable": [B + "LegFR"], "rightFrontLowerLegSwitchable": [B + "LegFR/LegFRLower"],
        "leftBackUpperLegSwitchable": [B + "LegBL"], "leftBackLowerLegSwitchable": [B + "LegBL/LegBLLower"],
        "rightBackUpperLegSwitchable": [B + "LegBR"], "rightBackLowerLegSwitchable": [B + "LegBR/LegBRLower"],
        "bodySwitchable": ["PetMannequin/Body"], "tailSwitchable": [B + "Tail"],
        "headWear": [B + "Head/HatAnchor"], "eyeWear": [B + "Head/GlassesAnchor"],
        "neckWearBelt": [B + "Neck/Belt"], "neckWearPendent": [B + "Neck/Pendent"], "neckWear": [B + "Neck/Scarf"],
        "shirtWear": [B + "Shirt"], "drapeWear": [B + "Drape"],
        "leftFrontSleeve": [B + "LegFL/Sleeve"], "rightFrontSleeve": [B + "LegFR/Sleeve"],
        "leftBackSleeve": [B + "LegBL/Sleeve"],
        "rFrontShoe": [B + "LegFR/LegFRLower/Shoe"], "rBackShoe": [B + "LegBR/LegBRLower/Shoe"],
        "lFrontShoe": [B + "LegFL/LegFLLower/Shoe"], "lBackShoe": [B + "LegBL/LegBLLower/Shoe"],
        "newNeckWearParent": B + "Neck",
    }
    mannequin = {
        "name": "PetMannequin",
        "layer": "Character",
        "transform": {"position": [0, 0, 0]},
        "components": [
            {"type": "SortingGroup", "sortingOrder": 5},
            {"type": "BoxCollider2D", "size": [2.9, 1.9], "offset": [0, 0.05]},
            {"type": "PetMannequin", "characterType": 8,
             "mannequinGuid": hashlib.md5(PET_MANNEQUIN.encode()).hexdigest(), **refs},
        ],
        "children": [body],
    }
    write_json(PET_MANNEQUIN, mannequin)


def make_pet_tables(g):
    def G(path):
        if path not in g:
            raise SystemExit(f"not catalogued: {path}")
        return g[path]
    name_of = lambda p: os.path.splitext(os.path.basename(p))[0]
    P = ITEMS + "pet/"
    coats = ["spotty", "grey", "ginger"]
    data = {"description": "What the creator offers pets: their coats, faces, garments, shoes and collars."}
    bodies = []
    for kind in ("dog", "cat"):
        up, low = G(PET + f"{kind}/upper_leg.svg"), G(PET + f"{kind}/lower_leg.svg")
        body = G(PET + f"{kind}/body.svg")
        bodies.append({"kind": "PetBodyAsset", "assetName": f"{kind}_coat", "bodyIdleGuid": body, "bodySitGuid": body,
                       **{k: v for k in ("leftBackUpperGuid", "rightBackUpperGuid", "leftFrontUpperGuid", "rightFrontUpperGuid") for v in [up]},
                       **{k: v for k in ("leftBackLowerGuid", "rightBackLowerGuid", "leftFrontLowerGuid", "rightFrontLowerGuid") for v in [low]}})
    for c in coats:
        up, low = G(P + f"upper_leg_{c}.svg"), G(P + f"lower_leg_{c}.svg")
        bodies.append({"kind": "PetBodyAsset", "assetName": f"{c}_coat", "bodyIdleGuid": G(P + f"body_{c}.svg"),
                       "bodySitGuid": G(P + f"body_{c}_sit.svg"),
                       **{k: up for k in ("leftBackUpperGuid", "rightBackUpperGuid", "leftFrontUpperGuid", "rightFrontUpperGuid")},
                       **{k: low for k in ("leftBackLowerGuid", "rightBackLowerGuid", "leftFrontLowerGuid", "rightFrontLowerGuid")}})
    data["petBodyAssets"] = bodies
    data["faceAssets"] = [{"kind": "FaceAsset", "assetName": name_of(p), "faceGuid": G(p), "canEditColor": False} for p in
                          [PET + "dog/head.svg", PET + "cat/head.svg"] + [P + f"face_{c}.svg" for c in coats]]
    data["eyeAssets"] = [{"kind": "EyeAsset", "assetName": name_of(p), "eyeBallGuid": G(p)} for p in
                         [PET + "dog/eye.svg", PET + "cat/eye.svg", ITEMS + "eyes/eye_star.svg", ITEMS + "eyes/eye_lashes.svg"]]
    data["eyebrowsAssets"] = [{"kind": "EyebrowsAsset", "assetName": "none", "eyebrowGuid": "none", "canEditColor": False}] + [
        {"kind": "EyebrowsAsset", "assetName": n, "eyebrowGuid": G(P + f"{n}.svg"), "canEditColor": True}
        for n in ("pet_brow_soft", "pet_brow_flat")]
    data["noseMouthAssets"] = [
        {"kind": "NoseMouthAsset", "assetName": "dog", "noseGuid": G(PET + "dog/nose.svg"), "mouthGuid": G(PET + "dog/mouth.svg")},
        {"kind": "NoseMouthAsset", "assetName": "cat", "noseGuid": G(PET + "cat/nose.svg"), "mouthGuid": G(PET + "cat/mouth.svg")},
        {"kind": "NoseMouthAsset", "assetName": "heart", "noseGuid": G(P + "nose_heart.svg"), "mouthGuid": G(P + "mouth_tongue.svg")}]
    data["earAssets"] = [{"kind": "EarAsset", "assetName": n, "earGuid": G(P + f"{n}.svg")}
                         for n in ("ear_floppy", "ear_pointy", "ear_round", "ear_spotted")]
    data["tailAssets"] = [{"kind": "TailAsset", "assetName": name_of(p), "tailGuid": G(p)} for p in
                          [PET + "dog/tail.svg", PET + "cat/tail.svg"] + [P + f"tail_{c}.svg" for c in coats]]
    shirts = [{"kind": "PetShirtAsset", "assetName": "none", "shirtGuid": "none", "drapeGuid": "none",
               "leftFrontLegSleeveGuid": "none", "leftBackLegSleeveGuid": "none", "rightFrontLegSleeveGuid": "none"}]
    for kind in ("dog", "cat"):
        sl = G(PET_WEAR + f"{kind}_sleeve.svg")
        shirts.append({"kind": "PetShirtAsset", "assetName": f"{kind}_shirt", "shirtGuid": G(PET_WEAR + f"{kind}_shirt.svg"),
                       "drapeGuid": G(PET_WEAR + f"{kind}_drape.svg"), "foldedGuid": G(PET_WEAR + f"{kind}_shirt_folded.svg"),
                       "leftFrontLegSleeveGuid": sl, "leftBackLegSleeveGuid": sl, "rightFrontLegSleeveGuid": sl})
        # A shirt without its drape keeps whatever drape the pet has on.
        shirts.append({"kind": "PetShirtAsset", "assetName": f"{kind}_tee", "shirtGuid": G(PET_WEAR + f"{kind}_shirt.svg"),
                       "drapeGuid": "", "foldedGuid": G(PET_WEAR + f"{kind}_shirt_folded.svg"),
                       "leftFrontLegSleeveGuid": sl, "leftBackLegSleeveGuid": sl, "rightFrontLegSleeveGuid": sl})
    data["petShirtAssets"] = shirts
    data["shoesAssets"] = [{"kind": "PetFootWearAsset", "identifier": "none", "assetName": "none", "footWearGuid": "none"},
                           {"kind": "PetFootWearAsset", "assetName": "PetShoes", "footWearGuid": G("prefabs/objects/pets/PetShoes.json")}]
    data["neckWearAssets"] = [{"kind": "PetNeckWearAsset", "identifier": "none", "assetName": "none", "neckWearGuid": "none"}] + [
        {"kind": "PetNeckWearAsset", "assetName": n, "neckWearGuid": G(f"prefabs/objects/pets/{n}.json")}
        for n in ("CollarRed", "CollarBlue", "CollarGreen", "CollarPink", "CollarPurple", "CollarOrange")]
    data["headWearAssets"] = [{"kind": "HeadWearAsset", "assetName": "none", "headWearGuid": "none"}] + [
        {"kind": "HeadWearAsset", "assetName": n, "headWearGuid": G(f"prefabs/objects/pets/{n}.json")}
        for n in ("PetBowHat", "PetPartyHat")]
    data["eyeWearAssets"] = [{"kind": "EyeWearAsset", "assetName": "none", "eyeWearGuid": "none"}] + [
        {"kind": "EyeWearAsset", "assetName": n, "eyeWearGuid": G(f"prefabs/wearables/{n}.json")}
        for n in ("Glasses", "Sunglasses")]
    colours = ["2E1C14FF", "5A3520FF", "8A4B2AFF", "F2C230FF", "FFFFFFFF", "9A9A9AFF", "E8493FFF", "3C7BD9FF"]
    data["colorAssets"] = [{"kind": "ColorAsset", "assetName": f"colour_{i}", "color": c} for i, c in enumerate(colours)]
    write_json("tables/creator/PetAssetData.json", data)

    def cat(t, icon, colour=False, template="ItemCellSquare"):
        return {"categoryType": t, "categoryIcon": UI + icon + ".svg", "canEditColor": colour, "cellTemplate": template}
    categories = [cat(19, "icon_pet"), cat(0, "icon_face"), cat(1, "icon_eyes"), cat(2, "icon_brows", True),
                  cat(30, "icon_nose"), cat(17, "icon_ear"), cat(16, "icon_tail"), cat(29, "icon_shirt"),
                  cat(11, "icon_shoes"), cat(31, "icon_collar"), cat(13, "icon_hat"), cat(12, "icon_glasses")]
    manager = {"characterType": 8, "characterDisplayIcon": UI + "icon_pet.svg", "width": 300, "height": 300, "depth": 24,
               "orthographicSize": 2.2, "CCItemCategories": categories,
               "characterAssetsList": ["tables/creator/PetAssetData.json"],
               "mannequinGuid": G(PET_MANNEQUIN), "basePrefabGuid": G("prefabs/characters/pets/Dog.json"),
               "baseBodyWearGuid": G("prefabs/characters/bodywear/PetNoClothes.json")}
    write_json("tables/creator/PetAssetManager.json", manager)


# --- the scene ---------------------------------------------------------------

class Ids:
    def __init__(self):
        self.n = 1000

    def __call__(self):
        self.n += 1
        return self.n


def make_scene():
    ids = Ids()

    def rect(amin, amax, pivot=(0.5, 0.5), pos=(0, 0), size=(0, 0)):
        return {"anchorMin": list(amin), "anchorMax": list(amax), "pivot": list(pivot), "anchoredPosition": list(pos),
                "sizeDelta": list(size)}

    def ui(name, r, comps=None, children=None, id=None, active=True):
        o = {"name": name, "rect": r, "components": comps or [], "children": children or []}
        if id is not None:
            o["id"] = id
        if not active:
            o["active"] = False
        return o

    def image(sprite=None, color=None, raycast=True, aspect=False):
        c = {"type": "Image"}
        if sprite:
            c["sprite"] = sprite
        if color:
            c["color"] = color
        if not raycast:
            c["raycastTarget"] = False
        if aspect:
            c["preserveAspect"] = True
        return c

    def text(t, size=30, color="#5A3520FF", bold=True):
        return {"type": "Text", "text": t, "fontSize": size, "bold": bold, "color": color, "raycastTarget": False}

    center = ((0.5, 0.5), (0.5, 0.5))
    full = ((0, 0), (1, 1))

    def button(name, pos, size, sprite, icon, target, method, param=None, amin=(0, 0), amax=(0, 0)):
        msg = {"target": target, "method": method}
        if param is not None:
            msg["parameter"] = param
        kids = [ui("Icon", rect((0.15, 0.15), (0.85, 0.85)), [image(icon, raycast=False, aspect=True)])] if icon else []
        return ui(name, rect(amin, amax, (0.5, 0.5), pos, size),
                  [image(sprite), {"type": "Button", "sendMessage": msg}, {"type": "UIButtonSoundTag", "buttonType": "Default"}],
                  kids)

    def scroll_list(name, list_id, content_id, template_id, cell, r, columns=3, active=True, vertical=True):
        view_id = ids()
        return ui(name, r, [image(UI + "cell.svg", "#FFFFFF00"),
                            {"type": "ScrollRect", "content": content_id, "viewport": view_id, "horizontal": False,
                             "vertical": vertical},
                            {"type": "RecyclingList", "content": content_id, "prototypeCell": template_id,
                             "scrollRect": list_id, "columns": columns, "cellSize": list(cell), "spacing": [14, 14]}],
                  [ui("Viewport", rect((0, 0), (1, 1)), [image(UI + "cell.svg", "#FFFFFF00", raycast=False), {"type": "RectMask2D"}],
                      [ui("Content", rect((0, 1), (0, 1), (0, 1), (0, 0), (100, 100)), [], [], id=content_id)], id=view_id)],
                  id=list_id, active=active)

    root_id, canvas_id, panel_id, editor_id = 1, ids(), ids(), ids()
    holder_id, cam_id, cache_id, mcache_id = ids(), ids(), ids(), ids()
    floor_id, bgitems_id, adult_bg, baby_bg, newborn_bg, pet_bg, poof_id = ids(), ids(), ids(), ids(), ids(), ids(), ids()
    human_list, human_content, slot_tpl = ids(), ids(), ids()
    pet_list, pet_content, pet_tpl = ids(), ids(), ids()
    human_btn, pet_btn = ids(), ids()

    def slot_template(tid, pet):
        pic_id, sign_id, name_id = ids(), ids(), ids()
        size = (300, 300) if pet else (300, 512)
        return ui("SlotCellTemplate" if not pet else "PetSlotCellTemplate", rect(center[0], center[1], size=(160, 200 if pet else 300)),
                  [image(UI + "slot.svg"), {"type": "Button"},
                   {"type": "CharacterSlotCell", "characterImage": pic_id, "signImage": sign_id,
                    "characterNameText": name_id, "isPetCharacter": pet}],
                  [ui("PictureHolder", rect((0.5, 0.5), (0.5, 0.5), pos=(0, 20), size=(300, 512)), [],
                      [ui("Picture", rect(center[0], center[1], size=size),
                          [{"type": "RawImage", "texture": UI + "empty_slot.svg", "raycastTarget": False}], id=pic_id)]),
                   ui("Sign", rect(center[0], center[1], pos=(0, 20), size=(70, 70)), [image(UI + "plus.svg", raycast=False)], id=sign_id),
                   ui("Name", rect((0, 0), (1, 0), (0.5, 0), (0, 8), (0, 44)), [text("Create", 26)], id=name_id)],
                  id=tid, active=False)

    # Picture holders draw the 300-unit pictures at half size.
    def halve(o):
        for c in o["children"]:
            if c["name"] == "PictureHolder":
                c["rect"]["scale"] = [0.5, 0.5, 1]
        return o

    human_tpl = halve(slot_template(slot_tpl, False))
    pet_tpl_o = halve(slot_template(pet_tpl, True))

    def toggle(name, tid, icon, ctype, pos):
        icon_id = ids()
        return ui(name, rect((0.5, 1), (0.5, 1), (0.5, 0.5), pos, (120, 120)),
                  [image(UI + "category.svg"), {"type": "Button"},
                   {"type": "CharacterCreatorType", "characterType": ctype, "iconImage": icon_id,
                    "selectedIcon": UI + icon + ".svg", "unselectedIcon": UI + icon + ".svg",
                    "selectedVector": [110, 110], "unSelectedVector": [80, 80]}],
                  [ui("Icon", rect(center[0], center[1], size=(80, 80)), [image(UI + icon + ".svg", raycast=False, aspect=True)], id=icon_id)],
                  id=tid)

    # --- editor panel ---
    item_list, item_content = ids(), ids()
    color_list, color_content, color_tpl = ids(), ids(), ids()
    kind_list, kind_content, kind_tpl = ids(), ids(), ids()
    cat_panel, cat_content, cat_tpl, kind_entry = ids(), ids(), ids(), ids()
    color_panel, item_panel, kind_panel = ids(), ids(), ids()
    sub_tpl, wing_panel = ids(), ids()
    face_panel, face_content, hair_panel, hair_content = ids(), ids(), ids(), ids()
    clothes_panel, clothes_content, body_panel = ids(), ids(), ids()
    name_field, name_text = ids(), ids()
    buttons_id = ids()

    def item_template(name, layout):
        """layout: list of (anchorMin, anchorMax) per display image; the last is the marker."""
        tid = ids()
        bg = ids()
        img_ids = [ids() for _ in layout]
        kids = []
        for i, (amin, amax) in enumerate(layout):
            kids.append(ui(f"Img{i}", rect(amin, amax), [image(None, raycast=False, aspect=True)], id=img_ids[i]))
        o = ui(name, rect(center[0], center[1], size=(180, 180)),
               [image(UI + "cell.svg"), {"type": "Button"},
                {"type": "CCItemCell", "bgImage": tid, "displayImages": img_ids, "isColorCell": name == "ColorCell"}],
               kids, id=tid, active=False)
        return o, tid

    marker = ((0.6, 0.6), (0.95, 0.95))
    square, square_id = item_template("ItemCellSquare", [((0.5, 0.5), (0.5, 0.5)), marker])
    # The single picture of a square cell is placed and sized by its item
    # (sprite items) or fills the cell (the other kinds).
    square["children"][0]["rect"] = rect((0.15, 0.15), (0.85, 0.85))
    hair_cell, hair_id = item_template("ItemCellHair", [((0.12, 0.1), (0.88, 0.9)), ((0.1, 0.45), (0.9, 0.88)), marker])
    shirt_cell, shirt_id = item_template("ItemCellShirt", [
        ((0.12, 0.45), (0.3, 0.85)), ((0.12, 0.12), (0.3, 0.5)), ((0.7, 0.45), (0.88, 0.85)), ((0.7, 0.12), (0.88, 0.5)),
        ((0.28, 0.15), (0.72, 0.85))])
    sleeve_cell, sleeve_id = item_template("ItemCellSleeve", [((0.35, 0.45), (0.65, 0.9)), ((0.37, 0.1), (0.63, 0.5)), marker])
    pant_cell, pant_id = item_template("ItemCellPant", [
        ((0.28, 0.08), (0.48, 0.48)), ((0.52, 0.08), (0.72, 0.48)), ((0.26, 0.48), (0.48, 0.9)), ((0.52, 0.48), (0.74, 0.9)),
        ((0.25, 0.7), (0.75, 0.95)), marker])
    shoes_cell, shoes_id = item_template("ItemCellShoes", [
        ((0.08, 0.3), (0.48, 0.6)), ((0.52, 0.3), (0.92, 0.6)), ((0.12, 0.55), (0.42, 0.8)), ((0.58, 0.55), (0.88, 0.8)), marker])
    colour_item, colour_item_id = item_template("ItemCellColor", [((0.15, 0.15), (0.85, 0.85))])
    colour_item["children"][0]["components"][0]["sprite"] = UI + "swatch.svg"
    colour_cell, colour_cell_id = item_template("ColorCell", [((0.1, 0.1), (0.9, 0.9))])
    colour_cell["children"][0]["components"][0]["sprite"] = UI + "swatch.svg"
    colour_cell["components"][0] = image(UI + "swatch_selected.svg")
    colour_cell["id"] = color_tpl
    for c in colour_cell["components"]:
        if c["type"] == "CCItemCell":
            c["bgImage"] = color_tpl
    templates = [square, hair_cell, shirt_cell, sleeve_cell, pant_cell, shoes_cell, colour_item]

    kind_icon = ids()
    kind_cell = ui("KindCellTemplate", rect(center[0], center[1], size=(200, 200)),
                   [image(UI + "cell.svg"), {"type": "Button"},
                    {"type": "CharacterTypeItemCell", "bgImage": kind_tpl, "icon": kind_icon}],
                   [ui("Icon", rect((0.15, 0.15), (0.85, 0.85)), [image(UI + "icon_adult.svg", raycast=False, aspect=True)], id=kind_icon)],
                   id=kind_tpl, active=False)

    cat_icon = ids()
    cat_cell = ui("CategoryTemplate", rect((1, 1), (1, 1), (1, 1), (0, 0), (96, 96)),
                  [image(UI + "category.svg"), {"type": "Button"},
                   {"type": "CCCategoryCell", "bgImage": cat_tpl, "icon": cat_icon}],
                  [ui("Icon", rect(center[0], center[1], size=(76, 76)), [image(UI + "icon_face.svg", raycast=False, aspect=True)], id=cat_icon)],
                  id=cat_tpl, active=False)
    sub_icon = ids()
    sub_cell = ui("SubCategoryTemplate", rect((0, 1), (0, 1), (0, 1), (0, 0), (96, 96)),
                  [image(UI + "category.svg"), {"type": "Button"},
                   {"type": "SubCategoryCell", "bgImage": sub_tpl, "icon": sub_icon}],
                  [ui("Icon", rect(center[0], center[1], size=(66, 66)), [image(UI + "icon_eyes.svg", raycast=False, aspect=True)], id=sub_icon)],
                  id=sub_tpl, active=False)

    def sub_panel(name, pid, cid, height, extra=None):
        kids = [ui("Content", rect((0, 0), (1, 1)), [], [], id=cid)] if cid else []
        return ui(name, rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, height)),
                  [image(UI + "panel.svg", "#FFF1D6FF")], kids + (extra or []), id=pid, active=False)

    wing = ui("DressWingPanel", rect((0, 0), (1, 0), (0.5, 0), (0, 8), (0, 110)), [], [
        button("SleeveBoth", (70, 55), (96, 96), UI + "cell.svg", UI + "icon_both.svg", editor_id, "ToggleSleeveWing", "0"),
        button("SleeveLeft", (180, 55), (96, 96), UI + "cell.svg", UI + "icon_left.svg", editor_id, "ToggleSleeveWing", "1"),
        button("SleeveRight", (290, 55), (96, 96), UI + "cell.svg", UI + "icon_right.svg", editor_id, "ToggleSleeveWing", "2"),
    ], id=wing_panel, active=False)
    # The sleeve choice sits under the sub-category row of the clothes panel.
    for b in wing["children"]:
        b["rect"]["anchorMin"] = [0, 0]
        b["rect"]["anchorMax"] = [0, 0]

    item_panel_o = ui("ItemPanel", rect((1, 0), (1, 1), (1, 0.5), (0, 0), (690, 0)), [image(UI + "panel.svg")], [
        scroll_list("ItemList", item_list, item_content, square_id, (180, 180), rect((0, 0), (1, 1))),
        sub_panel("FacePanel", face_panel, face_content, 120),
        sub_panel("HairPanel", hair_panel, hair_content, 120),
        sub_panel("BodyPanel", body_panel, None, 120, [ui("Label", rect((0, 0), (1, 1)), [text("Skin", 34)])]),
        sub_panel("ClothesPanel", clothes_panel, clothes_content, 300, [wing]),
    ] + templates + [sub_cell], id=item_panel)
    # The item list's content scrolls under the sub-category panels.
    for c in item_panel_o["children"]:
        if c["name"] == "ClothesPanel":
            c["children"][0]["rect"] = rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, 120))
    kind_panel_o = ui("CharacterTypePanel", rect((1, 0), (1, 1), (1, 0.5), (0, 0), (690, 0)), [image(UI + "panel.svg")],
                      [scroll_list("KindList", kind_list, kind_content, kind_tpl, (200, 200), rect((0, 0), (1, 1)), 2), kind_cell],
                      id=kind_panel, active=False)
    color_panel_o = ui("ColorPanel", rect((1, 0), (1, 1), (1, 0.5), (0, 0), (110, 0)), [image(UI + "panel.svg", "#FFE7C2FF")],
                       [scroll_list("ColorList", color_list, color_content, color_tpl, (84, 84), rect((0, 0), (1, 1)), 1), colour_cell],
                       id=color_panel)
    for c in color_panel_o["children"]:
        if c["name"] == "ColorList":
            for comp in c["components"]:
                if comp["type"] == "RecyclingList":
                    comp.update({"paddingLeft": 13, "paddingRight": 13, "spacing": [10, 10]})
    kind_entry_o = ui("KindEntry", rect((1, 1), (1, 1), (1, 1), (0, -10), (96, 96)),
                      [image(UI + "category_selected.svg"), {"type": "Button", "sendMessage": {"target": editor_id, "method": "OnCharacterTypeCategorySelected"}}],
                      [ui("Icon", rect(center[0], center[1], size=(76, 76)), [image(UI + "icon_kind.svg", raycast=False, aspect=True)])],
                      id=kind_entry)
    cat_panel_o = ui("CategoryPanel", rect((1, 0), (1, 1), (1, 0.5), (0, 0), (130, 0)),
                     [image(UI + "panel.svg", "#FFD99AFF"),
                      {"type": "ScrollRect", "content": cat_content, "horizontal": False, "vertical": True}], [
        ui("CategoryContent", rect((0, 1), (1, 1), (0.5, 1), (0, 0), (-34, 700)),
           [{"type": "RecyclableCCCategoryDataSource", "content": cat_content, "categoryTemplate": cat_tpl,
             "ccToggleTypeTransform": kind_entry, "characterToggleTypeBgImage": kind_entry, "paddingTop": 10, "spacing": 8}],
           [kind_entry_o, cat_cell], id=cat_content)], id=cat_panel)
    editor_comp = {
        "type": "CharacterCreator", "assetManagerKeys": ["tables/creator/AdultAssetManager.json", "tables/creator/ToddlerAssetManager.json",
                                                   "tables/creator/PetAssetManager.json",
                                                   "tables/creator/NewBornAssetManager.json",
                                                   "tables/creator/AnimalAssetManager.json",
                                                   "tables/creator/AnimalNewBornAssetManager.json"],
        "characterTypeButton": kind_entry, "characterTypePanel": kind_panel, "characterTypeList": kind_list,
        "itemScrollRect": item_list, "colorScrollRect": color_list, "categoryDataSource": cat_content,
        "colorPanel": color_panel, "categoryPanel": cat_panel, "itemPanel": item_panel,
        "transparentSprite": UI + "poof.svg" if False else None,
        "emptyItemSprite": UI + "empty_mark.svg", "poofEffect": poof_id, "characterCamera": cam_id,
        "buttonTransform": buttons_id, "selectedCharacterParentTransform": holder_id, "characterNameDisplay": name_field,
        "clothesPanel": clothes_panel, "facePanel": face_panel, "hairPanel": hair_panel, "bodyPanel": body_panel,
        "clothSubCategoryScrollRect": clothes_content, "faceSubCategoryScrollRect": face_content,
        "hairSubCategoryScrollRect": hair_content, "subCatTemplateCell": sub_tpl, "dressWingPanel": wing_panel,
        "itemTemplates": [square_id, hair_id, shirt_id, sleeve_id, pant_id, shoes_id, colour_item_id],
        "selectColorSprite": UI + "swatch_selected.svg",
        "selectCategoryColor": "#FFFFFFFF", "unselectCategoryColor": "#FFFFFFFF",
        "selectCategorySprite": UI + "category_selected.svg", "unselectCategorySprite": UI + "category.svg",
        "selectSubCategoryColor": "#FFFFFFFF", "unselectSubCategoryColor": "#FFFFFFFF",
        "selectSubCategorySprite": UI + "category_selected.svg", "unselectSubCategorySprite": UI + "category.svg",
        "selectItemColor": "#FFFFFFFF", "unselectItemColor": "#FFFFFFFF",
        "selectItemSprite": UI + "cell_selected.svg", "unselectItemSprite": UI + "cell.svg",
    }
    editor_comp = {k: v for k, v in editor_comp.items() if v is not None}
    creator_panel = ui("CreatorPanel", rect((1, 0), (1, 1), (1, 0.5), (1030, 0), (1030, 0)), [editor_comp],
                       [color_panel_o, cat_panel_o, item_panel_o, kind_panel_o], id=editor_id)

    name_o = ui("NameField", rect((0, 0), (0, 0), (0.5, 0.5), (180, 50), (300, 70)),
                [image(UI + "field.svg"), {"type": "InputField", "textComponent": name_text, "characterLimit": 14}],
                [ui("Text", rect((0.06, 0), (0.94, 1)), [text("", 32)], id=name_text)], id=name_field)
    buttons = ui("CharacterButtons", rect((0, 0), (1, 1)), [], [
        name_o,
        button("RandomButton", (80, 145), (96, 96), UI + "button_blue.svg", UI + "icon_random.svg", editor_id, "ApplyRandomAssets"),
        button("ResetButton", (185, 145), (96, 96), UI + "button_orange.svg", UI + "icon_reset.svg", editor_id, "OnReset"),
        button("SaveButton", (290, 145), (96, 96), UI + "button_green.svg", UI + "icon_save.svg", editor_id, "GreenButtonClicked"),
        button("PhotoButton", (395, 145), (96, 96), UI + "button_blue.svg", UI + "icon_camera.svg", root_id, "TakePolaroidScreenshots"),
        button("SizeSmall", (50, 250), (80, 80), UI + "button_blue.svg", UI + "icon_size_s.svg", editor_id, "ToggleCharacterSize", "0"),
        button("SizeMedium", (50, 335), (80, 80), UI + "button_blue.svg", UI + "icon_size_m.svg", editor_id, "ToggleCharacterSize", "1"),
        button("SizeLarge", (50, 420), (80, 80), UI + "button_blue.svg", UI + "icon_size_l.svg", editor_id, "ToggleCharacterSize", "2"),
    ], id=buttons_id, active=False)

    safe = ui("SafeArea", rect(full[0], full[1]), [{"type": "SafeArea"}], [
        scroll_list("HumanList", human_list, human_content, slot_tpl, (160, 300), rect((0, 0), (1, 1), (0.5, 0.5), (0, -70), (0, -140)), 7),
        scroll_list("PetList", pet_list, pet_content, pet_tpl, (160, 200), rect((0, 0), (1, 1), (0.5, 0.5), (0, -70), (0, -140)), 7,
                    active=False),
        human_tpl, pet_tpl_o,
        toggle("HumanToggle", human_btn, "icon_human", 1, (-80, -70)),
        toggle("PetToggle", pet_btn, "icon_pet", 8, (80, -70)),
        buttons,
        creator_panel,
    ])
    # The photo view: four framed photos over everything; a tap picks one.
    photo_view, photo_imgs, click_id = ids(), [ids() for _ in range(4)], ids()
    frames = []
    for i in range(4):
        frames.append(ui(f"PhotoFrame_{i}", rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (-345 + 230 * i, 0), (210, 300)),
                         [image(UI + "cell.svg"), {"type": "Button", "sendMessage": {"target": root_id, "method": "SaveScreenshot", "parameter": str(i)}}],
                         [ui("Photo", rect((0.05, 0.04), (0.95, 0.96)), [image(None, None, raycast=False, aspect=True)], id=photo_imgs[i])],
                         active=False))
    photo_view_o = ui("PhotoView", rect(full[0], full[1]), [image(None, "#00000066")], frames, id=photo_view, active=False)
    safe["children"].append(photo_view_o)
    canvas = ui("Canvas", rect(full[0], full[1]),
                [{"type": "Canvas", "sortingOrder": 10},
                 {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720],
                  "matchWidthOrHeight": 0.5}], [safe], id=canvas_id)

    def sprite_obj(name, sprite, pos, scale=(1, 1, 1), order=0, color=None, id=None, active=True):
        comp = {"type": "SpriteRenderer", "sprite": sprite, "sortingOrder": order}
        if color:
            comp["color"] = color
        o = {"name": name, "transform": {"position": list(pos), "scale": list(scale)}, "components": [comp]}
        if id is not None:
            o["id"] = id
        if not active:
            o["active"] = False
        return o

    objects = [
        {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -50]},
         "components": [{"type": "Camera", "orthographicSize": 5, "backgroundColor": "#FFF4D6FF"}]},
        {"name": "Sounds", "id": 40, "components": [{"type": "AudioSource", "playOnAwake": False},
                                                    {"type": "SoundManager", "audioPlayer": 40,
                                                     "soundDataScriptable": "tables/app/SoundData.json"}]},
        sprite_obj("Backdrop", UI + "backdrop.svg", (0, 0, 30), (14, 9, 1), -30, "#FFF4D6FF"),
        sprite_obj("AdultBg", UI + "backdrop.svg", (0, 0, 29), (14, 9, 1), -29, "#FDE3EEFF", adult_bg, False),
        sprite_obj("BabyBg", UI + "backdrop.svg", (0, 0, 29), (14, 9, 1), -29, "#E3F3FDFF", baby_bg, False),
        sprite_obj("NewBornBg", UI + "backdrop.svg", (0, 0, 29), (14, 9, 1), -29, "#FFF9D9FF", newborn_bg, False),
        sprite_obj("PetBg", UI + "backdrop.svg", (0, 0, 29), (14, 9, 1), -29, "#E6F7DDFF", pet_bg, False),
        sprite_obj("Floor", UI + "rug.svg", (-6.8, -2.7, 20), (1.4, 1.4, 1), -20, "#FFFFFF00", floor_id),
        {"name": "BgItems", "id": bgitems_id, "transform": {"position": [0, 0, 25]}, "children": [
            sprite_obj("Mirror", UI + "mirror.svg", (2.2, 0.4, 0), (1.2, 1.2, 1), -25),
            sprite_obj("Plant", UI + "plant.svg", (-2.2, -1.9, 0), (1, 1, 1), -24)]},
        {"name": "CharacterCache", "id": cache_id, "active": False, "transform": {"position": [0, 0, 0]}},
        {"name": "MannequinCache", "id": mcache_id, "active": False, "transform": {"position": [0, 0, 0]}},
        {"name": "CharacterHolder", "id": holder_id, "transform": {"position": [0, -2.85, 0]}, "children": [
            {"name": "CharacterCamera", "id": cam_id, "transform": {"position": [0, 3.24, -50]},
             "components": [{"type": "Camera", "enabled": False, "orthographicSize": 3.5, "backgroundColor": "#00000000", "depth": -5}]}]},
        {"name": "Poof", "id": poof_id, "transform": {"position": [0, 0, -10]},
         "components": [{"type": "ParticleSystem", "playOnAwake": False, "loop": False, "duration": 0.3,
                         "startLifetime": 0.4, "startSize": 0.5, "startSpeed": 3, "maxParticles": 20, "emissionRate": 60}]},
        {"name": "CameraClick", "id": click_id, "transform": {"position": [0, 0.5, -10]},
         "components": [{"type": "ParticleSystem", "playOnAwake": False, "loop": False, "duration": 0.15,
                         "startLifetime": 0.25, "startSize": 0.35, "startSpeed": 5, "maxParticles": 16, "emissionRate": 80,
                         "startColor": "#FFFFFFFF"}]},
        canvas,
    ]
    scene = {"name": "CharacterCreator", "objects": [{
        "name": "CharacterCreator",
        "id": root_id,
        "components": [{
            "type": "CharacterCreatorInteractiveSystem", "loadOnStart": True,
            "startConfig": {"sceneId": "CharacterCreator", "nextSceneType": "CHARACTER_CREATOR", "CharacterCreator": True},
            "canvasTransform": canvas_id, "creatorPanel": editor_id, "floorBg": floor_id, "bgItemTransform": bgitems_id,
            "adultBg": adult_bg, "babyBg": baby_bg, "newBornBg": newborn_bg, "petBg": pet_bg, "poofEffect": poof_id,
            "slotPlusSprite": UI + "plus.svg", "characterCreator": editor_id, "characterScrollRect": human_list,
            "petScrollRect": pet_list, "humanButton": human_btn, "petButton": pet_btn, "mannequinCache": mcache_id,
            "characterCache": cache_id, "charSilhouetteSpriteList": ["sprites/characters/palette/silhouette.svg"],
            "screenshotList": photo_imgs, "photoView": photo_view, "cameraClickVfx": click_id,
            "characterPose": ["CC_Pose1", "CC_Pose2", "CC_Pose3", "CC_Pose4"],
            "colorListWidth": 110, "categoryListWidth": 130}],
        "children": objects}]}
    write_json("scenes/CharacterCreator.json", scene)


def main():
    make_pictures()
    make_ui()
    make_wardrobe()
    make_mannequin()
    make_pet_pictures()
    make_pet_mannequin()
    make_baby_mannequin()
    update_catalogue()
    make_tables(guids())
    make_pet_tables(guids())
    make_scene()
    update_catalogue()


if __name__ == "__main__":
    main()

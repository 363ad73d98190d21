#!/usr/bin/env python3
"""Writes the build palette's content: its sprites (buttons, tabs, paper
samples and the wall and floor papers as SVG patterns), the paper sample
templates, the palette template, the category table and one item table per
town, and lists them in the main bundle's catalogue. Run from the repository
root; it rewrites only its own files and catalogue entries."""
import hashlib
import json
import math
import os
import random

ROOT = 'content'
MAIN = os.path.join(ROOT, 'bundles/main/main.json')
WHITE_GUID = '62978a63f67afe34599dc6f6cdcab1e9'


def guid(path):
    if path == 'sprites/creator/papers/white.svg':
        return WHITE_GUID
    return hashlib.md5(('pelk-build:' + path).encode()).hexdigest()


def write(path, text):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, 'w') as f:
        f.write(text)


def write_json(path, data):
    write(path, json.dumps(data, indent=1) + '\n')


def svg(w, h, body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n{body}\n</svg>\n'


sprites, prefabs, tables = [], [], []

# --- the palette's own art ---------------------------------------------------------------
W = 7.1  # strip width in world units (100 px a unit)
art = {
    'sprites/creator/build_strip.svg': svg(710, 1000,
        '<rect x="4" y="4" width="702" height="992" rx="36" fill="#fff6e0" stroke="#f2c46d" stroke-width="8"/>'),
    'sprites/creator/build_header.svg': svg(580, 115,
        '<rect x="0" y="0" width="580" height="115" rx="20" fill="#ffe3a3"/>'),
    'sprites/creator/build_column.svg': svg(120, 1000,
        '<rect x="0" y="0" width="120" height="1000" rx="26" fill="#ffd58a"/>'),
    'sprites/creator/button_default.svg': svg(100, 100,
        '<rect x="4" y="4" width="92" height="92" rx="22" fill="#ffffff" stroke="#f2c46d" stroke-width="6"/>'),
    'sprites/creator/button_selected.svg': svg(100, 100,
        '<rect x="4" y="4" width="92" height="92" rx="22" fill="#ffd43b" stroke="#f08c00" stroke-width="8"/>'),
    'sprites/creator/arrow_tab.svg': svg(120, 120,
        '<circle cx="60" cy="60" r="56" fill="#fff3bf" stroke="#f08c00" stroke-width="6"/>'
        '<path d="M72 32 L40 60 L72 88" fill="none" stroke="#f76707" stroke-width="14" stroke-linecap="round" stroke-linejoin="round"/>'),
    'sprites/creator/build_toggle_build.svg': svg(140, 140,
        '<circle cx="70" cy="70" r="66" fill="#ffa94d" stroke="#e8590c" stroke-width="6"/>'
        '<rect x="38" y="64" width="64" height="40" rx="6" fill="#ffffff"/><path d="M30 68 L70 34 L110 68 Z" fill="#ffffff"/>'),
    'sprites/creator/card.svg': svg(185, 210,
        '<rect x="4" y="4" width="177" height="202" rx="26" fill="#ffffff" stroke="#ffe3a3" stroke-width="6"/>'),
    'sprites/creator/theme_button.svg': svg(100, 100,
        '<rect x="4" y="4" width="92" height="92" rx="22" fill="#e599f7" stroke="#ae3ec9" stroke-width="6"/>'),
    # Paper samples.
    'sprites/creator/paper_frame.svg': svg(160, 160,
        '<rect x="6" y="6" width="148" height="148" rx="18" fill="none" stroke="#ffffff" stroke-width="12"/>'
        '<rect x="2" y="2" width="156" height="156" rx="20" fill="none" stroke="#adb5bd" stroke-width="4"/>'),
    'sprites/creator/paper_brush.svg': svg(100, 100,
        '<rect x="40" y="8" width="20" height="50" rx="8" fill="#a9744f"/><rect x="26" y="54" width="48" height="36" rx="10" fill="#ff922b"/>'),
    'sprites/creator/paper_tile.svg': svg(100, 100,
        '<rect x="8" y="8" width="40" height="40" fill="#74c0fc"/><rect x="52" y="8" width="40" height="40" fill="#a5d8ff"/>'
        '<rect x="8" y="52" width="40" height="40" fill="#a5d8ff"/><rect x="52" y="52" width="40" height="40" fill="#74c0fc"/>'),
    'sprites/creator/paper_colour_brush.svg': svg(100, 100,
        '<circle cx="50" cy="50" r="40" fill="#ff6b6b"/><circle cx="35" cy="40" r="12" fill="#ffd43b"/><circle cx="62" cy="62" r="12" fill="#4dabf7"/>'),
    'sprites/creator/paper_warning.svg': svg(120, 120,
        '<circle cx="60" cy="60" r="54" fill="#ffffff" stroke="#fa5252" stroke-width="12"/><path d="M30 90 L90 30" stroke="#fa5252" stroke-width="12"/>'),
    'sprites/creator/papers/paper_mask.svg': svg(100, 100, '<rect width="100" height="100" fill="#ffffff"/>'),
    'sprites/creator/papers/white.svg': svg(2400, 900, '<rect width="2400" height="900" fill="#ffffff"/>'),
}

# Category and sub-category icons: simple pictures, or an item's own sprite.
icons = {
    'BGPaper': '<rect x="14" y="14" width="72" height="72" rx="8" fill="#ffc9c9"/><path d="M14 40 H86 M14 62 H86" stroke="#ff8787" stroke-width="8"/>',
    'WallPaper': '<rect x="14" y="14" width="72" height="72" fill="#d0ebff"/><g fill="#4dabf7"><circle cx="32" cy="32" r="8"/><circle cx="68" cy="32" r="8"/><circle cx="50" cy="55" r="8"/><circle cx="32" cy="76" r="8"/><circle cx="68" cy="76" r="8"/></g>',
    'FloorPaper': '<g><rect x="14" y="50" width="36" height="36" fill="#c08457"/><rect x="50" y="50" width="36" height="36" fill="#e0a96d"/><rect x="14" y="14" width="36" height="36" fill="#e0a96d"/><rect x="50" y="14" width="36" height="36" fill="#c08457"/></g>',
    'ColorPaper': '<circle cx="50" cy="50" r="36" fill="#ff6b6b"/><path d="M50 14 A36 36 0 0 1 86 50 L50 50 Z" fill="#ffd43b"/><path d="M86 50 A36 36 0 0 1 50 86 L50 50 Z" fill="#51cf66"/><path d="M50 86 A36 36 0 0 1 14 50 L50 50 Z" fill="#4dabf7"/>',
    'GlitterPaper': '<rect x="14" y="14" width="72" height="72" rx="8" fill="#e599f7"/><path d="M50 22 L57 43 L78 50 L57 57 L50 78 L43 57 L22 50 L43 43 Z" fill="#fff3bf"/>',
    'Theme': '<path d="M50 14 L61 38 L86 40 L67 58 L73 84 L50 70 L27 84 L33 58 L14 40 L39 38 Z" fill="#fcc419" stroke="#f08c00" stroke-width="5"/>',
}
for name, body in icons.items():
    art[f'sprites/creator/icons/{name}.svg'] = svg(100, 100, body)
item_icons = {
    'Bedroom': 'sprites/rooms/bed.svg', 'Bed': 'sprites/objects/hospital_bed.svg', 'Light': 'sprites/objects/floor_lamp.svg',
    'Cupboard': 'sprites/props/book_basket.svg', 'LivingRoom': 'sprites/objects/waiting_chair.svg',
    'Table': 'sprites/objects/desk.svg', 'Chair': 'sprites/objects/waiting_chair.svg',
    'InteriorExtra': 'sprites/kitchen/water_cooler.svg', 'Kitchen': 'sprites/kitchen/stove.svg',
    'Stove': 'sprites/kitchen/stove.svg', 'Utensils': 'sprites/rooms/bowl.svg', 'Food': 'sprites/room/burger.svg',
    'Decorative': 'sprites/objects/toy_teddy.svg', 'Toy': 'sprites/objects/toy_teddy.svg',
    'FloorDecor': 'sprites/objects/fish_bowl.svg', 'WallDecor': 'sprites/objects/ceiling_lamp.svg',
    'Plant': 'sprites/objects/fish_bowl.svg', 'Cloth': 'sprites/objects/toy_teddy.svg', 'KitchenExtra': 'sprites/kitchen/water_cooler.svg',
}


def icon(name):
    return item_icons.get(name, f'sprites/creator/icons/{name}.svg')


# --- papers --------------------------------------------------------------------------------
def pattern(w, h, base, draw):
    """A paper: a base colour and a shape drawn again and again over it."""
    return svg(w, h, f'<rect width="{w}" height="{h}" fill="{base}"/>\n' + draw(w, h))


def dots(col, step, r):
    return lambda w, h: '<g fill="%s">%s</g>' % (col, ''.join(
        f'<circle cx="{x + (step / 2 if (y // step) % 2 else 0)}" cy="{y}" r="{r}"/>'
        for y in range(step // 2, h, step) for x in range(step // 2, w, step)))


def stripes(col, step, width):
    return lambda w, h: '<g fill="%s">%s</g>' % (col, ''.join(
        f'<rect x="{x}" y="0" width="{width}" height="{h}"/>' for x in range(0, w, step)))


def hearts(col, step):
    def d(w, h):
        out = []
        for y in range(step // 2, h, step):
            for x in range(step // 2, w, step):
                ox = x + (step // 2 if (y // step) % 2 else 0)
                out.append(f'<path transform="translate({ox},{y})" d="M0 12 C-30 -10 -14 -30 0 -14 C14 -30 30 -10 0 12 Z"/>')
        return f'<g fill="{col}">' + ''.join(out) + '</g>'
    return d


def stars(cols, step, seed):
    def d(w, h):
        rnd = random.Random(seed)
        out = []
        for y in range(step // 2, h, step):
            for x in range(step // 2, w, step):
                cx, cy = x + rnd.randint(-step // 3, step // 3), y + rnd.randint(-step // 3, step // 3)
                s = rnd.uniform(8, 20)
                c = rnd.choice(cols)
                out.append(f'<path fill="{c}" d="M{cx} {cy - s} L{cx + s * .3} {cy - s * .3} L{cx + s} {cy} '
                           f'L{cx + s * .3} {cy + s * .3} L{cx} {cy + s} L{cx - s * .3} {cy + s * .3} '
                           f'L{cx - s} {cy} L{cx - s * .3} {cy - s * .3} Z"/>')
        return ''.join(out)
    return d


def planks(a, b, step):
    return lambda w, h: ''.join(
        f'<rect x="0" y="{y}" width="{w}" height="{step - 6}" fill="{a if (y // step) % 2 else b}"/>'
        for y in range(0, h, step))


def checks(col, step):
    return lambda w, h: '<g fill="%s">%s</g>' % (col, ''.join(
        f'<rect x="{x}" y="{y}" width="{step}" height="{step}"/>'
        for y in range(0, h, step) for x in range(0, w, step) if ((x // step) + (y // step)) % 2 == 0))


WALL = (2400, 900)
FLOOR = (4000, 600)
wall_papers = {
    'wall_dots_blue': pattern(*WALL, '#e7f5ff', dots('#74c0fc', 120, 18)),
    'wall_stripes_pink': pattern(*WALL, '#fff0f6', stripes('#fcc2d7', 120, 50)),
    'wall_hearts_red': pattern(*WALL, '#fff5f5', hearts('#ff8787', 150)),
    'wall_stripes_mint': pattern(*WALL, '#ebfbee', stripes('#b2f2bb', 90, 30)),
    'wall_dots_yellow': pattern(*WALL, '#fff9db', dots('#ffd43b', 100, 14)),
    'wall_checks_lilac': pattern(*WALL, '#f3f0ff', checks('#e5dbff', 100)),
}
floor_papers = {
    'floor_planks_oak': pattern(*FLOOR, '#c08457', planks('#d9a066', '#c8905a', 100)),
    'floor_checks_blue': pattern(*FLOOR, '#e7f5ff', checks('#a5d8ff', 100)),
    'floor_planks_grey': pattern(*FLOOR, '#ced4da', planks('#dee2e6', '#ced4da', 75)),
    'floor_checks_black': pattern(*FLOOR, '#f8f9fa', checks('#495057', 100)),
    'floor_dots_green': pattern(*FLOOR, '#d3f9d8', dots('#8ce99a', 100, 16)),
    'floor_stripes_sand': pattern(*FLOOR, '#fff4e6', stripes('#ffd8a8', 80, 36)),
}
glitter_papers = {
    'glitter_pink': pattern(*FLOOR, '#f783ac', stars(['#fff0f6', '#ffe066', '#ffffff'], 70, 1)),
    'glitter_violet': pattern(*FLOOR, '#9775fa', stars(['#ffffff', '#ffe066', '#e5dbff'], 70, 2)),
    'glitter_gold': pattern(*FLOOR, '#fab005', stars(['#fff9db', '#ffffff', '#fd7e14'], 70, 3)),
    'glitter_sky': pattern(*FLOOR, '#4dabf7', stars(['#ffffff', '#d0ebff', '#ffe066'], 70, 4)),
}
for group in (wall_papers, floor_papers, glitter_papers):
    for name, text in group.items():
        art[f'sprites/creator/papers/{name}.svg'] = text

colours = []
for hue in range(0, 360, 15):
    for light in (0.85, 0.65):
        c = 1 - abs(2 * light - 1)
        x = c * (1 - abs((hue / 60) % 2 - 1))
        r, g, b = [(c, x, 0), (x, c, 0), (0, c, x), (0, x, c), (x, 0, c), (c, 0, x)][hue // 60]
        m = light - c / 2
        colours.append([round(r + m, 3), round(g + m, 3), round(b + m, 3), 1.0])
colours += [[1, 1, 1, 1], [0.85, 0.85, 0.85, 1], [0.55, 0.55, 0.55, 1], [0.3, 0.3, 0.3, 1]]

for path, text in art.items():
    write(path, text)
    sprites.append(path)

# --- paper sample templates ------------------------------------------------------------------
def sample(name, kind, size):
    inner = round(size - 0.1, 2)
    return {
        'name': name,
        'components': [
            {'type': 'BoxCollider2D', 'size': [size, size]},
            {'type': 'IOCustomBgPaper', 'bgPaperType': kind, 'paperRenderer': 2, 'borderRenderer': 3,
             'hintRenderer': 4, 'warningRenderer': 5, 'isStatic': False,
             'wallBrush': 'sprites/creator/paper_brush.svg', 'floorTile': 'sprites/creator/paper_tile.svg',
             'invalidSprite': 'sprites/creator/paper_warning.svg', 'path': f'prefabs/creator/{name}.json'},
        ],
        'children': [
            {'name': 'Paper', 'id': 2, 'transform': {'position': [0, 0, 0]},
             'components': [{'type': 'SpriteRenderer', 'sprite': 'sprites/creator/papers/white.svg', 'drawMode': 'Sliced',
                             'size': [inner, inner], 'sortingOrder': 70}]},
            {'name': 'Border', 'id': 3, 'transform': {'position': [0, 0, -0.01], 'scale': [size / 1.6, size / 1.6, 1]},
             'components': [{'type': 'SpriteRenderer', 'sprite': 'sprites/creator/paper_frame.svg', 'sortingOrder': 71}]},
            {'name': 'Hint', 'id': 4, 'transform': {'position': [0, 0, -0.02], 'scale': [0.6, 0.6, 1]},
             'components': [{'type': 'SpriteRenderer', 'sprite': 'sprites/creator/paper_brush.svg', 'sortingOrder': 72,
                             'enabled': False}]},
            {'name': 'Warning', 'id': 5, 'transform': {'position': [0, 0, -0.03], 'scale': [0.7, 0.7, 1]},
             'components': [{'type': 'SpriteRenderer', 'sprite': 'sprites/creator/paper_warning.svg', 'sortingOrder': 73,
                             'enabled': False}],
             },
        ],
    }


samples = {'WallPaperSample': (6103, 1.6), 'FloorPaperSample': (6104, 1.6), 'ColorPaperSample': (6105, 0.85)}
for name, (kind, size) in samples.items():
    p = f'prefabs/creator/{name}.json'
    prefab = sample(name, kind, size)
    # The hint renderer is switched on over a wall or floor only.
    prefab['children'][2]['components'][0]['enabled'] = False
    write_json(p, prefab)
    prefabs.append(p)

# --- item tables -----------------------------------------------------------------------------
with open(MAIN) as f:
    catalogue = json.load(f)
by_name = {c['name']: c for c in catalogue['prefabHandler']['assetContainers']}


def items(*names):
    return [{'path': by_name[n]['path'], 'guid': by_name[n]['guid']} for n in names]


def papers(group, world='None'):
    return [{'spritePath': f'sprites/creator/papers/{n}.svg', 'spriteGuid': guid(f'sprites/creator/papers/{n}.svg'),
             'worldName': world, 'color': [1, 1, 1, 1]} for n in group]


def paper_table(name, island, town, lists, wall, floor, glitter, colour_range):
    t = {'name': name, 'islandName': island, 'townName': town,
         'wallPaperTemplateGuid': guid('prefabs/creator/WallPaperSample.json'),
         'floorPaperTemplateGuid': guid('prefabs/creator/FloorPaperSample.json'),
         'glitterPaperTemplateGuid': guid('prefabs/creator/FloorPaperSample.json'),
         'colorPaperTemplateGuid': guid('prefabs/creator/ColorPaperSample.json'),
         'wallpaperContainers': papers(wall), 'floorPaperContainers': papers(floor),
         'glitterPaperContainers': papers(glitter),
         'flatPaperConatiners': [{'spritePath': 'sprites/creator/papers/white.svg', 'spriteGuid': WHITE_GUID,
                                  'worldName': 'None', 'color': c} for c in colours[colour_range[0]:colour_range[1]]]}
    every = []
    for key, v in lists.items():
        t[key] = v
        for e in v:
            if e not in every:
                every.append(e)
    t['allItemContainers'] = every
    return t


towns = {
    'Corvel': paper_table('Corvel', 'None', 'Corvel', {
        'bedContainers': items('BedWithLamp', 'BabyCot'),
        'lightContainers': items('FloorLamp', 'KitchenLamp', 'CeilingLamp'),
        'shelfContainers': items('BookBasket'),
        'cupboardContainers': items('ToyBasket'),
        'tableContainers': items('DeskWithChair'),
        'chairContainers': items('SwingSeat'),
        'stoveContainers': items('KitchenStove', 'PizzaOven'),
        'crockeryContainers': items('Plate', 'SidePlate', 'Glass', 'JuiceBottle', 'MilkBottle'),
        'kitchenExtraContainers': items('FryingPan', 'SoupPot', 'Ladle'),
        'foodContainers': items('Burger', 'Cheese', 'Apple', 'Bun', 'Patty', 'Pizza', 'Tomato', 'Carrot', 'Strawberry'),
        'toyContainers': items('ToyTeddy', 'RubberDuck', 'Basketball', 'BalloonRed', 'BalloonBlue', 'BalloonYellow',
                               'RaceCar', 'BubbleWand', 'PinwheelStick', 'ToyCamera', 'GiftBoxRed', 'GiftBoxGreen'),
        'floorDecorContainers': items('FishBowl', 'Trampoline', 'BasketballHoop', 'Snowman'),
        'wallDecorContainers': items('Photo', 'PhotoSunnyDay', 'DrawingBoard'),
        'plantContainers': items('Daisy', 'CarrotPlant', 'StrawberryPlant', 'TomatoPlant'),
    }, list(wall_papers)[:3], list(floor_papers)[:3], list(glitter_papers)[:2], (0, 28)),
    'Hospital': paper_table('Hospital', 'Clinic', 'Hospital', {
        'bedContainers': items('Stretcher'),
        'chairContainers': items('WaitingChair', 'WaitingBench', 'WheelChair'),
        'interiorExtraContainers': items('SupplyBox', 'WaterCooler', 'MedicineBottle', 'CoughSyrup',
                                         'PlasterBox', 'Thermometer'),
        'toyContainers': items('Teddy'),
    }, list(wall_papers)[3:5], list(floor_papers)[3:5], list(glitter_papers)[2:3], (28, 40)),
    'PetShop': paper_table('PetShop', 'PetClinic', 'PetShop', {
        'kitchenExtraContainers': items('Bowl'),
        'foodContainers': items('Bone'),
        'toyContainers': items('Ball'),
    }, list(wall_papers)[5:], list(floor_papers)[5:], list(glitter_papers)[3:], (40, 52)),
}
for name, t in towns.items():
    p = f'tables/creator/PaletteData_{name}.json'
    write_json(p, t)
    tables.append(p)

cats = {
    'BGPaper': ['WallPaper', 'FloorPaper', 'ColorPaper', 'GlitterPaper'],
    'Bedroom': ['Bed', 'Light', 'Cupboard'],
    'LivingRoom': ['Table', 'Chair', 'InteriorExtra'],
    'Kitchen': ['Stove', 'Utensils', 'KitchenExtra', 'Food'],
    'Decorative': ['Toy', 'FloorDecor', 'WallDecor', 'Plant', 'Cloth'],
}
category_table = {
    'selectedCategoryIconColor': '#FFFFFFFF', 'defaultCategoryIconColor': '#FFFFFFFF',
    'selectedCategoryColor': '#FFFFFFFF', 'defaultCategoryColor': '#FFFFFFFF',
    'selectedSubCategoryColor': '#FFFFFFFF', 'defaultSubCategoryColor': '#FFFFFFFF',
    'selectedCategoryImage': 'sprites/creator/button_selected.svg',
    'defaultCategoryImage': 'sprites/creator/button_default.svg',
    'selectedSubCategoryImage': 'sprites/creator/button_selected.svg',
    'defaultSubCategoryImage': 'sprites/creator/button_default.svg',
    'Categories': [{'name': c, 'categoryIcon': icon(c), 'lastLoadedSubcategory': subs[0],
                    'subCategory': [{'name': s, 'categoryIcon': icon(s)} for s in subs]} for c, subs in cats.items()]
                  + [{'name': 'Theme', 'categoryIcon': icon('Theme'), 'lastLoadedSubcategory': 'None', 'subCategory': []}],
    'themes': [
        {'name': 'Clinic', 'categoryIcon': 'sprites/objects/hospital_bed.svg',
         'paletteData': ['tables/creator/PaletteData_Hospital.json']},
        {'name': 'ModernHome01', 'categoryIcon': 'sprites/rooms/bed.svg',
         'paletteData': ['tables/creator/PaletteData_Corvel.json']},
        {'name': 'ModernHome02', 'categoryIcon': 'sprites/rooms/bed.svg',
         'paletteData': ['tables/creator/PaletteData_Corvel.json']},
        # Custom rooms belong to no world: the home things and the clinic's.
        {'name': 'None', 'categoryIcon': icon('Theme'),
         'paletteData': ['tables/creator/PaletteData_Corvel.json', 'tables/creator/PaletteData_Hospital.json']},
    ],
}
write_json('tables/creator/CreatorCategory.json', category_table)
tables.append('tables/creator/CreatorCategory.json')

# --- the palette template ----------------------------------------------------------------------
def sprite_child(name, sprite, pos, order, size=None, extra=None, scale=None):
    c = {'type': 'SpriteRenderer', 'sprite': sprite, 'sortingLayerName': 'Layer_NoLighting', 'sortingOrder': order}
    if size:
        c.update({'drawMode': 'Sliced', 'size': size})
    node = {'name': name, 'transform': {'position': pos}, 'components': [c] + (extra or [])}
    if scale:
        node['transform']['scale'] = scale
    return node


palette = {
    'name': 'CreatorPalette',
    'transform': {'position': [8.9, 0, 10]},
    'components': [
        {'type': 'BoxCollider2D', 'size': [W, 10], 'offset': [W / 2, 0]},
        {'type': 'SceneCreatorPalette', 'path': 'prefabs/creator/CreatorPalette.json', 'isStatic': True,
         'paletteData': [guid(p) for p in tables if 'PaletteData_' in p],
         'creatorCategory': guid('tables/creator/CreatorCategory.json'),
         'content': 20, 'defaultContent': 21, 'colorContent': 22, 'paletteWidth': W,
         'categoryTransform': 30, 'scrollContent': 31,
         'wallBrush': 'sprites/creator/paper_brush.svg', 'floorTile': 'sprites/creator/paper_tile.svg',
         'colorBrush': 'sprites/creator/paper_colour_brush.svg', 'warning': 'sprites/creator/paper_warning.svg',
         'toggleImageOnShow': 'sprites/creator/build_toggle_build.svg',
         'toggleImageOnHide': 'sprites/creator/play_build_toggle.svg',
         'themeButtonImage': 'sprites/creator/theme_button.svg', 'gap': 1.2, 'buttonOffset': -1.3},
    ],
    'children': [
        {'name': 'TouchCollider', 'layer': 'Layer_Touchable', 'components': [{'type': 'BoxCollider2D', 'size': [1.4, 1.4]}]},
        sprite_child('Strip', 'sprites/creator/build_strip.svg', [W / 2, 0, 0.5], 75, size=[W, 10]),
        sprite_child('Header', 'sprites/creator/build_header.svg', [1.3 + (W - 1.3) / 2, 4.45, 0.2], 185,
                     size=[W - 1.4, 1.15]),
        {'name': 'Categories', 'id': 30, 'transform': {'position': [0.1, 0, 0]},
         'children': [sprite_child('Column', 'sprites/creator/build_column.svg', [0.6, 0, 0.2], 185, size=[1.2, 10])]},
        {'name': 'SubCategories', 'id': 31, 'transform': {'position': [0, 4.42, 0]}},
        {'name': 'Content', 'id': 20, 'transform': {'position': [0, 4, 0]},
         'components': [{'type': 'CreatorContent', 'card': 23}],
         'children': [
             {'name': 'DefaultContent', 'id': 21,
              'children': [{'name': f'Column{i}', 'transform': {'position': [2.3 + 1.9 * i, 0, 0]}} for i in range(3)]},
             {'name': 'ColorContent', 'id': 22, 'active': False,
              'children': [{'name': f'Column{i}', 'transform': {'position': [1.95 + 0.95 * i, 0, 0]}}
                           for i in range(6)]},
         ]},
        dict(sprite_child('Card', 'sprites/creator/card.svg', [0, 0, 0], 80, size=[1.85, 2.1]), id=23, active=False),
        sprite_child('PlayBuildToggle', 'sprites/creator/build_toggle_build.svg', [-0.8, 4, -0.3], 195,
                     extra=[{'type': 'BoxCollider2D', 'size': [1.4, 1.4]}]),
        dict(sprite_child('ArrowButton', 'sprites/creator/arrow_tab.svg', [-0.8, 0, -0.3], 195,
                          extra=[{'type': 'BoxCollider2D', 'size': [1.2, 1.2]}]), active=False),
    ],
}
write_json('prefabs/creator/CreatorPalette.json', palette)

# --- catalogue -------------------------------------------------------------------------------
def register(handler, paths):
    entries = catalogue[handler]['assetContainers']
    known = {e['path'] for e in entries}
    for p in paths:
        if p in known:
            continue
        entries.append({'name': os.path.splitext(os.path.basename(p))[0], 'guid': guid(p), 'path': p})


register('spriteHandler', sprites)
register('prefabHandler', prefabs)
register('miscHandler', tables)
with open(MAIN, 'w') as f:
    json.dump(catalogue, f, indent=2)
    f.write('\n')
print(len(sprites), 'sprites,', len(prefabs), 'prefabs,', len(tables), 'tables')

# --- custom rooms: the empty room every custom room is built in, the room-choice
# screen and its sign on the town map --------------------------------------------------------
def svg_file(path, w, h, body):
    write(path, svg(w, h, body))
    return path


sign = svg_file('sprites/creator/custom_rooms_sign.svg', 180, 260,
                '<rect x="80" y="120" width="20" height="140" fill="#a9744f"/>'
                '<rect x="6" y="6" width="168" height="130" rx="22" fill="#ffd43b" stroke="#f08c00" stroke-width="8"/>'
                '<path d="M40 96 L40 66 L90 30 L140 66 L140 96 Z" fill="#ffffff"/>'
                '<rect x="76" y="70" width="28" height="26" fill="#74c0fc"/>')
room_card = svg_file('sprites/creator/custom_room_card.svg', 300, 300,
                     '<rect x="6" y="6" width="288" height="288" rx="40" fill="#ffffff" stroke="#ffa94d" stroke-width="10"/>'
                     '<path d="M60 230 L60 140 L150 70 L240 140 L240 230 Z" fill="#ffe3a3" stroke="#f08c00" stroke-width="8"/>'
                     '<rect x="125" y="160" width="50" height="70" fill="#74c0fc"/>')
choice_bg = svg_file('sprites/creator/room_choice_bg.svg', 1600, 1000,
                     '<rect width="1600" height="1000" fill="#e7f5ff"/>'
                     '<g fill="#d0ebff">' + ''.join(f'<circle cx="{x}" cy="{y}" r="40"/>' for x in range(80, 1600, 240)
                                                    for y in range(80, 1000, 240)) + '</g>')
register('spriteHandler', [sign, room_card, choice_bg])

with open(os.path.join(ROOT, 'scenes/Clinic.json')) as f:
    clinic = json.load(f)
root = clinic['objects'][0]
keep = {'Main Camera', 'Backdrop', 'Floor', 'Wall'}
room_root = {
    'name': 'SceneCreator',
    'components': [dict(c) for c in root['components']],
    'children': [json.loads(json.dumps(c)) for c in root['children'] if c['name'] in keep],
}
for c in room_root['components']:
    if c['type'] == 'InteractiveSystem':
        c['startConfig'] = {'sceneId': 'custom_rooms/Room1', 'slotID': 'custom_rooms/', 'createMode': True}
        c['sceneItems'] = []
    if c['type'] == 'AudioSource':
        c['clip'] = 'sounds/app/music_room.wav'
write_json('scenes/SceneCreator.json', {'name': 'SceneCreator', 'objects': [room_root]})


def ui_button(name, pos, size, sprite, extra, label=None):
    node = {'name': name, 'rect': {'anchorMin': [0.5, 0.5], 'anchorMax': [0.5, 0.5], 'pivot': [0.5, 0.5],
                                   'anchoredPosition': pos, 'sizeDelta': size},
            'components': [{'type': 'Image', 'sprite': sprite}, {'type': 'Button'}] + extra}
    if label:
        node['children'] = [{'name': 'Label', 'rect': {'anchorMin': [0.5, 0], 'anchorMax': [0.5, 0], 'pivot': [0.5, 0.5],
                                                      'anchoredPosition': [0, 45], 'sizeDelta': [200, 60]},
                             'components': [{'type': 'Text', 'text': label, 'fontSize': 40, 'alignment': 'MiddleCenter',
                                             'color': '#F76707FF', 'raycastTarget': False}]}]
    return node


choice = {'name': 'RoomChoice', 'objects': [
    {'name': 'RoomChoice', 'components': [{'type': 'AudioSource', 'clip': 'sounds/app/music_room.wav', 'loop': True,
                                           'playOnAwake': True, 'volume': 0.2}],
     'children': [
         {'name': 'Main Camera', 'tag': 'MainCamera', 'transform': {'position': [0, 0, -50]},
          'components': [{'type': 'Camera', 'orthographicSize': 5, 'backgroundColor': '#E7F5FFFF'}]},
         {'name': 'Backdrop', 'transform': {'position': [0, 0, 10]},
          'components': [{'type': 'SpriteRenderer', 'sprite': choice_bg, 'sortingOrder': -20}]},
     ]},
    {'name': 'RoomChoiceCanvas', 'rect': {},
     'components': [{'type': 'Canvas', 'sortingOrder': 10},
                    {'type': 'CanvasScaler', 'uiScaleMode': 'ScaleWithScreenSize', 'referenceResolution': [1280, 720],
                     'matchWidthOrHeight': 1}],
     'children': [ui_button(f'CustomRoom{i}', [(i - 2) * 320, -20], [280, 280], room_card,
                            [{'type': 'RoomSelector', 'roomId': f'Room{i}'}], label=str(i)) for i in (1, 2, 3)]},
]}
write_json('scenes/RoomChoice.json', choice)
register('sceneHandler', ['scenes/SceneCreator.json', 'scenes/RoomChoice.json'])

with open(os.path.join(ROOT, 'scenes/LevelSelectionScene.json')) as f:
    town = json.load(f)
town_root = town['objects'][0]
town_root['children'] = [c for c in town_root['children'] if c['name'] != 'CustomRoomsSign']
town_root['children'].append({
    'name': 'CustomRoomsSign', 'transform': {'position': [-12.4, -1.7, 10]},
    'components': [{'type': 'SpriteRenderer', 'sprite': sign, 'sortingOrder': 0},
                   {'type': 'BoxCollider2D', 'size': [1.8, 2.6]}, {'type': 'RoomChoiceSign'}]})
write_json('scenes/LevelSelectionScene.json', town)
with open(MAIN, 'w') as f:
    json.dump(catalogue, f, indent=2)
    f.write('\n')

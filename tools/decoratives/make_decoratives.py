#!/usr/bin/env python3
"""Writes the restaurant decoratives' scene content from tables/decoratives.json:

- templates/BgDecorations0..7.json: the decorations of each area's map background
  (one BgDecorationManager per decorative, its drawing from sprites/Decoratives/,
  its "IsNew" animator and a purchase particle);
- templates/LevelDecorations0..7.json: the same decoratives in the background of
  the area's gameplay scene (IngameBgDecorationManager);
- templates/DecorativeListPanel.json: the list of the area's decoratives;
- templates/DecorativePanel.json: the purchase popup of one decorative.

Run it again after a change of the decorative table:
    tools/decoratives/make_decoratives.py
"""
import json
import os
import re

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
CONTENT = os.path.join(ROOT, "content")

# The DecorativeId values, by name.
NAMES = ("SurfBoard SandCastle MotorBoat Ball FishingRod Bush TableAndChair Bench Lamp Nameboard StreetLamp "
         "C2TableChair Flag Baner Umbrella SwimmingTube RecipeBoard Hammock Boat MoneyPlant ShipWheel").split()
NAMES += [f"C4_DEC{i}" for i in range(1, 8)] + [f"C5_DEC{i}" for i in range(1, 8)] + [f"C6_DEC{i}" for i in range(1, 8)]
NAMES += [f"C1_DEC{i}" for i in range(8, 11)] + [f"C2_DEC{i}" for i in range(8, 12)]
NAMES += [f"C7_DEC{i}" for i in range(1, 8)] + [f"C8_DEC{i}" for i in range(1, 8)]
assert len(NAMES) == 63
ID = {n: i for i, n in enumerate(NAMES)}


def rt(pos, size, anchor=(0.5, 0.5), pivot=None):
    f = {"anchorMin": list(anchor), "anchorMax": list(anchor), "anchoredPosition": list(pos), "sizeDelta": list(size)}
    if pivot:
        f["pivot"] = list(pivot)
    return {"type": "RectTransform", "fields": f}


def stretch():
    return {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [0, 0],
                                                "sizeDelta": [0, 0]}}


def img(color="#ffffffff", sprite=None, ray=False, aspect=False):
    f = {"color": color, "raycastTarget": ray}
    if sprite:
        f["sprite"] = sprite
    if aspect:
        f["preserveAspect"] = True
    return {"type": "Image", "fields": f}


def picture(name, ray=False):
    """A decorative's drawing (tools/art/art_screens.py), kept in its shape."""
    return img(sprite="Decoratives/" + name, ray=ray, aspect=True)


def text(value="", size=22, color="#3b2a1cff", align="MiddleCenter", bold=False):
    f = {"text": value, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False}
    if bold:
        f["fontStyle"] = "Bold"
    return {"type": "Text", "fields": f}


def label(field):
    return {"type": "TextTableLabel", "fields": {"field": field}}


def button(target, component, method):
    return {"type": "Button", "fields": {"onClick": [{"target": target, "component": component, "method": method}]}}


def node(name, components, children=None, active=None, comment=None):
    o = {"name": name}
    if comment:
        o["comment"] = comment
    if active is not None:
        o["active"] = active
    o["components"] = components
    if children:
        o["children"] = children
    return o


def dumps(value):
    return json.dumps(value, ensure_ascii=False)


def node_text(o, pad):
    """One object per line, its components one a line beneath it, its children nested."""
    head = {k: v for k, v in o.items() if k not in ("components", "children")}
    parts = [dumps(head)[:-1]]
    inner = pad + "  "
    if o.get("components"):
        comps = (",\n" + inner + " ").join(dumps(c) for c in o["components"])
        parts.append(",\n" + inner + '"components": [\n' + inner + " " + comps + "]")
    else:
        parts.append(', "components": []')
    if o.get("children"):
        kids = (",\n" + inner + " ").join(node_text(c, inner + " ") for c in o["children"])
        parts.append(",\n" + inner + '"children": [\n' + inner + " " + kids + "]")
    return "".join(parts) + "}"


def write(rel, doc):
    path = os.path.join(CONTENT, rel)
    with open(path, "w", encoding="utf-8") as f:
        f.write(node_text(doc, "") + "\n")


def text_fields():
    inc = open(os.path.join(ROOT, "core", "StringConstantFields.inc"), encoding="utf-8").read()
    return set(re.findall(r"DW_(?:TEXT|KEYED|FIXED)\((\w+),", inc))


# Spots on the area picture (900 x 470 around the middle), on its ground on
# either side of the restaurant's door, back row first, filled from the door
# outwards so that a few decoratives already frame the restaurant.
SPOTS = [(-255, -95), (255, -95), (-150, -175), (150, -175), (-385, -95), (385, -95), (-280, -180), (280, -180),
         (-395, -185), (395, -185), (0, -190)]
SPOT_SIZE = (120, 90)


def map_positions(n):
    assert n <= len(SPOTS), "more decoratives than spots on the map picture"
    return SPOTS[:n]


def bg_decorations(area, rows):
    children = []
    for k, (row, pos) in enumerate(zip(rows, map_positions(len(rows)))):
        name = row["decorativeId"]
        # The glow comes first so that it draws behind the picture; the root's
        # animator shows it while "IsNew" is on.
        glow = node("NewMark", [rt((0, 0), (SPOT_SIZE[0] + 20, SPOT_SIZE[1] + 20)), img("#ffd23f99")], active=False)
        image = node("Image", [
            rt((0, 0), SPOT_SIZE), picture(name, ray=True),
            button(name, "BgDecorationManager", "OpenPressed")], [
            node("Sparkle", [rt((0, 0), (10, 10)), {"type": "ParticleSystem", "fields": {
                "duration": 0.6, "loop": False, "playOnAwake": False, "startLifetime": 0.6, "startSpeed": 3,
                "startSize": 0.15, "endSize": 0.02, "startColor": "#fff3b0ff", "endColor": "#fff3b000",
                "rate": 0, "burst": 14, "spread": 360, "sortingLayerName": "Effects"}}])])
        children.append(node(name, [rt(pos, SPOT_SIZE), {"type": "BgDecorationManager", "fields": {
            "areaIndex": area, "decorId": ID[name], "decorImage": [name + "/Image"], "greyScale": "Grayscale",
            "bganimater": [name]}}, {"type": "Animator", "fields": {"Controller": "DecorativeNew"}}], [glow, image]))
    return node("Decoratives", [stretch()], children,
                comment="The area's restaurant decoratives on its map background (written by "
                        "tools/decoratives/make_decoratives.py from tables/decoratives.json).")


def level_decorations(area, rows):
    children = []
    n = len(rows)
    for k, row in enumerate(rows):
        name = row["decorativeId"]
        x = round(-7.5 + 15 * k / max(1, n - 1), 2)
        children.append(node(name, [{"type": "IngameBgDecorationManager", "fields": {
            "decorId": ID[name], "decorImage": [name + "/Image"]}}], [
            {"name": "Image", "position": [x, 3.3], "components": [{"type": "SpriteRenderer", "fields": {
                "sprite": "Decoratives/" + name, "size": [1.0, 0.75],
                "sortingLayerName": "Background", "sortingOrder": 2}}]}]))
    return {"name": "Decoratives", "comment": "The area's bought restaurant decoratives, drawn along the top of the "
            "level's background (written by tools/decoratives/make_decoratives.py).", "components": [],
            "children": children}


def list_row(area, k, row):
    name = row["decorativeId"]
    at = f"Content/List{area}/Rows/{name}"
    return node(name, [rt((0, 0), (470, 76)), img("#f7ead3ff"), {"type": "DecorativeItem", "fields": {
        "decorativeId": ID[name], "Tittle": at + "/Title", "CoinValueText": at + "/Unlocked/Price/Value",
        "BuyText": at + "/Unlocked/Buy/Label", "CoinIconObject": at + "/CoinIcon", "HeartIconObject": at + "/HeartIcon",
        "progressbar": at + "/Bar", "UnlockedObject": at + "/Unlocked", "LockedObject": at + "/Locked",
        "PurchasedObject": at + "/Purchased", "DecorativeImage": at + "/Picture", "UiGrayscale": "Grayscale"}}], [
        node("Picture", [rt((-198, 0), (64, 64)), picture(name)]),
        node("Title", [rt((-50, 21), (220, 28)), text("", 20, "#3b2a1cff", "MiddleLeft", bold=True)]),
        node("HeartIcon", [rt((-150, -20), (22, 22)), img(sprite="Heart")], active=False),
        node("CoinIcon", [rt((-150, -20), (22, 22)), img(sprite="Coin")], active=False),
        node("Bar", [rt((-20, -20), (230, 24)), {"type": "UpgradeBar", "fields": {
            "currentUpgradeProgressBar": at + "/Bar/Track/Current", "afterUpgradeProgressBar": at + "/Bar/Track/After",
            "upgradeText": at + "/Bar/Label", "maxWidth": 136}}], [
            node("Track", [rt((-37, -4), (136, 10)), img("#d9c7a8ff")], [
                node("After", [rt((0, 0), (0, 10), anchor=(0, 0.5), pivot=(0, 0.5)), img("#b5e3a1ff")]),
                node("Current", [rt((0, 0), (0, 10), anchor=(0, 0.5), pivot=(0, 0.5)), img("#6cbf4bff")])]),
            node("Label", [rt((-37, 10), (136, 18)), text("", 13, "#6b4a2fff", "MiddleLeft")])]),
        node("Unlocked", [rt((150, 0), (170, 76))], [
            node("Price", [rt((-45, 0), (70, 40))], [
                node("Gem", [rt((-20, 0), (26, 26)), img(sprite="Hub/Gem")]),
                node("Value", [rt((14, 0), (44, 32)), text("", 22, "#2f6f9fff", "MiddleLeft", bold=True)])]),
            node("Buy", [rt((38, 0), (92, 46)), img("#4caf50ff", ray=True), button(at, "DecorativeItem", "BuyPressed")], [
                node("Label", [stretch(), text("", 22, "#ffffffff", bold=True)])])]),
        node("Purchased", [rt((150, 0), (170, 76)), img("#d8efc9ff", ray=True)], [
            node("Tick", [rt((-62, 0), (30, 30)), img(sprite="Tick")]),
            node("Label", [rt((18, 0), (126, 40)), text("", 18, "#2e6b1fff", bold=True), label("Purchased")])],
             active=False),
        node("Locked", [stretch(), img("#3b2a1c99", ray=True)], [
            node("Lock", [rt((100, 0), (34, 34)), img(sprite="Locked")]),
            node("Label", [rt((175, 0), (110, 36)), text("", 20, "#ffffffff", bold=True)])], active=False)])


def list_panel(areas):
    lists = []
    for a, area in enumerate(areas):
        rows = [list_row(a, k, r) for k, r in enumerate(area["decoratives"])]
        lists.append(node(f"List{a}", [rt((0, -40), (960, 500))], [
            node("Rows", [stretch(), {"type": "GridLayoutGroup", "fields": {
                "cellSize": [470, 76], "spacing": [16, 6], "constraint": "FixedColumnCount", "constraintCount": 2,
                "childAlignment": "UpperCenter"}}], rows)], active=False))
    content = node("Content", [rt((0, 0), (1000, 600)), {"type": "Canvas", "fields": {"overrideSorting": True,
                                                                                     "sortingOrder": 53}}], [
        node("Title", [rt((0, 258), (700, 60)), text("", 36, "#8a3414ff", bold=True)]),
        node("Close", [rt((462, 262), (60, 60)), img(sprite="Close", ray=True),
                       button(".", "DecorativeListMenu", "closePressed")])] + lists, active=False)
    frame = node("Frame", [rt((0, 0), (1000, 600)), img("#fff7ebff", sprite="Popups/DecorativeListPanel", ray=True)])
    frame["scale"] = 0
    root = node("DecorativeListPanel", [stretch(), {"type": "Canvas", "fields": {"overrideSorting": True,
                                                                                "sortingOrder": 52}},
                                        img("#2b1a0c80", ray=True),
                                        {"type": "DecorativeListMenu", "fields": {
                                            "Tittle": "Content/Title",
                                            "DecoreativeList": [f"Content/List{a}" for a in range(len(areas))],
                                            "DecoreativeListConatiner": [f"Content/List{a}/Rows"
                                                                         for a in range(len(areas))]}}],
                [content, frame], active=False,
                comment="The list of the restaurant's decoratives (written by tools/decoratives/make_decoratives.py). "
                        "A shell: child 0 holds the content and buttons (drawn above the frame), child 1 is the frame "
                        "that grows in. Per area one list whose rows are that area's decoratives.")
    return root


def purchase_panel(areas):
    holders, pictures = [], []
    for a, area in enumerate(areas):
        items = []
        entries = []
        for k, r in enumerate(area["decoratives"]):
            name = r["decorativeId"]
            items.append(node(name, [stretch(), picture(name)], active=False))
            entries.append({"decorativeId": ID[name], "decorativeImg": f"Content/Pictures/Area{a}/{name}"})
        holders.append(node(f"Area{a}", [stretch()], items, active=False))
        pictures.append({"decorativesList": entries})
    content = node("Content", [rt((0, 0), (760, 520)), {"type": "Canvas", "fields": {"overrideSorting": True,
                                                                                    "sortingOrder": 55}}], [
        node("Title", [rt((0, 212), (600, 56)), text("", 36, "#8a3414ff", bold=True)]),
        node("Close", [rt((334, 214), (60, 60)), img(sprite="Close", ray=True),
                       button(".", "DecorativeMenu", "closePressed")]),
        node("Pictures", [rt((-180, -20), (300, 300)), img("#f3e2c4ff")], holders),
        node("HeartIcon", [rt((40, 80), (34, 34)), img(sprite="Heart")], active=False),
        node("CoinIcon", [rt((40, 80), (34, 34)), img(sprite="Coin")], active=False),
        node("Bar", [rt((180, 60), (260, 60)), {"type": "UpgradeBar", "fields": {
            "currentUpgradeProgressBar": "Content/Bar/Track/Current", "afterUpgradeProgressBar": "Content/Bar/Track/After",
            "upgradeText": "Content/Bar/Label", "maxWidth": 136}}], [
            node("Label", [rt((40, 20), (280, 28)), text("", 22, "#6b4a2fff", "MiddleLeft", bold=True)]),
            node("Track", [rt((-22, -12), (136, 16)), img("#d9c7a8ff")], [
                node("After", [rt((0, 0), (0, 16), anchor=(0, 0.5), pivot=(0, 0.5)), img("#b5e3a1ff")]),
                node("Current", [rt((0, 0), (0, 16), anchor=(0, 0.5), pivot=(0, 0.5)), img("#6cbf4bff")])])]),
        node("Price", [rt((160, -40), (200, 56))], [
            node("Gem", [rt((-40, 0), (44, 44)), img(sprite="Hub/Gem")]),
            node("Value", [rt((30, 0), (90, 50)), text("", 34, "#2f6f9fff", "MiddleLeft", bold=True)])]),
        node("Buy", [rt((160, -140), (220, 72)), img("#4caf50ff", ray=True), button(".", "DecorativeMenu", "BuyPressed")],
             [node("Label", [stretch(), text("", 32, "#ffffffff", bold=True)])])], active=False)
    frame = node("Frame", [rt((0, 0), (760, 520)), img("#fff7ebff", sprite="Popups/DecorativePanel", ray=True)])
    frame["scale"] = 0
    return node("DecorativePanel", [stretch(), {"type": "Canvas", "fields": {"overrideSorting": True, "sortingOrder": 54}},
                                    img("#2b1a0c80", ray=True),
                                    {"type": "DecorativeMenu", "fields": {
                                        "Tittle": "Content/Title", "CoinValueText": "Content/Price/Value",
                                        "BuyText": "Content/Buy/Label", "CoinIconObject": "Content/CoinIcon",
                                        "HeartIconObject": "Content/HeartIcon", "progressbar": "Content/Bar",
                                        "areaDecorativesList": pictures,
                                        "areaImageHolder": [f"Content/Pictures/Area{a}" for a in range(len(areas))]}}],
                [content, frame], active=False,
                comment="The purchase of one decorative (written by tools/decoratives/make_decoratives.py). A shell: "
                        "child 0 holds the content and buttons (drawn above the frame), child 1 is the frame that "
                        "grows in. A large picture per decorative, per area.")


def main():
    table = json.load(open(os.path.join(CONTENT, "tables", "decoratives.json"), encoding="utf-8"))
    areas = table["AreaDecoratives"]
    fields = text_fields()
    for area in areas:
        for r in area["decoratives"]:
            assert r["decorativeId"] in ID, r["decorativeId"]
            assert r["decorativeId"] in fields, "no text field " + r["decorativeId"]
    for a, area in enumerate(areas):
        write(f"templates/BgDecorations{a}.json", bg_decorations(a, area["decoratives"]))
        write(f"templates/LevelDecorations{a}.json", level_decorations(a, area["decoratives"]))
    write("templates/DecorativeListPanel.json", list_panel(areas))
    write("templates/DecorativePanel.json", purchase_panel(areas))


if __name__ == "__main__":
    main()

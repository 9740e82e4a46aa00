#!/usr/bin/env python3
"""Writes the chef-outfit content: the item pictures, their table, the shop
and confirmation templates and the shop chef's animation.

    tools/outfits/make_outfit_screens.py

- content/sprites/Outfit/*.svg: a flat picture per dress part, hair style,
  hat and pair of goggles (stand-ins until the art is drawn);
- content/tables/outfits.json: the pictures of every item, read by AvatarDataManager;
- content/templates/CharcterShopPanel.json: the shop (preview chef, four tabs of cards);
- content/templates/AvatarConfirmationPanel.json: the purchase confirmation;
- content/anim/OutfitChef.json: the shop chef's idle, "Clap" and "Hi".

FIGURE lays out the chef's eighteen parts; the level HUD's objective figure
uses the same layout (see FigureNodes).
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", "content"))
src = open(os.path.join(HERE, "..", "upgrades", "make_upgrade_screen.py")).read()
helpers = {"__file__": os.path.join(HERE, "..", "upgrades", "make_upgrade_screen.py")}
exec(src.split("# ---------------------------------------------------------------- tiles")[0], helpers)
rt, stretch, img, fit, node, write, label = (helpers[k] for k in ("rt", "stretch", "img", "fit", "node", "write", "label"))

PARTS = ["upperBody", "lowerBody", "leftHandUpper", "leftHandLower", "rightHandUpper", "rightHandLower",
         "rightLegUpper", "rightLegLower", "rightLegFeet", "leftLegUpper", "leftLegLower", "leftLegFeet",
         "leftLegFeet2", "skirts", "frontHair", "backHair", "hatObj", "googlesObj"]
# Drawing order (back to front), centre and size in a 220 x 400 figure.
FIGURE = [
    ("backHair", (0, 126), (104, 100)), ("Head", (0, 130), (72, 76)),
    ("leftLegUpper", (-22, -60), (34, 62)), ("rightLegUpper", (22, -60), (34, 62)),
    ("leftLegLower", (-22, -118), (30, 58)), ("rightLegLower", (22, -118), (30, 58)),
    ("leftLegFeet2", (-30, -168), (50, 10)), ("leftLegFeet", (-28, -157), (46, 22)),
    ("rightLegFeet", (28, -157), (46, 22)), ("lowerBody", (0, -14), (96, 44)), ("skirts", (0, -46), (124, 60)),
    ("upperBody", (0, 52), (104, 96)), ("leftHandUpper", (-66, 64), (28, 60)),
    ("rightHandUpper", (66, 64), (28, 60)), ("leftHandLower", (-70, 10), (26, 54)),
    ("rightHandLower", (70, 10), (26, 54)), ("frontHair", (0, 160), (90, 38)), ("googlesObj", (0, 136), (78, 24)),
    ("hatObj", (0, 198), (100, 54))]
SKIN = "#f2c79bff"

DRESSES = [  # main, second, shoes, skirt
    ("#ffffff", "#3b3f4a", "#2b2b2b", None), ("#d8452b", "#2f2f38", "#5a3a22", None),
    ("#f06fa8", "#ffffff", "#c2185b", "#e84f94"), ("#2e86de", "#1b4f8a", "#222222", None),
    ("#27ae60", "#f4e3c1", "#6b4a2f", None), ("#8e44ad", "#2c2c54", "#111111", "#6c3483"),
    ("#f39c12", "#7f5539", "#3d2b1f", None), ("#16a085", "#ecf0f1", "#34495e", "#117a65"),
    ("#2c3e50", "#c0392b", "#000000", None)]
HAIR = ["#3b2414", "#d4a017", "#8b2e16", "#111111", "#c8c8c8", "#e67e22", "#6d4c41", "#f5d76e",
        "#4a2c2a", "#b03a2e", "#2e4053", "#ff6f91", "#5dade2", "#7d3c98", "#f0e68c"]
HATS = ["#ffffff", "#d8452b", "#2e86de", "#27ae60", "#f1c40f", "#8e44ad", "#e67e22", "#1abc9c", "#34495e",
        "#f06fa8", "#c0392b", "#7f8c8d", "#16a085", "#d35400", "#2c3e50", "#9b59b6", "#e74c3c", "#3498db",
        "#f39c12"]
GOGGLES = ["#2e86de", "#d8452b", "#27ae60", "#f1c40f", "#8e44ad", "#111111", "#e67e22"]
SKIRTS = {i for i, d in enumerate(DRESSES) if d[3]}
BACK_HAIR = {i for i in range(15) if i % 2 == 1}

def svg(path, w, h, body):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    open(path, "w").write('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s\n</svg>\n'
                          % (w, h, w, h, body))

def dark(c, f=0.7):
    r, g, b = (int(c[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02x%02x%02x" % (int(r * f), int(g * f), int(b * f))

def box(w, h, fill, r=None, extra=""):
    r = min(w, h) * 0.3 if r is None else r
    return ('<rect x="2" y="2" width="%d" height="%d" rx="%g" fill="%s" stroke="%s" stroke-width="3"/>%s'
            % (w - 4, h - 4, r, fill, dark(fill), extra))

def sprites():
    out = os.path.join(ROOT, "sprites", "Outfit")
    size = {n: s for n, _, s in FIGURE}
    for d, (main, second, shoes, skirt) in enumerate(DRESSES):
        colour = {"upperBody": main, "lowerBody": second, "leftHandUpper": main, "rightHandUpper": main,
                  "leftHandLower": SKIN[:7], "rightHandLower": SKIN[:7], "leftLegUpper": second,
                  "rightLegUpper": second, "leftLegLower": second, "rightLegLower": second, "leftLegFeet": shoes,
                  "rightLegFeet": shoes, "leftLegFeet2": dark(shoes, 0.5), "skirts": skirt or main}
        for part in PARTS[:14]:
            if part == "skirts" and d not in SKIRTS:
                continue
            w, h = size[part]
            extra = ""
            if part == "upperBody":  # a row of buttons down the front
                extra = "".join('<circle cx="%d" cy="%d" r="4" fill="%s"/>' % (w // 2, y, dark(main, 0.5))
                                for y in (28, 50, 72))
            if part == "skirts":
                body = '<path d="M14 2 L%d 2 L%d %d L2 %d Z" fill="%s" stroke="%s" stroke-width="3"/>' % (
                    w - 14, w - 2, h - 2, h - 2, colour[part], dark(colour[part]))
            else:
                body = box(w, h, colour[part], extra=extra)
            svg(os.path.join(out, "Dress %d %s.svg" % (d, part)), w, h, body)
    for i, c in enumerate(HAIR):
        svg(os.path.join(out, "Hair %d front.svg" % i), 90, 38,
            '<path d="M4 36 Q4 2 45 2 Q86 2 86 36 Q66 18 45 22 Q24 18 4 36 Z" fill="%s" stroke="%s" stroke-width="3"/>'
            % (c, dark(c)))
        if i in BACK_HAIR:
            svg(os.path.join(out, "Hair %d back.svg" % i), 104, 100,
                '<path d="M10 30 Q52 -6 94 30 L100 96 L4 96 Z" fill="%s" stroke="%s" stroke-width="3"/>' % (c, dark(c)))
    for i, c in enumerate(HATS):
        svg(os.path.join(out, "Hat %d.svg" % i), 100, 54,
            '<rect x="18" y="34" width="64" height="18" rx="4" fill="%s" stroke="%s" stroke-width="3"/>'
            '<circle cx="30" cy="26" r="18" fill="%s" stroke="%s" stroke-width="3"/>'
            '<circle cx="70" cy="26" r="18" fill="%s" stroke="%s" stroke-width="3"/>'
            '<circle cx="50" cy="20" r="19" fill="%s" stroke="%s" stroke-width="3"/>'
            % ((c, dark(c)) * 4))
    for i, c in enumerate(GOGGLES):
        svg(os.path.join(out, "Goggles %d.svg" % i), 78, 24,
            '<rect x="2" y="10" width="74" height="4" fill="#333333"/>'
            '<circle cx="22" cy="12" r="10" fill="%s" stroke="#222222" stroke-width="3"/>'
            '<circle cx="56" cy="12" r="10" fill="%s" stroke="#222222" stroke-width="3"/>' % (c, c))

def table():
    dresses = []
    for d in range(9):
        row = {p: "Outfit/Dress %d %s" % (d, p) for p in PARTS[:13]}
        if d in SKIRTS:
            row["skirts"] = "Outfit/Dress %d skirts" % d
        row["isSkirtsTrue"] = d in SKIRTS
        dresses.append(row)
    hairs = []
    for h in range(15):
        row = {"frontHair": "Outfit/Hair %d front" % h}
        if h in BACK_HAIR:
            row["backHair"] = "Outfit/Hair %d back" % h
        row["isbackHairTrue"] = h in BACK_HAIR
        hairs.append(row)
    doc = {"comment": "The pictures of every outfit item, by id (dresses 0-8, hair styles 0-14, hats 0-18, goggles 0-6), "
                      "written by tools/outfits/make_outfit_screens.py. A dress's skirt and a hair style's back part are "
                      "worn only when its flag is set.",
           "changeDressVariable": dresses, "changeHairVariables": hairs,
           "changeHatVariables": ["Outfit/Hat %d" % i for i in range(19)],
           "changeGogglesVariable": ["Outfit/Goggles %d" % i for i in range(7)]}
    open(os.path.join(ROOT, "tables", "outfits.json"), "w").write(json.dumps(doc, indent=1, ensure_ascii=False) + "\n")

def FigureNodes(default=True):
    """The eighteen parts (and the head) as UI images, in drawing order; the default outfit drawn."""
    kids = []
    for name, pos, size in FIGURE:
        if name == "Head":
            kids.append(node("Head", [rt(pos, size), img(SKIN)]))
            continue
        sprite = None
        if default and name in PARTS[:13]:
            sprite = "Outfit/Dress 0 %s" % name
        if default and name == "frontHair":
            sprite = "Outfit/Hair 0 front"
        kids.append(node(name, [rt(pos, size), img(sprite=sprite) if sprite else img("#ffffff00")]))
    return kids

def button(component, method, arg=None, target="."):
    c = {"target": target, "component": component, "method": method}
    if arg is not None:
        c["arg"] = arg
    return {"type": "Button", "fields": {"onClick": [c]}}

def shop_button(method, arg=None):
    return button("CharcterShopManager", method, arg)

KINDS = [  # prefix, tab text field, ids, preview, use, buy, picture of an id
    ("dress", "Atire", 9, "SelectDress", "ChangeDress", "PurchaseDress", lambda i: "Outfit/Dress %d upperBody" % i),
    ("hair", "HairStyle", 15, "SelectHair", "ChangeHair", "PurchaseHair", lambda i: "Outfit/Hair %d front" % i),
    ("hat", "Hat", 19, "SelectHat", "ChangeHat", "PurchaseHat", lambda i: "Outfit/Hat %d" % i),
    ("googles", "Goggle", 7, "SelectGoggles", "ChangeGoggles", "PurchaseGoggle", lambda i: "Outfit/Goggles %d" % i)]
PRICE_KINDS = [("Gems", "#3c8fd1ff", "Hub/Gem"), ("Coins", "#e7a53cff", "Coin"), ("Video", "#8e44adff", "Video"),
               ("Store", "#d8452bff", None), ("Task", "#7f8c8dff", None)]

def picture(sprite, kind):
    # Dresses show their top and trousers; the rest the item itself, as large as reads.
    if kind == "dress":
        d = sprite.split()[1]
        return [node("Top", [rt((0, 14), (74, 68)), img(sprite=sprite)]),
                node("Legs", [rt((0, -36), (62, 30)), img(sprite="Outfit/Dress %s lowerBody" % d)])]
    sizes = {"hair": (96, 42), "hat": (100, 54), "googles": (96, 30)}
    return [node("Art", [rt((0, 0), sizes[kind]), img(sprite=sprite)])]

def card(kind, i, select, use, buy, pic):
    price = node("Price", [rt((0, -80), (160, 50))], [
        node(name, [rt((0, 0), (160, 50)), img(colour, ray=True), shop_button(buy, i)],
             ([node("Icon", [rt((-54, 0), (34, 34)), img(sprite=icon)])] if icon else []) +
             [node("Text", [rt((16, 0) if icon else (0, 0), (110 if icon else 150, 46)),
                            fit("", 26, color="#ffffffff", bold=True)])], active=False)
        for name, colour, icon in PRICE_KINDS], active=False)
    return node("Card%d" % i, [rt((0, 0), (180, 226)), img("#fff6e6ff")], [
        node("Picture", [rt((0, 42), (124, 116)), img("#f3dfc1ff", ray=True), shop_button(select, i)],
             picture(pic(i), kind)),
        node("Tick", [rt((64, 92), (40, 40)), img(sprite="Tick")], active=False),
        node("Status", [rt((0, -30), (172, 32))], [
            node("Text", [stretch(), fit("", 22, bold=True)]),
            node("Extra1", [stretch()], active=False), node("Extra2", [stretch()], active=False)]),
        node("Use", [rt((0, -80), (160, 50)), img("#5fae3cff", ray=True), shop_button(use, i)], [
            node("Text", [stretch(), fit("", 26, color="#ffffffff", bold=True)])]),
        node("Wearing", [rt((0, -80), (160, 50)), fit("", 26, color="#8a3414ff", bold=True)], active=False),
        price])

def page(k, prefix, count, select, use, buy, pic):
    cards = [card(prefix, i, select, use, buy, pic) for i in range(count)]
    return node("Page%d" % k, [rt((175, -52), (792, 470)), {"type": "RectMask2D"},
                               {"type": "ScrollRect", "fields": {"content": "Content/Page%d/Cards" % k,
                                                                 "viewport": "Content/Page%d" % k,
                                                                 "horizontal": False, "vertical": True,
                                                                 "movementType": 1}}], [
        node("Cards", [rt((0, 0), (0, 0), (0, 1), (1, 1), pivot=(0.5, 1)),
                       {"type": "GridLayoutGroup", "fields": {"cellSize": [180, 226], "spacing": [16, 16],
                                                              "padding": [0, 0, 8, 8], "constraint": "FixedColumnCount",
                                                              "constraintCount": 4, "childAlignment": "UpperCenter"}},
                       {"type": "ContentSizeFitter", "fields": {"verticalFit": 2}}], cards)], active=False)

def shop():
    c = "Content/"
    fields = {"GrayMaterial": "Grayscale"}
    for k, (prefix, _, count, *_rest) in enumerate(KINDS):
        cards = [c + "Page%d/Cards/Card%d/" % (k, i) for i in range(count)]
        fields[prefix + "Image"] = [p + "Picture" for p in cards]
        fields[prefix + "TickObject"] = [p + "Tick" for p in cards]
        fields[prefix + "PriceText"] = [p + "Price" for p in cards]
        fields[prefix + "UseText"] = [p + "Use/Text" for p in cards]
        fields[prefix + "WearingText"] = [p + "Wearing" for p in cards]
        fields[prefix + "Status"] = [p + "Status" for p in cards]
    fields["containPanel"] = [c + "Page%d" % k for k in range(4)]
    fields["containButton"] = [c + "Tab%d" % k for k in range(4)]
    fields["RectTransformList"] = [c + "Page%d/Cards" % k for k in range(4)]
    fields["mainCharacter"] = [c + "Preview/Figure/" + p for p in PARTS]
    fields["CharacterAnimator"] = c + "Preview/Figure"
    fields["TrigerAdIcon"] = c + "TriggerAd"
    tabs = [node("Tab%d" % k, [rt((-118 + 197 * k, 226), (185, 58)), img("#e9b86cff", ray=True),
                               shop_button("ActivePanel", k)],
                 [node("Caption", [stretch(), fit("", 28, bold=True), label(field)])])
            for k, (_, field, *_r) in enumerate(KINDS)]
    figure = node("Figure", [rt((0, 0), (220, 400)), {"type": "Animator", "fields": {"Controller": "OutfitChef"}},
                             {"type": "PurchaseCharcterBehaviour"}],
                  FigureNodes() + [
                      node("ClapBurst", [rt((0, 20), (90, 90)), img(sprite="Burst")], active=False),
                      node("HiWave", [rt((96, 96), (60, 60)), img(sprite="Burst")], active=False)], scale=1.2)
    preview = node("Preview", [rt((-398, -30), (330, 560)), img("#fde3b8ff")], [
        node("Floor", [rt((0, -232), (230, 34)), img("#e0c08eff")]), figure])
    content = node("Content", [rt((0, 0), (1160, 640)), {"type": "Canvas", "fields": {"overrideSorting": True,
                                                                                      "sortingOrder": 53}}],
                   [node("Title", [rt((175, 290), (600, 56)), fit("", 40, bold=True), label("Outfit")]), preview] + tabs +
                   [page(k, *kind[:1], *kind[2:]) for k, kind in enumerate(KINDS)] + [
                       node("TriggerAd", [rt((-520, 260), (64, 64)), img(sprite="Hub/TriggerAd", ray=True),
                                          shop_button("SponsorAdPressed")], active=False),
                       node("Close", [rt((548, 290), (72, 72)), img(sprite="Close", ray=True),
                                      shop_button("HomePressed")])], active=False)
    frame = node("Frame", [rt((0, 0), (1160, 640)), img("#fff7ebff", sprite="Popups/CharcterShopPanel", ray=True)],
                 scale=0)
    root = node("CharcterShopPanel", [stretch(), {"type": "Canvas", "fields": {"overrideSorting": True, "sortingOrder": 52}},
                                      img("#2b1a0c80", ray=True),
                                      {"type": "CharcterShopManager", "fields": fields}],
                [content, frame], active=False,
                comment="The chef-outfit shop (written by tools/outfits/make_outfit_screens.py): child 0 holds the preview "
                        "chef, the four tabs of item cards and the buttons, drawn above child 1, the frame that grows in. "
                        "A card: the picture (preview press), the tick, the status line, the use button with its "
                        "label, and the price group (children by purchase kind: gems, coins, video, store, task).")
    write(root, os.path.join(ROOT, "templates", "CharcterShopPanel.json"))

def confirmation():
    c = "Content/"
    galleries = []
    for k, (prefix, _, count, *_r, pic) in enumerate(KINDS):
        galleries.append(node(["Dresses", "Hair", "Hats", "Goggles"][k], [rt((0, 0), (160, 150))],
                              [node("Item%d" % i, [stretch()], picture(pic(i), prefix), active=False)
                               for i in range(count)], active=False))
    price = node("Price", [rt((0, -104), (220, 50))], [
        node(name, [stretch()], ([node("Icon", [rt((-60, 0), (40, 40)), img(sprite=icon)])] if icon else []) +
             [node("Text", [rt((20, 0), (140, 48)), fit("", 34, bold=True)])], active=False)
        for name, _colour, icon in PRICE_KINDS])
    menu = {"type": "AvatarConfirmationMenu", "fields": {
        "galleries": [c + "Item/" + g for g in ("Dresses", "Hair", "Hats", "Goggles")],
        "upgradePrice": c + "Price", "Tittle": c + "Title", "InfoText": c + "Info", "BuyText": c + "Buy/Text"}}
    content = node("Content", [rt((0, 0), (680, 420)), {"type": "Canvas", "fields": {"overrideSorting": True, "sortingOrder": 57}}], [
        node("Title", [rt((0, 168), (480, 56)), fit("", 40, bold=True)]),
        node("Item", [rt((0, 52), (170, 160)), img("#f3dfc1ff")], galleries),
        node("Info", [rt((0, -52), (600, 46)), fit("", 30)]),
        price,
        node("Buy", [rt((0, -166), (240, 64)), img("#5fae3cff", ray=True),
                     button("AvatarConfirmationMenu", "BuyPressed")],
             [node("Text", [stretch(), fit("", 32, color="#ffffffff", bold=True)])]),
        node("Close", [rt((308, 178), (64, 64)), img(sprite="Close", ray=True),
                       button("AvatarConfirmationMenu", "closePressed")])], active=False)
    frame = node("Frame", [rt((0, 0), (680, 420)), img("#fff7ebff", sprite="Popups/AvatarConfirmationPanel", ray=True)],
                 scale=0)
    root = node("AvatarConfirmationPanel", [stretch(), {"type": "Canvas", "fields": {"overrideSorting": True, "sortingOrder": 56}},
                                            img("#2b1a0c80", ray=True), menu], [content, frame], active=False,
                comment="The confirmation of an outfit purchase (written by tools/outfits/make_outfit_screens.py): child 0 "
                        "holds the item's picture (one gallery per kind, pictures by item id), the question, the price "
                        "(children by purchase kind) and Buy, drawn above child 1, the frame that grows in.")
    write(root, os.path.join(ROOT, "templates", "AvatarConfirmationPanel.json"))

def animation():
    def action(shown):
        return {"length": 0.8, "show": [shown], "hide": [o for o in ("ClapBurst", "HiWave") if o != shown],
                "events": [{"time": 0.8, "method": "OnActionAnimOver"}],
                "transitions": [{"to": "Idle", "exitTime": 1, "when": ["ChefAction == 0"]}]}
    doc = {"parameters": {"Clap": "trigger", "Hi": "trigger", "ChefAction": "int"}, "entry": "Idle",
           "states": {"Idle": {"length": 1, "loop": True, "hide": ["ClapBurst", "HiWave"]},
                      "Clap": action("ClapBurst"), "Hi": action("HiWave")},
           "anyState": [{"to": "Clap", "when": ["Clap"]}, {"to": "Hi", "when": ["Hi"]}]}
    open(os.path.join(ROOT, "anim", "OutfitChef.json"), "w").write(json.dumps(doc, indent=1) + "\n")

if __name__ == "__main__":
    sprites()
    table()
    shop()
    confirmation()
    animation()

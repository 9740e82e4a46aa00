#!/usr/bin/env python3
"""Writes the three decoration-room scenes and their shared HUD template.

    tools/rooms/make_rooms.py            # writes content/scenes/07..09 and content/templates/RoomHud.json

The rooms are placeholder art: every variation is a labelled shape in its own
colour. The order of items and of their variations is part of the save
format (the room JSON stores no ids), so append new items or variations at
the end of a room, never between existing ones.

Each item: id, position, size, sorting order, variation count, ticket price,
default (walls and floors show grey while locked), the item it depends on,
where its marker stands (None: its middle) and, for curtains, the x offset
of the two panels.
"""
import json
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))

# English names by id, for labels and icons (the game's texts come from DecorConstants).
ENGLISH = {}


def item(ident, pos, size, order, variations, tickets, default=False, dep=None, marker=None, panels=None):
    return dict(id=ident, pos=pos, size=size, order=order, n=variations, tickets=tickets, default=default, dep=dep,
                marker=marker, panels=panels)


ROOMS = [
    dict(index=0, file="07_LivingRoom.json", name="Living Room", background="#efe3d0",
         offered=["R1_Chair", "R1_Decor_Plant"],
         items=[
             item("R1_Chair", (-5.3, -2.7), (1.5, 1.9), 13, 3, 1),
             item("R1_Decor_Plant", (-6.9, -3.4), (0.8, 1.2), 14, 2, 1),
             item("R1_Wall", (0, 0.6), (17.8, 5.6), 0, 3, 2, default=True, marker=(1.9, 0.9)),
             item("R1_Windows", (4.4, 1.0), (2.8, 2.2), 3, 2, 2),
             item("R1_Curtains", (4.4, 1.1), (0.8, 2.6), 4, 3, 2, dep="R1_Windows", marker=(6.05, 2.3), panels=1.65),
             item("R1_Lamp", (7.7, -1.0), (0.7, 3.0), 14, 2, 1),
             item("R1_Ceiling", (0, 3.69), (17.8, 0.58), 2, 2, 2, marker=(2.4, 3.69)),
             item("R1_Ceiling_Lamp", (-3.2, 3.0), (1.2, 0.8), 5, 2, 1, dep="R1_Ceiling"),
             item("R1_Plant", (6.3, -2.9), (0.9, 2.0), 15, 2, 1),
             item("R1_Floor", (0, -3.6), (17.8, 2.8), 1, 3, 2, default=True, marker=(-4.4, -4.5)),
             item("R1_Sofa", (0.3, -2.2), (4.2, 1.8), 12, 3, 3, marker=(0.3, -1.9)),
             item("R1_Cabinet", (-2.7, -1.2), (1.8, 2.0), 8, 2, 2),
             item("R1_Wall_Shelf", (-5.6, 1.9), (2.6, 0.35), 6, 2, 1),
             item("R1_Shelf", (-7.7, -0.9), (1.4, 2.6), 8, 2, 2),
             item("R1_Center_Table", (0.3, -3.8), (2.4, 0.8), 15, 3, 2),
             item("R1_Clock", (0.3, 1.9), (0.9, 0.9), 6, 2, 1),
             item("R1_Table_Pot", (0.3, -3.2), (0.6, 0.6), 16, 2, 1, dep="R1_Center_Table"),
             item("R1_Side_Table", (2.9, -2.5), (1.0, 1.0), 13, 2, 1),
             item("R1_Foot_Rest", (-2.9, -4.1), (1.1, 0.7), 16, 2, 1, dep="R1_Sofa"),
             item("R1_Fancy", (-5.6, 2.5), (1.0, 0.8), 7, 2, 1, dep="R1_Wall_Shelf"),
             item("R1_Cabinet_Fancy", (-2.7, 0.2), (0.9, 0.8), 9, 2, 1, dep="R1_Cabinet"),
             item("R1_Carpet", (0.3, -4.0), (6.4, 1.4), 5, 3, 2, marker=(2.6, -4.3)),
             item("R1_Stool_Chair", (4.9, -3.7), (1.0, 1.0), 15, 2, 1),
         ]),
    dict(index=1, file="08_BedRoom.json", name="Bed Room", background="#e4e0f0",
         offered=["R2_Bed", "R2_Floor"],
         items=[
             item("R2_Bed", (0, -2.4), (5.0, 2.2), 12, 3, 1),
             item("R2_Floor", (0, -3.6), (17.8, 2.8), 1, 3, 1, default=True, marker=(4.5, -4.4)),
             item("R2_Wall", (0, 0.6), (17.8, 5.6), 0, 3, 2, default=True, marker=(-2.2, 2.0)),
             item("R2_Pillows", (0, -1.2), (2.6, 0.6), 13, 2, 1, dep="R2_Bed"),
             item("R2_Quilt", (0.3, -2.7), (4.2, 1.2), 13, 3, 2, dep="R2_Bed"),
             item("R2_Window", (-4.6, 1.1), (2.6, 2.2), 3, 2, 2),
             item("R2_Curtains", (-4.6, 1.2), (0.8, 2.6), 4, 3, 2, dep="R2_Window", marker=(-3.0, 2.4), panels=1.6),
             item("R2_Side_Table", (3.4, -2.6), (1.1, 1.1), 12, 2, 1),
             item("R2_Goggles", (6.0, -0.65), (0.6, 0.3), 16, 2, 1, dep="R2_Dressing_Table"),
             item("R2_Mirror", (6.4, 0.6), (1.4, 1.8), 9, 2, 2, dep="R2_Dressing_Table"),
             item("R2_Dressing_Table", (6.4, -1.6), (2.2, 1.6), 10, 3, 2),
             item("R2_Chair", (-7.3, -2.4), (1.3, 1.7), 12, 2, 1),
             item("R2_Decor_Plant", (-5.7, -3.3), (0.8, 1.2), 14, 2, 1),
             item("R2_Bed_Carpet", (0, -4.3), (6.0, 1.0), 5, 3, 2, dep="R2_Bed", marker=(2.2, -4.3)),
             item("R2_Alarm_Clock", (3.1, -1.8), (0.5, 0.5), 14, 2, 1, dep="R2_Side_Table"),
             item("R2_Chair_Carpet", (-7.3, -3.6), (2.0, 0.7), 5, 2, 1, dep="R2_Chair", marker=(-7.9, -3.6)),
             item("R2_Table_Lamp", (3.7, -1.6), (0.5, 0.9), 14, 2, 1, dep="R2_Side_Table"),
             item("R2_Lights", (0, 3.4), (8.0, 0.4), 6, 2, 1, marker=(-3.0, 3.4)),
             item("R2_Bonsai", (-4.6, -0.2), (0.6, 0.7), 8, 2, 1, dep="R2_Window"),
             item("R2_Wall_Lamp", (2.2, 1.3), (0.6, 0.9), 6, 2, 1),
             item("R2_Flower_Pot", (8.2, -3.3), (0.8, 1.3), 14, 2, 1),
             item("R2_Painting", (0, 1.4), (2.2, 1.4), 6, 3, 2),
             item("R2_Cushion", (-7.3, -1.9), (0.7, 0.5), 14, 2, 1, dep="R2_Chair"),
             item("R2_Flip_flops", (-2.9, -4.4), (0.9, 0.4), 15, 2, 1),
             item("R2_Bed_Bench", (0, -3.75), (3.2, 0.6), 14, 2, 2, dep="R2_Bed"),
             item("R2_Book", (0.9, -3.5), (0.5, 0.3), 16, 2, 1, dep="R2_Bed_Bench"),
         ]),
    dict(index=2, file="09_Kitchen.json", name="Kitchen", background="#e0eee4",
         offered=["R3_Floor", "R3_Wall"],
         items=[
             item("R3_Floor", (0, -3.6), (17.8, 2.8), 1, 3, 1, default=True, marker=(-4.0, -4.3)),
             item("R3_Wall", (0, 0.6), (17.8, 5.6), 0, 3, 1, default=True, marker=(3.3, 0.4)),
             item("R3_Tiles", (-2.5, 0.0), (9.0, 1.6), 2, 3, 2, marker=(-4.5, 0.3)),
             item("R3_Window", (5.6, 1.2), (2.6, 2.0), 3, 2, 2),
             item("R3_Curtain", (5.6, 1.3), (0.7, 2.4), 4, 3, 1, dep="R3_Window", marker=(7.15, 2.4), panels=1.55),
             item("R3_Ceiling_Lamp", (0.8, 3.0), (1.2, 0.8), 5, 2, 1),
             item("R3_Corner_Table", (-4.5, -1.5), (6.0, 1.4), 8, 3, 2, marker=(-5.2, -1.5)),
             item("R3_Fruit_Basket", (5.3, -2.4), (0.7, 0.4), 14, 2, 1, dep="R3_Dinning_Table"),
             item("R3_Flower_Pot", (5.6, 0.0), (0.6, 0.6), 8, 2, 1, dep="R3_Window"),
             item("R3_Oven", (-2.5, -1.6), (1.4, 1.2), 9, 2, 2, dep="R3_Corner_Table"),
             item("R3_Refrigerator", (-8.2, -0.7), (1.3, 3.0), 9, 3, 3),
             item("R3_Side_Table", (1.4, -1.5), (1.8, 1.4), 8, 2, 2),
             item("R3_Toaster", (-6.3, -0.55), (0.7, 0.5), 10, 2, 1, dep="R3_Corner_Table"),
             item("R3_Juicer", (1.4, -0.5), (0.5, 0.6), 10, 2, 1, dep="R3_Side_Table"),
             item("R3_Cubboard1", (-6.0, 2.2), (2.4, 1.2), 6, 2, 2),
             item("R3_Cubboard2", (-1.0, 2.2), (2.4, 1.2), 6, 2, 2),
             item("R3_Chimany", (-3.5, 2.0), (1.6, 1.6), 7, 2, 2, dep="R3_Oven"),
             item("R3_Cubboard3", (1.9, 1.6), (1.8, 0.3), 6, 2, 1),
             item("R3_Plant", (8.2, -2.9), (0.9, 2.0), 14, 2, 1),
             item("R3_Carpet", (4.8, -4.2), (4.4, 1.2), 5, 3, 1, marker=(6.5, -4.4)),
             item("R3_Dinning_Table", (4.8, -3.1), (3.0, 1.0), 12, 3, 2),
             item("R3_Lamp", (4.8, 2.9), (1.0, 0.8), 5, 2, 1, dep="R3_Dinning_Table"),
             item("R3_TeaPot", (4.3, -2.4), (0.5, 0.5), 14, 2, 1, dep="R3_Dinning_Table"),
             item("R3_Stool_Chair", (2.7, -3.5), (0.8, 1.0), 13, 2, 1),
         ]),
]


def english_names():
    """The English item names, from the same table the game's texts come from."""
    path = os.path.join(ROOT, "progression", "ROOM_DECOR_IDS.inc")
    names, ids = {}, []
    with open(path, encoding="utf-8") as f:
        for line in f:
            if not line.startswith("DW_DECOR_ID("):
                continue
            inner = line[len("DW_DECOR_ID("):line.rindex(")")]
            parts = [p.strip() for p in inner.split(",", 2)]
            ident = parts[0]
            english = json.loads(parts[2].split(",", 1)[1].strip())
            names[ident] = english
            ids.append(ident)
    return names, ids


def rnd(v):
    return round(v, 3)


def variation_price(it, v):
    """Variation 0 comes with the item; the others cost coins, gems or a video."""
    if v == 0:
        return {"type": "FREE", "Price": 0}
    if it["id"] == "R1_Chair":  # the room tutorial buys one of these with a new wallet
        return {"type": "COINS", "Price": 100} if v == 1 else {"type": "GEMS", "Price": 10}
    if v == 1:
        return {"type": "COINS", "Price": 100 + 50 * it["tickets"]}
    if it["tickets"] == 1:
        return {"type": "VIDEO", "Price": 0}
    return {"type": "GEMS", "Price": 5 * it["tickets"]}


def renderer_node(name, label, size, order, item_path, offset=(0, 0)):
    return {
        "name": name, "position": [rnd(offset[0]), rnd(offset[1])],
        "components": [
            {"type": "SpriteRenderer", "fields": {"sprite": label, "sortingLayerName": "Decor", "sortingOrder": order,
                                                  "size": [rnd(size[0]), rnd(size[1])]}},
            {"type": "BoxCollider2D", "fields": {"size": [rnd(size[0]), rnd(size[1])]}},
            {"type": "DecorInputControl", "fields": {"parentDecor": item_path}},
        ]}


def item_node(room, it, k, names):
    ident = it["id"]
    path = "Room/Items/" + ident
    english = names[ident]
    x, y = it["pos"]
    w, h = it["size"]
    variations = []
    for v in range(it["n"]):
        label = "%s %s" % (english, "ABCDEFGH"[v])
        vname = "V%d" % (v + 1)
        vpath = path + "/" + vname
        big = w * h >= 10
        if big:
            # A surface this big draws without a label (a sprite name ending in "/"), with a small
            # labelled tag in its corner instead.
            floor = y < 0
            tx = x + (w / 2 - 1.0) * (1 if floor else -1)
            ty = y + (h / 2 - 0.35) * (-1 if floor else 1)
            children = [renderer_node("Surface", label + "/", (w, h), it["order"], path),
                        renderer_node("Tag", label, (1.6, 0.45), it["order"], path, (tx - x, ty - y))]
            renderers = [vpath + "/Surface", vpath + "/Tag"]
            node = {"name": vname, "active": False, "children": children, "components": []}
        elif it["panels"]:
            d = it["panels"]
            children = [renderer_node("Left", label, (w, h), it["order"], path, (-d, 0)),
                        renderer_node("Right", label, (w, h), it["order"], path, (d, 0))]
            renderers = [vpath + "/Left", vpath + "/Right"]
            node = {"name": vname, "active": False, "children": children, "components": []}
        else:
            r = renderer_node(vname, label, (w, h), it["order"], path)
            node = {"name": vname, "active": False, "components": r["components"]}
            renderers = [vpath]
        node["components"] = [{"type": "Variation", "fields": {
            "isLocked": True, "renderer": renderers, "price": variation_price(it, v), "iconImage": label,
            "pointsToAdd": 5, "TintColor": ["#ffffffff", "#fff0a0ff"]}}] + node["components"]
        variations.append(node)
    mx, my = it["marker"] if it["marker"] else (x, y)
    marker = {
        "name": "Marker", "tag": "InputControl", "active": False, "position": [rnd(mx - x), rnd(my - y)],
        "components": [
            {"type": "SpriteRenderer", "fields": {"sprite": "Marker", "sortingLayerName": "Effects",
                                                  "sortingOrder": 2 * k, "size": [0.95, 0.95]}},
            {"type": "BoxCollider2D", "fields": {"size": [0.95, 0.95]}},
            {"type": "DecorInputControl", "fields": {"parentDecor": path, "spriteToHightlight": path + "/Marker/Icon",
                                                     "backGround": path + "/Marker"}},
        ],
        "children": [{"name": "Icon", "components": [
            {"type": "SpriteRenderer", "fields": {"sprite": english, "sortingLayerName": "Effects",
                                                  "sortingOrder": 2 * k + 1, "size": [0.7, 0.7]}}]}]}
    # The panels open above low items and below high ones.
    high = y > 1.0
    ui_y = (y - h / 2 - 1.2) if high else (y + h / 2 + 1.2)
    ui = {"name": "UIPos", "position": [0, rnd(max(-3.8, min(3.0, ui_y)) - y)]}
    fields = {
        "decorId": ident, "decorUnlockPostion": "BOTTOM" if high else "TOP", "postionForUI": path + "/UIPos",
        "isLocked": True, "isAvailable": ident in room["offered"],
        "variations": [path + "/" + n["name"] for n in variations], "variationSelected": -1,
        "decorIcon": english, "price": {"type": "TICKETS", "Price": it["tickets"]},
        "isByDefault": it["default"], "decorInput": path + "/Marker",
        "dependantDecor": ("Room/Items/" + it["dep"]) if it["dep"] else None,
    }
    return {"name": ident, "position": [rnd(x), rnd(y)], "components": [{"type": "Decoration", "fields": fields}],
            "children": variations + [marker, ui]}


def room_scene(room, names, ids):
    first = [0, 23, 49, 73]
    expected = ids[first[room["index"]]:first[room["index"] + 1]]
    got = [it["id"] for it in room["items"]]
    if got != expected:
        sys.exit("room %d: items must be all of its ids in id order" % room["index"])
    items = [item_node(room, it, k, names) for k, it in enumerate(room["items"])]
    manager = {
        "RoomId": room["index"], "ticketSprite": "Ticket", "gemsSprite": "Gem", "coinsSprite": "Coin",
        "VideoSprite": "Video", "TickImage": "Tick", "mainCamera": "Main Camera",
        "lockedImage": "Locked", "remaikeImage": "Remake",
        "greenBg": "Marker green", "OrangeBg": "Marker orange", "GreyBg": "Marker grey", "normalBg": "Marker",
        "font": "DejaVuSans", "Arialfont": "DejaVuSans",
        "decorations": ["Room/Items/" + it["id"] for it in room["items"]],
        "normalMaterial": "Default", "greyScaleMaterial": "Grayscale", "maxUnlockAtTime": 3,
        "Sounds": [
            {"name": "Bubble", "source": "Room/Sounds/Bubble", "type": "SFX", "clips": ["RoomBubble1", "RoomBubble2"],
             "volume": 0.8, "Pitch": 1},
            {"name": "Unlock", "source": "Room/Sounds/Unlock", "type": "SFX", "clips": ["RoomUnlock"],
             "volume": 1, "Pitch": 1},
        ],
    }
    return {
        "name": room["name"],
        "comment": "Decoration room %d (build index %d), written by tools/rooms/make_rooms.py. Items and their "
                   "variations are in save order: never reorder them." % (room["index"], 7 + room["index"]),
        "objects": [
            {"name": "Main Camera", "position": [0, 0, -10],
             "components": [{"type": "Camera", "fields": {"orthographicSize": 5,
                                                          "backgroundColor": room["background"]}}]},
            {"name": "Room", "components": [{"type": "DecorManager", "fields": manager}],
             "children": [
                 {"name": "Items", "children": items},
                 {"name": "Sounds", "children": [
                     {"name": "Bubble", "components": [{"type": "AudioSource", "fields": {"clip": "RoomBubble1"}}]},
                     {"name": "Unlock", "components": [{"type": "AudioSource", "fields": {"clip": "RoomUnlock"}}]}]},
             ]},
            {"template": "RoomHud", "name": "RoomHud"},
        ],
    }


def rect(anchor_min, anchor_max, pivot, pos, size):
    return {"type": "RectTransform", "fields": {"anchorMin": anchor_min, "anchorMax": anchor_max, "pivot": pivot,
                                                "anchoredPosition": pos, "sizeDelta": size}}


def image(color, sprite=None, raycast=False, preserve=False):
    f = {"color": color, "raycastTarget": raycast}
    if sprite:
        f["sprite"] = sprite
    if preserve:
        f["preserveAspect"] = True
    return {"type": "Image", "fields": f}


def text(value, size, color="#ffffffff", align="MiddleCenter", bold=True):
    f = {"text": value, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False}
    if bold:
        f["fontStyle"] = "Bold"
    return {"type": "Text", "fields": f}


def currency_entry(name, kind, x, shop):
    children = [
        {"name": "Icon", "components": [rect([0, 0.5], [0, 0.5], [0.5, 0.5], [40, 0], [64, 64]),
                                         image("#ffffffff", preserve=True)]},
        {"name": "Value", "components": [rect([0, 0], [1, 1], [0, 0.5], [84, 0], [-150 if shop else -96, 0]),
                                          text("0", 40, align="MiddleLeft")]},
    ]
    if shop:
        children.append({"name": "Shop", "components": [
            rect([1, 0.5], [1, 0.5], [1, 0.5], [-6, 0], [60, 60]), image("#58b85cff", raycast=True),
            {"type": "Button", "fields": {"onClick": [{"target": ".", "component": "DecorHudManager",
                                                       "method": shop}]}}],
            "children": [{"name": "Plus", "components": [rect([0, 0], [1, 1], [0.5, 0.5], [0, 4], [0, 0]),
                                                          text("+", 48)]}]})
    return {"name": name, "components": [
        rect([0, 0.5], [0, 0.5], [0, 0.5], [x, 0], [300 if shop else 240, 78]), image("#2a2238c8"),
        {"type": "DecorHudObject", "fields": {"icon": "Canvas/TopBar/%s/Icon" % name,
                                              "currencyText": "Canvas/TopBar/%s/Value" % name, "type": kind}}],
        "children": children}


def hud_template():
    top = {"name": "TopBar", "components": [rect([0, 1], [1, 1], [0.5, 1], [0, 0], [0, 112]), image("#00000040", raycast=True)],
           "children": [
               currency_entry("Tickets", "TICKETS", 30, None),
               currency_entry("Gems", "GEMS", 300, "OpenGemShop"),
               currency_entry("Coins", "COINS", 630, "OpenCoinShop"),
               {"name": "LoveBar", "components": [rect([1, 0.5], [1, 0.5], [1, 0.5], [-36, 0], [640, 64]),
                                                  image("#2a2238e0")],
                "children": [
                    {"name": "Fill", "components": [rect([0, 0], [1, 1], [0, 0.5], [6, 0], [-12, -12]),
                                                     image("#ff5d8fff")]},
                    {"name": "AdderEffect", "active": False,
                     "components": [rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [16, 16]), image("#fff2a060")]},
                    {"name": "Heart", "components": [rect([0, 0.5], [0, 0.5], [0.5, 0.5], [0, 0], [86, 86]),
                                                      image("#ffffffff", sprite="Heart", preserve=True)]},
                    {"name": "Text", "components": [rect([0, 0], [1, 1], [0.5, 0.5], [20, 0], [0, 0]),
                                                     text("0/0", 36)]},
                ]},
           ]}
    buttons = {"name": "Buttons", "components": [rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0])],
               "children": [{"name": "Back", "components": [
                   rect([0, 0], [0, 0], [0, 0], [30, 30], [120, 120]), image("#ffffffff", sprite="Back", raycast=True),
                   {"type": "Button", "fields": {"onClick": [{"target": "UI", "component": "DecorUIHandler",
                                                              "method": "BackPressed"}]}}]}]}
    end_anim = {"name": "EndAnim", "active": False,
                "components": [rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0]), image("#00000070", raycast=True)],
                "children": [{"name": "Heart", "components": [
                    rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], [360, 360]),
                    image("#ffffffff", sprite="Heart", preserve=True)]}]}
    canvas = {"name": "Canvas",
              "components": [{"type": "Canvas", "fields": {"renderMode": "ScreenSpaceCamera", "sortingLayerName": "UI",
                                                           "sortingOrder": 0, "referenceResolution": [1920, 1080],
                                                           "matchWidthOrHeight": 1}}],
              "children": [
                  top, buttons,
                  {"name": "EffectStart", "components": [rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], [10, 10])]},
                  end_anim,
              ]}
    flights = {"name": "Flights", "children": [
        {"name": "CurrencyFly", "active": False, "components": [
            {"type": "SpriteRenderer", "fields": {"sortingLayerName": "Overlay", "sortingOrder": 10,
                                                  "size": [0.8, 0.8]}},
            {"type": "FlyEffect", "fields": {"icon": "Flights/CurrencyFly"}}]},
        {"name": "PointsFly", "active": False, "components": [
            {"type": "SpriteRenderer", "fields": {"sortingLayerName": "Overlay", "sortingOrder": 11,
                                                  "size": [0.6, 0.6]}},
            {"type": "FlyEffect", "fields": {"icon": "Flights/PointsFly"}}],
         "children": [{"name": "Heart", "components": [
             {"type": "SpriteRenderer", "fields": {"sprite": "Heart", "sortingLayerName": "Overlay",
                                                   "sortingOrder": 12, "size": [0.6, 0.6]}}]}]},
    ]}
    return {
        "name": "RoomHud",
        "comment": "The heads-up display of a decoration room (tickets, gems and coins with the gem and coin shop "
                   "buttons, the love bar), its two flights and the room's interface managers. Written by "
                   "tools/rooms/make_rooms.py.",
        "components": [
            {"type": "DecorHudManager", "fields": {
                "hudObjects": ["Canvas/TopBar/Tickets", "Canvas/TopBar/Gems", "Canvas/TopBar/Coins"],
                "effectStartPostion": "Canvas/EffectStart", "adderEffect": "Canvas/TopBar/LoveBar/AdderEffect",
                "giftBar": "Canvas/TopBar/LoveBar/Fill", "giftBarText": "Canvas/TopBar/LoveBar/Text",
                "endAnimObject": "Canvas/EndAnim"}},
            {"type": "FlyObjectController", "fields": {"flyObject": "Flights/CurrencyFly",
                                                       "flyPoint": "Flights/PointsFly"}},
        ],
        "children": [
            canvas, flights,
            {"name": "UI", "components": [{"type": "DecorUIHandler", "fields": {
                "pages": [], "buttons": "Canvas/Buttons", "BackButton": "Canvas/Buttons/Back"}}]},
            {"name": "Help", "components": [{"type": "RoomHelpGenerator"}]},
            {"name": "Variations", "components": [{"type": "VariationUnlockManager"}]},
        ],
    }


def write(path, doc):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=1, ensure_ascii=False)
        f.write("\n")


def main():
    names, ids = english_names()
    for room in ROOMS:
        write(os.path.join(ROOT, "content", "scenes", room["file"]), room_scene(room, names, ids))
    write(os.path.join(ROOT, "content", "templates", "RoomHud.json"), hud_template())
    print("Rooms written to content/scenes and content/templates/RoomHud.json")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the three decoration-room scenes and their shared HUD template.

    tools/rooms/make_rooms.py            # writes content/scenes/07..09 and the room templates

The templates: RoomHud (the room's interface) and the map's three room
popups, RoomCardPanel (the room list), RoomIntroPanel and RoomUnlockPanel.

Every item's pictures live under sprites/Rooms/<room>/ (tools/art/art_rooms.py
draws them): "<English> A", "<English> B", ... the variations as the room shows
them, "<English> A icon", ... their square picker icons and "<English>" the
item's icon on its marker and unlock panel. The order of items and of their variations is part of the save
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
    dict(index=0, file="07_LivingRoom.json", name="Living Room", folder="LivingRoom", background="#efe3d0",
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
    dict(index=1, file="08_BedRoom.json", name="Bed Room", folder="BedRoom", background="#e4e0f0",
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
    dict(index=2, file="09_Kitchen.json", name="Kitchen", folder="Kitchen", background="#e0eee4",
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


# The rooms were laid out for a camera of size 5; the room camera shows 3.98
# (4.7 with black bars on 4:3 screens), so every world length is scaled.
K = 3.98 / 5


def sc(v):
    """A world length of the layout at the camera's scale."""
    return rnd(v * K)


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
        "name": name, "position": [sc(offset[0]), sc(offset[1])],
        "components": [
            {"type": "SpriteRenderer", "fields": {"sprite": label, "sortingLayerName": "Decor", "sortingOrder": order,
                                                  "size": [sc(size[0]), sc(size[1])]}},
            {"type": "BoxCollider2D", "fields": {"size": [sc(size[0]), sc(size[1])]}},
            {"type": "DecorInputControl", "fields": {"parentDecor": item_path}},
        ]}


def item_node(room, it, k, names):
    ident = it["id"]
    path = "Room/Items/" + ident
    english = names[ident]
    pictures = "Rooms/%s/" % room["folder"]
    icon = pictures + english
    x, y = it["pos"]
    w, h = it["size"]
    variations = []
    for v in range(it["n"]):
        label = "%s%s %s" % (pictures, english, "ABCDEFGH"[v])
        vname = "V%d" % (v + 1)
        vpath = path + "/" + vname
        big = w * h >= 10
        if big:
            # A wall, floor or bed this big is one picture on its own child.
            children = [renderer_node("Surface", label, (w, h), it["order"], path)]
            renderers = [vpath + "/Surface"]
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
            "isLocked": True, "renderer": renderers, "price": variation_price(it, v), "iconImage": label + " icon",
            "pointsToAdd": 5, "TintColor": ["#ffffffff", "#fff0a0ff"]}}] + node["components"]
        variations.append(node)
    mx, my = it["marker"] if it["marker"] else (x, y)
    marker = {
        "name": "Marker", "tag": "InputControl", "active": False, "position": [sc(mx - x), sc(my - y)],
        "components": [
            {"type": "SpriteRenderer", "fields": {"sprite": "Marker", "sortingLayerName": "Effects",
                                                  "sortingOrder": 3 * k, "size": [0.76, 0.76]}},
            {"type": "BoxCollider2D", "fields": {"size": [0.76, 0.76]}},
            {"type": "DecorInputControl", "fields": {"parentDecor": path, "spriteToHightlight": path + "/Marker/Icon",
                                                     "backGround": path + "/Marker",
                                                     "numberCanvasUi": path + "/Marker/Counter",
                                                     "numberText": path + "/Marker/Counter/Text"}},
        ],
        "children": [
            {"name": "Icon", "components": [
                {"type": "SpriteRenderer", "fields": {"sprite": icon, "sortingLayerName": "Effects",
                                                      "sortingOrder": 3 * k + 1, "size": [0.56, 0.56]}}]},
            # Check mode's owned/total badge under the marker: a world canvas in pixels at scale 0.01.
            {"name": "Counter", "active": False, "position": [0, -0.44], "scale": 0.01, "components": [
                {"type": "Canvas", "fields": {"renderMode": "WorldSpace", "sortingLayerName": "Effects",
                                              "sortingOrder": 3 * k + 2}},
                {"type": "RectTransform", "fields": {"sizeDelta": [64, 30]}},
                {"type": "Image", "fields": {"color": "#2a2238e8", "raycastTarget": False}}],
             "children": [{"name": "Text", "components": [
                 rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0]), text("0/0", 24)]}]},
        ]}
    # The panels open on the side of the item that has room for them: below
    # high items, above low ones, towards the middle from either edge.
    high = y > 1.0
    side = "LEFT_" if x > 3.6 else "RIGHT_" if x < -3.6 else ""
    ui_y = (y - h / 2 - 0.3) if high else (y + h / 2 + 0.3)
    ui_y = max(-1.6, min(1.2, ui_y)) if side else max(-2.2, min(1.5, ui_y))
    ui_x = max(-6.6, min(6.6, x)) - x
    ui = {"name": "UIPos", "position": [sc(ui_x), rnd(ui_y * K - y * K)]}
    fields = {
        "decorId": ident, "decorUnlockPostion": side + ("BOTTOM" if high else "TOP"), "postionForUI": path + "/UIPos",
        "isLocked": True, "isAvailable": ident in room["offered"],
        "variations": [path + "/" + n["name"] for n in variations], "variationSelected": -1,
        "decorIcon": icon, "price": {"type": "TICKETS", "Price": it["tickets"]},
        "isByDefault": it["default"], "decorInput": path + "/Marker",
        "dependantDecor": ("Room/Items/" + it["dep"]) if it["dep"] else None,
        "unlockPartilces": [path + "/Sparkles"],
    }
    sparkles = {"name": "Sparkles", "position": [sc(mx - x), sc(my - y)], "components": [
        {"type": "ParticleSystem", "fields": {
            "duration": 0.4, "loop": False, "playOnAwake": False, "startLifetime": 0.8, "startSpeed": 2.2,
            "startSize": 0.16, "endSize": 0.02, "startColor": "#fff3a0ff", "endColor": "#ff8fb000",
            "gravity": -2.5, "rate": 0, "burst": 18, "spread": 360, "radius": 0.2, "sprite": "Heart",
            "sortingLayerName": "Effects", "sortingOrder": 90}}]}
    return {"name": ident, "position": [sc(x), sc(y)], "components": [{"type": "Decoration", "fields": fields}],
            "children": variations + [marker, ui, sparkles]}


def black_bar(name, sign):
    return {"name": name, "active": False, "position": [0, sign * 4.5, 10], "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": "Black bar", "color": "#000000ff", "sortingLayerName": "Effects",
                                              "sortingOrder": 200, "size": [24, 1.04]}}]}


def room_points(room):
    return sum(5 * it["n"] for it in room["items"])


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
             "components": [{"type": "Camera", "fields": {"orthographicSize": 3.98,
                                                          "backgroundColor": room["background"]}},
                            {"type": "DecoreCameraScript", "fields": {
                                "camera": "Main Camera", "topBlackObject": "Main Camera/TopBlack",
                                "bottonBalckObject": "Main Camera/BottomBlack"}}],
             # On a 4:3 screen the camera shows 4.7 up and down: the bars hide what lies past the room.
             "children": [black_bar("TopBlack", 1), black_bar("BottomBlack", -1)]},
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


def framed(sprite="Rooms/Panel", color="#ffffffff", raycast=True):
    """A panel or tile drawn as a picture that stretches between its round corners (art_rooms.py draws it)."""
    return {"type": "Image", "fields": {"sprite": sprite, "type": "Sliced", "color": color, "raycastTarget": raycast}}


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
            rect([1, 0.5], [1, 0.5], [1, 0.5], [-6, 0], [60, 60]), framed("Rooms/Button", "#58b85cff"),
            {"type": "Button", "fields": {"onClick": [{"target": ".", "component": "DecorHudManager",
                                                       "method": shop}]}}],
            "children": [{"name": "Plus", "components": [rect([0, 0], [1, 1], [0.5, 0.5], [0, 4], [0, 0]),
                                                          text("+", 48)]}]})
    return {"name": name, "components": [
        rect([0, 0.5], [0, 0.5], [0, 0.5], [x, 0], [300 if shop else 240, 78]), image("#2a2238c8"),
        {"type": "DecorHudObject", "fields": {"icon": "Canvas/TopBar/%s/Icon" % name,
                                              "currencyText": "Canvas/TopBar/%s/Value" % name, "type": kind}}],
        "children": children}


def node(name, components, children=None, active=True):
    n = {"name": name, "components": components}
    if children:
        n["children"] = children
    if not active:
        n["active"] = False
    return n


def full():
    return rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0])


def button(target, component, method, arg=None):
    call = {"target": target, "component": component, "method": method}
    if arg is not None:
        call["arg"] = arg
    return {"type": "Button", "fields": {"onClick": [call]}}


DARK = "#4a3426ff"
PANEL = "#fff7ebff"
GREEN = "#58b85cff"
ORANGE = "#f39c12ff"


def close_button(target, component, method, arg=None):
    """The round cross in a box's top right corner."""
    return node("Close", [rect([1, 1], [1, 1], [0.5, 0.5], [-10, -10], [84, 84]),
                          image("#ffffffff", sprite="Close", raycast=True), button(target, component, method, arg)])


def wide_button(name, pos, size, color, target, component, method, label_path_name="Label", label="", arg=None):
    return node(name, [rect([0.5, 0], [0.5, 0], [0.5, 0], pos, size), framed("Rooms/Button", color),
                       button(target, component, method, arg)],
                [node(label_path_name, [full(), text(label, 44)])])


# ------------------------------------------------------------ item panels

# Where each panel variant stands from the point its item gives (Decoration.postionForUI):
# pivot of the panel and its offset, in canvas units.
VARIANTS = [
    ("TOP", [0.5, 0], [0, 16]), ("BOTTOM", [0.5, 1], [0, -16]),
    ("LEFT_TOP", [1, 0], [-16, 16]), ("RIGHT_TOP", [0, 0], [16, 16]),
    ("LEFT_BOTTOM", [1, 1], [-16, -16]), ("RIGHT_BOTTOM", [0, 1], [16, -16]),
]
UNLOCK = "Canvas/Panels/Unlock"
PICKER = "Canvas/Panels/Picker"


def unlock_panel(variant, pivot, offset):
    path = UNLOCK + "/" + variant
    return node(variant, [
        rect([0.5, 0.5], [0.5, 0.5], pivot, offset, [380, 290]), framed(),
        {"type": "DecorUnlockHandler", "fields": {
            "postion": variant, "priceText": path + "/Buy/Price", "titleText": path + "/Title",
            "decorIcon": path + "/Icon", "currencyIcon": path + "/Buy/Currency"}}], [
        node("Title", [rect([0, 1], [1, 1], [0.5, 1], [0, -12], [-24, 56]), text("Item", 40, DARK)]),
        node("Icon", [rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 22], [110, 110]), image("#ffffffff", preserve=True)]),
        node("Buy", [rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 16], [230, 84]), framed("Rooms/Button", GREEN),
                     button(path, "DecorUnlockHandler", "unlock")], [
            node("Currency", [rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [-44, 0], [62, 62]),
                              image("#ffffffff", preserve=True)]),
            node("Price", [rect([0.5, 0.5], [0.5, 0.5], [0, 0.5], [-6, 2], [110, 70]),
                           text("0", 48, align="MiddleLeft")]),
        ]),
    ], active=False)


TILE_W, TILE_H, TILE_GAP = 160, 196, 14


def tile(path, i):
    tpath = path + "/Tiles/T%d" % (i + 1)
    x = 20 + i * (TILE_W + TILE_GAP)
    return node("T%d" % (i + 1), [
        rect([0, 0.5], [0, 0.5], [0, 0.5], [x, 0], [TILE_W, TILE_H]), framed("Rooms/Tile", "#f2e6d8ff"),
        button(tpath, "VariationUIItem", "selectThis"),
        {"type": "VariationUIItem", "fields": {
            "BgIamge": tpath, "ImageColors": ["#f2e6d8ff", "#ffd98aff"], "selectionImage": tpath + "/Selected",
            "iconImage": tpath + "/Icon", "availbaleText": tpath + "/Available/Text",
            "watchVideoText": tpath + "/Watch/Text", "priceText": tpath + "/Price/Text",
            "availableObject": tpath + "/Available", "watchVideoObject": tpath + "/Watch",
            "CurrencyObject": tpath + "/Price", "curencyImage": tpath + "/Price/Icon"}}], [
        # The marker's own picture is clear; its children show the choice.
        node("Selected", [full(), image("#ff9f1aff")], [
            node("Bar", [rect([0, 0], [1, 0], [0.5, 0], [0, 0], [0, 10]), image("#ff9f1aff")]),
            node("Badge", [rect([1, 1], [1, 1], [0.5, 0.5], [-8, -8], [48, 48]),
                           image("#ffffffff", sprite="Tick badge", preserve=True)]),
        ], active=False),
        node("Icon", [rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -12], [120, 120]), image("#ffffffff", preserve=True)]),
        node("Available", [rect([0, 0], [1, 0], [0.5, 0], [0, 14], [0, 46])],
             [node("Text", [full(), text("Available", 28, "#2e8b3aff")])], active=False),
        node("Watch", [rect([0, 0], [1, 0], [0.5, 0], [0, 14], [0, 46])], [
            node("Icon", [rect([0, 0.5], [0, 0.5], [0, 0.5], [10, 0], [46, 46]),
                          image("#ffffffff", sprite="Video", preserve=True)]),
            node("Text", [rect([0, 0], [1, 1], [0, 0.5], [60, 0], [-64, 0]), text("Watch", 28, DARK, "MiddleLeft")]),
        ], active=False),
        node("Price", [rect([0, 0], [1, 0], [0.5, 0], [0, 14], [0, 46])], [
            node("Icon", [rect([0, 0.5], [0, 0.5], [0, 0.5], [18, 0], [46, 46]), image("#ffffffff", preserve=True)]),
            node("Text", [rect([0, 0], [1, 1], [0, 0.5], [70, 0], [-74, 0]), text("0", 32, DARK, "MiddleLeft")]),
        ], active=False),
    ])


def picker_panel(variant, pivot, offset):
    path = PICKER + "/" + variant
    width = 20 + 3 * TILE_W + 2 * TILE_GAP + 20 + 120 + 20
    return node(variant, [
        rect([0.5, 0.5], [0.5, 0.5], pivot, offset, [width, 236]), framed(),
        {"type": "VariationUnlockHandler", "fields": {
            "postion": variant, "actionImage": path + "/Tick/Icon", "greenImage": path + "/Tick/Green",
            "variations": [path + "/Tiles/T%d" % (i + 1) for i in range(3)]}}], [
        node("Tiles", [full()], [tile(path, i) for i in range(3)]),
        node("Tick", [rect([1, 0.5], [1, 0.5], [1, 0.5], [-20, 0], [120, 120]), framed("Rooms/Button", ORANGE),
                      button(PICKER, "VariationUnlockManager", "unlockThisVariation")], [
            node("Green", [full(), framed("Rooms/Button", GREEN, raycast=False)]),
            node("Icon", [rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], [84, 84]),
                          image("#ffffffff", sprite="Tick", preserve=True)]),
        ]),
    ], active=False)


def item_panels():
    return node("Panels", [full()], [
        node("Unlock", [rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], [0, 0]),
                        {"type": "DecorUnlockUiManager", "fields": {
                            "unlockHandlers": [UNLOCK + "/" + v for v, _, _ in VARIANTS]}}],
             [unlock_panel(*v) for v in VARIANTS]),
        node("Picker", [rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], [0, 0]),
                        {"type": "VariationUnlockManager", "fields": {
                            "unlockHandlers": [PICKER + "/" + v for v, _, _ in VARIANTS]}}],
             [picker_panel(*v) for v in VARIANTS]),
    ])


# ------------------------------------------------------------ pages

PAGES = "Canvas/Pages"


def page(name, component, fields, size, children, blocks=False):
    """A page covering the room: a dim (catching presses only when `blocks`) and a box in the middle."""
    path = PAGES + "/" + name
    comps = [full(), image("#00000090", raycast=blocks)]
    if component:
        comps.append({"type": component, "fields": {k: (path + "/Box/" + v if isinstance(v, str) else v)
                                                    for k, v in fields.items()}})
    return node(name, comps, [node("Box", [rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], size),
                                            framed()], children)], active=False)


def pages():
    msg = page("MessegePopup", "MessegePopup", {"messegeText": "Text"}, [900, 360], [
        node("Text", [rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [-120, -80]), text("", 44, DARK)]),
        close_button(PAGES + "/MessegePopup", "MessegePopup", "backPressed"),
    ])
    currency = page("NotEnoughCurrency", "NotEnoughCurrency", {"messegeText": "Text"}, [900, 400], [
        node("Text", [rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [-120, -80]), text("", 44, DARK)]),
        close_button(PAGES + "/NotEnoughCurrency", "NotEnoughCurrency", "backPressed"),
    ])
    tickets = page("NotEnoughTickets", "NotEnoughTicket",
                   {"TittleText": "Title", "messegeText": "Text", "EarnText": "Earn/Label"}, [940, 560], [
        node("Title", [rect([0, 1], [1, 1], [0.5, 1], [0, -30], [-140, 80]), text("", 56, DARK)]),
        node("Ticket", [rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -120], [130, 130]),
                        image("#ffffffff", sprite="Ticket", preserve=True)]),
        node("Text", [rect([0, 0.5], [1, 0.5], [0.5, 0.5], [0, -40], [-120, 130]), text("", 40, DARK)]),
        wide_button("Earn", [0, 34], [320, 100], GREEN, PAGES + "/NotEnoughTickets", "NotEnoughTicket",
                    "StartPressed"),
        close_button(PAGES + "/NotEnoughTickets", "NotEnoughTicket", "backPressed"),
    ])
    intro = page("IntroDuction", "IntroDuction",
                 {"giftBarText": "Bar/Text", "messegeText": "Text", "PlayText": "Play/Label", "startButton": "Play"},
                 [1040, 600], [
        node("Bar", [rect([0.5, 1], [0.5, 1], [0.5, 1], [60, -36], [420, 64]), image("#2a2238e0")], [
            node("Heart", [rect([0, 0.5], [0, 0.5], [0.5, 0.5], [0, 0], [90, 90]),
                           image("#ffffffff", sprite="Heart", preserve=True)]),
            node("Text", [rect([0, 0], [1, 1], [0.5, 0.5], [20, 0], [0, 0]), text("0/0", 36)]),
        ]),
        node("Guide", [rect([0, 0.5], [0, 0.5], [0, 0.5], [40, 10], [260, 340]),
                       image("#ffffffff", sprite="Guide girl Normal", preserve=True)]),
        node("Text", [rect([0, 0.5], [1, 0.5], [0, 0.5], [330, 20], [-380, 260]), text("", 40, DARK, "MiddleLeft")]),
        wide_button("Play", [150, 36], [320, 100], GREEN, PAGES + "/IntroDuction", "IntroDuction", "StartPressed"),
    ])
    shop = page("RoomShopPopup", None, {}, [1200, 720], [
        # The shop fills this frame with its tabs and products.
        node("Content", [rect([0, 0], [1, 1], [0.5, 0.5], [0, -20], [-60, -100])], [{"template": "RoomShop"}]),
        close_button("UI", "DecorUIHandler", "HidePage", 4),
    ])
    complete = page("RoomComplete", "RoomComplete",
                    {"giftBarText": "Bar/Text", "messegeText1": "Text1", "messegeText2": "Text2",
                     "HomeText": "Home/Label", "startButton": "Home"}, [1040, 620], [
        node("Bar", [rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -40], [460, 70]), image("#2a2238e0")], [
            node("Fill", [full(), image("#ff5d8fff")]),
            node("Heart", [rect([0, 0.5], [0, 0.5], [0.5, 0.5], [0, 0], [100, 100]),
                           image("#ffffffff", sprite="Heart", preserve=True)]),
            node("Text", [rect([0, 0], [1, 1], [0.5, 0.5], [20, 0], [0, 0]), text("0/0", 40)]),
        ]),
        node("Text1", [rect([0, 0.5], [1, 0.5], [0.5, 0.5], [0, 50], [-120, 160]), text("", 42, DARK)]),
        node("Text2", [rect([0, 0.5], [1, 0.5], [0.5, 0.5], [0, -70], [-120, 80]), text("", 40, "#b0476cff")]),
        wide_button("Home", [0, 36], [320, 100], ORANGE, PAGES + "/RoomComplete", "RoomComplete", "StartPressed"),
    ], blocks=True)
    # The order of DECOR_UI: the room shop is the fifth page.
    return [currency, msg, tickets, intro, shop, complete]


def curtain(name, controller, covered):
    return node(name, [full(), {"type": "Animator", "fields": {"Controller": controller}}], [
        node("Cover", [full(), image("#e0702fff", raycast=True)], [
            node("Band", [rect([0, 0.5], [1, 0.5], [0.5, 0.5], [0, 0], [0, 170]), image("#f7e6c8ff")]),
            node("Picture", [rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], [300, 134]),
                             image("#ffffffff", sprite="Curtain/Dishwold")]),
        ], active=covered),
    ], active=covered)


def end_animation():
    hearts = []
    for i, (x, y, size) in enumerate([(-420, 180, 120), (430, 210, 140), (-360, -220, 100), (380, -200, 120),
                                      (0, 330, 90), (-600, 0, 80), (610, 20, 90)]):
        hearts.append(node("H%d" % (i + 1), [rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [x, y], [size, size]),
                                              image("#ffffffff", sprite="Heart", preserve=True)]))
    return node("EndAnim", [
        full(), image("#00000070", raycast=True),
        {"type": "Animator", "fields": {"Controller": "RoomEndAnim"}}, {"type": "RoomEndAnim"}], [
        node("Heart", [rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], [360, 360]),
                       image("#ffffffff", sprite="Heart", preserve=True)]),
        node("Burst", [full()], hearts, active=False),
    ], active=False)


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
               "children": [
                   {"name": "Back", "components": [
                       rect([0, 0], [0, 0], [0, 0], [30, 30], [120, 120]),
                       image("#ffffffff", sprite="Back", raycast=True), button("UI", "DecorUIHandler", "BackPressed")]},
                   {"name": "Check", "components": [
                       rect([1, 0], [1, 0], [1, 0], [-30, 30], [120, 120]),
                       image("#ffffffff", sprite="Check mode", raycast=True),
                       button("UI", "DecorUIHandler", "toogleCheckMOde")],
                    "children": [{"name": "Cross", "active": False, "components": [
                        rect([1, 1], [1, 1], [0.5, 0.5], [-10, -10], [56, 56]), image("#ffffffff", sprite="Close")]}]},
               ]}
    # Fitted to the width: the top strip keeps its entries apart on 4:3 screens too.
    canvas = {"name": "Canvas",
              "components": [{"type": "Canvas", "fields": {"renderMode": "ScreenSpaceCamera", "sortingLayerName": "UI",
                                                           "sortingOrder": 0, "referenceResolution": [1920, 1080],
                                                           "matchWidthOrHeight": 0}}],
              "children": [
                  top, buttons, item_panels(),
                  {"name": "EffectStart", "components": [rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], [10, 10])]},
                  node("Pages", [full()], pages()),
                  end_animation(),
              ]}
    curtains = {"name": "Curtains",
                "components": [{"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": 90,
                                                             "referenceResolution": [1920, 1080],
                                                             "matchWidthOrHeight": 1}}],
                "children": [curtain("Opening", "RoomCurtainOpen", True), curtain("Closing", "RoomCurtainClose", False)]}
    flights = {"name": "Flights", "children": [
        {"name": "CurrencyFly", "active": False, "components": [
            {"type": "SpriteRenderer", "fields": {"sortingLayerName": "Overlay", "sortingOrder": 10,
                                                  "size": [0.7, 0.7]}},
            {"type": "FlyEffect", "fields": {"icon": "Flights/CurrencyFly"}}]},
        {"name": "PointsFly", "active": False, "components": [
            {"type": "SpriteRenderer", "fields": {"sortingLayerName": "Overlay", "sortingOrder": 11,
                                                  "size": [0.5, 0.5]}},
            {"type": "FlyEffect", "fields": {"icon": "Flights/PointsFly"}}],
         "children": [{"name": "Heart", "components": [
             {"type": "SpriteRenderer", "fields": {"sprite": "Heart", "sortingLayerName": "Overlay",
                                                   "sortingOrder": 12, "size": [0.5, 0.5]}}]}]},
    ]}
    return {
        "name": "RoomHud",
        "comment": "The interface of a decoration room: the heads-up display (tickets, gems and coins with the gem "
                   "and coin shop buttons, the love bar), the back and check-mode buttons, the items' unlock panels "
                   "and variation pickers (one of each per UI_POSTION), the six pages in DECOR_UI order, the end "
                   "animation, the two curtains, the two flights and the room's interface managers. Written by "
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
            canvas, curtains, flights,
            {"name": "UI", "components": [{"type": "DecorUIHandler", "fields": {
                "closingCurtain": "Curtains/Closing", "openingCurtain": "Curtains/Opening",
                "loadingGame": "Curtains/Closing", "loadingMap": "Curtains/Opening",
                "pages": [PAGES + "/" + n["name"] for n in pages()],
                "buttons": "Canvas/Buttons", "BackButton": "Canvas/Buttons/Back",
                "checkButton": "Canvas/Buttons/Check", "checkButtonCross": "Canvas/Buttons/Check/Cross"}}]},
            {"template": "RoomHelpLayer", "name": "Help"},
        ],
    }


# ------------------------------------------------------------ the map's room popups

def map_popup(name, comment, order, size, content_components, content_children):
    """A map popup: child 0 the content (drawn above the frame), child 1 the frame that grows in."""
    return {
        "name": name, "active": False, "comment": comment + " Written by tools/rooms/make_rooms.py.",
        "components": [rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0]),
                       {"type": "Canvas", "fields": {"overrideSorting": True, "sortingOrder": order}},
                       image("#2b1a0c80", raycast=True)],
        "children": [
            {"name": "Content", "active": False,
             "components": [rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], size),
                            {"type": "Canvas", "fields": {"overrideSorting": True, "sortingOrder": order + 1}}]
                           + content_components,
             "children": content_children},
            {"name": "Frame", "scale": 0,
             "components": [rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], size),
                            framed()]},
        ],
    }


def map_message_popup(name, comment, order, size, component, button_label_field, method, picture):
    fields = {"tittleText": "Content/Title", "messegeText": "Content/Text",
              button_label_field: "Content/Button/Label", "startButton": "Content/Button"}
    return map_popup(name, comment, order, size, [{"type": component, "fields": fields}], [
        node("Title", [rect([0, 1], [1, 1], [0.5, 1], [0, -24], [-60, 60]), text("", 40, DARK)]),
        node("Picture", [rect([0, 0.5], [0, 0.5], [0, 0.5], [40, 10], [180, 230]),
                         image("#ffffffff", sprite=picture, preserve=True)]),
        node("Text", [rect([0, 0.5], [1, 0.5], [0, 0.5], [240, 10], [-280, 220]), text("", 30, DARK, "MiddleLeft")]),
        node("Button", [rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 28], [240, 76]), framed("Rooms/Button", GREEN),
                        button("Content", component, method)], [node("Label", [full(), text("", 34)])]),
    ])


CARD_W, CARD_H, CARD_GAP = 190, 300, 20
ROOM_PICTURES = ["Room living", "Room bed", "Room kitchen"]


def room_card(k, points):
    slot = "Content/List/Strip/Room%d" % k
    card = slot + "/Card"
    future = k >= len(ROOMS)
    lock_children = [node("Lock", [rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 20], [90, 90]),
                                   image("#ffffffff", sprite="Locked", preserve=True)])]
    if future:
        lock_children.append(node("Soon", [rect([0, 0.5], [1, 0.5], [0.5, 0.5], [0, -60], [-16, 70]), text("", 28),
                                           {"type": "TextTableLabel", "fields": {"field": "Coming_Soon"}}]))
    fields = {"roomIndex": k, "maxGiftCount": points, "cardTittle": card + "/Title", "lockObject": card + "/Locked",
              "completeObject": card + "/Completed", "starText": card + "/Points/Text",
              "UnlockEffect": card + "/Effect"}
    return node("Room%d" % k, [rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5],
                                    [(k - 1.5) * (CARD_W + CARD_GAP), 0], [CARD_W, CARD_H])], [
        node("Card", [full(), image("#f7e0c4ff" if not future else "#d8cfc4ff", raycast=True),
                      button(card, "RoomCardManager", "OpenPressed"),
                      {"type": "RoomCardManager", "fields": fields}], [
            node("Title", [rect([0, 1], [1, 1], [0.5, 1], [0, -10], [-12, 50]), text("", 24, DARK)]),
            node("Picture", [rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 10], [170, 128]),
                             image("#ffffffff", sprite=ROOM_PICTURES[k], preserve=True) if not future
                             else image("#c9bcaeff")]),
            node("Points", [rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 16], [170, 48]), image("#2a2238e0")], [
                node("Heart", [rect([0, 0.5], [0, 0.5], [0.5, 0.5], [4, 0], [58, 58]),
                               image("#ffffffff", sprite="Heart", preserve=True)]),
                node("Text", [rect([0, 0], [1, 1], [0.5, 0.5], [14, 0], [-28, 0]), text("", 26)]),
            ]),
            node("Locked", [full(), image("#3a2a20c8")], lock_children),
            node("Completed", [rect([1, 1], [1, 1], [0.5, 0.5], [-14, -14], [52, 52]),
                               image("#ffffffff", sprite="Tick badge", preserve=True)], active=False),
            node("Effect", [rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], [10, 10]),
                            {"type": "ParticleSystem", "fields": {
                                "duration": 0.5, "loop": False, "playOnAwake": False, "startLifetime": 1.0,
                                "startSpeed": 3, "startSize": 0.22, "endSize": 0.04, "startColor": "#fff3a0ff",
                                "endColor": "#ff8fb000", "gravity": -3, "rate": 0, "burst": 24, "spread": 360,
                                "sprite": "Heart", "sortingLayerName": "Overlay", "sortingOrder": 50}}]),
        ]),
    ])


def room_card_panel():
    width = 5 * CARD_W + 3 * CARD_GAP + 100
    cards = [room_card(k, room_points(ROOMS[k]) if k < len(ROOMS) else 0) for k in range(4)]
    return map_popup("RoomCardPanel", "The room list: a card per decoration room and one for the rooms to come.", 52,
                     [width + 70, 520], [{"type": "RoomSelectionScreen", "fields": {
                         "Tittle": "Content/Title", "ScrollRectList": "Content/List",
                         "RectTransformList": "Content/List/Strip"}}], [
        node("Title", [rect([0, 1], [1, 1], [0.5, 1], [0, -22], [-160, 64]), text("", 44, DARK)]),
        close_button("Content", "RoomSelectionScreen", "OnClose"),
        node("List", [rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, -30], [width, CARD_H + 40]),
                      {"type": "ScrollRect", "fields": {"content": "Content/List/Strip", "horizontal": True,
                                                        "vertical": False, "movementType": "Elastic"}},
                      {"type": "RectMask2D"}], [
            node("Strip", [rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], [4 * CARD_W + 3 * CARD_GAP, CARD_H])],
                 cards),
        ]),
    ])


def write(path, doc):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=1, ensure_ascii=False)
        f.write("\n")


def main():
    names, ids = english_names()
    for room in ROOMS:
        write(os.path.join(ROOT, "content", "scenes", room["file"]), room_scene(room, names, ids))
    templates = os.path.join(ROOT, "content", "templates")
    write(os.path.join(templates, "RoomHud.json"), hud_template())
    write(os.path.join(templates, "RoomCardPanel.json"), room_card_panel())
    write(os.path.join(templates, "RoomIntroPanel.json"), map_message_popup(
        "RoomIntroPanel", "The first visit to the decoration rooms.", 56, [760, 520], "RoomIntroduction", "StartText",
        "StartPressed", "Guide girl Normal"))
    write(os.path.join(templates, "RoomUnlockPanel.json"), map_message_popup(
        "RoomUnlockPanel", "Where the decoration rooms open.", 56, [760, 460], "RoomUnlock", "OkText", "OkPressed",
        "Locked"))
    print("Rooms written to content/scenes and content/templates (RoomHud, RoomCardPanel, RoomIntroPanel, "
          "RoomUnlockPanel)")


if __name__ == "__main__":
    main()

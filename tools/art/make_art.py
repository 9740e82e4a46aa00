#!/usr/bin/env python3
"""Writes the game's drawn pictures (SVG) under content/sprites/ from a few
shared shapes and one palette, so every family keeps the same flat style:
soft outlines, round corners, two or three tones a shape.

    tools/art/make_art.py [CONTENT_DIR]

Each picture is sized as the scenes show it (100 pixels a world unit, the
sprites' own "size"), and the game draws it again larger on bigger screens.
Run it again after changing a shape; commit what it writes.
"""
import math
import os
import sys

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "content")
OUT = os.path.join(ROOT, "sprites")

# The palette.
INK = "#3a2a20"          # lines drawn as lines (mouths, brows)
EDGE = 'stroke="#000000" stroke-opacity="0.22" stroke-width="3" stroke-linejoin="round"'
THIN = 'stroke="#000000" stroke-opacity="0.22" stroke-width="2" stroke-linejoin="round"'
SKIN = "#f1c27d"
SKIN_DARK = "#d9a45f"
CHEEK = "#ff8a8a"
STEEL = "#cfd8df"
STEEL_DARK = "#8e9ba6"
STEEL_DEEP = "#5f6b75"
RED = "#e4573d"
RED_DARK = "#b63c27"
ORANGE = "#f39a2b"
YELLOW = "#ffd23f"
GOLD = "#f2b233"
GREEN = "#5ec45e"
GREEN_DARK = "#2f8f3a"
LEAF = "#6fbf4a"
BLUE = "#4aa3df"
BLUE_DARK = "#2a6fa8"
PURPLE = "#8e5bd6"
PINK = "#ff7eb3"
BROWN = "#9b6233"
BROWN_DARK = "#6b3f1f"
WOOD = "#c98b4f"
WOOD_DARK = "#94602f"
CREAM = "#fff4dc"
WHITE = "#ffffff"
CHAR = "#3b302b"
POTATO = "#e3b86a"
CHIP = "#ffd45c"
CHIP_EDGE = "#e0a526"
SAUCE_RED = "#d8322a"
CHUTNEY = "#4caf3c"
HONEY = "#f7b21c"
BERRY = "#b0246a"
BERRY_BLUE = "#4b3fa8"
WAFFLE = "#e9a94b"
WAFFLE_DARK = "#c27f2a"
COCONUT = "#8a5a33"
COCO_GREEN = "#7fbf3f"
WATER = "#bfe8ff"

written = []


def svg(name, w, h, body):
    """Writes sprites/<name>.svg of w x h pixels."""
    path = os.path.join(OUT, name + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    text = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s\n</svg>\n'
            % (w, h, w, h, "\n".join(b for b in body if b)))
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    written.append(name)


def own_stroke(edge, extra):
    """A shape that gives its own stroke takes no outline (one stroke attribute a shape)."""
    return "" if "stroke=" in extra else edge


def rect(x, y, w, h, fill, r=0, edge=EDGE, extra=""):
    edge = own_stroke(edge, extra)
    return '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s" %s %s/>' % (x, y, w, h, r, fill, edge, extra)


def circle(cx, cy, r, fill, edge=EDGE, extra=""):
    edge = own_stroke(edge, extra)
    return '<circle cx="%g" cy="%g" r="%g" fill="%s" %s %s/>' % (cx, cy, r, fill, edge, extra)


def ellipse(cx, cy, rx, ry, fill, edge=EDGE, extra=""):
    edge = own_stroke(edge, extra)
    return '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s" %s %s/>' % (cx, cy, rx, ry, fill, edge, extra)


def path(d, fill, edge=EDGE, extra=""):
    edge = own_stroke(edge, extra)
    return '<path d="%s" fill="%s" %s %s/>' % (d, fill, edge, extra)


def line(d, color=INK, width=4, extra=""):
    return '<path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round" stroke-linejoin="round" %s/>' % (
        d, color, width, extra)


def poly(points, fill, edge=EDGE):
    return '<polygon points="%s" fill="%s" %s/>' % (" ".join("%g,%g" % p for p in points), fill, edge)


def shine(x, y, w, h, r=0):
    """A soft highlight along the top of a shape."""
    return rect(x, y, w, h, WHITE, r, edge="", extra='opacity="0.35"')


def star_points(cx, cy, ro, ri, n=5, turn=-90):
    pts = []
    for i in range(n * 2):
        a = math.radians(turn + i * 180.0 / n)
        r = ro if i % 2 == 0 else ri
        pts.append((round(cx + r * math.cos(a), 2), round(cy + r * math.sin(a), 2)))
    return pts


def flame(cx, base, w, h, outer=ORANGE, inner=YELLOW):
    """A flame of width w standing h high on `base`."""
    x0, x1 = cx - w / 2, cx + w / 2
    d = "M%g %g Q%g %g %g %g Q%g %g %g %g Q%g %g %g %g Q%g %g %g %g Z" % (
        x0 + w * 0.1, base, x0 - w * 0.05, base - h * 0.45, cx - w * 0.15, base - h * 0.7,
        cx, base - h * 0.85, cx + w * 0.05, base - h, x1 + w * 0.05, base - h * 0.45, x1 - w * 0.1, base,
        cx, base + h * 0.05, x0 + w * 0.1, base)
    iw, ih = w * 0.5, h * 0.5
    di = "M%g %g Q%g %g %g %g Q%g %g %g %g Z" % (
        cx - iw / 2, base, cx - iw * 0.6, base - ih * 0.6, cx, base - ih, cx + iw * 0.7, base - ih * 0.5,
        cx + iw / 2, base)
    return path(d, outer, THIN) + path(di, inner, edge="")


def puff(cx, cy, r, fill=WHITE, opacity=0.85):
    """A round cloud of three circles (steam, smoke)."""
    return ('<g opacity="%g">' % opacity + circle(cx - r * 0.7, cy + r * 0.2, r * 0.7, fill, edge="") +
            circle(cx, cy - r * 0.2, r, fill, edge="") + circle(cx + r * 0.75, cy + r * 0.25, r * 0.65, fill, edge="") + "</g>")


def tick(cx, cy, s, color=WHITE, width=None):
    return line("M%g %g L%g %g L%g %g" % (cx - s * 0.5, cy, cx - s * 0.15, cy + s * 0.35, cx + s * 0.5, cy - s * 0.4),
                color, width or s * 0.22)


# ---------------------------------------------------------------- the chef
# The chef's figure is the head and face; the outfit's parts (sprites under
# Outfit/) are drawn over it, so the body here is only what shows between
# them. 140 x 240 pixels = the figure's 1.4 x 2.4 units; the head's middle
# sits at 0.74 units above the figure's middle.
HX, HY, HR = 70, 45, 30


def chef_head(face):
    body = [
        rect(HX - 8, HY + 18, 16, 20, SKIN_DARK, 4, edge=""),  # the neck
        circle(HX - HR + 1, HY + 3, 6, SKIN), circle(HX + HR - 1, HY + 3, 6, SKIN),  # ears
        circle(HX, HY, HR, SKIN, THIN),
    ]
    ex, ey = 10, HY + 1
    if face == "idle":
        body += [circle(HX - ex, ey, 3.4, INK, edge=""), circle(HX + ex, ey, 3.4, INK, edge=""),
                 line("M%g %g Q%g %g %g %g" % (HX - 8, HY + 11, HX, HY + 17, HX + 8, HY + 11), "#8a3a22", 3)]
    elif face == "walk":
        body += [circle(HX - ex + 2, ey, 3.4, INK, edge=""), circle(HX + ex + 2, ey, 3.4, INK, edge=""),
                 line("M%g %g Q%g %g %g %g" % (HX - 5, HY + 12, HX + 2, HY + 16, HX + 9, HY + 11), "#8a3a22", 3)]
    elif face == "happy":
        body += [line("M%g %g Q%g %g %g %g" % (HX - ex - 4, ey + 1, HX - ex, ey - 5, HX - ex + 4, ey + 1), INK, 3),
                 line("M%g %g Q%g %g %g %g" % (HX + ex - 4, ey + 1, HX + ex, ey - 5, HX + ex + 4, ey + 1), INK, 3),
                 path("M%g %g Q%g %g %g %g Z" % (HX - 10, HY + 9, HX, HY + 24, HX + 10, HY + 9), "#8a2a1e", edge=""),
                 path("M%g %g Q%g %g %g %g Z" % (HX - 6, HY + 17, HX, HY + 22, HX + 6, HY + 17), "#ff8a7a", edge="")]
    elif face == "sad":
        body += [circle(HX - ex, ey + 1, 3.2, INK, edge=""), circle(HX + ex, ey + 1, 3.2, INK, edge=""),
                 line("M%g %g L%g %g" % (HX - ex - 5, ey - 4, HX - ex + 3, ey - 8), INK, 2.5),
                 line("M%g %g L%g %g" % (HX + ex + 5, ey - 4, HX + ex - 3, ey - 8), INK, 2.5),
                 line("M%g %g Q%g %g %g %g" % (HX - 7, HY + 16, HX, HY + 10, HX + 7, HY + 16), "#8a3a22", 3),
                 path("M%g %g Q%g %g %g %g Q%g %g %g %g Z" % (HX + ex + 2, ey + 5, HX + ex - 1, ey + 11, HX + ex + 2, ey + 13,
                                                          HX + ex + 5, ey + 11, HX + ex + 2, ey + 5), BLUE, edge="")]
    elif face == "angry":
        body[3] = circle(HX, HY, HR, "#f4a77a", THIN)
        body += [circle(HX - ex, ey + 1, 3.2, INK, edge=""), circle(HX + ex, ey + 1, 3.2, INK, edge=""),
                 line("M%g %g L%g %g" % (HX - ex - 6, ey - 8, HX - ex + 4, ey - 4), INK, 3),
                 line("M%g %g L%g %g" % (HX + ex + 6, ey - 8, HX + ex - 4, ey - 4), INK, 3),
                 line("M%g %g Q%g %g %g %g" % (HX - 8, HY + 17, HX, HY + 11, HX + 8, HY + 17), "#8a3a22", 3.5),
                 # the puff of temper over the head
                 puff(HX + 34, HY - 26, 7, "#ffffff", 0.9)]
    if face in ("idle", "walk", "happy"):
        body += [circle(HX - 16, HY + 10, 4.5, CHEEK, edge="", extra='opacity="0.45"'),
                 circle(HX + 16, HY + 10, 4.5, CHEEK, edge="", extra='opacity="0.45"')]
    return body


def chef():
    svg("Chef", 140, 240, chef_head("idle"))
    # Walking: the face turned a little the way he goes, dust at his heels.
    svg("Chef walking", 140, 240, chef_head("walk") + [
        puff(34, 226, 7, "#e8dccb", 0.8), puff(20, 218, 5, "#e8dccb", 0.6),
        line("M8 150 L24 150", "#ffffff", 3, 'opacity="0.7"'), line("M4 166 L20 166", "#ffffff", 3, 'opacity="0.7"')])
    svg("Chef happy", 140, 240, chef_head("happy") + [
        poly(star_points(22, 30, 9, 4), YELLOW, THIN), poly(star_points(120, 22, 7, 3), YELLOW, THIN)])
    svg("Chef sad", 140, 240, chef_head("sad"))
    svg("Chef angry", 140, 240, chef_head("angry"))


# ---------------------------------------------------------------- kitchen parts
def machine_body(w, h, fill, dark, legs=True):
    """A counter-top appliance: body, top rim, feet."""
    out = []
    if legs:
        out += [rect(w * 0.12, h - 12, 12, 12, STEEL_DEEP, 3, THIN), rect(w * 0.88 - 12, h - 12, 12, 12, STEEL_DEEP, 3, THIN)]
    out += [rect(3, h * 0.22, w - 6, h * 0.78 - 10, fill, 12), rect(3, h * 0.22, w - 6, 12, dark, 6, edge=""),
            shine(10, h * 0.22 + 16, w - 20, 6, 3)]
    return out


def chip_fryer():
    w, h = 120, 100
    body = machine_body(w, h, RED, RED_DARK)
    # the oil well and the basket handle
    body += [rect(12, 14, w - 24, 22, STEEL_DARK, 6), rect(16, 18, w - 32, 14, GOLD, 5, edge=""),
             line("M24 24 Q30 20 36 24 M52 26 Q58 22 64 26 M80 24 Q86 20 92 24", "#ffe28a", 2.5),
             rect(w - 30, 0, 8, 22, STEEL_DEEP, 3, THIN), rect(w - 44, 0, 34, 8, CHAR, 4, THIN),
             circle(26, 66, 8, YELLOW, THIN), circle(48, 66, 8, STEEL, THIN), rect(66, 59, 38, 14, CHAR, 5, THIN)]
    svg("Chip fryer", w, h, body)


def tray(name, w, h, contents, fill=WOOD, dark=WOOD_DARK):
    """A wooden serving tray seen from the front, with what it holds."""
    body = [rect(4, h * 0.36, w - 8, h * 0.58, fill, 12), rect(4, h * 0.36, w - 8, 12, dark, 6, edge=""),
            rect(w * 0.2, h * 0.94 - 12, w * 0.6, 6, dark, 3, edge=""), shine(14, h * 0.36 + 16, w - 28, 5, 2)] + contents
    svg(name, w, h, body)


def potato(cx, cy, s=1.0):
    return (ellipse(cx, cy, 16 * s, 12 * s, POTATO, THIN) + circle(cx - 5 * s, cy - 3 * s, 1.6 * s, BROWN, edge="") +
            circle(cx + 6 * s, cy + 2 * s, 1.4 * s, BROWN, edge="") + circle(cx + 1 * s, cy - 6 * s, 1.2 * s, BROWN, edge=""))


def potatoes(cx, cy, s=1.0):
    return [potato(cx - 18 * s, cy + 4 * s, s), potato(cx + 18 * s, cy + 4 * s, s), potato(cx, cy - 6 * s, s)]


def bowl(cx, cy, w, h, fill, inside):
    return [path("M%g %g Q%g %g %g %g Z" % (cx - w / 2, cy, cx, cy + h * 2, cx + w / 2, cy), fill),
            ellipse(cx, cy, w / 2, h * 0.28, inside, THIN)]


def raw_trays():
    """The raw foods' trays of every restaurant (the same tray, its own food)."""
    def fish(cx, cy, k=1.0, fill="#8fb3c9"):
        return [path("M%g %g Q%g %g %g %g Q%g %g %g %g Z" % (cx - 26 * k, cy, cx, cy - 16 * k, cx + 20 * k, cy, cx, cy + 16 * k,
                                                         cx - 26 * k, cy), fill),
                poly([(cx + 18 * k, cy), (cx + 32 * k, cy - 12 * k), (cx + 32 * k, cy + 12 * k)], fill),
                circle(cx - 14 * k, cy - 3 * k, 2.5 * k, INK, edge="")]
    def base(cx, cy, topping):
        out = [ellipse(cx, cy, 24, 14, "#f3d79b"), ellipse(cx, cy, 18, 10, "#e85a3a" if topping else "#f7e2b5", THIN)]
        if topping == "chicken":
            out += [circle(cx - 6, cy - 2, 3.5, "#c98b4f", edge=""), circle(cx + 7, cy + 2, 3.5, "#c98b4f", edge="")]
        elif topping == "veg":
            out += [circle(cx - 6, cy - 2, 3, GREEN, edge=""), circle(cx + 7, cy + 2, 3, YELLOW, edge="")]
        return out
    tray("Raw fish", 120, 100, fish(50, 40) + fish(70, 30, 0.8))
    tray("Raw lobster", 120, 100, [ellipse(60, 40, 30, 14, "#e0573a"), circle(30, 30, 9, "#e0573a"), circle(90, 30, 9, "#e0573a"),
                                   line("M46 30 L40 18 M74 30 L80 18", "#b63c27", 3)])
    tray("Raw noodles", 120, 100, [ellipse(60, 40, 34, 14, "#f3dca0")] +
         [line("M%g 34 Q%g 26 %g 34 Q%g 42 %g 34" % (34 + 12 * i, 40 + 12 * i, 46 + 12 * i, 52 + 12 * i, 58 + 12 * i), "#d9b56a", 3) for i in range(3)])
    tray("Raw samosa", 120, 100, [poly([(22, 50), (42, 16), (62, 50)], "#f6dfa6"), poly([(58, 50), (78, 16), (98, 50)], "#f6dfa6")])
    tray("Raw wada", 120, 100, [circle(38, 38, 15, "#f0dca8"), circle(38, 38, 5, WOOD, edge=""),
                                circle(82, 38, 15, "#f0dca8"), circle(82, 38, 5, WOOD, edge="")])
    tray("Taco shells", 120, 100, [path("M20 50 Q40 6 60 50 Z", "#f2c14e"), path("M60 50 Q80 6 100 50 Z", "#f2c14e")])
    tray("Churros dough", 120, 100, [rect(24, 24 + 10 * i, 72, 8, "#e7b36a", 4, THIN) for i in range(3)])
    tray("Veg pizza bases", 120, 100, base(40, 40, "veg") + base(80, 34, "veg"))
    tray("Chicken pizza bases", 120, 100, base(40, 40, "chicken") + base(80, 34, "chicken"))


def sauce_tray():
    tray("Sauce tray", 120, 100, bowl(34, 40, 48, 22, WHITE, SAUCE_RED) + bowl(86, 40, 48, 22, WHITE, CHUTNEY))


def potato_tray():
    tray("Potato tray", 120, 100, potatoes(60, 36, 1.35))
    tray("Potatoes", 120, 100, potatoes(60, 36, 1.35))


def coconut(cx, cy, r, cut=False):
    out = [circle(cx, cy, r, COCONUT)]
    if cut:
        out += [ellipse(cx, cy - r * 0.55, r * 0.7, r * 0.25, CREAM, THIN)]
    out += [circle(cx - r * 0.3, cy + r * 0.1, r * 0.1, BROWN_DARK, edge=""), circle(cx + r * 0.3, cy + r * 0.1, r * 0.1, BROWN_DARK, edge="")]
    return out


def coconut_machine():
    w, h = 180, 44
    svg("Coconut machine", w, h, [rect(3, 6, w - 6, h - 10, BLUE, 10), rect(3, 6, w - 6, 8, BLUE_DARK, 4, edge=""),
                                  shine(12, 18, w - 24, 5, 2), circle(90, 28, 6, YELLOW, THIN)])
    # A coconut pot: a green coconut with its top cut and a straw.
    svg("Coconut pot", 70, 60, [ellipse(35, 36, 27, 22, COCO_GREEN), ellipse(35, 20, 20, 6, CREAM, THIN),
                                line("M42 20 L52 2", PINK, 4), shine(18, 36, 10, 12, 5)])
    svg("filling", 50, 18, [rect(2, 3, 46, 12, WATER, 6, THIN), circle(14, 9, 3, WHITE, edge=""), circle(30, 8, 2.5, WHITE, edge="")])
    coconut_water("Coconut water", 45, 40)


def coconut_water(name, w, h):
    s = min(w / 45.0, h / 40.0)
    cx, cy = w / 2, h / 2 + 3 * s
    svg(name, w, h, [ellipse(cx, cy + 2 * s, 19 * s, 15 * s, COCO_GREEN), ellipse(cx, cy - 9 * s, 14 * s, 4.5 * s, WATER, THIN),
                     line("M%g %g L%g %g" % (cx + 5 * s, cy - 9 * s, cx + 13 * s, cy - 20 * s), PINK, 3.5 * s),
                     shine(cx - 13 * s, cy, 6 * s, 9 * s, 3 * s)])


def waffle_shape(cx, cy, w, h, fill=WAFFLE, dark=WAFFLE_DARK):
    out = [rect(cx - w / 2, cy - h / 2, w, h, fill, min(w, h) * 0.22)]
    for i in range(1, 4):
        x = cx - w / 2 + w * i / 4
        out.append(line("M%g %g L%g %g" % (x, cy - h / 2 + 3, x, cy + h / 2 - 3), dark, max(1.5, w / 30)))
        y = cy - h / 2 + h * i / 4
        out.append(line("M%g %g L%g %g" % (cx - w / 2 + 3, y, cx + w / 2 - 3, y), dark, max(1.5, w / 30)))
    return out


def waffle_machine():
    w, h = 200, 44
    svg("Waffle machine", w, h, [rect(3, 6, w - 6, h - 10, PURPLE, 10), rect(3, 6, w - 6, 8, "#6a3fb0", 4, edge=""),
                                 shine(12, 18, w - 24, 5, 2), circle(100, 28, 6, YELLOW, THIN)])
    svg("Griddle", 80, 60, [rect(4, 14, 72, 42, STEEL_DARK, 10), rect(10, 20, 60, 30, STEEL_DEEP, 6, edge="")] +
        [rect(13 + 15 * i, 23 + 8 * j, 11, 5, "#4b555e", 2, edge="") for i in range(4) for j in range(3)])
    svg("Griddle lid", 80, 60, [rect(4, 4, 72, 40, STEEL, 12), rect(30, 0, 20, 8, CHAR, 3, THIN), shine(12, 10, 56, 6, 3)])
    svg("Closed griddle", 80, 60, [rect(4, 14, 72, 42, STEEL_DARK, 10), rect(4, 8, 72, 30, STEEL, 12), rect(30, 2, 20, 8, CHAR, 3, THIN),
                                   shine(12, 14, 56, 5, 3)] + [puff(24, 12, 6, WHITE, 0.7), puff(58, 8, 5, WHITE, 0.6)])
    svg("batter", 60, 40, [ellipse(30, 20, 26, 15, "#f7dc9a", THIN), ellipse(24, 15, 8, 4, WHITE, edge="", extra='opacity="0.5"')])
    svg("Waffle", 60, 45, waffle_shape(30, 22.5, 50, 36))
    # The batter jug
    svg("Batter", 100, 80, [path("M28 14 L72 14 L78 74 L22 74 Z", WHITE), rect(24, 40, 52, 30, "#f7dc9a", 4, edge=""),
                            path("M72 26 Q94 30 82 56", "none", extra='stroke="#000000" stroke-opacity="0.3" stroke-width="6"'),
                            rect(24, 8, 52, 10, BLUE, 4), shine(30, 20, 6, 44, 3)])
    svg("batter drip", 30, 30, [path("M15 2 Q24 16 15 28 Q6 16 15 2 Z", "#f7dc9a", THIN)])
    tray("Waffle topping tray", 120, 100, bowl(34, 40, 48, 22, WHITE, HONEY) +
         [circle(74 + dx, 36 + dy, 8, BERRY if (dx + dy) % 2 == 0 else BERRY_BLUE, THIN) for dx, dy in ((0, 0), (14, 2), (7, -10), (21, -8), (28, 4))])


def dustbin():
    w, h = 120, 140
    svg("Dustbin", w, h, [path("M18 30 L102 30 L94 134 L26 134 Z", "#6d9e4f"), rect(10, 18, 100, 16, "#4f7d36", 6),
                          rect(46, 6, 28, 14, "#4f7d36", 5), line("M44 50 L48 118", "#3e6a2a", 4),
                          line("M60 50 L60 118", "#3e6a2a", 4), line("M76 50 L72 118", "#3e6a2a", 4)])


def storage():
    w, h = 160, 120
    shelf = [rect(8, 20, w - 16, 12, WOOD, 4), rect(8, 78, w - 16, 12, WOOD, 4), rect(10, 20, 10, 96, WOOD_DARK, 3),
             rect(w - 20, 20, 10, 96, WOOD_DARK, 3), rect(8, 104, w - 16, 12, WOOD, 4)]
    svg("Storage shelf (empty)", w, h, shelf)
    svg("Storage shelf", w, h, shelf + [rect(30, 52, 100, 26, CREAM, 8, THIN)])


def states():
    """The overlays every machine shares for its state (tinted white by the scenes)."""
    w, h = 100, 30
    svg("Cooking", w, h, [rect(2, 4, w - 4, h - 8, "#ffb84d", 11), rect(6, 8, (w - 12) * 0.55, h - 16, YELLOW, 7, edge="")] +
        [puff(20 + 28 * i, 15, 5, WHITE, 0.75) for i in range(3)])
    svg("Ready", w, h, [rect(2, 3, w - 4, h - 6, GREEN, 12), shine(12, 6, w - 24, 4, 2), tick(50, 14, 16)])
    svg("Burned", w, h, [rect(2, 4, w - 4, h - 8, CHAR, 11)] + [puff(20 + 30 * i, 14, 6, "#7b6e66", 0.9) for i in range(3)])
    svg("Off the heat", w, h, [rect(2, 4, w - 4, h - 8, BLUE, 11), rect(38, 9, 8, 12, WHITE, 2, edge=""), rect(54, 9, 8, 12, WHITE, 2, edge="")])
    svg("Flame", 55, 35, [flame(14, 33, 16, 26), flame(28, 34, 20, 33), flame(42, 33, 16, 26)])
    svg("Queued", 60, 40, [circle(30, 20, 17, GREEN, THIN), tick(30, 20, 18)])
    svg("Tapped", 130, 110, [rect(4, 4, 122, 102, WHITE, 20, edge="", extra='opacity="0.45"')])
    # The round timers of pots and bowls, white so the scenes tint them.
    svg("Timer", 56, 56, [circle(28, 28, 26, WHITE, edge="")])
    svg("Timer fill", 56, 56, [circle(28, 28, 21, WHITE, edge="")])
    svg("ring", 80, 80, [circle(40, 40, 33, "none", edge="", extra='stroke="#ffffff" stroke-width="12"')])
    svg("ring fill", 80, 80, [circle(40, 40, 33, "none", edge="", extra='stroke="#ffffff" stroke-width="9"')])
    svg("BURNT", 140, 45, [rect(4, 4, 132, 37, CHAR, 16)] + [puff(30 + 40 * i, 22, 9, "#8a7d74", 0.95) for i in range(3)])


# ---------------------------------------------------------------- dishes and foods
def plate(w, h):
    """A white plate seen a little from above."""
    return [ellipse(w / 2, h * 0.7, w * 0.46, h * 0.24, WHITE), ellipse(w / 2, h * 0.68, w * 0.34, h * 0.15, "#eef3f6", edge="")]


def chips(cx, cy, s):
    out = []
    for i, (dx, a) in enumerate(((-22, -14), (-10, -4), (2, 8), (14, -10), (24, 12), (-2, -18), (10, 2))):
        out.append('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s" %s transform="rotate(%g %g %g)"/>' % (
            cx + dx * s - 4 * s, cy - 26 * s, 8 * s, 34 * s, 2 * s, CHIP if i % 2 == 0 else "#ffe07a", THIN, a, cx + dx * s, cy))
    return out


def chips_dish(name, sauce):
    # A red paper cone of chips, filling the dish's frame so it reads in an order bubble.
    w, h = 180, 120
    body = [ellipse(90, 104, 70, 13, WHITE)]
    body += chips(90, 52, 1.9)
    body += [path("M40 44 L140 44 L122 110 L58 110 Z", RED), rect(38, 38, 104, 14, RED_DARK, 5, edge=""),
             path("M76 62 L104 62 L98 94 L82 94 Z", WHITE, edge="", extra='opacity="0.85"')]
    if sauce:
        color = SAUCE_RED if sauce == "red" else CHUTNEY
        body += [path("M56 34 Q90 2 124 32 Q110 46 96 40 Q84 50 72 40 Q62 46 56 34 Z", color, THIN),
                 ellipse(82, 22, 8, 4, WHITE, edge="", extra='opacity="0.45"')]
    svg(name, w, h, body)


def waffle_dish(name, honey, berries):
    w, h = 180, 120
    body = [ellipse(90, 96, 84, 20, WHITE), ellipse(90, 94, 64, 12, "#eef3f6", edge="")] + waffle_shape(90, 62, 124, 74)
    if honey:
        body += [path("M36 40 Q90 20 144 42 Q140 58 128 52 Q120 76 112 54 Q98 66 90 52 Q76 74 70 52 Q54 62 36 40 Z", HONEY, THIN)]
    if berries:
        body += [circle(62 + dx, 36 + dy, 11, BERRY if i % 2 == 0 else BERRY_BLUE, THIN) for i, (dx, dy) in
                 enumerate(((0, 0), (20, -8), (40, 0), (58, -6), (30, 10)))]
        body += [path("M86 24 Q96 10 108 20 Q98 26 86 24 Z", LEAF, THIN)]
    svg(name, w, h, body)


def dishes():
    chips_dish("POTATO CHIPS", None)
    chips_dish("POTATO CHIPS RED SAUCE", "red")
    chips_dish("CHIPS + GREEN CHATINI", "green")
    waffle_dish("WAFFLE", False, False)
    waffle_dish("WAFFLE + HONEY", True, False)
    waffle_dish("WAFFLE HONEY BERRIES", True, True)
    coconut_water("COCONUT WATER", 180, 120)


def foods():
    """The foods as icons (the recipe book, the trays' picks), 100 x 100."""
    s = 100
    svg("Coconut", s, s, coconut(50, 54, 36, cut=True))
    svg("Potato", s, s, [potato(50, 54, 2.3)])
    svg("Red Sauce", s, s, bowl(50, 52, 70, 30, WHITE, SAUCE_RED))
    svg("Green Chatani", s, s, bowl(50, 52, 70, 30, WHITE, CHUTNEY))
    svg("Honey", s, s, [path("M26 36 L74 36 L80 88 L20 88 Z", HONEY), rect(22, 24, 56, 16, BROWN, 6),
                        shine(30, 44, 8, 36, 4)])
    svg("Berries", s, s, [circle(34, 58, 16, BERRY), circle(64, 60, 16, BERRY_BLUE), circle(50, 36, 15, BERRY),
                          path("M46 20 Q54 8 64 18 Q54 22 46 20 Z", LEAF, THIN)])


# ---------------------------------------------------------------- interface
def ui():
    svg("Gem", 100, 100, [poly([(50, 8), (88, 36), (50, 94), (12, 36)], "#34c6e8"),
                          poly([(50, 8), (66, 36), (50, 94), (34, 36)], "#7fe0f5", edge=""),
                          poly([(12, 36), (88, 36), (50, 8)], "#a8eeff", edge=""), shine(36, 16, 10, 6, 3)])
    svg("Star", 100, 100, [poly(star_points(50, 54, 46, 20), YELLOW), poly(star_points(50, 54, 30, 13), "#ffe680", edge="")])
    svg("Star empty", 100, 100, [poly(star_points(50, 54, 46, 20), "#c9c2b8"), poly(star_points(50, 54, 30, 13), "#ddd7ce", edge="")])
    svg("Key", 100, 100, [circle(32, 50, 22, GOLD), circle(32, 50, 9, "#fff4dc", THIN), rect(50, 44, 42, 12, GOLD, 4),
                          rect(72, 54, 8, 14, GOLD, 2), rect(84, 54, 8, 10, GOLD, 2)])
    svg("Clock", 100, 100, [circle(50, 54, 40, WHITE), circle(50, 54, 32, "#fff8ea", THIN), rect(44, 6, 12, 10, RED, 3),
                            line("M50 54 L50 32", INK, 5), line("M50 54 L66 62", INK, 5), circle(50, 54, 4, RED, edge="")])
    svg("Customer", 100, 100, [circle(50, 36, 22, SKIN), path("M14 96 Q14 60 50 60 Q86 60 86 96 Z", BLUE),
                               path("M28 30 Q32 10 50 12 Q68 10 72 30 Q60 22 50 24 Q40 22 28 30 Z", BROWN_DARK, edge="")])
    svg("Dish", 100, 100, [ellipse(50, 66, 44, 20, WHITE), ellipse(50, 64, 32, 12, "#eef3f6", edge=""),
                           path("M22 60 Q22 28 50 28 Q78 28 78 60 Z", STEEL), circle(50, 24, 6, STEEL_DARK), shine(32, 36, 14, 6, 3)])
    svg("Pause", 100, 100, [circle(50, 50, 44, ORANGE), shine(26, 14, 48, 10, 5), rect(34, 30, 11, 40, WHITE, 3, edge=""),
                            rect(55, 30, 11, 40, WHITE, 3, edge="")])
    svg("Recipe book", 100, 100, [rect(16, 12, 70, 80, RED, 8), rect(16, 12, 14, 80, RED_DARK, 6, edge=""),
                                  rect(36, 26, 40, 24, CREAM, 4, THIN), line("M44 34 L68 34", BROWN, 3), line("M44 42 L62 42", BROWN, 3)])
    svg("Lollipop", 100, 100, [rect(46, 52, 8, 44, WHITE, 3), circle(50, 36, 30, PINK),
                               line("M50 36 m-18 0 a18 18 0 1 1 18 18 a10 10 0 1 1 -8 -12", WHITE, 5)])
    svg("No burn", 100, 100, [flame(50, 88, 50, 74), circle(50, 54, 42, "none", extra='stroke="#e0301e" stroke-width="8"'),
                              line("M22 26 L78 82", "#e0301e", 8)])
    svg("No waste", 100, 100, [path("M26 30 L74 30 L68 90 L32 90 Z", "#6d9e4f"), rect(20, 20, 60, 12, "#4f7d36", 5),
                               circle(50, 56, 42, "none", extra='stroke="#e0301e" stroke-width="8"'), line("M22 28 L78 84", "#e0301e", 8)])
    svg("No burn booster", 100, 100, [circle(50, 50, 46, BLUE), flame(50, 80, 40, 56, WHITE, "#cfe8ff"), line("M24 24 L76 76", "#e0301e", 8)])
    svg("Extra tip", 100, 100, [circle(50, 50, 46, GREEN), circle(50, 50, 26, GOLD), circle(50, 50, 18, YELLOW, THIN),
                                rect(70, 14, 12, 26, WHITE, 3, edge=""), rect(63, 21, 26, 12, WHITE, 3, edge="")])
    svg("Instant cook", 100, 100, [circle(50, 50, 46, PURPLE), poly([(56, 10), (28, 56), (48, 56), (42, 90), (74, 42), (54, 42)], YELLOW)])
    svg("Confetti", 100, 100, [rect(10 + (i * 37) % 80, 8 + (i * 53) % 80, 10, 6, c, 2, edge="",
                                    extra='transform="rotate(%d %d %d)"' % ((i * 47) % 180, 15 + (i * 37) % 80, 11 + (i * 53) % 80))
                               for i, c in enumerate([RED, YELLOW, BLUE, GREEN, PINK, PURPLE, ORANGE, "#34c6e8"] * 2)])
    svg("Cross", 100, 100, [circle(50, 50, 44, RED), line("M32 32 L68 68", WHITE, 11), line("M68 32 L32 68", WHITE, 11)])
    svg("Ribbon", 300, 80, [poly([(0, 24), (40, 24), (40, 72), (0, 72), (16, 48)], RED_DARK),
                            poly([(300, 24), (260, 24), (260, 72), (300, 72), (284, 48)], RED_DARK),
                            rect(26, 8, 248, 56, RED, 10), shine(36, 14, 228, 8, 4)])
    svg("PanelFrame", 200, 200, [rect(4, 4, 192, 192, CREAM, 26, extra='stroke="#c98b4f" stroke-width="8"'),
                                 rect(16, 16, 168, 16, WHITE, 8, edge="", extra='opacity="0.6"')])
    svg("Button", 200, 80, [rect(4, 8, 192, 68, "#d9731f", 24, edge=""), rect(4, 4, 192, 64, ORANGE, 24), shine(20, 10, 160, 12, 6)])
    svg("Energy", 100, 100, [circle(50, 50, 44, "#2bb673"), poly([(58, 12), (30, 56), (48, 56), (40, 90), (72, 42), (54, 42)], YELLOW)])


def boosters_and_marks():
    # The boosters under the names the result and start screens use.
    no_burn = [circle(50, 50, 46, BLUE), flame(50, 80, 40, 56, WHITE, "#cfe8ff"), line("M24 24 L76 76", "#e0301e", 8)]
    tip = [circle(50, 50, 46, GREEN), circle(50, 50, 26, GOLD), circle(50, 50, 18, YELLOW, THIN),
           rect(70, 14, 12, 26, WHITE, 3, edge=""), rect(63, 21, 26, 12, WHITE, 3, edge="")]
    instant = [circle(50, 50, 46, PURPLE), poly([(56, 10), (28, 56), (48, 56), (42, 90), (74, 42), (54, 42)], YELLOW)]
    for name, body in (("No Burn", no_burn), ("Extra Tip", tip), ("Instant Cook", instant)):
        svg(name, 100, 100, body)
    svg("Booster Frame", 100, 100, [rect(5, 5, 90, 90, "none", 22, edge="", extra='stroke="#ffffff" stroke-width="8"')])
    # Drawn light: the scenes tint them (gold for a win, grey for a loss, red for the stamp).
    svg("You Win", 120, 120, [path("M30 16 L90 16 L86 56 Q60 84 34 56 Z", WHITE, THIN),
                              path("M30 24 Q8 24 14 44 Q20 56 34 56", "none", extra='stroke="#ffffff" stroke-width="7"'),
                              path("M90 24 Q112 24 106 44 Q100 56 86 56", "none", extra='stroke="#ffffff" stroke-width="7"'),
                              rect(52, 70, 16, 20, "#f2f2f2", 3, THIN), rect(34, 90, 52, 14, WHITE, 5, THIN),
                              poly(star_points(60, 40, 14, 6), "#e6e6e6", edge=""), shine(40, 22, 8, 26, 4)])
    svg("Level Failed", 120, 120, [ellipse(60, 64, 50, 36, WHITE), ellipse(60, 62, 36, 24, "#ececec", edge=""),
                                   line("M48 28 L62 52 L52 70 L66 98", "#9a9a9a", 4)])
    svg("Stamp", 120, 120, [circle(60, 60, 52, "none", edge="", extra='stroke="#ffffff" stroke-width="9"'),
                            circle(60, 60, 40, "none", edge="", extra='stroke="#ffffff" stroke-width="4"'),
                            line("M40 40 L80 80 M80 40 L40 80", WHITE, 10)])
    svg("Dish Burned", 120, 100, [ellipse(60, 72, 54, 22, WHITE), ellipse(60, 66, 34, 16, CHAR)] +
        [puff(40 + 20 * i, 36 - 6 * (i % 2), 9, "#7b6e66", 0.9) for i in range(3)])
    svg("Dish Thrown", 120, 100, [path("M34 30 L86 30 L80 96 L40 96 Z", "#6d9e4f"), rect(28, 22, 64, 12, "#4f7d36", 5),
                                  ellipse(60, 18, 26, 8, WHITE, extra='transform="rotate(-12 60 18)"')])
    svg("SoundOn", 100, 100, [circle(50, 50, 47, ORANGE), path("M20 40 L34 40 L54 24 L54 76 L34 60 L20 60 Z", WHITE, THIN),
                              line("M64 38 Q72 50 64 62", WHITE, 6), line("M72 30 Q86 50 72 70", WHITE, 6)])
    svg("MusicOn", 100, 100, [circle(50, 50, 47, ORANGE), rect(38, 24, 7, 44, WHITE, 3, edge=""), path("M38 24 L72 16 L72 30 L45 37 Z", WHITE, edge=""),
                              ellipse(33, 70, 12, 9, WHITE, edge=""), rect(66, 18, 7, 42, WHITE, 3, edge=""), ellipse(61, 62, 12, 9, WHITE, edge="")])


CHOCO = "#7b4a2a"
CHOCO_LIGHT = "#a66a3f"
VANILLA = "#fff1c9"
PISTA = "#a8d672"
CURRANT = "#7a2e6e"
CHEESE = "#ffd86b"
CRUST = "#e9b35f"


def counter_base(name, w, h, fill, dark):
    svg(name, w, h, [rect(3, 6, w - 6, h - 10, fill, 10), rect(3, 6, w - 6, 8, dark, 4, edge=""),
                     shine(12, 18, w - 24, 5, 2), circle(w / 2, 28, 6, YELLOW, THIN)])


def mug(cx, cy, k, fill=CHOCO):
    return [rect(cx - 20 * k, cy - 18 * k, 40 * k, 40 * k, WHITE, 8 * k),
            path("M%g %g Q%g %g %g %g" % (cx + 20 * k, cy - 8 * k, cx + 36 * k, cy, cx + 20 * k, cy + 12 * k), "none",
                 extra='stroke="#000000" stroke-opacity="0.25" stroke-width="%g"' % (6 * k)),
            ellipse(cx, cy - 16 * k, 18 * k, 5 * k, fill, THIN),
            puff(cx - 4 * k, cy - 34 * k, 7 * k, WHITE, 0.7)]


def pizza(cx, cy, rx, ry, topping, side=None):
    out = [ellipse(cx, cy, rx, ry, CRUST), ellipse(cx, cy - 2, rx * 0.84, ry * 0.8, "#e2492e", edge=""),
           ellipse(cx, cy - 2, rx * 0.74, ry * 0.68, CHEESE, edge="")]
    spots = ((-0.4, -0.2), (0.1, -0.45), (0.45, 0.05), (-0.1, 0.3), (0.3, 0.4), (-0.5, 0.25))
    for i, (dx, dy) in enumerate(spots):
        x, y = cx + dx * rx, cy + dy * ry
        if topping == "veg":
            out.append(circle(x, y, rx * 0.07, GREEN if i % 2 else "#e2492e", edge=""))
        else:
            out.append(ellipse(x, y, rx * 0.1, ry * 0.1, "#c98b4f", edge=""))
    if side == "salad":
        out += [ellipse(cx + rx * 0.95, cy + ry * 0.55, rx * 0.32, ry * 0.3, WHITE)] + [
            circle(cx + rx * (0.85 + 0.1 * i), cy + ry * (0.42 + 0.05 * (i % 2)), rx * 0.09, LEAF if i != 1 else "#e2492e", edge="")
            for i in range(3)]
    elif side == "garlic":
        out += [rect(cx + rx * 0.62, cy + ry * 0.2, rx * 0.62, ry * 0.5, "#f3c97a", rx * 0.1),
                line("M%g %g L%g %g" % (cx + rx * 0.75, cy + ry * 0.35, cx + rx * 1.1, cy + ry * 0.35), LEAF, 3)]
    return out


def scoops(cx, cy, flavours, k=1.0):
    colours = {"Vanilla": VANILLA, "Pista": PISTA, "BlackCurrent": CURRANT}
    out = [path("M%g %g L%g %g L%g %g L%g %g Z" % (cx - 34 * k, cy, cx + 34 * k, cy, cx + 24 * k, cy + 40 * k, cx - 24 * k, cy + 40 * k), PINK)]
    n = len(flavours)
    for i, f in enumerate(flavours):
        x = cx + (i - (n - 1) / 2) * 26 * k
        y = cy - 6 * k - (8 * k if n == 3 and i == 1 else 0)
        out.append(circle(x, y, 18 * k, colours[f]))
    out.append(circle(cx, cy - 30 * k if n == 3 else cy - 24 * k, 6 * k, "#d6203a", THIN))
    return out


def doughnut(cx, cy, rx, ry, icing=PINK):
    return [ellipse(cx, cy, rx, ry, CRUST), ellipse(cx, cy - ry * 0.08, rx * 0.86, ry * 0.8, icing, edge=""),
            ellipse(cx, cy - ry * 0.05, rx * 0.3, ry * 0.28, "#ffffff", THIN, 'fill-opacity="0"'),
            ellipse(cx, cy - ry * 0.05, rx * 0.28, ry * 0.26, "#f3e0c0", edge="")] + [
        rect(cx + rx * dx, cy + ry * dy, rx * 0.14, ry * 0.1, c, 2, edge="")
        for dx, dy, c in ((-0.6, -0.4, YELLOW), (0.3, -0.6, BLUE), (0.5, 0.1, WHITE), (-0.4, 0.3, GREEN), (0.1, 0.45, YELLOW))]


def second_restaurant():
    counter_base("Hot chocolate machine", 220, 44, BROWN, BROWN_DARK)
    svg("Chocolate pot", 70, 60, [rect(10, 16, 50, 40, STEEL, 10), rect(6, 12, 58, 10, STEEL_DARK, 5),
                                  rect(28, 4, 14, 10, CHAR, 4, THIN), shine(16, 26, 8, 22, 4)])
    svg("Hot chocolate", 150, 120, mug(68, 70, 1.8))
    counter_base("Doughnut maker", 240, 44, PINK, "#d85a92")
    svg("steam", 90, 22, [puff(20, 12, 8, WHITE, 0.8), puff(46, 10, 9, WHITE, 0.8), puff(72, 12, 8, WHITE, 0.8)])
    svg("Doughnut bowl", 62, 55, [path("M4 18 L58 18 Q56 52 31 52 Q6 52 4 18 Z", STEEL_DARK), ellipse(31, 18, 27, 7, GOLD, THIN)])
    svg("cooking", 45, 18, [circle(10, 10, 4, WHITE, edge="", extra='opacity="0.8"'), circle(22, 7, 3, WHITE, edge="", extra='opacity="0.8"'),
                            circle(34, 11, 4, WHITE, edge="", extra='opacity="0.8"')])
    svg("Doughnut", 160, 120, doughnut(80, 64, 66, 46))
    svg("Ice-cream cups", 420, 50, [rect(3, 10, 414, 36, "#7fd3e6", 12), rect(3, 10, 414, 8, "#4fb3cc", 4, edge="")] +
        [path("M%g 16 L%g 16 L%g 40 L%g 40 Z" % (30 + 80 * i, 70 + 80 * i, 64 + 80 * i, 36 + 80 * i), PINK, THIN) for i in range(5)])
    tray("Scoop tray", 120, 100, [ellipse(30, 42, 16, 12, VANILLA), ellipse(60, 40, 16, 12, PISTA), ellipse(90, 42, 16, 12, CURRANT)])
    tray("Pizza base tray", 120, 100, [ellipse(60, 44, 42, 14, CRUST), ellipse(60, 36, 42, 14, "#f3d79b")])
    tray("Pizza side tray", 120, 100, [rect(16, 28, 40, 20, "#f3c97a", 6), ellipse(86, 40, 22, 12, WHITE),
                                       circle(80, 36, 6, LEAF, edge=""), circle(92, 38, 6, LEAF, edge="")])
    w, h = 120, 100
    svg("Oven", w, h, [rect(4, 6, w - 8, h - 12, "#d8dee3"), rect(4, 6, w - 8, 16, STEEL_DARK, 6, edge=""),
                       rect(16, 30, w - 32, 48, CHAR, 10), rect(22, 36, w - 44, 36, "#5a3b2a", 7, edge=""),
                       rect(30, 24, w - 60, 5, STEEL_DEEP, 2, edge=""), circle(24, 14, 4, YELLOW, edge=""),
                       circle(40, 14, 4, RED, edge=""), shine(24, 40, w - 48, 5, 2)])
    svg("Oven fire", 90, 14, [flame(10 + 14 * i, 14, 12, 13, WHITE, "#fff2c0") for i in range(6)])
    svg("Veg pizza", 180, 120, pizza(90, 64, 80, 48, "veg"))
    svg("Veg pizza + salad", 180, 120, pizza(76, 60, 66, 42, "veg", "salad"))
    svg("Veg pizza garlic bread", 180, 120, pizza(76, 60, 66, 42, "veg", "garlic"))
    svg("Chicken pizza", 180, 120, pizza(90, 64, 80, 48, "chicken"))
    svg("Chicken pizza + salad", 180, 120, pizza(76, 60, 66, 42, "chicken", "salad"))
    svg("Chicken pizza + garlic", 180, 120, pizza(76, 60, 66, 42, "chicken", "garlic"))
    for names in (["Vanilla"], ["Pista"], ["BlackCurrent"], ["Vanilla", "Pista"], ["Vanilla", "BlackCurrent"],
                  ["Pista", "BlackCurrent"], ["Vanilla", "Pista", "BlackCurrent"]):
        label = {("Vanilla", "Pista"): "Vanilla pista", ("Vanilla", "BlackCurrent"): "Vanilla BlackCurrent",
                 ("Pista", "BlackCurrent"): "Pista BlackCurrent", ("Vanilla", "Pista", "BlackCurrent"): "Vanilla Pista Currant"}
        svg(label.get(tuple(names), names[0]), 180, 120, scoops(90, 64, names, 1.3))
    svg("Garlic bread", 100, 100, [rect(14, 34, 72, 36, "#f3c97a", 12), line("M26 46 L74 46", LEAF, 4), line("M30 58 L70 58", "#fff4dc", 4)])
    svg("Salad", 100, 100, bowl(50, 50, 76, 30, WHITE, LEAF) + [circle(40, 44, 6, "#e2492e", edge=""), circle(60, 42, 5, YELLOW, edge="")])


def grilled(kind, cx, cy, k):
    if kind == "fish":
        return [path("M%g %g Q%g %g %g %g Q%g %g %g %g Z" % (cx - 50 * k, cy, cx - 5 * k, cy - 30 * k, cx + 38 * k, cy,
                                                         cx - 5 * k, cy + 30 * k, cx - 50 * k, cy), "#d9a066"),
                poly([(cx + 34 * k, cy), (cx + 60 * k, cy - 22 * k), (cx + 60 * k, cy + 22 * k)], "#c98b4f"),
                circle(cx - 32 * k, cy - 6 * k, 4 * k, INK, edge="")] + [
            line("M%g %g L%g %g" % (cx + (i * 18 - 24) * k, cy - 18 * k, cx + (i * 18 - 32) * k, cy + 18 * k), "#8a5a33", 4 * k)
            for i in range(3)]
    return [ellipse(cx, cy, 44 * k, 22 * k, "#e0573a"), circle(cx - 44 * k, cy - 12 * k, 14 * k, "#e0573a"),
            circle(cx + 44 * k, cy - 12 * k, 14 * k, "#e0573a"), line("M%g %g L%g %g" % (cx - 20 * k, cy - 4 * k, cx + 20 * k, cy - 4 * k), "#b63c27", 4 * k),
            line("M%g %g L%g %g" % (cx - 14 * k, cy + 8 * k, cx + 14 * k, cy + 8 * k), "#b63c27", 4 * k),
            circle(cx - 8 * k, cy - 16 * k, 3 * k, INK, edge=""), circle(cx + 8 * k, cy - 16 * k, 3 * k, INK, edge="")]


def third_restaurant():
    counter_base("Soda freezer", 240, 44, "#7fd3e6", "#4fb3cc")
    svg("Soda bottle", 62, 55, [rect(4, 10, 54, 42, "#bfe8ff", 10), rect(4, 10, 54, 10, "#8fd0f0", 5, edge=""), shine(10, 24, 6, 22, 3)])
    soda = [rect(58, 26, 44, 86, "#54c3e8", 12), rect(70, 6, 20, 24, "#54c3e8", 6), rect(68, 2, 24, 8, RED, 3, THIN),
            rect(58, 54, 44, 26, WHITE, 0, edge=""), shine(64, 34, 8, 60, 4)]
    svg("Soda", 160, 120, soda)
    counter_base("Custard maker", 240, 44, YELLOW, GOLD)
    svg("Custard bowl", 62, 55, [path("M4 18 L58 18 Q56 52 31 52 Q6 52 4 18 Z", WHITE), ellipse(31, 18, 27, 7, "#fbe3a0", THIN)])
    svg("Custard", 160, 120, [ellipse(80, 100, 60, 14, WHITE), path("M40 96 L50 40 L110 40 L120 96 Z", "#ffd978"),
                              ellipse(80, 40, 30, 9, "#b8742f"), path("M56 44 Q60 60 64 46 Q70 64 76 46", "none",
                                                                      extra='stroke="#b8742f" stroke-width="6"')])
    w, h = 120, 100
    svg("Grill", w, h, [rect(6, 30, w - 12, 60, CHAR, 10), rect(12, 22, w - 24, 16, STEEL_DARK, 6)] +
        [line("M%g 26 L%g 34" % (18 + 14 * i, 18 + 14 * i), "#3b302b", 3) for i in range(7)] +
        [rect(14, 92, 10, 8, STEEL_DEEP, 2, THIN), rect(w - 24, 92, 10, 8, STEEL_DEEP, 2, THIN), circle(w / 2, 62, 8, RED, THIN)])
    tray("Grill tray", 120, 100, grilled("fish", 60, 38, 0.5))
    tray("Grill topping tray", 120, 100, bowl(34, 40, 48, 22, WHITE, "#9bd46b") + bowl(86, 40, 48, 22, WHITE, "#fff8e8"))
    tray("Bread tray", 120, 100, [rect(22, 22, 36, 26, "#f3c97a", 10), rect(62, 22, 36, 26, "#f3c97a", 10)])
    tray("Cheese tray", 120, 100, [poly([(24, 48), (60, 18), (96, 48)], CHEESE), circle(52, 38, 4, "#f2b233", edge=""),
                                   circle(70, 40, 3, "#f2b233", edge="")])
    svg("Ham cooker", 140, 110, [rect(6, 30, 128, 72, "#e4573d", 14), rect(14, 38, 112, 40, CHAR, 8),
                                 rect(14, 16, 112, 18, STEEL_DARK, 8), circle(30, 90, 5, YELLOW, edge="")])
    svg("Ham cooking", 140, 110, [rect(6, 30, 128, 72, "#e4573d", 14), rect(14, 38, 112, 40, CHAR, 8),
                                  rect(14, 16, 112, 18, STEEL_DARK, 8), ellipse(70, 58, 40, 12, "#f49aa0"),
                                  puff(50, 12, 8, WHITE, 0.7), puff(90, 10, 7, WHITE, 0.7), circle(30, 90, 5, ORANGE, edge="")])
    svg("Ham ready", 140, 110, [rect(6, 30, 128, 72, "#e4573d", 14), rect(14, 38, 112, 40, CHAR, 8),
                                rect(14, 16, 112, 18, STEEL_DARK, 8), ellipse(70, 58, 40, 12, "#d9646c"),
                                circle(30, 90, 5, GREEN, edge="")])
    svg("Empty soup bowl", 110, 90, [path("M8 34 L102 34 Q98 86 55 86 Q12 86 8 34 Z", "#f7f2e8"), ellipse(55, 34, 47, 10, "#e8e0d0", THIN)])
    svg("Clam soup cooking", 110, 90, [path("M8 34 L102 34 Q98 86 55 86 Q12 86 8 34 Z", "#f7f2e8"),
                                       ellipse(55, 34, 47, 10, "#f3e2b8", THIN), puff(40, 16, 8, WHITE, 0.7), puff(70, 12, 7, WHITE, 0.7)])
    svg("Clam soup ready", 110, 90, [path("M8 34 L102 34 Q98 86 55 86 Q12 86 8 34 Z", "#f7f2e8"),
                                     ellipse(55, 34, 47, 10, "#f0d89a", THIN), ellipse(45, 32, 8, 4, "#c9b08a", edge=""),
                                     ellipse(66, 34, 8, 4, "#c9b08a", edge="")])
    svg("Clamp Soup", 180, 120, [ellipse(90, 104, 70, 13, WHITE), path("M28 50 L152 50 Q146 110 90 110 Q34 110 28 50 Z", "#f7f2e8"),
                                 ellipse(90, 50, 62, 14, "#f0d89a", THIN), ellipse(74, 48, 12, 6, "#c9b08a", THIN),
                                 ellipse(104, 50, 12, 6, "#c9b08a", THIN), circle(90, 44, 4, LEAF, edge="")])
    plate_ = [ellipse(90, 96, 84, 20, WHITE), ellipse(90, 94, 64, 12, "#eef3f6", edge="")]
    mayo = {"green": "#9bd46b", "white": "#fff8e8"}
    svg("Fish", 180, 120, plate_ + grilled("fish", 90, 66, 1.2))
    svg("Fish + Green Mayo", 180, 120, plate_ + grilled("fish", 90, 66, 1.2) + [ellipse(70, 60, 22, 9, mayo["green"], THIN)])
    svg("Fish + White Mayo", 180, 120, plate_ + grilled("fish", 90, 66, 1.2) + [ellipse(70, 60, 22, 9, mayo["white"], THIN)])
    svg("Fish green+white mayo", 180, 120, plate_ + grilled("fish", 90, 66, 1.2) +
        [ellipse(60, 60, 18, 8, mayo["green"], THIN), ellipse(96, 62, 18, 8, mayo["white"], THIN)])
    onion = [circle(56 + 12 * i, 50, 7, "#f4e1f0", THIN) for i in range(3)]
    pine = [rect(104, 50, 16, 16, "#ffd23f", 3, THIN), rect(122, 54, 16, 16, "#ffd23f", 3, THIN)]
    svg("Lobster", 180, 120, plate_ + grilled("lobster", 90, 68, 1.1))
    svg("Lobster + Onions", 180, 120, plate_ + grilled("lobster", 90, 68, 1.1) + onion)
    svg("Lobster + pineapple", 180, 120, plate_ + grilled("lobster", 90, 68, 1.1) + pine)
    svg("Lobster onion pineapple", 180, 120, plate_ + grilled("lobster", 90, 68, 1.1) + onion + pine)
    bread = [rect(30, 56, 120, 40, "#f3c97a", 18), rect(30, 56, 120, 12, "#d9a45f", 8, edge="")]
    ham = [rect(36, 44, 108, 16, "#f49aa0", 8, THIN)]
    cheese = [poly([(40, 44), (140, 44), (120, 30), (60, 30)], CHEESE)]
    svg("Bread", 180, 120, plate_ + bread)
    svg("Bread + ham", 180, 120, plate_ + bread + ham)
    svg("Bread + ham + cheese", 180, 120, plate_ + bread + ham + cheese)


PLATE = [ellipse(90, 96, 84, 20, WHITE), ellipse(90, 94, 64, 12, "#eef3f6", edge="")]
SAMOSA = "#e9b04f"
WADA = "#c9812f"
IDLI = "#fbf7ee"
SAMBHAR = "#d8772b"
RICE = "#fdfbf5"
NORI = "#2d4a3a"
SALMON = "#ff8c69"
MELON = "#7ddc6a"


def fryer(name, fill, dark, oil=GOLD):
    w, h = 120, 100
    svg(name, w, h, machine_body(w, h, fill, dark) + [
        rect(12, 14, w - 24, 22, STEEL_DARK, 6), rect(16, 18, w - 32, 14, oil, 5, edge=""),
        line("M24 24 Q30 20 36 24 M52 26 Q58 22 64 26 M80 24 Q86 20 92 24", "#ffe28a", 2.5),
        circle(26, 66, 8, YELLOW, THIN), circle(48, 66, 8, STEEL, THIN), rect(66, 59, 38, 14, CHAR, 5, THIN)])


def samosas(n, cx, cy, k=1.0, sauce=False):
    out = []
    for i in range(n):
        x = cx + (i - (n - 1) / 2) * 48 * k
        out += [poly([(x - 30 * k, cy + 22 * k), (x, cy - 28 * k), (x + 30 * k, cy + 22 * k)], SAMOSA),
                line("M%g %g L%g %g" % (x - 10 * k, cy + 10 * k, x + 10 * k, cy + 10 * k), "#c98b2f", 3 * k)]
    if sauce:
        out += [ellipse(cx + 58 * k, cy + 18 * k, 18 * k, 10 * k, SAUCE_RED, THIN)]
    return out


def wadas(n, cx, cy, k=1.0, pav=False):
    out = []
    if pav:
        out += [rect(cx - 60 * k, cy - 4 * k, 120 * k, 34 * k, "#f3c97a", 14 * k)]
    for i in range(n):
        x = cx + (i - (n - 1) / 2) * 52 * k
        out += [circle(x, cy, 26 * k, WADA), circle(x, cy, 8 * k, "#f3dca0", THIN)]
    return out


def bowlful(cx, cy, w, fill, depth=0.5):
    return [path("M%g %g L%g %g Q%g %g %g %g Q%g %g %g %g Z" % (cx - w / 2, cy, cx + w / 2, cy, cx + w / 2 - 4, cy + w * depth,
                                                            cx, cy + w * depth, cx - w / 2 + 4, cy + w * depth, cx - w / 2, cy), WHITE),
            ellipse(cx, cy, w / 2, w * 0.12, fill, THIN)]


def fourth_restaurant():
    fryer("Deep fryer", "#e2943b", "#b86d1f")
    svg("Empty shaper", 130, 100, [rect(6, 40, 118, 54, STEEL, 12), rect(16, 48, 44, 36, STEEL_DARK, 8, edge=""),
                                   rect(70, 48, 44, 36, STEEL_DARK, 8, edge="")])
    for n in (1, 2):
        for what in ("samosa", "wada"):
            plural = {("samosa", 1): "samosa", ("samosa", 2): "samosas", ("wada", 1): "wada", ("wada", 2): "wadas"}[(what, n)]
            food = samosas(n, 65, 56, 0.6) if what == "samosa" else wadas(n, 65, 60, 0.6)
            base = [rect(6, 40, 118, 54, STEEL, 12)]
            svg("%d %s shaped" % (n, plural), 130, 100, base + food)
            svg("Shaping %d %s" % (n, plural), 130, 100, base + ['<g opacity="0.55">'] + food + ["</g>"] +
                [line("M20 30 L36 18 M110 30 L94 18", "#ffffff", 4)])
    tray("Raw snack tray", 120, 100, samosas(1, 36, 36, 0.5) + wadas(1, 84, 40, 0.5))
    tray("Topping tray", 120, 100, bowl(34, 40, 48, 22, WHITE, SAUCE_RED) + bowl(86, 40, 48, 22, WHITE, CHUTNEY))
    tray("Pav tray", 120, 100, [rect(20, 22, 38, 26, "#f3c97a", 10), rect(62, 22, 38, 26, "#f3c97a", 10)])
    pot = [rect(10, 40, 120, 62, STEEL_DARK, 16), rect(4, 34, 132, 14, STEEL, 7), rect(0, 50, 14, 10, CHAR, 4, THIN),
           rect(126, 50, 14, 10, CHAR, 4, THIN)]
    svg("Bhaji pot", 140, 110, pot)
    svg("Bhaji cooking", 140, 110, pot + [ellipse(70, 38, 58, 9, SAMBHAR, edge=""), puff(50, 18, 9, WHITE, 0.7), puff(92, 14, 8, WHITE, 0.7)])
    svg("Bhaji ready", 140, 110, pot + [ellipse(70, 38, 58, 9, "#c85f1e", edge=""), circle(56, 36, 3, LEAF, edge=""), circle(84, 38, 3, LEAF, edge="")])
    counter_base("Idli maker", 240, 44, "#9fd3c7", "#6fb3a5")
    svg("Idli bowl", 62, 55, [path("M4 18 L58 18 Q56 52 31 52 Q6 52 4 18 Z", STEEL), ellipse(31, 18, 27, 7, STEEL_DARK, THIN)])
    svg("Idli", 160, 120, [ellipse(80, 100, 66, 14, WHITE)] + [ellipse(52 + 56 * i, 70, 30, 20, IDLI) for i in range(2)] +
        [ellipse(80, 52, 30, 20, IDLI)])
    svg("Done", 40, 25, [rect(2, 2, 36, 21, GREEN, 10), tick(20, 12, 12)])
    counter_base("Juicer", 220, 44, ORANGE, "#d87a16")
    svg("Jug", 50, 40, [path("M8 4 L38 4 L34 38 L12 38 Z", "#dff3ff"), rect(10, 18, 26, 18, "#ffa733", 3, edge=""),
                        path("M38 10 Q48 14 40 26", "none", extra='stroke="#000000" stroke-opacity="0.3" stroke-width="4"')])
    juice = [path("M8 6 L32 6 L28 38 L12 38 Z", "#fff8ec"), rect(10, 14, 20, 22, "#ffa733", 3, edge=""),
             line("M24 2 L28 14", GREEN, 3)]
    svg("Juice", 38, 40, juice)
    svg("Juice cup", 40, 45, [path("M8 6 L32 6 L28 42 L12 42 Z", "#fff8ec")])
    svg("cup place", 60, 12, [ellipse(30, 6, 28, 5, STEEL_DARK, THIN)])
    svg("pouring", 10, 30, [rect(3, 0, 4, 30, "#ffa733", 2, edge="")])
    svg("shine", 40, 15, [ellipse(20, 7, 18, 5, WHITE, edge="", extra='opacity="0.7"')])
    # its dishes
    svg("JUICE", 180, 120, [ellipse(90, 104, 40, 10, WHITE), path("M62 16 L118 16 L110 106 L70 106 Z", "#fff8ec"),
                            rect(66, 36, 48, 66, "#ffa733", 6, edge=""), circle(112, 26, 14, "#ffb84d", THIN), line("M96 4 L104 30", GREEN, 5)])
    idli = [ellipse(62, 74, 34, 22, IDLI), ellipse(112, 74, 34, 22, IDLI)]
    svg("IDLI", 180, 120, PLATE + idli)
    svg("IDLI CHATANI", 180, 120, PLATE + idli + bowlful(90, 46, 44, CHUTNEY))
    svg("IDLI SAMBHAR", 180, 120, PLATE + idli + bowlful(90, 46, 44, SAMBHAR))
    bhaji = bowlful(70, 60, 80, SAMBHAR)
    pav = [rect(112, 60, 52, 34, "#f3c97a", 14), rect(112, 60, 52, 10, "#d9a45f", 6, edge="")]
    svg("BHAJI", 180, 120, PLATE + bowlful(90, 56, 96, SAMBHAR))
    svg("PAV BAHAJI", 180, 120, PLATE + bhaji + pav)
    svg("PAV BHAJI ONION", 180, 120, PLATE + bhaji + pav + [circle(60 + 10 * i, 58, 5, "#f4e1f0", THIN) for i in range(3)])
    svg("SINGLE SAMOSA", 180, 120, PLATE + samosas(1, 90, 62, 1.2))
    svg("SINGLE SAMOSA SAUCE", 180, 120, PLATE + samosas(1, 80, 62, 1.2, True))
    svg("DOUBLE SAMOSA", 180, 120, PLATE + samosas(2, 90, 62, 1.1))
    svg("DOUBLE SAMOSA SAUCE", 180, 120, PLATE + samosas(2, 78, 62, 1.0, True))
    svg("SINGLE WADA", 180, 120, PLATE + wadas(1, 90, 66, 1.3))
    svg("SINGLE WADA PAV", 180, 120, PLATE + wadas(1, 90, 62, 1.3, True))
    svg("DOUBLE WADA", 180, 120, PLATE + wadas(2, 90, 66, 1.2))
    svg("DOUBLE WADA PAV", 180, 120, PLATE + wadas(2, 90, 62, 1.2, True))
    svg("UNFRIED SAMOSA", 180, 120, PLATE + ['<g opacity="0.9">'] + [poly([(54, 88), (90, 28), (126, 88)], "#f6dfa6")] + ["</g>"])
    svg("UNFRIED WADA", 180, 120, PLATE + [circle(90, 66, 32, "#f0dca8"), circle(90, 66, 10, WOOD, THIN)])


def fifth_restaurant():
    fryer("Fryer", "#3f8fd6", "#2a6fa8")
    tray("Fryer tray", 120, 100, [rect(22, 26, 34, 20, SALMON, 6), rect(64, 26, 34, 20, "#f3dca0", 6)])
    counter_base("Cake oven", 240, 44, "#e07fa0", "#c25a80")
    counter_base("Melon soda machine", 240, 44, MELON, "#4fb846")
    counter_base("Refrigerator", 240, 44, "#c9e6f5", "#93c4e0")
    for name, fill in (("Coffee jelly tray", "#6b4226"), ("Sponge cake tray", "#f7d98b"), ("Melon soda bottle", "#bff5b0")):
        svg(name, 62, 55, [rect(4, 12, 54, 40, WHITE, 10), rect(10, 18, 42, 28, fill, 7, edge="")])
    svg("Coffee jelly", 160, 120, [ellipse(80, 104, 54, 12, WHITE), path("M44 30 L116 30 L106 100 L54 100 Z", "#e9f4ff"),
                                   rect(50, 50, 60, 48, "#6b4226", 6, edge=""), ellipse(80, 42, 30, 8, WHITE, THIN)])
    svg("Sponge cake", 160, 120, [ellipse(80, 102, 66, 14, WHITE), rect(30, 46, 100, 52, "#f7d98b", 10),
                                  rect(30, 40, 100, 14, WHITE, 7), circle(80, 34, 8, RED, THIN)])
    svg("Melon soda", 160, 120, [path("M50 20 L110 20 L104 108 L56 108 Z", "#e9fff0"), rect(54, 44, 52, 62, MELON, 4, edge=""),
                                 circle(80, 30, 16, WHITE, THIN), circle(80, 18, 6, RED, THIN), line("M96 4 L90 40", PINK, 4)])
    svg("Serving plate", 100, 110, [ellipse(50, 70, 46, 30, WHITE), ellipse(50, 68, 34, 20, "#eef3f6", edge="")])
    for i in (1, 2, 3):
        svg("Slot %d" % i, 90, 30, [rect(3, 4, 84, 22, STEEL_DARK, 10), rect(10, 9, 70, 12, STEEL_DEEP, 6, edge="")])
    grill = [rect(6, 40, 88, 50, CHAR, 10), rect(10, 30, 80, 14, STEEL_DARK, 6)] + [line("M%g 34 L%g 42" % (18 + 12 * i, 18 + 12 * i), "#3b302b", 3) for i in range(6)]
    svg("Yakitori grill", 100, 100, grill)
    svg("Yakitori grill (cooking)", 100, 100, grill + [flame(30, 40, 16, 16), flame(50, 40, 18, 20), flame(70, 40, 16, 16)])
    def skewer(cx, cy, k, cooked=True):
        c = "#b8652e" if cooked else "#f0a58a"
        return [line("M%g %g L%g %g" % (cx - 60 * k, cy, cx + 60 * k, cy), WOOD, 4 * k)] + [
            circle(cx + (i - 1.5) * 26 * k, cy, 13 * k, c) for i in range(4)]
    svg("Yakitori", 160, 120, skewer(80, 60, 1.0))
    svg("Yakitori (grilling)", 160, 120, skewer(80, 60, 1.0, False) + [puff(60, 30, 8, WHITE, 0.6)])
    sushi_mk = [rect(10, 40, 80, 50, "#d7b98a", 10), rect(16, 46, 68, 38, "#c49d62", 6, edge="")]
    svg("Sushi maker", 100, 100, sushi_mk)
    svg("Sushi maker (rolling)", 100, 100, sushi_mk + [rect(22, 54, 56, 20, NORI, 10)])
    def sushi(cx, cy, k, raw=False):
        return [circle(cx, cy, 22 * k, NORI), circle(cx, cy, 16 * k, RICE, edge=""),
                circle(cx, cy, 7 * k, SALMON if not raw else "#f7c0a8", edge="")]
    svg("Sushi", 160, 120, [sushi(50 + 30 * i, 64, 1.0)[j] for i in range(3) for j in range(3)])
    svg("Sushi (rolling)", 160, 120, [rect(26, 46, 108, 36, NORI, 18), rect(30, 50, 100, 10, RICE, 5, edge="")])
    # dishes
    radish = [rect(126, 62, 30, 12, "#fff8f0", 5, THIN)]
    sauce = [ellipse(40, 66, 18, 9, "#5a3010", THIN)]
    sushi_d = [x for i in range(3) for x in sushi(60 + 30 * i, 66, 1.0)]
    svg("Sushi", 160, 120, [sushi(50 + 30 * i, 64, 1.0)[j] for i in range(3) for j in range(3)])
    svg("Sushi + radish", 180, 120, PLATE + sushi_d + radish)
    svg("Sushi + sauce", 180, 120, PLATE + sushi_d + sauce)
    svg("Sushi sauce radish", 180, 120, PLATE + sushi_d + sauce + radish)
    fish_t = [ellipse(90, 66, 56, 22, "#b8652e"), line("M60 62 Q90 54 120 62", "#7a3a14", 4)]
    svg("BuriTeriyaki", 180, 120, PLATE + fish_t)
    svg("BuriTeriyaki + radish", 180, 120, PLATE + fish_t + radish)
    svg("BuriTeriyaki + sauce", 180, 120, PLATE + fish_t + sauce)
    svg("Teriyaki sauce radish", 180, 120, PLATE + fish_t + sauce + radish)
    egg = [ellipse(62, 52, 14, 10, WHITE, THIN), circle(62, 52, 5, YELLOW, edge="")]
    cabbage = [ellipse(116, 50, 16, 10, "#b5e08a", THIN)]
    ramen = bowlful(90, 44, 130, "#f3c56a", 0.45) + [line("M50 44 Q70 34 90 44 Q110 54 130 44", "#e0a63a", 4)]
    svg("RamenNoodles", 180, 120, ramen)
    svg("Ramen + eggs", 180, 120, ramen + egg)
    svg("Ramen + cabbage", 180, 120, ramen + cabbage)
    svg("Ramen egg cabbage", 180, 120, ramen + egg + cabbage)
    yak = [x for j in range(2) for x in skewer(90, 56 + 22 * j, 0.9)]
    svg("Yakitori", 160, 120, skewer(80, 60, 1.0))
    svg("Yakitori + cabbage", 180, 120, PLATE + yak + [ellipse(150, 66, 18, 10, "#b5e08a", THIN)])
    svg("Yakitori + eggs", 180, 120, PLATE + yak + [ellipse(30, 66, 14, 10, WHITE, THIN), circle(30, 66, 5, YELLOW, edge="")])
    svg("Yakitori egg cabbage", 180, 120, PLATE + yak + [ellipse(150, 66, 18, 10, "#b5e08a", THIN),
                                                         ellipse(30, 66, 14, 10, WHITE, THIN), circle(30, 66, 5, YELLOW, edge="")])
    jelly = [ellipse(90, 104, 50, 11, WHITE), path("M56 24 L124 24 L114 100 L66 100 Z", "#e9f4ff"), rect(62, 44, 56, 54, "#6b4226", 6, edge="")]
    cream = [ellipse(90, 38, 30, 12, WHITE, THIN)]
    mint = [path("M96 24 Q108 12 118 24 Q108 30 96 24 Z", LEAF, THIN)]
    svg("CoffeeJelly", 180, 120, jelly)
    svg("CoffeeJelly + cream", 180, 120, jelly + cream)
    svg("CoffeeJelly + mint", 180, 120, jelly + mint)
    svg("CoffeeJelly cream mint", 180, 120, jelly + cream + mint)
    svg("Spongecake", 180, 120, PLATE + [rect(40, 44, 100, 52, "#f7d98b", 10), rect(40, 38, 100, 14, WHITE, 7), circle(90, 32, 8, RED, THIN)])
    svg("MelonSoda", 180, 120, [path("M60 20 L120 20 L114 108 L66 108 Z", "#e9fff0"), rect(64, 44, 52, 62, MELON, 4, edge=""),
                                circle(90, 30, 16, WHITE, THIN), circle(90, 18, 6, RED, THIN), line("M106 4 L100 40", PINK, 4)])


def more_foods():
    s = 100
    svg("Pineapple", s, s, [ellipse(50, 62, 26, 32, "#ffd23f"), path("M36 32 L44 6 L50 28 L56 4 L64 32 Z", LEAF, THIN),
                            line("M32 52 L68 76 M68 52 L32 76", "#e0a526", 3)])
    svg("Onion", s, s, [path("M50 16 Q86 44 76 72 Q66 92 50 92 Q34 92 24 72 Q14 44 50 16 Z", "#e8b3d6"),
                        line("M50 22 Q40 56 50 90 M50 22 Q60 56 50 90", "#c77fb0", 3)])
    svg("GreenMayo", s, s, bowl(50, 52, 70, 30, WHITE, "#9bd46b"))
    svg("WhiteMayo", s, s, bowl(50, 52, 70, 30, "#dfe7ee", "#fff8e8"))
    svg("Bread Ham", s, s, [rect(14, 40, 72, 34, "#f3c97a", 14), rect(18, 30, 64, 14, "#f49aa0", 7, THIN)])
    svg("Cheese", s, s, [poly([(14, 72), (50, 28), (86, 72)], CHEESE), circle(44, 60, 5, "#f2b233", edge=""), circle(60, 64, 4, "#f2b233", edge="")])
    svg("Clamp soup", s, s, bowlful(50, 44, 80, "#f0d89a"))


def food_icons():
    """The remaining foods as 100 x 100 icons, by kind: a bowl of sauce, a fruit, a piece."""
    sauces = {"Red sauce": SAUCE_RED, "Sambhar": SAMBHAR, "Bhaji": "#c85f1e", "TentsuyuSauce": "#5a3010",
              "WhippedCream": "#fffdf6", "Salasa": "#e2492e", "Mayo": "#fff4c2", "Caramel": "#d9892b",
              "Chocolate": CHOCO, "Rice": RICE, "Ratatouille": "#d9542e", "CremeBrulee": "#f2c46a"}
    for name, c in sauces.items():
        svg(name, 100, 100, bowl(50, 52, 70, 30, WHITE, c))
    fruits = {"Cherry": "#d6203a", "Bluberry": BERRY_BLUE, "Strawberry": "#ef3b4f"}
    for name, c in fruits.items():
        svg(name, 100, 100, [circle(36, 60, 18, c), circle(64, 60, 18, c), circle(50, 38, 17, c),
                             path("M46 20 Q54 8 64 18 Q54 22 46 20 Z", LEAF, THIN)])
    svg("Raw Samosa", 100, 100, [poly([(18, 80), (50, 20), (82, 80)], "#f6dfa6")])
    svg("Raw Wada", 100, 100, [circle(50, 54, 32, "#f0dca8"), circle(50, 54, 10, WOOD, THIN)])
    svg("Pav", 100, 100, [rect(14, 38, 36, 30, "#f3c97a", 12), rect(50, 38, 36, 30, "#f3c97a", 12)])
    svg("WhiteRadish", 100, 100, [path("M30 30 Q50 20 70 30 L56 92 Q50 96 44 92 Z", "#fff8f0"), path("M40 30 L34 8 L50 24 L62 6 L60 30 Z", LEAF, THIN)])
    svg("ChineseCabbage", 100, 100, [ellipse(50, 56, 28, 38, "#d9f0b0"), path("M50 20 Q74 40 62 90", "none", extra='stroke="#8cc45a" stroke-width="4"')])
    svg("BoiledEggs", 100, 100, [ellipse(36, 56, 20, 26, WHITE), ellipse(66, 56, 20, 26, WHITE), circle(66, 56, 9, YELLOW, edge="")])
    svg("MintLeaves", 100, 100, [path("M20 70 Q30 20 70 24 Q70 64 20 70 Z", LEAF), line("M24 66 L62 30", "#3e8a2a", 3)])
    svg("Beer", 100, 100, [rect(26, 24, 42, 66, "#f7b21c", 8), ellipse(47, 24, 24, 10, WHITE), path("M68 40 Q86 44 82 64 Q78 74 68 72", "none",
                                                                                                     extra='stroke="#000000" stroke-opacity="0.3" stroke-width="6"')])
    svg("Coke", 100, 100, [rect(34, 20, 32, 72, "#b3261e", 8), rect(34, 44, 32, 16, WHITE, 0, edge="")])
    svg("Burger", 100, 100, [path("M16 50 Q16 20 50 20 Q84 20 84 50 Z", "#e9a94b"), rect(14, 50, 72, 10, LEAF, 4, edge=""),
                             rect(16, 58, 68, 12, "#7a3a1a", 5), rect(16, 68, 68, 14, "#e9a94b", 7)])
    svg("HotDog", 100, 100, [rect(10, 40, 80, 28, "#e9a94b", 14), rect(14, 36, 72, 16, "#c2452d", 8), line("M22 44 Q34 38 46 44 Q58 50 70 44 Q76 40 80 44", YELLOW, 3)])
    svg("FriedChicken", 100, 100, [path("M24 30 Q50 10 70 34 Q84 56 60 70 L44 84 Q36 90 32 80 L38 66 Q16 56 24 30 Z", "#c87a2a")])
    svg("Fries", 100, 100, chips(50, 56, 1.1) + [path("M24 50 L76 50 L68 90 L32 90 Z", RED)])
    svg("Taco", 100, 100, [path("M12 76 Q50 10 88 76 Z", "#f2c14e"), path("M22 66 Q50 30 78 66", "none", extra='stroke="#6fbf4a" stroke-width="6"')])
    svg("Veg", 100, 100, [circle(36, 56, 16, "#e2492e"), circle(62, 60, 14, GREEN), path("M50 30 Q60 14 72 26 Q60 32 50 30 Z", LEAF, THIN)])
    svg("Chicken", 100, 100, [ellipse(50, 56, 32, 22, "#e9b37a"), rect(70, 40, 22, 8, "#f7efe0", 4, THIN)])
    svg("Churos", 100, 100, [rect(20 + 14 * i, 20, 10, 66, "#d9892b", 5, THIN) for i in range(4)])
    svg("Nachos", 100, 100, [poly([(20, 80), (40, 30), (60, 80)], "#f2c14e"), poly([(44, 80), (64, 26), (84, 80)], "#f2c14e"),
                             ellipse(52, 50, 20, 8, CHEESE, THIN)])
    svg("Quesadilla", 100, 100, [path("M14 70 Q50 20 86 70 Z", "#f2d089"), line("M28 62 L72 62", "#e2492e", 5)])
    svg("Coctail", 100, 100, [poly([(18, 24), (82, 24), (50, 62)], "#ff9ec7"), rect(47, 60, 6, 26, WHITE, 2, THIN), rect(34, 84, 32, 6, WHITE, 3, THIN),
                              circle(74, 22, 8, "#7ddc6a", THIN)])
    svg("Sherry", 100, 100, [path("M30 14 L70 14 Q72 50 50 56 Q28 50 30 14 Z", "#8e1f3a"), rect(47, 56, 6, 26, WHITE, 2, THIN), rect(34, 80, 32, 6, WHITE, 3, THIN)])
    svg("Duck", 100, 100, [ellipse(50, 60, 36, 24, "#c2772e"), ellipse(74, 44, 10, 6, "#f7efe0", THIN)])
    svg("Pasta", 100, 100, bowl(50, 52, 70, 30, WHITE, "#f3c56a") + [line("M30 50 Q40 40 50 50 Q60 60 70 50", "#e0a63a", 3)])
    svg("Eclair", 100, 100, [rect(12, 40, 76, 26, "#e9b35f", 13), rect(14, 36, 72, 14, CHOCO, 7, edge="")])
    svg("Croissant", 100, 100, [path("M10 70 Q20 30 50 28 Q80 30 90 70 Q70 54 50 56 Q30 54 10 70 Z", "#e9a94b"),
                                line("M36 34 L40 56 M50 28 L50 56 M64 34 L60 56", "#c27f2a", 3)])
    # American Street's flavours: M mango, C chocolate, S strawberry.
    for size, c in (("S", "#ff6f91"), ("M", "#ffb42e"), ("C", CHOCO_LIGHT)):
        k = 1.0
        svg("Pestry " + size, 100, 100, [rect(50 - 34 * k, 92 - 56 * k, 68 * k, 56 * k, "#f7d98b", 8),
                                         rect(50 - 34 * k, 92 - 56 * k, 68 * k, 14 * k, c, 6), rect(16, 64, 68, 8, c, 0, edge=""),
                                         circle(50, 86 - 58 * k, 6, c, THIN)])
        svg("IceCream " + size, 100, 100, [poly([(50 - 22 * k, 50), (50 + 22 * k, 50), (50, 96)], "#e9b35f"),
                                           circle(50, 48 - 6 * k, 24 * k, c)])


# ---------------------------------------------------------------- the map
# Each restaurant's picture on the map (900 x 470): its sky and ground, the
# restaurant's front in its colours, and what stands around it.
AREAS = [
    # name, sky, ground, wall, awning a, awning b, roof
    ("Beach_Cafe", "#8fd8f5", "#f5dc9a", "#fff2d6", "#ff8a5c", WHITE, "#e06a3a"),
    ("Redorovaro", "#a9dcf2", "#9fd67a", "#f3d2a8", "#3ea34a", "#e84a3a", "#b5533a"),
    ("Sea_Lounge", "#9fd4f0", "#d9a46a", "#e9f2f7", "#2a6fa8", WHITE, "#1f5a8c"),
    ("Indian_Star", "#ffd9a0", "#e8c07a", "#ffe9c9", "#ff7f2a", "#e8357a", "#d8572a"),
    ("Ramen_Cafe", "#ffe0ea", "#b9dd8f", "#fff4e6", "#d93a36", "#f7e0c0", "#3b302b"),
    ("American_Street", "#9fc8f0", "#b9b9c4", "#f0e6e6", "#e33b4a", WHITE, "#2f4f8f"),
    ("Mexican", "#ffd38a", "#f0c27a", "#f6d3a8", "#2fa37a", "#f7b21c", "#c8693a"),
    ("France", "#c9e0f7", "#bfd9a8", "#fbf3e6", "#2a4f9e", WHITE, "#5a6a80"),
]


def restaurant_front(i, x, y, w, h):
    name, sky, ground, wall, aw1, aw2, roof = AREAS[i]
    out = [rect(x, y + 40, w, h - 40, wall, 10), poly([(x - 20, y + 44), (x + w / 2, y - 20), (x + w + 20, y + 44)], roof)]
    if i == 3:  # a dome
        out[-1] = path("M%g %g Q%g %g %g %g Z" % (x + 20, y + 44, x + w / 2, y - 80, x + w - 20, y + 44), roof)
    if i == 4:  # a curved roof
        out[-1] = path("M%g %g Q%g %g %g %g L%g %g Q%g %g %g %g Z" % (x - 30, y + 30, x + w / 2, y + 10, x + w + 30, y + 30,
                                                                   x + w + 10, y - 4, x + w / 2, y - 30, x - 10, y - 4), roof)
    # striped awning
    n = 8
    sw = (w + 20) / n
    for k in range(n):
        out.append(path("M%g %g L%g %g L%g %g Q%g %g %g %g Z" % (x - 10 + k * sw, y + 60, x - 10 + (k + 1) * sw, y + 60,
                                                           x - 10 + (k + 1) * sw, y + 92, x - 10 + (k + 0.5) * sw, y + 104,
                                                           x - 10 + k * sw, y + 92), aw1 if k % 2 == 0 else aw2, THIN))
    out += [rect(x + w / 2 - 36, y + h - 110, 72, 110, BROWN, 8), circle(x + w / 2 + 22, y + h - 56, 4, GOLD, edge=""),
            rect(x + 30, y + 124, 90, 76, "#bfe8ff", 8), rect(x + w - 120, y + 124, 90, 76, "#bfe8ff", 8),
            line("M%g %g L%g %g" % (x + 75, y + 124, x + 75, y + 200), WHITE, 4),
            line("M%g %g L%g %g" % (x + w - 75, y + 124, x + w - 75, y + 200), WHITE, 4),
            # the signboard
            rect(x + w / 2 - 110, y + 14, 220, 40, aw1, 14), rect(x + w / 2 - 100, y + 22, 200, 24, WHITE, 10, edge="",
                                                               extra='opacity="0.35"')]
    return out


def palm(x, y, k=1.0):
    return [path("M%g %g Q%g %g %g %g L%g %g Q%g %g %g %g Z" % (x - 8 * k, y, x - 20 * k, y - 90 * k, x + 4 * k, y - 160 * k,
                                                            x + 14 * k, y - 156 * k, x - 6 * k, y - 90 * k, x + 8 * k, y), BROWN)] + [
        path("M%g %g Q%g %g %g %g Q%g %g %g %g Z" % (x + 8 * k, y - 158 * k, x + dx * 0.5 * k, y - 190 * k, x + dx * k, y - 150 * k + dy * k,
                                                 x + dx * 0.5 * k, y - 170 * k, x + 8 * k, y - 158 * k), LEAF)
        for dx, dy in ((-90, 10), (90, 10), (-60, 50), (70, 50), (0, -30))]


def tree(x, y, k=1.0, leaf=LEAF):
    return [rect(x - 8 * k, y - 60 * k, 16 * k, 60 * k, BROWN, 4), circle(x, y - 90 * k, 44 * k, leaf),
            circle(x - 30 * k, y - 70 * k, 28 * k, leaf), circle(x + 30 * k, y - 70 * k, 28 * k, leaf)]


def map_picture(i):
    name, sky, ground, wall, aw1, aw2, roof = AREAS[i]
    w, h = 900, 470
    out = [rect(0, 0, w, h, sky, 24, edge=""), rect(0, 200, w, 160, WHITE, 0, edge="", extra='opacity="0.25"'),
           rect(0, 280, w, 80, WHITE, 0, edge="", extra='opacity="0.2"'),
           circle(760, 80, 44, "#fff3b0", edge=""),
           puff(160, 80, 30, WHITE, 0.9), puff(560, 60, 24, WHITE, 0.85)]
    ground_y = 360
    if i in (0, 2):  # the sea behind
        out += [rect(0, ground_y - 70, w, 80, "#4aa3df", 0, edge=""), line("M40 %d Q80 %d 120 %d M520 %d Q560 %d 600 %d" % (
            ground_y - 40, ground_y - 50, ground_y - 40, ground_y - 30, ground_y - 40, ground_y - 30), WHITE, 3)]
    if i == 5:  # the city behind
        out += [rect(40 + 110 * k, ground_y - 150 - 40 * (k % 3), 80, 160 + 40 * (k % 3), "#a9b7c9", 6, edge="") for k in range(8)]
    if i == 6:  # mesas
        out += [path("M0 %d L60 250 L220 250 L280 %d Z" % (ground_y, ground_y), "#e0a060", edge=""),
                path("M640 %d L700 230 L840 230 L900 %d Z" % (ground_y, ground_y), "#e0a060", edge="")]
    if i == 7:  # a lattice tower far off
        out += [poly([(770, ground_y), (810, 120), (850, ground_y)], "#8a94a6", edge=""), rect(785, 250, 50, 8, "#8a94a6", 0, edge="")]
    if i == 1:  # hills
        out += [ellipse(150, ground_y, 220, 90, "#7cc25a", edge=""), ellipse(760, ground_y, 240, 100, "#7cc25a", edge="")]
    if i == 4:  # mountain
        out += [poly([(560, ground_y), (720, 150), (880, ground_y)], "#c9d6e8", edge=""), poly([(690, 190), (720, 150), (750, 190)], WHITE, edge="")]
    out += [rect(0, ground_y, w, h - ground_y, ground, 0, edge=""), rect(0, ground_y, w, 10, "#000000", 0, edge="", extra='opacity="0.06"')]
    out += restaurant_front(i, 300, 150, 300, ground_y - 150)
    props = {0: palm(160, ground_y + 10) + palm(760, ground_y + 20, 0.8),
             1: tree(160, ground_y + 10) + tree(760, ground_y + 10, 0.9),
             2: [rect(650, ground_y - 150, 40, 160, WHITE, 6), rect(650, ground_y - 120, 40, 20, RED, 0, edge=""),
                 rect(644, ground_y - 170, 52, 24, "#ffd23f", 6)] + palm(170, ground_y + 10, 0.8),
             3: tree(150, ground_y + 10, 1.0, "#4caf3c") + [circle(700 + 40 * k, 200, 10, "#ffb84d", THIN) for k in range(3)],
             4: tree(160, ground_y + 10, 1.0, "#ffb3cf") + [ellipse(700 + 50 * k, 240, 12, 16, RED, THIN) for k in range(3)],
             5: [rect(700, ground_y - 120, 12, 130, STEEL_DEEP, 3), circle(706, ground_y - 130, 16, YELLOW, THIN)] + tree(160, ground_y + 10, 0.8),
             6: [rect(150, ground_y - 110, 26, 120, "#3f9a4a", 12), rect(120, ground_y - 80, 30, 14, "#3f9a4a", 7),
                 rect(176, ground_y - 70, 30, 14, "#3f9a4a", 7), rect(730, ground_y - 90, 22, 100, "#3f9a4a", 11)],
             7: tree(150, ground_y + 10, 0.9) + [rect(680 + 60 * k, ground_y - 50, 40, 50, WHITE, 6, THIN) for k in range(2)]}
    out += props[i]
    return w, h, out


def map_pictures():
    for i in range(5):
        w, h, body = map_picture(i)
        svg("MapBg/" + AREAS[i][0], w, h, body)
    # The map's play button: a play mark on green.
    svg("MapBg/Play", 220, 90, [rect(4, 10, 212, 76, "#2f8f3a", 30, edge=""), rect(4, 4, 212, 76, GREEN, 30), shine(24, 12, 172, 12, 6),
                                poly([(96, 20), (96, 64), (134, 42)], WHITE, edge="")])


def upgrade_backdrop(fill, dark):
    return [rect(0, 0, 300, 200, fill, 20, edge="")] + [
        circle(30 + 60 * (k % 5), 30 + 70 * (k // 5), 14, dark, edge="", extra='opacity="0.25"') for k in range(15)]


def area_sheets():
    """Areas 5 to 7 come from their archives: one SVG sheet a picture set,
    the rectangles named in areas/archives.json."""
    for i in (5, 6, 7):
        w, h, body = map_picture(i)
        body = __import__("art_areas").map_extras(i, body)
        name = AREAS[i]
        folder = os.path.join(ROOT, "areas", str(i))
        sheet = body + ['<g transform="translate(0 %d)">' % h] + upgrade_backdrop("#fbe9cf", name[4]) + ["</g>"]
        write_sheet(os.path.join(folder, "Map%d.svg" % (i + 1)), w, h + 200, sheet)
        write_sheet(os.path.join(folder, "%dthBg.svg" % (i + 1)), 300, 200, upgrade_backdrop("#dcecf7", name[4]))


def write_sheet(file, w, h, body):
    os.makedirs(os.path.dirname(file), exist_ok=True)
    with open(file, "w", encoding="utf-8") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s\n</svg>\n'
                % (w, h, w, h, "\n".join(body)))
    import xml.etree.ElementTree as ET
    ET.parse(file)


def main():
    chef()
    chip_fryer()
    potato_tray()
    raw_trays()
    sauce_tray()
    coconut_machine()
    waffle_machine()
    dustbin()
    storage()
    states()
    dishes()
    foods()
    ui()
    boosters_and_marks()
    second_restaurant()
    third_restaurant()
    fourth_restaurant()
    fifth_restaurant()
    more_foods()
    food_icons()
    map_pictures()
    area_sheets()
    __import__("art_rooms").main()  # the decoration rooms and the bonus level
    __import__("art_areas").main(ROOT)
    __import__("art_screens").main()  # the screens around the levels (tools/art/art_screens.py)
    __import__("art_book").main()  # the recipe book's machines and ingredients of areas 0 to 4
    check_written()


def check_written():
    import xml.etree.ElementTree as ET
    for name in written:
        ET.parse(os.path.join(OUT, name + ".svg"))  # well-formed: one attribute of a kind a shape
    print("wrote %d pictures under %s" % (len(written), os.path.relpath(OUT)))


def run_alone(family_main):
    """One family's module run by itself (tools/art/art_<family>.py [CONTENT_DIR]):
    the content folder is the one make_art reads from the command line."""
    family_main()
    check_written()


if __name__ == "__main__":
    main()

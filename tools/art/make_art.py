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
    import xml.etree.ElementTree as ET
    for name in written:
        ET.parse(os.path.join(OUT, name + ".svg"))  # well-formed: one attribute of a kind a shape
    print("wrote %d pictures under %s" % (len(written), os.path.relpath(OUT)))


if __name__ == "__main__":
    main()

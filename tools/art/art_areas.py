#!/usr/bin/env python3
"""The kitchens and dishes of areas 5 to 7 (American Street, Mexican, France),
in make_art.py's palette and shapes. They ship in the areas' archives: each
area gets two SVG picture sets in content/areas/<area>/ (Kitchen<N>.svg: the
machines, trays and dishes under assembly; Dishes<N>.svg: the served dishes,
small in the order bubbles), and their rectangles are written into
content/areas/archives.json, which tools/area_pack packs. The game adds
these sets under the names the area's scenes and templates use.

make_art.py runs this; on its own:   tools/art/art_areas.py [CONTENT_DIR]

Each picture is sized as the scenes show it (100 pixels a world unit).
"""
import json
import math
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_art import (  # noqa: E402
    BERRY, BLUE, BLUE_DARK, BROWN, BROWN_DARK, CHAR, CHEESE, CHIP, CHOCO, CHOCO_LIGHT, CREAM, CRUST, EDGE, GOLD, GREEN,
    GREEN_DARK, INK, LEAF, ORANGE, PINK, PLATE, POTATO, RED, RED_DARK, RICE, SAUCE_RED, STEEL, STEEL_DARK, STEEL_DEEP,
    THIN, WHITE, WOOD, WOOD_DARK, YELLOW, chips, circle, ellipse, flame, line, machine_body, path, poly, puff, rect,
    shine, star_points, tick)

MANGO = "#ffb42e"
STRAWBERRY = "#ff6f91"
CHOC = "#7b4a2a"
BEER = "#f5a623"
FOAM = "#fffaf0"
COLA = "#5a2418"
BUN = "#e9a94b"
BUN_DARK = "#c27f2a"
PATTY = "#6b3a1f"
SAUSAGE = "#c2452d"
FRIED = "#c87a2a"
FRIED_DARK = "#9a5518"
CHURRO = "#d9892b"
CARAMEL = "#d9892b"
SHELL = "#f2c14e"
SALSA = "#e2492e"
MAYO = "#fff4c2"
TORTILLA = "#f2d089"
COCKTAIL = "#ff9ec7"
CHERRY = "#d6203a"
SHERRY = "#8e1f3a"
DUCK = "#c2772e"
RATA = "#d9542e"
PASTA = "#f3c56a"
BRULEE = "#f2c46a"
BRULEE_TOP = "#c8782a"
MAC_B = "#6f6ad8"   # blueberry macaroon
MAC_S = "#ff8fb0"   # strawberry
MAC_C = "#8a5a3a"   # chocolate
LOCK = "#8a8f96"


# ---------------------------------------------------------------- sets
class Set:
    """One picture set: pictures laid out in rows, one SVG, the rectangles named."""

    def __init__(self, name):
        self.name = name
        self.pictures = []

    def add(self, name, w, h, body):
        # An archive refuses a sprite name with a colon (it could read as a drive).
        assert ":" not in name and all(p[0] != name for p in self.pictures), name
        self.pictures.append((name, int(w), int(h), [b for b in body if b]))

    def write(self, folder, width=1024, pad=4):
        x = y = row = 0
        rects, parts = [], []
        for name, w, h, body in sorted(self.pictures, key=lambda p: (-p[2], p[0])):
            if x + w > width:
                x, y, row = 0, y + row + pad, 0
            rects.append({"name": name, "rect": [x, y, w, h]})
            parts.append('<g transform="translate(%d %d)">\n%s\n</g>' % (x, y, "\n".join(body)))
            x += w + pad
            row = max(row, h)
        sw = max(r["rect"][0] + r["rect"][2] for r in rects)
        sh = y + row
        file = os.path.join(folder, self.name + ".svg")
        os.makedirs(folder, exist_ok=True)
        with open(file, "w", encoding="utf-8") as f:
            f.write('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s\n%s\n</g>\n</svg>\n'
                    % (sw, sh, sw, sh, SHEET_EDGE, shared_edges("\n".join(parts))))
        import xml.etree.ElementTree as ET
        ET.parse(file)
        return {"picture": self.name + ".svg", "sprites": sorted(rects, key=lambda r: r["name"])}


# The outline make_art gives every shape, said once for a whole sheet: the
# sheets are large, and the area archives must not pack too well (a download
# that unpacks to far more than it weighs is refused).
SHEET_EDGE = '<g stroke="#000000" stroke-opacity="0.22" stroke-width="2" stroke-linejoin="round">'
SHAPE = re.compile(r"<(rect|circle|ellipse|path|polygon)\b[^>]*>")


def shared_edges(text):
    def one(m):
        e = m.group(0)
        if EDGE in e:
            e = e.replace(EDGE, 'stroke-width="3"')
        elif THIN in e:
            e = e.replace(THIN, "")
        elif ' stroke="' in e:
            if "stroke-opacity" not in e:
                e = e[:-2] + ' stroke-opacity="1"/>' if e.endswith("/>") else e[:-1] + ' stroke-opacity="1">'
        else:
            e = e[:-2] + ' stroke="none"/>' if e.endswith("/>") else e[:-1] + ' stroke="none">'
        return re.sub(r" {2,}", " ", e.replace(' rx="0"', "")).replace(" />", "/>").replace(" >", ">")
    return SHAPE.sub(one, text)


# ---------------------------------------------------------------- shared shapes
def tray_body(w, h, contents, fill=WOOD, dark=WOOD_DARK):
    return [rect(4, h * 0.36, w - 8, h * 0.58, fill, 12), rect(4, h * 0.36, w - 8, 12, dark, 6, edge=""),
            rect(w * 0.2, h * 0.94 - 12, w * 0.6, 6, dark, 3, edge=""), shine(14, h * 0.36 + 16, w - 28, 5, 2)] + contents


def counter(w, h, fill, dark, extra=()):
    """A long counter-top machine (the drinks machines) seen from the front."""
    return [rect(3, 6, w - 6, h - 10, fill, 10), rect(3, 6, w - 6, 8, dark, 4, edge=""), shine(12, 18, w - 24, 5, 2)] + list(extra)


def padlock(cx, cy, k=1.0):
    return [path("M%g %g L%g %g A%g %g 0 0 1 %g %g L%g %g" % (cx - 7 * k, cy, cx - 7 * k, cy - 6 * k, 7 * k, 7 * k,
                                                            cx + 7 * k, cy - 6 * k, cx + 7 * k, cy), "none",
                 extra='stroke="#5f6b75" stroke-width="%g"' % (3.5 * k)),
            rect(cx - 11 * k, cy - 1 * k, 22 * k, 17 * k, GOLD, 4 * k, THIN), circle(cx, cy + 6 * k, 2.6 * k, BROWN_DARK, edge="")]


def locked(w, h, icon):
    """A flavour or filling not served yet: its tub greyed, a padlock on it."""
    # The padlock in the middle: once open, the flavour's own picture covers it.
    return ([rect(3, 6, w - 6, h - 9, "#dfe3e7", 10, THIN), '<g opacity="0.45">'] + icon + ["</g>"] +
            padlock(w / 2, h / 2 - 2, 0.9))


def tub(w, h, fill):
    """A flavour tub of the ice-cream, pastry and macaroon counters."""
    return [path("M6 14 L%g 14 L%g %g L12 %g Z" % (w - 6, w - 12, h - 3, h - 3), STEEL),
            ellipse(w / 2, 14, w / 2 - 6, 6, fill, THIN), circle(w / 2 - 6, 12, 4, WHITE, edge="", extra='opacity="0.5"')]


def dish_plate(w=180, h=120):
    return [ellipse(w / 2, h * 0.8, w * 0.47, h * 0.17, WHITE), ellipse(w / 2, h * 0.78, w * 0.36, h * 0.1, "#eef3f6", edge="")]


def coke(cx, base, k=1.0):
    return [rect(cx - 13 * k, base - 56 * k, 26 * k, 56 * k, "#b3261e", 7 * k), rect(cx - 13 * k, base - 38 * k, 26 * k, 14 * k, WHITE, 0, edge=""),
            rect(cx - 10 * k, base - 62 * k, 20 * k, 8 * k, STEEL_DARK, 3 * k, THIN), line("M%g %g L%g %g" % (cx + 4 * k, base - 60 * k, cx + 10 * k, base - 78 * k), WHITE, 4 * k)]


def fries(cx, base, k=1.0):
    return [chips(cx, base - 36 * k, 0.9 * k)[i] for i in range(7)] + [
        path("M%g %g L%g %g L%g %g L%g %g Z" % (cx - 24 * k, base - 40 * k, cx + 24 * k, base - 40 * k, cx + 18 * k, base, cx - 18 * k, base), RED),
        rect(cx - 6 * k, base - 30 * k, 12 * k, 14 * k, YELLOW, 3 * k, edge="")]


def burger(cx, cy, k=1.0):
    return [path("M%g %g Q%g %g %g %g Q%g %g %g %g Z" % (cx - 40 * k, cy - 6 * k, cx - 40 * k, cy - 40 * k, cx, cy - 40 * k,
                                                     cx + 40 * k, cy - 40 * k, cx + 40 * k, cy - 6 * k), BUN),
            rect(cx - 44 * k, cy - 8 * k, 88 * k, 9 * k, LEAF, 4 * k, edge=""), rect(cx - 40 * k, cy - 3 * k, 80 * k, 9 * k, CHEESE, 3 * k, edge=""),
            rect(cx - 42 * k, cy + 4 * k, 84 * k, 13 * k, PATTY, 6 * k), rect(cx - 40 * k, cy + 16 * k, 80 * k, 14 * k, BUN, 7 * k)] + [
        ellipse(cx + dx * k, cy - 28 * k + abs(dx) * 0.12 * k, 3 * k, 1.8 * k, CREAM, edge="") for dx in (-20, -6, 8, 22)]


def hotdog(cx, cy, k=1.0):
    return [rect(cx - 50 * k, cy - 8 * k, 100 * k, 28 * k, BUN, 14 * k), rect(cx - 54 * k, cy - 14 * k, 108 * k, 16 * k, SAUSAGE, 8 * k),
            line("M%g %g Q%g %g %g %g Q%g %g %g %g Q%g %g %g %g" % (cx - 40 * k, cy - 6 * k, cx - 26 * k, cy - 14 * k, cx - 12 * k, cy - 6 * k,
                                                                cx + 2 * k, cy + 2 * k, cx + 16 * k, cy - 6 * k, cx + 30 * k, cy - 14 * k, cx + 42 * k, cy - 6 * k), YELLOW, 4 * k),
            rect(cx - 46 * k, cy + 6 * k, 92 * k, 14 * k, BUN_DARK, 7 * k, edge="", extra='opacity="0.5"')]


def drumstick(cx, cy, k=1.0, turn=0):
    return ['<g transform="rotate(%g %g %g)">' % (turn, cx, cy),
            path("M%g %g Q%g %g %g %g Q%g %g %g %g Q%g %g %g %g Z" % (cx - 22 * k, cy, cx - 24 * k, cy - 24 * k, cx, cy - 22 * k,
                                                                cx + 18 * k, cy - 18 * k, cx + 14 * k, cy + 2 * k, cx - 2 * k, cy + 20 * k, cx - 22 * k, cy), FRIED),
            rect(cx + 8 * k, cy + 4 * k, 18 * k, 7 * k, CREAM, 3 * k, THIN), circle(cx + 27 * k, cy + 4 * k, 4 * k, CREAM, THIN), circle(cx + 27 * k, cy + 11 * k, 4 * k, CREAM, THIN),
            circle(cx - 10 * k, cy - 10 * k, 2.5 * k, FRIED_DARK, edge=""), circle(cx + 2 * k, cy - 4 * k, 2.5 * k, FRIED_DARK, edge=""), "</g>"]


def scoop(cx, cy, r, fill):
    return [circle(cx, cy, r, fill), path("M%g %g Q%g %g %g %g" % (cx - r * 0.9, cy + r * 0.3, cx, cy + r * 0.75, cx + r * 0.9, cy + r * 0.3), "none",
                                          extra='stroke="#ffffff" stroke-opacity="0.35" stroke-width="%g"' % (r * 0.18))]


FLAVOURS = {"M": MANGO, "C": CHOC, "S": STRAWBERRY}


def icecream_cup(cx, base, k, flavours):
    out = []
    n = len(flavours)
    for i, f in enumerate(flavours):
        x = cx + (i - (n - 1) / 2) * 24 * k
        y = base - 30 * k - (8 * k if n == 3 and i == 1 else 0)
        out += scoop(x, y, 17 * k, FLAVOURS[f])
    out += [path("M%g %g L%g %g L%g %g L%g %g Z" % (cx - 36 * k, base - 28 * k, cx + 36 * k, base - 28 * k, cx + 24 * k, base, cx - 24 * k, base), PINK),
            rect(cx - 36 * k, base - 30 * k, 72 * k, 7 * k, "#ff5c9a", 3 * k, edge="")]
    if flavours:
        out.append(circle(cx, base - (62 if n == 3 else 50) * k, 5 * k, CHERRY, THIN))
    return out


def pastry_slice(cx, base, k, fill):
    return [poly([(cx - 20 * k, base), (cx + 20 * k, base), (cx + 20 * k, base - 26 * k), (cx - 20 * k, base - 34 * k)], "#f7d98b"),
            poly([(cx - 20 * k, base - 30 * k), (cx + 20 * k, base - 22 * k), (cx + 20 * k, base - 26 * k), (cx - 20 * k, base - 34 * k)], fill, THIN),
            rect(cx - 20 * k, base - 16 * k, 40 * k, 5 * k, fill, 0, edge=""), circle(cx - 4 * k, base - 38 * k, 5 * k, fill, THIN)]


def pastries(cx, base, k, flavours):
    out = []
    n = len(flavours)
    for i, f in enumerate(flavours):
        out += pastry_slice(cx + (i - (n - 1) / 2) * 44 * k, base, k, FLAVOURS[f])
    return out


def taco(cx, base, k, filling=None, salad=False):
    """A taco from the side: a half-moon shell, what fills it showing over its rim."""
    out = []
    top = base - 40 * k
    if salad:
        out += [path("M%g %g Q%g %g %g %g Q%g %g %g %g Q%g %g %g %g Z" % (
            cx - 42 * k, top + 2 * k, cx - 30 * k, top - 22 * k, cx - 10 * k, top - 6 * k, cx + 10 * k, top - 24 * k, cx + 22 * k, top - 6 * k,
            cx + 40 * k, top - 20 * k, cx + 42 * k, top + 2 * k), LEAF, THIN)]
    if filling == "veg":
        out += [circle(cx - 20 * k, top - 2 * k, 10 * k, SALSA), circle(cx, top - 6 * k, 10 * k, GREEN), circle(cx + 20 * k, top - 2 * k, 10 * k, YELLOW)]
    elif filling == "chicken":
        out += [ellipse(cx - 14 * k, top - 3 * k, 16 * k, 10 * k, "#e9b37a"), ellipse(cx + 14 * k, top - 5 * k, 16 * k, 10 * k, "#d99a5a"),
                line("M%g %g L%g %g" % (cx - 22 * k, top - 4 * k, cx - 8 * k, top - 6 * k), "#b8752f", 2.5 * k)]
    out += [path("M%g %g A%g %g 0 0 0 %g %g Z" % (cx - 44 * k, top, 44 * k, 40 * k, cx + 44 * k, top), SHELL),
            path("M%g %g A%g %g 0 0 0 %g %g" % (cx - 34 * k, top + 4 * k, 34 * k, 28 * k, cx + 34 * k, top + 4 * k), "none",
                 extra='stroke="#d9a02a" stroke-width="%g"' % (3 * k)),
            circle(cx - 16 * k, top + 20 * k, 2.5 * k, "#d9a02a", edge=""), circle(cx + 12 * k, top + 26 * k, 2.5 * k, "#d9a02a", edge="")]
    return out


def churro(cx, cy, k, coat=None, turn=0):
    out = ['<g transform="rotate(%g %g %g)">' % (turn, cx, cy), rect(cx - 50 * k, cy - 7 * k, 100 * k, 14 * k, CHURRO, 7 * k)]
    out += [line("M%g %g L%g %g" % (cx + i * 12 * k, cy - 5 * k, cx + i * 12 * k + 6 * k, cy + 5 * k), "#b36a1c", 2 * k) for i in range(-3, 4)]
    if coat:
        out.append(rect(cx + 10 * k, cy - 8 * k, 42 * k, 16 * k, coat, 8 * k, THIN))
    return out + ["</g>"]


def dip(cx, cy, k, fill):
    return [ellipse(cx, cy, 22 * k, 10 * k, WHITE), ellipse(cx, cy - 2 * k, 17 * k, 6 * k, fill, THIN)]


def nachos(cx, base, k=1.0):
    out = []
    for dx, dy, t in ((-34, 0, -20), (-8, -8, 10), (20, 0, 30), (0, 6, -5), (36, 6, 60)):
        x, y = cx + dx * k, base - 20 * k + dy * k
        out.append(poly([(x - 20 * k, y + 12 * k), (x + 20 * k, y + 12 * k), (x, y - 22 * k)], SHELL))
    out += [path("M%g %g Q%g %g %g %g Q%g %g %g %g" % (cx - 30 * k, base - 24 * k, cx - 10 * k, base - 36 * k, cx + 4 * k, base - 22 * k,
                                                   cx + 20 * k, base - 10 * k, cx + 34 * k, base - 24 * k), "none",
                 extra='stroke="%s" stroke-width="%g" stroke-linecap="round"' % (CHEESE, 7 * k))]
    return out


def quesadilla(cx, base, k=1.0):
    """Two wedges of a folded, grilled tortilla, the cheese showing at the cut."""
    out = []
    for dx, turn in ((-24, -8), (24, 8)):
        x, y = cx + dx * k, base - 8 * k
        out += ['<g transform="rotate(%g %g %g)">' % (turn, x, y),
                path("M%g %g L%g %g Q%g %g %g %g Z" % (x - 30 * k, y, x + 30 * k, y, x, y - 70 * k, x - 30 * k, y), TORTILLA),
                line("M%g %g L%g %g" % (x - 26 * k, y - 3 * k, x + 26 * k, y - 3 * k), CHEESE, 5 * k),
                line("M%g %g L%g %g M%g %g L%g %g" % (x - 12 * k, y - 14 * k, x - 4 * k, y - 28 * k, x + 8 * k, y - 12 * k, x + 2 * k, y - 26 * k),
                     "#c8913a", 3 * k), "</g>"]
    return out


def cocktail(cx, base, k=1.0, cherry=False):
    out = [poly([(cx - 34 * k, base - 86 * k), (cx + 34 * k, base - 86 * k), (cx, base - 44 * k)], "#e6f7ff"),
           poly([(cx - 26 * k, base - 80 * k), (cx + 26 * k, base - 80 * k), (cx, base - 50 * k)], COCKTAIL, edge=""),
           rect(cx - 3 * k, base - 46 * k, 6 * k, 40 * k, WHITE, 2 * k, THIN), ellipse(cx, base - 4 * k, 22 * k, 5 * k, WHITE),
           circle(cx + 30 * k, base - 86 * k, 10 * k, "#7ddc6a", THIN), line("M%g %g L%g %g" % (cx - 14 * k, base - 106 * k, cx + 4 * k, base - 66 * k), PINK, 3 * k)]
    if cherry:
        out += [line("M%g %g Q%g %g %g %g" % (cx - 8 * k, base - 90 * k, cx - 2 * k, base - 108 * k, cx + 8 * k, base - 110 * k), GREEN_DARK, 2.5 * k),
                circle(cx - 8 * k, base - 88 * k, 8 * k, CHERRY, THIN), circle(cx - 10 * k, base - 91 * k, 2.5 * k, WHITE, edge="", extra='opacity="0.6"')]
    return out


def macaroon(cx, cy, k, fill):
    return [ellipse(cx, cy - 10 * k, 20 * k, 9 * k, fill), rect(cx - 18 * k, cy - 5 * k, 36 * k, 7 * k, CREAM, 3 * k, THIN),
            ellipse(cx, cy + 7 * k, 20 * k, 8 * k, fill)]


MACS = {"B": MAC_B, "S": MAC_S, "C": MAC_C}


def macaroons(cx, base, k, kinds):
    out = []
    n = len(kinds)
    for i, f in enumerate(kinds):
        out += macaroon(cx + (i - (n - 1) / 2) * 44 * k, base - 18 * k - (6 * k if n == 3 and i == 1 else 0), k, MACS[f])
    return out


def brulee(cx, base, k):
    return [path("M%g %g L%g %g Q%g %g %g %g Q%g %g %g %g Z" % (cx - 30 * k, base - 24 * k, cx + 30 * k, base - 24 * k, cx + 28 * k, base,
                                                            cx, base, cx - 28 * k, base, cx - 30 * k, base - 24 * k), WHITE),
            ellipse(cx, base - 24 * k, 30 * k, 8 * k, BRULEE_TOP, THIN), ellipse(cx - 8 * k, base - 26 * k, 9 * k, 3 * k, "#e8a050", edge=""),
            path("M%g %g Q%g %g %g %g" % (cx - 24 * k, base - 14 * k, cx, base - 8 * k, cx + 24 * k, base - 14 * k), "none",
                 extra='stroke="#5a6b8a" stroke-width="%g"' % (3 * k))]


def eclair(cx, cy, k):
    return [rect(cx - 34 * k, cy - 10 * k, 68 * k, 22 * k, "#e9b35f", 11 * k), rect(cx - 32 * k, cy - 14 * k, 64 * k, 13 * k, CHOCO, 6.5 * k, edge=""),
            line("M%g %g L%g %g" % (cx - 20 * k, cy - 10 * k, cx + 12 * k, cy - 10 * k), "#a66a3f", 2.5 * k)]


def croissant(cx, cy, k):
    return [path("M%g %g Q%g %g %g %g Q%g %g %g %g Q%g %g %g %g Q%g %g %g %g Z" % (
        cx - 40 * k, cy + 12 * k, cx - 32 * k, cy - 20 * k, cx, cy - 22 * k, cx + 32 * k, cy - 20 * k, cx + 40 * k, cy + 12 * k,
        cx + 24 * k, cy, cx, cy + 2 * k, cx - 24 * k, cy, cx - 40 * k, cy + 12 * k), "#e9a94b"),
            line("M%g %g L%g %g M%g %g L%g %g M%g %g L%g %g" % (cx - 18 * k, cy - 16 * k, cx - 14 * k, cy, cx, cy - 22 * k, cx, cy + 1 * k,
                                                              cx + 18 * k, cy - 16 * k, cx + 14 * k, cy), "#c27f2a", 2.5 * k)]


def duck(cx, cy, k=1.0):
    return [ellipse(cx, cy, 46 * k, 26 * k, DUCK), ellipse(cx - 8 * k, cy - 8 * k, 26 * k, 10 * k, "#d99047", edge=""),
            rect(cx + 36 * k, cy - 4 * k, 24 * k, 9 * k, CREAM, 4 * k, THIN), circle(cx + 60 * k, cy - 4 * k, 5 * k, CREAM, THIN), circle(cx + 60 * k, cy + 5 * k, 5 * k, CREAM, THIN),
            path("M%g %g Q%g %g %g %g" % (cx - 30 * k, cy + 6 * k, cx, cy + 16 * k, cx + 30 * k, cy + 6 * k), "none",
                 extra='stroke="#8a4a18" stroke-width="%g" stroke-linecap="round"' % (3.5 * k)),
            path("M%g %g Q%g %g %g %g" % (cx - 50 * k, cy + 18 * k, cx - 10 * k, cy + 34 * k, cx + 36 * k, cy + 20 * k), "none",
                 extra='stroke="#7a2e14" stroke-width="%g" stroke-linecap="round"' % (5 * k))]


def ratatouille(cx, cy, k=1.0, burnt=False):
    cols = ("#3b302b", "#2f2824", "#4a3b33") if burnt else (RATA, "#f2c14e", "#6fa83a")
    out = [ellipse(cx, cy, 40 * k, 16 * k, "#8a2a1e" if not burnt else CHAR)]
    for i in range(7):
        x = cx - 30 * k + i * 10 * k
        out.append(circle(x, cy - 2 * k + (i % 2) * 4 * k, 8 * k, cols[i % 3], THIN))
    return out


# ---------------------------------------------------------------- area 5: American Street
def american_street(kit, dishes):
    # The beer counter: taps along a steel-and-wood front.
    kit.add("Beer machine", 240, 44, counter(240, 44, "#8a5a33", "#6b3f1f", [
        rect(20 + 70 * i, 2, 14, 16, STEEL_DARK, 4, THIN) for i in range(3)] + [rect(24 + 70 * i, 0, 6, 8, BEER, 2, edge="") for i in range(3)] +
        [circle(215, 27, 6, YELLOW, THIN)]))
    kit.add("Beer bottle", 62, 55, [rect(14, 8, 30, 44, "#e6f7ff", 6), path("M44 18 Q58 20 56 34 Q54 44 44 42", "none",
                                                                            extra='stroke="#b8c8d4" stroke-width="5"'),
                                    rect(17, 30, 24, 19, BEER, 4, edge="", extra='opacity="0.35"'), shine(19, 12, 5, 34, 2)])
    # The burger grill: a flat griddle with a patty on it, the bun sign on the front.
    grill = machine_body(120, 100, "#4a4f57", "#2f3338") + [
        rect(10, 12, 100, 18, STEEL_DARK, 6), rect(14, 15, 92, 12, "#3b3f45", 4, edge=""),
        ellipse(44, 20, 16, 6, PATTY, THIN), ellipse(78, 20, 16, 6, PATTY, THIN),
        rect(92, 2, 18, 6, CHAR, 3, THIN), rect(96, 6, 5, 10, STEEL_DEEP, 2, edge="")]
    grill += burger(60, 66, 0.34) + [circle(20, 78, 6, RED, THIN), circle(100, 78, 6, RED, THIN)]
    kit.add("Burger grill", 120, 100, grill)
    # The hot-dog grill: steel rollers, a sausage on one.
    roller = machine_body(120, 100, "#d8322a", "#a82a22") + [rect(10, 8, 100, 28, STEEL, 8)] + [
        rect(14, 11 + 6 * i, 92, 5, STEEL_DARK if i % 2 else "#b8c3cc", 2.5, edge="") for i in range(4)] + [
        rect(30, 14, 60, 8, SAUSAGE, 4, THIN)]
    roller += hotdog(60, 68, 0.36) + [circle(20, 80, 5, YELLOW, THIN), circle(100, 80, 5, YELLOW, THIN)]
    kit.add("Hot-dog grill", 120, 100, roller)
    # The chicken fryer: a deep fryer's oil well and basket, a drumstick on the front.
    fry = machine_body(120, 100, "#f2b233", "#c98b1f") + [
        rect(12, 14, 96, 22, STEEL_DARK, 6), rect(16, 18, 88, 14, "#e0a526", 5, edge=""),
        line("M24 24 Q30 20 36 24 M52 26 Q58 22 64 26 M80 24 Q86 20 92 24", "#ffe28a", 2.5),
        rect(26, 8, 50, 16, "none", 3, extra='stroke="#5f6b75" stroke-width="3"'), rect(76, 12, 30, 5, CHAR, 2.5, THIN)]
    fry += drumstick(56, 68, 0.62, -20) + [circle(100, 80, 5, RED, THIN)]
    kit.add("Chicken fryer", 120, 100, fry)
    # The side tray: a diner basket lined with checked paper (fries and cola stand on it).
    checks = [rect(26 + 12 * i, 40 + 8 * (j % 2), 6, 8, RED, 0, edge="") for i in range(6) for j in range(2) if (i + j) % 2 == 0]
    kit.add("Side tray", 120, 100, tray_body(120, 100, [rect(22, 38, 76, 20, WHITE, 4, THIN)] + checks))
    for name, fill in (("Mango", MANGO), ("Chocolate", CHOC), ("Strawberry", STRAWBERRY)):
        kit.add(name + " (locked)", 55, 50, locked(55, 50, tub(55, 50, fill)[:2]))
    combos = ["M", "C", "S", "MC", "MS", "CS", "MCS"]
    kit.add("Ice cream cup (empty)", 120, 60, [ellipse(60, 54, 40, 5, STEEL_DARK, edge="", extra='opacity="0.4"')] + icecream_cup(60, 56, 0.7, ""))
    kit.add("Pastry plate (empty)", 120, 60, [ellipse(60, 46, 54, 12, WHITE), ellipse(60, 45, 40, 7, "#eef3f6", edge="")])
    for c in combos:
        kit.add("Ice cream " + "+".join(c), 120, 60, icecream_cup(60, 58, 0.74, c))
        kit.add("Pastry " + "+".join(c), 120, 60, [ellipse(60, 48, 56, 11, WHITE), ellipse(60, 47, 42, 6, "#eef3f6", edge="")] +
                pastries(60, 50, 0.8 if len(c) < 3 else 0.72, c))
    # The dishes.
    # The sides stand where each main leaves room for them.
    for name, body, at in (("Burger", burger(90, 70, 0.95), (30, 150)), ("HotDog", hotdog(90, 72, 0.9), (34, 147)),
                           ("FiedChicken", drumstick(78, 70, 1.1, -15) + drumstick(104, 74, 1.0, 20), (36, 152))):
        cola, chips_ = coke(at[1], 104, 1.0), fries(at[0], 104, 0.95)
        for side, parts in (("Coke", [cola]), ("Fries", [chips_]), ("Fries Coke", [chips_, cola])):
            body_ = dish_plate() + body
            for p in parts:
                body_ = body_ + p
            dishes.add(name + " " + side, 180, 120, body_)
    dishes.add("FiedChicken", 180, 120, dish_plate() + drumstick(70, 66, 1.2, -15) + drumstick(106, 72, 1.1, 20))
    for c in ("MC", "MS", "CS", "MCS"):
        dishes.add("IceCream " + c, 180, 120, icecream_cup(90, 112, 1.25, c))
        dishes.add("Pestry " + c, 180, 120, dish_plate() + pastries(90, 98, 1.25 if len(c) < 3 else 1.05, c))


# ---------------------------------------------------------------- area 6: Mexican
def mexican(kit, dishes):
    # The churros fryer: a long fryer, its oil bubbling, a churro sign.
    fry = machine_body(120, 100, "#2fa37a", "#1f7a5a") + [
        rect(10, 14, 100, 22, STEEL_DARK, 6), rect(14, 18, 92, 14, GOLD, 5, edge=""),
        line("M24 24 Q30 20 36 24 M52 26 Q58 22 64 26 M80 24 Q86 20 92 24", "#ffe28a", 2.5),
        rect(18, 2, 84, 10, STEEL_DEEP, 4, THIN)]
    fry += churro(60, 64, 0.5, None, -10) + churro(60, 76, 0.5, CHOCO, 6) + [circle(104, 84, 5, YELLOW, THIN)]
    kit.add("Churros fryer", 120, 100, fry)
    kit.add("Churros dough tray", 120, 100, tray_body(120, 100, [rect(24, 24 + 10 * i, 72, 8, "#efc27f", 4, THIN) for i in range(3)], "#e0a060", "#b87a3a"))
    # The taco stove: a round comal (griddle) over a flame, a shell on it.
    stove = machine_body(120, 100, "#c8693a", "#9a4a22") + [
        ellipse(60, 24, 48, 12, CHAR), ellipse(60, 22, 42, 9, "#4a3b33", edge=""),
        path("M40 22 Q60 2 80 22 Z", SHELL), flame(40, 42, 12, 10), flame(60, 42, 12, 12), flame(80, 42, 12, 10)]
    stove += taco(60, 84, 0.42) + [circle(18, 80, 5, YELLOW, THIN), circle(102, 80, 5, RED, THIN)]
    kit.add("Taco stove", 120, 100, stove)
    # The toppings' tray (cherries, salsa, mayo... stand on it): painted tiles, not the sauce bowls of elsewhere.
    tiles = [rect(22 + 20 * i, 40, 16, 16, ("#2fa37a", "#f7b21c", "#4aa3df", "#e8357a")[i % 4], 3, THIN) for i in range(4)]
    kit.add("Topping tray", 120, 100, tray_body(120, 100, [rect(18, 36, 84, 24, "#fff4dc", 5, THIN)] + tiles, "#c8693a", "#9a4a22"))
    kit.add("Taco shell tray", 120, 100, tray_body(120, 100, [path("M18 54 Q40 6 62 54 Z", SHELL), path("M58 54 Q80 6 102 54 Z", SHELL)], "#2fa37a", "#1f7a5a"))
    # The cocktail bar.
    kit.add("Cocktail maker", 240, 44, counter(240, 44, "#e8357a", "#b8205a", [
        rect(24 + 64 * i, 0, 22, 18, c, 5, THIN) for i, c in enumerate(("#7ddc6a", "#ffd23f", "#ff9ec7"))] + [circle(220, 27, 6, YELLOW, THIN)]))
    kit.add("Cocktail bottle", 62, 55, [poly([(10, 8), (52, 8), (31, 34)], "#e6f7ff"), rect(29, 33, 4, 16, WHITE, 1, THIN),
                                         ellipse(31, 50, 13, 3.5, WHITE)])
    # The taco packing counter: the fillings' tubs and the storage.
    for name, icon in (("Taco", [path("M6 44 Q25 4 44 44 Z", SHELL)]),
                       ("Veg", [circle(16, 30, 9, SALSA), circle(32, 28, 9, GREEN), circle(24, 40, 8, YELLOW)]),
                       ("Chicken", [ellipse(18, 30, 11, 8, "#e9b37a"), ellipse(32, 36, 11, 8, "#d99a5a")]),
                       ("Salad", [path("M8 40 Q14 14 26 28 Q36 12 42 40 Z", LEAF)])):
        kit.add(name + " (locked)", 50, 50, locked(50, 50, icon))
    for n in range(1, 5):
        kit.add("Taco storage for %d" % n, 90, 60, [rect(3, 22, 84, 34, "#e0a060", 8), rect(3, 22, 84, 8, "#b87a3a", 4, edge="")] +
                [rect(8 + 80 * i / n, 32, 80 / n - 4, 20, "#c8823a", 4, edge="", extra='opacity="0.6"') for i in range(n)])
    for n in range(5):
        body = [rect(2, 3, 76, 19, "#5a3b2a", 9)] + [circle(14 + 17 * i, 12.5, 6, SHELL if i < n else "#8a6a50", THIN) for i in range(4)]
        kit.add("Tacos stored %d" % n, 80, 25, body)
    kit.add("Taco dish (empty)", 90, 60, [ellipse(45, 46, 40, 11, WHITE), ellipse(45, 45, 30, 6, "#eef3f6", edge="")])
    base = [ellipse(45, 48, 40, 10, WHITE)]
    kit.add("Taco (needs a filling)", 90, 60, base + taco(45, 52, 0.5))
    # ("Taco chicken" is the served dish's picture too: the same 3 by 2 shape, among the dishes)
    for f, s, name in (("veg", False, "Taco veg"), ("veg", True, "Taco veg salad"), ("chicken", True, "Taco chicken salad")):
        kit.add(name, 90, 60, base + taco(45, 52, 0.5, f, s))
    # The dishes.
    # (each dish laid out a little its own way: the pair of tacos leaning, the churros fanned)
    for j, (f, s, name) in enumerate((("veg", False, "Taco Veg"), ("veg", True, "Taco Veg salad"), ("chicken", False, "Taco chicken"),
                                      ("chicken", True, "Taco Chicken salad"))):
        dishes.add(name, 180, 120, dish_plate() + ['<g transform="rotate(%d 62 100)">' % (-3 - j)] + taco(62, 100, 1.0, f, s) +
                   ["</g>", '<g transform="rotate(%d 118 100)">' % (3 + j)] + taco(118, 100, 1.0, f, s) + ["</g>"])
    for j, (name, coats) in enumerate((("Churros", ()), ("Churros + Chocolate", (CHOCO,)), ("Churros + caramel", (CARAMEL,)),
                                       ("Churros caramel choco", (CARAMEL, CHOCO)))):
        body = dish_plate()
        for i in range(3):
            coat = coats[i % len(coats)] if coats else None
            body += churro(90 - 2 * j, 64 + (14 - j) * i, 0.95, coat if coat != CARAMEL else "#f2b233", -8 - j + (6 + j) * i)
        dishes.add(name, 180, 120, body)
    dishes.add("Cocktail", 180, 120, cocktail(90, 118, 1.05))
    dishes.add("Cocktail + cherry", 180, 120, cocktail(90, 118, 1.05, True))
    for name, dips in (("Nachos + Salsa dip", (SALSA,)), ("Nachos + mayo dip", (MAYO,)), ("Nachos salsa mayo dip", (SALSA, MAYO))):
        body = dish_plate() + nachos(76, 104, 1.2)
        for i, d in enumerate(dips):
            body += dip(146 - 36 * i if len(dips) == 2 else 146, 86 + 14 * i, 1.05, d)
        dishes.add(name, 180, 120, body)
    for name, dips in (("Quesadilla + salsa dip", (SALSA,)), ("Quesadilla + mayo dip", (MAYO,)), ("Quesadilla salsa mayo", (SALSA, MAYO))):
        body = dish_plate() + quesadilla(76, 104, 1.2)
        for i, d in enumerate(dips):
            body += dip(150 - 30 * i if len(dips) == 2 else 148, 84 + 16 * i, 1.0, d)
        dishes.add(name, 180, 120, body)


# ---------------------------------------------------------------- area 7: France
def oven(state):
    """The ratatouille oven: a tall enamel oven with a window, by state."""
    w, h = 100, 100
    body = [rect(4, 4, w - 8, h - 10, "#2a4f9e", 10), rect(4, 4, w - 8, 16, "#1f3a7a", 6, edge=""),
            circle(20, 12, 4, YELLOW if state != "idle" else STEEL, edge=""), circle(34, 12, 4, STEEL, edge=""),
            rect(14, 26, w - 28, 52, CHAR, 8), rect(20, 32, w - 40, 40, "#5a3b2a" if state == "idle" else "#a8542a", 6, edge=""),
            rect(30, 80, w - 60, 6, STEEL, 3, THIN), rect(12, h - 8, 12, 6, STEEL_DEEP, 2, THIN), rect(w - 24, h - 8, 12, 6, STEEL_DEEP, 2, THIN)]
    if state == "cooking":
        body += [flame(36, 72, 10, 10), flame(50, 72, 10, 13), flame(64, 72, 10, 10)] + ratatouille(50, 54, 0.6)
        body += [puff(70, 6, 6, WHITE, 0.7)]
    elif state == "done":
        body += ratatouille(50, 54, 0.6) + [circle(84, 14, 8, GREEN, THIN), tick(84, 14, 9)]
    elif state == "burning":
        body += ratatouille(50, 54, 0.6, True) + [puff(40, 30, 9, "#6b5e56", 0.9), puff(64, 24, 8, "#7b6e66", 0.9),
                                                  flame(50, 74, 22, 18, RED, ORANGE)]
    body.append(shine(22, 34, w - 44, 4, 2))
    return body


def france(kit, dishes):
    # The duck fryer: a copper fryer, a duck leg on its front.
    fry = machine_body(120, 100, "#b8733a", "#8a5224") + [
        rect(12, 14, 96, 22, STEEL_DARK, 6), rect(16, 18, 88, 14, GOLD, 5, edge=""),
        line("M24 24 Q30 20 36 24 M52 26 Q58 22 64 26 M80 24 Q86 20 92 24", "#ffe28a", 2.5),
        rect(30, 6, 40, 14, "none", 3, extra='stroke="#5f6b75" stroke-width="3"'), rect(70, 9, 34, 5, CHAR, 2.5, THIN)]
    fry += duck(54, 68, 0.42) + [circle(102, 82, 5, YELLOW, THIN)]
    kit.add("Duck fryer", 120, 100, fry)
    kit.add("Wine maker", 240, 44, counter(240, 44, "#5a2a3a", "#3e1a28", [
        ellipse(30 + 60 * i, 16, 14, 12, "#7a4a2a", THIN) for i in range(3)] + [circle(30 + 60 * i, 16, 4, "#3e1a28", edge="") for i in range(3)] +
        [circle(220, 27, 6, YELLOW, THIN)]))
    kit.add("Sherry bottle", 62, 55, [path("M16 8 L46 8 Q48 30 31 34 Q14 30 16 8 Z", "#f2f6fa"), rect(29, 33, 4, 14, WHITE, 1, THIN),
                                       ellipse(31, 49, 13, 3.5, WHITE)])
    kit.add("Ratatouille oven", 100, 100, oven("idle"))
    kit.add("Oven", 100, 100, oven("idle"))
    kit.add("Oven (cooking)", 100, 100, oven("cooking"))
    kit.add("Oven (ratatouille done)", 100, 100, oven("done"))
    kit.add("Oven (ratatouille burning)", 100, 100, oven("burning"))
    kit.add("Ratatouille (in the oven)", 85, 28, [rect(2, 3, 81, 22, "#6b4a3a", 10)] + ['<g opacity="0.75">'] +
            ratatouille(42.5, 15, 0.7) + ["</g>"] + [puff(70, 8, 4, WHITE, 0.6)])
    kit.add("Ratatouille BURNT", 85, 28, [rect(2, 3, 81, 22, CHAR, 10)] + ratatouille(42.5, 15, 0.7, True) +
            [puff(24, 8, 5, "#7b6e66", 0.9), puff(62, 7, 5, "#7b6e66", 0.9)])
    kit.add("Flame about to burn", 90, 30, [flame(18 + 18 * i, 29, 16, 24 if i % 2 else 20, RED, ORANGE) for i in range(4)])
    for name, icon in (("Blueberry", tub(55, 50, MAC_B)[:2]), ("Strawberry", tub(55, 50, MAC_S)[:2]), ("Chocolate", tub(55, 50, MAC_C)[:2]),
                       ("CremeBrulee", brulee(27, 44, 0.7)), ("Eclair", eclair(27, 30, 0.62)), ("Croissant", croissant(27, 30, 0.55))):
        kit.add(name + " (locked)", 55, 50, locked(55, 50, icon))
    # Side tray, the macaroon and sweet-dish counters' plates.
    kit.add("Side tray", 120, 100, tray_body(120, 100, [rect(20, 38, 80, 20, "#2a4f9e", 5, THIN), rect(20, 44, 80, 6, WHITE, 0, edge="")],
                                             "#c9a06a", "#9a7242"))
    small_plate = [ellipse(60, 48, 56, 11, WHITE), ellipse(60, 47, 42, 6, "#eef3f6", edge="")]
    kit.add("Macaroon plate (empty)", 120, 60, small_plate)
    kit.add("Sweet-dish plate (empty)", 120, 60, small_plate)
    for c in ("B", "C", "S", "BC", "BS", "SC", "BSC"):
        name = "Macaroons " + "+".join(c if c != "BSC" else "BSC")
        kit.add(name, 120, 60, small_plate + macaroons(60, 50, 0.72, c))
    sweets = {"brulee": lambda cx, k: brulee(cx, 52, k), "eclair": lambda cx, k: eclair(cx, 40, k),
              "croissant": lambda cx, k: croissant(cx, 40, k)}
    for name, parts in (("Creme brulee", ["brulee"]), ("Creme brulee + croissant", ["brulee", "croissant"]),
                        ("Creme brulee + eclair", ["brulee", "eclair"]), ("Creme brulee + eclair + croissant", ["brulee", "eclair", "croissant"]),
                        ("Eclair + croissant", ["eclair", "croissant"])):
        body = list(small_plate)
        n = len(parts)
        for i, p in enumerate(parts):
            body += sweets[p](60 + (i - (n - 1) / 2) * (38 if n == 3 else 44), 0.55 if n == 3 else 0.62)
        kit.add(name, 120, 60, body)
    # The dishes.
    for name, kinds in (("B Macrooni", "B"), ("C Macrooni", "C"), ("S Macrooni", "S"), ("BC Macrooni", "BC"),
                        ("BS Macrooni", "BS"), ("SC Macrooni", "SC"), ("BSC Macrooni", "BSC")):
        if len(kinds) == 1:
            body = dish_plate() + macaroon(66, 88, 1.2, MACS[kinds]) + macaroon(114, 88, 1.2, MACS[kinds]) + macaroon(90, 62, 1.2, MACS[kinds])
        else:
            body = dish_plate() + macaroons(90, 102, 1.25 if len(kinds) == 2 else 1.1, kinds)
        dishes.add(name, 180, 120, body)
    for name, parts in (("Creme Brulee", ["brulee"]), ("Creme Brulee Croissant", ["brulee", "croissant"]),
                        ("Creme Brulee Eclair", ["brulee", "eclair"]), ("Brulee Eclair Croissant", ["brulee", "eclair", "croissant"]),
                        ("Eclair Croissant", ["eclair", "croissant"])):
        body = dish_plate()
        n = len(parts)
        draw = {"brulee": lambda cx, k: brulee(cx, 100, k), "eclair": lambda cx, k: eclair(cx, 80, k),
                "croissant": lambda cx, k: croissant(cx, 82, k)}
        for i, p in enumerate(parts):
            k = 1.5 if n == 1 else 1.1 if n == 2 else 0.85
            body += draw[p](90 + (i - (n - 1) / 2) * (56 if n == 3 else 70), k)
        dishes.add(name, 180, 120, body)
    potato = [ellipse(140 + 14 * i, 92 - 6 * (i % 2), 11, 8, POTATO, THIN) for i in range(2)]
    salad = [ellipse(146, 88, 24, 12, LEAF), circle(138, 84, 5, SALSA, edge=""), circle(154, 86, 4, YELLOW, edge="")]
    dishes.add("DuckCanard", 180, 120, dish_plate() + duck(82, 78, 1.05))
    dishes.add("DuckCanard + Salad", 180, 120, dish_plate() + duck(70, 78, 0.95) + salad)
    dishes.add("DuckCanard + potato", 180, 120, dish_plate() + duck(70, 78, 0.95) + potato)
    rice = [ellipse(132, 86, 30, 14, RICE), circle(126, 82, 2, "#e8e0d0", edge=""), circle(138, 86, 2, "#e8e0d0", edge="")]
    pasta = [ellipse(132, 86, 30, 14, PASTA)] + [line("M%g 84 Q%g 76 %g 84 Q%g 92 %g 84" % (110 + 10 * i, 115 + 10 * i, 120 + 10 * i, 125 + 10 * i, 130 + 10 * i),
                                                     "#d9a02a", 3) for i in range(3)]
    dishes.add("Ratatouille + Rice", 180, 120, dish_plate() + ratatouille(62, 86, 1.05) + rice)
    dishes.add("Ratatouille + Pasta", 180, 120, dish_plate() + ratatouille(62, 86, 1.05) + pasta)


# ---------------------------------------------------------------- the recipe book
def embed(body, w, h, tw, th, dx=0, dy=0):
    """A picture's shapes drawn into tw x th at (dx, dy), keeping its proportions."""
    k = min(tw / float(w), th / float(h))
    return ['<g transform="translate(%g %g) scale(%g)">' % (dx + (tw - w * k) / 2, dy + (th - h * k) / 2, k)] + body + ["</g>"]


def sprite_body(root, name):
    """The shapes of a shipped picture of content/sprites (make_art.py has just written it)."""
    with open(os.path.join(root, "sprites", name + ".svg"), encoding="utf-8") as f:
        text = f.read()
    head = text.index(">", text.index("<svg")) + 1
    return [text[head:text.rindex("</svg>")]], int(text.split('width="')[1].split('"')[0]), int(text.split('height="')[1].split('"')[0])


def upgraded(w, body):
    """The book's second picture of a part: the same, with the upgrade's star."""
    return body + [poly(star_points(w - 16, 16, 14, 6), YELLOW, THIN)]


def recipe_book(kit, root, machines, foods):
    """The recipe book's pictures of the area's machines (120 x 96) and foods
    (96 x 90), drawn from the kitchen's and the shipped icons' shapes; a name
    in `upgraded_too` has its upgraded second picture as well."""
    pictures = {n: (w, h, b) for n, w, h, b in kit.pictures}
    for book, (source, second) in machines.items():
        if isinstance(source, tuple):  # a drinks counter: the counter under its glass
            counter_name, glass = source
            cw, ch, cb = pictures[counter_name]
            gw, gh, gb = pictures[glass]
            body = embed(gb, gw, gh, 70, 56, 25, 4) + embed(cb, cw, ch, 116, 40, 2, 54)
        else:
            w, h, b = pictures[source]
            body = embed(b, w, h, 120, 96)
        kit.add(book, 120, 96, body)
        if second:
            kit.add(book + " 2", 120, 96, upgraded(120, body))
    for book, icon in foods.items():
        b, w, h = sprite_body(root, icon)
        body = embed(b, w, h, 96, 90)
        kit.add(book, 96, 90, body)
        kit.add(book + " 2", 96, 90, upgraded(96, body))


BOOKS = {
    5: ({"C6 BEER MACHINE": (("Beer machine", "Beer bottle"), True), "C6 BURGER MACHINE": ("Burger grill", False),
         "C6 FRIEDCHICKEN MACHINE": ("Chicken fryer", True), "C6 HOTDOG MACHINE": ("Hot-dog grill", False)},
        {"C6 Coke": "Coke", "C6 Fries": "Fries"}),
    6: ({"C7 CHUROS MACHINE": ("Churros fryer", False), "C7 COCKTAIL MACHINE": (("Cocktail maker", "Cocktail bottle"), True),
         "C7 TACO MACHINE": ("Taco stove", False)},
        {"C7 Caramel": "Caramel", "C7 Cherry": "Cherry", "C7 Chocolate": "Chocolate", "C7 Churos": "Churos", "C7 Mayo": "Mayo",
         "C7 Nachos": "Nachos", "C7 Quesadilla": "Quesadilla", "C7 Salasa": "Salasa", "C7 Taco": "Taco"}),
    7: ({"C8 DUCK FRYER": ("Duck fryer", False), "C8 Oven": ("Ratatouille oven", True),
         "C8 WINE MAKER": (("Wine maker", "Sherry bottle"), False)},
        {"C8 Pasta": "Pasta", "C8 Potato": "Potato", "C8 Rice": "Rice", "C8 Salad": "Salad"}),
}


# ---------------------------------------------------------------- the map
def map_extras(area, body):
    """make_art's map picture of an area with what makes it its own: the dish
    on the signboard, and the street's details (behind the front or before it)."""
    ground = 360
    out, behind = [], []
    if area == 5:
        # lit windows in the city behind, a road with its markings
        for k in range(8):
            top = ground - 150 - 40 * (k % 3)
            behind += [rect(52 + 110 * k + 22 * c, top + 16 + 30 * r, 14, 18, "#eef4ff", 2, edge="", extra='opacity="0.8"')
                    for r in range(int((ground - top - 30) // 30)) for c in range(3)]
        out += [rect(0, ground + 40, 900, 50, "#6f7480", 0, edge=""), rect(0, ground + 36, 900, 6, "#e0e0e6", 0, edge="")] + [
            rect(30 + 120 * k, ground + 62, 60, 6, WHITE, 3, edge="") for k in range(8)]
        # a hot-dog stand by the road
        x = 750
        out += [rect(x, ground - 60, 110, 60, "#d8322a", 8), rect(x - 4, ground - 96, 118, 14, YELLOW, 6),
                rect(x + 4, ground - 84, 6, 26, STEEL_DEEP, 2, edge=""), rect(x + 100, ground - 84, 6, 26, STEEL_DEEP, 2, edge=""),
                circle(x + 20, ground + 2, 10, CHAR), circle(x + 90, ground + 2, 10, CHAR)] + hotdog(x + 55, ground - 32, 0.45)
        emblem = burger(450, 192, 0.5)
    elif area == 6:
        # papel picado strung between two poles over the roof
        out += [rect(262, 104, 6, ground - 104, WOOD_DARK, 2, edge=""), rect(632, 104, 6, ground - 104, WOOD_DARK, 2, edge=""),
                line("M265 108 Q450 140 635 108", "#7a4a2a", 2)]
        for k in range(9):
            x = 290 + 40 * k
            y = 108 + 32 * (1 - ((x - 450) / 185.0) ** 2) * 0.95
            out.append(poly([(x - 12, y), (x + 12, y), (x + 12, y + 18), (x, y + 26), (x - 12, y + 18)],
                            ("#e8357a", "#2fa37a", "#f7b21c", "#4aa3df")[k % 4], THIN))
        emblem = taco(450, 200, 0.52)
    else:
        # a striped parasol over the café's table and chairs
        out += [rect(707, ground - 130, 6, 80, STEEL_DEEP, 2, edge="")] + [
            path("M%g %g L710 %g L%g %g Z" % (650 + 20 * k, ground - 110, ground - 150, 670 + 20 * k, ground - 110),
                 "#2a4f9e" if k % 2 == 0 else WHITE, THIN) for k in range(6)]
        emblem = croissant(450, 186, 0.6)
    # the street begins at the ground's rectangle: what stands behind comes before it
    at = next(k for k, b in enumerate(body) if b.startswith('<rect x="0" y="%d"' % ground))
    medallion = [circle(450, 184, 32, WHITE, THIN)]
    return body[:at] + behind + body[at:] + out + medallion + emblem


AREAS = ((5, 6, american_street), (6, 7, mexican), (7, 8, france))


def main(root=None):
    root = root or (sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "content"))
    list_file = os.path.join(root, "areas", "archives.json")
    with open(list_file, encoding="utf-8") as f:
        manifest = json.load(f)
    for area, n, draw in AREAS:
        kit, dishes = Set("Kitchen%d" % n), Set("Dishes%d" % n)
        draw(kit, dishes)
        recipe_book(kit, root, *BOOKS[area])
        folder = os.path.join(root, "areas", str(area))
        entry = next(e for e in manifest["archives"] if e["area"] == area)
        atlases = {k: v for k, v in entry["atlases"].items() if not k.startswith(("Kitchen", "Dishes"))}
        atlases[kit.name] = kit.write(folder)
        atlases[dishes.name] = dishes.write(folder)
        entry["atlases"] = atlases
    write_manifest(list_file, manifest)
    print("wrote the kitchens and dishes of areas 5 to 7 under %s" % os.path.relpath(os.path.join(root, "areas")))


def write_manifest(file, manifest):
    """archives.json as before: one line a set, one line a sprite of the long sets."""
    out = ["{", ' "comment": %s,' % json.dumps(manifest["comment"], ensure_ascii=False), ' "archives": [']
    for i, e in enumerate(manifest["archives"]):
        out += ["  {"] + ['   "%s": %s,' % (k, json.dumps(e[k])) for k in ("area", "name", "sceneArchive", "assetArchive")]
        out.append('   "atlases": {')
        names = list(e["atlases"])
        for j, name in enumerate(names):
            a = e["atlases"][name]
            end = "," if j + 1 < len(names) else ""
            if len(a["sprites"]) <= 2:
                out.append('    %s: %s%s' % (json.dumps(name), json.dumps(a, ensure_ascii=False), end))
            else:
                out.append('    %s: {"picture": %s, "sprites": [' % (json.dumps(name), json.dumps(a["picture"])))
                out += ['     %s%s' % (json.dumps(s, ensure_ascii=False), "," if k + 1 < len(a["sprites"]) else "")
                        for k, s in enumerate(a["sprites"])]
                out.append('    ]}%s' % end)
        out += ["   },", '   "controllers": %s' % json.dumps(e["controllers"]), "  }" + ("," if i + 1 < len(manifest["archives"]) else "")]
    out += [" ]", "}"]
    with open(file, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the decoration rooms' pictures and the bonus level's under
content/sprites/, in the shapes and palette of make_art.py (which calls
main() once its own pictures are written).

    tools/art/art_rooms.py [CONTENT_DIR]

The rooms' items, sizes and variation counts come from tools/rooms/make_rooms.py,
so a picture is drawn for every sprite the room scenes name:
Rooms/<room>/<item> A, B, C (the variations, at the size the room shows them),
Rooms/<room>/<item> A icon, ... (their square picker icons) and
Rooms/<room>/<item> (the item's icon on its marker and unlock panel).
Variations of one item differ in colour and pattern at a glance.
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "rooms"))

import make_art as art  # noqa: E402  the shapes and the palette
import make_rooms  # noqa: E402  the rooms' items

from make_art import (EDGE, THIN, INK, WHITE, CREAM, WOOD, WOOD_DARK, BROWN, BROWN_DARK, STEEL, STEEL_DARK,  # noqa: E402
                      STEEL_DEEP, RED, RED_DARK, ORANGE, YELLOW, GOLD, GREEN, GREEN_DARK, LEAF, BLUE, BLUE_DARK,
                      PURPLE, PINK, CHAR, rect, circle, ellipse, path, line, poly, shine, star_points, puff)

written = []


def svg(name, w, h, body):
    art.svg(name, w, h, body)
    written.append(name)


def shade(c, f):
    """The colour c darker (f < 1) or lighter (f > 1, towards white)."""
    r, g, b = int(c[1:3], 16), int(c[3:5], 16), int(c[5:7], 16)
    if f <= 1:
        r, g, b = r * f, g * f, b * f
    else:
        k = f - 1
        r, g, b = r + (255 - r) * k, g + (255 - g) * k, b + (255 - b) * k
    return "#%02x%02x%02x" % (int(max(0, min(255, r))), int(max(0, min(255, g))), int(max(0, min(255, b))))


def soft(fill, opacity):
    return 'opacity="%g"' % opacity


# Fabrics and finishes of the variations: A, B, C of an item take these in turn.
FABRICS = [("#4aa3df", "plain"), ("#e4573d", "stripes"), ("#5ec45e", "dots")]
WOODS = [WOOD, "#f0d9b5", "#6b4a3a"]
POTS = ["#e07a4f", WHITE, "#4aa3df"]


def pattern(x, y, w, h, fill, kind, r=0):
    """Marks over a shape of the box (x, y, w, h): stripes, dots or checks, kept inside its round corners."""
    out = []
    c = shade(fill, 1.45)
    x0, y0, x1, y1 = x + r * 0.5, y + r * 0.5, x + w - r * 0.5, y + h - r * 0.5
    if kind == "stripes":
        step = max(10.0, min(w, h) / 5)
        k = x0 + step * 0.25
        while k + step * 0.4 <= x1:
            out.append(rect(k, y0, step * 0.4, y1 - y0, c, 0, edge="", extra=soft(c, 0.75)))
            k += step
    elif kind == "dots":
        step = max(12.0, min(w, h) / 4)
        rr = step * 0.18
        j = 0
        yy = y0 + step * 0.5
        while yy + rr <= y1:
            xx = x0 + step * (0.5 if j % 2 == 0 else 1.0)
            while xx + rr <= x1:
                out.append(circle(xx, yy, rr, c, edge="", extra=soft(c, 0.85)))
                xx += step
            yy += step
            j += 1
    elif kind == "checks":
        step = max(12.0, min(w, h) / 4)
        yy, j = y0, 0
        while yy + 1 < y1:
            xx = x0 + (step if j % 2 else 0)
            while xx + 1 < x1:
                out.append(rect(xx, yy, min(step, x1 - xx), min(step, y1 - yy), c, 0, edge="", extra=soft(c, 0.6)))
                xx += 2 * step
            yy += step
            j += 1
    return out


def legs(xs, top, bottom, width, fill):
    return [rect(x - width / 2, top, width, bottom - top, fill, width * 0.3) for x in xs]


# ---------------------------------------------------------------- seats
def sofa(w, h, v, seats=3):
    fill, kind = FABRICS[v % 3]
    dark = shade(fill, 0.75)
    arm = w * (0.12 if seats > 1 else 0.18)
    out = legs([w * 0.12, w * 0.88], h * 0.86, h - 2, max(6, w * 0.035), BROWN_DARK)
    out += [rect(arm * 0.6, 3, w - arm * 1.2, h * 0.6, fill, min(w, h) * 0.16)]
    out += pattern(arm * 0.6, 3, w - arm * 1.2, h * 0.5, fill, kind, min(w, h) * 0.16)
    out += [rect(4, h * 0.5, w - 8, h * 0.38, dark, min(w, h) * 0.1)]
    sw = (w - 2 * arm) / seats
    for k in range(seats):
        out.append(rect(arm + k * sw + 2, h * 0.46, sw - 4, h * 0.22, shade(fill, 1.12), h * 0.08))
    out += [rect(3, h * 0.3, arm, h * 0.58, fill, arm * 0.45), rect(w - 3 - arm, h * 0.3, arm, h * 0.58, fill, arm * 0.45),
            shine(arm, 10, w - 2 * arm, h * 0.06, h * 0.03)]
    return out


def chair(w, h, v):
    return sofa(w, h, v, 1)


def stool(w, h, v):
    top = WOODS[v % 3] if v != 1 else RED
    out = legs([w * 0.25, w * 0.75], h * 0.3, h - 2, max(5, w * 0.07), shade(WOODS[v % 3], 0.7))
    out += [rect(w * 0.28, h * 0.66, w * 0.44, max(4, h * 0.05), shade(WOODS[v % 3], 0.7), 2, THIN),
            ellipse(w / 2, h * 0.26, w * 0.44, h * 0.14, shade(top, 0.8)), ellipse(w / 2, h * 0.2, w * 0.44, h * 0.14, top)]
    if v == 1:
        out.append(ellipse(w / 2, h * 0.19, w * 0.3, h * 0.07, shade(RED, 1.4), edge="", extra=soft(RED, 0.6)))
    return out


def foot_rest(w, h, v):
    fill, kind = FABRICS[(v + 1) % 3]
    out = legs([w * 0.18, w * 0.82], h * 0.8, h - 2, max(5, w * 0.06), BROWN_DARK)
    out += [rect(3, h * 0.18, w - 6, h * 0.66, fill, h * 0.24)] + pattern(3, h * 0.18, w - 6, h * 0.66, fill, kind, h * 0.24)
    out += [ellipse(w / 2, h * 0.22, w * 0.46, h * 0.14, shade(fill, 1.2), THIN)]
    return out


def cushion(w, h, v):
    fill, kind = FABRICS[(v + 2) % 3]
    out = [rect(4, 4, w - 8, h - 8, fill, min(w, h) * 0.35)] + pattern(4, 4, w - 8, h - 8, fill, kind, min(w, h) * 0.35)
    return out + [circle(w / 2, h / 2, min(w, h) * 0.07, shade(fill, 0.7), edge="")]


def bench(w, h, v):
    fill, kind = FABRICS[(v + 1) % 3]
    out = legs([w * 0.08, w * 0.92], h * 0.55, h - 2, max(6, w * 0.03), BROWN_DARK)
    out += [rect(3, 3, w - 6, h * 0.58, fill, h * 0.2)] + pattern(3, 3, w - 6, h * 0.5, fill, kind, h * 0.2)
    return out


# ---------------------------------------------------------------- tables and cupboards
def table(w, h, v, drawer=False, cloth=False):
    wood = WOODS[v % 3]
    dark = shade(wood, 0.72)
    top = max(8, h * 0.16)
    out = legs([w * 0.1, w * 0.9], top, h - 2, max(6, w * 0.05), dark)
    if drawer:
        out += [rect(w * 0.08, top, w * 0.84, h * 0.28, wood, 4), circle(w / 2, top + h * 0.14, max(3, h * 0.03), GOLD, THIN)]
    out += [rect(2, 2, w - 4, top, wood, top * 0.4), shine(8, 4, w - 16, top * 0.3, 2)]
    if cloth:  # a table cloth hanging over the front, scalloped
        c = [WHITE, RED, BLUE][v % 3]
        n = 6
        d = "M%g %g L%g %g L%g %g " % (w * 0.06, 0, w * 0.94, 0, w * 0.94, top + h * 0.22)
        for k in range(n):
            x0 = w * 0.94 - k * w * 0.88 / n
            d += "Q%g %g %g %g " % (x0 - w * 0.44 / n, top + h * 0.34, x0 - w * 0.88 / n, top + h * 0.22)
        out += [path(d + "Z", c)] + pattern(w * 0.08, 4, w * 0.84, top + h * 0.16, c, ["checks", "dots", "stripes"][v % 3])
    return out


def center_table(w, h, v):
    wood = WOODS[v % 3]
    out = table(w, h, v)  # legs, then the top
    if v == 1:  # glass top
        out[-2] = rect(2, 2, w - 4, max(8, h * 0.16), "#bfe8ff", 4)
    if v == 2:  # a shelf between the legs
        out.insert(2, rect(w * 0.1, h * 0.66, w * 0.8, h * 0.08, shade(wood, 0.8), 3))
    return out


def side_table(w, h, v):
    return table(w, h, v, drawer=True)


def dining_table(w, h, v):
    return table(w, h, v, cloth=True)


def cabinet(w, h, v, doors=2, glass=False):
    wood = WOODS[v % 3]
    dark = shade(wood, 0.72)
    out = legs([w * 0.12, w * 0.88], h - 12, h - 1, max(6, w * 0.05), dark)
    out += [rect(2, 2, w - 4, h - 12, wood, 8), rect(2, 2, w - 4, max(8, h * 0.06), dark, 6, edge="")]
    dw, top = (w - 16) / doors, max(8, h * 0.06) + 6
    for k in range(doors):
        x = 8 + k * dw
        out.append(rect(x, top, dw - 4, h - top - 20, "#bfe8ff" if glass else shade(wood, 1.1), 5, THIN))
        if glass:
            out.append(line("M%g %g L%g %g" % (x + dw * 0.2, top + 10, x + dw * 0.5, top + 30), WHITE, 3, soft(WHITE, 0.7)))
        kx = x + dw - 14 if k % 2 == 0 and doors > 1 else x + 10
        out.append(circle(kx, top + (h - top - 20) / 2, max(3, w * 0.02), GOLD, THIN))
    return out


def dresser(w, h, v):
    wood = [WHITE, "#f7c6d9", WOOD][v % 3]
    dark = shade(wood, 0.75)
    out = legs([w * 0.1, w * 0.9], h - 10, h - 1, max(6, w * 0.04), dark)
    out += [rect(2, 2, w - 4, h - 10, wood, 8), rect(0, 0, w, max(8, h * 0.08), dark, 4)]
    n = 3
    dh = (h - 24) / n
    for k in range(n):
        y = 14 + k * dh
        out += [rect(8, y, w - 16, dh - 5, shade(wood, 1.08) if v != 1 else shade(wood, 1.2), 5, THIN),
                rect(w / 2 - 12, y + dh / 2 - 5, 24, 6, GOLD, 3, THIN)]
    return out


def shelf(w, h, v):
    wood = WOODS[v % 3]
    dark = shade(wood, 0.7)
    out = [rect(2, 2, w - 4, h - 4, wood, 6), rect(10, 10, w - 20, h - 20, dark, 3, edge="")]
    rows = 4
    rh = (h - 20) / rows
    colours = [[RED, BLUE, YELLOW, GREEN, PURPLE], [PINK, "#34c6e8", ORANGE, LEAF, WHITE], [CREAM, GOLD, RED_DARK, BLUE_DARK, "#9fd4f0"]][v % 3]
    for r in range(rows):
        y = 10 + (r + 1) * rh
        x = 14
        k = r
        while x < w - 24:
            bw = 8 + (k * 5) % 9
            bh = rh * (0.55 + ((k * 7) % 4) * 0.08)
            out.append(rect(x, y - bh - 4, bw, bh, colours[k % 5], 2, THIN))
            x += bw + 2
            k += 1
            if (k + r) % 5 == 0:
                x += 10
        out.append(rect(8, y - 5, w - 16, 7, wood, 2))
    return out


def wall_shelf(w, h, v):
    wood = WOODS[v % 3]
    return [poly([(w * 0.15, h * 0.4), (w * 0.15 + 12, h * 0.4), (w * 0.15, h)], shade(wood, 0.7), THIN),
            poly([(w * 0.85, h * 0.4), (w * 0.85 - 12, h * 0.4), (w * 0.85, h)], shade(wood, 0.7), THIN),
            rect(2, 2, w - 4, h * 0.45, wood, 3), shine(6, 4, w - 12, h * 0.1, 1)]


def overhead_cabinet(w, h, v):
    return cabinet(w, h, v, doors=2, glass=(v == 1))[2:]


def overhead_shelf(w, h, v):
    return wall_shelf(w, h, v)


def counter(w, h, v, doors=4):
    wood = [WHITE, "#9fd4c0", WOOD][v % 3]
    top = ["#8e9ba6", "#3b302b", "#f0e6d8"][v % 3]
    dark = shade(wood, 0.75)
    out = [rect(2, h * 0.12, w - 4, h * 0.86, wood, 6), rect(0, 0, w, h * 0.14, top, 6), shine(8, 3, w - 16, h * 0.04, 2),
           rect(2, h - 10, w - 4, 8, dark, 3, edge="")]
    dw = (w - 12) / doors
    for k in range(doors):
        x = 8 + k * dw
        out += [rect(x, h * 0.2, dw - 6, h * 0.2, shade(wood, 1.08), 4, THIN), rect(x, h * 0.44, dw - 6, h * 0.44, shade(wood, 1.08), 4, THIN),
                rect(x + dw / 2 - 12, h * 0.28, 18, 5, STEEL_DARK, 2, edge=""), rect(x + dw / 2 - 12, h * 0.5, 18, 5, STEEL_DARK, 2, edge="")]
    return out


def side_counter(w, h, v):
    return counter(w, h, v, doors=2)


def l_counter(w, h, v):
    return counter(w, h, v, doors=6)


# ---------------------------------------------------------------- lights
def floor_lamp(w, h, v):
    shade_c = [CREAM, "#f7c6d9", "#9fd4f0"][v % 3]
    pole = [GOLD, STEEL_DARK, BROWN][v % 3]
    out = [rect(w / 2 - 4, h * 0.3, 8, h * 0.64, pole, 3), ellipse(w / 2, h - 8, w * 0.38, 6, shade(pole, 0.8))]
    if v % 2 == 0:
        out.append(path("M%g %g L%g %g L%g %g L%g %g Z" % (w * 0.22, 4, w * 0.78, 4, w - 3, h * 0.3, 3, h * 0.3), shade_c))
    else:
        out.append(path("M%g %g Q%g %g %g %g Z" % (3, h * 0.3, w / 2, -h * 0.02, w - 3, h * 0.3), shade_c))
    out.append(ellipse(w / 2, h * 0.3, w * 0.42, 4, YELLOW, edge="", extra=soft(YELLOW, 0.8)))
    return out


def table_lamp(w, h, v):
    shade_c = [CREAM, "#b7e3a8", "#f7c6d9"][v % 3]
    base = [BLUE, GOLD, WHITE][v % 3]
    return [ellipse(w / 2, h * 0.78, w * 0.24, h * 0.16, base), rect(w / 2 - 3, h * 0.44, 6, h * 0.3, STEEL_DARK, 2),
            rect(w * 0.26, h - 8, w * 0.48, 6, shade(base, 0.7), 3),
            path("M%g %g L%g %g L%g %g L%g %g Z" % (w * 0.28, 3, w * 0.72, 3, w - 3, h * 0.46, 3, h * 0.46), shade_c)]


def ceiling_lamp(w, h, v):
    c = [GOLD, "#9fd4f0", RED][v % 3]
    out = [line("M%g 0 L%g %g" % (w / 2, w / 2, h * 0.35), STEEL_DEEP, 3)]
    if v % 2 == 0:
        out += [path("M%g %g Q%g %g %g %g Z" % (w * 0.1, h * 0.8, w / 2, h * 0.1, w * 0.9, h * 0.8), c),
                ellipse(w / 2, h * 0.82, w * 0.18, h * 0.12, YELLOW, THIN)]
    else:
        out += [path("M%g %g L%g %g L%g %g L%g %g Z" % (w * 0.35, h * 0.32, w * 0.65, h * 0.32, w * 0.92, h * 0.86, w * 0.08, h * 0.86), c),
                ellipse(w / 2, h * 0.88, w * 0.14, h * 0.08, YELLOW, THIN)]
    return out


def wall_lamp(w, h, v):
    c = [CREAM, "#4aa3df", "#b7e3a8"][v % 3]
    return [rect(w * 0.38, h * 0.5, w * 0.24, h * 0.46, GOLD if v == 0 else STEEL_DARK, 4),
            path("M%g %g L%g %g L%g %g L%g %g Z" % (w * 0.25, 4, w * 0.75, 4, w - 3, h * 0.55, 3, h * 0.55), c),
            ellipse(w / 2, h * 0.55, w * 0.36, 3, YELLOW, edge="", extra=soft(YELLOW, 0.8))]


def fairy_lights(w, h, v):
    colours = [[YELLOW, RED, "#34c6e8", GREEN, PINK], [WHITE, "#fff3b0"], [PINK, PURPLE, "#9fd4f0"]][v % 3]
    n = max(6, int(w / 46))
    wire = "M0 %g " % (h * 0.2) + " ".join("Q%g %g %g %g" % ((k + 0.5) * w / n, h * 0.62, (k + 1) * w / n, h * 0.2) for k in range(n))
    out = [line(wire, STEEL_DEEP, 2)]
    for k in range(n):
        x = (k + 0.5) * w / n
        out += [rect(x - 2, h * 0.36, 4, 5, STEEL_DEEP, 1, edge=""), ellipse(x, h * 0.6, h * 0.14, h * 0.2, colours[k % len(colours)], THIN)]
    return out


# ---------------------------------------------------------------- plants and pots
def leaves(cx, cy, r, k, colour):
    out = []
    for i in range(k):
        a = -160 + i * (140.0 / max(1, k - 1))
        out.append(ellipse(cx, cy - r * 0.5, r * 0.22, r * 0.6, colour, THIN, 'transform="rotate(%g %g %g)"' % (a + 90, cx, cy)))
    return out


def pot(x, y, w, h, colour):
    return [path("M%g %g L%g %g L%g %g L%g %g Z" % (x, y, x + w, y, x + w * 0.84, y + h, x + w * 0.16, y + h), colour),
            rect(x - 2, y - 2, w + 4, h * 0.2, shade(colour, 0.85), 3)]


def plant(w, h, v, tall=True):
    colour = POTS[v % 3]
    leaf = [LEAF, GREEN_DARK, "#8fcf5a"][v % 3]
    ph = h * (0.3 if tall else 0.42)
    out = []
    if v % 2 == 0:
        for i, (dx, hh) in enumerate(((-0.2, 0.8), (0.0, 1.0), (0.22, 0.75), (-0.32, 0.55), (0.3, 0.5))):
            x = w / 2 + dx * w
            top = h - ph - (h - ph) * hh
            out.append(path("M%g %g Q%g %g %g %g Q%g %g %g %g Z" % (w / 2, h - ph, x - w * 0.16, (top + h - ph) / 2, x, top,
                                                                  x + w * 0.16, (top + h - ph) / 2, w / 2, h - ph), leaf, THIN))
    else:
        out += [line("M%g %g L%g %g" % (w / 2, h - ph, w / 2, h * 0.1), GREEN_DARK, 3)]
        for i in range(5):
            y = h * 0.12 + i * (h - ph - h * 0.12) / 5
            side = 1 if i % 2 else -1
            out.append(ellipse(w / 2 + side * w * 0.2, y + 6, w * 0.22, w * 0.1, leaf, THIN,
                               'transform="rotate(%g %g %g)"' % (side * 25, w / 2 + side * w * 0.2, y + 6)))
    return out + pot(w * 0.18, h - ph, w * 0.64, ph - 2, colour)


def decor_plant(w, h, v):
    return plant(w, h, v, tall=False)


def flowers(w, h, v, vase=False):
    colour = POTS[(v + 1) % 3]
    petals = [RED, YELLOW, PINK][v % 3]
    ph = h * (0.45 if vase else 0.38)
    out = []
    stems = [(-0.22, 0.2), (0.0, 0.06), (0.22, 0.2)]
    for dx, top in stems:
        x = w / 2 + dx * w
        out.append(line("M%g %g L%g %g" % (w / 2, h - ph, x, h * top + w * 0.12), GREEN_DARK, max(2, w * 0.03)))
    for dx, top in stems:
        x, y, r = w / 2 + dx * w, h * top + w * 0.12, w * 0.12
        out += [circle(x + r * 0.7 * dx_, y + r * 0.7 * dy_, r * 0.55, petals, THIN) for dx_, dy_ in ((1, 0), (-1, 0), (0, 1), (0, -1))]
        out.append(circle(x, y, r * 0.45, YELLOW if petals != YELLOW else ORANGE, edge=""))
    if vase:
        out += [ellipse(w / 2, h - ph * 0.5, w * 0.3, ph * 0.5, colour), rect(w * 0.36, h - ph - 2, w * 0.28, ph * 0.2, colour, 3)]
    else:
        out += pot(w * 0.2, h - ph, w * 0.6, ph - 2, colour)
    return out


def table_pot(w, h, v):
    return flowers(w, h, v, vase=True)


def bonsai(w, h, v):
    leaf = [GREEN_DARK, "#ff9ec7", LEAF][v % 3]
    return [path("M%g %g Q%g %g %g %g" % (w / 2, h * 0.7, w * 0.3, h * 0.5, w * 0.55, h * 0.3), "none",
                 extra='stroke="%s" stroke-width="%g"' % (BROWN_DARK, max(3, w * 0.07))),
            circle(w * 0.3, h * 0.32, w * 0.2, leaf), circle(w * 0.62, h * 0.24, w * 0.24, leaf), circle(w * 0.78, h * 0.42, w * 0.14, leaf)] + \
        [rect(w * 0.12, h * 0.72, w * 0.76, h * 0.22, [BLUE_DARK, "#3b302b", RED][v % 3], 4)]


# ---------------------------------------------------------------- on the walls
def window(w, h, v):
    frame = [WHITE, WOOD, "#4aa3df"][v % 3]
    out = [rect(2, 2, w - 4, h - 4, frame, 10), rect(14, 14, w - 28, h - 34, "#9fd8f5", 4),
           rect(14, h * 0.55, w - 28, h * 0.45 - 20, "#bfe8ff", 0, edge=""),
           puff(w * 0.34, h * 0.3, min(w, h) * 0.08, WHITE, 0.9),
           line("M%g 14 L%g %g" % (w / 2, w / 2, h - 20), frame, 8), line("M14 %g L%g %g" % (h * 0.48, w - 14, h * 0.48), frame, 8),
           rect(-2, h - 22, w + 4, 18, shade(frame, 0.85), 4), shine(22, 20, w * 0.16, h * 0.08, 3)]
    if v == 1:  # six panes and a flower box under them
        out.insert(-2, line("M14 %g L%g %g M14 %g L%g %g" % (h * 0.25, w - 14, h * 0.25, h * 0.72, w - 14, h * 0.72), frame, 6))
        out += [circle(w * (0.15 + 0.1 * k), h - 24, min(w, h) * 0.045, [RED, YELLOW, PINK][k % 3], THIN) for k in range(8)]
        out.append(rect(w * 0.1, h - 22, w * 0.8, 16, shade(frame, 0.7), 4))
    return out


def curtain(w, h, v):
    fill, kind = [("#e4573d", "plain"), ("#ffd23f", "stripes"), ("#8e5bd6", "dots")][v % 3]
    dark = shade(fill, 0.8)
    out = [rect(0, 0, w, 10, STEEL_DEEP, 4),
           path("M2 6 L%g 6 L%g %g Q%g %g %g %g Q%g %g 2 %g Z" % (w - 2, w - 2, h - 6, w * 0.7, h - 14, w / 2, h - 4,
                                                                 w * 0.3, h - 14, h - 6), fill)]
    out += pattern(4, 10, w - 8, h - 24, fill, kind)
    for k in (0.3, 0.55, 0.8):
        out.append(line("M%g 10 L%g %g" % (w * k, w * k, h - 12), dark, 3, soft(dark, 0.6)))
    out.append(rect(0, h * 0.58, w, 10, GOLD, 4, THIN))
    return out


def wall_clock(w, h, v):
    rim = [WOOD, RED, "#4aa3df"][v % 3]
    r = min(w, h) / 2 - 3
    cx, cy = w / 2, h / 2
    out = [circle(cx, cy, r, rim), circle(cx, cy, r * 0.8, CREAM, THIN)]
    for k in range(12):
        a = math.radians(k * 30)
        out.append(circle(cx + r * 0.66 * math.sin(a), cy - r * 0.66 * math.cos(a), max(1.5, r * 0.05), INK, edge=""))
    out += [line("M%g %g L%g %g" % (cx, cy, cx, cy - r * 0.5), INK, max(2, r * 0.08)),
            line("M%g %g L%g %g" % (cx, cy, cx + r * 0.36, cy + r * 0.1), INK, max(2, r * 0.08)), circle(cx, cy, max(2, r * 0.07), RED, edge="")]
    return out


def alarm_clock(w, h, v):
    body = [RED, "#4aa3df", YELLOW][v % 3]
    r = min(w, h) * 0.36
    return [circle(w * 0.26, h * 0.16, w * 0.13, GOLD, THIN), circle(w * 0.74, h * 0.16, w * 0.13, GOLD, THIN),
            line("M%g %g L%g %g M%g %g L%g %g" % (w * 0.32, h * 0.74, w * 0.24, h * 0.96, w * 0.68, h * 0.74, w * 0.76, h * 0.96), INK, 3),
            circle(w / 2, h * 0.5, r, body), circle(w / 2, h * 0.5, r * 0.74, WHITE, THIN),
            line("M%g %g L%g %g L%g %g" % (w / 2, h * 0.5 - r * 0.5, w / 2, h * 0.5, w / 2 + r * 0.4, h * 0.5 + r * 0.1), INK, 2.5)]


def mirror(w, h, v):
    frame = [GOLD, WHITE, WOOD][v % 3]
    return [ellipse(w / 2, h / 2, w / 2 - 3, h / 2 - 3, frame), ellipse(w / 2, h / 2, w / 2 - 14, h / 2 - 14, "#cfeefc", THIN),
            line("M%g %g L%g %g M%g %g L%g %g" % (w * 0.3, h * 0.3, w * 0.45, h * 0.2, w * 0.32, h * 0.42, w * 0.55, h * 0.26), WHITE, 5,
                 soft(WHITE, 0.8))]


def painting(w, h, v):
    frame = [GOLD, WOOD, CHAR][v % 3]
    out = [rect(2, 2, w - 4, h - 4, frame, 6), rect(14, 14, w - 28, h - 28, "#bfe8ff", 2, THIN)]
    ix, iy, iw, ih = 14, 14, w - 28, h - 28
    if v == 0:  # hills under the sun
        out += [circle(ix + iw * 0.75, iy + ih * 0.3, ih * 0.14, YELLOW, edge=""),
                path("M%g %g Q%g %g %g %g Q%g %g %g %g L%g %g Z" % (ix, iy + ih * 0.8, ix + iw * 0.3, iy + ih * 0.4, ix + iw * 0.55, iy + ih * 0.7,
                                                                 ix + iw * 0.8, iy + ih * 0.45, ix + iw, iy + ih * 0.7, ix + iw, iy + ih), LEAF, edge=""),
                rect(ix, iy + ih * 0.88, iw, ih * 0.12, GREEN_DARK, 0, edge="")]
    elif v == 1:  # a vase of flowers
        out[1] = rect(14, 14, w - 28, h - 28, "#fff4dc", 2, THIN)
        out += [ellipse(ix + iw / 2, iy + ih * 0.78, iw * 0.12, ih * 0.18, BLUE)] + \
            [circle(ix + iw * (0.5 + dx), iy + ih * (0.34 + dy), ih * 0.1, c, THIN) for dx, dy, c in
             ((-0.1, 0, RED), (0.1, -0.04, PINK), (0, -0.14, YELLOW), (0.14, 0.12, ORANGE), (-0.14, 0.12, PURPLE))]
    else:  # shapes
        out[1] = rect(14, 14, w - 28, h - 28, "#f7efe0", 2, THIN)
        out += [circle(ix + iw * 0.3, iy + ih * 0.45, ih * 0.26, RED, edge=""), rect(ix + iw * 0.5, iy + ih * 0.2, iw * 0.3, ih * 0.6, BLUE, 0, edge=""),
                poly([(ix + iw * 0.15, iy + ih * 0.95), (ix + iw * 0.45, iy + ih * 0.55), (ix + iw * 0.7, iy + ih * 0.95)], YELLOW, edge="")]
    return out


def fancy(w, h, v):
    """Ornaments on a shelf: a vase and a small globe, or a trophy."""
    a, b = [(BLUE, GOLD), (PINK, "#34c6e8"), (GREEN, RED)][v % 3]
    return [ellipse(w * 0.3, h * 0.62, w * 0.18, h * 0.34, a), rect(w * 0.22, h * 0.2, w * 0.16, h * 0.12, a, 3),
            shine(w * 0.2, h * 0.45, w * 0.06, h * 0.24, 3),
            circle(w * 0.72, h * 0.56, w * 0.16, b), rect(w * 0.62, h * 0.78, w * 0.2, h * 0.18, BROWN, 3)]


def cabinet_fancy(w, h, v):
    a = [GOLD, "#cfd8df", "#34c6e8"][v % 3]
    if v % 2 == 0:  # a trophy
        return [line("M%g %g Q%g %g %g %g M%g %g Q%g %g %g %g" % (w * 0.28, h * 0.14, w * 0.08, h * 0.18, w * 0.32, h * 0.4,
                                                              w * 0.72, h * 0.14, w * 0.92, h * 0.18, w * 0.68, h * 0.4), shade(a, 0.8), 4),
                path("M%g %g L%g %g Q%g %g %g %g Q%g %g %g %g Z" % (w * 0.25, h * 0.08, w * 0.75, h * 0.08, w * 0.74, h * 0.54, w / 2, h * 0.56,
                                                               w * 0.26, h * 0.54, w * 0.25, h * 0.08), a),
                rect(w * 0.44, h * 0.5, w * 0.12, h * 0.24, shade(a, 0.8), 2), rect(w * 0.28, h * 0.74, w * 0.44, h * 0.2, BROWN, 4),
                poly(star_points(w / 2, h * 0.26, w * 0.1, w * 0.045), WHITE, edge="")]
    return [ellipse(w / 2, h * 0.58, w * 0.3, h * 0.36, a), rect(w * 0.38, h * 0.1, w * 0.24, h * 0.16, a, 3),
            line("M%g %g Q%g %g %g %g" % (w * 0.26, h * 0.6, w / 2, h * 0.5, w * 0.74, h * 0.6), WHITE, 4)]


# ---------------------------------------------------------------- floors, walls, rugs
def carpet(w, h, v, round_=False):
    fill = [RED, "#4aa3df", "#8e5bd6"][v % 3]
    inner = shade(fill, 1.35)
    if round_:
        return [ellipse(w / 2, h / 2, w / 2 - 3, h / 2 - 3, fill), ellipse(w / 2, h / 2, w * 0.38, h * 0.32, inner, THIN),
                ellipse(w / 2, h / 2, w * 0.2, h * 0.14, fill, edge="")]
    out = [rect(3, 3, w - 6, h - 6, fill, h * 0.12), rect(h * 0.14, h * 0.16, w - h * 0.28, h * 0.68, inner, h * 0.08, THIN)]
    if v == 0:
        out += [poly([(w / 2, h * 0.24), (w / 2 + h * 0.5, h / 2), (w / 2, h * 0.76), (w / 2 - h * 0.5, h / 2)], fill, edge="")]
        out += [circle(w / 2 + s * w * 0.28, h / 2, h * 0.12, fill, edge="") for s in (-1, 1)]
    elif v == 1:
        out += pattern(h * 0.14, h * 0.16, w - h * 0.28, h * 0.68, inner, "stripes")
    else:
        out += pattern(h * 0.14, h * 0.16, w - h * 0.28, h * 0.68, inner, "dots")
    # the fringe
    n = int(w / 14)
    out += [line("M%g 3 L%g -4 M%g %g L%g %g" % (4 + k * (w - 8) / n, 4 + k * (w - 8) / n, 4 + k * (w - 8) / n, h - 3,
                                                 4 + k * (w - 8) / n, h + 4), shade(fill, 1.5), 2) for k in range(n + 1)]
    return out


def chair_carpet(w, h, v):
    return carpet(w, h, v, round_=True)


WALLS = {"LivingRoom": ["#f6dcb0", "#bfe0b4", "#b9d4f0"], "BedRoom": ["#e3d8f2", "#f7d6e0", "#d6efe6"],
         "Kitchen": ["#fbe39a", "#bfe6ea", "#f6d3c8"]}


def wall(w, h, v, room):
    fill = WALLS[room][v % 3]
    out = [rect(0, 0, w, h, fill, 0, edge="")]
    kind = ["stripes", "dots", "diamonds"][v % 3]
    c = shade(fill, 0.9)
    if kind == "stripes":
        k = 20
        while k < w:
            out.append(rect(k, 0, 28, h, c, 0, edge=""))
            k += 80
    elif kind == "dots":
        for j, y in enumerate(range(40, int(h) - 40, 70)):
            for x in range(40 + (35 if j % 2 else 0), int(w), 70):
                out.append(circle(x, y, 9, c, edge=""))
    else:
        for j, y in enumerate(range(0, int(h) + 60, 60)):
            for x in range(30 if j % 2 else 0, int(w) + 60, 60):
                out.append(poly([(x, y - 14), (x + 10, y), (x, y + 14), (x - 10, y)], c, edge=""))
    # the skirting board along the floor
    out += [rect(0, h - 22, w, 22, [WHITE, WOOD, "#8e9ba6"][v % 3], 0, edge=""), rect(0, h - 24, w, 4, "#000000", 0, edge="",
                                                                                   extra=soft("#000", 0.12))]
    return out


def floor(w, h, v):
    out = []
    if v == 0:  # wooden boards
        out.append(rect(0, 0, w, h, WOOD, 0, edge=""))
        rows = 5
        rh = h / rows
        for r in range(rows):
            out.append(rect(0, r * rh, w, 3, WOOD_DARK, 0, edge=""))
            off = (r * 137) % 240
            for x in range(-off, int(w), 240):
                out.append(rect(x, r * rh, 3, rh, WOOD_DARK, 0, edge=""))
            out.append(rect(0, r * rh + rh * 0.3, w, rh * 0.12, WHITE, 0, edge="", extra=soft(WHITE, 0.12)))
    elif v == 1:  # chequered tiles
        out.append(rect(0, 0, w, h, "#f4f1ea", 0, edge=""))
        s = h / 4
        for r in range(4):
            for k in range(int(w / s) + 1):
                if (r + k) % 2 == 0:
                    out.append(rect(k * s, r * s, s, s, "#3b5a7a", 0, edge=""))
    else:  # stone tiles
        out.append(rect(0, 0, w, h, "#d8c3a5", 0, edge=""))
        s = h / 3
        for r in range(3):
            for k in range(int(w / s) + 2):
                out.append(rect(k * s - (s / 2 if r % 2 else 0) + 3, r * s + 3, s - 6, s - 6, "#e9d8bf", 6, edge=""))
    out.append(rect(0, 0, w, 10, "#000000", 0, edge="", extra=soft("#000", 0.15)))
    return out


def ceiling(w, h, v):
    fill = [WHITE, "#f3e2c4", "#cfe0f2"][v % 3]
    out = [rect(0, 0, w, h, fill, 0, edge=""), rect(0, h - 12, w, 12, shade(fill, 0.85), 0, edge="")]
    if v == 1:
        out += [circle(x, h * 0.45, 6, shade(fill, 0.8), edge="") for x in range(20, int(w), 50)]
    else:
        out += [rect(x, h * 0.3, 30, h * 0.3, shade(fill, 0.9), 4, edge="") for x in range(10, int(w), 60)]
    return out


def tiles(w, h, v):
    base = [WHITE, "#bfe3ee", "#f7d98b"][v % 3]
    out = [rect(0, 0, w, h, shade(base, 0.85), 4, edge="")]
    if v == 0:  # square tiles, a blue band
        s = h / 4
        for r in range(4):
            for k in range(int(w / s) + 1):
                out.append(rect(k * s + 2, r * s + 2, s - 4, s - 4, BLUE if r == 1 else base, 3, edge=""))
    elif v == 1:  # bricks
        s = h / 6
        for r in range(6):
            off = s if r % 2 else 0
            for k in range(-1, int(w / (2 * s)) + 1):
                out.append(rect(k * 2 * s + off + 2, r * s + 2, 2 * s - 4, s - 4, base, 3, edge=""))
    else:  # diamonds
        s = h / 4
        for r in range(5):
            for k in range(int(w / s) + 2):
                x, y = k * s + (s / 2 if r % 2 else 0), r * s
                out.append(poly([(x, y - s * 0.45), (x + s * 0.45, y), (x, y + s * 0.45), (x - s * 0.45, y)], base if (k + r) % 3 else ORANGE, edge=""))
    return out


# ---------------------------------------------------------------- the bed and what goes on it
def bed(w, h, v):
    wood = WOODS[v % 3]
    dark = shade(wood, 0.72)
    return legs([w * 0.05, w * 0.95], h * 0.85, h - 2, max(8, w * 0.02), dark) + [
        path("M%g %g L%g %g Q%g %g %g %g Q%g %g %g %g L%g %g Z" % (w * 0.02, h * 0.5, w * 0.02, h * 0.16, w * 0.02, 2, w / 2, 2,
                                                                w * 0.98, 2, w * 0.98, h * 0.16, w * 0.98, h * 0.5), wood),
        rect(w * 0.08, h * 0.1, w * 0.84, h * 0.28, shade(wood, 1.15), h * 0.08, THIN),
        rect(w * 0.04, h * 0.4, w * 0.92, h * 0.2, WHITE, h * 0.06), rect(w * 0.02, h * 0.58, w * 0.96, h * 0.3, dark, h * 0.06)]


def pillows(w, h, v):
    fill, kind = [(WHITE, "plain"), ("#9fd4f0", "dots"), ("#f7c6d9", "stripes")][v % 3]
    out = []
    for x in (3, w / 2 + 3):
        pw = w / 2 - 6
        out += [rect(x, 3, pw, h - 6, fill, h * 0.35)] + pattern(x, 3, pw, h - 6, fill, kind, h * 0.35)
    return out


def quilt(w, h, v):
    fill, kind = [("#4aa3df", "checks"), ("#ff7eb3", "dots"), ("#5ec45e", "stripes")][v % 3]
    out = [rect(3, 3, w - 6, h - 6, fill, h * 0.16)] + pattern(3, 3, w - 6, h - 6, fill, kind, h * 0.16)
    return out + [rect(3, 3, w - 6, h * 0.22, WHITE, h * 0.1), shine(10, h * 0.3, w - 20, h * 0.06, 3)]


def goggles(w, h, v):
    lens = [CHAR, "#c0392b", "#2a6fa8"][v % 3]
    frame = [CHAR, GOLD, WHITE][v % 3]
    return [line("M%g %g Q%g %g %g %g" % (w * 0.42, h * 0.45, w / 2, h * 0.3, w * 0.58, h * 0.45), frame, 3),
            ellipse(w * 0.26, h * 0.55, w * 0.2, h * 0.36, lens, extra='stroke="%s" stroke-width="3"' % frame),
            ellipse(w * 0.74, h * 0.55, w * 0.2, h * 0.36, lens, extra='stroke="%s" stroke-width="3"' % frame),
            ellipse(w * 0.2, h * 0.45, w * 0.05, h * 0.1, WHITE, edge="", extra=soft(WHITE, 0.6))]


def flip_flops(w, h, v):
    sole = [BLUE, PINK, YELLOW][v % 3]
    strap = [WHITE, PURPLE, RED][v % 3]
    out = []
    # A pair lying on the floor, toes to the right: a long sole each and its V strap.
    for y in (h * 0.28, h * 0.72):
        out += [ellipse(w / 2, y, w * 0.46, h * 0.21, sole),
                line("M%g %g L%g %g L%g %g" % (w * 0.3, y - h * 0.15, w * 0.72, y, w * 0.3, y + h * 0.15), strap, 3.5)]
    return out


def books(w, h, v):
    colours = [[RED, BLUE, YELLOW], [GREEN, PINK, "#34c6e8"], [PURPLE, ORANGE, CREAM]][v % 3]
    bh = (h - 4) / 3
    out = []
    for k in range(3):
        x = 2 + (k % 2) * w * 0.06
        out += [rect(x, 2 + k * bh, w - 4 - w * 0.06, bh - 1, colours[k], 3), rect(x + w * 0.78, 4 + k * bh, w * 0.08, bh - 5, CREAM, 1, edge="")]
    return out


# ---------------------------------------------------------------- kitchen things
def oven(w, h, v):
    body = [STEEL, WHITE, CHAR][v % 3]
    return [rect(2, 2, w - 4, h - 4, body, 8), rect(4, 4, w - 8, h * 0.16, shade(body, 0.8), 6, edge=""),
            circle(w * 0.2, h * 0.12, h * 0.05, RED, THIN), circle(w * 0.36, h * 0.12, h * 0.05, RED, THIN),
            rect(w * 0.12, h * 0.3, w * 0.76, h * 0.56, "#3b302b", 8), rect(w * 0.18, h * 0.36, w * 0.64, h * 0.42, "#ffb347", 5, edge="",
                                                                        extra=soft(ORANGE, 0.55)),
            rect(w * 0.2, h * 0.22, w * 0.6, h * 0.05, STEEL_DEEP, 2)]


def refrigerator(w, h, v):
    body = [WHITE, "#9fd4c0", RED][v % 3]
    dark = shade(body, 0.8)
    return [rect(2, 2, w - 4, h - 8, body, 14), line("M4 %g L%g %g" % (h * 0.36, w - 4, h * 0.36), dark, 4),
            rect(w * 0.78, h * 0.12, w * 0.07, h * 0.16, STEEL_DARK, 3), rect(w * 0.78, h * 0.44, w * 0.07, h * 0.26, STEEL_DARK, 3),
            shine(w * 0.12, h * 0.06, w * 0.08, h * 0.24, 4), rect(w * 0.1, h - 8, w * 0.14, 6, STEEL_DEEP, 2, edge=""),
            rect(w * 0.76, h - 8, w * 0.14, 6, STEEL_DEEP, 2, edge="")]


def toaster(w, h, v):
    body = [STEEL, RED, "#9fd4f0"][v % 3]
    return [rect(w * 0.3, 2, w * 0.14, h * 0.2, "#e9b35f", 3), rect(w * 0.56, 2, w * 0.14, h * 0.2, "#e9b35f", 3),
            rect(3, h * 0.16, w - 6, h * 0.78, body, h * 0.24), rect(w * 0.84, h * 0.4, w * 0.12, h * 0.08, CHAR, 2),
            shine(w * 0.12, h * 0.26, w * 0.6, h * 0.08, 3)]


def juicer(w, h, v):
    jug = [ORANGE, "#ff7eb3", LEAF][v % 3]
    return [rect(w * 0.1, h * 0.7, w * 0.8, h * 0.28, STEEL_DEEP, 6), path("M%g %g L%g %g L%g %g L%g %g Z" % (
        w * 0.16, h * 0.08, w * 0.84, h * 0.08, w * 0.74, h * 0.72, w * 0.26, h * 0.72), "#e9fff0"),
            rect(w * 0.22, h * 0.3, w * 0.56, h * 0.4, jug, 4, edge=""), rect(w * 0.12, 2, w * 0.76, h * 0.1, STEEL_DARK, 4)]


def chimney(w, h, v):
    body = [STEEL, "#3b302b", WHITE][v % 3]
    return [rect(w * 0.36, 0, w * 0.28, h * 0.5, shade(body, 0.9)), poly([(w * 0.3, h * 0.45), (w * 0.7, h * 0.45), (w - 2, h * 0.86), (2, h * 0.86)], body),
            rect(0, h * 0.84, w, h * 0.14, shade(body, 0.8), 4), circle(w * 0.2, h * 0.91, h * 0.03, YELLOW, edge=""),
            circle(w * 0.8, h * 0.91, h * 0.03, YELLOW, edge="")]


def fruit_basket(w, h, v):
    weave = [WOOD, "#f0d9b5", BROWN][v % 3]
    fruit = [[RED, YELLOW, GREEN], [ORANGE, PURPLE, LEAF], [PINK, YELLOW, RED]][v % 3]
    return [circle(w * 0.3, h * 0.4, h * 0.28, fruit[0]), circle(w * 0.52, h * 0.3, h * 0.3, fruit[1]), circle(w * 0.72, h * 0.42, h * 0.26, fruit[2]),
            path("M3 %g L%g %g L%g %g L%g %g Z" % (h * 0.45, w - 3, h * 0.45, w * 0.86, h - 2, w * 0.14, h - 2), weave),
            line("M%g %g L%g %g" % (w * 0.1, h * 0.7, w * 0.9, h * 0.7), shade(weave, 0.7), 2)]


def tea_pot(w, h, v):
    c = [WHITE, RED, "#4aa3df"][v % 3]
    return [path("M%g %g Q%g %g %g %g" % (w * 0.82, h * 0.42, w, h * 0.5, w * 0.82, h * 0.8), "none",
                 extra='stroke="%s" stroke-width="%g"' % (shade(c, 0.8), max(3, w * 0.07))),
            path("M%g %g L%g %g L%g %g Z" % (w * 0.22, h * 0.55, 2, h * 0.3, w * 0.26, h * 0.75), c, THIN),
            ellipse(w / 2, h * 0.62, w * 0.34, h * 0.32, c), ellipse(w / 2, h * 0.34, w * 0.18, h * 0.07, shade(c, 0.85), THIN),
            circle(w / 2, h * 0.24, w * 0.06, GOLD, THIN)]


def stool_kitchen(w, h, v):
    return stool(w, h, v)


def dining_lamp(w, h, v):
    return ceiling_lamp(w, h, v + 1)


# What draws each item, by its English name (the same name in two rooms draws the same kind of thing).
DRAWERS = {
    "Chair": chair, "Sofa": sofa, "Stool Chair": stool, "Stool": stool_kitchen, "Foot Rest": foot_rest,
    "Cushion": cushion, "Bed Bench": bench, "Center Table": center_table, "Side Table": side_table,
    "Dining Table": dining_table, "Cabinet": cabinet, "Dressing Table": dresser, "Shelf": shelf,
    "Wall Shelf": wall_shelf, "Overhead Cabinet 1": overhead_cabinet, "Overhead Cabinet 2": overhead_cabinet,
    "Overhead Shelf": overhead_shelf, "Side Counter": side_counter, "L-Counter": l_counter, "Lamp": floor_lamp,
    "Table Lamp": table_lamp, "Ceiling Lamp": ceiling_lamp, "Wall Lamp": wall_lamp, "Lights": fairy_lights,
    "Dining Lamp": dining_lamp, "Plant": plant, "Decor Plant": decor_plant, "Flower Pot": flowers,
    "Table Pot": table_pot, "Bonsai": bonsai, "Windows": window, "Window": window, "Curtains": curtain,
    "Clock": wall_clock, "Alarm Clock": alarm_clock, "Mirror": mirror, "Painting": painting, "Fancy": fancy,
    "Cabinet Fancy": cabinet_fancy, "Carpet": carpet, "Bed Carpet": carpet, "Chair Carpet": chair_carpet,
    "Floor": floor, "Ceiling": ceiling, "Tiles": tiles, "Bed": bed, "Pillows": pillows, "Quilt": quilt,
    "Goggles": goggles, "Flip-flops": flip_flops, "Book": books, "Oven": oven, "Refrigerator": refrigerator,
    "Toaster": toaster, "Juicer": juicer, "Chimney": chimney, "Fruit Basket": fruit_basket, "Tea Pot": tea_pot,
}
# Surfaces whose icon shows a square cut of the pattern rather than the whole strip.
CUT_ICONS = {"Wall", "Floor", "Ceiling", "Tiles", "Lights"}
ICON = 120


def icon(name, w, h, body, cut):
    """A square icon of a picture of w x h: the whole fitted in, or a cut of its middle for surfaces."""
    if cut:
        k = ICON / min(w, h) * (2.0 if min(w, h) < 80 else 1.0)
        dx, dy = -(w * k - ICON) / 2, -(h * k - ICON) / 2
        frame = [rect(2, 2, ICON - 4, ICON - 4, WHITE, 16, edge="")]
        inner = ['<g transform="translate(%g %g) scale(%g)">' % (dx, dy, k)] + body + ["</g>"]
        # corners masked by a frame drawn over the cut
        cover = ['<path d="M0 0 H%d V%d H0 Z M10 10 V%d H%d V10 Z" fill="#ffffff" fill-rule="evenodd"/>' % (ICON, ICON, ICON - 10, ICON - 10),
                 rect(10, 10, ICON - 20, ICON - 20, "none", 10, extra='stroke="#000000" stroke-opacity="0.22" stroke-width="3"')]
        svg(name, ICON, ICON, frame + inner + cover)
        return
    m = 8
    k = min((ICON - 2 * m) / w, (ICON - 2 * m) / h)
    dx, dy = (ICON - w * k) / 2, (ICON - h * k) / 2
    # Thin lines would vanish at icon size: the outline keeps its weight.
    svg(name, ICON, ICON, ['<g transform="translate(%g %g) scale(%g)">' % (dx, dy, k)] + body + ["</g>"])


def draw_rooms():
    names, _ = make_rooms.english_names()
    for room in make_rooms.ROOMS:
        folder = room["folder"]
        for it in room["items"]:
            english = names[it["id"]]
            draw = DRAWERS[english]
            w = max(8, round(it["size"][0] * make_rooms.K * 100))
            h = max(8, round(it["size"][1] * make_rooms.K * 100))
            for v in range(it["n"]):
                body = draw(w, h, v, folder) if draw is wall else draw(w, h, v)
                name = "Rooms/%s/%s %s" % (folder, english, "ABCDEFGH"[v])
                svg(name, w, h, body)
                icon(name + " icon", w, h, body, english in CUT_ICONS)
                if v == 0:
                    icon("Rooms/%s/%s" % (folder, english), w, h, body, english in CUT_ICONS)


DRAWERS["Wall"] = wall


# ---------------------------------------------------------------- the bonus level
# Its own restaurant: a festive room (bunting, stars, warm stripes) that tells
# the bonus run from an area's kitchen, with the counter the customers stand at,
# the recipe board, the tray and its trash.
def bonus():
    # 24 x 10 units: wide enough for a 2.4:1 screen.
    w, h = 2400, 1000
    wall_c, stripe = "#ffcf7a", "#ffc25c"
    out = [rect(0, 0, w, 430, wall_c, 0, edge="")]
    out += [rect(x, 0, 60, 430, stripe, 0, edge="") for x in range(30, w, 120)]
    for x in (340, 1700):  # windows with striped awnings
        out += [rect(x, 90, 360, 220, WHITE, 16), rect(x + 16, 106, 328, 188, "#9fd8f5", 8),
                puff(x + 110, 170, 26, WHITE, 0.9), line("M%d 106 L%d 294" % (x + 180, x + 180), WHITE, 10)]
        out += [path("M%g 70 L%g 70 L%g 118 Q%g 134 %g 118 Z" % (x - 20 + k * 50, x + 30 + k * 50, x + 30 + k * 50, x + 5 + k * 50,
                                                               x - 20 + k * 50), RED if k % 2 == 0 else WHITE, THIN) for k in range(8)]
    # bunting across the top
    for row, (y0, sag) in enumerate(((24, 60), (120, 40))):
        if row == 1:
            break
        n = 26
        out.append(line("M0 %d Q%d %d %d %d" % (y0, w / 2, y0 + sag * 2, w, y0), BROWN_DARK, 4))
        for k in range(1, n):
            t = k / n
            x = w * t
            y = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * (y0 + sag * 2) + t * t * y0
            out.append(poly([(x - 26, y), (x + 26, y), (x, y + 56)], [RED, YELLOW, BLUE, GREEN, PINK][k % 5], THIN))
    # the floor: warm chequered tiles
    out += [rect(0, 430, w, h - 430, "#f3dcc0", 0, edge="")]
    s_ = 100
    for r in range(6):
        for k in range(w // s_ + 1):
            if (r + k) % 2 == 0:
                out.append(rect(k * s_, 430 + r * s_, s_, s_, "#e8c49c", 0, edge=""))
    out += [rect(0, 420, w, 18, "#e07a4f", 0, edge=""), rect(0, 438, w, 10, "#000000", 0, edge="", extra=soft("#000", 0.1))]
    svg("Bonus/Background", w, h, out)

    cw, ch = 1800, 110
    body = [rect(0, 22, cw, ch - 22, "#c0573a", 0, edge="")]
    body += [rect(20 + k * 180, 40, 160, 56, "#d8714f", 10, THIN) for k in range(10)]
    body += [poly(star_points(100 + k * 180, 68, 16, 7), GOLD, THIN) for k in range(10)]
    body += [rect(0, 0, cw, 28, "#f2c98a", 10), shine(12, 4, cw - 24, 8, 4), rect(0, ch - 8, cw, 8, "#8a3a22", 0, edge="")]
    svg("Bonus/Counter", cw, ch, body)

    # The recipe board, its buttons, the tray, its slots and the trash.
    svg("Bonus/Recipe board", 1240, 300, [rect(2, 2, 1236, 296, WOOD, 24), rect(12, 12, 1216, 276, WOOD_DARK, 18, edge=""),
                                         shine(24, 6, 1192, 6, 3)])
    svg("Bonus/Recipe button", 138, 118, [rect(2, 6, 134, 110, "#e8c49c", 16, edge=""), rect(2, 2, 134, 108, CREAM, 16),
                                         shine(12, 8, 114, 8, 4)])
    svg("Bonus/Tray", 620, 300, [rect(2, 2, 616, 296, "#b0b8bf", 30), rect(14, 14, 592, 272, STEEL, 24, THIN),
                                 rect(24, 20, 572, 10, WHITE, 5, edge="", extra=soft(WHITE, 0.5))])
    svg("Bonus/Tray slot", 150, 150, [circle(75, 75, 71, WHITE), circle(75, 75, 54, "#eef3f6", THIN)])
    svg("Bonus/Trash", 90, 150, [rect(2, 2, 86, 146, "#6b6b6b", 18), shine(10, 8, 70, 8, 4)])
    svg("Bonus/Trash can", 70, 90, [rect(8, 10, 54, 10, "#cfd8df", 4), rect(26, 2, 18, 10, "#cfd8df", 3),
                                    path("M12 22 L58 22 L52 86 L18 86 Z", "#e8eef2"),
                                    line("M26 32 L28 76 M35 32 L35 76 M44 32 L42 76", STEEL_DARK, 4)])


def room_panels():
    """The rooms' panels and picker tiles: drawn once, stretched between their corners
    (the borders in their .sprite.json)."""
    svg("Rooms/Panel", 120, 120, [rect(3, 7, 114, 110, "#d9b98f", 26, edge=""), rect(3, 3, 114, 110, CREAM, 26,
                                                                                     extra='stroke="#c98b4f" stroke-width="5"'),
                                  rect(14, 12, 92, 8, WHITE, 4, edge="", extra=soft(WHITE, 0.7))])
    # White, tinted by the picker with its own colours (chosen or not).
    svg("Rooms/Tile", 80, 80, [rect(2, 5, 76, 73, "#c9c9c9", 16, edge=""), rect(2, 2, 76, 73, WHITE, 16, THIN)])
    # White, tinted by each button's own colour.
    svg("Rooms/Button", 120, 80, [rect(2, 10, 116, 68, "#000000", 24, edge="", extra=soft("#000", 0.25)),
                                  rect(2, 2, 116, 68, WHITE, 24, THIN), rect(14, 8, 92, 10, WHITE, 5, edge="", extra=soft(WHITE, 0.6))])
    for name, border in (("Rooms/Panel", 36), ("Rooms/Tile", 20), ("Rooms/Button", 28)):
        with open(os.path.join(art.OUT, name + ".sprite.json"), "w", encoding="utf-8") as f:
            f.write('{"border": [%d, %d, %d, %d]}\n' % (border, border, border, border))


def bonus_panels():
    """The bonus level's pop-up boxes, buttons and the result's rays: drawn light, so the
    colours the scene gives them tint them; the boxes and buttons stretch between their corners."""
    svg("Bonus/Panel", 160, 160, [rect(4, 10, 152, 146, "#000000", 34, edge="", extra=soft("#000", 0.12)),
                                  rect(4, 4, 152, 146, WHITE, 34, extra='stroke="#e0a526" stroke-width="7"'),
                                  rect(18, 16, 124, 10, WHITE, 5, edge="", extra=soft(WHITE, 0.8))])
    svg("Bonus/Button", 120, 80, [rect(2, 10, 116, 68, "#000000", 24, edge="", extra=soft("#000", 0.25)),
                                  rect(2, 2, 116, 68, WHITE, 24, THIN), rect(14, 8, 92, 10, WHITE, 5, edge="", extra=soft(WHITE, 0.6))])
    rays = []
    for k in range(16):
        a0, a1 = math.radians(k * 22.5 - 5), math.radians(k * 22.5 + 5)
        rays.append(poly([(380, 150), (380 + 500 * math.cos(a0), 150 + 500 * math.sin(a0)),
                          (380 + 500 * math.cos(a1), 150 + 500 * math.sin(a1))], WHITE, edge=""))
    svg("Bonus/Rays", 760, 300, ['<g opacity="0.8">'] + rays + ["</g>", circle(380, 150, 110, WHITE, edge="", extra=soft(WHITE, 0.6))])
    for name, border in (("Bonus/Panel", 44), ("Bonus/Button", 28)):
        with open(os.path.join(art.OUT, name + ".sprite.json"), "w", encoding="utf-8") as f:
            f.write('{"border": [%d, %d, %d, %d]}\n' % (border, border, border, border))


def main():
    draw_rooms()
    room_panels()
    bonus()
    bonus_panels()
    import xml.etree.ElementTree as ET
    for name in written:
        ET.parse(os.path.join(art.OUT, name + ".svg"))
    print("wrote %d room and bonus pictures under %s" % (len(written), os.path.relpath(art.OUT)))


if __name__ == "__main__":
    main()

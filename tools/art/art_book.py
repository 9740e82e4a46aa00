#!/usr/bin/env python3
"""The recipe book's pictures of the machines and ingredients of areas 0 to 4,
made from the kitchens' own drawings (embedded from their SVGs, never
redrawn): a machine is the kitchen part it names, an ingredient the food it
is. The "2" picture of a name is the same with the upgrade's gold star, "3"
and "4" with a number badge. Areas 5 to 7 draw theirs in their archives
(art_areas.py).

    tools/art/art_book.py [CONTENT_DIR]   (make_art.py runs it too)

At the end it names every sprite the book uses that still has no picture.
"""
import glob
import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_art as A  # noqa: E402
from make_art import GOLD, INK, THIN, WHITE, YELLOW, circle, line, poly, star_points, svg  # noqa: E402
from art_screens import embed  # noqa: E402

# book name: the kitchen part it shows (areas 0 to 4)
MACHINES = {
    "COCONUT MACHINE": "Coconut pot", "POTATO CHIP FRYER": "Chip fryer", "WAFFLE FRYER": "Closed griddle",
    "Hot chocolate maker": "Chocolate pot", "Soda Freezer": "Soda bottle", "Custard Bowl": "Custard bowl",
    "Clamp Soup Bowl": "Clam soup ready", "Grill Machine": "Grill", "Ham Maker": "Ham ready",
    "R3 JUICER": "Juicer", "R3 DEEP FRYER": "Deep fryer", "R3 UNFRIED SAMOSA INGREDIENT MACHINE": "1 samosa shaped",
    "R3 UNFRIED WADA INGREDIENT MACHINE": "1 wada shaped", "R3 PAV BHAJI MACHINE": "Bhaji ready",
    "R3 IDLIMAKER": "Idli bowl", "C5 MELON SODA MACHINE": "Melon soda bottle", "C5 OVEN MACHINE": "Sponge cake tray",
    "C5 SUSHI MACHINE": "Sushi maker", "C5 FISH FRYER": "Fryer", "C5 GRILE MACHINE": "Yakitori grill",
    "C5 NOODLE FRYER": "Fryer", "C5 REFRIGERATOR": "Coffee jelly tray",
    # the plates and cups the sweet dishes are served on, and a slot not open yet
    "Ice Cream Cup": "Vanilla", "Ice cream cup": "Vanilla", "Pastry plate": "Serving plate",
    "Macaroon plate": "Serving plate", "Sweet-dish plate": "Serving plate", "Locked Slot": "Locked",
}
# pictures that show only the first shapes of their source (the ice cream's cup, without its scoops)
FIRST_SHAPES = {"Ice Cream Cup": 1, "Ice cream cup": 1}
# the areas' prefixes on ingredient names: the food is the shipped picture of the rest
PREFIXES = ("C5 ", "R3 ")


def source_of(name):
    """(sprite to embed, variant number, machine?) of a book name, or None."""
    words = name.split(" ")
    base, variant = name, 1
    if len(words) > 1 and words[-1].isdigit():
        base, variant = " ".join(words[:-1]), int(words[-1])
    if base in MACHINES:
        return MACHINES[base], variant, True
    for p in PREFIXES:
        if base.startswith(p) and os.path.exists(os.path.join(A.OUT, base[len(p):] + ".svg")):
            return base[len(p):], variant, False
    if os.path.exists(os.path.join(A.OUT, base + ".svg")):
        return base, variant, False
    return None


# digits drawn as strokes in a 10 x 16 box (the renderer draws no text)
DIGITS = {3: "M1 2 Q5 -1 9 2 Q10 6 5 8 Q10 10 9 14 Q5 17 1 14", 4: "M7 16 L7 0 L0 11 L10 11"}


def badge(w, n):
    """A gold medallion with the number in the picture's top right corner."""
    cx, cy, r = w - 16, 16, 13
    k = 1.1
    return [circle(cx, cy, r, GOLD, THIN),
            '<g transform="translate(%g %g) scale(%g)">%s</g>' % (cx - 5 * k, cy - 8 * k, k, line(DIGITS[n], WHITE, 3))]


def embed_shapes(sprite, shapes, w, h):
    """The given shapes of sprites/<sprite>.svg, fitted to their own bounds (polygons and paths of M/L points)."""
    nums = [float(v) for d in re.findall(r'd="([^"]*)"', "".join(shapes)) for v in re.findall(r"-?[0-9.]+", d)]
    xs, ys = nums[0::2], nums[1::2]
    x0, y0, sw, sh = min(xs) - 3, min(ys) - 3, max(xs) - min(xs) + 6, max(ys) - min(ys) + 6
    k = min((w - 8) / sw, (h - 8) / sh)
    return '<g transform="translate(%g %g) scale(%g) translate(%g %g)">%s</g>' % (
        4 + (w - 8 - sw * k) / 2, 4 + (h - 8 - sh * k) / 2, k, -x0, -y0, "".join(shapes))


def picture(name, sprite, variant, machine):
    w, h = (120, 96) if machine else (96, 90)
    body = [embed(sprite, 4, 4, w - 8, h - 8)]
    base = name.rsplit(" ", 1)[0] if variant > 1 else name
    if base in FIRST_SHAPES:
        # keep the first shapes and fit what is left
        head, rest = body[0].split(">", 1)
        shapes = [l for l in rest[:-len("</g>")].split("\n") if l.strip()]
        body = [embed_shapes(sprite, shapes[:FIRST_SHAPES[base]], w, h)]
    if variant == 2:
        body.append(poly(star_points(w - 16, 16, 14, 6), YELLOW, THIN))
    elif variant in DIGITS:
        body += badge(w, variant)
    svg(name, w, h, body)


def book_names(root):
    with open(os.path.join(root, "templates", "RecipeBook.json"), encoding="utf-8") as f:
        return sorted(set(re.findall(r'"sprite":\s*"([^"]*)"', f.read())))


def drawn_elsewhere(root):
    """Names with a frame in a sheet or sprite file, or a rectangle in an area's archive."""
    names = set()
    with open(os.path.join(root, "areas", "archives.json"), encoding="utf-8") as f:
        for e in json.load(f)["archives"]:
            for a in e["atlases"].values():
                names.update(s["name"] for s in a["sprites"])
    sprites = os.path.join(root, "sprites")
    for file in glob.glob(os.path.join(sprites, "**", "*.sheet.json"), recursive=True) + \
            glob.glob(os.path.join(sprites, "**", "*.sprite.json"), recursive=True):
        names.add(os.path.relpath(file, sprites).rsplit(".", 2)[0].replace(os.sep, "/"))
        with open(file, encoding="utf-8") as f:
            data = json.load(f)
        frames = data.get("frames", {}) if isinstance(data, dict) else {}
        names.update(frames if isinstance(frames, dict) else (x.get("name") for x in frames if isinstance(x, dict)))
    return names


def has_picture(name):
    return any(os.path.exists(os.path.join(A.OUT, name + ext)) for ext in (".svg", ".png"))


def main(root=None):
    root = root or os.path.dirname(A.OUT)
    elsewhere = drawn_elsewhere(root)
    own = [n for n in book_names(root) if n not in elsewhere and n.split(" ")[0] not in ("C6", "C7", "C8")]
    for name in own:
        src = source_of(name)
        # a food the kitchen draws under the book's own name, or a picture made this run, stays as it is
        if src is None or src[:2] == (name, 1) or name in A.written or os.path.exists(os.path.join(A.OUT, name + ".png")):
            continue
        picture(name, *src)
    left = [n for n in book_names(root) if n not in elsewhere and not has_picture(n)]
    if left:
        print("the recipe book names sprites with no picture: %s" % ", ".join(left))


if __name__ == "__main__":
    A.run_alone(main)

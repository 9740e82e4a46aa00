#!/usr/bin/env python3
"""The pictures of the screens around the levels, in make_art's style and
palette: the popups' frames, the restaurants' decoratives (map, list, level),
the promoted games' banners and icons, and the small marks of the shop,
upgrade, result, daily-task and settings screens.

    tools/art/art_screens.py [CONTENT_DIR]   (make_art.py runs it too)

Every picture is drawn at the size its screen shows it, in the aspect of the
rectangle it fills, so nothing is stretched out of shape.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_art as A  # noqa: E402
from make_art import (BLUE, BLUE_DARK, BROWN, BROWN_DARK, CHAR, CREAM, EDGE, GOLD, GREEN, GREEN_DARK, INK,  # noqa: E402
                      LEAF, ORANGE, PINK, PURPLE, RED, RED_DARK, SKIN, STEEL, STEEL_DARK, STEEL_DEEP, THIN, WATER,
                      WHITE, WOOD, WOOD_DARK, YELLOW, circle, ellipse, flame, line, path, poly, puff, rect, shine,
                      star_points, svg, tick)

SAND = "#f3d79b"
SAND_DARK = "#d9b36a"
TEAL = "#2fa3a0"
STONE = "#c9c2b8"
STONE_DARK = "#9a9184"


def lighten(colour, k):
    """The colour moved k of the way to white."""
    c = colour.lstrip("#")
    r, g, b = (int(c[i:i + 2], 16) for i in (0, 2, 4))
    return "#%02x%02x%02x" % tuple(round(v + (255 - v) * k) for v in (r, g, b))


def darken(colour, k):
    c = colour.lstrip("#")
    r, g, b = (int(c[i:i + 2], 16) for i in (0, 2, 4))
    return "#%02x%02x%02x" % tuple(round(v * (1 - k)) for v in (r, g, b))


# ---------------------------------------------------------------- popup frames
# name: (width, height, theme colour, extra)
FRAMES = {
    "AboutPanel": (860, 580, BLUE, None),
    "AvatarConfirmationPanel": (680, 420, PURPLE, None),
    "CardPanel": (1160, 420, WOOD, None),
    "CharcterShopPanel": (1160, 640, PURPLE, None),
    "Congratulation": (760, 520, GOLD, "rays"),
    "DailyBonus": (900, 560, GREEN, "rays"),
    "DailyTaskPanel": (1000, 660, BLUE, None),
    "DecorativeListPanel": (1000, 600, LEAF, None),
    "DecorativePanel": (760, 520, LEAF, None),
    "FaceBookPanel": (800, 540, "#3b5b9e", None),
    "FacebookContinuePanel": (680, 440, "#3b5b9e", None),
    "FacebookLoginPanel": (680, 440, "#3b5b9e", None),
    "GameRewardPanel": (760, 520, GOLD, "rays"),
    "GrandPackPanel": (1000, 620, GREEN, "ribbons"),
    "GrillmoorAdsPanel": (760, 520, RED, None),
    "InvitePanel": (680, 440, "#3b5b9e", None),
    "LcAdsPanel": (760, 520, TEAL, None),
    "MegaPackPanel": (1000, 620, PURPLE, "ribbons"),
    "MinisPackPanel": (1000, 620, PINK, "ribbons"),
    "SettingPanel": (900, 620, BLUE, None),
    "SocialPanel": (960, 640, BLUE, None),
    "SpinRewardPanel": (760, 520, GOLD, "rays"),
    "SpinWheelPanel": (900, 620, PURPLE, "rays"),
    "StarterPackPanel": (1000, 620, ORANGE, "ribbons"),
    "SuppliesPanel": (760, 520, "#2bb673", None),
    "SupplyGiftPanel": (680, 420, "#2bb673", "rays"),
}


def frame(w, h, theme, extra):
    """A popup's board: a soft shadow, a rim in the popup's colour, a light
    face; rays or ribbons behind rewards and offers."""
    rim, face = theme, lighten(theme, 0.82)
    r = min(w, h) * 0.07
    out = [rect(8, 14, w - 16, h - 16, "#000000", r, edge="", extra='opacity="0.18"'),
           rect(4, 4, w - 8, h - 14, rim, r, extra='stroke="%s" stroke-width="4"' % darken(rim, 0.25)),
           rect(18, 18, w - 36, h - 42, face, r * 0.7, edge="")]
    cx, cy = w / 2, h / 2
    if extra == "rays":
        # a sunburst behind the reward, inside the face
        n = 16
        rr = min(w - 40, h - 46) / 2
        rays = []
        for k in range(n):
            a0 = 2 * math.pi * k / n
            a1 = a0 + math.pi / n
            rays.append(poly([(cx, cy), (cx + rr * math.cos(a0), cy + rr * math.sin(a0)),
                              (cx + rr * math.cos(a1), cy + rr * math.sin(a1))], WHITE, edge=""))
        out += ['<g opacity="0.4">'] + rays + ["</g>"]
    elif extra == "ribbons":
        # confetti bits along the rim
        colours = [YELLOW, WHITE, PINK, "#34c6e8", GREEN]
        for k in range(14):
            x = 40 + (w - 80) * ((k * 37) % 100) / 100.0
            y = 10 if k % 2 == 0 else h - 22
            out.append(rect(x, y, 14, 6, colours[k % len(colours)], 2, edge="",
                            extra='transform="rotate(%d %g %g)"' % ((k * 53) % 180, x + 7, y + 3)))
    out += [shine(30, 24, w - 60, 10, 5),
            rect(18, h - 34, w - 36, 10, darken(face, 0.06), 5, edge="")]
    return out


def popup_frames():
    for name, (w, h, theme, extra) in FRAMES.items():
        svg("Popups/" + name, w, h, frame(w, h, theme, extra))


# ---------------------------------------------------------------- promoted games
# Each promoted game has its own colours and emblem: Grillmoor grills,
# Ladlecove ladles soup by the sea, Tillbrook farms along a brook and
# Simmerdale simmers a pot in the hills.
GAMES = {
    "Grillmoor": ("#b5482a", "#ffb84d"),
    "Ladlecove": (TEAL, "#bfe8ff"),
    "Tillbrook": ("#5a9e3a", "#cfe9a8"),
    "Simmerdale": ("#8a5a9e", "#f3d6ff"),
}


def emblem(game, cx, cy, s):
    """The game's emblem, s pixels across."""
    k = s / 100.0
    if game == "Grillmoor":
        return [ellipse(cx, cy + 8 * k, 44 * k, 26 * k, CHAR), rect(cx - 44 * k, cy - 6 * k, 88 * k, 10 * k, STEEL_DARK, 4 * k),
                line("M%g %g L%g %g M%g %g L%g %g M%g %g L%g %g" % (
                    cx - 30 * k, cy - 1 * k, cx + 30 * k, cy - 1 * k, cx - 26 * k, cy + 10 * k, cx + 26 * k, cy + 10 * k,
                    cx - 18 * k, cy + 20 * k, cx + 18 * k, cy + 20 * k), STEEL, 3 * k),
                rect(cx - 26 * k, cy - 22 * k, 52 * k, 14 * k, "#c2452d", 7 * k), flame(cx - 22 * k, cy - 22 * k, 14 * k, 22 * k),
                flame(cx + 24 * k, cy - 22 * k, 14 * k, 20 * k),
                line("M%g %g L%g %g M%g %g L%g %g" % (cx - 30 * k, cy + 30 * k, cx - 36 * k, cy + 46 * k, cx + 30 * k,
                                                      cy + 30 * k, cx + 36 * k, cy + 46 * k), STEEL_DEEP, 5 * k)]
    if game == "Ladlecove":
        return [path("M%g %g Q%g %g %g %g Q%g %g %g %g Z" % (cx - 46 * k, cy + 14 * k, cx - 20 * k, cy + 4 * k, cx, cy + 14 * k,
                                                         cx + 24 * k, cy + 24 * k, cx + 46 * k, cy + 14 * k), BLUE, edge=""),
                path("M%g %g L%g %g Q%g %g %g %g Z" % (cx - 36 * k, cy + 2 * k, cx + 14 * k, cy + 2 * k, cx - 11 * k, cy + 40 * k,
                                                   cx - 36 * k, cy + 2 * k), STEEL),
                ellipse(cx - 11 * k, cy + 2 * k, 25 * k, 7 * k, "#f3c56a", THIN),
                line("M%g %g L%g %g" % (cx + 10 * k, cy, cx + 40 * k, cy - 38 * k), STEEL_DEEP, 7 * k),
                puff(cx - 14 * k, cy - 18 * k, 9 * k, WHITE, 0.9)]
    if game == "Tillbrook":
        return [path("M%g %g Q%g %g %g %g L%g %g Z" % (cx - 48 * k, cy + 40 * k, cx, cy - 30 * k, cx + 48 * k, cy + 40 * k,
                                                   cx - 48 * k, cy + 40 * k), LEAF),
                line("M%g %g Q%g %g %g %g" % (cx - 10 * k, cy + 40 * k, cx + 6 * k, cy + 14 * k, cx - 2 * k, cy - 4 * k), WATER, 6 * k),
                rect(cx + 6 * k, cy - 30 * k, 30 * k, 24 * k, RED, 3 * k), poly([(cx + 2 * k, cy - 30 * k), (cx + 21 * k, cy - 46 * k),
                                                                               (cx + 40 * k, cy - 30 * k)], RED_DARK),
                rect(cx + 16 * k, cy - 20 * k, 10 * k, 14 * k, WHITE, 2 * k, THIN),
                circle(cx - 26 * k, cy + 4 * k, 6 * k, YELLOW, THIN), circle(cx - 14 * k, cy + 14 * k, 6 * k, ORANGE, THIN)]
    return [ellipse(cx, cy + 36 * k, 46 * k, 10 * k, "#7cc25a", edge=""),
            path("M%g %g L%g %g Q%g %g %g %g L%g %g Z" % (cx - 34 * k, cy - 6 * k, cx + 34 * k, cy - 6 * k, cx + 30 * k,
                                                      cy + 34 * k, cx, cy + 34 * k, cx - 30 * k, cy + 34 * k), "#8a5a9e"),
            rect(cx - 40 * k, cy - 14 * k, 80 * k, 12 * k, darken("#8a5a9e", 0.25), 6 * k),
            rect(cx - 48 * k, cy - 2 * k, 14 * k, 8 * k, CHAR, 4 * k, THIN), rect(cx + 34 * k, cy - 2 * k, 14 * k, 8 * k, CHAR, 4 * k, THIN),
            puff(cx - 10 * k, cy - 28 * k, 9 * k, WHITE, 0.85), puff(cx + 14 * k, cy - 38 * k, 7 * k, WHITE, 0.7)]


def game_banner(game, w, h):
    dark, light = GAMES[game]
    out = [rect(2, 2, w - 4, h - 4, dark, 26), rect(12, 12, w - 24, h - 24, light, 18, edge="")]
    # its world behind, in soft stripes
    for k in range(6):
        out.append(circle(60 + k * (w - 120) / 5.0, h - 20, 40 + 14 * (k % 3), dark, edge="", extra='opacity="0.18"'))
    out += emblem(game, w * 0.28, h * 0.52, h * 0.78)
    # a play badge and stars: a game to install
    out += [circle(w * 0.72, h * 0.46, h * 0.2, WHITE, THIN), poly([(w * 0.72 - h * 0.06, h * 0.46 - h * 0.1),
                                                                   (w * 0.72 - h * 0.06, h * 0.46 + h * 0.1),
                                                                   (w * 0.72 + h * 0.1, h * 0.46)], dark, edge="")]
    out += [poly(star_points(w * 0.6 + i * h * 0.12, h * 0.8, h * 0.05, h * 0.022), YELLOW, THIN) for i in range(5)]
    out.append(shine(24, 18, w - 48, 10, 5))
    return out


def game_icon(game, w, h):
    dark, light = GAMES[game]
    s = min(w, h)
    x0, y0 = (w - s) / 2 + 3, (h - s) / 2 + 3
    return [rect(x0, y0, s - 6, s - 6, dark, s * 0.22), rect(x0 + s * 0.07, y0 + s * 0.07, s * 0.86 - 6, s * 0.86 - 6, light, s * 0.16, edge="")] + \
        emblem(game, w / 2, h / 2, s * 0.72) + [shine(x0 + s * 0.12, y0 + s * 0.1, s * 0.7, s * 0.07, s * 0.03)]


def promoted_games():
    for game in GAMES:
        svg("CrossPromo/" + game, 540, 230, game_banner(game, 540, 230))
        svg("CrossPromo/%s icon" % game, 130, 110, game_icon(game, 130, 110))
    # The map's and result's sponsor button cycles through three games.
    for i, game in enumerate(("Grillmoor", "Ladlecove", "Tillbrook")):
        svg("Sponsor %d" % (i + 1), 64, 64, game_icon(game, 64, 64))
    # The level's game-over picture promotes Tillbrook.
    svg("Tillbrook", 260, 150, game_banner("Tillbrook", 260, 150))
    # Grillmoor's gems offer on the upgrade screen: its icon with a gem.
    svg("Upgrades/Grillmoor gems", 64, 64, game_icon("Grillmoor", 64, 64) + [
        poly([(48, 36), (62, 46), (48, 62), (34, 46)], "#34c6e8", THIN), poly([(34, 46), (62, 46), (48, 36)], "#a8eeff", edge="")])
    # The house-ad card's back (its cards cover it with the game's name).
    svg("House Ad", 230, 66, [rect(2, 2, 226, 62, "#5a3418", 16), rect(8, 8, 214, 50, "#7a4a28", 12, edge="")])


# ---------------------------------------------------------------- decoratives
# One picture per decorative, 160 x 120, standing on its base line (y 112),
# drawn whole so it reads on the map, in the list, in its purchase popup and
# along the top of the level.
DW, DH, BASE = 160, 120, 112


def ground_shadow(cx, w):
    return ellipse(cx, BASE, w / 2, 5, "#000000", edge="", extra='opacity="0.15"')


def d_surfboard():
    return [ground_shadow(80, 70), path("M70 112 Q52 60 78 8 Q104 60 90 112 Z", "#34c6e8"),
            path("M80 14 L80 108", "none", extra='stroke="#ffffff" stroke-width="5"'),
            path("M74 50 Q80 44 86 50", "none", extra='stroke="%s" stroke-width="4"' % ORANGE), shine(72, 24, 5, 40, 2)]


def d_sandcastle():
    out = [ground_shadow(80, 130)]
    for x, y, w, h in ((24, 60, 30, 52), (106, 60, 30, 52), (50, 40, 60, 72)):
        out.append(rect(x, y, w, h, SAND, 3))
        for i in range(int(w // 12)):
            out.append(rect(x + 2 + i * 12, y - 8, 8, 10, SAND, 2))
    out += [path("M70 112 L70 88 Q80 76 90 88 L90 112 Z", SAND_DARK, edge=""), line("M80 40 L80 14", BROWN, 3),
            poly([(80, 14), (100, 20), (80, 26)], RED, THIN)]
    return out


def d_motorboat():
    return [ellipse(80, 108, 70, 8, BLUE, edge="", extra='opacity="0.5"'),
            path("M10 70 L150 70 L132 104 L30 104 Z", WHITE), rect(10, 70, 140, 10, RED, 3, edge=""),
            rect(54, 44, 50, 28, "#bfe8ff", 6), rect(50, 40, 58, 8, BLUE_DARK, 3),
            rect(138, 58, 14, 36, STEEL_DEEP, 4), line("M18 96 Q40 102 60 96", "#ffffff", 3)]


def d_ball():
    return [ground_shadow(80, 70), circle(80, 72, 38, WHITE),
            path("M80 34 Q58 72 80 110 Q66 110 54 94 Q44 72 54 48 Q66 36 80 34 Z", RED, edge=""),
            path("M80 34 Q102 72 80 110 Q94 110 106 94 Q116 72 106 48 Q94 36 80 34 Z", BLUE, edge=""),
            circle(80, 72, 38, "none"), circle(80, 72, 7, YELLOW, THIN), shine(58, 46, 16, 8, 4)]


def d_fishingrod():
    return [ground_shadow(80, 90), rect(40, 92, 80, 20, WOOD, 4), line("M50 94 L120 12", BROWN_DARK, 5),
            line("M120 12 Q140 40 136 80", "#e8e8e8", 1.5), circle(136, 82, 5, RED, THIN), circle(62, 84, 8, STEEL_DARK, THIN),
            rect(84, 76, 26, 18, "#8fb3c9", 6)]


def d_bush(leaf=LEAF, berries=True):
    out = [ground_shadow(80, 120), circle(50, 80, 32, darken(leaf, 0.15)), circle(110, 80, 32, darken(leaf, 0.15)),
           circle(80, 62, 40, leaf), circle(52, 90, 24, leaf, edge=""), circle(108, 90, 24, leaf, edge="")]
    if berries:
        out += [circle(x, y, 5, RED, THIN) for x, y in ((62, 56), (96, 70), (78, 88), (110, 58), (50, 78))]
    return out


def d_tablechair(cloth=RED, wood=WOOD):
    return [ground_shadow(80, 140), rect(18, 60, 14, 52, wood, 3), rect(14, 56, 34, 8, wood, 3),
            rect(128, 60, 14, 52, wood, 3), rect(112, 56, 34, 8, wood, 3),
            rect(74, 56, 12, 56, darken(wood, 0.2), 3), path("M36 44 L124 44 L132 62 L28 62 Z", cloth),
            line("M44 52 L116 52", WHITE, 3, 'stroke-dasharray="8 8"'), circle(80, 36, 7, WHITE, THIN)]


def d_bananatree():
    out = [ground_shadow(80, 60), path("M74 112 Q70 70 80 30 L88 30 Q82 70 88 112 Z", BROWN)]
    for dx, dy, turn in ((-46, -4, -20), (46, -4, 20), (-30, -24, -50), (32, -24, 50)):
        out.append(path("M84 30 Q%g %g %g %g Q%g %g 84 34 Z" % (84 + dx * 0.5, 30 + dy - 20, 84 + dx, 30 + dy + 30,
                                                           84 + dx * 0.4, 30 + dy + 10), LEAF))
    out += [path("M84 40 Q96 44 92 62 Q84 56 84 40 Z", YELLOW), path("M84 40 Q74 48 78 64 Q86 56 84 40 Z", "#ffe680")]
    return out


def d_shack():
    return [ground_shadow(80, 130), rect(28, 54, 104, 58, WOOD, 4),
            path("M14 58 L80 14 L146 58 Z", "#e0c07a"), line("M24 52 L80 18 L136 52", "#c9a35a", 3),
            rect(64, 72, 32, 40, BROWN_DARK, 3), rect(36, 66, 22, 18, "#bfe8ff", 3), rect(102, 66, 22, 18, "#bfe8ff", 3)] + \
        [line("M%g 58 L%g 112" % (x, x), WOOD_DARK, 2) for x in (44, 118)]


def d_sandbucket():
    return [ground_shadow(80, 110), path("M44 52 L104 52 L96 112 L52 112 Z", RED),
            path("M44 52 Q74 16 104 52", "none", extra='stroke="%s" stroke-width="4"' % STEEL_DEEP),
            ellipse(74, 52, 30, 7, SAND, THIN), path("M104 96 L138 64 L146 72 L112 104 Z", YELLOW),
            rect(60, 70, 28, 8, WHITE, 3, edge="", extra='opacity="0.6"')]


def d_bench(wood=WOOD, iron=CHAR):
    return [ground_shadow(80, 140), rect(14, 40, 132, 14, wood, 4), rect(14, 58, 132, 12, wood, 4),
            rect(10, 74, 140, 12, darken(wood, 0.1), 4), line("M24 86 L20 112 M136 86 L140 112", iron, 6),
            line("M24 40 L24 86 M136 40 L136 86", iron, 5)]


def d_lamp(glass=YELLOW, post=CHAR):
    return [ground_shadow(80, 50), rect(72, 40, 16, 72, post, 4), rect(62, 104, 36, 8, post, 3),
            path("M60 22 L100 22 L94 50 L66 50 Z", glass, extra='stroke="%s" stroke-width="4"' % post),
            poly([(56, 22), (80, 6), (104, 22)], post), circle(80, 36, 18, "#fff3b0", edge="", extra='opacity="0.45"')]


def d_streetlamp(post=STEEL_DEEP):
    return [ground_shadow(80, 40), rect(74, 24, 12, 88, post, 4), rect(66, 104, 28, 8, post, 3),
            path("M80 24 Q80 10 104 10 L120 10", "none", extra='stroke="%s" stroke-width="6"' % post),
            path("M108 10 L132 10 L128 26 L112 26 Z", YELLOW, THIN), circle(120, 34, 14, "#fff3b0", edge="", extra='opacity="0.5"')]


def d_nameplate(board=WOOD, letters=CREAM):
    return [ground_shadow(80, 110), rect(34, 60, 10, 52, WOOD_DARK, 3), rect(116, 60, 10, 52, WOOD_DARK, 3),
            rect(16, 24, 128, 52, board, 10), rect(26, 34, 108, 32, darken(board, 0.15), 6, edge=""),
            line("M40 50 L64 50 M72 50 L92 50 M100 50 L120 50", letters, 6)]


def d_flag(a=RED, b=WHITE, c=None):
    out = [ground_shadow(60, 40), rect(40, 8, 6, 104, STEEL_DEEP, 3), circle(43, 8, 5, GOLD, THIN)]
    cloth = "M46 14 Q80 4 118 14 L118 62 Q80 52 46 62 Z"
    out.append(path(cloth, a))
    if c:
        out += [path("M46 30 Q80 20 118 30 L118 46 Q80 36 46 46 Z", b, edge=""),
                path("M46 46 Q80 36 118 46 L118 62 Q80 52 46 62 Z", c, edge="")]
    else:
        out.append(circle(82, 36, 11, b, edge=""))
    return out


def d_banner(cloth=RED, edge_colour=GOLD):
    return [ground_shadow(80, 120), rect(20, 10, 6, 102, WOOD_DARK, 3), rect(134, 10, 6, 102, WOOD_DARK, 3),
            path("M26 18 L134 18 L134 62 L80 74 L26 62 Z", cloth),
            line("M34 26 L126 26", edge_colour, 3), poly(star_points(80, 44, 14, 6), YELLOW, THIN)]


def d_mask(face=WHITE, mark=RED):
    return [ground_shadow(80, 70), rect(76, 76, 8, 36, WOOD_DARK, 3),
            path("M44 22 Q80 6 116 22 Q120 64 80 84 Q40 64 44 22 Z", face),
            ellipse(64, 40, 10, 6, CHAR, edge=""), ellipse(96, 40, 10, 6, CHAR, edge=""),
            path("M64 60 Q80 70 96 60", "none", extra='stroke="%s" stroke-width="4"' % mark),
            line("M52 28 L60 50 M108 28 L100 50", mark, 3)]


def d_statue(stone=STONE):
    return [ground_shadow(80, 80), rect(48, 92, 64, 20, darken(stone, 0.15), 4), rect(56, 84, 48, 10, stone, 3),
            path("M62 84 L66 46 Q80 38 94 46 L98 84 Z", stone), circle(80, 30, 14, stone),
            path("M66 48 L48 30", "none", extra='stroke="%s" stroke-width="8" stroke-linecap="round"' % stone),
            line("M70 60 L90 70 M70 70 L88 80", darken(stone, 0.2), 2)]


def d_pot_plant(pot=ORANGE, leaf=LEAF, kind="round"):
    out = [ground_shadow(80, 60), path("M56 78 L104 78 L96 112 L64 112 Z", pot), rect(52, 72, 56, 10, darken(pot, 0.2), 4)]
    if kind == "round":
        out += [circle(80, 48, 28, leaf), circle(62, 58, 16, darken(leaf, 0.12)), circle(98, 58, 16, darken(leaf, 0.12))]
    elif kind == "money":
        out += [line("M80 74 Q70 40 84 12", GREEN_DARK, 3)] + [
            ellipse(80 + dx, y, 11, 8, leaf, THIN) for dx, y in ((-14, 60), (14, 52), (-12, 38), (12, 28), (-4, 16))]
    elif kind == "small":
        out += [path("M80 74 Q60 56 58 36 Q76 48 80 74 Z", leaf), path("M80 74 Q100 56 104 36 Q84 48 80 74 Z", leaf),
                path("M80 74 Q78 46 80 26 Q84 46 80 74 Z", darken(leaf, 0.1))]
    elif kind == "cactus":
        out += [rect(70, 22, 20, 56, "#3f9a4a", 10), rect(52, 40, 14, 26, "#3f9a4a", 7), rect(94, 34, 14, 26, "#3f9a4a", 7),
                rect(60, 58, 14, 8, "#3f9a4a", 3, edge=""), rect(88, 52, 14, 8, "#3f9a4a", 3, edge=""),
                circle(80, 20, 6, PINK, THIN)]
    return out


def d_bicycle():
    return [ground_shadow(80, 130), circle(38, 84, 26, "none", extra='stroke="%s" stroke-width="5"' % CHAR),
            circle(122, 84, 26, "none", extra='stroke="%s" stroke-width="5"' % CHAR),
            line("M38 84 L64 50 L110 50 L122 84 M64 50 L80 84 L110 50 M80 84 L38 84", RED, 5),
            line("M60 42 L72 42 M110 50 L104 32 L118 30", CHAR, 5), rect(98, 52, 34, 14, "#c98b4f", 3)]


def d_umbrella(a=RED, b=WHITE):
    out = [ground_shadow(80, 110), line("M80 30 L86 112", STEEL_DEEP, 5)]
    n = 6
    for k in range(n):
        x0, x1 = 12 + k * 136 / n, 12 + (k + 1) * 136 / n
        out.append(path("M80 16 L%g 58 Q%g 50 %g 58 Z" % (x0, (x0 + x1) / 2, x1), a if k % 2 == 0 else b, THIN))
    out.append(circle(80, 14, 5, GOLD, THIN))
    return out


def d_tube():
    out = [ground_shadow(80, 100), circle(80, 76, 34, "none", extra='stroke="%s" stroke-width="22"' % RED)]
    for a in (0, 90, 180, 270):
        x = 80 + 34 * math.cos(math.radians(a + 45))
        y = 76 + 34 * math.sin(math.radians(a + 45))
        out.append(circle(x, y, 11, WHITE, edge=""))
    out.append(shine(60, 46, 20, 6, 3))
    return out


def d_menuboard(board=CHAR, chalk=WHITE):
    return [ground_shadow(80, 100), line("M50 30 L34 112 M110 30 L126 112 M80 30 L80 112", WOOD_DARK, 6),
            rect(36, 16, 88, 72, WOOD, 8), rect(44, 24, 72, 56, board, 4, edge=""),
            line("M52 36 L86 36 M52 48 L104 48 M52 60 L96 60 M52 70 L80 70", chalk, 3)]


def d_hammock(cloth="#f39a2b"):
    return [ground_shadow(80, 150), rect(10, 20, 12, 92, BROWN, 5), rect(138, 20, 12, 92, BROWN, 5),
            path("M22 40 Q80 110 138 40 L138 52 Q80 124 22 52 Z", cloth),
            path("M22 44 Q80 100 138 44", "none", extra='stroke="#ffffff" stroke-width="3" stroke-dasharray="10 8"'),
            circle(16, 18, 10, LEAF, edge=""), circle(144, 18, 10, LEAF, edge="")]


def d_rowboat():
    return [ellipse(80, 106, 72, 8, BLUE, edge="", extra='opacity="0.5"'),
            path("M8 66 L152 66 Q136 104 80 104 Q24 104 8 66 Z", WOOD), rect(8, 62, 144, 10, WOOD_DARK, 4),
            line("M40 80 Q80 90 120 80", WOOD_DARK, 3), line("M60 56 L118 100", BROWN_DARK, 5),
            ellipse(120, 100, 10, 5, BROWN_DARK, edge="")]


def d_shipwheel():
    out = [ground_shadow(80, 60)]
    for k in range(8):
        a = math.radians(k * 45)
        out.append(line("M80 62 L%g %g" % (80 + 48 * math.cos(a), 62 + 48 * math.sin(a)), WOOD_DARK, 7))
    out += [circle(80, 62, 34, "none", extra='stroke="%s" stroke-width="9"' % WOOD), circle(80, 62, 10, GOLD)]
    return out


def d_palm():
    out = [ground_shadow(80, 60), path("M72 112 Q64 70 80 24 L88 24 Q76 70 88 112 Z", BROWN)]
    for dx, dy in ((-60, 10), (60, 10), (-40, 34), (44, 34), (0, -18)):
        out.append(path("M84 24 Q%g %g %g %g Q%g %g 84 24 Z" % (84 + dx * 0.5, 24 + dy - 16, 84 + dx, 24 + dy + 16,
                                                           84 + dx * 0.5, 24 + dy + 4), LEAF))
    out += [circle(78, 32, 7, A.COCONUT, THIN), circle(90, 32, 7, A.COCONUT, THIN)]
    return out


def d_car(body=YELLOW, trim=CHAR, checks=True):
    out = [ground_shadow(80, 150), path("M8 92 L8 70 Q10 60 28 58 L44 36 Q50 30 62 30 L104 30 Q116 30 122 40 L134 58 "
                                          "Q152 60 152 72 L152 92 Z", body),
           path("M52 40 L76 40 L76 58 L40 58 Z", "#bfe8ff", THIN), path("M84 40 L108 40 L120 58 L84 58 Z", "#bfe8ff", THIN),
           circle(40, 94, 15, trim), circle(40, 94, 6, STEEL, edge=""), circle(122, 94, 15, trim), circle(122, 94, 6, STEEL, edge=""),
           rect(144, 70, 8, 8, "#fff3b0", 2, THIN)]
    if checks:
        out += [rect(10 + 10 * i, 72, 10, 6, trim if i % 2 == 0 else body, 0, edge="") for i in range(14)]
        out.append(rect(66, 20, 30, 12, trim, 3))
    return out


def d_fountain(stone=STONE, water="#7fd3e6"):
    return [ground_shadow(80, 140), ellipse(80, 98, 66, 14, darken(stone, 0.15)), rect(14, 84, 132, 16, stone, 8),
            ellipse(80, 86, 60, 8, water, edge=""), rect(72, 44, 16, 44, stone, 3), ellipse(80, 46, 30, 8, stone),
            path("M80 44 Q80 14 80 10 Q70 26 56 50 M80 10 Q92 26 104 50", "none",
                 extra='stroke="%s" stroke-width="4" stroke-linecap="round"' % water),
            circle(80, 10, 5, WATER, edge="")]


def d_board(board=RED, text_colour=WHITE):
    return [ground_shadow(80, 110), rect(22, 20, 116, 68, board, 14), rect(30, 28, 100, 52, darken(board, 0.15), 10, edge=""),
            circle(52, 54, 12, YELLOW, THIN), line("M72 46 L118 46 M72 62 L108 62", text_colour, 6),
            rect(74, 88, 12, 24, STEEL_DEEP, 3)]


def d_shop():
    out = [ground_shadow(80, 140), rect(20, 50, 120, 62, "#fff4e6", 4), rect(14, 44, 132, 10, WOOD_DARK, 3),
           rect(28, 78, 104, 12, WOOD, 3), rect(58, 60, 44, 18, "#bfe8ff", 3)]
    for k in range(6):
        x = 10 + k * 140 / 6
        out.append(path("M%g 22 L%g 22 L%g 44 Q%g 50 %g 44 Z" % (x, x + 140 / 6, x + 140 / 6, x + 70 / 6, x),
                        RED if k % 2 == 0 else "#f7e0c0", THIN))
    out.append(rect(8, 16, 144, 10, RED_DARK, 4))
    return out


def d_paperlamps():
    out = [ground_shadow(80, 150), rect(10, 10, 8, 102, WOOD_DARK, 3), rect(142, 10, 8, 102, WOOD_DARK, 3),
           path("M14 18 Q80 44 146 18", "none", extra='stroke="%s" stroke-width="2"' % CHAR)]
    for k, x in enumerate((40, 80, 120)):
        y = 34 if k != 1 else 42
        out += [ellipse(x, y + 12, 14, 18, RED if k != 1 else ORANGE), rect(x - 8, y - 8, 16, 4, CHAR, 1, edge=""),
                rect(x - 8, y + 28, 16, 4, CHAR, 1, edge=""), line("M%g %g L%g %g" % (x - 10, y + 12, x + 10, y + 12), "#ffd23f", 2)]
    return out


def d_dragon():
    body = "M10 96 Q30 60 56 84 Q80 104 100 72 Q116 46 138 56"
    return [ground_shadow(80, 150), path(body, "none", extra='stroke="%s" stroke-width="20" stroke-linecap="round"' % RED),
            path(body, "none", extra='stroke="%s" stroke-width="6" stroke-dasharray="4 10" stroke-linecap="round"' % YELLOW),
            circle(140, 48, 16, RED), circle(146, 42, 4, WHITE, edge=""), circle(147, 42, 2, INK, edge=""),
            path("M130 36 L124 18 L138 30 Z", GOLD, THIN), path("M152 54 Q158 64 150 68", "none",
                                                               extra='stroke="%s" stroke-width="3"' % YELLOW)] + \
        [rect(38 + 30 * i, 94, 4, 18, WOOD_DARK, 2, edge="") for i in range(3)]


def d_servetable():
    return [ground_shadow(80, 140), rect(14, 58, 132, 12, WOOD, 4), rect(22, 70, 10, 42, WOOD_DARK, 3), rect(128, 70, 10, 42, WOOD_DARK, 3),
            ellipse(56, 56, 24, 6, WHITE), path("M36 54 Q56 28 76 54 Z", STEEL), circle(56, 32, 4, STEEL_DARK, edge=""),
            rect(98, 36, 20, 22, "#b3261e", 4), rect(98, 44, 20, 6, WHITE, 0, edge="")]


def d_bonsai(leaf="#4caf3c", pot="#3b6f8f"):
    return [ground_shadow(80, 80), rect(46, 88, 68, 24, pot, 6), rect(42, 84, 76, 8, darken(pot, 0.2), 4),
            path("M78 86 Q70 64 88 54 Q100 46 94 30", "none", extra='stroke="%s" stroke-width="8" stroke-linecap="round"' % BROWN),
            ellipse(64, 50, 24, 12, leaf), ellipse(104, 36, 26, 12, leaf), ellipse(86, 22, 20, 10, leaf)]


def d_talltable():
    return [ground_shadow(80, 70), ellipse(80, 34, 48, 10, RED), rect(74, 40, 12, 64, STEEL_DEEP, 3),
            ellipse(80, 108, 28, 6, STEEL_DEEP), rect(30, 54, 20, 8, RED_DARK, 4), line("M40 62 L40 108", STEEL_DEEP, 4),
            rect(110, 54, 20, 8, RED_DARK, 4), line("M120 62 L120 108", STEEL_DEEP, 4)]


def d_painting(picture_sky="#8fd8f5"):
    return [ground_shadow(80, 110), line("M50 96 L40 112 M110 96 L120 112 M80 90 L80 112", WOOD_DARK, 5),
            rect(26, 14, 108, 82, GOLD, 6), rect(36, 24, 88, 62, picture_sky, 3, edge=""),
            path("M36 86 L64 52 L84 72 L100 58 L124 86 Z", "#5a9e3a", edge=""), circle(108, 38, 8, YELLOW, edge="")]


def d_sombrero():
    return [ground_shadow(80, 140), ellipse(80, 92, 72, 16, "#e9b35f"), path("M54 88 Q56 40 80 34 Q104 40 106 88 Z", "#e9b35f"),
            path("M56 76 Q80 84 104 76 L104 84 Q80 92 56 84 Z", RED, edge=""),
            path("M14 92 Q80 120 146 92", "none", extra='stroke="%s" stroke-width="4" stroke-dasharray="6 6"' % GREEN)]


def d_resto_icon():
    return [ground_shadow(80, 110), rect(74, 76, 12, 36, WOOD_DARK, 3), circle(80, 48, 38, "#2fa37a"),
            circle(80, 48, 30, "#f7b21c", edge=""), path("M66 34 L66 62 M60 34 L60 46 Q66 52 72 46 L72 34", "none",
                                                        extra='stroke="%s" stroke-width="4" stroke-linecap="round"' % INK),
            path("M94 34 Q86 44 92 54 L92 64", "none", extra='stroke="%s" stroke-width="4" stroke-linecap="round"' % INK)]


def d_easel():
    return d_painting("#ffd9a0")[:1] + [line("M52 100 L80 8 L108 100 M80 8 L80 104", WOOD_DARK, 5),
                                        rect(40, 22, 80, 60, WHITE, 3),
                                        path("M48 70 Q64 40 80 60 Q96 80 112 44", "none", extra='stroke="%s" stroke-width="6"' % BLUE),
                                        circle(96, 38, 8, RED, edge=""), circle(60, 36, 6, YELLOW, edge="")]


def d_taxi():
    return d_car(YELLOW, CHAR, True)


def d_coconut_tree():
    return d_palm()


DECORATIVES = {
    "SurfBoard": d_surfboard, "SandCastle": d_sandcastle, "MotorBoat": d_motorboat, "Ball": d_ball,
    "FishingRod": d_fishingrod, "Bush": d_bush, "TableAndChair": lambda: d_tablechair("#34c6e8"),
    "C1_DEC8": d_bananatree, "C1_DEC9": d_shack, "C1_DEC10": d_sandbucket,
    "Bench": d_bench, "Lamp": d_lamp, "Nameboard": lambda: d_nameplate("#3ea34a"), "StreetLamp": d_streetlamp,
    "C2TableChair": lambda: d_tablechair("#e84a3a"), "Flag": lambda: d_flag("#3ea34a", WHITE, "#e84a3a"),
    "Baner": lambda: d_banner("#3ea34a"), "C2_DEC8": d_mask, "C2_DEC9": d_statue,
    "C2_DEC10": lambda: d_pot_plant("#b5533a", LEAF, "small"), "C2_DEC11": d_bicycle,
    "Umbrella": lambda: d_umbrella(BLUE, WHITE), "SwimmingTube": d_tube, "RecipeBoard": d_menuboard,
    "Hammock": d_hammock, "Boat": d_rowboat, "MoneyPlant": lambda: d_pot_plant(WHITE, LEAF, "money"),
    "ShipWheel": d_shipwheel,
    "C4_DEC1": d_coconut_tree, "C4_DEC2": d_taxi, "C4_DEC3": lambda: d_fountain("#f3d2a8"),
    "C4_DEC4": lambda: d_hammock("#e8357a"), "C4_DEC5": lambda: d_pot_plant("#d8572a", "#4caf3c", "round"),
    "C4_DEC6": lambda: d_nameplate("#ff7f2a"), "C4_DEC7": lambda: d_flag("#ff9933", WHITE, "#138808"),
    "C5_DEC1": lambda: d_board("#d93a36"), "C5_DEC2": lambda: d_statue("#9aa4ad"),
    "C5_DEC3": lambda: d_lamp("#ffb3cf", "#3b302b"), "C5_DEC4": d_shop, "C5_DEC5": d_paperlamps,
    "C5_DEC6": lambda: d_banner("#d93a36", WHITE), "C5_DEC7": d_dragon,
    "C6_DEC1": lambda: d_board("#2f4f8f"), "C6_DEC2": lambda: d_menuboard("#2f4f8f"), "C6_DEC3": lambda: d_bush("#4f9e3a", False),
    "C6_DEC4": lambda: d_fountain("#b9b9c4"), "C6_DEC5": d_servetable, "C6_DEC6": d_bonsai, "C6_DEC7": d_talltable,
    "C7_DEC1": d_painting, "C7_DEC2": lambda: d_mask("#2fa37a", YELLOW), "C7_DEC3": lambda: d_pot_plant("#c8693a", LEAF, "cactus"),
    "C7_DEC4": lambda: d_bonsai("#3f9a4a", "#c8693a"), "C7_DEC5": lambda: d_tablechair("#f7b21c", "#c8693a"),
    "C7_DEC6": d_sombrero, "C7_DEC7": d_resto_icon,
    "C8_DEC1": lambda: d_car("#2a4f9e", CHAR, False), "C8_DEC2": lambda: d_bench("#2a4f9e", CHAR),
    "C8_DEC3": lambda: d_streetlamp(CHAR), "C8_DEC4": d_easel, "C8_DEC5": lambda: d_tablechair(WHITE, "#5a6a80"),
    "C8_DEC6": lambda: d_fountain(WHITE), "C8_DEC7": lambda: d_nameplate("#2a4f9e"),
}


def decoratives():
    for name, draw in DECORATIVES.items():
        svg("Decoratives/" + name, DW, DH, draw())


# ---------------------------------------------------------------- marks of the screens
def chef_girl(w, h):
    """The guide girl, small, for the result's tip."""
    k = min(w / 190.0, h / 260.0)
    ox, oy = (w - 190 * k) / 2, (h - 260 * k) / 2
    def p(x, y):
        return ox + x * k, oy + y * k
    x = lambda v: ox + v * k
    y = lambda v: oy + v * k
    return [path("M%g %g L%g %g Q%g %g %g %g L%g %g Z" % (*p(40, 260), *p(52, 150), *p(95, 132), *p(138, 150), *p(150, 260)), PINK),
            rect(x(60), y(150), 70 * k, 40 * k, WHITE, 10 * k, THIN),
            path("M%g %g Q%g %g %g %g Q%g %g %g %g L%g %g L%g %g L%g %g Z" % (*p(38, 80), *p(40, 18), *p(95, 16), *p(150, 18),
                                                                          *p(152, 80), *p(152, 138), *p(95, 120), *p(38, 138)),
                 BROWN_DARK, edge=""),
            circle(x(95), y(78), 44 * k, SKIN, THIN),
            path("M%g %g Q%g %g %g %g Q%g %g %g %g Q%g %g %g %g Z" % (*p(52, 66), *p(70, 30), *p(120, 40), *p(136, 48), *p(140, 66),
                                                                  *p(110, 52), *p(52, 66)), BROWN_DARK, edge=""),
            circle(x(78), y(76), 5 * k, INK, edge=""), circle(x(112), y(76), 5 * k, INK, edge=""),
            path("M%g %g Q%g %g %g %g Z" % (*p(80, 90), *p(95, 108), *p(110, 90)), "#c0392b", edge=""),
            rect(x(66), y(8), 58 * k, 18 * k, WHITE, 8 * k, THIN)]


def marks():
    svg("Chef Girl", 70, 110, chef_girl(70, 110))
    # The upgrade screen's way to the decoratives: a potted plant.
    svg("Upgrades/Decoratives", 48, 48, [path("M14 28 L34 28 L31 44 L17 44 Z", ORANGE), rect(12, 24, 24, 6, darken(ORANGE, 0.2), 3),
                                         path("M24 26 Q10 18 10 6 Q22 10 24 26 Z", LEAF), path("M24 26 Q38 18 38 6 Q26 10 24 26 Z", LEAF)])
    # The daily tasks' kinds.
    s = 96
    svg("Tasks/Star", s, s, [poly(star_points(48, 52, 42, 18), YELLOW), poly(star_points(48, 52, 27, 12), "#ffe680", edge="")])
    for n in (3, 4, 5):
        svg("Tasks/Combo x%d" % n, s, s, [circle(48, 48, 42, ORANGE), circle(48, 48, 32, "#ffb84d", edge="")] +
            [flame(48, 82, 40, 60, RED, YELLOW)] + [circle(22 + 26 * i, 86, 6, WHITE, THIN) for i in range(3)] +
            [
                # one pip per served order in the chain
                circle(48 + (i - (n - 1) / 2) * 14, 16, 5, WHITE, THIN) for i in range(n)])
    svg("Tasks/Clock", s, s, [circle(48, 52, 38, WHITE), circle(48, 52, 30, "#fff8ea", THIN), rect(42, 6, 12, 10, RED, 3),
                             line("M48 52 L48 32", INK, 5), line("M48 52 L62 60", INK, 5), circle(48, 52, 4, RED, edge="")])
    svg("Tasks/Tip", s, s, [circle(48, 48, 42, GREEN), circle(48, 48, 24, GOLD), circle(48, 48, 16, YELLOW, THIN),
                           rect(66, 12, 11, 24, WHITE, 3, edge=""), rect(59.5, 18.5, 24, 11, WHITE, 3, edge="")])
    svg("Tasks/Gift", 80, 80, [rect(10, 34, 60, 40, RED, 6), rect(6, 24, 68, 14, RED_DARK, 5), rect(34, 24, 12, 50, YELLOW, 2, edge=""),
                              path("M40 24 Q22 4 18 18 Q20 26 40 24 Z", YELLOW), path("M40 24 Q58 4 62 18 Q60 26 40 24 Z", YELLOW)])
    svg("Boosters/NoBurn", s, s, [circle(48, 48, 44, BLUE), flame(48, 78, 38, 54, WHITE, "#cfe8ff"), line("M22 22 L74 74", "#e0301e", 8)])
    svg("Boosters/Tip", s, s, [circle(48, 48, 44, GREEN), circle(48, 48, 25, GOLD), circle(48, 48, 17, YELLOW, THIN),
                              rect(67, 13, 11, 25, WHITE, 3, edge=""), rect(60, 20, 25, 11, WHITE, 3, edge="")])
    svg("Boosters/InstantCook", s, s, [circle(48, 48, 44, PURPLE), poly([(54, 10), (27, 54), (46, 54), (40, 86), (71, 40), (52, 40)], YELLOW)])
    # The chef's speed booster among the rewards: a running shoe with a streak.
    svg("Speed Up Chef", 110, 110, [circle(55, 55, 50, "#ff7f2a"), line("M14 46 L34 46 M10 60 L30 60 M16 74 L34 74", WHITE, 5),
                                    path("M38 40 L62 40 L66 58 Q92 60 96 74 L96 82 L38 82 Z", WHITE),
                                    rect(38, 78, 58, 8, CHAR, 3), line("M48 52 L60 52 M50 62 L64 62", "#ff7f2a", 3)])
    # The settings' developer buttons: a plain button face (tinted by the panel).
    for name in ("Debug/Level", "Debug/Location"):
        svg(name, 180, 56, [rect(2, 6, 176, 48, "#cccccc", 18, edge=""), rect(2, 2, 176, 48, WHITE, 18), shine(14, 7, 152, 8, 4)])
    # The loading curtain's sign: the restaurant's sign board.
    svg("Curtain/Dishwold", 200, 90, [rect(20, 0, 6, 20, CHAR, 2), rect(174, 0, 6, 20, CHAR, 2), rect(4, 16, 192, 70, "#8a3414", 18),
                                      rect(12, 24, 176, 54, "#e0702f", 12, edge=""), shine(20, 28, 160, 8, 4),
                                      circle(40, 51, 14, WHITE), path("M30 51 Q40 36 50 51 Z", STEEL, edge=""),
                                      line("M64 44 L160 44 M64 60 L140 60", CREAM, 6)])
    # The level's pause menu: sound and music switched off (greyed, struck through).
    svg("SoundOff", 100, 100, [circle(50, 50, 47, STEEL_DARK), path("M20 40 L34 40 L54 24 L54 76 L34 60 L20 60 Z", WHITE, THIN),
                               line("M64 38 L80 62 M80 38 L64 62", WHITE, 6), line("M16 84 L84 16", RED, 7)])
    svg("MusicOff", 100, 100, [circle(50, 50, 47, STEEL_DARK), rect(38, 24, 7, 44, WHITE, 3, edge=""),
                               path("M38 24 L72 16 L72 30 L45 37 Z", WHITE, edge=""), ellipse(33, 70, 12, 9, WHITE, edge=""),
                               rect(66, 18, 7, 42, WHITE, 3, edge=""), ellipse(61, 62, 12, 9, WHITE, edge=""),
                               line("M16 84 L84 16", RED, 7)])
    # A row of the gifts screen (a friend, a gift), tinted by the row.
    svg("Social/RowFrame", 820, 104, [rect(4, 8, 812, 94, "#000000", 22, edge="", extra='opacity="0.12"'),
                                      rect(4, 4, 812, 92, WHITE, 22, extra='stroke="%s" stroke-width="3"' % WOOD),
                                      shine(20, 10, 780, 8, 4)])
    # The map's hot-air balloon drifting over the areas (106 x 173).
    svg("MapBg/AirBalloon", 106, 173, [path("M53 4 Q104 4 102 56 Q100 90 64 118 L42 118 Q6 90 4 56 Q2 4 53 4 Z", RED),
                                        path("M53 4 Q76 30 70 118 L36 118 Q30 30 53 4 Z", YELLOW, edge=""),
                                        path("M53 4 Q60 40 58 118 L48 118 Q46 40 53 4 Z", RED, edge=""),
                                        line("M42 118 L40 140 M64 118 L66 140", BROWN_DARK, 2.5),
                                        rect(34, 138, 38, 30, WOOD, 6), rect(34, 138, 38, 8, WOOD_DARK, 4, edge=""),
                                        shine(18, 20, 16, 40, 8)])


# ---------------------------------------------------------------- upgrade pictures
# The upgrade screen's tiles and previews (UpgradeListBuilder) show a machine
# or a food as a picture named "Upgrades/<title>" with parts "Upgrades/<title>
# 0", "... 0.1" that the rules show per upgrade level. The picture is the
# tile's backdrop; a first-level part is the kitchen's own drawing of the
# part or food (embedded from its SVG, never redrawn), with one pip per
# variant; a deeper part (a slot, a product) is a pip that the rules add.
def embed(sprite, x, y, w, h):
    """The drawing of sprites/<sprite>.svg fitted, centred, into the box."""
    import re
    with open(os.path.join(A.OUT, sprite + ".svg"), encoding="utf-8") as f:
        text = f.read()
    head = re.search(r"<svg[^>]*>", text).group(0)
    sw = float(re.search(r'width="([0-9.]+)"', head).group(1))
    sh = float(re.search(r'height="([0-9.]+)"', head).group(1))
    body = text[text.index(head) + len(head):text.rindex("</svg>")]
    k = min(w / sw, h / sh)
    return '<g transform="translate(%g %g) scale(%g)">%s</g>' % (x + (w - sw * k) / 2, y + (h - sh * k) / 2, k, body)


MACHINE_PICTURES = {
    "Coconut Juicer": "Coconut pot", "Chips Fryer": "Chip fryer", "Waffle Maker": "Closed griddle",
    "Mega Fryer": "Chip fryer", "Extra Storage": "Storage shelf", "Hot Chocolate Maker": "Chocolate pot",
    "Oven": "Oven", "Doughnut Fryer": "Doughnut bowl", "Mega Oven": "Oven", "Soda Freezer": "Soda bottle",
    "Custard Bowl": "Custard bowl", "Clamp Soup Bowl": "Clam soup ready", "Grill Machine": "Grill",
    "Ham Maker": "Ham ready", "Mega Grill": "Grill", "Juicer": "Jug", "Deep Fryer": "Deep fryer",
    "Samosa Assembler": "1 samosa shaped", "Vada Assembler": "1 wada shaped", "Bhaji Maker": "Bhaji ready",
    "Idli Maker": "Idli bowl", "Mega Deep Fryer": "Deep fryer", "Melon Soda Bottle": "Melon soda bottle",
    "Cake Oven": "Sponge cake tray", "Sushi Maker": "Sushi maker", "Fish Fryer": "Fryer", "Griler": "Yakitori grill",
    "Noodle Fryer": "Fryer", "Refrigerator": "Coffee jelly tray", "Mega Fish Fryer": "Fryer",
    "Mega Noodle Fryer": "Fryer",
    # areas 5 to 7: their machines come with the area's archive; here their product stands on a counter
    "Beer Machine": "Beer", "Burger Maker": "Burger", "Hotdog Maker": "HotDog", "Chicken Fryer": "FriedChicken",
    "Mega Burger Maker": "Burger", "Mega Hotdog Maker": "HotDog", "Mega Chicken Fryer": "FriedChicken",
    "Coctail Maker": "Coctail", "Taco Maker": "Taco", "Churos Maker": "Churos", "Mega Taco Maker": "Taco",
    "Mega Churos Maker": "Churos", "Sherry Maker": "Sherry", "Duck Fryer": "Duck", "Ratatouille Oven": "Ratatouille",
    "Mega Duck Fryer": "Duck",
}
ON_COUNTER = {"Beer Machine", "Burger Maker", "Hotdog Maker", "Chicken Fryer", "Mega Burger Maker", "Mega Hotdog Maker",
              "Mega Chicken Fryer", "Coctail Maker", "Taco Maker", "Churos Maker", "Mega Taco Maker",
              "Mega Churos Maker", "Sherry Maker", "Duck Fryer", "Ratatouille Oven", "Mega Duck Fryer"}
FOOD_PICTURES = {
    "Coconut": "Coconut", "Potato": "Potato", "Red Sauce": "Red Sauce", "Green Chatani": "Green Chatani",
    "Waffle": "Waffle", "Honey": "Honey", "Berries": "Berries", "Hot Chocolate": "Hot chocolate",
    "Veg Pizza": "Veg pizza", "Garlic Bread": "Garlic bread", "Salad": "Salad", "Chicken Pizza": "Chicken pizza",
    "Vanilla": "Vanilla", "Pista": "Pista", "BlackCurrent": "BlackCurrent", "Doughnut": "Doughnut", "Soda": "Soda",
    "Fish": "Fish", "Lobster": "Lobster", "Bread & Ham": "Bread Ham", "Cheese": "Cheese", "Custard": "Custard",
    "Clamp Soup": "Clamp soup", "Pine Apple": "Pineapple", "Onion": "Onion", "Green Mayo": "GreenMayo",
    "White Mayo": "WhiteMayo", "Samosa": "SINGLE SAMOSA", "Vada": "SINGLE WADA", "Red sauce": "Red sauce",
    "Pav": "Pav", "Green Chutney": "Green Chatani", "Sambar": "Sambhar", "Juice": "JUICE", "Bhaji": "Bhaji",
    "MelonSoda": "MelonSoda", "Spongecake": "Spongecake", "Sushi": "Sushi", "Tentsuyu Sauce": "TentsuyuSauce",
    "White Radish": "WhiteRadish", "Ramen Noodles": "RamenNoodles", "Cabbage": "ChineseCabbage",
    "Boiled Eggs": "BoiledEggs", "Yakitori": "Yakitori", "CoffeeJelly": "CoffeeJelly", "Whipped Cream": "WhippedCream",
    "Mint Leaves": "MintLeaves", "Beer": "Beer", "Burger": "Burger", "HotDog": "HotDog", "Fried Chicken": "FriedChicken",
    "Fries": "Fries", "Coke": "Coke", "Mango Pestry": "Pestry S", "Chocolate Pestry": "Pestry M",
    "Strawberry Pestry": "Pestry C", "Mango IceCream": "IceCream S", "Chocolate IceCream": "IceCream M",
    "Strawberry IceCream": "IceCream C", "Taco": "Taco", "Veg": "Veg", "Chicken": "Chicken", "Churros": "Churos",
    "Caramel": "Caramel", "Chocolate": "Chocolate", "Nachos": "Nachos", "Salasa": "Salasa", "Mayo": "Mayo",
    "Quesadilla": "Quesadilla", "Cocktail": "Coctail", "Cherry": "Cherry", "Sherry": "Sherry", "Duck": "Duck",
    "Ratatouille": "Ratatouille", "Rice": "Rice", "Pasta": "Pasta", "Bluberry": "Bluberry", "Strawberry": "Strawberry",
    "CremeBrulee": "CremeBrulee", "Eclair": "Eclair", "Croissant": "Croissant",
}
UPGRADE_PIP = ["#ffd23f", "#5ec45e", "#4aa3df", "#8e5bd6", "#ff7eb3", "#f39a2b"]


def upgrade_part_picture(title, w, h, variant):
    """A first-level part: the machine or food, and its variant's pips."""
    out = []
    if title in MACHINE_PICTURES:
        sprite = MACHINE_PICTURES[title]
        if title in ON_COUNTER:
            out += [rect(w * 0.1, h * 0.62, w * 0.8, h * 0.3, STEEL, 8), rect(w * 0.1, h * 0.62, w * 0.8, h * 0.08, STEEL_DARK, 4, edge=""),
                    embed(sprite, w * 0.25, h * 0.04, w * 0.5, h * 0.62)]
        else:
            out.append(embed(sprite, w * 0.05, h * 0.04, w * 0.9, h * 0.84))
        if title.startswith("Mega"):
            out.append(poly(star_points(w * 0.86, h * 0.16, h * 0.13, h * 0.06), YELLOW, THIN))
    else:
        out.append(embed(FOOD_PICTURES[title], w * 0.08, h * 0.02, w * 0.84, h * 0.86))
    for i in range(variant + 1):
        out.append(circle(w * 0.5 + (i - variant / 2.0) * h * 0.1, h * 0.93, h * 0.035, UPGRADE_PIP[i % len(UPGRADE_PIP)], THIN))
    return out


def upgrade_pictures(names):
    """Every picture of the list, from the names the screen gives."""
    names = set(names)
    for name in sorted(names):
        label = name[len("Upgrades/"):]
        # titles have blanks: the part path is the last word of digits and dots
        words = label.split(" ")
        if len(words) > 1 and all(c.isdigit() or c == "." for c in words[-1]):
            title, path = " ".join(words[:-1]), words[-1]
        else:
            title, path = label, ""
        w, h = 120, 96
        if not path and name + " 0" in names:
            # its parts draw it: here only the shadow it stands on
            svg(name, w, h, [ellipse(w / 2, h * 0.86, w * 0.38, h * 0.08, "#000000", edge="", extra='opacity="0.12"')])
        elif not path:
            svg(name, w, h, upgrade_part_picture(title, w, h, -1))
        elif "." not in path:
            svg(name, w, h, upgrade_part_picture(title, w, h, int(path)))
        else:
            # a slot or a product the rules switch: a pip in the part's corner
            depth = path.count(".")
            k = int(path.split(".")[-1])
            svg(name, 60, 60, [circle(44, 44, 13 - depth, UPGRADE_PIP[(k + depth) % len(UPGRADE_PIP)], THIN),
                               tick(44, 44, 10) if depth == 1 else circle(44, 44, 4, WHITE, edge="")])


def upgrade_list():
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "upgrade_pictures.txt"), encoding="utf-8") as f:
        upgrade_pictures([l.strip() for l in f if l.strip() and not l.startswith("#")])


def main():
    popup_frames()
    promoted_games()
    decoratives()
    marks()
    upgrade_list()


if __name__ == "__main__":
    A.run_alone(main)

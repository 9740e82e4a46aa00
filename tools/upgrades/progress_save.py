#!/usr/bin/env python3
"""Moves a save on to an area, for screenshots and play tests of the upgrades screen.

    tools/upgrades/progress_save.py DATA_DIR AREA [LEVELS] [FIELD=VALUE ...]

DATA_DIR holds a save written by the game (run it once with --data-dir DATA_DIR).
Every level of the areas before AREA (0 to 7) is won with three stars, so AREA
opens; its first LEVELS levels (20 by default) are won with one star, and the
map starts on it. Each FIELD=VALUE sets a field of AREA's record (an upgrade
level such as R3_JuiceMakerUpgradeLevel=3, or a flag with true or false), or
of the save itself (GAME_COINS=5000).
Then: dishwold --data-dir DATA_DIR --popup upgrades
"""
import base64
import json
import os
import sys
import zlib


def won(level, stars):
    level["levelStatus"] = 2
    for sub in level["subLevelInfo"]:
        sub["subLevelStatus"] = 2
        sub["starValue"] = stars


def value_of(old, text):
    if isinstance(old, bool):
        if text not in ("true", "false"):
            sys.exit("%s takes true or false" % text)
        return text == "true"
    return type(old)(float(text)) if isinstance(old, int) else float(text)


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    data_dir, area = sys.argv[1], int(sys.argv[2])
    rest = sys.argv[3:]
    levels = 20
    if rest and "=" not in rest[0]:
        levels = int(rest.pop(0))
    path = os.path.join(data_dir, "Dishwold.json")
    with open(path, encoding="ascii") as f:
        save = json.loads(zlib.decompress(base64.b64decode(f.read())))
    if not 0 <= area < len(save["areas"]):
        sys.exit("no area %d in this save" % area)
    for before in range(area):
        base = save["areas"][before]["AreaLevelData"]
        base["unlockedLevel"] = len(base["levelInfo"])
        for level in base["levelInfo"]:
            won(level, 3)
    record = save["areas"][area]
    base = record["AreaLevelData"]
    base["unlockedLevel"] = max(1, min(levels, len(base["levelInfo"])))
    for level in base["levelInfo"][:levels]:
        won(level, 1)
    save["CurrentArea"] = area
    for pair in rest:
        key, _, text = pair.partition("=")
        if key in record:
            record[key] = value_of(record[key], text)
        elif key in save:
            save[key] = value_of(save[key], text)
        else:
            sys.exit("neither area %d nor the save has a field %s" % (area, key))
    text = base64.b64encode(zlib.compress(json.dumps(save, separators=(",", ":")).encode("utf-8"))).decode("ascii")
    # The game falls back on the copy when the save does not read.
    for name in (path, path + ".bak"):
        with open(name, "w", encoding="ascii") as f:
            f.write(text)


if __name__ == "__main__":
    main()

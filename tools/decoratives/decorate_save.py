#!/usr/bin/env python3
"""Buys restaurant decoratives inside an existing save, for screenshots and play tests.

    tools/decoratives/decorate_save.py DATA_DIR AREA [COUNT]

DATA_DIR holds a save written by the game (run it once with --data-dir DATA_DIR).
The first COUNT decoratives of area AREA (0 to 7) in the list order of
content/tables/decoratives.json become bought (0 by default), the area's
patience and tip levels follow, and every decorative of the area counts as
announced, so no unlock popup waits on the map. Then, for example:
    dishwold --data-dir DATA_DIR --press 200:Canvas/LevelList/Content/Close
"""
import base64
import json
import os
import re
import sys
import zlib

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


def keys(name):
    m = re.fullmatch(r"C(\d)_DEC(\d+)", name)
    base = "C%sDec%s" % m.groups() if m else "Is" + name
    return base + "Purchased", base + "UnlockPopUpShown"


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    data_dir, area = sys.argv[1], int(sys.argv[2])
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 0
    with open(os.path.join(ROOT, "content", "tables", "decoratives.json"), encoding="utf-8") as f:
        rows = json.load(f)["AreaDecoratives"][area]["decoratives"]
    path = os.path.join(data_dir, "Dishwold.json")
    with open(path, encoding="ascii") as f:
        save = json.loads(zlib.decompress(base64.b64decode(f.read())))
    record = save["areas"][area]
    levels = record["AreaLevelData"]
    levels["CustomerPatience"] = levels["ExtraTip"] = 0
    for k, row in enumerate(rows):
        bought, shown = keys(row["decorativeId"])
        if bought not in record:
            sys.exit("the save of area %d has no %s" % (area, bought))
        record[bought] = k < count
        record[shown] = True
        if k < count:
            levels["CustomerPatience" if row["barType"] == "CustomerPatience" else "ExtraTip"] += 1
    text = base64.b64encode(zlib.compress(json.dumps(save, separators=(",", ":")).encode("utf-8"))).decode("ascii")
    with open(path, "w", encoding="ascii") as f:
        f.write(text)
    print("Area %d: %d of %d decoratives bought" % (area, min(count, len(rows)), len(rows)))


if __name__ == "__main__":
    main()

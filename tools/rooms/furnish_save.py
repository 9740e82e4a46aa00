#!/usr/bin/env python3
"""Furnishes a decoration room inside an existing save, for screenshots and play tests.

    tools/rooms/furnish_save.py DATA_DIR ROOM [ITEMS]

DATA_DIR holds a save written by the game (run it once with --data-dir DATA_DIR).
The first ITEMS items of room ROOM (0 to 2; all of them by default) become owned,
each showing a variation of its own (the first, second, third, ... in turn) with
the variations before it owned too; the next items are offered as the room
offers them (at most three, dependencies owned), and the gift points follow.
Then: dishwold --data-dir DATA_DIR --room ROOM
"""
import base64
import json
import os
import sys
import zlib

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SCENES = ["07_LivingRoom.json", "08_BedRoom.json", "09_Kitchen.json"]


def room_items(room):
    with open(os.path.join(ROOT, "content", "scenes", SCENES[room]), encoding="utf-8") as f:
        scene = json.load(f)
    items = next(o for o in scene["objects"] if o["name"] == "Room")["children"][0]["children"]
    out = []
    for node in items:
        fields = node["components"][0]["fields"]
        variations = [c for c in node["children"] if c["name"].startswith("V")]
        points = [v["components"][0]["fields"].get("pointsToAdd", 5) for v in variations]
        dep = fields.get("dependantDecor")
        out.append(dict(name=node["name"], points=points, dep=dep.rsplit("/", 1)[-1] if dep else None))
    return out


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    data_dir, room = sys.argv[1], int(sys.argv[2])
    items = room_items(room)
    count = int(sys.argv[3]) if len(sys.argv) > 3 else len(items)
    path = os.path.join(data_dir, "Dishwold.json")
    with open(path, encoding="ascii") as f:
        save = json.loads(zlib.decompress(base64.b64decode(f.read())))

    owned = set(it["name"] for it in items[:count])
    decors, total, offered = [], 0, 0
    for k, it in enumerate(items):
        n = len(it["points"])
        if it["name"] in owned:
            shown = k % n
            locks = [v > shown for v in range(n)]
            total += sum(p for v, p in enumerate(it["points"]) if not locks[v])
            decors.append({"isLocked": False, "isAvailable": True, "variations": [{"isLocked": l} for l in locks],
                           "variationSelected": shown})
            continue
        available = offered < 3 and (it["dep"] is None or it["dep"] in owned)
        offered += available
        decors.append({"isLocked": True, "isAvailable": available, "variations": [{"isLocked": True}] * n,
                       "variationSelected": -1})
    save["roomDecorData%d" % room] = {"RoomData": {"TotalGiftPoints": total, "decors": decors},
                                      "RoomIntroduced": True, "RoomDataRewarded": False}
    text = base64.b64encode(zlib.compress(json.dumps(save, separators=(",", ":")).encode("utf-8"))).decode("ascii")
    with open(path, "w", encoding="ascii") as f:
        f.write(text)
    print("Room %d: %d of %d items owned, %d gift points" % (room, len(owned), len(items), total))


if __name__ == "__main__":
    main()

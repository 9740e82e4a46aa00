#!/usr/bin/env python3
"""The machines' state overlays and the burnt mark are drawn in their own
colours (tools/art/make_art.py), so the templates show them untinted: sets
the colour of every sprite renderer that shows one of them to white.

    tools/art/whiten_overlays.py [CONTENT_DIR]
"""
import glob
import json
import os
import sys

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "content")
DRAWN = {"Cooking", "Ready", "Burned", "Off the heat", "Flame", "BURNT"}


def walk(node):
    changed = False
    if isinstance(node, dict):
        fields = node.get("fields")
        if isinstance(fields, dict) and fields.get("sprite") in DRAWN and fields.get("color", "#ffffffff") != "#ffffffff":
            fields["color"] = "#ffffffff"
            changed = True
        for v in node.values():
            changed = walk(v) or changed
    elif isinstance(node, list):
        for v in node:
            changed = walk(v) or changed
    return changed


for f in sorted(glob.glob(os.path.join(ROOT, "templates", "*.json"))):
    text = open(f, encoding="utf-8").read()
    doc = json.loads(text)
    if json.dumps(doc, indent=1, ensure_ascii=False) + "\n" != text:
        # Written by another tool in its own layout: only the colour strings change.
        if not walk(json.loads(text)):
            continue
        print("left alone (own layout):", os.path.basename(f))
        continue
    if walk(doc):
        with open(f, "w", encoding="utf-8") as out:
            out.write(json.dumps(doc, indent=1, ensure_ascii=False) + "\n")
        print("whitened", os.path.basename(f))

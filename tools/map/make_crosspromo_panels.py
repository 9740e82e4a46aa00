#!/usr/bin/env python3
"""Writes the content of the map's two cross-promotion popups into their
templates (content/templates/LcAdsPanel.json, GrillmoorAdsPanel.json): the
promoted game's picture, the reward line (Ladlecove popup only), Install and
a close button. The shell (backdrop, Frame) is kept as it is; run again after
editing."""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2] / "content" / "templates"


def rect(anchor, pos, size, anchor_max=None):
    return {"type": "RectTransform", "fields": {"anchorMin": anchor, "anchorMax": anchor_max or anchor,
                                                 "anchoredPosition": pos, "sizeDelta": size}}


def text(size, color="#ffffffff", style="Bold"):
    return {"type": "Text", "fields": {"text": "", "fontSize": size, "color": color, "alignment": "MiddleCenter",
                                       "raycastTarget": False, "fontStyle": style, "bestFit": True, "minSize": 12,
                                       "maxSize": size}}


def button(name, component, method, pos, size, color, label_size=None, sprite=None):
    image = {"color": color, "raycastTarget": True}
    if sprite:
        image["sprite"] = sprite
    node = {"name": name, "components": [
        rect([0.5, 0.5], pos, size), {"type": "Image", "fields": image},
        {"type": "Button", "fields": {"onClick": [{"target": ".", "component": component, "method": method}]}}]}
    if label_size:
        node["children"] = [{"name": "Label", "components": [rect([0, 0], [0, 0], [0, 0], [1, 1]), text(label_size)]}]
    return node


def picture(sprite):
    return {"name": "Picture", "components": [rect([0.5, 0.5], [0, 70], [540, 230]),
                                              {"type": "Image", "fields": {"sprite": sprite, "color": "#ffffffff",
                                                                           "raycastTarget": False}}]}


def fill(file, component, fields, children):
    path = ROOT / file
    panel = json.loads(path.read_text())
    panel["components"] = [c for c in panel["components"] if c["type"] != component]
    panel["components"].append({"type": component, "fields": fields})
    content = panel["children"][0]
    assert content["name"] == "Content"
    content["children"] = children
    path.write_text(json.dumps(panel, indent=1, ensure_ascii=False) + "\n")


close = lambda component: button("Close", component, "OnClosePressed", [300, 190], [72, 72], "#ffffffff",
                                 sprite="Close")

fill("LcAdsPanel.json", "LadlecovePopUp",
     {"AdImage": "Content/Picture", "AdSprite": ["CrossPromo/Ladlecove", "CrossPromo/Tillbrook"],
      "InstallText": "Content/Install/Label", "MessageText": "Content/Message"},
     [picture("CrossPromo/Ladlecove"),
      {"name": "Message", "components": [rect([0.5, 0.5], [0, -100], [620, 60]), text(30, "#5a3418ff")]},
      button("Install", "LadlecovePopUp", "OnInstallPressed", [0, -170], [280, 84], "#5aa842ff", 34),
      close("LadlecovePopUp")])

fill("GrillmoorAdsPanel.json", "GrillmoorPopup", {"InstallText": "Content/Install/Label"},
     [picture("CrossPromo/Grillmoor"),
      button("Install", "GrillmoorPopup", "OnInstallPressed", [0, -140], [280, 84], "#5aa842ff", 34),
      close("GrillmoorPopup")])

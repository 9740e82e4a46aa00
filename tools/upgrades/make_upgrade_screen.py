#!/usr/bin/env python3
"""Writes the upgrades screen's templates and its effect's animation.

    tools/upgrades/make_upgrade_screen.py   # writes content/templates/Upgrade*.json and content/anim/UpgradeEffect.json

The window (UpgradeScreen), the machine and food tiles and the purchasable
machine's tile are laid out here; the tiles of every area's list and the
preview objects are not: UpgradeListBuilder makes them from the design tables
when the screen first wakes. Texts are 26 units or more, so they read at a
glance on a 16:9 phone (the panels' aspect test checks that in a level).
"""
import json
import os

ROOT = os.path.join(os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")), "content")

def rt(pos=(0,0), size=(100,100), amin=(0.5,0.5), amax=(0.5,0.5), pivot=None):
    f = {"anchorMin": list(amin), "anchorMax": list(amax), "anchoredPosition": list(pos), "sizeDelta": list(size)}
    if pivot: f["pivot"] = list(pivot)
    return {"type": "RectTransform", "fields": f}
def stretch(): return rt((0,0),(0,0),(0,0),(1,1))
def img(color="#ffffffff", sprite=None, ray=False, **kw):
    f = {"color": color, "raycastTarget": ray}
    if sprite: f["sprite"] = sprite
    f.update(kw)
    return {"type": "Image", "fields": f}
def text(t, size=24, color="#3b2a1cff", align="MiddleCenter", bold=False, **kw):
    f = {"text": t, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False}
    if bold: f["fontStyle"] = "Bold"
    f.update(kw)
    return {"type": "Text", "fields": f}
def fit(t, size, color="#3b2a1cff", align="MiddleCenter", bold=False, least=10):
    # Shrinks to its box, so longer translations still fit.
    return text(t, size, color, align, bold, bestFit=True, minSize=least, maxSize=size)
def label(field): return {"type": "TextTableLabel", "fields": {"field": field}}
def button(method, component="FoodUpgradeManager", target=".", arg=None):
    c = {"target": target, "component": component, "method": method}
    if arg is not None: c["arg"] = arg
    return {"type": "Button", "fields": {"onClick": [c]}}
def node(name, comps, children=None, active=True, **kw):
    n = {"name": name}
    if not active: n["active"] = False
    n.update(kw)
    n["components"] = comps
    if children: n["children"] = children
    return n

def write(obj, path):
    out = []
    def emit(n, ind):
        pad = ' ' * ind
        keys = [k for k in n if k not in ('components', 'children')]
        head = ', '.join('%s: %s' % (json.dumps(k), json.dumps(n[k], ensure_ascii=False)) for k in keys)
        out.append(pad + '{' + head + ',')
        comps = n.get('components', [])
        ch = n.get('children', [])
        out.append(pad + ' "components": [')
        for i, c in enumerate(comps):
            out.append(pad + '   ' + json.dumps(c, ensure_ascii=False) + (',' if i + 1 < len(comps) else ']' + (',' if ch else '')))
        if not comps: out[-1] += ']' + (',' if ch else '')
        if ch:
            out.append(pad + ' "children": [')
            for i, c in enumerate(ch):
                emit(c, ind + 2)
                out[-1] += ',' if i + 1 < len(ch) else ']'
        out[-1] += '}'
    emit(obj, 0)
    s = '\n'.join(out) + '\n'
    json.loads(s)
    open(path, 'w').write(s)

# ---------------------------------------------------------------- tiles
def tile(kind):
    comp = "MachineListItemInfo" if kind == 'machine' else "FoodListItemInfo"
    pic_field = "MachineImageObject" if kind == 'machine' else "FoodImageObject"
    idf = "machineId" if kind == 'machine' else "ingId"
    dots = [node("Dot%d" % i, [rt((-36 + 18 * i, 0), (14, 14)), img(sprite="Upgrade dot empty")]) for i in range(5)]
    info = {"type": comp, "fields": {
        "areaIndex": 0, idf: -1,
        "DotSprites": ["Upgrade dot empty", "Upgrade dot full"],
        "DotImages": ["Actual/Dots/Dot%d" % i for i in range(5)],
        "recommended": "Recommended", pic_field: "Actual/Picture",
        "ActaulObject": "Actual", "LockObject": "Lock", "SelectionObject": "Selection"}}
    return node("Upgrade%sTile" % kind.capitalize(),
        [rt((0, 0), (118, 130)), img("#fffaf0ff", ray=True), button("OnSelection", comp), info],
        [node("Actual", [stretch()], [
            node("Picture", [rt((0, 9), (106, 88)), img("#ffffffff")]),
            node("Dots", [rt((0, -52), (110, 16))], dots)]),
         node("Lock", [stretch(), img("#5b4a3ad9")], [node("Icon", [rt((0, 6), (46, 54)), img(sprite="LevelLock")])], active=False),
         node("Selection", [rt((0, 0), (8, 8), (0, 0), (1, 1)), img(sprite="Upgrade selection")], active=False),
         node("Recommended", [rt((0, 56), (114, 22)), img("#e0702fff")],
              [node("Text", [stretch(), fit("Recommended", 14, "#ffffffff", bold=True, least=8)])], active=False)],
        comment="A %s tile of the upgrades screen's list; the list builder sets its area, its id and the parts of its picture." % kind)

def super_tile():
    return node("UpgradeSuperTile",
        [rt((0, 0), (168, 44)), img("#ffffffff", sprite="Upgrade super", ray=True), button("OnSelection", "SuperStoveItemInfo"),
         {"type": "SuperStoveItemInfo", "fields": {"BgSprites": ["Upgrade super", "Upgrade super selected"], "BgImage": ".", "machineId": -1, "Tittle": "Title"}}],
        [node("Title", [rt((0, 0), (156, 40)), fit("", 16, bold=True)])],
        comment="A purchasable machine's tile (super machine or extra storage); the list builder sets its id.")

# ---------------------------------------------------------------- the screen
def stat_line(name, y, caption_text):
    return node(name, [rt((0, y), (340, 44)), {"type": "UpgradeInfo", "fields": {
            "NonUpgradedObject": "Frame/Detail/Info/MachineInfo/%s/Values" % name,
            "UpgradedObject": "Frame/Detail/Info/MachineInfo/%s/Top" % name,
            "currentText": "Frame/Detail/Info/MachineInfo/%s/Values/Current" % name,
            "upgradeText": "Frame/Detail/Info/MachineInfo/%s/Values/Next" % name,
            "maxText": "Frame/Detail/Info/MachineInfo/%s/Top/Value" % name}}], [
        node("Caption", [rt((-78, 0), (184, 40)), fit(caption_text, 26, align="MiddleLeft", bold=True)]),
        node("Values", [rt((92, 0), (156, 40))], [
            node("Current", [rt((-47, 0), (62, 38)), fit("", 26, align="MiddleRight")]),
            node("Arrow", [rt((0, 0), (24, 34)), img(sprite="Upgrade arrow")]),
            node("Next", [rt((48, 0), (64, 38)), fit("", 26, "#3f8f2aff", align="MiddleLeft", bold=True)])]),
        node("Top", [rt((92, 0), (156, 40))], [node("Value", [stretch(), fit("", 26, bold=True)])], active=False)])

def tab(name, kind, field, x):
    return node(name, [rt((x, 203), (264, 64)), img("#f6d7a7ff", ray=True), button("OnSelectUpgradeScreen", arg=kind),
        {"type": "LabelProgressBar", "fields": {"screenId": kind,
            "currentUpgradeProgressBar": "Frame/%s/Bar/Fill" % name, "percentageText": "Frame/%s/Bar/Percent" % name,
            "recommended": "Frame/%s/Recommended" % name}}], [
        node("Label", [rt((0, 15), (252, 32)), fit("", 26, bold=True), label(field)]),
        node("Bar", [rt((0, -16), (252, 28)), img("#d9c7a8ff")], [
            node("Fill", [rt((0, 0), (0, 28), (0, 0.5), (0, 0.5), (0, 0.5)), img("#6cbf4bff")]),
            node("Percent", [stretch(), text("0%", 26, bold=True)])]),
        node("Recommended", [rt((120, 26), (20, 20)), img("#e0702fff")], active=False)])

def area_list(a):
    base = "Frame/Lists/Area%d" % a
    return node("Area%d" % a, [stretch()], [
        node("View", [rt((-10, 0), (516, 416)), img("#f3e6cfff", ray=True),
            {"type": "ScrollRect", "fields": {"content": base + "/View/Viewport/Content", "viewport": base + "/View/Viewport",
             "horizontal": False, "vertical": True, "movementType": "Clamped", "verticalScrollbar": base + "/Scrollbar"}}], [
            node("Viewport", [stretch(), {"type": "RectMask2D"}], [node("Content", [rt((0, 0), (516, 416))])])]),
        node("Scrollbar", [rt((262, 0), (14, 416)), img("#e4d2b4ff", ray=True),
            {"type": "Scrollbar", "fields": {"direction": "BottomToTop", "handleRect": base + "/Scrollbar/Handle", "value": 1, "size": 0.3}}],
            [node("Handle", [stretch(), img("#c08a4aff")])])], active=False)

def bg_area(kind, a):
    kids = [node("Preview", [rt((0, 122), (300, 160)), img("#ffffffa0")])]
    if kind == 'Machine':
        kids.append(node("Supers", [rt((-480, 190), (540, 44))]))
    return node("Area%d" % a, [stretch()], kids, active=False)

def screen():
    scroll = [{"RectTransformList": "Frame/Lists/Area%d/View/Viewport/Content" % a,
               "ScrollRectList": "Frame/Lists/Area%d/View" % a,
               "Scrollbar": "Frame/Lists/Area%d/Scrollbar" % a} for a in range(8)]
    bundles = []
    for a in range(8):
        if a < 5: bundles.append({"SpriteData": []}); continue
        bundles.append({"SpriteData": [
            {"ImageId": 0, "ImageName": "UpgradeMachineBg", "Images": ["Frame/Detail/MachineBg/Area%d/Preview" % a]},
            {"ImageId": 1, "ImageName": "UpgradeFoodBg", "Images": ["Frame/Detail/FoodBg/Area%d/Preview" % a]}]})
    mgr = {"type": "FoodUpgradeManager", "fields": {
        "AreaBundleSpriteDataList": bundles,
        "CoinIcon": "Frame/Detail/Info/CoinIcon", "GemIcon": "Frame/Detail/Info/GemIcon",
        "upgradeBgColors": ["#fbe9cfff", "#dcecf7ff"], "upgradeBgImage": "Frame/Detail",
        "upgradeAnimator": "Frame/Detail/Effect",
        "ScrollData": scroll, "AreaListHolder": "Frame/Lists",
        "UpgradeDetailBgImgObjects": ["Frame/Detail/MachineBg", "Frame/Detail/FoodBg"],
        "UpgradeDetailInfoObjects": ["Frame/Detail/Info/MachineInfo", "Frame/Detail/Info/FoodInfo"],
        "SuperStoveDetailInfoObjects": "Frame/Detail/Info/SuperInfo", "ExtraStorageInfoObjects": "Frame/Detail/Info/StorageInfo",
        "MachineCookingUpgradeBar": "Frame/Detail/Info/MachineInfo/Cooking",
        "MachineBurningUpgradeBar": "Frame/Detail/Info/MachineInfo/Burning",
        "MachineQuantityUpgradeBar": "Frame/Detail/Info/MachineInfo/Quantity",
        "FoodPriceUpgradeBar": "Frame/Detail/Info/FoodInfo/PriceBar",
        "MainTittleText": "Frame/Title", "UpgradeInfoPanel": "Frame/Detail/Info", "LockInfoPanel": "Frame/Detail/Lock",
        "ItemLockTittleText": "Frame/Detail/Lock/Title", "ItemUnlockText": "Frame/Detail/Lock/Unlock",
        "ItemTittleText": "Frame/Detail/Info/Title",
        "ItemUpgradePriceObject": "Frame/Detail/Info/UpgradeButton/Price",
        "ItemUpgradePriceCoinImage": "Frame/Detail/Info/UpgradeButton/Price/Coin",
        "ItemUpgradePriceText": "Frame/Detail/Info/UpgradeButton/Price/Text",
        "ItemUpgradeButtonImage": "Frame/Detail/Info/UpgradeButton/Face",
        "ItemUpgradeButtonText": "Frame/Detail/Info/UpgradeButton/Face/Text",
        "Cooking_Time": "Frame/Detail/Info/MachineInfo/Cooking/Caption",
        "Burning_Time": "Frame/Detail/Info/MachineInfo/Burning/Caption",
        "Quantity": "Frame/Detail/Info/MachineInfo/Quantity/Caption",
        "Food_Price": "Frame/Detail/Info/FoodInfo/Caption",
        "This_Mega_Stove_will_prevent_your_dishes_from_burning": "Frame/Detail/Info/SuperInfo/Caption",
        "TrigerAdIcon": "Frame/TriggerAd", "SporserAdAnimator": "Frame/TriggerAd/Sponsor",
        "DecorativeIcon": "Frame/Decoratives", "Grillmoor_Gems": "Frame/GrillmoorGems"}}
    builder = {"type": "UpgradeListBuilder", "fields": {
        "MachineTile": {"template": "UpgradeMachineTile"}, "FoodTile": {"template": "UpgradeFoodTile"},
        "SuperTile": {"template": "UpgradeSuperTile"}, "TilesPerRow": 4, "Spacing": 8,
        "SuperStoveHolders": ["Frame/Detail/MachineBg/Area%d/Supers" % a for a in range(8)],
        "MachinePreviewHolders": ["Frame/Detail/MachineBg/Area%d/Preview" % a for a in range(8)],
        "FoodPreviewHolders": ["Frame/Detail/FoodBg/Area%d/Preview" % a for a in range(8)]}}
    detail = node("Detail", [rt((280, -40), (360, 500)), img("#fbe9cfff")], [
        node("MachineBg", [stretch()], [bg_area('Machine', a) for a in range(8)], active=False),
        node("FoodBg", [stretch()], [bg_area('Food', a) for a in range(8)], active=False),
        node("Info", [stretch()], [
            node("Title", [rt((0, 224), (340, 44)), fit("", 26, bold=True)]),
            node("CoinIcon", [rt((136, 186), (30, 30)), img(sprite="Coin")]),
            node("GemIcon", [rt((136, 150), (30, 30)), img(sprite="Gem")], active=False),
            node("MachineInfo", [stretch()], [
                stat_line("Quantity", 10, "Quantity"), stat_line("Cooking", -40, "Cooking Time"),
                stat_line("Burning", -90, "Burning Time")], active=False),
            node("FoodInfo", [stretch()], [
                node("Caption", [rt((0, 10), (320, 36)), fit("Food Price", 26, bold=True)]),
                node("PriceBar", [rt((0, -36), (340, 40)), {"type": "UpgradeBar", "fields": {
                        "currentUpgradeProgressBar": "Frame/Detail/Info/FoodInfo/PriceBar/Track/Current",
                        "afterUpgradeProgressBar": "Frame/Detail/Info/FoodInfo/PriceBar/Track/After",
                        "upgradeText": "Frame/Detail/Info/FoodInfo/PriceBar/Text"}}], [
                    node("Track", [rt((-95, 0), (130, 18)), img("#d9c7a8ff")], [
                        node("After", [rt((0, 0), (0, 18), (0, 0.5), (0, 0.5), (0, 0.5)), img("#b5e3a1ff")]),
                        node("Current", [rt((0, 0), (0, 18), (0, 0.5), (0, 0.5), (0, 0.5)), img("#6cbf4bff")])]),
                    node("Text", [rt((75, 0), (180, 38)), fit("", 26, align="MiddleLeft", bold=True)])])], active=False),
            node("SuperInfo", [stretch()], [node("Caption", [rt((0, -40), (330, 130)), fit("", 26)])], active=False),
            node("StorageInfo", [stretch()], active=False),
            node("UpgradeButton", [rt((0, -196), (240, 72)), img("#6cbf4bff", ray=True), button("OnUpgradeButtonPress")], [
                node("Price", [stretch()], [
                    node("Coin", [rt((-62, 0), (40, 40)), img(sprite="Coin")]),
                    node("Text", [rt((22, 0), (140, 56)), fit("", 32, "#ffffffff", bold=True)])]),
                node("Face", [stretch(), img("#6cbf4bff")], [node("Text", [stretch(), fit("", 30, "#ffffffff", bold=True)])], active=False)])]),
        node("Effect", [rt((0, 122), (300, 160)), {"type": "Animator", "fields": {"Controller": "UpgradeEffect"}},
                        {"type": "UpgradeEffectOver"}],
             [node("Burst", [rt((0, 0), (200, 160)), img(sprite="Upgrade burst")], active=False)]),
        node("Lock", [stretch(), img("#fff4e0ff", ray=True)], [
            node("Icon", [rt((0, 96), (80, 92)), img(sprite="LevelLock")]),
            node("Title", [rt((0, 10), (320, 50)), fit("", 34, bold=True)]),
            node("Unlock", [rt((0, -46), (330, 44)), fit("", 26)])], active=False)])
    frame = node("Frame", [rt((0, 0), (940, 600)), img("#fff4e0ff", ray=True)], [
        node("Title", [rt((0, 262), (420, 56)), fit("Upgrades", 40, "#e0702fff", bold=True)]),
        node("Close", [rt((434, 264), (60, 60)), img(sprite="Close", ray=True), button("OnclosePressed")]),
        node("Decoratives", [rt((276, 264), (220, 52)), img("#8e5bb5ff", ray=True), button("OnDecorationPressed")], [
            node("Icon", [rt((-84, 0), (40, 40)), img(sprite="Upgrades/Decoratives")]),
            node("Caption", [rt((22, 0), (164, 44)), fit("", 26, "#ffffffff", bold=True)])]),
        node("TriggerAd", [rt((-432, 264), (60, 60)), img("#f6d7a7ff", ray=True), button("OnTrigerAdPressed")], [
            node("Sponsor", [stretch(), img(sprite="Sponsor 1"), {"type": "Animator", "fields": {"Controller": "ResultSponsor"}}])],
            active=False),
        node("GrillmoorGems", [rt((-362, 264), (60, 60)), img(sprite="Upgrades/Grillmoor gems")]),
        tab("MachineTab", 0, "Machine_Upgrade", -337),
        tab("FoodTab", 1, "Food_Upgrade", -67),
        node("Lists", [rt((-200, -82), (540, 416))], [area_list(a) for a in range(8)]),
        detail], scale=0)
    root = node("UpgradeScreen",
        [stretch(), {"type": "Canvas", "fields": {"overrideSorting": True, "sortingOrder": 20}}, img("#2b1a0c80", ray=True),
         builder, mgr],
        [node("Content", [stretch()], active=False), frame], active=False,
        comment="The upgrades screen of machines and foods, on the map (panel 2) and over a running level (UIManager's upgrade panel, where the instance sorts with the level's panels). Child 0 holds nothing of its own; child 1, the window, grows in. The tiles of every area's list and the previews are built from the design tables when the screen first wakes (UpgradeListBuilder).")
    return root

write(tile('machine'), ROOT + '/templates/UpgradeMachineTile.json')
write(tile('food'), ROOT + '/templates/UpgradeFoodTile.json')
write(super_tile(), ROOT + '/templates/UpgradeSuperTile.json')
write(screen(), ROOT + '/templates/UpgradeScreen.json')
json.dump({"parameters": {"UpgradeTrigger": "trigger"}, "entry": "Idle",
  "states": {"Idle": {"length": 1, "loop": True, "hide": ["Burst"]},
             "Burst": {"length": 0.6, "show": ["Burst"], "events": [{"time": 0.55, "method": "OnAnimGoingToOver"}],
                       "transitions": [{"to": "Idle", "exitTime": 1}]}},
  "anyState": [{"to": "Burst", "when": ["UpgradeTrigger"], "toSelf": True}]},
  open(ROOT + '/anim/UpgradeEffect.json', 'w'), indent=1)
print("ok")

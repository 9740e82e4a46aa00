#!/usr/bin/env python3
"""Writes the sale offers' templates.

    tools/shop/make_sale_panels.py

content/templates/StarterPackPanel.json   the starter offer (StarterPack)
content/templates/GrandPackPanel.json     the limited offer: value and grand pack side by side (GrandPack)
content/templates/MegaPackPanel.json      the mega offer (MegaPack)
content/templates/MinisPackPanel.json     the avatar offer (MinisPack)
content/templates/WinnerSetPanel.json     the lost level's offer with its turning rays (WinnerSet)
content/templates/QuitWinnerSetPanel.json the question before leaving it (QuitWinnerSet)

The map's panels keep the popup shape: child 0 Content (the texts and
buttons, on a canvas above the frame), child 1 the Frame that grows in. Each
pack shows its contents as icons with their amounts and captions, the old
price struck through beside the buy button, the discount badge and the time
left. Numbers, prices and labels are filled by the panel from the product
table and the text table when it opens.
"""
import os
import importlib.util

here = os.path.dirname(os.path.abspath(__file__))
spec = importlib.util.spec_from_file_location("ups", os.path.join(here, "..", "upgrades", "make_upgrade_screen.py"))
# Only the helpers are wanted: read the file up to its first layout section.
src = open(spec.origin).read().split("# ---------------------------------------------------------------- tiles")[0]
helpers = {"__file__": spec.origin}
exec(src, helpers)
rt, stretch, img, fit, label, node, write, ROOT = (helpers[k] for k in ("rt", "stretch", "img", "fit", "label", "node", "write", "ROOT"))

W, H = 1000, 620
INK = "#3b2a1cff"
WHITE = "#ffffffff"
RED = "#d8452bff"


def button(component, method, arg=None):
    c = {"target": ".", "component": component, "method": method}
    if arg is not None:
        c["arg"] = arg
    return {"type": "Button", "fields": {"onClick": [c]}}


def canvas(order):
    return {"type": "Canvas", "fields": {"overrideSorting": True, "sortingOrder": order}}


def item(name, x, y, sprite, caption=None, caption_field=None, w=150, h=176, amount=""):
    """A labelled icon: the picture, the amount under it and a caption."""
    icon = min(84, w - 44, h - 90)
    kids = [node("Icon", [rt((0, h / 2 - 12 - icon / 2), (icon, icon)), img(sprite=sprite, preserveAspect=True)]),
            node("Amount", [rt((0, -h / 2 + 66), (w - 12, 40)), fit(amount, 32, INK, bold=True, least=12)])]
    cap = [fit(caption or "", 22, "#7a5a3aff", least=12)]
    if caption_field:
        cap.append(label(caption_field))
    kids.append(node("Caption", [rt((0, -h / 2 + 24), (w - 10, 34))] + cap))
    return node(name, [rt((x, y), (w, h)), img("#fff3dcff")], kids)


def badge(x, y, size=124):
    # The discount: "30%" over "Off", on a red seal.
    return node("Discount", [rt((x, y), (size, size * 0.8)), img(RED)], [
        node("Text", [rt((0, 0), (size - 12, size * 0.8 - 10)), fit("", 30 if size > 110 else 26, WHITE, bold=True, least=10)])])


def time_left(x, y, w=300):
    return node("TimeLeftBox", [rt((x, y), (w, 72)), img("#2b1a0c33")], [
        node("Caption", [rt((0, 16), (w - 16, 30)), fit("", 22, "#7a5a3aff", least=12)]),
        node("Time", [rt((0, -16), (w - 16, 36)), fit("", 30, "#b03a1aff", bold=True, least=12)])])


def buy(x, y, component, method, arg=None, w=240):
    """The old price struck through on the left of the buy button with the price."""
    return node("Buying", [rt((x, y), (w + 190, 80))], [
        node("OldPrice", [rt((-w / 2 - 10, 0), (170, 60))], [
            node("Text", [stretch(), fit("", 30, "#4a3a2aff", least=12)]),
            node("Strike", [rt((0, 0), (150, 4)), img(RED)])]),
        node("Buy", [rt((95, 0), (w, 76)), img("#5fae3cff", ray=True), button(component, method, arg)], [
            node("Price", [stretch(), fit("", 32, WHITE, bold=True, least=12)])])])


def close(component):
    return node("Close", [rt((W / 2 - 24, H / 2 - 24), (72, 72)), img(sprite="Close", ray=True), button(component, "ClosePressed")])


def title(y=H / 2 - 52, w=560):
    return node("Title", [rt((0, y), (w, 64)), fit("", 44, "#e0702fff", bold=True, least=16)])


def text_line(name, y, size, h=44, w=W - 300, color=INK, x=0):
    return node(name, [rt((x, y), (w, h)), fit("", size, color, least=12)])


def panel(name, component, fields, content, frame_sprite, comment):
    root = node(name, [stretch(), canvas(52), img("#2b1a0c80", ray=True), {"type": component, "fields": fields}], [
        node("Content", [rt((0, 0), (W, H)), canvas(53)], content, active=False),
        node("Frame", [rt((0, 0), (W, H)), img("#fff7ebff", sprite=frame_sprite, ray=True)], scale=0)],
        active=False, comment=comment)
    return root


# ---------------------------------------------------------------- starter
def starter():
    c = "Content/"
    step = 176
    xs = [step * (i - 2) for i in range(5)]
    items = node("Items", [rt((0, 20), (W - 60, 190))], [
        item("Gems", xs[0], 0, "Hub/Gem"), item("Coins", xs[1], 0, "Coin"),
        item("Customers", xs[2], 0, "Customer"), item("Time", xs[3], 0, "Clock"),
        item("Supplies", xs[4], 0, "Supplies")])
    content = [title(), text_line("Desc", H / 2 - 130, 26, h=64, w=600, x=-70), badge(-W / 2 + 84, H / 2 - 84),
               time_left(W / 2 - 150, H / 2 - 134, 210), items,
               text_line("RemoveAds", -130, 22, h=56, w=W - 120, color="#7a5a3aff"),
               buy(0, -222, "StarterPack", "PurchaseStarterPack"), close("StarterPack")]
    i = c + "Items/"
    fields = {
        "PackTittle": c + "Title", "PackDesc": c + "Desc", "PackSuppliesText": i + "Supplies/Caption",
        "PackSuppliesTimeText": i + "Supplies/Amount", "PackSecondsText": i + "Time/Caption",
        "PackCustomersText": i + "Customers/Caption", "PackTimeLeftText": c + "TimeLeftBox/Caption",
        "PackRemoveAdsText": c + "RemoveAds", "PackGems": i + "Gems/Amount", "PackCoins": i + "Coins/Amount",
        "PackCustomer": i + "Customers/Amount", "PackTime": i + "Time/Amount",
        "PackPrice": c + "Buying/Buy/Price", "PackDiscountPer": c + "Buying/OldPrice/Text",
        "PackOfferDiscountPer": c + "Discount/Text", "TimeLeft": c + "TimeLeftBox/Time"}
    # The gem and coin captions are fixed labels of the text table.
    for it, f in (("Gems", "Gems"), ("Coins", "Coins")):
        set_caption(items, it, f)
    return panel("StarterPackPanel", "StarterPack", fields, content, "Popups/StarterPackPanel",
                 "The starter offer (tools/shop/make_sale_panels.py): child 0 holds the content and buttons (drawn above the frame), child 1 is the frame that grows in.")


def set_caption(items, name, field):
    for k in items["children"]:
        if k["name"] == name:
            for part in k["children"]:
                if part["name"] == "Caption":
                    part["components"].append(label(field))


# ---------------------------------------------------------------- limited offer: value and grand pack
def grand():
    c = "Content/"
    half = (W - 80) / 2
    packs = []
    for n, x in ((1, -half / 2 - 10), (2, half / 2 + 10)):
        p = "Pack%d" % n
        step, small = 140, 108
        row1 = [item("Gems", -step, 0, "Hub/Gem", w=130, h=140), item("Coins", 0, 0, "Coin", w=130, h=140),
                item("Customers", step, 0, "Customer", w=130, h=140)]
        row2 = [item("Lollipop", -small * 1.5, 0, "Lollipop", w=102, h=140),
                item("Tip", -small * 0.5, 0, "Extra tip", w=102, h=140),
                item("NoBurn", small * 0.5, 0, "No burn booster", w=102, h=140),
                item("InstantCook", small * 1.5, 0, "Instant cook", w=102, h=140)]
        rows = [node("Row1", [rt((0, 80), (half, 140))], row1), node("Row2", [rt((0, -70), (half, 140))], row2)]
        for r, names in ((rows[0], (("Gems", "Gems"), ("Coins", "Coins"), ("Customers", "customers"))),
                         (rows[1], (("Lollipop", "Lollipop"), ("Tip", "Tip"), ("NoBurn", "No_Burn"), ("InstantCook", "Instant_Cook")))):
            for it, f in names:
                set_caption(r, it, f)
        packs.append(node(p, [rt((x, -14), (half, 440)), img("#fffaf0ff")], [
            node("Title", [rt((0, 188), (half - 150, 50)), fit("", 34, "#e0702fff", bold=True, least=14)]),
            badge(-half / 2 + 44, 186, 112)] + rows + [buy(10, -172, "GrandPack", "PurchaseGrandPack", n, w=190)]))
    content = [time_left(0, H / 2 - 56, 300)] + packs + [
        text_line("Desc", -H / 2 + 42, 20, h=36, w=W - 120, color="#7a5a3aff"), close("GrandPack")]
    fields = {"Pack1Tittle": c + "Pack1/Title", "Pack2Tittle": c + "Pack2/Title", "PackDesc": c + "Desc",
              "PackTimeLeftText": c + "TimeLeftBox/Caption", "TimeLeft": c + "TimeLeftBox/Time"}
    for n in (1, 2):
        p = c + "Pack%d/" % n
        fields.update({
            "Pack%dGems" % n: p + "Row1/Gems/Amount", "Pack%dCoins" % n: p + "Row1/Coins/Amount",
            "Pack%dCustomer" % n: p + "Row1/Customers/Amount", "Pack%dLollipop" % n: p + "Row2/Lollipop/Amount",
            "Pack%dTip" % n: p + "Row2/Tip/Amount", "Pack%dNoBurn" % n: p + "Row2/NoBurn/Amount",
            "Pack%dInstantCook" % n: p + "Row2/InstantCook/Amount", "Pack%dPrice" % n: p + "Buying/Buy/Price",
            "Pack%dDiscountPer" % n: p + "Buying/OldPrice/Text", "Pack%dOfferDiscountPer" % n: p + "Discount/Text"})
    return panel("GrandPackPanel", "GrandPack", fields, content, "Popups/GrandPackPanel",
                 "The limited offer (tools/shop/make_sale_panels.py): the value pack and the grand pack side by side; child 0 holds the content and buttons, child 1 is the frame that grows in.")


# ---------------------------------------------------------------- mega
def mega():
    c = "Content/"
    step = 150
    xs = [step * (i - 2.5) for i in range(6)]
    items = node("Items", [rt((0, 20), (W - 60, 190))], [
        item("Gems", xs[0], 0, "Hub/Gem", w=140), item("Coins", xs[1], 0, "Coin", w=140),
        item("Lollipop", xs[2], 0, "Lollipop", w=140), item("InstantCook", xs[3], 0, "Instant cook", w=140),
        item("ExtraTip", xs[4], 0, "Extra tip", w=140), item("Supplies", xs[5], 0, "Supplies", w=140)])
    set_caption(items, "Gems", "Gems")
    set_caption(items, "Coins", "Coins")
    content = [title(), text_line("Desc", H / 2 - 130, 26, h=64, w=600, x=-70), badge(-W / 2 + 84, H / 2 - 84),
               time_left(W / 2 - 150, H / 2 - 134, 210), items,
               text_line("RemoveAds", -130, 22, h=56, w=W - 120, color="#7a5a3aff"),
               buy(0, -222, "MegaPack", "PurchaseMegaPack"), close("MegaPack")]
    i = c + "Items/"
    fields = {
        "PackTittle": c + "Title", "PackDescText": c + "Desc", "PackSuppliesText": i + "Supplies/Caption",
        "PackSuppliesTimeText": i + "Supplies/Amount", "PackLollipopText": i + "Lollipop/Caption",
        "PackInstantCookText": i + "InstantCook/Caption", "PackExtraTipText": i + "ExtraTip/Caption",
        "PackTimeLeftText": c + "TimeLeftBox/Caption", "PackRemoveAdsText": c + "RemoveAds",
        "PackGems": i + "Gems/Amount", "PackCoins": i + "Coins/Amount", "PackLollipop": i + "Lollipop/Amount",
        "PackInstantCook": i + "InstantCook/Amount", "PackExtraTip": i + "ExtraTip/Amount",
        "PackPrice": c + "Buying/Buy/Price", "PackDiscountPer": c + "Buying/OldPrice/Text",
        "PackOfferDiscountPer": c + "Discount/Text", "TimeLeft": c + "TimeLeftBox/Time"}
    return panel("MegaPackPanel", "MegaPack", fields, content, "Popups/MegaPackPanel",
                 "The mega offer (tools/shop/make_sale_panels.py): child 0 holds the content and buttons (drawn above the frame), child 1 is the frame that grows in.")


# ---------------------------------------------------------------- avatar
def minis():
    c = "Content/"
    dresses = node("Dresses", [rt((0, 10), (W - 200, 200))], [
        node("Dress%d" % d, [rt((x, 0), (170, 190)), img("#fff3dcff")], [
            node("Picture", [rt((0, 10), (130, 150)), img(sprite="Outfit/Dress %d upperBody" % d, preserveAspect=True)])])
        for d, x in ((2, -200), (4, 0), (5, 200))])
    content = [title(), text_line("Desc", H / 2 - 130, 26, h=50, w=600, x=-70), badge(-W / 2 + 84, H / 2 - 84),
               time_left(W / 2 - 150, H / 2 - 134, 210), dresses,
               node("Tip", [rt((0, -118), (W - 300, 44)), fit("", 30, "#3f8f2aff", bold=True, least=12)]),
               text_line("RemoveAds", -164, 22, h=44, w=W - 120, color="#7a5a3aff"),
               node("Buy", [rt((0, -236), (260, 76)), img("#5fae3cff", ray=True), button("MinisPack", "PurchaseMinisPack")], [
                   node("Price", [stretch(), fit("", 32, WHITE, bold=True, least=12)])]),
               close("MinisPack")]
    fields = {"PackTittle": c + "Title", "PackDesc": c + "Desc", "TipMsg": c + "Tip",
              "TimeLeftText": c + "TimeLeftBox/Caption", "RemoveAdsText": c + "RemoveAds",
              "PackPrice": c + "Buy/Price", "PackDiscountPer": c + "Discount/Text", "TimeLeft": c + "TimeLeftBox/Time"}
    return panel("MinisPackPanel", "MinisPack", fields, content, "Popups/MinisPackPanel",
                 "The avatar offer (tools/shop/make_sale_panels.py): dresses 2, 4 and 5; child 0 holds the content and buttons, child 1 is the frame that grows in.")


# ---------------------------------------------------------------- the level's winner set
def winner_set():
    w, h = 760, 560
    box = node("Box", [rt((0, 0), (w, h)), img("#fff4e0ff", ray=True)], [
        node("Rays1", [rt((0, 40), (360, 360)), img("#ffd27a99", sprite="Shine", preserveAspect=True)]),
        node("Rays2", [rt((0, 40), (300, 300)), img("#f7b84a99", sprite="Shine", preserveAspect=True)], rotation=45),
        node("Title", [rt((0, h / 2 - 56), (w - 140, 70)), fit("", 46, "#e0702fff", bold=True, least=16)]),
        node("Message", [rt((0, h / 2 - 140), (w - 120, 90)), fit("", 30, INK, least=12)]),
        node("Coins", [rt((-90, -10), (110, 110)), img(sprite="Coin", preserveAspect=True)]),
        node("Value", [rt((70, -10), (220, 70)), fit("", 44, INK, bold=True, least=14)]),
        node("Customers", [rt((0, -110), (w - 200, 50))], [
            node("Icon", [rt((-90, 0), (50, 50)), img(sprite="Customer", preserveAspect=True)]),
            node("Text", [rt((40, 0), (200, 46)), fit("+2", 32, INK, bold=True, least=12)])]),
        node("Buy", [rt((0, -h / 2 + 64), (280, 80)), img("#5fae3cff", ray=True), button("WinnerSet", "OnBuyPressed")], [
            node("Price", [stretch(), fit("", 34, WHITE, bold=True, least=12)])]),
        node("Close", [rt((w / 2 - 24, h / 2 - 24), (72, 72)), img(sprite="Close", ray=True), button("WinnerSet", "OnClosePressed")])],
        scale=0)
    fields = {"Tittle": "Box/Title", "Message": "Box/Message", "PriceValue": "Box/Value", "PriceButton": "Box/Buy/Price",
              "RayImage1": "Box/Rays1", "RayImage2": "Box/Rays2", "rotationsPerMinute": 10}
    return node("WinnerSet", [stretch(), canvas(60), {"type": "WinnerSet", "fields": fields}],
                [node("Backdrop", [stretch(), img("#2b1a0c99", ray=True)], active=False), box], active=False,
                comment="The lost level's offer (tools/shop/make_sale_panels.py): child 0 the backdrop, child 1 the box that grows in.")


def quit_winner_set():
    w, h = 640, 400
    box = node("Box", [rt((0, 0), (w, h)), img("#fff4e0ff", ray=True)], [
        node("Title", [rt((0, 140), (w - 80, 70)), fit("", 44, "#e0702fff", bold=True, least=16)]),
        node("Message", [rt((0, 25), (w - 80, 140)), fit("", 32, INK, least=12)]),
        node("No", [rt((-150, -125), (240, 90)), img("#7f8c8dff", ray=True), button("QuitWinnerSet", "OnNoPressed")], [
            node("Label", [stretch(), fit("", 36, WHITE, bold=True, least=12)])]),
        node("Yes", [rt((150, -125), (240, 90)), img("#e0702fff", ray=True), button("QuitWinnerSet", "OnYesPressed")], [
            node("Label", [stretch(), fit("", 36, WHITE, bold=True, least=12)])])], scale=0)
    fields = {"Tittle": "Box/Title", "Message": "Box/Message", "Yes": "Box/Yes/Label", "No": "Box/No/Label"}
    return node("QuitWinnerSet", [stretch(), canvas(61), {"type": "QuitWinnerSet", "fields": fields}],
                [node("Backdrop", [stretch(), img("#2b1a0c80", ray=True)], active=False), box], active=False,
                comment="Asked before the winner set is left (tools/shop/make_sale_panels.py): child 0 the backdrop, child 1 the box that grows in.")


write(starter(), ROOT + "/templates/StarterPackPanel.json")
write(grand(), ROOT + "/templates/GrandPackPanel.json")
write(mega(), ROOT + "/templates/MegaPackPanel.json")
write(minis(), ROOT + "/templates/MinisPackPanel.json")
write(winner_set(), ROOT + "/templates/WinnerSetPanel.json")
write(quit_winner_set(), ROOT + "/templates/QuitWinnerSetPanel.json")

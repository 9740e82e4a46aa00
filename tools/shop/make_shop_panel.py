#!/usr/bin/env python3
"""Writes the map's shop popup template (content/templates/ShopPanel.json).

    tools/shop/make_shop_panel.py

Three tabs (gems, coins, boosters), six pack cards on the gem and coin tabs
with amount, price and badges, and the free-video button. Prices and amounts
are filled by ShopManager from the product table when a tab opens.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "upgrades"))
import importlib.util
spec = importlib.util.spec_from_file_location("ups", os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "upgrades", "make_upgrade_screen.py"))
# Only the helpers are wanted: read the file up to its first layout section.
src = open(spec.origin).read().split("# ---------------------------------------------------------------- tiles")[0]
helpers = {"__file__": spec.origin}
exec(src, helpers)
rt, stretch, img, text, fit, node, write, ROOT = (helpers[k] for k in ("rt", "stretch", "img", "text", "fit", "node", "write", "ROOT"))

def button(method, arg=None, target="."):
    c = {"target": target, "component": "ShopManager", "method": method}
    if arg is not None: c["arg"] = arg
    return {"type": "Button", "fields": {"onClick": [c]}}

def map_button(method):
    return {"type": "GameManagerButton", "fields": {"method": method}}

def card(kind, i, x, y, badge):
    icon = "Hub/Gem" if kind == "Gems" else "Coin"
    method = "PurchaseGemPack" if kind == "Gems" else "PurchaseCoinPack"
    kids = [
        node("Icon", [rt((0, 30), (84, 84)), img(sprite=icon)]),
        node("Amount", [rt((0, -34), (300, 44)), fit("0", 34, bold=True)]),
        node("Buy", [rt((0, -88), (220, 56)), img("#5fae3cff", ray=True), button(method, arg=i + 1)], [
            node("Price", [stretch(), fit("", 28, color="#ffffffff", bold=True)])]),
    ]
    if badge:
        kids.append(node("Badge", [rt((0, 92), (300, 36)), img("#d8452bff")], [
            node("Text", [stretch(), fit("", 22, color="#ffffffff", bold=True)])]))
    return node("Pack%d" % (i + 1), [rt((x, y), (340, 240)), img("#fff3dcff")], kids)

def page(kind):
    cards = []
    badges = {2: "MostPopular", 4: "Value", 5: "Master"}
    for i in range(6):
        x = -360 + 360 * (i % 3)
        y = 110 - 260 * (i // 3)
        cards.append(card(kind, i, x, y, badges.get(i)))
    return node(kind + "Page", [rt((0, -40), (1100, 520))], cards, active=False)

def tab(name, x, method, caption_field):
    return node(name + "Tab", [rt((x, 250), (240, 60)), img("#e9b86cff", ray=True), button(method)], [
        node("Selected", [stretch(), img("#f7d27aff")], active=False),
        node("Caption", [stretch(), fit("", 28, bold=True)])])

def video(name, icon):
    return node(name, [rt((470, 250), (170, 64)), img("#3c8fd1ff", ray=True), button("WatchVideoPressed")], [
        node("Free", [rt((-30, 0), (100, 60)), fit("", 24, color="#ffffffff", bold=True)]),
        node("Icon", [rt((40, 0), (34, 34)), img(sprite=icon)]),
        node("Value", [rt((40, -24), (90, 26)), fit("", 20, color="#ffffffff", bold=True)])], active=False)

def panel():
    boosters = node("BoostersPage", [rt((0, -40), (1100, 520))], [
        node("Title", [rt((0, 0), (800, 60)), fit("", 34, bold=True)])], active=False)
    w = "Window/"
    mgr = {"type": "ShopManager", "fields": {
        "WatchVideoGemButton": w + "GemVideo", "WatchVideoGemFreeText": w + "GemVideo/Free",
        "WatchVideoGemValue": w + "GemVideo/Value",
        "WatchVideoCoinButton": w + "CoinVideo", "WatchVideoCoinFreeText": w + "CoinVideo/Free",
        "WatchVideoCoinValue": w + "CoinVideo/Value",
        "diamondPanel": w + "GemsPage", "CoinPanel": w + "CoinsPage", "boosterPanel": w + "BoostersPage",
        "diamondSelTab": w + "GemsTab/Selected", "coinSelTab": w + "CoinsTab/Selected",
        "boosterSelTab": w + "BoostersTab/Selected",
        "coinButton": [w + "CoinsTab"],
        "gemsValueText": [w + "GemsPage/Pack%d/Amount" % i for i in range(1, 7)],
        "gemsPriceText": [w + "GemsPage/Pack%d/Buy/Price" % i for i in range(1, 7)],
        "coinValueText": [w + "CoinsPage/Pack%d/Amount" % i for i in range(1, 7)],
        "coinPriceText": [w + "CoinsPage/Pack%d/Buy/Price" % i for i in range(1, 7)],
        "MasterPacktext": [w + "GemsPage/Pack6/Badge/Text", w + "CoinsPage/Pack6/Badge/Text"],
        "ValuePacktext": [w + "GemsPage/Pack5/Badge/Text", w + "CoinsPage/Pack5/Badge/Text"],
        "DiamondsText": [w + "GemsTab/Caption"], "CoinsText": [w + "CoinsTab/Caption"],
        "BoostersText": [w + "BoostersTab/Caption"],
        "MostPopularText": [w + "GemsPage/Pack3/Badge/Text", w + "CoinsPage/Pack3/Badge/Text"]}}
    window = node("Window", [rt((0, 0), (1160, 640)), img("#f3dcb0ff", ray=True)], [
        tab("Gems", -300, "OpenDiamondPanel", "Diamonds"), tab("Coins", -40, "OpenCoinPanel", "Coins"),
        tab("Boosters", 220, "OpenBoosterPanel", "Boosters"),
        video("GemVideo", "Hub/Gem"), video("CoinVideo", "Coin"),
        page("Gems"), page("Coins"), boosters,
        node("Close", [rt((560, 300), (72, 72)), img(sprite="Close", ray=True), {"type": "Button"}, map_button("CloseShopPanel")])],
        scale=0)
    return node("ShopPanel", [stretch(), {"type": "Canvas", "fields": {"overrideSorting": True, "sortingOrder": 52}}, mgr],
                [node("Shade", [stretch(), img("#2b1a0c80", ray=True)]), window], active=False,
                comment="The map's shop: child 1 is the window that grows in.")

write(panel(), ROOT + "/templates/ShopPanel.json")

#!/usr/bin/env python3
"""Writes the shop's templates.

    tools/shop/make_shop_panel.py

content/templates/ShopPanel.json   the map's shop popup (ShopManager)
content/templates/RoomShop.json    the shop inside each room's shop page (ShopManager)
content/templates/LevelShop.json   the level's shop, with the two balances (IngameShopManager)

Three tabs (gems, coins, boosters); six pack cards on the gem and coin tabs
with amount, price and badges; the free-video button; nine booster cards with
five lock overlays and two discount badges. Prices, amounts and lock states
are filled by the shop from the product and booster tables when a tab opens.
"""
import os
import sys
import importlib.util

here = os.path.dirname(os.path.abspath(__file__))
spec = importlib.util.spec_from_file_location("ups", os.path.join(here, "..", "upgrades", "make_upgrade_screen.py"))
# Only the helpers are wanted: read the file up to its first layout section.
src = open(spec.origin).read().split("# ---------------------------------------------------------------- tiles")[0]
helpers = {"__file__": spec.origin}
exec(src, helpers)
rt, stretch, img, text, fit, node, write, ROOT = (helpers[k] for k in ("rt", "stretch", "img", "text", "fit", "node", "write", "ROOT"))


# The window fits a 4:3 screen; three cards a row.
W = 860
STEP = (W - 60) // 3
CARD = STEP - 16


class Shop:
    def __init__(self, component, root, suffix="Page"):
        self.component = component  # ShopManager or IngameShopManager
        self.root = root            # target path of the buttons, from the template's root
        self.suffix = suffix        # of the three pages' names ("GemsPage")

    def button(self, method, arg=None):
        c = {"target": self.root, "component": self.component, "method": method}
        if arg is not None: c["arg"] = arg
        return {"type": "Button", "fields": {"onClick": [c]}}

    def card(self, kind, i, x, y, badge):
        icon = "Hub/Gem" if kind == "Gems" else "Coin"
        method = "PurchaseGemPack" if kind == "Gems" else "PurchaseCoinPack"
        kids = [
            node("Icon", [rt((0, 30), (84, 84)), img(sprite=icon)]),
            node("Amount", [rt((0, -34), (CARD - 40, 44)), fit("0", 34, bold=True)]),
            node("Buy", [rt((0, -88), (CARD - 80, 56)), img("#5fae3cff", ray=True), self.button(method, i + 1)], [
                node("Price", [stretch(), fit("", 28, color="#ffffffff", bold=True)])]),
        ]
        if badge:
            kids.append(node("Badge", [rt((0, 92), (CARD - 40, 36)), img("#d8452bff")], [
                node("Text", [stretch(), fit("", 26, color="#ffffffff", bold=True)])]))
        return node("Pack%d" % (i + 1), [rt((x, y), (CARD, 240)), img("#fff3dcff")], kids)

    def page(self, kind):
        cards = []
        badges = {2: "MostPopular", 4: "Value", 5: "Master"}
        for i in range(6):
            cards.append(self.card(kind, i, STEP * (i % 3 - 1), 110 - 260 * (i // 3), badges.get(i)))
        return node(kind + self.suffix, [rt((0, -40), (W - 60, 520))], cards, active=False)

    # Booster icons by pack: customers, time, supply, lollipop, the three power-ups, the combos.
    BOOSTER_ICONS = ["Customer Man", "Shine", "Supplies", "Heart", "Upgrade arrow", "Mitten", "Coin",
                     "Customer Girl1", "Customer SeniorWomen"]

    def booster(self, i):
        x = STEP * (i % 3 - 1)
        y = 145 - 165 * (i // 3)
        kids = [
            node("Icon", [rt((-CARD / 2 + 52, 14), (84, 84)), img(sprite=self.BOOSTER_ICONS[i], preserveAspect=True)]),
            node("Value", [rt((42, 34), (CARD - 100, 56)), fit("", 28, bold=True)]),
            node("Buy", [rt((42, -34), (CARD - 100, 54)), img("#5fae3cff", ray=True), self.button("PurchaseBoosterPack", i)], [
                node("Gem", [rt((-45, 0), (32, 32)), img(sprite="Hub/Gem")]),
                node("Price", [rt((18, 0), (90, 50)), fit("", 28, color="#ffffffff", bold=True)])]),
        ]
        if i >= 7:
            badge = node("Offer", [rt((-CARD / 2 + 44, 45), (86, 56)), img("#d8452bff")], [
                node("Text", [stretch(), fit("", 26, color="#ffffffff", bold=True)])])
            kids.append(badge)
        if i >= 4:
            lock = [node("Lock", [rt((-CARD / 2 + 50, 0), (70, 70)), img(sprite="Locked", preserveAspect=True)])]
            if i <= 6: lock.append(node("Title", [rt((40, 26), (CARD - 110, 44)), fit("", 28, color="#ffffffff", bold=True)]))
            if i != 7: lock.append(node("Text", [rt((40, -24), (CARD - 110, 44)), fit("", 26, color="#ffd27aff", bold=True)]))
            kids.append(node("LockOverlay", [stretch(), img("#3a2616ff", ray=True), self.button("OnLockObjectPressed", i)],
                             lock, active=False))
        # The purchase effect: a burst over the card while "BoosterTrigger" plays.
        kids.append(node("Burst", [rt((0, 0), (200, 200)), img("#ffffffff", sprite="Upgrade burst", preserveAspect=True)],
                         active=False))
        return node("Booster%d" % i, [rt((x, y), (CARD, 150)), img("#fff3dcff"),
                                      {"type": "Animator", "fields": {"Controller": "BoosterEffect"}}], kids)

    def boosters(self):
        return node("Boosters" + self.suffix, [rt((0, -40), (W - 60, 520))], [self.booster(i) for i in range(9)],
                    active=False)

    def tab(self, name, x, method):
        return node(name + "Tab", [rt((x, 250), (200, 60)), img("#e9b86cff", ray=True), self.button(method)], [
            node("Selected", [stretch(), img("#f7d27aff")], active=False),
            node("Caption", [stretch(), fit("", 28, bold=True)])])

    def video(self, name, icon):
        return node(name, [rt((W / 2 - 95, 250), (150, 64)), img("#3c8fd1ff", ray=True), self.button("WatchVideoPressed")], [
            node("Free", [rt((-25, 0), (90, 60)), fit("", 26, color="#ffffffff", bold=True)]),
            node("Icon", [rt((40, 0), (34, 34)), img(sprite=icon)]),
            node("Value", [rt((40, -24), (90, 30)), fit("", 26, color="#ffffffff", bold=True)])], active=False)

    def body(self):
        return [self.tab("Gems", -W / 2 + 130, "OpenDiamondPanel"), self.tab("Coins", -W / 2 + 350, "OpenCoinPanel"),
                self.tab("Boosters", -W / 2 + 570, "OpenBoosterPanel"),
                self.video("GemVideo", "Hub/Gem"), self.video("CoinVideo", "Coin"),
                self.page("Gems"), self.page("Coins"), self.boosters()]

    def fields(self, w):
        g, c = w + "Gems" + self.suffix + "/", w + "Coins" + self.suffix + "/"
        b = w + "Boosters" + self.suffix + "/Booster%d"
        return {
            "WatchVideoGemButton": w + "GemVideo", "WatchVideoGemFreeText": w + "GemVideo/Free",
            "WatchVideoGemValue": w + "GemVideo/Value",
            "WatchVideoCoinButton": w + "CoinVideo", "WatchVideoCoinFreeText": w + "CoinVideo/Free",
            "WatchVideoCoinValue": w + "CoinVideo/Value",
            "diamondPanel": w + "Gems" + self.suffix, "CoinPanel": w + "Coins" + self.suffix,
            "boosterPanel": w + "Boosters" + self.suffix,
            "diamondSelTab": w + "GemsTab/Selected", "coinSelTab": w + "CoinsTab/Selected",
            "boosterSelTab": w + "BoostersTab/Selected",
            "coinButton": [w + "CoinsTab"],
            "gemsValueText": [g + "Pack%d/Amount" % i for i in range(1, 7)],
            "gemsPriceText": [g + "Pack%d/Buy/Price" % i for i in range(1, 7)],
            "coinValueText": [c + "Pack%d/Amount" % i for i in range(1, 7)],
            "coinPriceText": [c + "Pack%d/Buy/Price" % i for i in range(1, 7)],
            "lockObject": [b % i + "/LockOverlay" for i in range(4, 9)],
            "boosterValueText": [b % i + "/Value" for i in range(7)],
            "boosterLockedTittleText": [b % i + "/LockOverlay/Title" for i in range(4, 7)],
            # Indexed like the overlays; the first combo pack is never locked and has none.
            "boosterLockedText": [b % 4 + "/LockOverlay/Text", b % 5 + "/LockOverlay/Text", b % 6 + "/LockOverlay/Text",
                                  "", b % 8 + "/LockOverlay/Text"],
            "boosterPriceText": [b % i + "/Buy/Price" for i in range(9)],
            "boosterAnimaror": [b % i for i in range(9)],
            "BoosterOffer": b % 8 + "/Offer",
            "OfferText": [b % 7 + "/Offer/Text", b % 8 + "/Offer/Text"],
            "MasterPacktext": [g + "Pack6/Badge/Text", c + "Pack6/Badge/Text"],
            "ValuePacktext": [g + "Pack5/Badge/Text", c + "Pack5/Badge/Text"],
            "DiamondsText": [w + "GemsTab/Caption"], "CoinsText": [w + "CoinsTab/Caption"],
            "BoostersText": [w + "BoostersTab/Caption", b % 7 + "/Value", b % 8 + "/Value"],
            "MostPopularText": [g + "Pack3/Badge/Text", c + "Pack3/Badge/Text"]}


def map_panel():
    # Like every map popup: child 0 the content (drawn over the frame, shown once
    # the frame has grown), child 1 the frame that grows in.
    shop = Shop("ShopManager", ".")
    w = "Content/"
    mgr = {"type": "ShopManager", "fields": shop.fields(w)}
    close = node("Close", [rt((W / 2 - 20, 300), (72, 72)), img(sprite="Close", ray=True), {"type": "Button"},
                           {"type": "GameManagerButton", "fields": {"method": "CloseShopPanel"}}])
    content = node("Content", [rt((0, 0), (W, 640)), {"type": "Canvas", "fields": {"overrideSorting": True, "sortingOrder": 53}}],
                   shop.body() + [close], active=False)
    frame = node("Frame", [rt((0, 0), (W, 640)), img("#f3dcb0ff", ray=True)], scale=0)
    return node("ShopPanel", [stretch(), {"type": "Canvas", "fields": {"overrideSorting": True, "sortingOrder": 52}},
                              img("#2b1a0c80", ray=True), mgr],
                [content, frame], active=False,
                comment="The map's shop (map panel 0): child 0 the content, child 1 the frame that grows in.")


def room_shop():
    # Sits in the room page's frame (1140 x 620); the page has its own close button.
    shop = Shop("ShopManager", ".")
    mgr = {"type": "ShopManager", "fields": shop.fields("")}
    return node("RoomShop", [rt((0, 0), (W, 620)), img("#f3dcb0ff"), mgr], shop.body(),
                comment="The room's shop page: the map shop's tabs, opened on the tab the room asks for.")


def balance(name, icon, x):
    return node(name, [rt((x, 318), (200, 54)), img("#2b1a0c99")], [
        node("Icon", [rt((-70, 0), (44, 44)), img(sprite=icon)]),
        node("Value", [rt((24, 0), (140, 48)), fit("0", 30, color="#ffffffff", bold=True)])])


def level_shop():
    # Its pages are Content/Gems, Content/Coins and Content/Boosters.
    shop = Shop("IngameShopManager", ".", suffix="")
    w = "Content/"
    f = shop.fields(w)
    f.update({"CurrentGemText": w + "GemBalance/Value", "CurrentCoinText": w + "CoinBalance/Value",
              "effectClip": {"controller": "BoosterEffect", "clip": "Burst"}})
    mgr = {"type": "IngameShopManager", "fields": f}
    close = node("Close", [rt((W / 2 - 20, 300), (72, 72)), img(sprite="Close", ray=True), shop.button("OnClosePressed")])
    content = node("Content", [rt((0, 0), (W, 640)), img("#f3dcb0ff", ray=True)],
                   shop.body() + [balance("GemBalance", "Hub/Gem", -W / 2 + 110), balance("CoinBalance", "Coin", -W / 2 + 330), close],
                   scale=0)
    return node("Shop", [stretch(), mgr], [node("Backdrop", [stretch(), img("#2b1a0c80", ray=True)], active=False), content],
                active=False, comment="The level's shop: child 0 the backdrop, child 1 the window that grows in.")


write(map_panel(), ROOT + "/templates/ShopPanel.json")
write(room_shop(), ROOT + "/templates/RoomShop.json")
write(level_shop(), ROOT + "/templates/LevelShop.json")

"""The equipment store, and the cash purchases of the store and the collection."""

from game import TO_COLLECTION, TO_HUB, PlayTest

TO_STORE = TO_HUB + """
    press onEquip
    until scene StoreScene
"""
STONES = ("i2000", "i2001", "i2002", "i2003")


def tap_slot(slot):
    return f"tap {86 + 156 * (slot % 4)} {525 - 156 * (slot // 4)}\n"


def purchase(button, accept, notice):
    """Buys through the stand-in billing's dialog."""
    return f"""
        wait 0.3
        press onClick {button}
        answer {0 if accept else 1}
        until text {notice}
        dismiss
    """


def accepted(button):
    return purchase(button, True, "has been delivered")


def declined(button):
    return purchase(button, False, "not completed")


class StoreTest(PlayTest):
    def start(self, **fields):
        self.set_record(did_receive_elemetal_gift=1, **fields)

    def item(self, uid):
        return self.game_data["item"]["data"][uid]

    def product(self, key):
        return self.game_data["shop"]["data"][key]

    def notices(self):
        """All that the host was asked to show, as one text."""
        return (self.folder / "host.log").read_text()

    def stones(self, record):
        return [record.get("inventory", {}).get(stone, 0) for stone in STONES]

    def test_buying_equips_and_uploads_and_equipping_only_saves(self):
        self.item("i2").update(gold=700, lev=3, attack=41, critical_prob=12, critical_damage=234)
        self.start(level=3, gold=700)
        self.play(TO_STORE + tap_slot(1) + """
            until text Attack : 41
            until text Crit Chance : 12%
            until text Crit Damage : 234%
            press onBuyEquip
            until text Paper Sword is yours
            dismiss
            press onBuyEquip
        """)
        for record in self.record(), self.uploaded():
            self.assertEqual((record["gold"], record["equipped"], record["boughtItems"]), (0, "i2", ["i1", "i2"]))
        self.assertEqual(self.host_calls("sendLog").count(["buy_item"]), 1)
        for detail in ["uid", "i2"], ["user_gold", "700"], ["user_level", "3"]:
            self.assertIn(detail, self.host_calls("addLogArgs"))

        self.play(TO_STORE + "until text Paper Sword\n" + tap_slot(0) + """
            press onBuyEquip
            press onBack
            until scene MapScene
        """)
        self.assertEqual((self.record()["gold"], self.record()["equipped"]), (0, "i1"))
        self.assertEqual(self.uploaded()["equipped"], "i2")

    def test_level_and_then_gold_refuse_a_weapon(self):
        self.item("i2").update(gold=701, lev=3)
        self.item("i3").update(gold=701, lev=4)
        self.start(level=3, gold=700)
        self.play(TO_STORE + tap_slot(2) + """
            press onBuyEquip
            until text level is too low
            dismiss
        """ + tap_slot(1) + """
            press onBuyEquip
            until text enough gold
            background 1
        """)
        record = self.record()
        self.assertEqual((record["gold"], record["equipped"], record["boughtItems"]), (700, "i1", ["i1"]))

    def test_pages_turn_by_swipe_and_arrow_and_stop_at_the_ends(self):
        self.game_data["item"]["order"] = self.game_data["item"]["order"][:13]
        self.start()
        self.play(TO_STORE + """
            press onLeft
            drag 317 525 242.5 525 0.1  # too short for a swipe
            until text Paper Sword
            drag 320 525 240 525 0.1
            press onLeft                # ignored while the page moves
            wait 0.4
            press onRight
            wait 0.4
        """ + tap_slot(0) + tap_slot(1) + """
            until text Phoenix Bow
            until text 2 / 2
            press onLeft
            wait 0.4
        """ + tap_slot(11) + "until text Ember Blade")

    def test_gold_is_granted_only_when_paid_for(self):
        self.start(gold=5)
        self.play(TO_STORE + "press onGold" + declined(1004) + accepted(1003) + accepted(1004) + """
            until text 110005
            back
            press onGold
            back
            back
            until scene MapScene
        """)
        self.assertEqual((self.record()["gold"], self.uploaded()["gold"]), (110005, 110005))
        small = self.product("gold10000")
        self.assertEqual(self.host_calls("purchaseItem")[1],
                         [small["googlemarket_id"], small["name"], small["googlemarket_price"], 1])

    def test_stones_are_granted_only_when_paid_for(self):
        self.start(gold=5, inventory={})
        self.play(TO_COLLECTION + "press onShop" + declined(10004) + "".join(map(accepted, range(10000, 10004))))
        self.assertEqual((self.stones(self.record()), self.record()["gold"]), ([5, 5, 1, 1], 5))

        self.play(TO_COLLECTION + """
            press onShop
            until text Leaf Stone 5× + Tide Stone 5× + Flame Stone 3× + Star Stone 1× + 100,000 Gold
        """ + accepted(10004) + "until text 100005")
        for record in self.record(), self.uploaded():
            self.assertEqual((self.stones(record), record["gold"]), ([10, 10, 4, 2], 100005))

    def test_a_product_that_grants_nothing_is_not_called_a_success(self):
        shop = self.game_data["shop"]
        shop["order"].insert(0, "retired")
        shop["data"]["retired"] = self.product("elemental_tier1")
        self.product("gold10000")["gold"] = 0
        self.start(gold=5, inventory={})
        self.play(TO_COLLECTION + "press onShop" + purchase(10000, True, "not completed"))
        self.assertNotIn("delivered", self.notices())

        self.play(TO_STORE + """
            press onGold
            wait 0.3
            press onClick 1003
            answer 0
            wait 0.2
            back
            back
            until scene MapScene
        """)
        self.assertNotIn("delivered", self.notices())
        self.assertEqual((self.stones(self.record()), self.record()["gold"]), ([0, 0, 0, 0], 5))

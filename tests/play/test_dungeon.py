"""Dungeons from the hub's menu to their clear or the defeat."""

import json

from game import PlayTest
from walks import TO_DUNGEON, TO_PREPARATION, force_find

NEXT_BATTLE = """
    until scene SearchScene
    press onSearch
    until scene DungeonScene
    wait 1
"""
TAP = "tap 320 500\n"


class DungeonTest(PlayTest):
    def setUp(self):
        super().setUp()
        force_find(self.game_data, "enemy", dungeon=1)
        self.dungeon = self.game_data["dungeon"]["data"]["dungeon1"]
        self.enemies = self.game_data["dungeonmonster"]["data"]
        self.monster = self.game_data["monster"]["data"]["m1"]
        self.monster.update(hp=100, attack=10, defense=0, grow_mul=100, skill_prob=100, skill_damage=300)
        for enemy in self.enemies.values():
            enemy.update(hp=10, attack=30, attack_cooling_time=4, skill_prob=0)
        self.set_record(level=4, gold=0, leader="m1", collectedMonsters={"m1": 1}, inventory={},
                        did_receive_elemetal_gift=1)

    def logged(self, event):
        return sum(event in json.dumps(args) for args in self.host_calls("sendLog"))

    def clear(self, prize):
        self.play(TO_DUNGEON + f"""
            {NEXT_BATTLE} {TAP} until text +80
            {NEXT_BATTLE} {TAP} until text +120
            {NEXT_BATTLE} until text Baron Burrow
            {TAP} until text {prize}
            until scene MapScene
        """)
        self.assertEqual([self.logged(f"dungeon_{event}") for event in ("start", "cleared", "failed")], [1, 1, 0])

    def test_a_clear_and_its_reward_are_saved_and_uploaded(self):
        self.dungeon["reward_probs"] = [{"type": "elemental_tier2", "prob": 100}]
        self.clear("Tide Stone")
        self.dungeon["reward_probs"] = [{"type": "monster", "prob": 100}]
        self.enemies["boss1"]["reward_monsters"] = [{"uid": "m8", "prob": 1000}]
        self.clear("Dandelamb")
        for record in self.record(), self.uploaded():
            self.assertEqual(record["cleared_dungeons"], ["dungeon1"])
            self.assertEqual(record["cleared_dungeons_achievement"], ["dungeon1"])
            self.assertEqual(record["gold"], 400)
            self.assertEqual(record["inventory"], {"i2001": 1})
            self.assertEqual(record["collectedMonsters"], {"m1": 1, "m8": 1})

    def test_a_draw_without_a_monster_grants_nothing(self):
        self.dungeon["reward_probs"] = [{"type": "monster", "prob": 100}, {"type": "elemental_tier1", "prob": 0}]
        self.enemies["boss1"]["reward_monsters"] = []
        self.clear("Only a moth")
        self.assertEqual((self.record()["collectedMonsters"], self.record()["inventory"]), ({"m1": 1}, {}))

    def test_a_defeat_suggests_feeding(self):
        self.enemies["enemy1"].update(hp=500, attack=100)
        defeat = TO_DUNGEON + NEXT_BATTLE + "back\n until text fight with Leaf Slap!\n wait 0.5\n"
        self.play(defeat + "press onClose\n until scene MapScene")
        self.assertEqual(self.logged("dungeon_failed"), 1)
        self.assertFalse(self.record().get("cleared_dungeons"))
        self.play(defeat + "press onClick\n until scene CollectionScene\n until text Clovie")

    def test_a_player_without_monsters_falls_to_the_first_blow(self):
        self.enemies["enemy1"].update(hp=500, attack=0)
        self.set_record(leader="", collectedMonsters={})
        self.play(TO_DUNGEON + NEXT_BATTLE + """
            press onPotion
            press onDagger
            until text DEFEAT
            until scene MapScene
        """)
        self.assertEqual(self.logged("dungeon_failed"), 1)

    def test_an_enemy_without_hit_points_falls_to_the_first_blow(self):
        self.enemies["enemy1"].update(hp=0, attack=0)
        self.play(TO_DUNGEON + NEXT_BATTLE + TAP + "until text +80\n until scene SearchScene")

    def test_taps_without_attack_still_win(self):
        self.monster["attack"] = 0
        self.game_data["item"]["data"]["i1"]["attack"] = 0
        self.enemies["enemy1"].update(hp=5, attack=0)
        self.play(TO_DUNGEON + NEXT_BATTLE + TAP * 5 + "until text +80\n until scene SearchScene")

    def test_skills_potions_and_bought_daggers(self):
        self.enemies["enemy1"].update(hp=130, attack=10, skill_prob=100, skill_damage=200)
        price = self.game_data["item"]["data"]["i18"]["gold"]
        self.game_data["setting"]["refill_count_ninjastar"] = 0
        self.set_record(gold=price + 7, item_remaining_i18=0,
                        monster_level_info={"m1": {"level": self.monster["max_lev"], "feed_count": 0}})
        self.play(TO_DUNGEON + NEXT_BATTLE + TAP + """
            until text Leaf Slap
            until text Root Whip
            until text HP 80
            press onPotion
            until text HP 90
            press onDagger
            answer 0
            wait 0.1
            press onDagger
            until text HP 60
            until text Victory!
            until scene SearchScene
            press onSearch  # a walk saves the kill's gold
        """)
        self.assertEqual(self.record()["item_remaining_i18"], 9)
        self.assertEqual(self.record()["gold"], 7 + 80)

    def test_the_preparation_can_be_left(self):
        for step in "back", "press onClose":
            self.play(TO_PREPARATION + f"until text Root Cellar\n {step}\n until scene MapScene")
            self.assertEqual(self.logged("dungeon_start"), 0)

"""The egg screen: the catch, the rare egg, daggers, the menu and the unfinished egg."""

import json

from game import TO_HUB, PlayTest
from walks import ACCEPT_QUEST, TAKE_REWARD, TO_STAGE, force_find

FIND_EGG = """
    press onSearch
    until scene GameScene
"""
TO_EGG = TO_STAGE + FIND_EGG
RESUME = TO_HUB + """
    wait 0.2
    dismiss
    press onStageBtn 1
    until scene GameScene
"""
TRY_TO_LEAVE = """
    back
    tap 54 64
    wait 0.1
"""


def taps(count):
    return "tap 320 400\nwait 0.05\n" * count


class EggTest(PlayTest):
    """Ten damage a tap, a plain egg of 50 that holds m1, and a rare one of 30 that holds m9."""

    def setUp(self):
        super().setUp()
        force_find(self.game_data, "egg")
        self.game_data["item"]["data"]["i1"].update(attack=10, critical_prob=0)
        self.game_data["level"][0]["exp_next"] = 100000
        self.game_data["egg"]["egg1"] = {"hp": "50", "monsters": [{"uid": "m1", "prob": 1000}]}
        self.game_data["egg"]["egg1_rare"] = {"hp": "30", "monsters": [{"uid": "m9", "prob": 1000}]}
        self.set_rare_chance(0)

    def set_rare_chance(self, chance):
        self.game_data["stage"]["data"]["stage1"]["probs"][0]["rare_prob"] = chance

    def events(self):
        wanted = {"crack_egg", "crack_rare_egg", "monster", "buy_ninjastar"}
        return [args[0] for args in self.host_calls("sendLog") if args[0] in wanted]

    def test_the_road_through_a_quest_a_fever_and_a_rare_egg_is_saved(self):
        self.set_rare_chance(101)
        self.game_data["setting"].update(fever_max_value=5, fever_duration=20)
        self.game_data["level"][0]["exp_next"] = 70
        self.game_data["questdata"]["stage1"]["data"]["quest1_1"].update(always_appear=True, reward_gold=150)
        self.play(TO_STAGE + "press onSearch\nuntil text A favour to ask\n" + ACCEPT_QUEST + FIND_EGG + taps(5) +
                  "until text WARNING!\nuntil text Rare Egg!\nwait 0.7\n" + taps(3) + f"""
            until text {self.game_data["monster"]["data"]["m9"]["first_mention"]}
            until text Continue
            press onContinue
            until scene SearchScene
            until text 150 GOLD
        """ + TAKE_REWARD)
        self.assertEqual(self.events(), ["crack_egg", "crack_rare_egg", "monster"])
        self.play(TO_HUB)
        expected = {"collectedMonsters": {"m9": 1}, "leader": "m9", "level": 2, "exp": 10, "gold": 156, "isplaying": 0,
                    "break_egg_count": 1, "break_egg_count_achievement": 1, "break_rare_egg_count_achievement": 1}
        for record in (self.record(), self.uploaded()):
            self.assertEqual({key: record[key] for key in expected}, expected)

    def test_a_broken_egg_counts_for_its_quest(self):
        self.game_data["questdata"]["stage1"]["data"]["quest1_1"].update(always_appear=True, reward_gold=150)
        self.play(TO_STAGE + "press onSearch\nuntil text A favour to ask\n" + ACCEPT_QUEST + FIND_EGG + taps(5) +
                  "until scene SearchScene\nuntil text 150 GOLD\n" + TAKE_REWARD)
        self.assertEqual(self.record()["gold"], 150)

    def test_an_egg_without_hit_points_breaks_at_the_first_blow_and_counts_for_its_quest(self):
        self.game_data["egg"]["egg1"]["hp"] = "0"
        self.game_data["questdata"]["stage1"]["data"]["quest1_1"].update(always_appear=True, reward_gold=150)
        self.play(TO_STAGE + "press onSearch\nuntil text A favour to ask\n" + ACCEPT_QUEST + FIND_EGG + taps(1) + f"""
            until text {self.game_data["monster"]["data"]["m1"]["first_mention"]}
            until text Continue
            press onContinue
            until scene SearchScene
            until text 150 GOLD
        """ + TAKE_REWARD)
        self.assertEqual(self.events(), ["crack_egg", "monster"])
        expected = {"collectedMonsters": {"m1": 1}, "leader": "m1", "gold": 150, "isplaying": 0, "break_egg_count": 1}
        self.assertEqual({key: self.record()[key] for key in expected}, expected)

    def test_an_egg_without_hit_points_left_before_its_first_blow_is_resumed(self):
        self.game_data["egg"]["egg1"]["hp"] = "0"
        self.play(TO_EGG + "back\nuntil scene MapScene\n")
        self.assertEqual((self.record()["isplaying"], self.record()["playing_game_data"]["damaged"]), (1, 0))
        self.play(RESUME + taps(1) + "until text Continue\n")
        self.assertEqual(self.events(), ["crack_egg", "monster"])
        self.assertEqual((self.record()["collectedMonsters"], self.record()["isplaying"]), ({"m1": 1}, 0))

    def test_a_quest_completed_before_midnight_pays_its_reward_the_next_morning(self):
        self.game_data["questdata"]["stage1"]["data"]["quest1_1"].update(always_appear=True, reward_gold=150)
        self.play(TO_STAGE + "press onSearch\nuntil text A favour to ask\n" + ACCEPT_QUEST + FIND_EGG + taps(5) +
                  "until scene SearchScene\nuntil text 150 GOLD\n", now="20260105233000")
        self.play(TO_STAGE + "until text quests have been refreshed\nanswer 0\nuntil text 150 GOLD\n" + TAKE_REWARD +
                  "wait 1\n", now="20260106090000")
        self.assertEqual((self.record()["gold"], self.uploaded()["gold"]), (150, 150))
        quests = json.loads(self.read("defaults.json")["quest_info"])["quest"]
        self.assertTrue(quests["quest1_1"]["received_reward"])

    def test_an_emptied_egg_cannot_be_left(self):
        # A throw gives the touches back in the middle of the quake.
        self.set_rare_chance(101)
        self.play(TO_EGG + "press onDagger\nwait 1\n" + TRY_TO_LEAVE + "until text WARNING!\n" + TRY_TO_LEAVE + """
            until text Rare Egg!
            press onDagger
            wait 1
            press onDagger
        """ + TRY_TO_LEAVE + """
            until text Continue
            back
            until scene MapScene
        """)
        record = self.record()
        self.assertEqual((record["collectedMonsters"], record["isplaying"]), ({"m9": 1}, 0))
        self.assertEqual(record["item_remaining_i18"], 3)

    def test_an_egg_without_a_monster_records_none(self):
        for monsters in ([], [{"uid": "nobody", "prob": 1000}]):
            with self.subTest(monsters):
                self.game_data["egg"]["egg1"]["monsters"] = monsters
                self.play(TO_EGG + taps(5) + "until text This egg was empty\nuntil scene SearchScene\n")
                self.assertEqual((self.record()["collectedMonsters"], self.record().get("leader", "")), ({}, ""))
                self.assertEqual(self.events(), ["crack_egg"])

    def test_a_half_broken_rare_egg_is_resumed(self):
        self.set_rare_chance(101)
        self.play(TO_EGG + taps(5) + "until text Rare Egg!\nwait 0.7\n" + taps(1) + "back\nuntil scene MapScene\n")
        saved = self.uploaded()["playing_game_data"]
        self.assertEqual([saved[key] for key in ("egg_id", "damaged", "stage", "isRare")], ["egg1_rare", 10, 1, 1])

        self.play(RESUME + taps(2) + "until text Continue\n")
        self.assertEqual(self.events(), ["crack_rare_egg", "monster"])
        self.assertEqual((self.record()["playing_game_data"], self.record()["exp"]), ({}, 80))

    def test_menu_holds_the_egg_and_saves_it_on_the_way_out(self):
        self.set_defaults(chat_on=True, has_been_checked_social_eligible=True)
        self.play(TO_EGG + taps(1) + """
            press onMenu
            wait 0.3
            tap 30 500
            tap 576 94
            press onMenuBtn 4
            wait 0.3
            press onClick 2001
            press onClick 2007
            press onClose
            back
        """ + taps(1) + """
            press onMenu
            wait 0.3
            press onMenuBtn 2
            until scene StoreScene
        """)
        self.assertEqual(self.record()["playing_game_data"]["damaged"], 20)
        self.assertEqual([self.read("defaults.json")[key] for key in ("mute_bg", "chat_on")], [True, False])

        # Opened after the catch, it also calls off the automatic return.
        self.play(RESUME + taps(3) + """
            until text Clovie
            press onMenu
            wait 0.3
            press onMenuBtn 5
            wait 10
            press onMenu
            wait 0.3
            press onMenuBtn 1
            until scene CollectionScene
        """)
        self.assertEqual(self.record()["isplaying"], 0)

    def test_the_chat_is_switched_on_only_for_the_eligible(self):
        switch_on = TO_EGG + "press onMenu\nwait 0.3\npress onMenuBtn 4\nwait 0.3\npress onClick 2007\nwait 0.1\n"
        for button, chat_on in (1, False), (0, True):
            self.play(switch_on + f"answer {button}\nwait 0.1\n")
            self.assertEqual(self.read("defaults.json")["chat_on"], chat_on)

    def test_daggers_are_bought_only_with_enough_gold(self):
        self.game_data["setting"]["refill_count_ninjastar"] = 0
        self.game_data["item"]["data"]["i18"]["gold"] = 300
        buy = "press onDagger\nuntil text 300 gold\nanswer {}\nwait 0.1\n"
        self.set_record(gold=299, item_remaining_i18=0)
        self.play(TO_EGG + buy.format(0) + "until text enough gold\n")
        self.assertEqual((self.record()["gold"], self.record()["item_remaining_i18"]), (299, 0))

        self.set_record(gold=650)
        self.play(TO_EGG + buy.format(1) + buy.format(0))
        self.assertEqual((self.record()["gold"], self.record()["item_remaining_i18"]), (350, 10))
        self.assertEqual(self.events(), ["buy_ninjastar"])

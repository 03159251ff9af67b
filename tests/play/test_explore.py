"""The exploration screen: walks, finds, quests, refusals and prompts."""

import json

from game import PlayTest
from walks import ACCEPT_QUEST, SKIP_SPEECH, TAKE_REWARD, TO_DUNGEON, TO_STAGE, WALK, force_find

LEAVE = "press onBack\nuntil scene MapScene\n"
RETURN = "press onStageBtn 1\nuntil scene SearchScene\n"
OFFER = "press onSearch\nuntil text A favour to ask\n"


class Explore(PlayTest):
    def setUp(self):
        super().setUp()
        self.stage = self.game_data["stage"]["data"]["stage1"]
        self.stage.update(spend_stamina=2, reward_gold=40, reward_exp=5, reward_food=30)
        force_find(self.game_data, "gold")

    def saved(self, *keys):
        return [self.record()[key] for key in keys]

    def quests(self):
        return json.loads(self.read("defaults.json")["quest_info"]).get("quest", {})

    def offer_first(self, *ids, **fields):
        for quest in ids:
            self.game_data["questdata"]["stage1"]["data"][quest].update(always_appear=True, **fields)

    def test_walks_cost_stamina_and_pay_their_finds(self):
        self.game_data["level"][0]["exp_next"] = 10
        self.play(TO_STAGE + """
            press onSearch
            wait 0.5
            press onSearch  # neither of these is heeded during a walk
            back
            until text GOLD + 40
            wait 0.4
        """)
        self.assertEqual(self.saved("stamina", "exp", "gold", "level"), [8, 5, 40, 1])

        self.play(TO_STAGE + WALK + "wait 1.5\n" + LEAVE)
        self.assertEqual((self.uploaded()["level"], self.uploaded()["gold"]), (2, 80))

        force_find(self.game_data, "food")
        self.play(TO_STAGE + "press onSearch\nuntil text FOOD + 30")
        self.assertEqual(self.saved("food", "gold"), [30, 80])

    def test_a_level_without_a_cost_is_never_completed_by_a_find(self):
        del self.game_data["level"][0]["exp_next"]
        self.play(TO_STAGE + WALK + "until text GOLD + 40\nwait 1.5\n" + LEAVE)
        self.assertEqual(self.saved("exp", "gold", "level"), [5, 40, 1])
        # Only a level-up uploads a find, so no copy of the record with its gold goes to the service.
        self.assertNotIn(40, [json.loads(args[1])["gold"] for args in self.host_calls("playerSetMetaByKey")])

    def test_an_egg_leads_to_the_egg_screen(self):
        force_find(self.game_data, "egg")
        self.play(TO_STAGE + "press onSearch\nuntil text You found an egg!\nback\nuntil scene GameScene")

    def test_a_quest_is_declined_accepted_collected_and_rewarded(self):
        force_find(self.game_data, "food")
        self.offer_first("quest1_2", amount=2, reward_gold=200)
        self.play(TO_STAGE + OFFER + "back\n" + SKIP_SPEECH + "press onCancel\n" + OFFER + ACCEPT_QUEST + """
            until text Lucky Clover  (0/2)
            press onSearch
            until text Lucky Clover  (1/2)
            wait 0.6
            press onSearch
            until text 200 GOLD
        """ + TAKE_REWARD + WALK)
        self.assertEqual(self.saved("gold", "food", "stamina"), [200, 30, 0])
        self.assertTrue(self.quests()["quest1_2"]["received_reward"])
        self.assertEqual(self.uploaded()["gold"], 200)

    def test_waiting_rewards_come_one_after_another_and_before_the_paper_sword(self):
        self.offer_first("quest1_1", reward_gold=150)
        self.offer_first("quest1_3", reward_gold=0, reward_exp=90)
        self.play(TO_STAGE + (OFFER + ACCEPT_QUEST) * 2)
        stored = json.loads(self.read("defaults.json")["quest_info"])
        for quest in stored["quest"].values():
            quest.update(complete=True, achieved=quest["required"])
        self.set_defaults(quest_info=json.dumps(stored), go_buy_paper=True)

        self.play(TO_STAGE + "until text 150 GOLD\n" + TAKE_REWARD + "until text 90 EXP\n" + TAKE_REWARD + LEAVE +
                  RETURN + "until text Paper Sword\nback\n" + LEAVE)
        self.assertEqual(self.saved("gold", "level"), [150, 2])
        self.assertFalse(self.read("defaults.json")["go_buy_paper"])

    def test_the_paper_sword_leads_to_the_store_unless_it_is_owned(self):
        self.set_defaults(go_buy_paper=True)
        self.play(TO_STAGE + "wait 0.3\npress onClick\nuntil scene StoreScene")

        self.set_record(boughtItems=["i1", "i2"])
        self.set_defaults(go_buy_paper=True)
        self.play(TO_STAGE + WALK)
        self.assertEqual(self.saved("gold"), [40])

    def test_reaching_level_ten_asks_once_for_a_review(self):
        self.set_record(level=9, exp=self.game_data["level"][8]["exp_next"] - 1)
        self.play(TO_STAGE + WALK + "wait 1.5\n" + LEAVE + RETURN + "until text A kind review\nanswer 1\n" +
                  "wait 0.1\ndismiss\n" + LEAVE + RETURN)
        self.assertEqual(len(self.boxes("review")), 1)
        self.assertEqual(len(self.host_calls("installApp")), 1)

    def test_a_new_day_ends_the_quests_and_says_so_once_on_the_next_entry(self):
        self.offer_first("quest1_1")
        self.play(TO_STAGE + OFFER + ACCEPT_QUEST, now="20260105235000")
        self.assertEqual(list(self.quests()), ["quest1_1"])

        self.play("until scene IntroScene\nwait 6.1", now="20260106001000")
        self.assertEqual(self.boxes("quests"), [])
        self.play(TO_STAGE + "until text quests have been refreshed\nanswer 0\n" + LEAVE + RETURN, now="20260106002000")
        self.assertEqual(len(self.boxes("quests")), 1)
        self.assertEqual(self.quests(), {})

    def test_midnight_during_an_item_find_does_not_lock_the_screen(self):
        force_find(self.game_data, "food")
        self.offer_first("quest1_2", amount=1)
        self.play(TO_STAGE + OFFER + ACCEPT_QUEST + "background 900\npress onSearch\nwait 4\n" + LEAVE + RETURN +
                  "until text quests have been refreshed", now="20260105235000")

    def test_an_expired_quest_is_dropped_with_a_notice(self):
        self.offer_first("quest1_1", timeout=60)
        self.play(TO_STAGE + OFFER + ACCEPT_QUEST + LEAVE + "background 60\n" + RETURN + "until text quests have been refreshed")
        self.assertEqual(self.quests(), {})

    def test_without_stamina_a_refill_is_offered_for_gold(self):
        self.stage["spend_stamina"] = 6
        self.game_data["setting"]["stamina_cost_per_level"] = 50
        refused = "press onSearch\nuntil text for 50 gold\n"
        self.play(TO_STAGE + WALK + refused + "answer 1\n" + refused + "answer 0\nuntil text enough gold")
        self.assertEqual(self.saved("stamina", "gold"), [4, 40])

        self.set_record(stamina=4)
        self.game_data["setting"]["stamina_cost_per_level"] = 3
        self.play(TO_STAGE + "press onSearch\nuntil text for 10 gold\nanswer 0\nwait 2.5")
        self.assertEqual(self.saved("stamina", "gold"), [10, 30])
        self.assertIn(["buy_stamina"], self.host_calls("sendLog"))

    def test_stamina_comes_back_over_a_long_background(self):
        self.stage["spend_stamina"] = 10
        self.play(TO_STAGE + WALK + "background 1000\nuntil text 3/10\nbackground 36000\nuntil text 10/10\n" + WALK)
        self.assertEqual(self.saved("stamina", "gold"), [0, 80])

    def test_a_stage_that_has_closed_sends_the_player_home(self):
        self.stage.update(open_time=90000, close_time=120000)
        self.play(TO_STAGE + WALK + """
            background 3600
            press onSearch
            until text from 9 AM through 12 PM
            answer 0
            until scene MapScene
        """)
        self.assertEqual(self.saved("gold"), [40])

    def test_ad_breaks_refund_the_walk_and_keep_two_minutes_apart(self):
        self.game_data["setting"].update(interstital_ad_count=3, interstital_ad_user_min_level=1)
        ad = "press onSearch\nuntil text Ad break!\nwait 3.2\ndismiss\n"
        self.play(TO_STAGE + WALK * 2 + ad + WALK * 2 + "background 120\n" + ad + WALK)
        self.assertEqual(self.saved("gold", "stamina"), [5 * 40, 10 - 5 * 2 + 2 * 2])

        self.game_data["setting"]["interstital_ad_count"] = 1
        self.play(TO_STAGE + WALK * 3, now="20260105180000")
        self.assertEqual(self.saved("gold"), [8 * 40])

    def test_a_dungeon_walk_pays_or_meets_the_enemy_and_leaving_asks_first(self):
        self.set_record(level=4, collectedMonsters={"m1": 1}, leader="m1")
        self.game_data["dungeon"]["data"]["dungeon1"]["reward_food"] = 77
        force_find(self.game_data, "food", dungeon=1)
        asked = "back\nuntil text Leave the dungeon?\n"
        self.play(TO_DUNGEON + asked + "answer 1\n" + WALK + asked + "answer 0\nuntil scene MapScene")
        self.assertEqual(self.saved("food"), [77])

        force_find(self.game_data, "enemy", dungeon=1)
        self.play(TO_DUNGEON + "press onSearch\nuntil scene DungeonScene")

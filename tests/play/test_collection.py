"""The monster album, the detail view and evolution."""

from game import TO_COLLECTION, TO_HUB, PlayTest
from walks import force_find

SWIPE_TO_NEXT = "drag 460 560 200 560 0.1\n"
SWIPE_TO_PREVIOUS = "drag 200 560 460 560 0.1\n"
FIVE_FEEDINGS = "press onFeed\n" * 5
STONES = {"i2000": 6, "i2001": 6, "i2002": 4, "i2003": 2}


def detail(uid):
    return TO_COLLECTION + f"press onMonsterBtn {uid}\nwait 0.4\n"


def evolution(uid):
    return detail(uid) + "press onEvolution\nwait 0.3\n"


def fed(level, feedings=0):
    return {"level": level, "feed_count": feedings}


class CollectionTest(PlayTest):
    def own(self, monsters, level=2, **fields):
        self.set_record(collectedMonsters=monsters, leader=next(iter(monsters), ""), did_receive_elemetal_gift=1,
                        level=level, **fields)

    def monster(self, uid):
        return self.game_data["monster"]["data"][uid]

    def own_evolvable(self, uid, copies, **fields):
        self.own({uid: copies}, monster_level_info={uid: fed(self.monster(uid)["max_lev"], 5)}, **fields)

    def assert_saved(self, record, **expected):
        self.assertEqual({key: record[key] for key in expected}, expected)

    # --- The album

    def test_an_empty_album_has_nothing_to_open_and_leads_back(self):
        self.own({})
        log = self.play(TO_COLLECTION + """
            until text 0/12
            tap 86 635
            press onDungeon
            until text Dungeons open at level
            answer 0
            back
            until scene MapScene
            press onCollection
            until scene CollectionScene
            press onMonsterBtn m1
        """, status=1, tolerate="onMonsterBtn")
        self.assertIn("onMonsterBtn", log)

    def test_entry_grants_the_level_that_five_feedings_earned(self):
        top = self.monster("m3")["max_lev"]
        self.own({"m1": 1, "m3": 1}, monster_level_info={"m1": fed(2, 5), "m3": fed(top, 5)})
        self.play(TO_COLLECTION + "until text Lv.3\nuntil text 2/12\n")
        self.assert_saved(self.uploaded(), monster_level_info={"m1": fed(3), "m3": fed(top, 5)})

    def test_a_drag_scrolls_to_the_last_stage_without_opening_a_card(self):
        self.own({"m9": 1, "m96": 1})
        self.play(TO_COLLECTION + "drag 86 300 86 780 0.1\nwait 0.6\n" * 9 + """
            wait 2
            press onMonsterBtn m96
            until text Midnight King
        """)

    def test_a_dungeon_defeat_leads_to_feeding_the_suggested_monster(self):
        force_find(self.game_data, "enemy", dungeon=1)
        self.game_data["dungeonmonster"]["data"]["enemy1"].update(hp=9999, attack=9999)
        self.own({"m3": 1}, level=4, food=50)
        self.play(TO_COLLECTION + """
            press onDungeon
            back                # closes only the menu
            press onDungeon
            wait 0.3
            tap 320 690
            until scene DungeonPrepareScene
            press onStart
            until scene SearchScene
            press onSearch
            until text fight with Butter Kick
            wait 1
            press onClick
            until scene CollectionScene
            press onFeed
        """)
        self.assert_saved(self.record(), monster_level_info={"m3": fed(1, 1)})

    # --- The detail view

    def test_feeding_up_to_the_top_level(self):
        self.monster("m1").update(max_lev=3, attack=1000, grow_mul=150)
        self.game_data["monster"]["food"] = [2, 3, 7]
        self.own({"m1": 1}, food=100)
        self.play(detail("m1") + FIVE_FEEDINGS + """
            press onFeed        # ignored while the level-up plays
            until text 1500
            wait 1.6
        """ + FIVE_FEEDINGS + """
            until text 2250
            wait 1.6
            tap 550 338         # the feed button is off for good
            press onBack
            until text Lv.3
        """)
        self.assert_saved(self.record(), food=75, monster_level_info={"m1": fed(3, 5)})
        self.assert_saved(self.uploaded(), food=75)

    def test_a_level_up_stays_with_its_monster(self):
        self.monster("m3").update(attack=1000, grow_mul=150)
        self.own({"m1": 1, "m3": 1, "m5": 1}, food=100, monster_level_info={"m3": fed(1, 4), "m5": fed(3, 4)})
        self.play(detail("m1") + SWIPE_TO_NEXT + "press onFeed\n" + SWIPE_TO_NEXT + """
            until text 1500
            until text Butterbun
            wait 1.6
        """ + SWIPE_TO_NEXT + """
            press onFeed
            back                # before the level-up has shown
            until text Lv.2
            until text Lv.4
        """)
        self.assert_saved(self.record(), monster_level_info={"m3": fed(2), "m5": fed(4)})

    def test_swipes_pass_through_the_collected_monsters_to_a_new_leader(self):
        self.own({"m1": 1, "m5": 1, "m13": 1})
        self.play(detail("m1") + SWIPE_TO_PREVIOUS + """
            drag 400 560 326 560 0.1    # too short
            until text Clovie
        """ + SWIPE_TO_NEXT * 3 + """
            until text Capkin
            press onPrevious
            press onLeader
        """)
        self.assert_saved(self.record(), leader="m5")

    def test_food_is_bought_with_gold_and_gold_with_money(self):
        basket = self.game_data["item"]["data"]["i999"]
        self.own({"m1": 1}, food=0, gold=basket["gold"] + 7)
        self.play(detail("m1") + "press onFeed\nanswer 1\npress onFeed\nanswer 0\nwait 0.1\n")
        self.assert_saved(self.uploaded(), food=basket["count"], gold=7, monster_level_info={})
        self.assertIn(["buy_food"], self.host_calls("sendLog"))

        self.set_record(food=0)
        self.play(detail("m1") + """
            press onFeed
            answer 0
            until text 100,000
            back                # closes the gold packs
            until text Clovie
            back
            until text Monster Album
        """)
        self.assert_saved(self.record(), food=0, gold=7)

    def test_selling_keeps_the_last_copy_and_ends_the_tutorial(self):
        self.own({"m1": 2}, gold=0)
        self.play(detail("m1") + """
            press onSell
            answer 1
            press onSell
            answer 0
            wait 0.1
            tap 290 58          # the sell button is off
            back
            until text x1
        """)
        self.assertEqual(len(self.boxes("Clovie")), 2)
        self.assert_saved(self.uploaded(), collectedMonsters={"m1": 1}, gold=self.monster("m1")["sell_price"])
        self.assertTrue(self.read("defaults.json")["did_show_tutorial_sell_monster"])

    def test_the_board_page_is_about_the_shown_monster(self):
        self.own({"m1": 1, "m3": 1})
        self.play(detail("m3") + "press onBoard\ndismiss\npress onBack\n")
        (page,) = self.host_calls("showBoardPage")
        pictures = "https://content.quimbo.example/appdata/revadevirivir/res/"
        self.assertEqual(page[:5] + page[6:],
                         ["quimbo3_monster", "m3", "Butterbun", pictures + "m3.png", False, "Lv.2", pictures + "m1.png"])

    # --- Evolution

    def test_each_grade_evolves_at_its_own_cost(self):
        for uid, evolved, copies, copies_left, stones_left in (("m1", "m2", 5, 1, (1, 5, 4, 2)),
                                                               ("m9", "m10", 5, 3, (1, 1, 3, 2)),
                                                               ("m11", "m12", 2, 1, (1, 1, 1, 1))):
            with self.subTest(uid):
                self.own_evolvable(uid, copies, inventory=STONES, gold=self.monster(uid)["evolution_price"] + 3)
                self.play(evolution(uid) + f"""
                    press onEvolution
                    back        # does nothing now
                    wait 3
                    press onClose
                    until text {self.monster(evolved)["day_mention"]}
                    back
                    until text 2/12
                    press onMonsterBtn {evolved}
                """)
                self.assert_saved(self.uploaded(), collectedMonsters={uid: copies_left, evolved: 1}, gold=3,
                                  inventory=dict(zip(STONES, stones_left)))
                self.assertIn(["evolution"], self.host_calls("sendLog"))

    def test_closing_the_game_on_the_result_keeps_the_evolved_monster(self):
        self.own_evolvable("m1", 6, inventory=STONES, gold=self.monster("m1")["evolution_price"])
        self.play(evolution("m1") + "press onEvolution\nbackground 400\n")
        self.play(TO_HUB)
        self.assert_saved(self.record(), collectedMonsters={"m1": 1, "m2": 1}, gold=0)

    def test_evolution_is_refused_below_the_top_level_and_without_copies(self):
        self.own({"m1": 5, "m3": 4}, monster_level_info={"m3": fed(self.monster("m3")["max_lev"], 5)}, gold=0)
        self.play(evolution("m1") + "until text top level\nanswer 0\n" + SWIPE_TO_NEXT + """
            press onEvolution
            until text 4/5
            press onEvolution
            until text more copies
            answer 0
            back                # closes only the dialog
            press onLeader
        """)
        self.assert_saved(self.record(), collectedMonsters={"m1": 5, "m3": 4}, leader="m3")

    def test_missing_gold_and_stones_are_bought_without_leaving_the_dialog(self):
        self.monster("m1")["evolution_price"] = 1500
        self.own_evolvable("m1", 5, inventory={"i2001": 1}, gold=0)
        self.play(evolution("m1") + """
            until text 1,500
            press onEvolution
            until text enough gold
            answer 0
            wait 0.3
            press onClick 1003
            answer 0
            wait 0.3
            dismiss
            back
            press onEvolution
            until text enough evolution stones
            answer 0
            wait 0.3
            press onClick 10000
            answer 0
            wait 0.3
            dismiss
            back
            press onEvolution
        """)
        self.assert_saved(self.record(), collectedMonsters={"m1": 1, "m2": 1}, gold=8500)

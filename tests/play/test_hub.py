"""The hub: entering stages and dungeons, its panels and the back key."""

from game import TO_HUB, PlayTest

HALF_BROKEN_EGG = {"egg_id": "egg2", "damaged": 10, "stage": 2, "stage_id": "stage2", "elapsed_time": 1, "isRare": 0}



class Stages(PlayTest):
    def test_a_locked_stage_says_why(self):
        self.set_record(level=4)
        self.game_data["stage"]["order"].remove("stage3")
        self.play(TO_HUB + """
            press onStageBtn 2
            until text Mushroom Wood opens at level 5
            dismiss
            press onStageBtn 3
            until text isn't open yet
            dismiss
            press onStageBtn 1
            until scene SearchScene
        """)

    def test_zombie_road_keeps_its_hours(self):
        self.set_record(level=55)
        self.game_data["stage"]["data"]["stage8"].update(open_time="120000", close_time="183000")
        for now in ("20260105115800", "20260105190000"):
            self.play(TO_HUB + "press onZombieRoad\nuntil text from 12 PM through 6 PM", now=now)
        self.play(TO_HUB + "press onZombieRoad\nuntil scene SearchScene", now="20260105185800")

    def test_a_drag_over_a_stage_scrolls_to_the_far_ones(self):
        self.set_record(level=44)
        self.play(TO_HUB + """
            drag 480 300 20 300 0.5
            wait 1.5
            until scene MapScene
            drag 600 480 100 480 0.5
            wait 1.5
            press onStageBtn 7
            until scene SearchScene
        """)

    def test_a_saved_egg_comes_before_any_other_stage(self):
        self.set_record(playing_game_data=HALF_BROKEN_EGG, isplaying=1)
        self.play(TO_HUB + """
            press onStageBtn 1
            until text half cracked in Mushroom Wood
            answer 1
            wait 0.5
            press onStageBtn 3
            wait 0.1
            answer 0
            until scene GameScene
        """)
        self.play(TO_HUB + "press onStageBtn 2\nuntil scene GameScene")
        self.assertEqual(self.boxes(), [])

    def test_an_egg_saved_before_the_first_run_is_dropped_once(self):
        self.set_record(playing_game_data=HALF_BROKEN_EGG, isplaying=1)
        self.set_defaults(deleted_old_data=False)
        self.play(TO_HUB)
        self.assertEqual((self.record()["playing_game_data"], self.record()["isplaying"]), ({}, 0))
        self.assertIs(self.read("defaults.json")["deleted_old_data"], True)

        self.set_record(playing_game_data=HALF_BROKEN_EGG, isplaying=1)
        self.play(TO_HUB)
        self.assertEqual(self.record()["playing_game_data"], HALF_BROKEN_EGG)

    def test_a_saved_egg_without_a_stage_is_dropped(self):
        self.set_record(playing_game_data={"egg_id": "egg2", "damaged": 10}, isplaying=1)
        self.play(TO_HUB + "press onStageBtn 1\nuntil scene SearchScene")
        self.assertEqual(self.record()["playing_game_data"], {})


class Panels(PlayTest):
    def test_dungeons_need_a_level_and_list_the_newest_first(self):
        self.set_record(level=3)
        self.play(TO_HUB + "press onDungeon\nuntil text Dungeons open at level 4")
        self.set_record(level=12, cleared_dungeons=["dungeon1"])
        self.play(TO_HUB + """
            press onDungeon
            until text Root Cellar
            wait 0.3
            tap 320 690
            until scene DungeonPrepareScene
            until text Spore Hollow
        """)

    def test_one_panel_at_a_time_and_back_closes_it_first(self):
        self.set_record(level=4)
        for first in ("onDungeon", "onAchievement"):
            self.play(TO_HUB + f"""
                press {first}
                wait 0.3
                press onAchievement
                press onDungeon
                press onCollection
                press onEquip
                wait 0.5
                back
                back
                until text Leave the game?
                answer 1
                press onGameCenter
            """)
            self.assertEqual(len(self.boxes()), 1)
            self.assertEqual(len(self.host_calls("showGameCenter")), 1)
            self.assertEqual(self.host_calls("terminateApp"), [])

    def test_leaving_is_confirmed(self):
        self.play(TO_HUB + "wait 0.2\ndismiss\nback\nanswer 0\nwait 0.2")
        self.assertEqual(len(self.host_calls("terminateApp")), 1)

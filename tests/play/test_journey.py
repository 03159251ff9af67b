"""One new player's first evening, on the shipped data and from an empty data folder.

The player reacts to what the screen shows, so the journey holds for any seed (QUIMBO_SEED) and any sane balance.
"""

import os
import shutil

from game import TO_HUB, PlayTest
from session import Session

SEED = int(os.environ.get("QUIMBO_SEED", 1))
TEN_TAPS = "tap 320 440\nwait 0.15\n" * 10
DUNGEON_LEVEL = 4


class Journey(PlayTest):
    def test_a_new_player_from_the_title_to_a_dungeon_and_a_restart(self):
        shutil.rmtree(self.data_dir)
        self.game_data = None
        with Session(self, seed=SEED) as self.game:
            self.take_the_welcome_gift()
            self.do_the_first_quest()
            self.draw_the_welcome_card()
            self.buy_the_paper_sword()
            self.explore_until(lambda: self.record()["level"] >= DUNGEON_LEVEL and self.record()["food"] >= 50)
            self.feed_the_leader()
            self.clear_the_first_dungeon()
            self.claim_an_achievement()
        self.find_everything_after_a_restart()

    # --- The chapters

    def take_the_welcome_gift(self):
        self.game.do(TO_HUB + "until text A welcome gift\ndismiss")
        self.assertNotEqual(self.record()["inventory"], {})

    def do_the_first_quest(self):
        self.enter_the_meadow()
        self.game.do("press onSearch\nuntil text A favour to ask")
        self.game.until(lambda: self.game.shows("150 GOLD") and self.game.offers("onReward"), self.take_a_turn)
        before = self.record()
        self.game.do("press onReward")
        self.assertEqual(self.record()["gold"], before["gold"] + 150)
        self.assertEqual(before["collectedMonsters"], {before["leader"]: 1})
        self.go_home()

    def draw_the_welcome_card(self):
        before = sum(self.record()["collectedMonsters"].values())
        self.game.do("""
            until text Lucky Cards
            wait 2
            tap 20 480
            wait 3.8
            tap 196 622
            until text You received
            dismiss
        """)
        self.assertEqual(sum(self.record()["collectedMonsters"].values()), before + 1)

    def buy_the_paper_sword(self):
        self.game.do("""
            press onEquip
            until scene StoreScene
            tap 242 525
            press onBuyEquip
            until text Paper Sword is yours
            dismiss
        """)
        self.assertEqual(self.record()["equipped"], "i2")
        self.go_home()

    def feed_the_leader(self):
        leader, food = self.record()["leader"], self.record()["food"]
        self.game.do(f"""
            press onCollection
            until scene CollectionScene
            press onMonsterBtn {leader}
            wait 0.4
        """ + "press onFeed\nwait 0.5\n" * 5 + "wait 2")
        self.go_home()
        self.assertEqual(self.record()["monster_level_info"][leader]["level"], 2)
        self.assertLess(self.record()["food"], food)

    def clear_the_first_dungeon(self):
        self.game.do("""
            press onDungeon
            until text Root Cellar
            wait 0.4
            tap 320 690
            until scene DungeonPrepareScene
            wait 0.5
            press onStart
            until scene SearchScene
        """)
        self.game.until(lambda: self.game.scene == "MapScene", self.take_a_turn, most=300)
        self.assertEqual(self.record()["cleared_dungeons"], ["dungeon1"])

    def claim_an_achievement(self):
        before = self.record()
        self.game.do("dismiss\npress onAchievement\nwait 0.5\ntap 300 565\nwait 0.5\nback")
        after = self.record()
        self.assertEqual(len(after["rewarded_achievement"]), 1)
        self.assertGreater(after["gold"] + after["food"], before["gold"] + before["food"])

    def find_everything_after_a_restart(self):
        def progress(record):
            return {key: record[key] for key in (
                "level", "exp", "gold", "food", "collectedMonsters", "monster_level_info", "leader", "boughtItems",
                "equipped", "inventory", "cleared_dungeons", "rewarded_achievement", "break_egg_count")}

        left = self.record()
        with Session(self, now="20260105150000") as game:
            game.do(TO_HUB + "wait 1")
            self.assertIsNone(game.dialog)
            self.assertFalse(game.shows("Lucky Cards"))
            self.assertIn(str(left["gold"]), game.texts)
        self.assertEqual(progress(self.record()), progress(left))
        self.assertEqual(progress(self.uploaded()), progress(left))

    # --- Habits

    def enter_the_meadow(self):
        self.game.do("press onStageBtn 1\nuntil scene SearchScene")

    def explore_until(self, done):
        self.enter_the_meadow()
        self.game.until(lambda: done() and self.game.offers("onSearch"), self.take_a_turn, most=600)
        self.go_home()

    def go_home(self):
        self.game.until(lambda: self.game.scene == "MapScene", lambda: self.take_a_turn(leaving=True))

    def take_a_turn(self, leaving=False):
        """Does what the screen asks for; when it asks for nothing, walks on or goes back."""
        game = self.game
        asked = [button for button in ("onAccept", "onReward", "onContinue") if game.offers(button)]
        if game.dialog is not None:
            rest = "background 1800" if "stamina" in game.dialog else ""
            game.do(f"dismiss\n{rest}")
        elif asked:
            game.do(f"press {asked[0]}\nwait 0.6")
        elif game.scene in ("GameScene", "DungeonScene"):
            game.do(TEN_TAPS)
        elif leaving:
            game.do("back\nwait 1")
        elif game.offers("onClose"):
            game.do("press onClose")
        elif game.offers("onSearch"):
            game.do("press onSearch\nwait 2.2")
        else:
            game.do("wait 1")

"""Random play with chat on, from fresh, poor and rich records: nothing may crash, complain or stop taking input.

The long run, in this folder, which also lists what the monkey never met:
    QUIMBO_BUILD=$PWD/../../build/asan ASAN_OPTIONS=handle_segv=0:detect_leaks=0 \\
    QUIMBO_MONKEY_STEPS=200000 python3 -m unittest test_monkey
QUIMBO_SEED is the seed of its first launch, and decides the record, the language and the hour.
"""

import collections
import os
import random
import re
import shutil

from game import ROOT, TO_HUB, PlayTest
from session import Session

STEPS = int(os.environ.get("QUIMBO_MONKEY_STEPS", 0))
FIRST_SEED = int(os.environ.get("QUIMBO_SEED", 1))
STEPS_A_ROUND, ROUNDS_A_LAUNCH = (250, 8) if STEPS else (150, 2)
LAUNCHES = -(-STEPS // (STEPS_A_ROUND * ROUNDS_A_LAUNCH)) or 3

WAYS_OUT = ("onClose", "onBtnClose", "onDialogClicked", "onCancel", "onReward", "onSkip", "onMenuBtn 3", "onMenu",
            "onBack", "onStart", "onEquip")
LEADS = [
    [],
    ["press onStageBtn 1", "press onSearch"],
    ["press onCollection", "press onMonsterBtn"],
    ["press onCollection", "press onMonsterBtn m1", "press onEvolution"],
    *[["press onDungeon", f"tap 320 {row}", "press onStart", "press onSearch"] for row in (690, 540, 390)],
]
"""From the hub to where a round starts: left to itself, a monkey seldom gets that far."""


class Monkey(PlayTest):
    def test_random_play_breaks_nothing_and_never_gets_stuck(self):
        self.met = collections.Counter()
        self.game_data["setting"]["interstital_ad_count"] = 3  # or it would never walk long enough for a break
        for seed in range(FIRST_SEED, FIRST_SEED + LAUNCHES):
            with self.subTest(seed=seed):
                self.launch(seed)
        if STEPS:
            self.report()

    def launch(self, seed):
        dice = random.Random(seed)
        shutil.rmtree(self.data_dir)
        [self.be_new, self.be_poor, self.be_rich][seed % 3](dice)
        self.set_defaults(chat_on=True, has_been_checked_social_eligible=True)
        now = "20260105" + dice.choice(["120000", "175500", "200000", "235500"])
        with Session(self, "--lang", dice.choice(["en", "ko", "ja"]), seed=seed, now=now, chat_host=None) as game:
            # Not always from the title, where it would switch the chat off every other time.
            game.do(TO_HUB if seed % 4 else "until scene IntroScene")
            for number in range(ROUNDS_A_LAUNCH):
                game.do(f"monkey {STEPS_A_ROUND}")
                self.met["steps"] += STEPS_A_ROUND
                self.met["steps with chat on"] += STEPS_A_ROUND * self.read("defaults.json")["chat_on"]
                self.met[f"way out of {game.scene or 'a scene change'}"] += 1
                self.find_the_way_out(game, by_key=number % 2 == 1)
                self.lead(game, dice.choice(LEADS))
        self.take_stock(game.log)
        self.check_the_record()

    def lead(self, game, steps):
        for step in steps:
            game.do("dismiss")
            if step.startswith("tap") or game.offers(step.removeprefix("press ")):
                game.do(f"{step}\nwait 0.6")

    def check_the_record(self):
        record = self.record()
        amounts = [record[key] for key in ("gold", "food", "exp", "stamina", "item_remaining_i18")]
        self.assertGreaterEqual(min(amounts + list(record["inventory"].values())), 0, record)
        self.assertIn(record["equipped"], record["boughtItems"])
        self.assertIn(record.get("leader", ""), ["", *record["collectedMonsters"]])

    # --- The records

    def be_new(self, dice):
        pass

    def be_poor(self, dice):
        """For the refusals and the defeats."""
        self.set_record(level=dice.choice([2, 9, 30, 61]), exp=1, gold=dice.choice([0, 300]), stamina=8,
                        item_remaining_i18=0, leader="m1", collectedMonsters={"m1": 2, "m2": 1, "m7": 1},
                        cleared_dungeons=self.game_data["dungeon"]["order"][:dice.randint(0, 8)])

    def be_rich(self, dice):
        monsters = self.game_data["monster"]["data"]
        owned = ["m1", *dice.sample(sorted(monsters), dice.choice([20, len(monsters)]))]
        weapons = self.game_data["item"]["order"][:dice.choice([4, 10, 14, 17])]
        levels = {uid: {"level": monsters[uid]["max_lev"] - dice.choice([0, 0, 1]), "feed_count": 4} for uid in owned}
        self.set_record(level=dice.choice([20, 61, 99]), exp=1, gold=5_000_000, food=500_000, stamina=100,
                        leader="m1", collectedMonsters=dict.fromkeys(owned, 12), monster_level_info=levels,
                        boughtItems=weapons, equipped=weapons[-1], break_egg_count_achievement=500,
                        inventory={f"i{2000 + tier}": 50 for tier in range(4)},
                        cleared_dungeons=self.game_data["dungeon"]["order"][:dice.randint(0, 8)])

    # --- Whether it still takes input

    def find_the_way_out(self, game, by_key):
        """From wherever the monkey stopped, a sensible player must get through the hub to the store and back.

        By touch alone, which finds a forgotten blocker, or with the back key wherever the screen heeds it.
        """
        turns = iter(range(1000))

        def turn():
            count = next(turns)
            button = next((shown for shown in game.buttons for way in WAYS_OUT
                           if f"{shown} ".startswith(f"{way} ")), None)
            if game.dialog is not None:
                game.do("answer 0" if game.scene == "SearchScene" else "dismiss")  # a dungeon asks before it is left
            elif by_key and count % 4 != 3 and (game.scene not in ("IntroScene", "MapScene") or count == 0):
                game.do("back")
            elif game.scene == "DungeonScene" and not button:
                game.do("tap 320 500\n" * 10 + "wait 5")
            elif game.scene == "MapScene" and count % 4 == 3:
                game.do("tap 196 700")  # a lucky card, and open sea on the map
            elif button:
                game.do(f"press {button}")
            game.do("wait 1")

        game.do("wait 1")
        game.until(lambda: game.scene == "MapScene", turn, most=200)
        game.until(lambda: game.scene == "StoreScene", turn, most=60)
        game.until(lambda: game.scene == "MapScene", turn, most=10)

    # --- What it met

    def take_stock(self, log):
        for line in log:
            if match := re.match(r"D/(layout|button): (\S+)", line):
                self.met[match[2]] += 1

    def report(self):
        layouts = sorted((ROOT / "content" / "layouts").glob("*/*.lyti"))
        texts = "".join(layout.read_text() for layout in layouts)
        wanted = {f"{layout.parent.name}/{layout.name}" for layout in layouts}
        wanted = {name for name in wanted if f'"{name}"' not in texts and "styles" not in name}  # parts of others
        wanted |= set(re.findall(r'"selector": "(\w+)"', texts))
        print(f"\nmet: {dict(sorted(self.met.items()))}\nnever met: {sorted(wanted - self.met.keys())}")

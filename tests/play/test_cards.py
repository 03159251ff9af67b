"""The hub's event cards."""

import subprocess
import time

from game import TO_HUB, PlayTest
from walks import TO_STAGE, WALK, force_find

CARDS = ["196 622", "444 622", "196 304", "444 304"]
SHUFFLE = """
    dismiss
    until text Lucky Cards
    wait 2
    tap 20 480
    wait 3.8
"""


def event(kind, entries, event_id=7):
    return {"id": event_id, "desc": {"type": kind, "title.en": "A present", "list": entries}}


def prizes(winner, count=4, **fields):
    """Entries of which that one is sure to win."""
    return [{"prob": 100 * (i == winner), "amount": 100 + i, "text.en": f"prize {i}", **fields} for i in range(count)]


def take(card, reward):
    return SHUFFLE + f"tap {CARDS[card]}\nuntil text You received {reward}\nanswer 0\n"


class Cards(PlayTest):
    def prepare(self, *events):
        self.set_record(exp=1, gold=5, did_receive_elemetal_gift=1, inventory={})
        self.write("service/events.json", list(events))

    def test_a_card_of_each_kind_is_granted_once_and_uploaded(self):
        monsters = [{"prob": 0, "monster_id": "m1"}] * 3 + [{"prob": 100, "monster_ids": ["nobody", "m11"]}]
        self.prepare(event("gold", prizes(2, image="reward_gold.png"), 1),
                     event("food", prizes(5, count=6, image="reward_food.png"), 2),
                     event("elemental", prizes(0, image="evol_item_elemental_02.png", itemId="i2001"), 3),
                     event("monster", monsters, 4))
        again = "press onStageBtn 1\nuntil scene SearchScene\nback\nuntil scene MapScene\n"
        self.play(TO_HUB + "".join(take(card, reward) + again
                                   for card, reward in enumerate(["prize 2", "prize 5", "prize 0", "Fernfawn"])))
        held = self.uploaded()
        self.assertEqual([held[key] for key in ("gold", "food", "inventory", "collectedMonsters")],
                         [107, 105, {"i2001": 1}, {"m11": 1}])
        self.assertEqual(self.read("service/events.json"), [])
        self.assertEqual(self.host_calls("sendLog").count(["push_reward"]), 4)

    def test_a_new_player_gets_the_welcome_gift_after_the_first_walk(self):
        (self.data_dir / "service" / "events.json").unlink()
        force_find(self.game_data, "gold")
        self.play(TO_STAGE + WALK + "back\nuntil scene MapScene\n" + take(1, ""))
        self.assertEqual(list(self.record()["collectedMonsters"].values()), [1])
        self.assertEqual(self.read("service/events.json"), [])

    def test_only_a_tap_on_a_dealt_and_shuffled_card_claims(self):
        self.prepare(event("gold", prizes(0)))
        self.play(TO_HUB + f"""
            tap {CARDS[0]}  # still being dealt
            wait 2
            tap {CARDS[0]}  # shuffles
            wait 1
            tap {CARDS[0]}
            wait 3
            tap 320 463     # between the cards
            press onCollection  # hidden beneath them
            wait 1
            until scene MapScene
        """)
        self.assertEqual(self.host_calls("eventApply"), [])

    def test_unsound_events_are_passed_over_and_a_bare_one_still_pays(self):
        bare = event("gold", [{"amount": 1, "image": "lost.png"}, {}, {}, {"amount": 60}], 9)
        self.prepare({"id": 1}, {"desc": event("gold", prizes(0))["desc"]}, event("hats", prizes(0), 2),
                     event("gold", prizes(0, count=3), 3), event("gold", prizes(0) + ["text"], 4),
                     event("monster", prizes(0, monster_id="m1") + [{"monster_id": "nobody"}], 5),
                     event("monster", prizes(0, monster_ids=[]), 6), bare)
        self.play(TO_HUB + take(0, ""))
        self.assertEqual(self.host_calls("eventApply"), [[9]])
        self.assertEqual(self.record()["gold"], 65)

    def test_a_failed_claim_grants_nothing_and_frees_the_hub(self):
        self.prepare(event("gold", prizes(0)))
        shuffled = self.folder / "shuffled.png"
        with subprocess.Popen(self.command(), stdin=subprocess.PIPE, stderr=subprocess.PIPE, text=True) as game:
            game.stdin.write(TO_HUB + SHUFFLE + f"shot {shuffled}\n")
            game.stdin.flush()
            while not shuffled.exists() and game.poll() is None:
                time.sleep(0.05)
            self.write("service/events.json", [])  # taken on another device meanwhile
            _, log = game.communicate(f"""
                tap {CARDS[2]}
                until text could not be claimed
                answer 0
                press onStageBtn 1
                until scene SearchScene
                back
                until scene MapScene
                press onStageBtn 1
                until scene SearchScene
            """)
        self.assertEqual(game.returncode, 0, log)
        self.assertEqual(self.record()["gold"], 5)

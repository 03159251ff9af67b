"""The record survives a sudden end and a full disk. QUIMBO_KILLS sets the count, and QUIMBO_SEED varies the play."""

import collections
import datetime
import json
import os
import random
import resource
import signal
import subprocess
import time

from game import NOON, TO_HUB, PlayTest
from walks import TO_STAGE, WALK, force_find

KILLS = int(os.environ.get("QUIMBO_KILLS", 6))
SEED = int(os.environ.get("QUIMBO_SEED", 1))
SAVE = b'"method":"setString","args":["userdata",'
PATIENCE = 120


class SurvivalTest(PlayTest):
    def setUp(self):
        super().setUp()
        self.set_record(level=12, exp=1, gold=50000, food=2000, stamina=500, did_receive_elemetal_gift=1,
                        collectedMonsters={f"m{number}": 3 for number in range(1, 13)})

    def stored(self):
        return (self.data_dir / "properties" / "userdata").read_text()

    def kill_during_play(self, dice, now):
        """Kills a monkey's game: while it starts, at any moment of play, or just as it begins to save."""
        log = self.folder / "host.log"
        log.write_text("")
        moment = dice.choices(["start", "play", "save"], [1, 4, 5])[0]
        saves_to_see = {"start": 0, "play": 1, "save": dice.randint(1, 8)}[moment]
        delay = dice.uniform(0, 0.002 if moment == "save" else 1)
        (self.folder / "script").write_text("monkey 1000000\n")
        command = self.command("--script", self.folder / "script", now=now, seed=dice.randrange(1 << 30))
        with open(self.folder / "errors", "w") as errors, open(log, "rb") as calls:
            game = subprocess.Popen(command, stdin=subprocess.DEVNULL, stderr=errors)
            try:
                seen, deadline = b"", time.monotonic() + PATIENCE
                while seen.count(SAVE) < saves_to_see and game.poll() is None and time.monotonic() < deadline:
                    seen += calls.read()
                    time.sleep(0.0005)
                time.sleep(delay)
            finally:
                game.kill()
                game.wait()
        self.assertEqual(game.returncode, -signal.SIGKILL, (self.folder / "errors").read_text())
        self.assertGreaterEqual(seen.count(SAVE), min(saves_to_see, 1), "the game never saved")
        log.write_bytes(log.read_bytes().rpartition(b"\n")[0])  # the last line may be cut short

    def assert_loaded(self, text):
        """The last launch took up this record, if it came far enough to save."""
        writes = self.host_calls("setString")
        self.assertNotIn("userdata_damaged", [key for key, _ in writes])
        before = json.loads(text)
        for after in [json.loads(value) for key, value in writes if key == "userdata"][:1]:
            self.assertGreaterEqual(after["level"], before["level"])
            self.assertGreaterEqual(after["gold"], before["gold"])
            self.assertLessEqual(before["collectedMonsters"].keys(), after["collectedMonsters"].keys())

    def test_a_kill_leaves_the_last_save_or_the_one_before(self):
        dice, tally = random.Random(SEED), collections.Counter()
        now = datetime.datetime.strptime(NOON, "%Y%m%d%H%M%S")
        for _ in range(KILLS):
            now += datetime.timedelta(hours=5)  # which brings back stamina
            at_launch = self.stored()
            self.kill_during_play(dice, f"{now:%Y%m%d%H%M%S}")
            self.assert_loaded(at_launch)
            # A call is logged before it is carried out, so the last one may not have been.
            saves = [at_launch] + [value for key, value in self.host_calls("setString") if key == "userdata"]
            self.assertIn(self.stored(), saves[-2:])
            for file in self.data_dir.rglob("*.json"):
                json.loads(file.read_text())
            tally.update({"kills": 1, "saves": len(saves) - 1, "left the last but one": self.stored() != saves[-1],
                          "left a half-done write": len(saves) > 1 and any(self.data_dir.rglob(".writing"))})
        at_launch = self.stored()
        self.play(TO_HUB, now=f"{now:%Y%m%d%H%M%S}")
        self.assert_loaded(at_launch)
        print(dict(tally))

    def play_on_a_full_disk(self, script):
        def fill_disk():
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_FSIZE, (16, 16))  # so that every write begins, and breaks off

        return subprocess.run(self.command("--host-log", os.devnull), input=script, text=True, capture_output=True,
                              preexec_fn=fill_disk, timeout=600)

    def test_a_full_disk_loses_nothing_that_was_saved_and_the_player_is_told(self):
        def files():
            return {file: file.read_bytes() for file in self.data_dir.rglob("*") if file.is_file()}

        force_find(self.game_data, "gold")
        before, gold = files(), self.record()["gold"]
        told = TO_STAGE.replace("dismiss", "until text Is the disk full?\ndismiss")
        result = self.play_on_a_full_disk(told + WALK + WALK + "background 1\n")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(files(), before)

        self.play(TO_STAGE + WALK)
        self.assertGreater(self.record()["gold"], gold)

"""Plays the real program by script, in a data folder of its own, and reads back what it saved."""

import json
import os
import pathlib
import re
import subprocess
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
BUILD = pathlib.Path(os.environ.get("QUIMBO_BUILD", ROOT / "build" / "release"))
NOON = "20260105120000"
NO_CHAT_SERVER = "127.0.0.1:1"

TO_TITLE = "until scene IntroScene\n"
TO_HUB = TO_TITLE + """
    wait 6.1
    press onStart
    until scene MapScene
"""
TO_COLLECTION = TO_HUB + """
    press onCollection
    until scene CollectionScene
"""


class PlayTest(unittest.TestCase):
    """Each `play` is one launch of the game; the data folder lasts for the test."""

    def setUp(self):
        self.folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory(prefix="quimbo-play-")))
        self.data_dir = self.folder / "data"
        self.game_data = json.loads((BUILD / "resources" / "game-data.json").read_text())
        """What the next launch gets from the patch service: edit it, or set it to a text, or to None for its own."""
        self.write("service/events.json", [])

    # --- Playing

    def command(self, *options, now=NOON, seed=1, chat_host=NO_CHAT_SERVER):
        """The command line of a launch that reads its script from standard input."""
        data = None if self.game_data is None else self.folder / "game-data.json"
        if data:
            data.write_text(self.game_data if isinstance(self.game_data, str) else json.dumps(self.game_data))
        settings = {"--data-dir": self.data_dir, "--game-data": data, "--host-log": self.folder / "host.log",
                    "--now": now, "--seed": seed, "--chat-host": chat_host, "--lang": "en", "--script": "-"}
        given = [str(word) for name, value in settings.items() if value is not None and name not in options
                 for word in (name, value)]
        return [str(BUILD / "quimbo-dungeon"), "--headless", *given, *map(str, options)]

    def play(self, script, *options, status=0, tolerate=None, **settings):
        """Runs the script and returns the log. Any warning or error in it fails, unless it matches `tolerate`."""
        (self.folder / "host.log").unlink(missing_ok=True)
        result = subprocess.run(self.command(*options, **settings), input=script, cwd=self.folder, text=True,
                                errors="replace", capture_output=True, timeout=600)
        self.assertEqual(result.returncode, status, result.stderr)
        complaints = [line for line in result.stderr.splitlines()
                      if re.match("[WE]/", line) and not (tolerate and re.search(tolerate, line))]
        self.assertEqual(complaints, [])
        return result.stderr

    # --- The player's files

    def read(self, name):
        return json.loads((self.data_dir / name).read_text())

    def write(self, name, content):
        path = self.data_dir / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(content if isinstance(content, str) else json.dumps(content))

    def record(self):
        """The saved player record."""
        return self.read("properties/userdata")

    def uploaded(self):
        """The player service's copy of the record."""
        return self.read("service/device.json")

    def set_record(self, **fields):
        """Changes the saved record and the service's copy; a new player is first taken to the hub to get one."""
        if not (self.data_dir / "properties" / "userdata").exists():
            self.play(TO_HUB)
        record = self.record() | fields
        self.write("properties/userdata", record)
        self.write("service/device.json", record)

    def set_defaults(self, **values):
        known = self.read("defaults.json") if (self.data_dir / "defaults.json").exists() else {}
        self.write("defaults.json", known | values)

    def host_calls(self, method):
        """The arguments of each call of a host method during the last launch."""
        lines = (self.folder / "host.log").read_text().splitlines()
        return [call["args"] for call in map(json.loads, lines) if call["method"] == method]

    def boxes(self, containing=""):
        """The texts of the last launch's message boxes."""
        return [args[1] for args in self.host_calls("showMsgBox") if containing in args[1]]

"""The chat as its players see it: nicknames, talk, channels, bans and announcements, on the bundled server."""

import select
import socket
import subprocess

from game import ROOT, TO_HUB, PlayTest
from session import Session
from walks import force_find

START = TO_HUB + "wait 0.2\ndismiss\n"
SETTLE = "wait 0.3\n"
"""A dialog's entrance, after which the window's buttons work."""
OPEN = "press onBtnChat\n" + SETTLE
CLOSE = "press onBtnClose\n"
CONFIRM = "press onDialogClicked\n" + SETTLE
WALK_TO_EGG = "press onStageBtn 1\nuntil scene SearchScene\npress onSearch\n"
BREAK_EGG = "until scene GameScene\ntap 320 400\nuntil text Continue\n"


def nickname(name):
    return f"press onBtnInput\ntype {name}\n" + CONFIRM


def say(text):
    return f"press onBtnChatInput\ntype {text}\n"


def move(channel):
    return f"press onBtnChInput\ntype {channel}\n"


class ChatPlayer(PlayTest):
    """The chat is on, lines stay on the bar, and the first walk finds an egg that one tap turns into a rare monster."""

    def setUp(self):
        super().setUp()
        self.set_defaults(has_been_checked_social_eligible=True, chat_on=True)
        force_find(self.game_data, "egg")
        self.game_data["stage"]["data"]["stage1"]["probs"][0]["rare_prob"] = 0
        self.game_data["egg"]["egg1"] = {"hp": "1", "monsters": [{"uid": "m9", "prob": 1000}]}
        self.game_data["monster"]["data"]["m9"].update(grade="R", name="Glimmer")
        self.game_data["setting"]["chat_force_display_system_message"] = 600


class TwoPlayers(PlayTest):

    def start_server(self):
        server = self.enterContext(subprocess.Popen(["node", ROOT / "host/chat-server/server.js", "--port", "0"],
                                                    stdout=subprocess.PIPE, text=True))
        self.addCleanup(server.kill)
        return server.stdout.readline().split()[-1]

    def join(self, *names):
        """A game for each name, with its window open in channel 1."""
        chat_host = self.start_server()
        players = []
        for seed in range(1, len(names) + 1):
            player = ChatPlayer()
            player.setUp()
            self.addCleanup(player.doCleanups)
            players.append(self.enterContext(Session(player, "--realtime", chat_host=chat_host, seed=seed)))
        for name, player in zip(names, players):
            player.do(START + OPEN + nickname(name) + "until text Welcome to channel 0001")
        return players

    def test_two_players_talk_move_channel_and_ban(self):
        ann, bom = self.join("Ann%s", "봄이")
        ann.do(say("hello 😀 %n shit"))
        bom.do("until text [Ann%s] hello 😀 %n ****\n" + say("안녕하세요"))
        ann.do("until text [봄이] 안녕하세요")

        # A line that got through would push Ann's own off her bar.
        def assert_unheard(own_line, other_line):
            ann.do(say(own_line) + f"until text {own_line}\n" + CLOSE)
            bom.do(say(other_line) + f"until text {other_line}")
            ann.do(f"wait 0.5\nuntil text {own_line}\n" + OPEN)

        ann.do(move(42) + "until text Welcome to channel 0042\nuntil text Ch. 42")
        assert_unheard("alone now", "anybody there")
        bom.do(move(42) + "until text Ch. 42\n" + say("found you"))
        ann.do("until text [봄이] found you\n" + say("/ban 봄이") + "until text Blocked: 봄이")
        assert_unheard("peace at last", "buy my eggs")
        ann.do(say("/unban 봄이") + "until text Unblocked: 봄이")
        bom.do(say("sorry"))
        ann.do("until text [봄이] sorry")

    def test_two_players_see_each_others_rare_catches(self):
        ann, bob = self.join("Ann", "Bob")
        ann.do(CLOSE + WALK_TO_EGG + BREAK_EGG)
        bob.do("until text Ann caught Glimmer!\n" + CLOSE + WALK_TO_EGG + BREAK_EGG)
        ann.do("until text Bob caught Glimmer!")


class OnePlayer(ChatPlayer):

    def test_with_chat_off_a_rare_catch_connects_to_nothing(self):
        listener = self.enterContext(socket.create_server(("127.0.0.1", 0)))

        def connects(steps):
            self.play(steps + "wait 2\n", "--realtime", chat_host="%s:%d" % listener.getsockname())
            return bool(select.select([listener], [], [], 0)[0])

        self.set_defaults(chat_on=False)
        self.assertFalse(connects(START + OPEN + "until text Chat is switched off\ndismiss\n" + WALK_TO_EGG + BREAK_EGG))
        self.assertEqual(self.record()["collectedMonsters"], {"m9": 1})
        self.set_defaults(chat_on=True)
        self.assertTrue(connects(START))

    def test_a_nickname_is_checked_and_then_uploaded(self):
        self.set_record(gold=500)  # a record that is still fresh is never uploaded
        self.play(START + OPEN + "back\n" + OPEN
                  + nickname("가") + "until text too short\n" + CONFIRM
                  + nickname("oshito") + "until text isn't allowed\n" + CONFIRM
                  + "press onBtnInput\ntype Mo ss\nuntil text can't have spaces\n" + SETTLE + CONFIRM
                  + "until text Tap to type\n" + nickname("Mossy-the-Magnificent") + CLOSE + OPEN + CLOSE)
        identifier, *_, name = self.uploaded()["chat_userinfo"]
        self.assertEqual((name, identifier != 0), ("Mossy-the-Ma", True))

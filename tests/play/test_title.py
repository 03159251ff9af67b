"""The title screen: the boot, its failures, the settings and the exit box."""

from game import TO_HUB, TO_TITLE, PlayTest

READY = TO_TITLE + "wait 1.6\n"
MUSIC, SOUND, CHAT, TERMS = (f"press onClick {tag}\n" for tag in (2001, 2002, 2007, 2009))
SETTINGS = "press onSetting\nwait 0.3\n"
LOG_IN_AND_OUT = """
    press onFacebook
    wait 0.1
    answer 0
    wait 0.5
    dismiss
    press onFacebook
    until text Log out of Facebook?
    answer 0
"""


class Title(PlayTest):

    def test_start_answers_once_the_cover_is_gone(self):
        for language, seconds in (("en", 1.5), ("ko", 6)):
            for wait, patches in ((seconds - 0.15, 0), (seconds + 0.1, 1)):
                with self.subTest(language=language, wait=wait):
                    self.play(f"{TO_TITLE}wait {wait}\npress onStart\n", "--lang", language)
                    self.assertEqual(len(self.host_calls("initPatcher")), patches)

    def test_first_boot_reaches_the_hub_with_a_saved_and_uploaded_record(self):
        self.play(TO_HUB, "--size", "480x720")
        self.assertEqual(self.record()["level"], 1)
        self.assertEqual(self.uploaded()["level"], 1)
        self.assertIs(self.read("defaults.json")["chat_on"], False)

    def test_bad_game_data_stops_the_boot_and_spares_the_record(self):
        self.write("properties/userdata", {"level": 7})
        for self.game_data in ("", '{"level": [', "[1]"):
            with self.subTest(self.game_data):
                self.play(READY + """
                    press onStart
                    until text Unknown Error. Please, restart.
                    answer 0
                    background 600
                    wait 2
                    until scene IntroScene
                    back
                    until text Leave the game?
                """, tolerate="(?i)json|game data")
                self.assertEqual(self.record(), {"level": 7})
                self.assertFalse((self.data_dir / "service/device.json").exists())

    def test_damaged_record_is_announced_and_kept(self):
        self.write("properties/userdata", '{"level": 4')
        self.play(TO_HUB + "until text could not be read\nanswer 0\n", tolerate="(?i)json|record")
        self.assertEqual((self.data_dir / "properties/userdata_damaged").read_text(), '{"level": 4')
        self.assertEqual(self.record()["level"], 1)

    def test_settings_are_stored_and_block_the_start_button(self):

        def switches():
            defaults = self.read("defaults.json")
            return [defaults.get(key, False) for key in ("mute_bg", "mute_fx", "chat_on")]

        self.play(READY + SETTINGS + MUSIC + TERMS + CHAT + "answer 0\npress onStart\nwait 0.2\n")
        self.assertEqual(switches(), [True, False, True])
        self.assertEqual(self.host_calls("initPatcher"), [])
        self.assertTrue(self.host_calls("openWebPage")[0][0].endswith("/terms_en"))

        self.play(TO_TITLE + SETTINGS + MUSIC + SOUND + CHAT + TERMS + "press onClose\n", "--lang", "ko")
        self.assertEqual(switches(), [False, True, False])
        self.assertTrue(self.host_calls("openWebPage")[0][0].endswith("/terms"))

    def test_chat_stays_off_when_the_host_refuses(self):
        self.play(READY + SETTINGS + CHAT + "answer 1\nuntil text Chat is not available\n")
        self.assertIs(self.read("defaults.json")["chat_on"], False)

    def stored_nickname(self):
        identifier, *_, name = self.record()["chat_userinfo"]
        return name, identifier != 0

    def test_stored_nickname_is_checked_again_at_boot(self):
        for stored, kept in ((" Mo ss", "Moss"), ("가", "")):
            with self.subTest(stored):
                self.set_record(chat_userinfo=[5, 0, 0, False, stored])
                self.play(TO_HUB)
                self.assertEqual(self.stored_nickname(), (kept, bool(kept)))

    def test_a_forbidden_stored_nickname_is_caught_once_the_chat_has_its_words(self):
        # The words come with the chat's first connection, just after the check of the first boot.
        self.set_record(chat_userinfo=[5, 0, 0, True, "Fuckle"])
        self.set_defaults(has_been_checked_social_eligible=True, chat_on=True)
        for boots, kept in ((TO_HUB, ("Fuckle", True)), (TO_HUB + LOG_IN_AND_OUT + TO_HUB, ("", False))):
            self.play(boots)
            self.assertEqual(self.stored_nickname(), kept)

    def test_exit_box_ends_the_game_only_on_ok(self):
        for button, exits in ((1, 0), (0, 1)):
            self.play(f"{READY}back\nuntil text Leave the game?\nanswer {button}\nwait 0.1\n")
            self.assertEqual(len(self.host_calls("terminateApp")), exits)

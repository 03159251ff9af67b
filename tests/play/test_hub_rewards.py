"""What the hub hands out: achievement rewards, coupons, the welcome gift and the reward for linking an account."""

from game import TO_HUB, PlayTest

OPEN_ACHIEVEMENTS = "press onAchievement\nwait 0.3\n"
LINK = "press onFacebook\nwait 0.1\nanswer 0\nwait 0.5\n"


def tap_row(row):
    return f"tap 300 {565 - 107 * row}\nwait 0.1\n"


def redeem(*codes):
    return "".join(f"press onCouponBtn\nwait 0.1\ntype {code}\nwait 0.1\ndismiss\n" for code in codes)


class Rewards(PlayTest):
    def test_an_achievement_pays_once_and_then_moves_to_the_end(self):
        self.set_record(break_egg_count_achievement=29)
        self.play(TO_HUB + OPEN_ACHIEVEMENTS + tap_row(0) + tap_row(0) + tap_row(1) + "press onClose\n" +
                  OPEN_ACHIEVEMENTS + tap_row(1))
        for record in (self.record(), self.uploaded()):
            self.assertEqual((record["rewarded_achievement"], record["gold"], record["food"]),
                             (["eggs3", "eggs10"], 100, 150))
        self.assertEqual(self.host_calls("sendLog").count(["achievement_complete"]), 2)

    def test_the_welcome_gift_comes_once(self):
        self.play(TO_HUB + "until text A welcome gift")
        self.play(TO_HUB + "wait 0.5")
        self.assertEqual(self.boxes(), [])
        self.assertEqual(self.uploaded()["inventory"], {"i2000": 10, "i2001": 3, "i2002": 1})

    def test_coupons_grant_each_kind(self):
        self.set_record(level=3)
        self.play(TO_HUB + redeem(1001, 1004, 2000, 3004, 4002, 9999) + "until text 31000")
        record = self.uploaded()
        self.assertEqual((record["gold"], record["food"], record["collectedMonsters"], record["boughtItems"]),
                         (31000, 500, {"m23": 1}, ["i1", "i5"]))
        self.assertEqual(self.host_calls("showRegisterPage")[0][1], ["user_level", "3"])

    def test_a_coupon_for_what_the_game_lacks_grants_nothing(self):
        self.set_record()
        for table, uid in (("monster", "m96"), ("item", "i17")):
            del self.game_data[table]["data"][uid]
            self.game_data[table]["order"].remove(uid)
        self.play(TO_HUB + redeem(3003, 4000, 1000))
        record = self.record()
        self.assertEqual((record["gold"], record["collectedMonsters"], record["boughtItems"]), (1000, {}, ["i1"]))


class Account(PlayTest):
    def test_linking_merges_the_account_and_pays_once(self):
        self.set_record(gold=50, collectedMonsters={"m1": 1})
        self.write("service/facebook.json", self.record() | {"level": 7, "gold": 20, "collectedMonsters": {"m13": 1}})
        self.play(TO_HUB + LINK + """
            until text Your account is linked
            dismiss
            press onDungeon
            until text Root Cellar
            back
            press onStageBtn 2
            until scene SearchScene
        """)
        self.assertTrue(self.read("defaults.json")["update_achievement_for_service_platform"])
        self.assertNotEqual(self.host_calls("setAchievement"), [])

        self.play(TO_HUB + "wait 1")
        self.assertEqual(len(self.host_calls("playerRegisterToFacebook")), 1)
        self.assertEqual(self.boxes(), [])
        for record in (self.record(), self.read("service/facebook.json")):
            self.assertEqual((record["level"], record["gold"], record["collectedMonsters"]),
                             (7, 3050, {"m1": 1, "m13": 1}))

    def test_the_service_hears_the_games_realm_app_ids_and_record_key(self):
        # The stand-in service reads only what follows the app id, and the login neither the realm nor Facebook's
        # app id, so the texts are checked as they reached them.
        self.play(TO_HUB + "until text A welcome gift\ndismiss\n" + LINK + "until text Your account is linked")
        self.assertEqual(self.host_calls("playerRegisterToRealm"), [["devizovu_vuzozidodivedi"]])
        self.assertEqual([(args[0], args[3]) for args in self.host_calls("playerRegisterToFacebook")],
                         [("devizovu_vuzozidodivedi", "000000000000000")])
        self.assertEqual(self.host_calls("playerGetMetaByKey"), [["darevererovoru3"], ["darevererovoru3"]])
        self.assertEqual({args[0] for args in self.host_calls("playerSetMetaByKey")}, {"darevererovoru3/player_info"})

    def test_a_refused_login_frees_the_hub(self):
        self.set_record()
        self.play(TO_HUB + "press onFacebook\nwait 0.1\nanswer 1\nwait 0.1\ndismiss\npress onGameCenter")
        self.assertEqual([args[0] for args in self.host_calls("showMsgBox")], ["Message"])
        self.assertEqual(len(self.host_calls("showGameCenter")), 1)
        self.assertEqual(self.record()["gold"], 0)

    def test_logging_out_boots_again_and_offers_the_login_only_once(self):
        self.set_record()
        self.play(TO_HUB + LINK + """
            dismiss
            press onFacebook
            until text Log out of Facebook?
            answer 1
            wait 0.5
            press onFacebook
            answer 0
        """ + TO_HUB + """
            until text Link this game
            answer 1
            wait 0.2
            dismiss
            press onCollection
            until scene CollectionScene
            back
            until scene MapScene
            wait 0.2
            press onGameCenter
        """)
        self.assertEqual(len(self.host_calls("fbLogin")), 2)
        for method in ("fbLogout", "playerLogout", "showGameCenter"):
            self.assertEqual(len(self.host_calls(method)), 1, method)
        self.assertEqual(self.record()["gold"], 3000)

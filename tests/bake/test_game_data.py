"""The game data: what the shipped tables expand to, and the faults that the build refuses."""
import json
import shutil
import sys
import tempfile
import unittest
from pathlib import Path

CONTENT = Path(__file__).resolve().parents[2] / "content"
sys.dont_write_bytecode = True
sys.path.insert(0, str(CONTENT))

from art.monsters.gallery import drawn_facts  # noqa: E402
from data.build import build  # noqa: E402


class ShippedData(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.data = build()
        cls.monsters = cls.data["monster"]["data"]

    def test_stages_share_out_the_monsters(self):
        stages = list(self.data["stage"]["data"].values())
        self.assertEqual([len(stage["monsters"]) for stage in stages], [12] * 8)
        self.assertEqual([uid for stage in stages for uid in stage["monsters"]], [f"m{n}" for n in range(1, 97)])

    def test_curves_cover_every_level(self):
        costs = [level["exp_next"] for level in self.data["level"]]
        self.assertEqual(len(costs), 200)
        self.assertEqual(costs, sorted(set(costs)))
        self.assertTrue(10**9 < costs[-1] < 2**31 - 10**6)
        for monster in self.monsters.values():
            self.assertEqual(len(monster["scale"]), monster["max_lev"])
            self.assertGreater(self.data["monster"]["food"][monster["max_lev"] - 1], 0)

    def test_evolving_gives_a_stronger_marked_form(self):
        pairs = [(monster, self.monsters[monster["evolution_result"]])
                 for monster in self.monsters.values() if monster["evolution_result"] != "None"]
        self.assertEqual({after["uid"] for _, after in pairs},
                         {uid for uid, monster in self.monsters.items() if monster["is_evolved"]})
        for before, after in pairs:
            self.assertGreater(after["attack"] * after["hp"], before["attack"] * before["hp"], after["uid"])

    def test_grades_and_faces_are_as_drawn(self):
        facts = drawn_facts()
        for uid, row in (self.monsters | self.data["dungeonmonster"]["data"]).items():
            self.assertEqual({field: row.get(field) for field in facts[uid]}, facts[uid], uid)

    def test_the_first_egg_leads_to_the_paper_sword(self):
        egg_id = self.data["stage"]["data"]["stage1"]["probs"][0]["egg_id"]
        quest = next(quest for quest in self.data["questdata"]["stage1"]["data"].values() if quest["always_appear"])
        sword = self.data["item"]["data"]["i2"]
        self.assertGreaterEqual(int(self.data["egg"][egg_id]["hp"]), self.data["level"][0]["exp_next"])
        self.assertEqual((quest["target"], quest["amount"], sword["lev"]), (egg_id, 1, 2))
        self.assertGreaterEqual(quest["reward_gold"], sword["gold"])


class Faults(unittest.TestCase):
    def setUp(self):
        scratch = tempfile.TemporaryDirectory()
        self.addCleanup(scratch.cleanup)
        self.folder = Path(shutil.copytree(CONTENT / "data", Path(scratch.name) / "data"))

    def fault(self, file, change):
        """What the build says once `change` has been applied to a file's text."""
        path = self.folder / file
        original = path.read_text(encoding="utf-8")
        path.write_text(change(original), encoding="utf-8")
        try:
            with self.assertRaises(ValueError) as caught:
                build(self.folder)
        finally:
            path.write_text(original, encoding="utf-8")
        return str(caught.exception)

    def test_a_bad_row_is_named(self):
        cases = [
            ("eggs.json", "egg2", {"odds": {"m13": 999}}, "999"),
            ("eggs.json", "egg2", {"odds": {"m97": 1000}}, "m97"),
            ("eggs.json", "egg8_rare", {"hp": 10000}, "hp"),
            ("monsters/stage2.json", "m13", {"evolution_result": "m0"}, "m0"),
            ("monsters/stage2.json", "m14", {"skill_damage": 250}, "multiple of 100"),
            ("monsters/stage2.json", "m14", {"name": ["Grandcap", "", "カサじい"]}, "Korean"),
            ("enemies.json", "boss1", {"skill_damage": 150}, "multiple of 100"),
            ("stages.json", "stage3", {"rare_egg": "egg3"}, "rare"),
            ("stages.json", "stage3", {"open_time": "180000"}, "close_time"),
            ("dungeons.json", "dungeon1", {"open_week": [0, 6]}, "always"),
            ("dungeons.json", "dungeon2", {"enemy": ["boss2"]}, "boss"),
            ("dungeons.json", "dungeon2", {"boss": "enemy1"}, "odds"),
            ("quests.json", "quest2_1", {"target": "egg3"}, "egg3"),
            ("quests.json", "quest2_1", {"mention": ["%s %d", "%d %s", "%s %d"]}, "mention.ko"),
            ("items.json", "i18", {"count": 5}, "10"),
            ("achievements.json", "dungeon8", {"target_value": 9}, "dungeon9"),
        ]
        for file, uid, fields, problem in cases:
            def change(text):
                rows = json.loads(text)
                rows[uid].update(fields)
                return json.dumps(rows)

            with self.subTest(uid=uid, fields=fields):
                self.assertRegex(self.fault(file, change), f"^{file}: {uid}: .*{problem}")

    def test_a_lost_row_is_named(self):
        cases = [
            ("eggs.json", '"m7"', '"m2"', "monsters/stage1.json: m7: no egg"),
            ("items.json", '"i999"', '"i998"', "items.json: i999: is missing"),
            ("weapons.json", '"i4"', '"i3"', "weapons.json: i3: stands twice"),
            ("dungeons.json", '"dungeon3"', '"dungeon9"', "dungeons.json: dungeon9: .*dungeon3"),
            ("settings.json", "}", "", "settings.json: .*line"),
        ]
        for file, old, new, problem in cases:
            with self.subTest(problem):
                self.assertRegex(self.fault(file, lambda text: text.replace(old, new)), problem)


if __name__ == "__main__":
    unittest.main()

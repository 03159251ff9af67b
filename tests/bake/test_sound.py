"""Encodes the sounds and checks what a decoder gets back."""
import re
import subprocess
import sys
import tempfile
import unittest
import wave
from pathlib import Path

import numpy as np

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "content"))

from bake import sounds
from sound import library, waves


class SoundTest(unittest.TestCase):
    def decoded(self, name):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        job = next(job for job in sounds.jobs(ROOT / "content") if f"sound/{name}" in job.outputs)
        job.make(folder, *job.arguments)
        plain = (folder / name).with_suffix(".wav")
        if name.endswith(".mp3"):
            subprocess.run(["lame", "--quiet", "--decode", folder / name, plain], check=True)
        with wave.open(str(plain)) as file:
            return np.frombuffer(file.readframes(file.getnframes()), "<i2").reshape(-1, file.getnchannels()).T / 32768

    def test_the_game_and_the_library_name_the_same_files(self):
        code = "".join(file.read_text() for file in ROOT.glob("platform/**/SoundManager*.cpp"))
        self.assertEqual(set(re.findall(r'(\w+\.(?:mp3|wav))"', code)), set(library.SOUNDS))

    def test_effects_are_audible_unclipped_and_end_in_silence(self):
        for name, (_, level) in library.EFFECTS.items():
            with self.subTest(name):
                samples = self.decoded(name)
                self.assertAlmostEqual(waves.loudness(samples, 0.2), level, delta=1)
                self.assertLess(np.abs(samples).max(), 0.95)
                self.assertLess(np.abs(samples[:, -10:]).max(), 0.005)

    def test_a_track_loops_on_the_beat_without_a_gap_or_a_click(self):
        samples = self.decoded("bgm_night.mp3")
        self.assertEqual(samples.shape, (2, 30 * waves.RATE))
        self.assertGreater(min(samples[:, :100].std(), samples[:, -100:].std()), 0.01)
        self.assertLess(np.abs(samples[:, 0] - samples[:, -1]).max(), 0.03)

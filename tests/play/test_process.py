"""The game as a process: what it does when it cannot start, and when it is told to end."""

import os
import subprocess
import time

from game import PlayTest


class Process(PlayTest):

    def test_a_folder_is_no_script_and_a_word_no_port(self):
        for option, value in (("--script", "."), ("--chat-host", "localhost:chat")):
            with self.subTest(option):
                self.assertIn(option, self.play("", option, value, status=2))

    def test_without_gl_it_says_so(self):
        result = subprocess.run(self.command(), env=os.environ | {"__EGL_VENDOR_LIBRARY_FILENAMES": os.devnull},
                                input="", text=True, capture_output=True, timeout=120)
        self.assertEqual(result.returncode, 1)
        self.assertIn("OpenGL ES 2.0 is not available", result.stderr)

    def test_sigterm_ends_a_game_that_waits_for_its_next_step(self):
        with subprocess.Popen(self.command(), stdin=subprocess.PIPE, cwd=self.folder, text=True) as game:
            print("shot ready.png", file=game.stdin, flush=True)
            while not (self.folder / "ready.png").exists() and game.poll() is None:
                time.sleep(0.05)
            game.terminate()
            self.assertEqual(game.wait(timeout=120), 0)

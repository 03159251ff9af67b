"""The desktop program itself: options, scripts, dialogs and exit statuses."""

import os
import subprocess
import time

from PIL import Image

from game import BUILD, TO_HUB, TO_TITLE, PlayTest


class DesktopTest(PlayTest):
    def test_bad_options_exit_with_2(self):
        for option, value in [("--size", "640"), ("--size", "0x960"), ("--now", "20260231120000"), ("--now", "noon"),
                              ("--seed", "many"), ("--lang", "../x"), ("--script", "absent"), ("--game-data", "absent"),
                              ("--script", "."), ("--chat-host", "localhost:chat"), ("--colour", "red")]:
            with self.subTest(option=option, value=value):
                self.assertIn(option, self.play("", option, value, status=2))

    def test_a_failing_step_exits_with_1_and_names_its_line(self):
        for step in ["hop", "tap 10", "wait 1 2", "press onNothing", "answer 0", "type hello", "until text nowhere"]:
            with self.subTest(step=step):
                log = self.play(f"# a comment\n\nwait 0.1  # another\n{step}\nwait 1\n", status=1)
                self.assertIn(f"line 4: {step}:", log)

    def test_without_a_display_it_says_so(self):
        bare = {name: value for name, value in os.environ.items()
                if name not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "XDG_RUNTIME_DIR")}
        result = subprocess.run([BUILD / "quimbo-dungeon", "--data-dir", self.data_dir, "--script", os.devnull],
                                env=bare | {"SDL_VIDEODRIVER": "dummy"}, text=True, capture_output=True, timeout=60)
        self.assertEqual(result.returncode, 1)
        self.assertIn("no display", result.stderr)

    def test_a_dialog_is_modal_and_the_back_key_declines_it(self):
        self.play(TO_TITLE + "wait 2\nback\npress onStart\nwait 1\nback\nwait 1\nuntil scene IntroScene")
        self.assertEqual(self.host_calls("initPatcher") + self.host_calls("terminateApp"), [])
        self.play(TO_TITLE + "back\nanswer 0\nwait 1\nshot never.png")
        self.assertEqual(len(self.host_calls("terminateApp")), 1)
        self.assertFalse((self.folder / "never.png").exists())

    def test_a_seeded_run_repeats_exactly_at_the_size_asked_for(self):
        pictures = []
        for run in ("first", "second"):
            self.data_dir = self.folder / run
            self.play(TO_HUB + f"monkey 40\nshot {run}.png", "--size", "320x480")
            with Image.open(self.folder / f"{run}.png") as picture:
                self.assertEqual(picture.size, (320, 480))
                self.assertGreater(len(set(picture.getdata())), 100)
                pictures.append(picture.tobytes())
        self.assertTrue(pictures[0] == pictures[1])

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

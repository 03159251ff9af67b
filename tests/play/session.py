"""A launch of the game that is played turn by turn, by someone who looks at the screen between the steps."""

import os
import re
import select
import subprocess

PATIENCE = 300
"""Seconds of silence after which the program counts as hung."""


class Session:
    """After each step a verbose game logs what is in sight, which is kept in `scene`, `dialog`, `buttons` and `texts`.

    Use it in a `with`: leaving that quits the game, and fails on a warning or an error in its log.
    """

    def __init__(self, test, *options, **settings):
        (test.folder / "host.log").unlink(missing_ok=True)
        self.test, self.steps, self.log, self.unread = test, [], [], b""
        self.scene, self.dialog, self.buttons, self.texts = "", None, [], []
        self.process = subprocess.Popen(test.command(*options, **settings), cwd=test.folder, bufsize=0,
                                        env=os.environ | {"QUIMBO_VERBOSE": "1"}, stdin=subprocess.PIPE,
                                        stderr=subprocess.PIPE)

    def __enter__(self):
        return self

    def __exit__(self, failure, *_):
        with self.process:
            try:
                self.process.stdin.close()
                while not failure and self.read_line() is not None:
                    pass
            finally:
                if self.process.poll() is None and failure:
                    self.process.terminate()
        if not failure:
            self.test.assertEqual(self.process.returncode, 0, self.account())
            self.test.assertEqual([line for line in self.log if re.match("[WE]/|.*runtime error", line)], [])

    def do(self, script):
        for step in filter(None, (line.partition("#")[0].strip() for line in script.splitlines())):
            self.steps.append(step)
            self.process.stdin.write(step.encode() + b"\n")
            self.look()

    def offers(self, button):
        """Whether there is a button with this selector, or selector and tag."""
        return any(f"{shown} ".startswith(f"{button} ") for shown in self.buttons)

    def shows(self, text):
        return any(text in shown for shown in [*self.texts, self.dialog or ""])

    def until(self, done, turn, most=100):
        """Takes turns (a script, or a function) until `done()` holds."""
        for _ in range(most):
            if done():
                return
            turn() if callable(turn) else self.do(turn)
        self.fail(f"no further after {most} turns")

    def fail(self, reason):
        self.test.fail(f"{reason}\n{self.account()}")

    def account(self):
        return "\n".join([f"last steps: {self.steps[-12:]}", f"last seen: {self.scene}, dialog {self.dialog!r}",
                          f"buttons: {self.buttons}", f"texts: {self.texts}",
                          *[line for line in self.log if not re.match("[DI]/|[\t}]", line)][-120:]])

    def look(self):
        seen = {"button": [], "text": [], "dialog": [], "scene": []}
        while not seen["scene"]:
            line = self.read_line()
            if line is None:
                self.fail(f"the game ended with status {self.process.wait()}")
            if match := re.fullmatch(r"D/sight: (\w+) (.*)", line):
                seen[match[1]].append(match[2])
                self.log.pop()
        self.scene, self.dialog = seen["scene"][0], next(iter(seen["dialog"]), None)
        self.buttons, self.texts = seen["button"], seen["text"]

    def read_line(self):
        """None once the game has ended."""
        while b"\n" not in self.unread:
            if not select.select([self.process.stderr], [], [], PATIENCE)[0]:
                self.process.kill()
                self.fail("the game hangs")
            if not (more := self.process.stderr.read(4096)):
                return None
            self.unread += more
        line, _, self.unread = self.unread.partition(b"\n")
        self.log.append(line.decode(errors="replace"))
        return self.log[-1]

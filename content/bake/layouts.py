"""Checks that a layout is well formed and that everything it names exists."""
import json
import re
from pathlib import PurePosixPath

STRING = r'"(?:[^"\\\n]|\\.)*"'
STRING_OR_COMMENT = re.compile(rf"({STRING})|//[^\n]*|/\*.*?\*/", re.DOTALL)
STRING_OR_TRAILING_COMMA = re.compile(rf"({STRING})|,(?=\s*[\]}}])")
STRING_OR_BRACE = re.compile(rf"({STRING})(\s*:)?|[{{}}]")

KINDS = {".png": "picture", ".jpg": "picture", ".fnt": "font", ".lyti": "layout", ".mp3": "sound", ".wav": "sound"}
CODE_NAMES = ('"member"', '"selector"', '"calls"')  # their values mean something to the code alone


class Names:
    """Everything that a layout may name. A string's ending tells what it names, whichever property holds it."""

    def __init__(self, art, fonts, sounds, layouts, text_keys):
        self._text_keys = text_keys
        self._files = {*(picture.target for picture in art), *(f"{font}.fnt" for font in fonts), *sounds, *layouts}
        self._frames = {picture.name for picture in art if picture.sheet}

    def missing(self, value):
        """The kind of thing that the string names in vain, or None."""
        if value.startswith("@"):
            return None if value[1:] in self._text_keys or value.startswith("@@") else "text"
        return None if value in self._files else KINDS.get(PurePosixPath(value).suffix)

    def missing_for_data(self, value):
        """The same for what a row of the game data needs, where "*/x.png" is a frame of any sheet."""
        return None if value.startswith("*/") and value[2:] in self._frames else self.missing(value)


def check(file, names):
    text = _blank(STRING_OR_TRAILING_COMMA, _blank(STRING_OR_COMMENT, file.read_text("utf-8")))
    try:
        json.loads(text)
    except json.JSONDecodeError as error:
        return [f"{file}:{error.lineno}: {error.msg}"]
    return [f"{file}:{text.count(chr(10), 0, position) + 1}: {fault}" for position, fault in _faults(text, names)]


def _blank(pattern, text):
    """Overwrites what the pattern finds outside strings, leaving every line where it was."""
    return pattern.sub(lambda match: match[1] or re.sub(r".", " ", match[0]), text)


def _faults(text, names):
    open_objects = []
    key = None
    for token in STRING_OR_BRACE.finditer(text):
        string, is_key = token.groups()
        if token[0] == "{":
            open_objects.append(set())
        elif token[0] == "}":
            open_objects.pop()
        elif is_key:
            if string in open_objects[-1]:
                yield token.start(), f"{string} stands twice in one object"
            open_objects[-1].add(string)
            key = string
        elif key not in CODE_NAMES and (kind := names.missing(json.loads(string))):
            yield token.start(), f"there is no {kind} {string}"

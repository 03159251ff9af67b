"""Merges and checks the text tables."""
import re

LANGUAGES = ("en", "ko", "ja")

# Without the space flag, or "50% stronger" would hold a placeholder.
PLACEHOLDER = re.compile(r"%%|%(?:\d+\$)?[-+0]*\d*(?:\.\d+)?l{0,2}[diuxXfgsc]")


def read(files, faults):
    """Returns key -> texts. Blank lines, lines that start with "#" and the header are skipped."""
    rows = {}
    places = {}
    for file in files:
        for number, line in enumerate(file.read_text("utf-8-sig").split("\n"), 1):
            key, *cells = line.split("\t")
            if not line.strip() or line.startswith("#") or tuple(cells) == LANGUAGES:
                continue
            place = f"{file}:{number}"
            if key in rows:
                faults.append(f'{place}: "{key}" already stands at {places[key]}')
                continue
            rows[key], places[key] = cells, place
            faults += [f'{place}: "{key}" {fault}' for fault in _row_faults(cells)]
    return rows


def table(rows):
    return "".join("\t".join([key, *cells]) + "\n" for key, cells in [("key", LANGUAGES), *rows.items()]).encode()


def _row_faults(cells):
    if len(cells) > len(LANGUAGES):
        yield "has more columns than there are languages"
    cells = cells + [""] * len(LANGUAGES)
    expected = _placeholders(cells[0])
    for language, text in zip(LANGUAGES, cells):
        if not text:
            yield f"has no {language} text"
        elif _placeholders(text) != expected:
            yield f"has the placeholders {_placeholders(text)} in {language} but {expected} in en"


def _placeholders(text):
    found = [placeholder for placeholder in PLACEHOLDER.findall(text) if placeholder != "%%"]
    return sorted(found) if all("$" in placeholder for placeholder in found) else found

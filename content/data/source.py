"""Reads the JSON tables as rows that know where they came from, so every complaint names file and row."""

import json

LANGUAGE_SUFFIXES = ("", ".ko", ".ja")


class Row(dict):
    """One entry of a table. Asking for a field that it lacks is a fault of the data."""

    def __init__(self, file, uid, fields):
        super().__init__(fields)
        self.file = file
        self.uid = uid

    def __missing__(self, field):
        self.fail(f'"{field}" is missing')

    def fail(self, problem):
        raise ValueError(f"{self.file}: {self.uid}: {problem}")

    def require(self, condition, problem):
        if not condition:
            self.fail(problem)

    def find(self, uid, table, what):
        """The entry of another table that this row names."""
        self.require(uid in table, f'unknown {what} "{uid}"')
        return table[uid]

    def numbers(self, *fields, least=0, most=2**31 - 1):
        """The named fields, each a whole number within the bounds."""
        for field in fields:
            value = self[field]
            self.require(type(value) is int and least <= value <= most,
                         f'"{field}" must be a whole number from {least} to {most}')
        return {field: self[field] for field in fields}

    def texts(self, *fields):
        """The named [English, Korean, Japanese] fields, under the keys "name", "name.ko" and "name.ja"."""
        result = {}
        for field in fields:
            forms = self[field]
            self.require(isinstance(forms, list) and len(forms) == len(LANGUAGE_SUFFIXES)
                         and all(isinstance(form, str) and form for form in forms),
                         f'"{field}" needs an English, a Korean and a Japanese text')
            result.update({field + suffix: form for suffix, form in zip(LANGUAGE_SUFFIXES, forms)})
        return result


def read(folder, file):
    """The content of one JSON file. A key that stands twice would silently lose a row, so it is refused."""

    def unique(pairs):
        result = {}
        for key, value in pairs:
            if key in result:
                raise ValueError(f"{file}: {key}: stands twice")
            result[key] = value
        return result

    try:
        return json.loads((folder / file).read_text(encoding="utf-8"), object_pairs_hook=unique)
    except (OSError, json.JSONDecodeError) as error:
        raise ValueError(f"{file}: {error}") from None


def table(folder, *files):
    """The rows of the files by id, in the order they are written."""
    rows = {}
    for file in files:
        for uid, fields in read(folder, file).items():
            row = Row(file, uid, fields)
            row.require(uid not in rows, "stands twice")
            rows[uid] = row
    return rows


def ordered(rows):
    """The form in which the game reads most tables."""
    return {"order": list(rows), "data": rows}

"""Brings the resources folder up to date, touching only the files that changed."""
import fcntl
import json
import os

from bake.errors import BakeError
from bake.jobs import digest


class Output:
    """The files that the folder should hold. A manifest beside the folder remembers what each was made from."""

    def __init__(self):
        self._files = {}

    def add_bytes(self, path, data, origin):
        self._add(path, digest(data), lambda: data, origin)

    def add_job(self, job, cache):
        for path, name in job.outputs.items():
            self._add(path, job.key, (cache.folder(job) / name).read_bytes, job.origin)

    def write(self, folder):
        """Returns how many files were written and how many removed."""
        folder.mkdir(parents=True, exist_ok=True)
        with open(f"{folder}.manifest", "a+") as manifest:
            fcntl.flock(manifest, fcntl.LOCK_EX)  # the builds of all presets share the folder
            manifest.seek(0)
            before = json.loads(manifest.read() or "{}")
            after = {path: key for path, (key, _, _) in self._files.items()}
            changed = [path for path in after if before.get(path) != after[path] or not (folder / path).exists()]
            stale = before.keys() - after.keys()

            # Should we be interrupted, the next bake must not trust the files that were about to change.
            _store(manifest, before | dict.fromkeys([*changed, *stale]))
            for path in stale:
                (folder / path).unlink(missing_ok=True)
            for path in changed:
                _, read, _ = self._files[path]
                _replace(folder / path, read())
            _store(manifest, after)
        return len(changed), len(stale)

    def _add(self, path, key, read, origin):
        if path in self._files:
            raise BakeError(f"{origin}: {path} is also made by {self._files[path][2]}")
        self._files[path] = (key, read, origin)


def _store(manifest, keys):
    manifest.truncate(0)
    manifest.write(json.dumps(keys))
    manifest.flush()


def _replace(file, data):
    """A running game never sees half a file."""
    file.parent.mkdir(parents=True, exist_ok=True)
    scratch = file.with_name(".unfinished")
    scratch.write_bytes(data)
    os.replace(scratch, file)

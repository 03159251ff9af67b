"""Runs the slow work in parallel, and keeps each result under a hash of everything that went into it."""
import hashlib
import multiprocessing
import os
import shutil
import tempfile
import time
from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

from bake.errors import BakeError, fail_on

KEEP_SECONDS = 30 * 24 * 3600


def digest(*parts):
    return hashlib.sha256(repr(parts).encode()).hexdigest()[:32]


def source_digest(*files):
    """Goes into a job's key, so that a change to the code that does the job does it again."""
    return digest(*(Path(file).read_bytes() for file in files))


def parallel_map(function, items):
    if len(items) < 2:
        return [function(item) for item in items]
    workers = min(len(items), len(os.sched_getaffinity(0)))
    with ProcessPoolExecutor(workers, multiprocessing.get_context("fork")) as pool:
        return list(pool.map(function, items))


@dataclass
class Job:
    """`make(folder, *arguments)` fills a folder with files; `outputs` maps resource paths to their names."""
    origin: str
    key: str
    make: Callable
    arguments: tuple
    outputs: dict


class Cache:
    """One folder to a finished job. Several bakes may share it: a folder appears whole or not at all."""

    def __init__(self, fallback):
        self.root = Path(os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache")) / "quimbo-dungeon"
        try:
            self.root.mkdir(parents=True, exist_ok=True)
            tempfile.TemporaryFile(dir=self.root).close()
        except OSError:
            self.root = fallback / "bake-cache"
            self.root.mkdir(parents=True, exist_ok=True)

    def folder(self, job):
        return self.root / job.key

    def run(self, jobs):
        """Does the jobs whose results are not here yet, and returns how many those were."""
        missing = {}
        for job in jobs:
            try:
                os.utime(self.folder(job))  # marks it as in use
            except FileNotFoundError:
                missing[job.key] = job
        fail_on([fault for fault in parallel_map(self._make, list(missing.values())) if fault])
        return len(missing)

    def prune(self):
        """Drops the results that no bake has used for a month."""
        limit = time.time() - KEEP_SECONDS
        for entry in os.scandir(self.root):
            try:
                if entry.stat().st_mtime < limit:
                    shutil.rmtree(entry.path)
            except OSError:
                pass  # another bake was quicker

    def _make(self, job):
        scratch = Path(tempfile.mkdtemp(prefix="unfinished-", dir=self.root))
        try:
            job.make(scratch, *job.arguments)
            scratch.rename(self.folder(job))
        except BakeError as error:
            return f"{job.origin}: {error}"
        except OSError:
            if not self.folder(job).is_dir():  # else another bake finished the same job first
                raise
        finally:
            shutil.rmtree(scratch, ignore_errors=True)
        return None

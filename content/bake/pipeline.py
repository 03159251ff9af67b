"""The whole bake: read the sources, check them, do the slow jobs, write the resources."""
import importlib
import json
import time

from bake import atlas, catalogue, fonts, layouts, pictures, sounds, texts
from bake.errors import fail_on
from bake.jobs import Cache
from bake.output import Output


def bake(content, folder):
    """Returns a line that says what was done; raises BakeError, with the folder untouched, on faulty content."""
    started = time.monotonic()
    cache = Cache(folder.parent)
    output = Output()
    faults = []

    art = catalogue.collect(content, faults)
    strings = texts.read(sorted(content.glob("text/strings/*.tsv")), faults)
    forbidden = texts.read(content.glob("text/forbidden.tsv"), faults)
    output.add_bytes("game-quimbodungeon-string.tsv", texts.table(strings), "text")
    output.add_bytes("game-quimbodungeon-forbidden_string.tsv", texts.table(forbidden), "text")

    sound_jobs = sounds.jobs(content)
    files = {path.relative_to(content / "layouts").as_posix(): path for path in content.glob("layouts/**/*.lyti")}
    names = layouts.Names(art, fonts.STYLES, [path for job in sound_jobs for path in job.outputs], files, strings)
    for name, path in sorted(files.items()):
        faults += layouts.check(path, names)
        output.add_bytes(name, path.read_bytes(), path)
    _add_game_data(content, names, output, faults)
    fail_on(faults)

    first = sound_jobs + fonts.jobs() + [pictures.job(picture) for picture in art]
    sheets = atlas.jobs(art, cache)  # these read the results of the first
    for job in first + sheets:
        output.add_job(job, cache)
    made = cache.run(first) + cache.run(sheets)
    written, removed = output.write(folder)
    if made:
        cache.prune()
    return (f"{len(art)} pictures, {len(files)} layouts, {len(strings)} texts, {len(sound_jobs)} sounds: "
            f"{made} made anew, {written} files written, {removed} removed in {time.monotonic() - started:.1f} s")


def _add_game_data(content, names, output, faults):
    if not (content / "data/build.py").exists():
        return
    try:
        data = importlib.import_module("data.build").build()
    except ValueError as error:
        faults.append(str(error))
        return
    if (content / "data/assets.py").exists():
        for file, uid, assets in importlib.import_module("data.assets").needed(data):
            faults += [f'{file}: {uid}: there is no {kind} "{name}"' for name in assets
                       if (kind := names.missing_for_data(name))]
    output.add_bytes("game-data.json", json.dumps(data, ensure_ascii=False, indent=1).encode() + b"\n", "data")

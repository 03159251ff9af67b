"""Encodes the music and the effects that the package sound/ synthesises."""
import importlib
import subprocess
import wave

from bake.errors import BakeError
from bake.jobs import Job, digest, source_digest


def jobs(content):
    if not (content / "sound/library.py").exists():
        return []
    version = source_digest(__file__, *sorted(content.glob("sound/*.py")))
    return [Job(f"sound {name}", digest(version, name), _encode, (name,), {f"sound/{name}": name})
            for name in _library().SOUNDS]


def _library():
    return importlib.import_module("sound.library")


def _encode(folder, name):
    samples = _library().render(name)  # one row to a channel
    plain = (folder / name).with_suffix(".wav")
    with wave.open(str(plain), "wb") as file:
        file.setparams((len(samples), 2, _library().RATE, 0, "NONE", ""))
        file.writeframes((samples.T * 32767).round().astype("<i2").tobytes())
    if name.endswith(".mp3"):
        # Writing to a file lets lame record its padding in the header; the decoder drops that, so loops have no gap.
        result = subprocess.run(["lame", "--quiet", "--noreplaygain", "-V3", plain, folder / name], capture_output=True)
        if result.returncode != 0:
            raise BakeError(result.stderr.decode(errors="replace").strip())
        plain.unlink()

"""The music and the effects, synthesised. library.py names the files."""

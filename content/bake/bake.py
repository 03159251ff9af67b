#!/usr/bin/python3
"""Bakes the game's content, or draws a contact sheet of some of its pictures."""
import argparse
import os
import sys
from pathlib import Path

CONTENT = Path(__file__).resolve().parent.parent


def parse_options():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--content", type=Path, default=CONTENT, metavar="DIR", help="the sources")
    parser.add_argument("--out", type=Path, default=CONTENT.parent / "build/release/resources", metavar="DIR",
                        help="where the resources go")
    parser.add_argument("--sheet", type=Path, metavar="PNG", help="draw the pictures that match a GLOB; bake nothing")
    parser.add_argument("--cell", type=int, default=240, metavar="PIXELS", help="longest side of a picture on the sheet")
    parser.add_argument("--list", action="store_true", help="name the pictures that match a GLOB; bake nothing")
    parser.add_argument("globs", nargs="*", metavar="GLOB", help="targets, such as 'ui001/btn_*'")
    options = parser.parse_intermixed_args()
    if options.globs and not (options.sheet or options.list):
        parser.error("a GLOB goes with --sheet or --list")
    return options


def main():
    options = parse_options()
    content = options.content.resolve()
    sys.dont_write_bytecode = True
    sys.path[:1] = [str(content), str(CONTENT)]
    os.environ["OPENBLAS_NUM_THREADS"] = "1"  # the jobs already fill every core

    from bake import contact_sheet, pipeline
    from bake.errors import BakeError

    try:
        if options.list:
            contact_sheet.print_list(content, options.globs)
        elif options.sheet:
            contact_sheet.draw(content, options.globs, options.sheet, options.cell, options.out)
        else:
            print(pipeline.bake(content, options.out))
    except BakeError as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()

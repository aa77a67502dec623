#!/usr/bin/env python3
"""Checks the application icon.

    check_icons.py RES_ICONS_DIR SCRATCH_DIR

The XPM must be a 32 x 32 image of at most 16 colours, and the committed PNG
files must be what xpm2png.py makes of it today.
"""

import importlib.util
import struct
import sys
import zlib
from pathlib import Path


def png_pixels(path):
    """IHDR and uncompressed image data of a PNG: equal for equal pictures,
    whichever zlib compressed them."""
    data = Path(path).read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    header, image, offset = None, b"", 8
    while offset < len(data):
        (length,) = struct.unpack(">I", data[offset : offset + 4])
        kind = data[offset + 4 : offset + 8]
        body = data[offset + 8 : offset + 8 + length]
        if kind == b"IHDR":
            header = body
        elif kind == b"IDAT":
            image += body
        offset += 12 + length
    return header, zlib.decompress(image)


def main(argv):
    if len(argv) != 3:
        print(__doc__)
        return 2
    icons = Path(argv[1])
    scratch = Path(argv[2])
    found = importlib.util.spec_from_file_location("xpm2png", icons / "xpm2png.py")
    xpm2png = importlib.util.module_from_spec(found)
    found.loader.exec_module(xpm2png)

    failures = 0
    width, height, rows = xpm2png.read_xpm(icons / "nuklidor.xpm")
    colours = {pixel for row in rows for pixel in row}
    for ok, what in (
        ((width, height) == (32, 32), f"nuklidor.xpm is 32 x 32 ({width} x {height})"),
        (len(colours) <= 16, f"nuklidor.xpm uses at most 16 colours ({len(colours)})"),
        (None in colours, "nuklidor.xpm has a transparent background"),
    ):
        print(("ok      " if ok else "FAILED  ") + what)
        failures += not ok

    scratch.mkdir(parents=True, exist_ok=True)
    xpm2png.main(["xpm2png.py", str(icons / "nuklidor.xpm"), str(scratch)])
    for size in (32, 64, 128):
        name = f"nuklidor-{size}.png"
        committed = icons / name
        ok = committed.exists() and png_pixels(committed) == png_pixels(scratch / name)
        print(("ok      " if ok else "FAILED  ") + f"{name} matches nuklidor.xpm")
        failures += not ok
    if failures:
        print("Run res/icons/xpm2png.py and commit the PNG files with the XPM.")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

#!/usr/bin/env python3
"""Turn the application icon nuklidor.xpm into PNG files for the desktop.

Writes nuklidor-32.png (the icon as drawn) and nuklidor-64.png and
nuklidor-128.png (enlarged, every pixel repeated, so the pixel art stays
sharp) beside the XPM.  Uses the standard library only.

    python3 xpm2png.py [XPM] [OUTPUT_DIR]

The output is byte-for-byte reproducible: run it again after editing the
XPM and commit the PNG files together with it.
"""

import re
import struct
import sys
import zlib
from pathlib import Path

MAX_COLOURS = 16  # the icon is a 16-colour image, "None" included
SCALES = (1, 2, 4)  # 32, 64 and 128 pixels

NAMED_COLOURS = {
    "none": None,
    "black": (0, 0, 0, 255),
    "white": (255, 255, 255, 255),
}


def parse_colour(text):
    """Return (r, g, b, a) for an XPM colour, or None for transparent."""
    key = text.strip().lower()
    if key in NAMED_COLOURS:
        return NAMED_COLOURS[key]
    match = re.fullmatch(r"#([0-9a-f]{6})", key)
    if not match:
        raise ValueError(f"unsupported colour {text!r}")
    value = int(match.group(1), 16)
    return (value >> 16, (value >> 8) & 0xFF, value & 0xFF, 255)


def read_xpm(path):
    """Return (width, height, rows of RGBA tuples) from an XPM 3 file."""
    text = Path(path).read_text(encoding="ascii")
    if not text.startswith("/* XPM */"):
        raise ValueError(f"{path}: not an XPM file")
    for comment in re.findall(r"/\*.*?\*/", text, flags=re.S):
        if '"' in comment:
            # Qt's XPM reader takes every quote for the start of a string.
            raise ValueError(f"{path}: double quote inside a comment: {comment!r}")
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
    strings = re.findall(r'"((?:[^"\\]|\\.)*)"', text)
    width, height, ncolours, cpp = (int(v) for v in strings[0].split()[:4])
    if ncolours > MAX_COLOURS:
        raise ValueError(f"{path}: {ncolours} colours, at most {MAX_COLOURS} allowed")
    palette = {}
    for line in strings[1 : 1 + ncolours]:
        key, rest = line[:cpp], line[cpp:]
        match = re.search(r"(?:^|\s)c\s+(\S+)", rest)
        if not match:
            raise ValueError(f"{path}: colour line without a 'c' entry: {line!r}")
        palette[key] = parse_colour(match.group(1))
    rows = []
    for line in strings[1 + ncolours : 1 + ncolours + height]:
        if len(line) != width * cpp:
            raise ValueError(f"{path}: pixel row of wrong length: {line!r}")
        rows.append([palette[line[i : i + cpp]] for i in range(0, len(line), cpp)])
    if len(rows) != height:
        raise ValueError(f"{path}: expected {height} pixel rows, found {len(rows)}")
    return width, height, rows


def png_chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def write_png(path, width, height, rows, scale):
    raw = bytearray()
    for row in rows:
        line = bytearray()
        for pixel in row:
            rgba = pixel if pixel is not None else (0, 0, 0, 0)
            line += bytes(rgba) * scale
        for _ in range(scale):
            raw.append(0)  # filter type: none
            raw += line
    header = struct.pack(">IIBBBBB", width * scale, height * scale, 8, 6, 0, 0, 0)
    data = (
        b"\x89PNG\r\n\x1a\n"
        + png_chunk(b"IHDR", header)
        + png_chunk(b"IDAT", zlib.compress(bytes(raw), 9))
        + png_chunk(b"IEND", b"")
    )
    Path(path).write_bytes(data)


def main(argv):
    here = Path(__file__).resolve().parent
    xpm = Path(argv[1]) if len(argv) > 1 else here / "nuklidor.xpm"
    out_dir = Path(argv[2]) if len(argv) > 2 else xpm.parent
    width, height, rows = read_xpm(xpm)
    out_dir.mkdir(parents=True, exist_ok=True)
    for scale in SCALES:
        target = out_dir / f"{xpm.stem}-{width * scale}.png"
        write_png(target, width, height, rows, scale)
        print(f"wrote {target.name} ({width * scale} x {height * scale})")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

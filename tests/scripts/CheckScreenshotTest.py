#!/usr/bin/env python3
"""scripts/check-screenshot passes a picture of more than one colour and fails a blank one, a
file that is no PNG and a missing file, each with its reason.

usage: CheckScreenshotTest.py TREE
"""

import os
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib

TREE = os.path.abspath(sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", ".."))
SCRIPT = os.path.join(TREE, "scripts", "check-screenshot")


def png(width, height, pixel, filter_kind=0):
    """An RGB PNG whose pixel(x, y) answers (r, g, b); every row with the given filter byte (the
    data is written as for filter 0 when filter_kind is 0, else as 'Sub' differences)."""
    raw = b""
    for y in range(height):
        row = [pixel(x, y) for x in range(width)]
        if filter_kind == 1:
            out, prev = [], (0, 0, 0)
            for p in row:
                out.append(tuple((c - q) & 255 for c, q in zip(p, prev)))
                prev = p
            row = out
        raw += bytes([filter_kind]) + b"".join(bytes(p) for p in row)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


class CheckScreenshotTest(unittest.TestCase):
    def check(self, data):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "shot.png")
            if data is not None:
                with open(path, "wb") as file:
                    file.write(data)
            done = subprocess.run([sys.executable, SCRIPT, path], capture_output=True, text=True)
            return done.returncode, done.stdout + done.stderr

    def test_a_drawn_picture_passes(self):
        for filter_kind in (0, 1):
            code, out = self.check(png(8, 8, lambda x, y: (200, 30, 30) if x > 5 and y > 5 else (250, 250, 250),
                                       filter_kind))
            self.assertEqual(code, 0, out)

    def test_a_blank_picture_fails(self):
        for filter_kind in (0, 1):
            code, out = self.check(png(8, 8, lambda x, y: (40, 46, 61), filter_kind))
            self.assertEqual(code, 1)
            self.assertIn("is blank", out)

    def test_what_is_no_picture_fails(self):
        self.assertEqual(self.check(b"not a png")[0], 1)
        self.assertIn("not a PNG", self.check(b"not a png")[1])
        self.assertEqual(self.check(None)[0], 1)


if __name__ == "__main__":
    unittest.main()

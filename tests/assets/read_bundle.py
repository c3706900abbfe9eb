#!/usr/bin/env python3
"""Opens a downloaded bundle file with nothing of the program: zip, PBKDF2-HMAC-SHA1, AES-CBC.

usage: read_bundle.py FILE BUNDLE_NAME, with the password and the salt text in the environment
variables BUNDLE_PASSWORD and BUNDLE_SALT. Prints the inner bundle's assets as JSON.
"""
import hashlib
import io
import json
import os
import struct
import sys
import zipfile
import zlib

from cryptography.hazmat.primitives import padding
from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes


def png_size(blob):
    assert blob[:8] == b"\x89PNG\r\n\x1a\n", "no PNG"
    width, height = struct.unpack(">II", blob[16:24])
    pixels, at = b"", 8
    while at < len(blob):
        length, kind = struct.unpack(">I4s", blob[at:at + 8])
        if kind == b"IDAT":
            pixels += blob[at + 8:at + 8 + length]
        at += 12 + length
    assert len(zlib.decompress(pixels)) == height * (1 + 3 * width), "pixels do not fill the picture"
    return [width, height]


def wav_frames(blob):
    assert blob[:4] == b"RIFF" and blob[8:12] == b"WAVE", "no WAV"
    at, block, rate = 12, 0, 0
    while at < len(blob):
        kind, length = struct.unpack("<4sI", blob[at:at + 8])
        if kind == b"fmt ":
            _, channels, rate, _, block = struct.unpack("<HHIIH", blob[at + 8:at + 22])
        if kind == b"data":
            return length // block / rate
        at += 8 + length + (length & 1)
    raise AssertionError("no data chunk")


def main():
    path, name = sys.argv[1], sys.argv[2]
    outer = zipfile.ZipFile(path)
    manifest = json.loads(outer.read("manifest.json"))
    content = next(a for a in manifest["assets"] if a["name"] == "unencrypted_" + name)
    derived = hashlib.pbkdf2_hmac("sha1", os.environ["BUNDLE_PASSWORD"].encode(),
                                  os.environ["BUNDLE_SALT"].encode(), 20, 32)
    decryptor = Cipher(algorithms.AES(derived[:16]), modes.CBC(derived[16:])).decryptor()
    padded = decryptor.update(outer.read(content["file"])) + decryptor.finalize()
    unpadder = padding.PKCS7(128).unpadder()
    inner = zipfile.ZipFile(io.BytesIO(unpadder.update(padded) + unpadder.finalize()))
    assets = []
    for asset in json.loads(inner.read("manifest.json"))["assets"]:
        blob = inner.read(asset["file"])
        seen = {"name": asset["name"], "kind": asset["kind"]}
        if asset["kind"] in ("sprite", "sprite_atlas"):
            seen["size"] = png_size(blob)
        if asset["kind"] == "sprite_atlas":
            seen["sprites"] = [s["name"] for s in json.loads(inner.read(asset["rects"]))["sprites"]]
        if asset["kind"] == "skeleton":
            seen["skeleton"] = json.loads(blob)["name"]
        if asset["kind"] == "audio":
            seen["seconds"] = wav_frames(blob)
        assets.append(seen)
    print(json.dumps({"assets": assets}))


main()

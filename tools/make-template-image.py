#!/usr/bin/env python3
"""Write Template/Torvane.bin, the program image that goes with Template/Torvane.ini.

The image is 32 KiB of flash at 0x08000000: made-up but deterministic "code" up to
the parameter page at 0x7C00, erased flash (0xFF) elsewhere, and the template's four
parameter values little-endian at their offsets. Running it again gives the same bytes.
"""

import struct
import sys
from pathlib import Path

BASE_ADDR = 0x08000000
IMAGE_SIZE = 0x8000
PARAM_PAGE = 0x7C00

# (address, size, value) as Template/Torvane.ini gives them; 12.5 as single bits.
PARAMS = [
    (0x08007C00, 1, 1),
    (0x08007C04, 2, 3000),
    (0x08007C08, 4, struct.unpack("<I", struct.pack("<f", 12.5))[0]),
    (0x08007C0C, 4, 0x0000000F),
]


def vector_table():
    """Initial stack pointer, then Thumb handler addresses inside the image."""
    words = [0x20005000, BASE_ADDR + 0x0101]
    words += [BASE_ADDR + 0x0141 + 4 * i for i in range(14)]
    return b"".join(struct.pack("<I", w) for w in words)


def code_bytes(length, seed=0x5EED1234):
    """A fixed pseudo-random sequence from a 32-bit LCG: its high bytes."""
    out = bytearray()
    state = seed
    while len(out) < length:
        state = (1664525 * state + 1013904223) & 0xFFFFFFFF
        out.append(state >> 24)
    return bytes(out)


def crc16_table():
    table = []
    for i in range(256):
        reg = i << 8
        for _ in range(8):
            reg = ((reg << 1) ^ 0x1021) if reg & 0x8000 else (reg << 1)
            reg &= 0xFFFF
        table.append(reg)
    return table


def crc16(data):
    """CRC-16/XMODEM, as the program computes it."""
    table = crc16_table()
    reg = 0
    for byte in data:
        reg = ((reg << 8) ^ table[((reg >> 8) ^ byte) & 0xFF]) & 0xFFFF
    return reg


def build_image():
    image = bytearray(b"\xff" * IMAGE_SIZE)
    vectors = vector_table()
    image[: len(vectors)] = vectors
    image[len(vectors) : PARAM_PAGE] = code_bytes(PARAM_PAGE - len(vectors))
    for address, size, value in PARAMS:
        offset = address - BASE_ADDR
        image[offset : offset + size] = value.to_bytes(size, "little")
    return bytes(image)


def main():
    root = Path(__file__).resolve().parent.parent
    target = Path(sys.argv[1]) if len(sys.argv) > 1 else root / "Template" / "Torvane.bin"
    image = build_image()
    assert crc16(b"123456789") == 0x31C3
    target.write_bytes(image)
    print(f"{target}: {len(image)} bytes, CRC-16 {crc16(image):04x}")


if __name__ == "__main__":
    main()

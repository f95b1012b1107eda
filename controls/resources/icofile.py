"""Writes one square 32-bit icon with alpha (.ico with a single image) for the icon scripts beside it, or gives
its image as an icon resource keeps it (for scripts that write the resource themselves).

px is a list of rows, top first, of (r, g, b, a) tuples; a pixel with alpha 0 is also set in the AND mask, so
that the icon is transparent there where alpha is not honoured."""
import struct


def icon_image(px):
    """The icon's image as a resource keeps it: the bitmap header (height doubled for the mask), the BGRA
    pixels bottom row first, then the AND mask."""
    n = len(px)
    xor = b"".join(bytes((b, g, r, a)) for row in reversed(px) for (r, g, b, a) in row)
    row_bytes = ((n + 31) // 32) * 4
    mask = b""
    for row in reversed(px):
        bits = bytearray(row_bytes)
        for x, (_, _, _, a) in enumerate(row):
            if a == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bytes(bits)
    header = struct.pack("<IiiHHIIiiII", 40, n, 2 * n, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
    return header + xor + mask


def write_ico(path, px):
    n = len(px)
    image = icon_image(px)
    data = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", n, n, 0, 0, 1, 32, len(image), 22) + image
    with open(path, "wb") as f:
        f.write(data)

#!/usr/bin/env python3
"""Makes the device records' golden files (data/golden/device/device_config_default.bin and
device_status_default.bin) from the records' byte layouts, apart from the code they check: each record as its
constructor leaves it, the defaults of the layout in their places. Bytes the layout leaves unset and padding
bytes are 0 (the records are value-initialised before their defaults are stored).

    make_device_goldens.py [OUTPUT FOLDER]      (default: data/golden/device beside this script's folder)
"""
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.dirname(HERE)

CONFIG_SIZE = 1224
UNITS_AT, UNIT_COUNT, UNIT_SIZE = 0, 8, 12  # all zero: no unit
TRAYS_AT, TRAY_COUNT, TRAY_SIZE = 128, 16, 36
MARKERS_AT, MARKER_COUNT, MARKER_SIZE = 704, 16, 4

STATUS_SIZE = 252


def empty_tray():
    """A tray slot as the constructor leaves it: an empty slot with no weight."""
    tray = bytearray(TRAY_SIZE)
    tray[0] = 0xFF                            # DeviceTrayType: empty slot
    tray[10] = 0xFF                           # a byte not read
    tray[12:14] = struct.pack('<H', 0xFFFF)   # Weight: none
    return tray


def device_config():
    record = bytearray(CONFIG_SIZE)
    assert UNITS_AT + UNIT_COUNT * UNIT_SIZE <= TRAYS_AT
    for slot in range(TRAY_COUNT):
        at = TRAYS_AT + slot * TRAY_SIZE
        record[at:at + TRAY_SIZE] = empty_tray()
    assert TRAYS_AT + TRAY_COUNT * TRAY_SIZE == MARKERS_AT
    for n in range(MARKER_COUNT):
        record[MARKERS_AT + n * MARKER_SIZE] = 0xFF  # marker of an empty record, then three zero bytes
    return bytes(record)


def device_status():
    record = bytearray(STATUS_SIZE)
    for n in range(2):      # 2 records of 8 bytes at 64: first byte 0xFF, second 0
        record[64 + n * 8] = 0xFF
    for n in range(5):      # 5 records of 16 bytes at 128: the first five bytes 0xFF
        at = 128 + n * 16
        record[at:at + 5] = b'\xFF' * 5
    return bytes(record)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(DATA, 'golden', 'device')
    for name, data in (('device_config_default.bin', device_config()),
                       ('device_status_default.bin', device_status())):
        with open(os.path.join(folder, name), 'wb') as f:
            f.write(data)


if __name__ == '__main__':
    main()

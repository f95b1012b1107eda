#!/usr/bin/env python3
"""Makes the job records' golden files (data/golden/device/job_info_default.bin and job_short_info_clear.bin)
from the records' byte layouts, apart from the code they check: the job record after construction and the job
summary after its head is cleared, each in its persisted form. Every byte without a default of its own is 0.

    make_job_goldens.py [OUTPUT FOLDER]      (default: data/golden/device beside this script's folder)

The job record holds the job's option record as constructed: that part is the reset record,
data/golden/optionmodel/print_option_reset.bin (made from the option record's layout table).
"""
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.dirname(HERE)

HEAD_SIZE = 1992
OPTION_SIZE = 19088
STATUS_SIZE = 472
TIMES_SIZE = 80
SHORT_HEAD_SIZE = 696

# The job record's head: (offset, format, count, value) of each field whose default is not 0.
HEAD_DEFAULTS = [
    (8, '<i', 1, -1), (270, '<h', 1, -1), (272, '<q', 1, -1), (304, '<i', 1, -1), (332, '<i', 1, -1),
    (380, '<i', 1, -1), (392, '<i', 4, -1), (920, '<q', 1, -1), (928, '<q', 1, -1), (944, '<i', 1, -1),
    (968, '<i', 1, -1), (976, '<B', 1, 127), (1108, '<i', 1, -1), (1648, '<i', 1, -1), (1704, '<i', 1, -1),
    (1724, '<i', 1, -1),
]
# The summary's head after clearing, the same way.
SHORT_HEAD_DEFAULTS = [
    (4, '<i', 1, -1), (296, '<i', 1, -1), (304, '<i', 1, -1), (308, '<i', 1, -1), (312, '<i', 1, -1),
    (324, '<i', 1, -1), (328, '<i', 1, -1), (336, '<i', 1, -1), (344, '<i', 1, -1), (416, '<q', 1, -1),
    (424, '<i', 1, -1), (688, '<h', 1, -1), (690, '<h', 1, -1),
]
ERROR_KINDS, ENTRY_AT, ENTRY_SIZE = 8, 80, 48


def fill(size, defaults):
    record = bytearray(size)
    for offset, fmt, count, value in defaults:
        width = struct.calcsize(fmt)
        for n in range(count):
            struct.pack_into(fmt, record, offset + n * width, value)
    return record


def status():
    record = bytearray(STATUS_SIZE)
    struct.pack_into('<i', record, 0, 1)  # state: processing
    for kind in range(ERROR_KINDS):       # entry n holds its own kind n, no code, no detail
        struct.pack_into('<i', record, ENTRY_AT + kind * ENTRY_SIZE, kind)
    return record


def times():
    return struct.pack('<10q', *([-1] * 10))  # every stamp not set


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(DATA, 'golden', 'device')
    with open(os.path.join(DATA, 'golden', 'optionmodel', 'print_option_reset.bin'), 'rb') as f:
        option = f.read()
    assert len(option) == OPTION_SIZE
    info = fill(HEAD_SIZE, HEAD_DEFAULTS) + option + status() + times()
    short = fill(SHORT_HEAD_SIZE, SHORT_HEAD_DEFAULTS) + status() + times()
    assert len(info) == 21632 and len(short) == 1248
    for name, data in (('job_info_default.bin', info), ('job_short_info_clear.bin', short)):
        with open(os.path.join(folder, name), 'wb') as f:
            f.write(data)


if __name__ == '__main__':
    main()

#!/usr/bin/env python3
"""Checks that the golden files made by the generators beside this script are what the generators make: each
generator writes into a scratch folder, and every file it makes must equal the committed one byte for byte.
The tests compare the code's output with the committed files, so together they compare it with the
generators'. Exit status 0 when all are equal; otherwise the differing files are named."""
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.dirname(HERE)

# generator, the folder of data/golden its files belong in, how the output is named (folder or one file)
GENERATORS = [
    ('make_render_goldens.py', 'render', None),
    ('make_device_goldens.py', 'device', None),
    ('make_job_goldens.py', 'device', None),
    ('make_host_golden.py', 'host', 'sample_job.ps'),
]


def main():
    failed = []
    for script, folder, single in GENERATORS:
        with tempfile.TemporaryDirectory() as scratch:
            target = os.path.join(scratch, single) if single else scratch
            subprocess.run([sys.executable, os.path.join(HERE, script), target], check=True)
            made = sorted(os.listdir(scratch))
            if not made:
                failed.append(script + ': made nothing')
            for name in made:
                with open(os.path.join(scratch, name), 'rb') as f:
                    ours = f.read()
                committed = os.path.join(DATA, 'golden', folder, name)
                if not os.path.exists(committed):
                    failed.append('%s: %s is not committed' % (script, committed))
                    continue
                with open(committed, 'rb') as f:
                    if f.read() != ours:
                        failed.append('%s: %s differs from what it makes' % (script, committed))
    for line in failed:
        print(line)
    print('golden files: %d generators, %d differences' % (len(GENERATORS), len(failed)))
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())

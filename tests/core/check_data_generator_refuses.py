#!/usr/bin/env python3
"""Runs the energy and state table generator on damaged copies of its files.

    check_data_generator_refuses.py GENERATOR MASS RCT1 RCT2 NUBASE WORK_DIR

Each damaged copy must fail the build step with a message naming the file
and its line, and leave no table behind; the undamaged files must pass.
"""

import os
import shutil
import subprocess
import sys

# file, name, line number (1-based), replacement (None drops the line), expected message part
CASES = [
    ("rct1", "letter in Q(alpha) of Po-210", 2903,
     lambda l: l.replace("5407.5307", "5407.53x7"), "rct1.mas20:2903: third energy column"),
    ("rct1", "a nuclide lost", 2903, None, "rct1.mas20:2903: Z = 85, A = 210 is not the mass file's next nuclide"),
    ("rct2", "element not that of Z", 2944, lambda l: l.replace(" Po ", " Bi "),
     "rct2.mas20:2944: element Bi is not Z = 84"),
    ("rct2", "uncertainty lost", 2944, lambda l: l.replace("    1.3640", "          "),
     "rct2.mas20:2944: first energy uncertainty"),
    ("nubase", "half-life in an unknown unit", 4876, lambda l: l.replace(" d 0.002", " w 0.002"),
     "nubase_4.mas20:4876: half-life unit"),
    ("nubase", "a ground state lost", 4199, None, "nubase_4.mas20:4199: Z = 71, A = 187"),
    ("nubase", "a damaged decay field", 4876, lambda l: l.replace("A=100", "A=1x0"),
     "nubase_4.mas20:4876: decay field"),
    ("nubase", "an isomer before its ground state", 1706, None,
     "nubase_4.mas20:1706: a state without its ground state"),
    ("mass", "letter in the beta-decay energy", 546,
     lambda l: l.replace("-4566.6455", "-4566.64x5"), "mass.mas20:546: beta-decay energy"),
]


def run(generator, paths, output):
    return subprocess.run([generator, paths["mass"], paths["rct1"], paths["rct2"],
                           paths["nubase"], output, "3558"], capture_output=True, text=True)


def main(generator, mass, rct1, rct2, nubase, work_dir):
    originals = {"mass": mass, "rct1": rct1, "rct2": rct2, "nubase": nubase}
    os.makedirs(work_dir, exist_ok=True)
    output = os.path.join(work_dir, "tables.cpp")
    failures = 0
    for which, name, number, change, expected in CASES:
        with open(originals[which], encoding="ascii") as f:
            lines = f.read().split("\n")
        if change is None:
            del lines[number - 1]
        else:
            damaged = change(lines[number - 1])
            assert damaged != lines[number - 1], name + ": the line is not the one meant"
            lines[number - 1] = damaged
        paths = dict(originals)
        paths[which] = os.path.join(work_dir, os.path.basename(originals[which]))
        with open(paths[which], "w", encoding="ascii") as f:
            f.write("\n".join(lines))
        if os.path.exists(output):
            os.remove(output)
        result = run(generator, paths, output)
        ok = result.returncode != 0 and expected in result.stderr and not os.path.exists(output)
        print(("ok      " if ok else "FAILED  ") + f"{name}: {result.stderr.strip()}")
        failures += not ok
        os.remove(paths[which])
    result = run(generator, originals, output)
    print(("ok      " if result.returncode == 0 else "FAILED  ") + "the undamaged files pass")
    failures += result.returncode != 0
    shutil.rmtree(work_dir, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))

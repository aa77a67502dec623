#!/usr/bin/env python3
"""Runs the nuclide table generator on damaged copies of the mass file.

    check_generator_refuses.py GENERATOR MASS_FILE WORK_DIR

Each damaged copy must fail the build step with a message naming the file's
line, and leave no table behind; the undamaged file must pass.
"""

import os
import subprocess
import sys

IRON = ("   4   30   26   56 Fe       -60607.163       0.268      8790.3563     0.0048  B-"
        "  -4566.6455     0.4104   55 934935.537       0.287")

# name, line number (1-based), replacement (None drops the line), expected message part
CASES = [
    ("letter in the mass", 546, IRON.replace("934935", "9349x5"), ":546: atomic mass (micro-u)"),
    ("wrong element for Z", 546, IRON.replace(" Fe ", " Co "), ":546: element Co is not Z = 26"),
    ("line cut short", 3593, IRON[:100], ":3593: atomic mass (u)"),
    ("a nuclide twice", 547, IRON, ":547: the nuclide is listed twice"),
    ("a line lost", 546, None, "3557 nuclides read, 3558 expected"),
    ("data after a blank line", 3000, "", ":3001: data after the blank line 3000"),
]


def run(generator, mass_file, output):
    return subprocess.run([generator, mass_file, output, "3558"], capture_output=True, text=True)


def main(generator, mass_file, work_dir):
    os.makedirs(work_dir, exist_ok=True)
    with open(mass_file, encoding="ascii") as f:
        lines = f.read().split("\n")
    assert lines[545] == IRON, "line 546 of the mass file is iron-56"
    failures = 0
    for name, number, replacement, expected in CASES:
        damaged = list(lines)
        if replacement is None:
            del damaged[number - 1]
        else:
            damaged[number - 1] = replacement
        copy = os.path.join(work_dir, "mass.mas20")
        output = os.path.join(work_dir, "table.cpp")
        with open(copy, "w", encoding="ascii") as f:
            f.write("\n".join(damaged))
        if os.path.exists(output):
            os.remove(output)
        result = run(generator, copy, output)
        ok = result.returncode != 0 and expected in result.stderr and not os.path.exists(output)
        print(("ok      " if ok else "FAILED  ") + f"{name}: {result.stderr.strip()}")
        failures += not ok
    result = run(generator, mass_file, os.path.join(work_dir, "table.cpp"))
    print(("ok      " if result.returncode == 0 else "FAILED  ") + "the undamaged file passes")
    failures += result.returncode != 0
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))

#!/usr/bin/env python3
"""nuklidor-cli's answer for a name beside the data sheet the window
shows for the same choice (the sheet dump, a program of its own): every
figure of the JSON answer and every line of the text answer, in both
languages, for names typed the ways the name box takes them.

Usage: check_cli_sheet.py <nuklidor-cli> <nuclide_sheet_dump>
"""

import json
import subprocess
import sys

TIMEOUT = 30

# As typed; the state it must name (Z, A, NUBASE's letter, '-' for a
# ground state).
NAMES = [
    ("Fe-56", (26, 56, "-")),
    ("fe56", (26, 56, "-")),
    ("56Fe", (26, 56, "-")),
    ("iron-56", (26, 56, "-")),
    ("鐵-56", (26, 56, "-")),
    ("U-238", (92, 238, "-")),
    ("²³⁵₉₂U", (92, 235, "-")),
    ("Tc-99m", (43, 99, "m")),
    ("99mTc", (43, 99, "m")),
    ("Hf-178m2", (72, 178, "n")),
    ("Hf-178n", (72, 178, "n")),
    ("neutron", (0, 1, "-")),
    ("n", (0, 1, "-")),
    ("N-14", (7, 14, "-")),
    ("deuterium", (1, 2, "-")),
    ("氘", (1, 2, "-")),
    ("H-1", (1, 1, "-")),
    ("Og-295", (118, 295, "-")),
    ("Bi-209", (83, 209, "-")),
    ("Ta-180m", (73, 180, "m")),
]

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def dump(binary, language):
    args = [binary] + (["zh"] if language == "zh" else [])
    out = subprocess.run(args, check=True, capture_output=True, timeout=TIMEOUT).stdout
    sheet = {}
    for line in out.decode("utf-8").splitlines():
        _row, z, a, letter, name, value = line.split("\t", 5)
        sheet.setdefault((int(z), int(a), letter), []).append((name, value))
    return sheet


def answer(cli, name, language, form):
    r = subprocess.run([cli, "--lang", language, "--format", form, name], capture_output=True,
                       env={"LC_ALL": "C.UTF-8"}, timeout=TIMEOUT)
    check(r.returncode == 0 and r.stderr == b"", f"{name}: {r.returncode} {r.stderr!r}")
    return r.stdout.decode("utf-8")


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    cli, dump_binary = sys.argv[1:]
    for language in ("en", "zh"):
        sheet = dump(dump_binary, language)
        colon = "：" if language == "zh" else ": "
        for name, key in NAMES:
            expected = sheet[key]
            got = json.loads(answer(cli, name, language, "json"))
            rows = [(r["name"], r["value"]) for s in got["sections"] for r in s["rows"]]
            check(rows == expected, f"{name} ({language}): JSON figures differ from the sheet's: "
                  f"{[(a, b) for a, b in zip(rows, expected) if a != b][:3]}")
            # The text: a heading, a line a figure in the sheet's order, then
            # the legend and the evaluations.
            lines = answer(cli, name, language, "text").rstrip("\n").split("\n")
            values = [line.split(colon, 1)[1] if colon in line else None
                      for line in lines[1:1 + len(expected)]]
            check(values == [v for _n, v in expected],
                  f"{name} ({language}): text lines differ from the sheet")
            check(len(lines) == len(expected) + 3, f"{name} ({language}): {len(lines)} lines")
    for f in failures:
        print(f)
    print(f"{len(NAMES)} names in two languages, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

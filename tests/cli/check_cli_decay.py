#!/usr/bin/env python3
"""nuklidor-cli --decay run as users run it: the same figures in text, CSV
and JSON; the sample as typed at t = 0; atoms conserved; reference cases
computed here apart with mpmath from NUBASE2020's and AME2020's own
figures; bad input reported with the fault named and nothing written.

Usage: check_cli_decay.py <nuklidor-cli>
"""

import csv
import io
import json
import os
import subprocess
import sys

import mpmath

TIMEOUT = 60
failures = []
mpmath.mp.dps = 30
YEAR = mpmath.mpf("31556926.08")
U_GRAMS = mpmath.mpf("1.66053906660e-24")


def run(cli, args, language="en"):
    environment = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "LC_ALL": "C.UTF-8"}
    return subprocess.run([cli, "--lang", language, *args], stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, env=environment, timeout=TIMEOUT)


def check(condition, what):
    if not condition:
        failures.append(what)


def close(got, want, relative):
    return abs(mpmath.mpf(got) - want) <= relative * abs(want)


def decay_json(cli, sample, times, *more):
    result = run(cli, ["--decay", sample, "--at", times, "--format", "json", *more])
    check(result.returncode == 0, f"{sample}: exit {result.returncode} {result.stderr!r}")
    return json.loads(result.stdout.decode("utf-8"))


def check_formats_agree(cli):
    args = ["--decay", "U-238 1 g", "--at", "0, 1 d, 5 y, 1e9 y"]
    answer = decay_json(cli, "U-238 1 g", "0, 1 d, 5 y, 1e9 y")
    rows = list(csv.DictReader(io.StringIO(
        run(cli, [*args, "--format", "csv"]).stdout.decode("utf-8"))))
    text = run(cli, args).stdout.decode("utf-8")
    chinese = run(cli, args, "zh").stdout.decode("utf-8")
    check("NUBASE2020" in text and "AME2020" in text, "text cites its evaluations")
    check("NUBASE2020" in chinese and "衰变" in chinese, "Chinese text")
    check(len(answer["times"]) == 4, "four times")
    members = {(float(r["seconds"]), r["nuclide"]): r for r in rows if r["nuclide"] != "total"}
    start_atoms = None
    for time in answer["times"]:
        total = mpmath.fsum(mpmath.mpf(m["atoms"]) for m in time["members"])
        for m in time["members"]:
            check(m["atoms"] >= 0, f"negative atoms {m}")
            row = members[(time["seconds"], m["nuclide"])]
            check(close(row["becquerels"], mpmath.mpf(m["becquerels"]), 1e-14),
                  f"CSV and JSON differ for {m['nuclide']}")
        if time["seconds"] == 0:
            uranium = time["members"][0]
            check(uranium["nuclide"] == "²³⁸U" and uranium["grams"] == 1,
                  f"1 g as typed at t = 0: {uranium}")
            start_atoms = total
        check(close(total, start_atoms, 1e-13), f"atoms not conserved at {time['seconds']} s")
    series = answer["series"][0]["mev"]
    check(close(series, mpmath.mpf("51.69"), 2e-3), f"²³⁸U series {series} MeV")


# 1 g of ⁶⁰Co: 59.933815536 u, T½ 5.2714 y, Q(β⁻) 2822.8058 keV.
def check_cobalt(cli):
    atoms = 1 / (mpmath.mpf("59.933815536") * U_GRAMS)
    rate = mpmath.log(2) / (mpmath.mpf("5.2714") * YEAR)
    answer = decay_json(cli, "Co-60 1 g", "0, 5 y")
    now, later = answer["times"]
    check(close(now["becquerels"], atoms * rate, 1e-14), "⁶⁰Co now")
    check(close(later["becquerels"], atoms * rate * mpmath.exp(-rate * 5 * YEAR), 1e-13),
          "⁶⁰Co after 5 y")
    decayed = atoms * -mpmath.expm1(-rate * 5 * YEAR)
    check(close(later["energy_mev"], decayed * mpmath.mpf("2.8228058"), 1e-12),
          "⁶⁰Co energy so far")


# ⁹⁹Mo with 87.7 % of its β⁻ decays typed to ⁹⁹ᵐTc: the daughter's activity
# peaks at ln(λ₂/λ₁)/(λ₂ − λ₁), 22.84 h with T½ 65.924 h and 6.0066 h.
def check_generator(cli):
    answer = decay_json(cli, "Mo-99 1 g", "20 h .. 26 h / 60",
                        "--branch", "Mo-99 β⁻ → Tc-99m 87.7 %")
    l1 = mpmath.log(2) / (mpmath.mpf("65.924") * 3600)
    l2 = mpmath.log(2) / (mpmath.mpf("6.0066") * 3600)
    peak = mpmath.log(l2 / l1) / (l2 - l1)
    best = max(answer["times"], key=lambda t: next(
        m["becquerels"] for m in t["members"] if m["nuclide"] == "⁹⁹ᵐTc"))
    check(abs(best["seconds"] - peak) <= 360, f"⁹⁹ᵐTc peaks at {best['seconds']} s, not {peak}")
    notes = " ".join(answer["notes"])
    check("⁹⁹ᵐTc" not in notes, "a typed feeding is not reported as unknown")


def check_bad_input(cli):
    cases = [
        (["--decay", "Xx-999 1 g"], "unknown nuclide: 'Xx-999'"),
        (["--decay", "U-238 -1 g"], "must not be negative"),
        (["--decay", "U-238 1 g", "--at", "-5 y"], "must not be negative: '-5 y'"),
        (["--decay", "U-238 1 furlong"], "unknown unit"),
        (["--decay", "U-238 1 y"], "a unit that does not fit"),
        (["--decay", "U-238 1 g", "--at", "1e40 Yy"], "beyond the range"),
        (["--decay", "Fe-56 1 Bq"], "does not decay"),
        (["--decay", "Mo-99 1 g", "--branch", "Mo-99 β⁻ → Tc-99m 120 %"], "a branching"),
        (["--decay", "Mo-99 1 g", "--branch", "Mo-99 α → Tc-99m 10 %"], "a branching"),
        (["--decay", "%s%n 1 g"], "unknown nuclide: '%s%n'"),
    ]
    for args, message in cases:
        result = run(cli, args)
        check(result.returncode == 1, f"{args}: exit {result.returncode}")
        check(result.stdout == b"", f"{args}: something was written")
        check(message in result.stderr.decode("utf-8"), f"{args}: {result.stderr!r}")
    usage = run(cli, ["--at", "1 d", "U-238"])
    check(usage.returncode == 2, "--at without --decay is a usage error")
    chinese = run(cli, ["--decay", "Xx-999 1 g"], "zh")
    check("未知核素" in chinese.stderr.decode("utf-8"), "Chinese message")


def main():
    cli = sys.argv[1]
    check_formats_agree(cli)
    check_cobalt(cli)
    check_generator(cli)
    check_bad_input(cli)
    for failure in failures:
        print(failure)
    print(f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""nuklidor-cli --table read back by Python's own csv and json readers and
checked state by state: every value and uncertainty against the
evaluation's files worked out again in exact decimals (the sheet checker's
own reading of them), every text against the data sheet of the same state
(the sheet dump), and the CSV and JSON forms against each other.

Usage: check_cli_table.py <nuklidor-cli> <nuclide_sheet_dump> <sheet checker> <data folder>
"""

import csv
import importlib.util
import io
import json
import subprocess
import sys
from decimal import Decimal

TIMEOUT = 60
STATES = 5641
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
    return condition


def load_checker(path):
    found = importlib.util.spec_from_file_location("sheet_checker", path)
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


def run(args):
    r = subprocess.run(args, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                       env={"LC_ALL": "C.UTF-8"}, timeout=TIMEOUT)
    if r.returncode != 0 or r.stderr:
        sys.exit(f"{args}: exit status {r.returncode}, {r.stderr!r}")
    return r.stdout.decode("utf-8")


ENERGIES = {
    "S_n": "DataSn", "S_p": "DataSp", "S_2n": "DataS2n", "S_2p": "DataS2p",
    "S_alpha": "DataSAlpha", "Q_alpha": "DataQAlpha", "Q_beta_minus": "DataQBetaMinus",
    "Q_EC": "DataQEC", "Q_beta_plus": "DataQBetaPlus", "Q_2beta_minus": "DataQDoubleBetaMinus",
    "Q_beta_minus_n": "DataQBetaMinusN", "Q_EC_p": "DataQECp",
    "Q_4beta_minus": "DataQQuadrupleBetaMinus", "Q_d_alpha": "DataQDAlpha",
    "Q_p_alpha": "DataQPAlpha", "Q_n_alpha": "DataQNAlpha",
}
FIGURES = {  # key: the sheet's figure
    "excitation_keV": "DataExcitation", "mass_excess_keV": "DataMassExcess",
    "atomic_mass_u": "DataMass", "atomic_mass_kg": "DataMassKg",
    "binding_energy_keV": "DataBinding", "binding_per_nucleon_keV": "DataBindingPerNucleon",
    **{f"{k}_keV": v for k, v in ENERGIES.items()},
}
TEXTS = {"spin_parity": "DataSpinParity", "half_life_s_text": "DataHalfLife",
         "abundance_percent_text": "DataAbundance", "decay_modes": "DataDecays"}
PLAIN = ["z", "n", "a", "isomer", "symbol", "name_en", "name_zh", "delta_e_ours_MeV",
         "half_life_s", "half_life_s_unc", "half_life_s_bound", "half_life_s_mark",
         "abundance_percent", "abundance_percent_unc"]
EXPECTED_HEADERS = set(PLAIN) | set(TEXTS) | {
    f"{k}{suffix}" for k in FIGURES for suffix in ("", "_unc", "_text", "_mark")}


def exactly(got, expected):
    return got != "" and Decimal(got) == expected


def cut_close(got, expected):
    """A root or quotient cut past its eighteenth digit: within two units of
    the sixteenth, far finer than any digit shown."""
    if got == "":
        return False
    g = Decimal(got)
    if expected == 0:
        return g == 0
    return abs(g - expected) <= Decimal(1).scaleb(expected.adjusted() - 15)


def check_figure(row, key, value, exact, label):
    """`value` a checker Value or None; `exact` whether the value is a sum."""
    got_v, got_u, mark = row[key], row[key + "_unc"], row[key + "_mark"]
    if value is None:
        check(got_v == "" and got_u == "", f"{label} {key}: {got_v!r} where none is expected")
        return
    check((exactly if exact else cut_close)(got_v, value.v),
          f"{label} {key}: {got_v} against {value.v}")
    check(cut_close(got_u, value.u), f"{label} {key}_unc: {got_u} against {value.u}")
    check(mark == ("#" if value.est else ""), f"{label} {key}_mark: {mark!r}")


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    cli, dump, checker_path, data = sys.argv[1:]
    checker = load_checker(checker_path)
    ev = checker.Evaluation(data)
    expectations, binding = checker.build_expectations(ev)
    rules = checker.energy_rules(ev)

    # The two readers.
    csv_rows = list(csv.reader(io.StringIO(run([cli, "--table", "--format", "csv"]), newline="")))
    header, csv_rows = csv_rows[0], csv_rows[1:]
    json_rows = json.loads(run([cli, "--table", "--format", "json"]))
    zh_rows = list(csv.DictReader(io.StringIO(
        run([cli, "--table", "--format", "csv", "--lang", "zh"]), newline="")))
    text_lines = run([cli, "--table"]).split("\n")
    check(len(csv_rows) == STATES, f"CSV: {len(csv_rows)} rows")
    check(len(json_rows) == STATES, f"JSON: {len(json_rows)} rows")
    check(len(zh_rows) == STATES, f"CSV in Chinese: {len(zh_rows)} rows")
    check(len(text_lines) == STATES + 2 and text_lines[-1] == "", "text: lines")
    check(len(set(header)) == len(header), "CSV: a header twice")
    check(set(header) == EXPECTED_HEADERS,
          f"CSV: columns {sorted(set(header) ^ EXPECTED_HEADERS)} differ")
    check(text_lines[0].split("\t") == header, "text: the header differs from the CSV's")
    check(all(len(r) == len(header) for r in csv_rows), "CSV: ragged rows")
    rows = [dict(zip(header, r)) for r in csv_rows]

    # CSV and JSON say the same, each in its own types.
    for i, (c, j) in enumerate(zip(rows, json_rows)):
        check(list(j) == header, f"JSON row {i}: keys differ from the CSV header")
        for k in header:
            v = j.get(k)
            shown = ("#" if v else "") if isinstance(v, bool) else "" if v is None else str(v)
            if not check(shown == c[k], f"row {i} {k}: JSON {v!r}, CSV {c[k]!r}"):
                break
        check(isinstance(j["z"], int) and isinstance(j["mass_excess_keV_mark"], bool),
              f"JSON row {i}: types")

    sheet = checker.run_dump(dump)
    sheet_zh = checker.run_dump(dump, "zh")
    by_key = {}
    for r in rows:
        by_key.setdefault((int(r["z"]), int(r["a"]), r["isomer"]), []).append(r)
    check(all(len(v) == 1 for v in by_key.values()), "a state twice in the table")
    zh_by_key = {(int(r["z"]), int(r["a"]), r["isomer"]): r for r in zh_rows}

    checked = 0
    for s in ev.states:
        z, a = s["z"], s["a"]
        tag = checker.isomer_tag(s)
        label = f"{s['el']}-{a}{tag}"
        found = by_key.get((z, a, tag))
        if not check(found is not None, f"{label}: no row"):
            continue
        row = found[0]
        # Identity.
        check(row["n"] == str(a - z) and row["symbol"] == f"{s['el']}-{a}{tag}",
              f"{label}: N or symbol {row['n']} {row['symbol']}")
        # The evaluated figures, worked out again.
        ground = ev.mass[(z, a)]
        ex = s["ex"]
        delta = ground["delta"] + ex if ex else ground["delta"]
        mass = ground["mass"]
        if ex:
            mass = checker.Value(mass.v + ex.v / checker.KEV_PER_U,
                                 checker.quad(mass.u, ex.u / checker.KEV_PER_U), mass.est or ex.est)
        kg = checker.Value(mass.v * checker.KG_PER_U,
                           checker.quad(mass.u * checker.KG_PER_U, mass.v * checker.KG_PER_U_UNC),
                           mass.est)
        b = binding(s) or checker.Value(Decimal(0), Decimal(0))
        check_figure(row, "excitation_keV", ex, True, label)
        check_figure(row, "mass_excess_keV", delta, True, label)
        check_figure(row, "atomic_mass_u", mass, not ex, label)
        check_figure(row, "atomic_mass_kg", kg, False, label)
        check_figure(row, "binding_energy_keV", b, True, label)
        check_figure(row, "binding_per_nucleon_keV",
                     checker.Value(b.v / a, b.u / a, b.est), False, label)
        for key, name in ENERGIES.items():
            look, terms, particles, separation, shift = rules[name]
            x = look(z, a)
            if x is None:
                x = ev.formed(z, a, terms, particles, Decimal(shift))
            if x is not None and ex:
                x = x - ex if separation else x + ex
            check_figure(row, f"{key}_keV", x, True, label)
        # The half-life in seconds from NUBASE's figure and unit.
        t = s["t"].lstrip("<>~").rstrip("#")
        if t and t not in ("stbl", "p-unst"):
            seconds = Decimal(t) * checker.UNIT_SECONDS[s["unit"]]
            check(cut_close(row["half_life_s"], seconds),
                  f"{label} half_life_s: {row['half_life_s']} against {seconds} ({s['t']} {s['unit']})")
            check(row["half_life_s_bound"] == {"<": "<", ">": ">", "~": "≈"}.get(s["t"][:1], ""),
                  f"{label} half_life_s_bound: {row['half_life_s_bound']!r}")
        else:
            check(row["half_life_s"] == "", f"{label}: a half-life in seconds for {s['t']!r}")
        if s["dt"].isdigit() and t and t not in ("stbl", "p-unst"):
            places = len(t.split(".")[1]) if "." in t else 0
            spread = Decimal(s["dt"]).scaleb(-places) * checker.UNIT_SECONDS[s["unit"]]
            check(cut_close(row["half_life_s_unc"], spread),
                  f"{label} half_life_s_unc: {row['half_life_s_unc']} against {spread}")
        # The abundance as NUBASE prints it.
        abundance = checker.abundance(s)
        if abundance == "—":
            check(row["abundance_percent"] == "", f"{label}: an abundance")
        else:
            check(exactly(row["abundance_percent"], Decimal(abundance.split("(")[0])),
                  f"{label} abundance: {row['abundance_percent']} against {abundance}")
        # Every text: the sheet's word for word, in both languages, and the
        # checker's own expectation of it.
        key = (z, a, s["letter"])
        for columns, language_rows, dumped in ((row, None, sheet[key]),
                                               (zh_by_key.get((z, a, tag)), "zh", sheet_zh[key])):
            if not check(columns is not None, f"{label}: no Chinese row"):
                continue
            for column, name in {**{f"{k}_text": v for k, v in FIGURES.items()}, **TEXTS}.items():
                check(columns[column] == dumped.get(name, ""),
                      f"{label} {column} ({language_rows or 'en'}): {columns[column]!r} "
                      f"against the sheet's {dumped.get(name, '')!r}")
                checked += 1
        for column, name in {**{f"{k}_text": v for k, v in FIGURES.items()}, **TEXTS}.items():
            try:
                expected = expectations[name](s)
            except checker.Undetermined:
                continue
            if expected is not None:
                check(checker.compare(name, expected, row[column]),
                      f"{label} {column}: {row[column]!r}, the files give {expected!r}")
    print(f"{len(rows)} rows, {len(header)} columns, {checked} texts against the sheet")
    for f in failures[:40]:
        print(f)
    print(f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

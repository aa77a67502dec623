#!/usr/bin/env python3
"""nuklidor-cli run as users run it: exit statuses, what goes to standard
output and what to standard error, for good items, unknown names,
unbalanced processes, usage errors, text that is not UTF-8, over-long
lines and batches with a bad line in the middle.

Usage: check_cli_command.py <nuklidor-cli> <app/about_box.cpp>
"""

import csv
import io
import json
import os
import re
import subprocess
import sys

TIMEOUT = 30
failures = []


def run(cli, args, stdin=b"", env=None, stdout=subprocess.PIPE):
    environment = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "LC_ALL": "C.UTF-8"}
    if env is not None:
        environment = {"PATH": environment["PATH"], **env}
    return subprocess.run([cli, *args], input=stdin, stdout=stdout, stderr=subprocess.PIPE,
                          env=environment, timeout=TIMEOUT)


def check(condition, what):
    if not condition:
        failures.append(what)


def lines_of(data):
    return data.decode("utf-8").splitlines()


# ------------------------------------------------------------ single items

# args, exit status, a text standard output must hold ("" none, None:
# must be empty), texts standard error must hold (None: must be empty).
SINGLE = [
    (["Fe-56"], 0, "Binding energy B: 492259.95(27) keV", None),
    (["56Fe"], 0, "Nuclide data: Fe-56 铁-56", None),
    (["iron-56"], 0, "Nuclide data: Fe-56 铁-56", None),
    (["铁-56"], 0, "Nuclide data: Fe-56 铁-56", None),
    (["⁹⁹ᵐTc"], 0, "Nuclide data: Tc-99m 锝-99m", None),
    (["Tc-99m"], 0, "Excitation energy: 142.6836(11) keV", None),
    (["Hf-178m2"], 0, "Nuclide data: Hf-178m2 铪-178m2", None),
    (["neutron"], 0, "Nuclide data: n-1 中子-1", None),
    (["Hf-178p"], 0, "Excitation energy: 2572.4(3) keV", None),
    (["Y-98x"], 0, "Excitation energy: 1181.50(18) keV", None),
    (["171mEr"], 0, "Excitation energy: 198.61(9) keV", None),
    (["¹⁷¹ᵐEr"], 0, "Excitation energy: 198.61(9) keV", None),
    (["proton"], 0, "Nuclide data: H-1 氢-1", None),
    (["--lang", "zh", "质子"], 0, "核素数据：氢-1 H-1", None),
    (["α"], 0, "Nuclide data: He-4 氦-4", None),
    (["¹₁p"], 0, "Nuclide data: H-1 氢-1", None),
    (["²⁵⁴₁₀₀Fm"], 0, "Nuclide data: Fm-254 镄-254", None),
    (["ununoctium-294"], 0, "Nuclide data: Og-294", None),
    (["Uut-286"], 0, "Nuclide data: Nh-286", None),
    (["Fe-5.6"], 1, None, ["“Fe-5.6”", "unknown"]),
    (["Fe 5,6"], 1, None, ["“Fe 5,6”", "Unknown"]),
    (["Uuo"], 1, None, ["“Uuo”", "no single nuclide: it fits 3 (Og-295, Og-293, Og-294)"]),
    (["--lang", "zh", "Fe-56"], 0, "核素数据：铁-56 Fe-56", None),
    (["d + t -> α + n"], 0, "Q: 17589.29990(50) keV", None),
    (["d + t → α + n"], 0, "Process: d + t → α + n", None),
    (["⁶Li(n,t)⁴He"], 0, "Process:", None),
    (["U-238 α"], 0, "Process: ²³⁸U → ²³⁴Th + α", None),
    (["--report", "Fe-56"], 0, "计算的粒子名称Name:Fe-56 铁-56", None),
    (["--lang", "zh", "--report", "Fe-56"], 0, "计算的粒子名称Name:铁-56 Fe-56", None),
    (["Xx-999"], 1, None, ["“Xx-999”", "unknown"]),
    (["Fe"], 1, None, ["“Fe”", "no single nuclide"]),
    (["Fe-56m"], 1, None, ["“Fe-56m”", "no isomeric state"]),
    (["d + t -> α"], 1, None, ["“d + t -> α”", "A: 5 on the left, 4 on the right"]),
    (["n -> p"], 1, None, ["“n -> p”", "Charge"]),
    (["U-238 q"], 1, None, ["“U-238 q”", "decay mode"]),
    (["--report", "d + t -> α + n"], 1, None, ["“d + t -> α + n”"]),
    (["--lang", "zh", "Xx-999"], 1, None, ["“Xx-999”", "不认识"]),
    (["%s%n%x"], 1, None, ["“%s%n%x”"]),
    (["$(touch /tmp/nuklidor-cli-shell)"], 1, None, ["“$(touch /tmp/nuklidor-cli-shell)”"]),
    (["\x1b[2J"], 1, None, ["“\\x1b[2J”"]),
    (["--bogus"], 2, None, ["unknown option “--bogus”", "--help"]),
    (["--format", "xml", "Fe-56"], 2, None, ["--format takes text, csv or json"]),
    (["--format"], 2, None, ["--format needs a value"]),
    (["--lang", "fr", "Fe-56"], 2, None, ["--lang takes zh or en"]),
    (["--table", "Fe-56"], 2, None, ["--table takes no names"]),
    (["--table", "--report"], 2, None, ["cannot be given together"]),
    (["--help"], 0, "Usage: nuklidor-cli", None),
    (["--lang", "zh", "--help"], 0, "用法：nuklidor-cli", None),
]


# Processes at their edges, as the reaction window shows them (figures
# worked by hand in tests/core/reaction_edges_test.cpp).
EDGES = [
    (["Fe-56 −"], 1, None, ["“Fe-56 −”", "Nothing follows the “−”: write what is subtracted"]),
    (["U-238 −"], 1, None, ["“U-238 −”", "Nothing follows the “−”"]),
    (["--lang", "zh", "U-238 −"], 1, None, ["“U-238 −”", "“−”后面是空的"]),
    (["--report", "Fe-56 −"], 1, None, ["“Fe-56 −”", "Nothing follows the “−”"]),
    (["C-14 β−"], 0, "Q: 156.4765(37) keV = 0.1564765(37) MeV", None),
    (["Ge-76 2β−"], 0, "Q: 2039.0612(75) keV", None),
    (["U-238 a"], 1, None, ["“U-238 a”", "did you mean “α”?"]),
    (["Fe-56 + n → Fe-57 + gama"], 1, None, ["did you mean “γ”?"]),
    (["--lang", "zh", "U-238 a"], 1, None, ["是否要写 “α”？"]),
    (["Co-77 = −21910(234)"], 1, None,
     ["write the process, then the mass excess after “;”"]),
    (["U-235(n,f)"], 1, None, ["write its fragments"]),
    (["U-238 α" + " " * 2000], 1, None, ["2008 bytes, at most 2000"]),
    (["Be-7 ε"], 0, "Per kilogram going in: 1.18513×10¹³ J/kg", None),
    (["p + e⁻ + p → d + ν"], 0, "Per kilogram going in: 6.90363×10¹³ J/kg", None),
    (["γ → e⁺ + e⁻"], 0, "Per kilogram going in: — (nothing with rest mass goes in)", None),
    (["e⁺ + e⁻ → 2γ"], 0, "(an electron–positron pair: no atom sheds an electron)", None),
    (["n → p + e⁻"], 0, "1 ν̄ missing on the right; Q is the same)", None),
    (["--lang", "zh", "p + p → d + e⁺"], 0, "右边少 1 个 ν，Q 不变", None),
    (["Tc-99m IT"], 0, "Δ(⁹⁹Tc) cancels: ⁹⁹ᵐTc is ⁹⁹Tc plus its excitation energy", None),
    (["Hf-178m2 IT"], 0, "Process: ¹⁷⁸ᵐ²Hf → ¹⁷⁸Hf + γ", None),
    (["2 U-238 → 2 Th-234 + 2α"], 0, "Q: 8539.7(42) keV", None),
    (["Fe-56 − Fe-54 − 2n"], 0, "Mass difference: −20495.18(28) keV", None),
    (["Be-7 ε"], 0, "the captured electron's binding not subtracted", None),
    (["d + t → α + n"], 0, "Per process: 2.81812×10⁻¹² J", None),
    (["--lang", "zh", "Li-7(p,n)"], 0, "Q：−1644.240(71) keV = −1.644240(71) MeV", None),
]

# A figure's minus sign is U+2212 in every format; a hyphen before a digit
# only joins a symbol to its mass number ("Li-7").
HYPHEN_FIGURE = re.compile(r"(?<![A-Za-z])-[0-9]")


def check_minus_signs(cli):
    for fmt in ("text", "csv", "json"):
        for process in ("Li-7(p,n)", "Fe-56 − Fe-54 − 2n", "γ → e⁺ + e⁻", "Ge-76 2β−"):
            r = run(cli, ["--format", fmt, process])
            out = r.stdout.decode("utf-8")
            found = HYPHEN_FIGURE.search(out)
            check(r.returncode == 0 and found is None,
                  f"{fmt} {process!r}: a figure with a hyphen-minus: "
                  f"{out[max(found.start() - 30, 0):found.end() + 10]!r}" if found else
                  f"{fmt} {process!r}: exit status {r.returncode}")


def check_single(cli):
    for args, status, out, errs in SINGLE + EDGES:
        r = run(cli, args)
        what = f"{args}"
        check(r.returncode == status, f"{what}: exit status {r.returncode}, not {status}")
        if out is None:
            check(r.stdout == b"", f"{what}: standard output not empty: {r.stdout[:200]!r}")
        else:
            check(out in r.stdout.decode("utf-8"), f"{what}: no {out!r} in {r.stdout[:300]!r}")
        if errs is None:
            check(r.stderr == b"", f"{what}: standard error not empty: {r.stderr!r}")
        else:
            text = r.stderr.decode("utf-8")
            for e in errs:
                check(e in text, f"{what}: no {e!r} in standard error {text!r}")
            # One line a problem, no control character of the input.
            check(text.count("\n") == 1 and text.startswith("nuklidor-cli"),
                  f"{what}: standard error is not one message line: {text!r}")
            check("\x1b" not in text, f"{what}: an escape reached standard error")
    check(not os.path.exists("/tmp/nuklidor-cli-shell"), "a typed text ran as a shell command")


# ------------------------------------------------------------ the language

LANGUAGES = [
    ({"LC_ALL": "zh_CN.UTF-8"}, [], "核素数据：铁-56 Fe-56"),
    ({"LANG": "zh_CN.UTF-8"}, [], "核素数据：铁-56 Fe-56"),
    ({"LC_MESSAGES": "zh_TW.UTF-8", "LANG": "en_US.UTF-8"}, [], "核素数据：铁-56 Fe-56"),
    ({"LC_ALL": "C.UTF-8", "LANG": "zh_CN.UTF-8"}, [], "Nuclide data: Fe-56 铁-56"),
    ({"LC_ALL": "en_GB.UTF-8"}, [], "Nuclide data: Fe-56 铁-56"),
    ({}, [], "Nuclide data: Fe-56 铁-56"),
    ({"LC_ALL": "zh_CN.UTF-8"}, ["--lang", "en"], "Nuclide data: Fe-56 铁-56"),
    ({"LC_ALL": "C.UTF-8"}, ["--lang", "zh"], "核素数据：铁-56 Fe-56"),
]


def check_language(cli):
    for env, args, heading in LANGUAGES:
        r = run(cli, [*args, "Fe-56"], env=env)
        first = lines_of(r.stdout)[0] if r.stdout else ""
        check(r.returncode == 0 and first == heading, f"{env} {args}: heading {first!r}, not {heading!r}")


# ------------------------------------------------------------ batches

BATCH = ["Fe-56", "Xx-999", "d + t -> α + n", "", "Fe", "  U-238  ", "d + t -> α", "Tc-99m"]
ANSWERED = ["Fe-56", "d + t -> α + n", "  U-238  ", "Tc-99m"]
FAILED_LINES = [2, 5, 7]


def check_batch(cli):
    stdin = ("\n".join(BATCH) + "\n").encode("utf-8")
    # JSON: one object a line, each whole, in the order asked.
    r = run(cli, ["--format", "json"], stdin)
    check(r.returncode == 1, f"batch json: exit status {r.returncode}")
    objects = [json.loads(line) for line in lines_of(r.stdout)]
    check([o["query"] for o in objects] == ANSWERED,
          f"batch json: answered {[o['query'] for o in objects]}")
    check([o["kind"] for o in objects] == ["nuclide", "process", "nuclide", "nuclide"],
          "batch json: kinds")
    messages = lines_of(r.stderr)
    check(len(messages) == len(FAILED_LINES), f"batch: messages {messages}")
    for message, bad in zip(messages, [BATCH[i - 1] for i in FAILED_LINES]):
        check(f"“{bad}”" in message, f"batch: message {message!r} does not name {bad!r}")
    # CSV: a header and a row an answer, every row as wide as the header.
    r = run(cli, ["--format", "csv"], stdin)
    rows = list(csv.reader(io.StringIO(r.stdout.decode("utf-8"), newline="")))
    check(r.stdout.endswith(b"\r\n"), "batch csv: rows not ended by CRLF")
    check(rows[0][:2] == ["query", "kind"], f"batch csv: header {rows[0][:3]}")
    check([row[0] for row in rows[1:]] == ANSWERED, f"batch csv: {[row[0] for row in rows[1:]]}")
    check(all(len(row) == len(rows[0]) for row in rows), "batch csv: ragged rows")
    header = rows[0]
    fe = dict(zip(header, rows[1]))
    check(fe["binding_energy_keV"] == "492259.952464" and fe["binding_energy_keV_text"] ==
          "492259.95(27) keV", f"batch csv: Fe-56's B {fe['binding_energy_keV']}")
    dt = dict(zip(header, rows[2]))
    check(dt["kind"] == "process" and dt["ReactionQ"].startswith("17589.29990(50) keV"),
          f"batch csv: d + t's Q {dt.get('ReactionQ')!r}")
    # Text: each answer whole, a blank line between two.
    r = run(cli, [], stdin)
    blocks = r.stdout.decode("utf-8").split("\n\n")
    check(len(blocks) == len(ANSWERED), f"batch text: {len(blocks)} blocks")
    check(blocks[0].startswith("Nuclide data: Fe-56") and blocks[1].startswith("Process:") and
          blocks[2].startswith("Nuclide data: U-238"), "batch text: answers out of order")
    # Each answer comes as soon as its line is read: a program can write a
    # line and wait.
    p = subprocess.Popen([cli, "--format", "json"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                         stderr=subprocess.PIPE, env={"LC_ALL": "C.UTF-8"})
    for name in ["Fe-56", "U-235"]:
        p.stdin.write(f"{name}\n".encode())
        p.stdin.flush()
        answer = json.loads(p.stdout.readline())
        check(answer["query"] == name, f"interactive: answered {answer['query']}")
    p.stdin.close()
    check(p.wait(TIMEOUT) == 0, "interactive: exit status")
    p.stdout.close()
    p.stderr.close()


# ------------------------------------------------------------ bad input

def check_bad_input(cli):
    long_line = b"Fe-56" + b" " * (8 << 20)
    cases = [
        # stdin, args, answered queries, messages naming
        (b"Fe-56\n\xff\xfe\nU-238\n", [], ["Fe-56", "U-238"], ["line 2", "UTF-8"]),
        (b"Fe-56\n\xe9\x93\n", [], ["Fe-56"], ["line 2", "UTF-8"]),
        (b"Fe-\xc0\xaf56\n", [], [], ["line 1", "UTF-8"]),
        (b"Fe-56\nU-2\x0038\nU-238\n", [], ["Fe-56", "U-238"], ["line 2", "UTF-8"]),
        (b"Fe-56\n" + long_line + b"\nU-238\n", [], ["Fe-56", "U-238"], ["line 2", "4096 bytes"]),
        (long_line, [], [], ["line 1", "4096 bytes"]),
        (b"x" * 4097 + b"\n", [], [], ["line 1", "4096 bytes"]),
        (b"Fe-56\r\nU-238\r\n", [], ["Fe-56", "U-238"], []),
        # A line of blanks asks nothing, as an empty one.
        (b"Fe-56\n   \n\t\n \t \r\nU-238\n", [], ["Fe-56", "U-238"], []),
    ]
    for stdin, args, answered, messages in cases:
        r = run(cli, ["--format", "json", *args], stdin)
        what = f"input {stdin[:24]!r}…"
        got = [json.loads(line)["query"] for line in lines_of(r.stdout)]
        check(got == answered, f"{what}: answered {got}")
        check(r.returncode == (1 if messages else 0), f"{what}: exit status {r.returncode}")
        err = r.stderr.decode("utf-8")
        for m in messages:
            check(m in err, f"{what}: no {m!r} in {err!r}")
        check(len(err) < 300, f"{what}: a message of {len(err)} bytes")
    # An argument that is not UTF-8 is named by its place.
    r = run(cli, ["Fe-56", b"\xff".decode("utf-8", "surrogateescape"), "U-238"])
    check(r.returncode == 1 and b"argument 2" in r.stderr and b"UTF-8" in r.stderr,
          f"argument not UTF-8: {r.returncode} {r.stderr!r}")
    check(r.stdout.count(b"Nuclide data:") == 2, "argument not UTF-8: the others not answered")
    # A long argument (the kernel allows 128 KiB) is quoted cut short.
    r = run(cli, ["x" * 100000])
    check(r.returncode == 1 and len(r.stderr) < 500, f"long argument: message of {len(r.stderr)} bytes")


def check_json_nulls(cli):
    """Where there is no value JSON writes null, never an empty string."""
    r = run(cli, ["--format", "json", "Og-294", "n", "Tc-99m"])
    check(r.returncode == 0, f"json nulls: exit status {r.returncode}")
    for line in lines_of(r.stdout):
        answer = json.loads(line)
        figures = answer["figures"]
        empty = [key for key, value in figures.items() if value == ""]
        check(not empty, f"json nulls: {answer['query']}: \"\" for {empty[:5]}")
    # ²⁹⁴Uue is not in the evaluation: Og-294 has no Q(β⁻).
    og = json.loads(lines_of(r.stdout)[0])["figures"]
    check(og["Q_beta_minus_keV"] is None and og["Q_beta_minus_keV_unc"] is None,
          f"json nulls: Og-294's Q(β⁻) {og['Q_beta_minus_keV']!r}")


def check_unwritable_output(cli):
    with open("/dev/full", "wb") as full:
        r = run(cli, ["--table"], stdout=full)
    check(r.returncode == 1 and b"could not be written" in r.stderr,
          f"/dev/full: {r.returncode} {r.stderr!r}")


def check_version(cli, about_box):
    with open(about_box, encoding="utf-8") as f:
        shown = re.search(r"版本号Version：(\d+)", f.read())
    check(shown is not None, "the About box's version not found")
    r = run(cli, ["--version"])
    out = r.stdout.decode("utf-8")
    check(r.returncode == 0 and shown and out == f"nuklidor-cli (Nuklidor核能星盘) {shown.group(1)}\n",
          f"--version: {out!r}")


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    cli, about_box = sys.argv[1:]
    check_single(cli)
    check_minus_signs(cli)
    check_language(cli)
    check_batch(cli)
    check_bad_input(cli)
    check_json_nulls(cli)
    check_unwritable_output(cli)
    check_version(cli, about_box)
    for f in failures:
        print(f)
    print(f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

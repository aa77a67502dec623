"""Checks the chain solver's atoms against Bateman's solution formed
independently in high precision with mpmath, for every chain the dump
writes, and that the atoms are conserved.

    check_decay_chains.py <decay_chain_dump> [--every N] [--digits D]

The dump gives each chain's decay constants and feeding rates and the
solver's atoms from one atom of the start at each time. Here each member's
atoms are a sum of exponentials whose coefficients follow from its parents'
(x_i = sum_k C_ik exp(-l_k t), C_ik = sum_p r_ip C_pk / (l_i - l_k)), in
enough digits that the cancellation of a stiff chain cannot reach the
digits compared. Equal decay constants are parted by a relative 1e-40,
which moves no compared digit.
"""

import subprocess
import sys

import mpmath

TIMES = ["1e-9", "86400", "1.5778463e8", "3.15569e16", "3.15569e27"]


def read_chains(text):
    lines = iter(text.splitlines())
    for line in lines:
        _, state, n, start = line.split()
        n, start = int(n), int(start)
        lam = next(lines).split()
        links = []
        for row in lines:
            if row == "end":
                break
            j, i, share = row.split()
            links.append((int(j), int(i), share))
        solved = []
        for _ in TIMES:
            parts = next(lines).split()
            solved.append((parts[1], parts[2:]))
        yield state, n, start, lam, links, solved


def reference(n, start, lam_text, links, times):
    lam = [mpmath.mpf(x) for x in lam_text]
    # Part equal decay constants so the sum of exponentials exists.
    seen = {}
    for i, value in enumerate(lam):
        if value != 0 and value in seen:
            lam[i] = value * (1 + mpmath.mpf(10) ** -40 * (1 + seen[value]))
            seen[value] += 1
        else:
            seen.setdefault(value, 0)
    parents = [[] for _ in range(n)]
    for j, i, share in links:
        parents[i].append((j, mpmath.mpf(share) * lam[j]))
    coefficients = [dict() for _ in range(n)]
    for i in range(n):
        c = coefficients[i]
        for j, rate in parents[i]:
            for k, value in coefficients[j].items():
                c[k] = c.get(k, 0) + rate * value / (lam[i] - lam[k])
        c[i] = (1 if i == start else 0) - sum(v for k, v in c.items() if k != i)
    exps = {}
    results = []
    for t in times:
        t = mpmath.mpf(t)
        e = [mpmath.exp(-x * t) for x in lam]
        results.append([sum(v * e[k] for k, v in c.items()) for c in coefficients])
    return results


def main():
    args = sys.argv[1:]
    every = 1
    digits = 12
    if "--every" in args:
        every = int(args[args.index("--every") + 1])
    if "--digits" in args:
        digits = int(args[args.index("--digits") + 1])
    mpmath.mp.dps = 700
    dump = subprocess.run([args[0]] + TIMES, capture_output=True, text=True, check=True,
                          timeout=200).stdout
    tolerance = mpmath.mpf(10) ** -digits
    # Below this many atoms of one atom a figure is no longer compared to
    # its digits: long double's range ends near 1e-4951.
    floor = mpmath.mpf(10) ** -4900
    checked = 0
    worst = mpmath.mpf(0)
    failures = []
    for number, (state, n, start, lam, links, solved) in enumerate(read_chains(dump)):
        if number % every:
            continue
        expected = reference(n, start, lam, links, [t for t, _ in solved])
        for (t, atoms), truth in zip(solved, expected):
            total = mpmath.fsum(mpmath.mpf(a) for a in atoms)
            if abs(total - 1) > tolerance:
                failures.append(f"state row {state} t={t} s: atoms sum to {total}")
            for member, (got, want) in enumerate(zip(atoms, truth)):
                got = mpmath.mpf(got)
                if got < 0:
                    failures.append(f"state row {state} member {member} t={t}: negative {got}")
                if abs(want) < floor:
                    continue
                error = abs(got - want) / abs(want)
                worst = max(worst, error)
                if error > tolerance:
                    failures.append(f"state row {state} member {member} t={t} s: "
                                    f"{mpmath.nstr(got, 15)} against {mpmath.nstr(want, 15)}")
        checked += 1
    for failure in failures[:30]:
        print(failure)
    print(f"{checked} chains at {len(TIMES)} times, largest relative difference "
          f"{mpmath.nstr(worst, 3)}, {len(failures)} failures")
    return 1 if failures or checked == 0 else 0


if __name__ == "__main__":
    sys.exit(main())

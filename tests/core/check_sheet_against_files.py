#!/usr/bin/env python3
"""Every figure of every state's data sheet against the evaluation's own files.

Usage: check_sheet_against_files.py [--summary] <nuclide_sheet_dump> <data folder>

The data folder holds ame2020/{mass,rct1,rct2}.mas20 and
nubase2020/nubase_4.mas20.  This script reads them with its own fixed-column
parsing, works every figure out again in exact decimals and compares the
sheet's text with it, so that a fault in the program's reading, arithmetic or
rounding shows up as a difference rather than being repeated here.
"""

import argparse
import re
import subprocess
import sys
from decimal import Decimal, ROUND_HALF_UP, getcontext

# Quotients and square roots must be exact far beyond any printed digit so
# that the single rounding to the uncertainty's place is the only one.
getcontext().prec = 60

KEV_PER_U = Decimal("931494.10242")
KG_PER_U = Decimal("1.66053906660e-27")
KG_PER_U_UNC = Decimal("0.00000000050e-27")
TWO_ELECTRONS_KEV = Decimal("1021.99790")
YEAR_S = Decimal("31556926.08")  # NUBASE's year: 365.2422 d

SUPERSCRIPT = str.maketrans("0123456789-", "⁰¹²³⁴⁵⁶⁷⁸⁹⁻")
SHOWN_LIMIT = 40


class Value:
    """An evaluated figure: exact central value, standard uncertainty, and
    whether it comes from systematics."""

    __slots__ = ("v", "u", "est")

    def __init__(self, v, u, est=False):
        self.v, self.u, self.est = v, u, est

    def __add__(self, other):
        return Value(self.v + other.v, quad(self.u, other.u), self.est or other.est)

    def __sub__(self, other):
        return Value(self.v - other.v, quad(self.u, other.u), self.est or other.est)


def quad(*us):
    return sum((u * u for u in us), Decimal(0)).sqrt()


# ---------------------------------------------------------------- file reading

def number(text):
    """A fixed-column number: '#' in place of the point marks systematics,
    '*' or blank means no value.  Returns (Decimal, estimated) or None."""
    t = text.strip()
    if not t or t == "*":
        return None
    est = "#" in t
    if est:
        t = t.replace("#", "." if "." not in t else "")
    if t.endswith("."):
        t = t[:-1]
    return Decimal(t), est


def without_mark(text):
    """A number's text with the '#' that stands for its point (or after it)
    taken out, as the file's digits."""
    t = text.strip()
    if "#" in t:
        t = t.replace("#", "." if "." not in t else "")
    return t[:-1] if t.endswith(".") else t


def step(text):
    """The place of a printed number's last digit."""
    return Decimal(1).scaleb(-decimals(text.strip().replace("#", ".")))


def pair(value_text, unc_text):
    v = number(value_text)
    if v is None:
        return None
    u = number(unc_text)
    return Value(v[0], u[0] if u else Decimal(0), v[1] or (u[1] if u else False))


def read_mass(path):
    """mass.mas20, format a1,i3,i5,i5,i5,1x,a3,a4,1x,f14.6,f12.6,f13.5,1x,
    f10.5,1x,a2,f13.5,f11.5,1x,i3,1x,f13.6,f12.6."""
    table = {}
    order = []
    with open(path, encoding="ascii") as f:
        for line in f:
            line = line.rstrip("\n")
            if len(line) < 120 or line[79:81] != "B-":
                continue
            try:
                n, z, a = int(line[4:9]), int(line[9:14]), int(line[14:19])
            except ValueError:
                continue
            if n + z != a:
                raise SystemExit(f"mass.mas20: N + Z != A in {line!r}")
            delta = pair(line[28:42], line[42:54])
            ba = number(line[54:67])
            beta = pair(line[81:94], line[94:105])
            whole = int(line[106:109])
            micro = number(line[110:123])
            micro_unc = number(line[123:135])
            mass = Value(whole + micro[0].scaleb(-6), micro_unc[0].scaleb(-6),
                         micro[1] or micro_unc[1])
            table[(z, a)] = {
                "el": line[20:23].strip(), "delta": delta, "mass": mass,
                "delta_step": step(line[28:42]),
                "ba_text": line[54:67].strip(), "ba": ba, "beta": beta,
            }
            order.append((z, a))
    if len(table) != 3558:
        raise SystemExit(f"mass.mas20: {len(table)} nuclides read, 3558 expected")
    return table, order


RCT_COLUMNS = {
    "rct1.mas20": ("S2n", "S2p", "Qa", "Q2b", "Qep", "Qbn"),
    "rct2.mas20": ("Sn", "Sp", "Q4b", "Qda", "Qpa", "Qna"),
}


def read_rct(path, names, rows):
    """rct1/rct2, format a1,i3,1x,a3,i3,1x,6(f12.4,f10.4)."""
    count = 0
    with open(path, encoding="ascii") as f:
        for line in f:
            line = line.rstrip("\n")
            if len(line) < 30:
                continue
            try:
                a, z = int(line[1:4]), int(line[8:11])
            except ValueError:
                continue
            row = rows.setdefault((z, a), {})
            for k, name in enumerate(names):
                start = 12 + 22 * k
                row[name] = pair(line[start:start + 12], line[start + 12:start + 22])
            count += 1
    if count != 3558:
        raise SystemExit(f"{path}: {count} rows read, 3558 expected")


def read_nubase(path):
    """nubase_4.mas20; columns as its own header gives them (1-based):
    A 1-3, ZZZi 5-8, A El 12-16, s 17, Exc 43-54, dE 55-65, T 70-78,
    unit 79-80, dT 82-88, Jpi 89-102, BR 120-209."""
    states = []
    with open(path, encoding="ascii") as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("#") or not line.strip():
                continue
            i = line[7]
            if i not in "0123456":
                continue  # levels of isobaric analogues are not states the sheet shows
            if line[42:54].strip() == "non-exist":
                continue
            a, z = int(line[0:3]), int(line[4:7])
            s = {
                "a": a, "z": z, "i": int(i),
                "letter": line[16].strip() or "-",
                "el": re.sub(r"^\d+", "", line[11:16].strip()),
                "ex": pair(line[42:54], line[54:65]) if i != "0" else None,
                "ex_text": (line[42:54].strip(), line[54:65].strip()),
                "order_uncertain": line[67] == "*", "order_reversed": line[68] == "&",
                "t": line[69:78].strip(), "unit": line[78:80].strip(),
                "dt": line[81:88].strip(), "jpi": line[88:102].strip(),
                "br": line[119:209].strip() if len(line) > 119 else "",
            }
            if s["i"] and s["letter"] == "-":
                raise SystemExit(f"nubase: isomer without a letter: {line!r}")
            # NUBASE letters its isomers m, n, p, q, r, x in turn; an r out of
            # that run is a resonance and no isomer.
            if s["i"] == 0:
                s["rank"], s["resonance"] = 0, False
            else:
                before = states[-1]["rank"]
                in_run = before < 6 and s["letter"] == "mnpqrx"[before]
                s["resonance"] = not in_run and s["letter"] == "r"
                s["rank"] = before + (0 if s["resonance"] else 1)
            states.append(s)
    return states


def isomer_tag(s):
    if s["i"] == 0:
        return ""
    if s["resonance"]:
        return "r"
    return "m" if s["rank"] == 1 else f"m{s['rank']}"


# ---------------------------------------------------------------- notation

def plain(d):
    """An exact decimal as written, never '-0'."""
    if d == 0:
        d = abs(d)
    return format(d, "f")


def rounded_pair(v, u, digits=2):
    """Uncertainty to `digits` significant digits (a carry to 100 keeps two
    as '10' one place up), value to the same place; each rounded once,
    halves away from zero.  Returns (value, uncertainty, place exponent)."""
    place = u.adjusted() - (digits - 1)
    ur = u.quantize(Decimal(1).scaleb(place), ROUND_HALF_UP)
    if ur.adjusted() > u.adjusted():
        place += 1
        ur = u.quantize(Decimal(1).scaleb(place), ROUND_HALF_UP)
    vr = v.quantize(Decimal(1).scaleb(place), ROUND_HALF_UP)
    return vr, ur, place


def signed(text):
    """Figures write their minus as U+2212."""
    return "−" + text[1:] if text.startswith("-") else text


def concise(x, digits=2):
    mark = "#" if x.est else ""
    if x.u == 0:
        return signed(plain(x.v)) + mark
    vr, ur, place = rounded_pair(x.v, x.u, digits)
    if place >= 0:
        return signed(f"{plain(Decimal(int(vr)))}({int(ur)}){mark}")
    return signed(f"{plain(vr)}({int(ur.scaleb(-place))}){mark}")


def as_written(x):
    """A figure exactly as the file writes it: no more uncertainty digits
    than the file gives."""
    return concise(x, min(2, len(x.u.as_tuple().digits)))


def power(e):
    return "" if e == 0 else "×10" + str(e).translate(SUPERSCRIPT)


def concise_scientific(x):
    """Concise notation with one nonzero digit before the point."""
    vr, ur, place = rounded_pair(x.v, x.u)
    e = vr.adjusted()
    mant = vr.scaleb(-e)
    mark = "#" if x.est else ""
    return signed(f"{plain(mant)}({int(ur.scaleb(-place))}){mark}{power(e)}")


def printed(value, unc):
    """A NUBASE figure with the file's digits: the value as written, the
    uncertainty in units of its last digit (written without a point, it
    already counts them), both limits where they differ ('+18-8'), a power
    of ten as ×10ⁿ."""
    m = re.fullmatch(r"(-?)(\d+(?:\.\d*)?)(?:e([+-]?\d+))?", value)
    sign, mant, e = "−" if m.group(1) else "", m.group(2), int(m.group(3) or 0)
    if not unc:
        return sign + mant + power(e)

    def units(u):
        if "." not in u:
            return Decimal(u).scaleb(-decimals(mant))
        return Decimal(u)

    parts = re.fullmatch(r"\+([\d.]+)-([\d.]+)", unc)
    spreads = [units(parts.group(1)), units(parts.group(2))] if parts else [units(unc)]
    places = max([decimals(mant)] + [max(-sp.as_tuple().exponent, 0) for sp in spreads])
    shown = format(Decimal(mant).quantize(Decimal(1).scaleb(-places)), "f") \
        if places > decimals(mant) else mant
    counted = [str(int(sp.scaleb(places))) for sp in spreads]
    bracket = f"+{counted[0]}−{counted[1]}" if parts else counted[0]
    return f"{sign}{shown}({bracket}){power(e)}"


def keV(x):
    return concise(x) + " keV"


# ---------------------------------------------------------------- half-lives

UNIT_SECONDS = {
    "ys": Decimal("1e-24"), "zs": Decimal("1e-21"), "as": Decimal("1e-18"),
    "fs": Decimal("1e-15"), "ps": Decimal("1e-12"), "ns": Decimal("1e-9"),
    "us": Decimal("1e-6"), "ms": Decimal("1e-3"), "s": Decimal(1),
    "m": Decimal(60), "h": Decimal(3600), "d": Decimal(86400), "y": YEAR_S,
}
for _k, _p in (("ky", 3), ("My", 6), ("Gy", 9), ("Ty", 12), ("Py", 15),
               ("Ey", 18), ("Zy", 21), ("Yy", 24)):
    UNIT_SECONDS[_k] = YEAR_S.scaleb(_p)

PREFIX = {"<": "<", ">": ">", "~": "≈"}


class Undetermined(Exception):
    """The data leave the expected text open; the figure is not judged."""


def decimals(text):
    return len(text.split(".")[1]) if "." in text else 0


def significant(text):
    digits = text.replace(".", "").lstrip("0")
    return max(len(digits), 1)


def round_significant(d, n):
    e = d.adjusted()
    r = d.quantize(Decimal(1).scaleb(e - n + 1), ROUND_HALF_UP)
    if r.adjusted() > e:
        e += 1
        r = d.quantize(Decimal(1).scaleb(e - n + 1), ROUND_HALF_UP)
    return r, e


def in_seconds(vtext, dtext, unit, prefix, mark):
    """A time in seconds with as many significant digits as NUBASE's value
    (one more where the leading digits come out smaller, so that no rounding
    is coarser than the file's), the uncertainty in units of that digit."""
    places = decimals(vtext)
    spread = None
    if dtext is not None:
        spread = Decimal(dtext) if "." in dtext else Decimal(dtext).scaleb(-places)
        places = max(places, -spread.as_tuple().exponent)
    written = Decimal(vtext).quantize(Decimal(1).scaleb(-places))
    n = len(format(written, "f").replace(".", "").lstrip("0")) or 1
    sec = Decimal(vtext) * UNIT_SECONDS[unit]
    if sec.scaleb(-sec.adjusted()) < written.scaleb(-written.adjusted()):
        n += 1
    r, e = round_significant(sec, n)
    place = e - n + 1
    bracket = ""
    if spread is not None:
        u = (spread * UNIT_SECONDS[unit]).quantize(Decimal(1).scaleb(place), ROUND_HALF_UP)
        bracket = f"({int(u.scaleb(-place))})"
    return f"{prefix}{plain(r.scaleb(-e))}{bracket}{mark}{power(e)} s"


def limit_text(text):
    """A limit in the uncertainty's column: '<30ns', '>1.5us', '~40ns'."""
    m = re.fullmatch(r"([<>~])(\d+(?:\.\d*)?)(#?)\s*([a-zA-Z]+)", text)
    if not m or m.group(4) not in UNIT_SECONDS:
        return None
    prefix, v, mark, unit = PREFIX[m.group(1)], m.group(2), m.group(3), m.group(4)
    return prefix, v, mark, unit, f"{prefix}{v}{mark} {'μs' if unit == 'us' else unit}"


def half_life(s):
    t, unit, dt = s["t"], s["unit"], s["dt"]
    dt_est = dt.endswith("#")
    dt = dt.rstrip("#")
    limit = limit_text(dt) if dt[:1] in PREFIX else None
    note = f" ({limit[4]})" if limit else ""
    if t == "stbl":
        return "stable" + note
    if t == "p-unst":
        return "particle-unbound"
    if not t:
        if not limit:
            return "not known"
        prefix, v, mark, lunit, text = limit
        return text if lunit == "s" else f"{text} = {in_seconds(v, None, lunit, prefix, mark)}"
    m = re.fullmatch(r"([<>~]?)(\d+(?:\.\d*)?)(#?)", t)
    if not m or unit not in UNIT_SECONDS:
        raise SystemExit(f"nubase: a half-life that is no figure: {t!r} {unit!r}")
    prefix, vtext = PREFIX.get(m.group(1), ""), m.group(2)
    mark = "#" if m.group(3) or dt_est else ""
    measured = re.fullmatch(r"[\d.]+|\+[\d.]+-[\d.]+", dt) is not None
    head = f"{prefix}{printed(vtext, dt) if measured else vtext}{mark} {'μs' if unit == 'us' else unit}{note}"
    if unit == "s":
        return head
    plain_spread = dt if measured and not dt.startswith("+") else None
    return f"{head} = {in_seconds(vtext, plain_spread, unit, prefix, mark)}"


# ---------------------------------------------------------------- energies

class Evaluation:
    def __init__(self, folder):
        self.mass, self.order = read_mass(f"{folder}/ame2020/mass.mas20")
        self.rct = {}
        for name, cols in RCT_COLUMNS.items():
            read_rct(f"{folder}/ame2020/{name}", cols, self.rct)
        self.states = read_nubase(f"{folder}/nubase2020/nubase_4.mas20")
        self.n = self.delta(0, 1)
        self.h = self.delta(1, 1)
        self.d = self.delta(1, 2)
        self.alpha = self.delta(2, 4)

    def delta(self, z, a):
        entry = self.mass.get((z, a))
        return entry["delta"] if entry else None

    def formed(self, z, a, terms, particles, shift=Decimal(0)):
        """An energy from mass excesses, or None when a nuclide it needs
        is not in the mass table."""
        x = Value(Decimal(0), Decimal(0))
        for dz, da, sign in terms:
            partner = self.delta(z + dz, a + da)
            if partner is None:
                return None
            x = x + partner if sign > 0 else x - partner
        for p, sign in particles:
            x = x + p if sign > 0 else x - p
        x.v += shift
        return x


# One line per energy: where the evaluation tabulates it for a ground state
# (None where it gives no value), the nuclides it is formed from when it does
# not, as (dZ, dA, sign) of the state's own Z and A, the light particles'
# atomic mass excesses with their signs, whether it is a separation energy
# (an isomer's excitation energy lowers it) and a constant added.  Decays and
# reactions are parent minus products, separations products minus parent.
def energy_rules(ev):
    n, h, d, al = ev.n, ev.h, ev.d, ev.alpha

    def rct(col):
        return lambda z, a: ev.rct[(z, a)].get(col)

    def beta_of(dz, sign):
        def look(z, a):
            entry = ev.mass.get((z + dz, a))
            if entry is None or entry["beta"] is None:
                return None
            b = entry["beta"]
            return Value(sign * b.v, b.u, b.est)
        return look

    def neg(look):
        def f(z, a):
            x = look(z, a)
            return None if x is None else Value(-x.v, x.u, x.est)
        return f

    def less_pairs(look):
        def f(z, a):
            x = look(z, a)
            return None if x is None else Value(x.v - TWO_ELECTRONS_KEV, x.u, x.est)
        return f

    P, S = False, True  # decay/reaction or separation
    return {
        "DataSn": (rct("Sn"), [(0, -1, 1), (0, 0, -1)], [(n, 1)], S, 0),
        "DataSp": (rct("Sp"), [(-1, -1, 1), (0, 0, -1)], [(h, 1)], S, 0),
        "DataS2n": (rct("S2n"), [(0, -2, 1), (0, 0, -1)], [(n, 1), (n, 1)], S, 0),
        "DataS2p": (rct("S2p"), [(-2, -2, 1), (0, 0, -1)], [(h, 1), (h, 1)], S, 0),
        "DataSAlpha": (neg(rct("Qa")), [(-2, -4, 1), (0, 0, -1)], [(al, 1)], S, 0),
        "DataQAlpha": (rct("Qa"), [(0, 0, 1), (-2, -4, -1)], [(al, -1)], P, 0),
        "DataQBetaMinus": (beta_of(0, 1), [(0, 0, 1), (1, 0, -1)], [], P, 0),
        "DataQEC": (beta_of(-1, -1), [(0, 0, 1), (-1, 0, -1)], [], P, 0),
        "DataQBetaPlus": (less_pairs(beta_of(-1, -1)), [(0, 0, 1), (-1, 0, -1)], [], P,
                          -TWO_ELECTRONS_KEV),
        "DataQDoubleBetaMinus": (rct("Q2b"), [(0, 0, 1), (2, 0, -1)], [], P, 0),
        "DataQBetaMinusN": (rct("Qbn"), [(0, 0, 1), (1, -1, -1)], [(n, -1)], P, 0),
        "DataQECp": (rct("Qep"), [(0, 0, 1), (-2, -1, -1)], [(h, -1)], P, 0),
        "DataQQuadrupleBetaMinus": (rct("Q4b"), [(0, 0, 1), (4, 0, -1)], [], P, 0),
        "DataQDAlpha": (rct("Qda"), [(0, 0, 1), (-1, -2, -1)], [(d, 1), (al, -1)], P, 0),
        "DataQPAlpha": (rct("Qpa"), [(0, 0, 1), (-1, -3, -1)], [(h, 1), (al, -1)], P, 0),
        "DataQNAlpha": (rct("Qna"), [(0, 0, 1), (-2, -3, -1)], [(n, 1), (al, -1)], P, 0),
    }


# ---------------------------------------------------------------- expectations

def build_expectations(ev):
    """figure name -> function of a state giving its expected text (None
    where the state has no such figure), and the binding energy."""
    rules = energy_rules(ev)
    ground_energy = {}

    def ground(name, z, a):
        """The energy of a ground state and whether the file tabulates it."""
        key = (name, z, a)
        if key not in ground_energy:
            look, terms, particles, _sep, shift = rules[name]
            x = look(z, a)
            tabulated = x is not None
            if x is None:
                x = ev.formed(z, a, terms, particles, Decimal(shift))
            ground_energy[key] = (x, tabulated)
        return ground_energy[key]

    def state_delta(s):
        g = ev.delta(s["z"], s["a"])
        return g + s["ex"] if s["ex"] else g

    def state_mass(s):
        m = ev.mass[(s["z"], s["a"])]["mass"]
        ex = s["ex"]
        if not ex:
            return m
        return Value(m.v + ex.v / KEV_PER_U, quad(m.u, ex.u / KEV_PER_U), m.est or ex.est)

    def mass_kg(s):
        m = state_mass(s)
        return Value(m.v * KG_PER_U, quad(m.u * KG_PER_U, m.v * KG_PER_U_UNC), m.est)

    def binding(s):
        z, a = s["z"], s["a"]
        if a == 1 and not s["ex"]:
            return None
        dl = state_delta(s)
        v = z * ev.h.v + (a - z) * ev.n.v - dl.v
        u = quad(dl.u, z * ev.h.u, (a - z) * ev.n.u)
        return Value(v, u, dl.est)

    def binding_text(s):
        b = binding(s)
        return "0 keV" if b is None else keV(b)

    def per_nucleon_text(s):
        b = binding(s)
        return "0 keV" if b is None else keV(Value(b.v / s["a"], b.u / s["a"], b.est))

    def energy(name):
        sep = rules[name][3]

        def f(s):
            x, tabulated = ground(name, s["z"], s["a"])
            if x is None:
                return "—"
            if s["ex"]:
                return keV(x - s["ex"] if sep else x + s["ex"])
            return as_written(x) + " keV" if tabulated else keV(x)
        return f

    def as_written_keV(x):
        return as_written(x) + " keV"

    def excitation(s):
        if not s["ex"]:
            return None
        value, unc = (without_mark(t) for t in s["ex_text"])
        text = printed(value, unc if unc and Decimal(unc) != 0 else "")
        text += "#" if s["ex"].est else ""
        text += " keV" + (" *" if s["order_uncertain"] else "") + (" &" if s["order_reversed"] else "")
        return text + (" (resonance)" if s["resonance"] else "")

    def spin(s):
        if not s["jpi"]:
            raise Undetermined("no spin in the file")
        return s["jpi"]

    figures = {
        "DataNumbers": lambda s: f"{s['z']}, {s['a'] - s['z']}, {s['a']}",
        # The first isomer is "m", later ones m2, m3 … in NUBASE's order, as
        # people write them (NUBASE's own letters are n, p, q …).
        "DataName": lambda s: f"{s['el']}-{s['a']}{isomer_tag(s)}",
        "DataExcitation": excitation,
        "DataMassExcess": lambda s: (keV if s["ex"] else as_written_keV)(state_delta(s)),
        "DataMass": lambda s: (concise if s["ex"] else as_written)(state_mass(s)) + " u",
        "DataMassKg": lambda s: concise_scientific(mass_kg(s)) + " kg",
        "DataBinding": binding_text,
        "DataBindingPerNucleon": per_nucleon_text,
        "DataHalfLife": half_life,
        "DataSpinParity": spin,
        "DataAbundance": abundance,
        "DataDecays": make_decays(ev, ground),
    }
    for name in rules:
        figures[name] = energy(name)
    return figures, binding


# How the sheet's text is compared with the expected one.
def whole(expected, got):
    return got == expected


def leading_energy(expected, got):
    if expected == "—":
        return got.startswith("—")
    return got == expected or got.startswith(expected + " ")


def contains(expected, got):
    return expected in got


def starts(expected, got):
    return got.startswith(expected)


def spin_match(expected, got):
    return got == expected or got == re.sub(r"\s+", " ", expected)


def abundance(s):
    m = re.search(r"IS=([\d.]+)(?:\s+(\d+))?", s["br"])
    if not m:
        return "—"
    return f"{m.group(1)}({m.group(2)})" if m.group(2) else m.group(1)


ENTRY = re.compile(r"^([A-Za-z0-9+\-]+?)\s*(?:(\?)|([=<>~])\s*(?:(\?)|([\d.]+(?:e[+-]?\d+)?)(#?)"
                   r"(?: ([\d.]+|\+[\d.]+-[\d.]+))?(?:\[([^\]]*)\])?))\s*$")
RELATION = {"=": " ", "~": " ≈", "<": " <", ">": " >"}
TABULATED_MODES = {
    "A": "DataQAlpha", "B-": "DataQBetaMinus", "EC": "DataQEC", "B+": "DataQEC",
    "EC+B+": "DataQEC", "e+": "DataQBetaPlus", "2B-": "DataQDoubleBetaMinus",
    "B-n": "DataQBetaMinusN", "B+p": "DataQECp", "ECp": "DataQECp",
    "p": "DataSp", "n": "DataSn", "2p": "DataS2p", "2n": "DataS2n",
}
SEPARATIONS = {"DataSp", "DataSn", "DataS2p", "DataS2n"}
LIGHT = {"p": (1, 1), "n": (0, 1), "d": (1, 2), "t": (1, 3), "A": (2, 4)}
STARTS = (("2B-", 2), ("2B+", -2), ("2EC", -2), ("B-", 1), ("B+", -1), ("EC", -1), ("e+", -1))


def entries(s):
    """The decay field's entries: (mode, '?' or relation, intensity, '#',
    uncertainty, feeding note)."""
    out = []
    # Entries are parted by ';', or after a '?' by a blank alone.
    for b in re.split(r";|(?<=\?) ", s["br"]):
        b = b.strip()
        if not b or b.startswith("IS="):
            continue
        m = ENTRY.match(b)
        if not m:
            raise SystemExit(f"nubase: a decay entry that is no entry: {b!r}")
        mode, q1, rel, q2, value, est, unc, feed = m.groups()
        out.append((mode, "?" if q1 or q2 else rel, value, est, unc, feed))
    return out


def mode_change(mode, symbols):
    """β steps and emitted (Z, A, count) of a mode, or None."""
    steps, positron = 0, False
    for start, k in STARTS:
        if mode.startswith(start):
            steps, positron, mode = k, start == "e+", mode[len(start):]
            break
    if not steps and not mode:
        return None
    emitted = []
    rest = mode
    while rest:
        m = re.match(r"(\d+)([A-Z][a-z]?)", rest)
        if m and m.group(2) in symbols:
            emitted.append((symbols[m.group(2)], int(m.group(1)), 1))
            rest = rest[m.end():]
            continue
        m = re.match(r"(\d*)([pndtA])", rest)
        if not m:
            return None
        z, a = LIGHT[m.group(2)]
        emitted.append((z, a, int(m.group(1) or 1)))
        rest = rest[m.end():]
    return steps, positron, emitted


def mode_energy(ev, s, mode, ground, symbols):
    """(figure, separation, as the file writes it) or None."""
    name = TABULATED_MODES.get(mode)
    if name:
        x, tabulated = ground(name, s["z"], s["a"])
        if x is None:
            return None
        if s["ex"]:
            return (x - s["ex"] if name in SEPARATIONS else x + s["ex"]), name in SEPARATIONS, False
        return x, name in SEPARATIONS, tabulated
    change = mode_change(mode, symbols)
    if change is None:
        return None
    steps, positron, emitted = change
    parent = ev.delta(s["z"], s["a"])
    parent = parent + s["ex"] if s["ex"] else parent
    v, us, est = parent.v, [parent.u], parent.est
    z, a = s["z"] + steps, s["a"]
    for ez, ea, count in emitted:
        z, a = z - ez * count, a - ea * count
        d = ev.delta(ez, ea)
        if d is None:
            return None
        v, est = v - count * d.v, est or d.est
        us.append(count * d.u)
    d = ev.delta(z, a) if z >= 0 and a >= 1 else None
    if d is None:
        return None
    v, est = v - d.v, est or d.est
    us.append(d.u)
    if positron:
        v -= TWO_ELECTRONS_KEV
    return Value(v, quad(*us), est), False, False


def verdict(energy):
    x, sep, _ = energy
    released = -x.v if sep else x.v
    if released >= 0:
        return None
    return "forbidden" if released + 2 * x.u < 0 else "not excluded"


def make_decays(ev, ground):
    symbols = {ev.mass[k]["el"]: k[0] for k in ev.mass}

    def shown(energy):
        x, _, tabulated = energy
        return (as_written(x) if tabulated else concise(x)) + " keV"

    def decays(s):
        """Per entry: the text its branch must hold, and the notes it must
        (True) or must not (False) carry."""
        expected = []
        listed = [e[0] for e in entries(s)]
        for i, (mode, rel, value, est, unc, feed) in enumerate(entries(s)):
            need = {}
            text = " ?" if rel == "?" else RELATION[rel] + printed(value, unc or "") + est + "%"
            if feed:
                words = {"gs": "to the ground state", "m": "to the isomer"}
                text += " (" + ", ".join(f"{words.get(k, 'to ' + k)} {v}%" for k, v in
                                         (item.split("=") for item in feed.split(","))) + ")"
            need[text] = True
            notes = {"forbidden by the masses": False, "not excluded by the masses": False,
                     "not in NUBASE's legend": mode == "B", "capture is listed apart": False}
            if mode == "B+" and "EC" in listed[:i] and "e+" not in listed:
                notes["capture is listed apart"] = True
            elif mode != "B":
                energy = mode_energy(ev, s, mode, ground, symbols)
                v = verdict(energy) if energy else None
                if v:
                    notes[v + " by the masses"] = True
                    need[f"by the masses: "] = True
                    need[" = " + shown(energy)] = True
            need.update(notes)
            expected.append(need)
        return expected
    return decays


def top_level(text):
    """The branches of the sheet's text: parted by '; ' outside brackets."""
    parts, depth, start = [], 0, 0
    for i, c in enumerate(text):
        depth += c in "(（"
        depth -= c in ")）"
        if depth == 0 and text.startswith("; ", i):
            parts.append(text[start:i])
            start = i + 2
    return parts + [text[start:]]


def decays_match(expected, got):
    if not expected:
        return got.startswith("—")
    branches = top_level(got)
    if len(branches) != len(expected):
        return False
    return all(all((k in branch) == present for k, present in need.items())
               for branch, need in zip(branches, expected))


def half_life_match(expected, got):
    if isinstance(expected, tuple):  # a note may stand before the seconds
        return got.startswith(expected[1]) and got.endswith(expected[2])
    if expected in ("stable", "particle-unbound"):
        return got.startswith(expected)
    return got == expected


def abundance_match(expected, got):
    return got.startswith("—") if expected == "—" else got.startswith(expected)


COMPARE = {
    "DataNumbers": whole,
    "DataName": contains,
    "DataSpinParity": spin_match,
    "DataAbundance": abundance_match,
    "DataDecays": decays_match,
    "DataHalfLife": half_life_match,
}


def compare(name, expected, got):
    return COMPARE.get(name, leading_energy if name.startswith(("DataS", "DataQ")) else whole)(expected, got)


# ---------------------------------------------------------------- the sheet

def read_figure_value(text):
    """The leading concise figure of a text: value and the half-width of its
    rounding step."""
    m = re.match(r"([-−]?\d+(?:\.(\d+))?)(?:\((\d+)\))?", text)
    if not m:
        return None
    v = Decimal(m.group(1).replace("−", "-"))
    if m.group(2):
        step = Decimal(1).scaleb(-len(m.group(2)))
    elif m.group(3) and len(m.group(3)) >= 2:
        step = Decimal(1).scaleb(len(m.group(3)) - 2)
    else:
        step = Decimal(1)
    return v, step / 2


def run_dump(binary, language=None):
    cmd = [binary] + ([language] if language else [])
    out = subprocess.run(cmd, check=True, capture_output=True).stdout
    sheet = {}
    for number, line in enumerate(out.decode("utf-8").splitlines(), 1):
        fields = line.split("\t", 5)
        if len(fields) != 6:
            raise SystemExit(f"dump line {number} has {len(fields)} fields: {line!r}")
        _row, z, a, letter, figure, text = fields
        sheet.setdefault((int(z), int(a), letter), {})[figure] = text
    return sheet


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--summary", action="store_true", help="mismatch counts per figure")
    ap.add_argument("--figure", action="append", default=[],
                    help="list only the mismatches of this figure (repeatable)")
    ap.add_argument("--limit", type=int, default=SHOWN_LIMIT, help="mismatches listed")
    ap.add_argument("dump")
    ap.add_argument("data")
    args = ap.parse_args()

    ev = Evaluation(args.data)
    sheet = run_dump(args.dump)
    figures, binding = build_expectations(ev)

    mismatches = []
    undetermined = {}
    checked = 0
    keys = set()
    for s in ev.states:
        key = (s["z"], s["a"], s["letter"])
        if key in keys:
            raise SystemExit(f"two states {key} in nubase")
        keys.add(key)
        got_all = sheet.get(key)
        label = f"Z={s['z']} A={s['a']} {s['el']}-{s['a']}{'' if s['letter'] == '-' else s['letter']}"
        if got_all is None:
            mismatches.append((label, "(state)", "a sheet", "missing"))
            continue
        for name, fn in figures.items():
            try:
                expected = fn(s)
            except Undetermined as why:
                undetermined[name] = undetermined.get(name, 0) + 1
                continue
            if expected is None:
                continue
            checked += 1
            got = got_all.get(name)
            if got is None:
                mismatches.append((label, name, expected, "(figure missing)"))
            elif not compare(name, expected, got):
                if isinstance(expected, list):
                    shown = " | ".join(", ".join(("" if v else "not ") + repr(k)
                                                 for k, v in need.items()) for need in expected)
                elif isinstance(expected, tuple):
                    shown = f"{expected[1]} …{expected[2]}"
                else:
                    shown = expected
                mismatches.append((label, name, shown, got))
        # The binding energy per nucleon of a ground state agrees with the
        # mass table's own column to its printed rounding.
        entry = ev.mass[(s["z"], s["a"])]
        if not s["ex"] and entry["ba"] and s["a"] > 1:
            checked += 1
            file_v = entry["ba"][0]
            # The file works BINDING/A from mass excesses with more digits
            # than it prints, so their printed rounding widens the tolerance.
            z, a = s["z"], s["a"]
            ulp = step(entry["ba_text"]) + (
                entry["delta_step"] + z * ev.mass[(1, 1)]["delta_step"]
                + (a - z) * ev.mass[(0, 1)]["delta_step"]) / 2 / a
            got = got_all.get("DataBindingPerNucleon", "")
            parsed = read_figure_value(got)
            b = binding(s)
            if abs(b.v / s["a"] - file_v) > ulp:
                raise SystemExit(f"checker disagrees with BINDING/A of {label}: "
                                 f"{b.v / s['a']} against {entry['ba_text']}")
            if parsed is None or abs(parsed[0] - file_v) > parsed[1] + ulp:
                mismatches.append((label, "DataBindingPerNucleon(file)",
                                   f"{entry['ba_text']} keV ±1 in the last digit", got))
    extra = set(sheet) - keys
    for key in sorted(extra):
        mismatches.append((str(key), "(state)", "no such state", "shown"))

    print(f"states: {len(ev.states)}  figures checked: {checked}  "
          f"mismatches: {len(mismatches)}")
    if undetermined:
        print("not judged (the files leave the text open): " +
              ", ".join(f"{k} {v}" for k, v in sorted(undetermined.items())))
    if args.summary:
        counts = {}
        for m in mismatches:
            counts[m[1]] = counts.get(m[1], 0) + 1
        for name, c in sorted(counts.items(), key=lambda kv: -kv[1]):
            print(f"  {c:6d}  {name}")
    listed = [m for m in mismatches if not args.figure or m[1] in args.figure]
    for label, name, expected, got in listed[:args.limit]:
        print(f"{label}  {name}\n    expected: {expected}\n    got:      {got}")
    return 1 if mismatches else 0


if __name__ == "__main__":
    sys.exit(main())

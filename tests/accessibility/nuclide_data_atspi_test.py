"""Drives the nuclide data window over AT-SPI and the keyboard alone, as a
screen reader's user does: a nuclide chosen in the name box by typing, the
window opened with F2, every figure read by its name, the figures reached
with Tab, the window closed with Escape.

    nuclide_data_atspi_test.py <program>   (run by run_atspi_test.sh)
"""

import os
import signal
import subprocess
import sys
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_test import (APPLICATION, BOXES, Atspi, Window, children,  # noqa: E402
                        has_state, name_of, role_and_name, stop_on_signal, text_of, walk)
from desktop_session import DesktopSession, StartError, wait_until  # noqa: E402

DATA_WINDOW = "核素数据 — 铀-238 U-238"
# Figures of uranium-238 by the name a screen reader reads, and their text.
FIGURES = [
    ("Q(α)", "4269.9(21) keV"),
    ("半衰期", "4.4630(30) Gy = 1.40839(95)×10¹⁷ s"),
    ("衰变方式", "α 100%; SF 5.44(7)e-5%; 2β⁻ 2.2(3)e-10%"),
    ("S(n)", "6153.7(13) keV"),
]

failures = []
passed = []


def check(condition, what):
    passed.append(what)
    if not condition:
        failures.append(what)
        print("FAIL:", what, flush=True)
    return condition


def keys(session, *names):
    subprocess.run(["xdotool", "key", "--delay", "80", *names], env=session.env, check=True,
                   timeout=30)


def main(program):
    session = DesktopSession(program)
    try:
        session.start()
        run_checks(session)
    except StartError as error:
        failures.append(f"set-up: {error}")
        print("FAIL:", failures[-1])
    except Exception as error:  # an AT-SPI call that failed or timed out
        failures.append(f"stopped: {error!r}")
        print("FAIL:", failures[-1])
        traceback.print_exc()
    finally:
        session.stop()
        log = session.program_log()
        if failures and log:
            print("--- program output ---\n" + log[-4000:])
    if failures:
        print(f"{len(failures)} check(s) failed")
        return 1
    print(f"all {len(passed)} AT-SPI checks passed")
    return 0


def run_checks(session):
    A = Atspi()
    A.init()
    A.set_timeout(120000, 120000)
    desktop = A.get_desktop(0)

    def application():
        for child in children(desktop):
            if child is not None and name_of(child) == APPLICATION:
                return child
        return None

    app = wait_until("the program on the accessibility bus", application, timeout=60)
    app.set_cache_mask(A.Cache.NONE)
    window = Window(app)
    wait_until("the main window", window.frame, timeout=30)
    name = wait_until("the name box", lambda: window.find(A.Role.TEXT, BOXES[0][0]), timeout=30)
    wait_until("the name box focused", lambda: has_state(name, A.StateType.FOCUSED), 30)

    # Typed and chosen from the list with the keyboard.
    subprocess.run(["xdotool", "type", "--delay", "80", "U-238"], env=session.env, check=True,
                   timeout=30)
    keys(session, "Down", "Return")
    wait_until("uranium-238 chosen", lambda: text_of(name) == "铀-238 U-238", 30)

    keys(session, "F2")

    def data_frame():
        for child in children(app):
            if child is not None and name_of(child) == DATA_WINDOW:
                return child
        return None

    frame = wait_until("the nuclide data window", data_frame, timeout=30)

    def figure_labels():
        found = [node for node in walk(frame)
                 if (role_and_name(node) or (None, None))[0] == A.Role.LABEL]
        return found if any((name_of(node) or "").startswith(FIGURES[0][0] + ": ")
                            for node in found) else None

    labels = wait_until("the figures in the data window", figure_labels, timeout=30)
    # A figure is read as its label and value together.
    names = [name_of(node) for node in labels]
    for figure, text in FIGURES:
        check(f"{figure}: {text}" in names, f"the figure {figure} reads {text!r}")
    check(any(n and n.startswith("Q(α): ") and node.get_description().startswith("Q(α) = Δ(")
              for n, node in zip(names, labels)),
          "Q(α) describes its working from the mass excesses")
    check(all(name_of(node) for node in labels), "every label in the data window has a name")

    # Tab reaches the figures; each focused one is read by its name.
    reached = set()
    for _ in range(12):
        keys(session, "Tab")
        for node in labels:
            if has_state(node, A.StateType.FOCUSED):
                reached.add(name_of(node))
    check(len([n for n in reached if ": " in n]) >= 5,
          f"Tab reaches the figures (reached {sorted(reached)})")

    keys(session, "Escape")
    try:
        wait_until("the data window closed", lambda: data_frame() is None or
                   not has_state(data_frame(), A.StateType.SHOWING), 30)
        check(True, "Escape closes the data window")
    except StartError:
        check(False, "Escape closes the data window")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    signal.signal(signal.SIGTERM, stop_on_signal)
    signal.signal(signal.SIGHUP, stop_on_signal)
    sys.exit(main(sys.argv[1]))

"""Drives the reaction window over AT-SPI and the keyboard alone, as a
screen reader's user does: the window opened with F4, a process typed into
its line, every figure read by its name, an unbalanced process read as its
message, the figures reached with Tab, the window closed with Escape.

    reaction_atspi_test.py <program>   (run by run_atspi_test.sh)
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_test import (Atspi, BOXES, check, frame_named, has_state, keys, name_of,  # noqa: E402
                        role_and_name, run_from_command_line, text_of, the_program,
                        type_text, walk, Window)
from desktop_session import StartError, wait_until  # noqa: E402

REACTION_WINDOW = "反应能量"
# ⁷Li(p,n)⁷Be by the names a screen reader reads: Q from the mass excesses
# 14907.10463 + 7288.971064 − 15768.998 − 8071.31806 keV, the threshold
# worked out to 40 digits outside the program.
FIGURES = [
    ("Q", "−1644.240(71) keV = −1.644240(71) MeV"),
    ("能量", "吸能（吸热）：需要输入能量"),
]
THRESHOLD = "≈ 1880.564(81) keV"
UNBALANCED = "质量数不守恒 A：左边 236，右边 235"


def run_checks(session):
    A = Atspi()
    app = the_program()
    window = Window(app)
    wait_until("the main window", window.frame, timeout=30)
    name = wait_until("the name box", lambda: window.find(A.Role.TEXT, BOXES[0][0]), timeout=30)
    wait_until("the name box focused", lambda: has_state(name, A.StateType.FOCUSED), 30)

    keys(session, "F4")

    def reaction_frame():
        return frame_named(app, REACTION_WINDOW)

    frame = wait_until("the reaction window", reaction_frame, timeout=30)
    line = wait_until("the process line", lambda: next(
        (node for node in walk(frame)
         if role_and_name(node) == (A.Role.TEXT, "过程")), None), timeout=30)
    wait_until("the process line focused", lambda: has_state(line, A.StateType.FOCUSED), 30)
    type_text(session, "Li-7(p,n)", delay=60)
    wait_until("the process typed", lambda: text_of(line) == "Li-7(p,n)", 30)

    def labels_reading(prefix):
        found = [node for node in walk(frame)
                 if (role_and_name(node) or (None, None))[0] == A.Role.LABEL]
        return found if any((name_of(node) or "").startswith(prefix) for node in found) \
            else None

    labels = wait_until("the figures of the ledger", lambda: labels_reading("Q: "), timeout=30)
    names = [name_of(node) or "" for node in labels]
    for figure, text in FIGURES:
        check(f"{figure}: {text}" in names, f"the figure {figure} reads {text!r}")
    check(any(n.startswith("阈能") and THRESHOLD in n for n in names),
          f"the threshold reads {THRESHOLD!r} with its label")

    # Tab reaches the figures; each focused one is read by its name.
    reached = set()
    for _ in range(14):
        keys(session, "Tab")
        for node in labels:
            if has_state(node, A.StateType.FOCUSED):
                reached.add(name_of(node))
    check(len([n for n in reached if n and ": " in n]) >= 5,
          f"Tab reaches the figures (reached {sorted(n for n in reached if n)})")

    # Back to the line by its caption's mnemonic: a process that does not
    # balance reads as its message.
    keys(session, "alt+r")
    wait_until("the process line focused again", lambda: has_state(line, A.StateType.FOCUSED),
               30)
    keys(session, "ctrl+a")
    type_text(session, "U-235 + n -> Ba-141 + Kr-92 + 2n", delay=60)
    wait_until("the unbalanced message", lambda: labels_reading(UNBALANCED), timeout=30)
    check(True, f"an unbalanced process reads {UNBALANCED!r}")

    keys(session, "Escape")
    try:
        wait_until("the reaction window closed", lambda: reaction_frame() is None or
                   not has_state(reaction_frame(), A.StateType.SHOWING), 30)
        check(True, "Escape closes the reaction window")
    except StartError:
        check(False, "Escape closes the reaction window")


if __name__ == "__main__":
    run_from_command_line(run_checks)

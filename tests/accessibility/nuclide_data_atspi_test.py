"""Drives the nuclide data window over AT-SPI and the keyboard alone, as a
screen reader's user does: a nuclide chosen in the name box by typing, the
window opened with F2, every figure read by its name, the figures reached
with Tab, the window closed with Escape.

    nuclide_data_atspi_test.py <program>   (run by run_atspi_test.sh)
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_test import (Atspi, BOXES, check, frame_named, has_state, keys, name_of,  # noqa: E402
                        role_and_name, run_from_command_line, text_of, the_program,
                        type_text, walk, Window)
from desktop_session import StartError, wait_until  # noqa: E402

DATA_WINDOW = "核素数据 — 铀-238 U-238"
# Figures of uranium-238 by the name a screen reader reads, and their text.
FIGURES = [
    ("Q(α)", "4269.9(21) keV"),
    ("半衰期", "4.463(3) Gy = 1.4084(9)×10¹⁷ s"),
    ("衰变方式", "α 100%; SF 5.44(7)×10⁻⁵%; 2β⁻ 2.2(3)×10⁻¹⁰%"),
    ("S(n)", "6153.7(13) keV"),
]

def run_checks(session):
    A = Atspi()
    app = the_program()
    window = Window(app)
    wait_until("the main window", window.frame, timeout=30)
    name = wait_until("the name box", lambda: window.find(A.Role.TEXT, BOXES[0][0]), timeout=30)
    wait_until("the name box focused", lambda: has_state(name, A.StateType.FOCUSED), 30)

    # Typed and chosen from the list with the keyboard.
    type_text(session, "U-238")
    keys(session, "Down", "Return")
    wait_until("uranium-238 chosen", lambda: text_of(name) == "铀-238 U-238", 30)

    keys(session, "F2")

    def data_frame():
        return frame_named(app, DATA_WINDOW)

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
    # The marks are explained where they stand and once for the window.
    check(any(n and n.startswith("衰变方式: ") and "α：α衰变" in node.get_description()
              for n, node in zip(names, labels)),
          "the decay modes describe what each symbol means")
    check(any(n and n.startswith("原子质量（千克）: ") and "TotalMass" in node.get_description()
              for n, node in zip(names, labels)),
          "the mass in kilograms says which unit it uses and why TotalMass differs")
    check(any((n or "").startswith("图例：") for n in names),
          "a legend line says what '#', '*' and '&' mean")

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
    run_from_command_line(run_checks)

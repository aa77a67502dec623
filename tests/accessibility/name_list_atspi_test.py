"""Drives the name box's list of nuclides over AT-SPI and the keyboard
alone, as a screen reader's user does: the list that typing opens and its
rows are objects a reader can reach, Down and Up move the highlighted row
and each move is heard as the focused row with its name, and Enter takes
the highlighted row, an isomer named in full or the neutron by its symbol.

    name_list_atspi_test.py <program>   (run by run_atspi_test.sh)
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_test import (Atspi, BOXES, check, children, has_state, keys, name_of,  # noqa: E402
                        role_of, run_from_command_line, text_of, the_program,
                        type_text, waited, Window)
from desktop_session import wait_until  # noqa: E402


class Heard:
    """The rows a screen reader is told of: the source of each focus event
    and of each row that becomes focused."""

    def __init__(self):
        A = Atspi()
        self.events = []
        self.listener = A.EventListener.new(self._on_event)
        for kind in ("focus:", "object:state-changed:focused",
                     "object:active-descendant-changed"):
            self.listener.register(kind)

    def _on_event(self, event):
        A = Atspi()
        if event.type.startswith("object:state-changed") and event.detail1 != 1:
            return
        node = event.source
        if event.type == "object:active-descendant-changed" and event.any_data is not None:
            node = event.any_data
        try:
            self.events.append((event.type, node.get_role(), node.get_name(), node))
        except Exception:  # a row of a list refilled meanwhile: nothing to hear
            pass

    def rows(self):
        A = Atspi()
        return [(kind, name, node) for kind, role, name, node in self.events
                if role == A.Role.LIST_ITEM]


def run_checks(session):
    A = Atspi()
    app = the_program()
    window = Window(app)
    wait_until("the main window", window.frame, timeout=30)
    name = wait_until("the name box", lambda: window.find(A.Role.TEXT, BOXES[0][0]), timeout=30)
    wait_until("the name box focused", lambda: has_state(name, A.StateType.FOCUSED), 30)
    heard = Heard()

    type_text(session, "Fe-5")
    # Down highlights the first row, Down again the second, Up the first.
    expected = ["铁-50 Fe-50", "铁-51 Fe-51", "铁-50 Fe-50"]
    for count, key in enumerate(["Down", "Down", "Up"], start=1):
        keys(session, key)
        waited(f"a row heard after {key} ({count})",
               lambda: len({id(n) for _, _, n in heard.rows()}) >= 1 and
               heard.rows() and heard.rows()[-1][1] == expected[count - 1], timeout=30)
    names = [name for _, name, _ in heard.rows()]
    check([n for i, n in enumerate(names) if i == 0 or names[i - 1] != n] == expected,
          f"Down, Down, Up are heard as the rows {expected} (heard {names})")

    # The row heard is a row of a list a reader can walk: its parent is the
    # list, which holds every row the popup offers, each named as it shows.
    row = heard.rows()[-1][2]
    check(has_state(row, A.StateType.FOCUSED) or has_state(row, A.StateType.SELECTED),
          "the highlighted row is focused or selected")
    popup = row.get_parent()
    check(popup is not None and role_of(popup) == A.Role.LIST,
          "the highlighted row's parent is the list")
    rows = [name_of(child) for child in children(popup)] if popup is not None else []
    check(rows[:10] == [f"铁-5{d} Fe-5{d}" for d in range(10)],
          f"the list's rows are the ten isotopes Fe-50 to Fe-59 by name (read {rows[:10]})")
    # Qt's application object lists no popup window among its children, so
    # a reader reaches the list through its focused row, as Orca does.

    keys(session, "Return")
    waited("Fe-50 chosen with Enter", lambda: text_of(name) == "铁-50 Fe-50", 30)
    check(True, "Enter takes the highlighted row")

    # An isomer named in full and the neutron by its symbol, with Enter.
    for typed, chosen in [("Tc-99m", "锝-99m Tc-99m"), ("n", "中子-1 n-1")]:
        keys(session, "ctrl+a")
        type_text(session, typed)
        keys(session, "Return")
        try:
            waited(f"{typed} chosen with Enter", lambda: text_of(name) == chosen, 30)
            check(True, f"Enter on {typed!r} chooses {chosen}")
        except Exception:
            check(False, f"Enter on {typed!r} chooses {chosen} (box holds {text_of(name)!r})")
            raise


if __name__ == "__main__":
    run_from_command_line(run_checks)

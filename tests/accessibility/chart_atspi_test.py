"""Drives the chart of nuclides the way a screen reader user does, over
AT-SPI and the keyboard alone: F3 opens it, the cell under the keyboard
cursor is a focused, named item whose name follows the arrow keys and is
announced (focus and name-change events), and Enter chooses it.

    chart_atspi_test.py <program>   (run by run_atspi_test.sh)
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_test import (Atspi, check, frame_named, has_state, keys, role_and_name,  # noqa: E402
                        run_from_command_line, text_of, the_program, walk, WINDOW)
from desktop_session import StartError, wait_until  # noqa: E402

CHART_WINDOW = "核素图 - Nuklidor核能星盘"
CHART = "核素图"
NAME_BOX = "原子名称Name"

def find(root, role, name):
    for node in walk(root):
        if role_and_name(node) == (role, name):
            return node
    return None


class Announcements:
    """The focus and name-change events the program sends, as a screen
    reader receives them, with the name of the object each concerns."""

    def __init__(self):
        A = Atspi()
        self.seen = []
        self.listener = A.EventListener.new(self._heard)
        for kind in ("object:state-changed:focused", "object:property-change:accessible-name"):
            self.listener.register(kind)

    def _heard(self, event):
        try:
            self.seen.append((event.type, event.source.get_name()))
        except Exception:  # the object went meanwhile: nothing to read
            pass

    def wait_for(self, what, predicate, timeout=30):
        from gi.repository import GLib
        context = GLib.MainContext.default()

        def heard():
            while context.iteration(False):
                pass
            return any(predicate(kind, name) for kind, name in self.seen)

        try:
            return wait_until(what, heard, timeout)
        except StartError:
            check(False, f"{what}: heard {self.seen[-6:]!r}")
            return False


def run_checks(session):
    A = Atspi()
    app = the_program()
    main_window = wait_until("the main window", lambda: frame_named(app, WINDOW), timeout=30)
    name_box = wait_until("the name box", lambda: find(main_window, A.Role.TEXT, NAME_BOX), 30)
    wait_until("the name box focused", lambda: has_state(name_box, A.StateType.FOCUSED), 30)

    announcements = Announcements()
    keys(session, "F3")
    chart_window = wait_until("the chart window after F3",
                              lambda: frame_named(app, CHART_WINDOW), timeout=30)
    chart = wait_until("the chart", lambda: find(chart_window, A.Role.LIST, CHART), timeout=30)
    check(chart.get_child_count() == 1, "the chart shows one item: the cell under the cursor")
    cell = chart.get_child_at_index(0)
    wait_until("the chart focused", lambda: has_state(cell, A.StateType.FOCUSED), timeout=30)
    check(cell.get_name().startswith("铁-56 Fe-56 iron-56; Z 26, N 30, A 56; AME2020 Fe-56"),
          f"the cursor starts on iron-56: {cell.get_name()!r}")
    check(cell.get_role() == A.Role.LIST_ITEM, "the cell is a list item")

    keys(session, "Right")
    announcements.wait_for(
        "moving right announces iron-57 by name",
        lambda kind, name: kind == "object:property-change:accessible-name"
        and name.startswith("铁-57 Fe-57"))
    announcements.wait_for(
        "moving right announces the focused cell",
        lambda kind, name: kind == "object:state-changed:focused" and name.startswith("铁-57"))
    check("实测质量measured mass" in cell.get_name(), "the name says the mass is measured")
    check(cell.get_name().endswith("; NUBASE2020: 稳定核素"), "the name says iron-57 is stable")

    keys(session, "Up", "Return")
    wait_until("Enter chooses cobalt-58 in the name box",
               lambda: text_of(name_box) == "钴-58 Co-58", timeout=30)
    check(text_of(name_box) == "钴-58 Co-58", "Enter on the cell chooses it")


if __name__ == "__main__":
    run_from_command_line(run_checks)

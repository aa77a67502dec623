"""Drives the real window the way a screen reader does, over AT-SPI alone,
and with the keyboard: every control found by role and by the name a user
sees, in both languages; the binding energy computed and reported; error
boxes read and closed; typing over the name at start; focused buttons
pressed with Return and keypad Enter; the language menu's marks; the
result of a command announced as a notification. Numbers are typed and read
with the decimal separator of the locale the test runs under, as the
window uses it. A wait that times out stops the test, saying what it
waited for.

    atspi_test.py <program>   (run by run_atspi_test.sh)
"""

import locale
import os
import signal
import subprocess
import sys
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop_session import DesktopSession, StartError, wait_until  # noqa: E402

# What a user sees, as the program shows it: each box's caption and the six
# language-dependent button captions in Chinese and English; the fixed texts.
BOXES = [  # (Chinese, English)
    ("原子名称Name", "Atom Name Name"),
    ("质子数量PNum", "Proton Count PNum"),
    ("每个质子的质量PerP(Kg)", "Per Proton  Mass PerP(Kg)"),
    ("中子数量NNum", "Neutron Count NNum"),
    ("每个中子的质量PerN(Kg)", "Per Neutron Mass PerN(Kg)"),
    ("粒子的总质量TotalMass(Kg)", "Total Mass TotalMass(Kg)"),
    ("电子的数量ElecCount", "Electron Count ElecCount"),
    ("每个电子的质量ElecPerMass(Kg)", "Mass Per Electron ElecPerMass(Kg)"),
    ("质子的总质量PMass(Kg)", "Protons Total Mass PMass(Kg)"),
    ("中子的总质量NMass(Kg)", "Neutron Total Mass NMass(Kg)"),
    ("电子的总质量EMass(Kg)", "Electron Total Mass EMass(Kg)"),
    ("质子的总能量ProtonE(J)", "Protons Total Energy ProtonE(J)"),
    ("中子的总能量NE(J)", "Neutron Total Energy NE(J)"),
    ("电子的总能量EE(J)", "electron Total Energy EE(J)"),
    ("未质量亏损前的总能量TotalE(J)", "None Einstein Total Energy TotalE(J)"),
    ("爱因斯坦能量EdE(J)", "Einstein Energy EdE(J)"),
    ("产生的能量DeltaE(J)", "Gen energy DeltaE(J)"),
    ("能量(J)", "Energy (J)"),
    ("能量(eV)", "Energy (eV)"),
]
LANGUAGE_BUTTONS = [
    ("计算原子的结合能DeltaE", "Compute The Atom binding energy DeltaE"),
    ("计算质子的总质量和总能量", "Compute Protrons Mass And Energy"),
    ("计算中子的总质量和总能量", "Compute Neutrons Mass And Energy"),
    ("计算电子的总质量和总能量", "Compute Electrons Mass And Energy"),
    ("计算爱因斯坦总能量", "Compute Einstein Total Energy"),
    ("得到结果区的数据", "Get Result Content"),
]
FIXED_BUTTONS = ["数据例子Datas Sample", "EJ -> EeV", "EeV -> EJ", "打印Print Datas", "清空Clear"]
CHECK_BOX = "自动清除以前的结果AutoClear Old Results"
PRINT_AREA = "数据打印区Data Print Area"
GROUPS = ["原子参数和计算区Atom Args and Calc Area", PRINT_AREA, "能量与电子伏特换算E(J) To E(eV)"]
MENU_ITEMS = ["文件File", "退出本软件Exit", "设置Setup", "中文界面Chinese", "英文界面English",
              "核素Nuclide", "核素数据Data…", "核素图Chart…", "反应能量Reaction…",
              "帮助Help", "帮助主题Content", "访问本软件网站Web", "关于本软件About"]
APPLICATION = "Nuklidor核能星盘"
WINDOW = "Nuklidor核能星盘2022"



def localized(number):
    """A number written with "." as the window shows it under this locale."""
    locale.setlocale(locale.LC_ALL, "")
    return number.replace(".", locale.localeconv()["decimal_point"])


# Hydrogen, typed as the sample shows it; the binding energy it gives.
HYDROGEN = [
    ("原子名称Name", "H"), ("质子数量PNum", "1"),
    ("每个质子的质量PerP(Kg)", localized("1.6726231E-27")),
    ("中子数量NNum", "0"), ("每个中子的质量PerN(Kg)", localized("1.6749286E-27")),
    ("电子的数量ElecCount", "1"),
    ("每个电子的质量ElecPerMass(Kg)", localized("9.1093897E-31")),
    ("粒子的总质量TotalMass(Kg)", localized("1.6737235385484E-27")),
]
DELTA_E = localized("-1.70313727455127E-14")
MENU_BAR = "主菜单Main Menu"
STATUS_BAR = "状态栏Status Bar"

failures = []
passed = []


class WaitFailed(Exception):
    """A wait that timed out: what follows it would only wait in vain."""


def check(condition, what):
    passed.append(what)
    if not condition:
        failures.append(what)
        print("FAIL:", what, flush=True)
    return condition


def main(program, checks=None):
    """Starts the private desktop with the program, runs the checks (this
    file's own unless others are given), stops everything and reports."""
    session = DesktopSession(program)
    try:
        session.start()
        (checks or run_checks)(session)
    except StartError as error:
        failures.append(f"set-up: {error}")
        print("FAIL:", failures[-1])
    except WaitFailed as error:
        print("stopped after a failed wait:", error, flush=True)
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


# -- reading and driving over AT-SPI ------------------------------------------

def Atspi():
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi as module
    return module


def vanished(error):
    """Whether an AT-SPI call failed because its object is gone: a menu or a
    box that closed while the tree was being read."""
    return "No such object path" in str(error) or "UnknownObject" in str(error)


def children(node):
    from gi.repository import GLib
    try:
        count = node.get_child_count()
    except GLib.Error as error:
        if vanished(error):
            return []
        raise
    found = []
    for i in range(count):
        try:
            found.append(node.get_child_at_index(i))
        except GLib.Error as error:
            if not vanished(error):
                raise
    return found


def walk(node):
    yield node
    for child in children(node):
        if child is not None:
            yield from walk(child)


def role_and_name(node):
    """The node's role and name, or None when it vanished meanwhile."""
    from gi.repository import GLib
    try:
        return node.get_role(), node.get_name()
    except GLib.Error as error:
        if vanished(error):
            return None
        raise


def role_of(node):
    return (role_and_name(node) or (None, None))[0]


def name_of(node):
    return (role_and_name(node) or (None, None))[1]


def text_of(node):
    A = Atspi()
    return A.Text.get_text(node, 0, A.Text.get_character_count(node))


def labelled_by(node):
    A = Atspi()
    names = []
    for relation in node.get_relation_set():
        if relation.get_relation_type() == A.RelationType.LABELLED_BY:
            names += [relation.get_target(i).get_name() for i in range(relation.get_n_targets())]
    return names


def pump():
    """Delivers the events the program sent meanwhile."""
    from gi.repository import GLib
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def waited(what, ready, timeout=30):
    """Waits for `ready`; a timeout is a failure that stops the test."""
    def pumped():
        pump()
        return ready()
    try:
        return wait_until(what, pumped, timeout)
    except StartError:
        check(False, f"timed out after {timeout} s waiting for {what}")
        raise WaitFailed(what)


class Notifications:
    """The notifications the program shows, as a screen reader hears of
    them: an object of the role "notification" that starts showing."""

    def __init__(self):
        A = Atspi()
        self.heard = []
        self.listener = A.EventListener.new(self._on_event)
        self.listener.register("object:state-changed:showing")

    def _on_event(self, event):
        A = Atspi()
        if event.detail1 != 1:
            return
        try:
            if event.source.get_role() == A.Role.NOTIFICATION:
                self.heard.append(event.source.get_name())
        except Exception as error:  # the object went away meanwhile
            print("a notification could not be read:", error, flush=True)

    def since(self, count):
        pump()
        return self.heard[count:]


def has_state(node, state):
    return node.get_state_set().contains(state)


def press(node):
    """Runs the node's first action, as a screen reader's 'activate' does."""
    A = Atspi()
    return A.Action.do_action(node, 0)


class Window:
    def __init__(self, app):
        self.app = app

    def frame(self):
        for child in children(self.app):
            if name_of(child) == WINDOW:
                return child
        return None

    def find(self, role, name, within=None):
        for node in walk(within or self.frame()):
            if role_and_name(node) == (role, name):
                return node
        return None

    def all(self, role, within=None):
        return [n for n in walk(within or self.frame()) if role_of(n) == role]


# -- the checks -------------------------------------------------------------

def the_program():
    """The program's application object on the accessibility bus, once it
    is there."""
    A = Atspi()
    A.init()
    # Calls wait up to two minutes for the program (a megabyte goes into a
    # box; a sanitized build is slow).
    A.set_timeout(120000, 120000)
    desktop = A.get_desktop(0)

    def application():
        for child in children(desktop):
            if child is not None and name_of(child) == APPLICATION:
                return child
        return None

    app = wait_until("the program on the accessibility bus", application, timeout=60)
    app.set_cache_mask(A.Cache.NONE)  # every answer fresh from the program
    return app


def keys(session, *names):
    subprocess.run(["xdotool", "key", "--delay", "80", *names], env=session.env, check=True,
                   timeout=30)


def type_text(session, text, delay=80):
    """Types as a user does, key by key."""
    subprocess.run(["xdotool", "type", "--delay", str(delay), text], env=session.env,
                   check=True, timeout=60)


def frame_named(app, title):
    """The program's top-level window of that title, or None."""
    for child in children(app):
        if child is not None and name_of(child) == title:
            return child
    return None


def run_from_command_line(checks=None):
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    signal.signal(signal.SIGTERM, stop_on_signal)
    signal.signal(signal.SIGHUP, stop_on_signal)
    sys.exit(main(sys.argv[1], checks))


def run_checks(session):
    A = Atspi()
    notifications = Notifications()
    app = the_program()
    window = Window(app)
    wait_until("the main window", window.frame, timeout=30)
    wait_until("the box labels", lambda: window.find(A.Role.TEXT, BOXES[0][0]), timeout=30)

    type_over_the_name_at_start(window, session)
    check_every_control(window, chinese=True)
    check_nothing_unnamed(window)
    choose_language(window, "英文界面English")
    check_every_control(window, chinese=False)
    check_nothing_unnamed(window)
    choose_language(window, "中文界面Chinese")
    check_every_control(window, chinese=True)

    check_bar_names(window)
    compute_and_report(window, notifications)
    read_the_error_box(window)
    press_with_the_keyboard(window, session)
    open_the_language_menu(window, session)
    leave(window, session)


def type_over_the_name_at_start(window, session):
    """At start the name box has the focus and its text selected."""
    A = Atspi()
    name = box(window, BOXES[0][0])
    try:
        wait_until("the name box focused", lambda: has_state(name, A.StateType.FOCUSED), 30)
    except StartError:
        check(False, "the name box has the focus at start")
        raise WaitFailed("the name box has the focus at start")
    selection = A.Text.get_selection(name, 0) if A.Text.get_n_selections(name) else None
    check(selection is not None and (selection.start_offset, selection.end_offset) == (0, 5),
          "the name's five characters are selected at start")
    subprocess.run(["xdotool", "type", "--delay", "50", "H2"], env=session.env, check=True,
                   timeout=30)
    wait_for_text(name, lambda t: t == "H2", "typing H2 at start replaces the name")


def check_every_control(window, chinese):
    A = Atspi()
    language = "Chinese" if chinese else "English"
    for pair in BOXES:
        caption = pair[0 if chinese else 1]
        box = window.find(A.Role.TEXT, caption)
        if check(box is not None, f"{language}: a box named {caption!r}"):
            check(caption in labelled_by(box),
                  f"{language}: box {caption!r} is labelled by its caption ({labelled_by(box)})")
            check(has_state(box, A.StateType.EDITABLE), f"{language}: box {caption!r} is editable")
    for pair in LANGUAGE_BUTTONS:
        caption = pair[0 if chinese else 1]
        check(window.find(A.Role.PUSH_BUTTON, caption) is not None,
              f"{language}: a button named {caption!r}")
    for caption in FIXED_BUTTONS:
        check(window.find(A.Role.PUSH_BUTTON, caption) is not None,
              f"{language}: a button named {caption!r}")
    check(len(window.all(A.Role.PUSH_BUTTON)) == 11, f"{language}: eleven buttons")
    check(window.find(A.Role.CHECK_BOX, CHECK_BOX) is not None, f"{language}: the check box")
    memo = window.find(A.Role.TEXT, PRINT_AREA)
    if check(memo is not None, f"{language}: the print area"):
        check(PRINT_AREA in labelled_by(memo), f"{language}: print area labelled by its group")
    for title in GROUPS:
        check(window.find(A.Role.PANEL, title) is not None, f"{language}: a group named {title!r}")
    menu_bar = next(iter(window.all(A.Role.MENU_BAR)), None)
    if check(menu_bar is not None, f"{language}: the menu bar"):
        seen = [n.get_name() for n in window.all(A.Role.MENU_ITEM, menu_bar)]
        check(seen == MENU_ITEMS, f"{language}: menu items {seen}")


def check_nothing_unnamed(window):
    """No control without a name or named only by what it holds."""
    A = Atspi()
    controls = (A.Role.TEXT, A.Role.PUSH_BUTTON, A.Role.CHECK_BOX, A.Role.MENU_ITEM,
                A.Role.PANEL)
    for node in walk(window.frame()):
        known = role_and_name(node)
        if known is None or known[0] not in controls:
            continue
        role, name = known
        what = f"{A.role_get_name(role)} {name!r}"
        check(name.strip() != "", f"a {A.role_get_name(role)} has a name")
        if role == A.Role.TEXT:
            check(name != text_of(node), f"{what} is not named by its value")


def choose_language(window, entry):
    A = Atspi()
    item = window.find(A.Role.MENU_ITEM, entry)
    if check(item is not None, f"menu entry {entry!r}"):
        press(item)
        wanted = BOXES[0][0] if entry.startswith("中文") else BOXES[0][1]
        try:
            wait_until(f"labels after {entry}", lambda: window.find(A.Role.TEXT, wanted), 30)
        except StartError:
            check(False, f"{entry!r} relabels the boxes")
            raise WaitFailed(f"{entry!r} relabels the boxes")


def box(window, caption):
    A = Atspi()
    node = window.find(A.Role.TEXT, caption)
    if node is None:
        raise StartError(f"no box {caption!r}")
    return node


def wait_for_text(node, predicate, what, timeout=30):
    try:
        return wait_until(what, lambda: predicate(text_of(node)), timeout)
    except StartError:
        check(False, f"{what}: found {text_of(node)[:200]!r}")
        raise WaitFailed(what)


def check_bar_names(window):
    A = Atspi()
    menu_bar = next(iter(window.all(A.Role.MENU_BAR)), None)
    check(menu_bar is not None and menu_bar.get_name() == MENU_BAR,
          f"the menu bar is named {MENU_BAR!r}")
    status_bar = next(iter(window.all(A.Role.STATUS_BAR)), None)
    check(status_bar is not None and status_bar.get_name() == STATUS_BAR,
          f"the status bar is named {STATUS_BAR!r}")


def compute_and_report(window, notifications):
    A = Atspi()
    for caption, value in HYDROGEN:
        A.EditableText.set_text_contents(box(window, caption), value)
        check(text_of(box(window, caption)) == value, f"typed {value!r} into {caption!r}")
    heard_before = len(notifications.heard)
    press(window.find(A.Role.PUSH_BUTTON, "计算原子的结合能DeltaE"))
    wait_for_text(box(window, "产生的能量DeltaE(J)"), lambda t: t == DELTA_E,
                  "DeltaE after the binding-energy button")
    announced = f"产生的能量DeltaE(J): {DELTA_E}"
    heard = waited("a notification after the binding-energy button",
                   lambda: notifications.since(heard_before), 10)
    check(any(announced in message for message in heard),
          f"the notification carries {announced!r}: {heard}")
    press(window.find(A.Role.PUSH_BUTTON, "得到结果区的数据"))
    memo = window.find(A.Role.TEXT, PRINT_AREA)
    report = wait_for_text(memo, lambda t: f"产生的能量DeltaE(J):{DELTA_E}" in t,
                           "the report in the print area")
    if report:
        lines = text_of(memo).split("\n")
        check(lines[0] == "计算的粒子名称Name:H", f"report's first line {lines[0]!r}")


def read_the_error_box(window):
    A = Atspi()
    ninety = "9" * 90 + "x"
    megabyte = "7" * (1 << 20) + "x"
    cases = [  # (what, typed, shown whole)
        ("abc", "abc", True),
        ("a 90-character value", ninety, True),
        ("a megabyte", megabyte, False),
    ]
    for what, typed, whole in cases:
        message = f"'{typed}' is not a valid floating point value."
        A.EditableText.set_text_contents(box(window, "质子数量PNum"), typed)
        press(window.find(A.Role.PUSH_BUTTON, "计算质子的总质量和总能量"))
        read_one_error_box(window, what, message, whole)
    A.EditableText.set_text_contents(box(window, "质子数量PNum"), "1")


def error_box(window):
    A = Atspi()
    for child in children(window.app):
        if child is not None and role_of(child) == A.Role.ALERT:
            return child
    return None


def read_one_error_box(window, what, message, whole):
    A = Atspi()
    try:
        alert = wait_until("the error box", lambda: error_box(window), 30)
    except StartError:
        check(False, f"{what}: an error box appears")
        raise WaitFailed(f"{what}: an error box appears")
    check(alert.get_name() == APPLICATION, f"{what}: error box titled {alert.get_name()!r}")
    labels = [n.get_name() for n in window.all(A.Role.LABEL, alert)]
    if whole:
        check(message in labels, f"{what}: error box reads {message!r}: {labels}")
    else:
        # Compared without line breaks: a word too wide for the box is broken.
        head, tail = message[:20], message[-60:]
        shown = [t.replace("\n", "") for t in labels]
        check(any(t.startswith(head) and "…" in t and t.endswith(tail) for t in shown),
              f"{what}: error box shows the start and end of the message")
        extents = A.Component.get_extents(alert, A.CoordType.SCREEN)
        check(0 < extents.height <= 1000 and 0 < extents.width <= 1600,
              f"{what}: error box {extents.width}x{extents.height} fits the 1600x1000 screen")
    ok = window.find(A.Role.PUSH_BUTTON, "OK", within=alert)
    if not check(ok is not None, f"{what}: error box has an OK button"):
        return
    try:
        wait_until("OK focused", lambda: has_state(ok, A.StateType.FOCUSED), 30)
    except StartError:
        check(False, f"{what}: the error box's OK button has the focus")
        raise WaitFailed(f"{what}: the error box's OK button has the focus")
    press(ok)
    try:
        wait_until("the error box to close", lambda: error_box(window) is None, 30)
    except StartError:
        check(False, f"{what}: OK closes the error box")
        raise WaitFailed(f"{what}: OK closes the error box")


def press_with_the_keyboard(window, session):
    A = Atspi()
    frame = window.frame()
    try:
        wait_until("the window active again", lambda: has_state(frame, A.StateType.ACTIVE), 30)
    except StartError:
        check(False, "the main window is active again after the error box")
        raise WaitFailed("the main window is active again after the error box")
    cases = [  # (button, key, effect on a box or the print area)
        ("数据例子Datas Sample", "Return",
         lambda: text_of(box(window, "原子名称Name")) == "氢原子", "Return on the sample button"),
        ("清空Clear", "KP_Enter",
         lambda: text_of(window.find(A.Role.TEXT, PRINT_AREA)) == "", "keypad Enter on Clear"),
    ]
    for name, key, effect, what in cases:
        button = window.find(A.Role.PUSH_BUTTON, name)
        A.Component.grab_focus(button)
        try:
            wait_until(f"{name} focused", lambda: has_state(button, A.StateType.FOCUSED), 30)
        except StartError:
            check(False, f"{name!r} takes the focus")
            raise WaitFailed(f"{name!r} takes the focus")
        check(not effect(), f"{what}: not done before the key")
        subprocess.run(["xdotool", "key", "--clearmodifiers", key], env=session.env,
                       check=True, timeout=30)
        try:
            wait_until(what, effect, 30)
        except StartError:
            check(False, f"{what} presses the focused button")
            raise WaitFailed(f"{what} presses the focused button")
    # Return in a box presses nothing.
    name_box = box(window, "原子名称Name")
    A.Component.grab_focus(name_box)
    A.EditableText.set_text_contents(box(window, "质子数量PNum"), "7")
    subprocess.run(["xdotool", "key", "Return"], env=session.env, check=True, timeout=30)
    time.sleep(0.5)
    check(text_of(box(window, "质子数量PNum")) == "7", "Return in a box runs no command")


def open_the_language_menu(window, session):
    """Opened with its accelerator, the menu marks the current language."""
    A = Atspi()
    chinese = window.find(A.Role.MENU_ITEM, "中文界面Chinese")
    english = window.find(A.Role.MENU_ITEM, "英文界面English")
    subprocess.run(["xdotool", "key", "alt+s"], env=session.env, check=True, timeout=30)
    try:
        wait_until("the marks set", lambda: has_state(chinese, A.StateType.CHECKED), 30)
    except StartError:
        check(False, "opening the setup menu marks Chinese")
        raise WaitFailed("opening the setup menu marks Chinese")
    check(not has_state(english, A.StateType.CHECKED), "English is not marked")
    check(english.get_role() != A.Role.RADIO_MENU_ITEM, "English is not a radio entry")
    subprocess.run(["xdotool", "key", "Escape"], env=session.env, check=True, timeout=30)


def leave(window, session):
    A = Atspi()
    press(window.find(A.Role.MENU_ITEM, "退出本软件Exit"))
    try:
        code = session.app.wait(timeout=20)
        check(code == 0, f"the program ends with 0 after Exit, not {code}")
    except subprocess.TimeoutExpired:
        check(False, "the program ends after Exit")


def stop_on_signal(number, frame):
    raise SystemExit(f"stopped by signal {number}")


if __name__ == "__main__":
    run_from_command_line()

"""A private desktop for one test run: a virtual display, a window manager,
the accessibility bus and the program, each in a process group of its own,
all stopped again however the run ends.

Expects to run inside a private session bus (dbus-run-session) with
XDG_RUNTIME_DIR set to a private directory; see run_atspi_test.sh.
"""

import os
import signal
import subprocess
import time

STOP_WAIT = 5.0


class StartError(RuntimeError):
    pass


def wait_until(what, ready, timeout=30.0, step=0.05):
    """Polls `ready` until it returns something true; raises after `timeout`."""
    deadline = time.monotonic() + timeout
    while True:
        value = ready()
        if value:
            return value
        if time.monotonic() > deadline:
            raise StartError(f"timed out waiting for {what}")
        time.sleep(step)


class DesktopSession:
    def __init__(self, program, screen="1600x1000x24"):
        self.program = program
        self.screen = screen
        self.processes = []  # (name, Popen), stopped in reverse order
        self.env = dict(os.environ)
        self.app = None

    # -- starting ---------------------------------------------------------

    def _start(self, name, argv, env=None, **kwargs):
        process = subprocess.Popen(
            argv, env=env or self.env, start_new_session=True,
            stdin=subprocess.DEVNULL, **kwargs)
        self.processes.append((name, process))
        return process

    def start(self):
        self._start_display()
        self._start_accessibility_bus()
        self._start_window_manager()
        self._start_program()

    def _start_display(self):
        read_end, write_end = os.pipe()
        self._start("Xvfb", ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                             self.screen, "-nolisten", "tcp", "-noreset"],
                    pass_fds=(write_end,), stdout=subprocess.DEVNULL,
                    stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise StartError("Xvfb did not report a display")
        self.env["DISPLAY"] = ":" + number
        os.environ["DISPLAY"] = self.env["DISPLAY"]

    def _start_accessibility_bus(self):
        # Started without the display, so that the bus address is not
        # published on the display's root window either: the program finds
        # the bus through the session bus alone (see _start_program).
        launcher_env = {k: v for k, v in self.env.items() if k != "DISPLAY"}
        self._start("at-spi-bus-launcher",
                    ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                    env=launcher_env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        from gi.repository import Gio, GLib
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)

        def address():
            try:
                reply = session.call_sync(
                    "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                    None, GLib.VariantType.new("(s)"), Gio.DBusCallFlags.NO_AUTO_START,
                    1000, None)
                return reply.unpack()[0]
            except GLib.Error:
                return None

        self.env["AT_SPI_BUS_ADDRESS"] = wait_until("the accessibility bus", address)
        os.environ["AT_SPI_BUS_ADDRESS"] = self.env["AT_SPI_BUS_ADDRESS"]
        self._start("at-spi2-registryd", ["/usr/libexec/at-spi2-registryd"],
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        a11y = Gio.DBusConnection.new_for_address_sync(
            self.env["AT_SPI_BUS_ADDRESS"],
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)

        def registry():
            reply = a11y.call_sync(
                "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                "NameHasOwner", GLib.Variant("(s)", ("org.a11y.atspi.Registry",)),
                GLib.VariantType.new("(b)"), Gio.DBusCallFlags.NONE, 1000, None)
            return reply.unpack()[0]

        wait_until("the accessibility registry", registry)
        a11y.close_sync(None)

    def _start_window_manager(self):
        marker = os.path.join(self.env["XDG_RUNTIME_DIR"], "window-manager-ready")
        self._start("openbox", ["openbox", "--sm-disable", "--startup",
                                f"touch {marker}"],
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_until("the window manager", lambda: os.path.exists(marker))

    def _start_program(self):
        # Qt 6.4 connects to a bus address found in the environment but
        # never switches its bridge on: the program must ask the session bus.
        env = {k: v for k, v in self.env.items() if k != "AT_SPI_BUS_ADDRESS"}
        env["QT_QPA_PLATFORM"] = "xcb"
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        self.log_path = os.path.join(self.env["XDG_RUNTIME_DIR"], "program.log")
        with open(self.log_path, "wb") as log:
            self.app = subprocess.Popen(
                [self.program], env=env, start_new_session=True,
                stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT)
        self.processes.append(("program", self.app))

    def program_log(self):
        try:
            with open(self.log_path, encoding="utf-8", errors="replace") as log:
                return log.read()
        except (AttributeError, OSError):
            return ""

    # -- stopping ---------------------------------------------------------

    def stop(self):
        """Ends every process group started here, newest first."""
        for name, process in reversed(self.processes):
            stop_group(process)
        self.processes.clear()


def stop_group(process):
    try:
        pgid = os.getpgid(process.pid)
    except ProcessLookupError:
        pgid = None
    for sig in (signal.SIGTERM, signal.SIGKILL):
        if pgid is not None:
            try:
                os.killpg(pgid, sig)
            except ProcessLookupError:
                pass
        try:
            process.wait(timeout=STOP_WAIT)
            if pgid is None or not group_alive(pgid):
                return
        except subprocess.TimeoutExpired:
            continue


def group_alive(pgid):
    try:
        os.killpg(pgid, 0)
        return True
    except ProcessLookupError:
        return False

#!/usr/bin/env python3
"""The game in a real window, idle: processor time and peak memory per state.

Starts each named build of the game in its own Xvfb (a real X server, the
game's normal video and renderer choice), plays it by the X server's own
input (XTEST), and measures for --seconds each:

  title      the title screen, with the focus
  paused     in play after Return, the clock paused with Space, focus kept
  unfocused  the same while another window holds the focus
  minimised  the game's window unmapped, as a window manager minimises it
             (Xvfb runs none, and SDL hears the same unmap either way)

The processor time is the game process's own (utime + stime from
/proc/PID/stat, all its threads) over the state's wall time, in % of one
core; the frames a second are the pictures that reached the window, as the
X server's DAMAGE extension reports them to this script; peak memory is VmHWM after the title and at the end of play. Each
build runs --repeats times, the builds taking turns, and the table gives
medians side by side. With --shots DIR the screen of each state is written
there (ImageMagick's import), to look at.

  bench/window_idle.py before=/tmp/old/build/src/app/lomberhal \\
                       after=build/src/app/lomberhal --seconds 20 --repeats 3

The same program may run under two labels with --game-env, e.g. the new
build kept on GL (gl:SDL_RENDER_DRIVER=opengl) to tell the sleep's share
from the renderer's.

Needs Xvfb, python3 and the X libraries SDL uses anyway (libX11, libXtst,
libXdamage);
no window manager, no xdotool.
"""

import argparse
import ctypes
import ctypes.util
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

STATES = ["title", "paused", "unfocused", "minimised"]
TICKS = os.sysconf("SC_CLK_TCK")


class X:
    """The few Xlib and XTEST calls the run needs, through ctypes."""

    def __init__(self, display):
        self.lib = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        self.tst = ctypes.CDLL(ctypes.util.find_library("Xtst") or "libXtst.so.6")
        L = self.lib
        L.XOpenDisplay.restype = ctypes.c_void_p
        L.XOpenDisplay.argtypes = [ctypes.c_char_p]
        L.XDefaultRootWindow.restype = ctypes.c_ulong
        L.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        L.XInternAtom.restype = ctypes.c_ulong
        L.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        L.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                 ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                                 ctypes.POINTER(ctypes.c_uint)]
        L.XGetWindowProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long,
                                         ctypes.c_long, ctypes.c_int, ctypes.c_ulong,
                                         ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_int),
                                         ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong),
                                         ctypes.POINTER(ctypes.c_void_p)]
        L.XFree.argtypes = [ctypes.c_void_p]
        L.XCreateSimpleWindow.restype = ctypes.c_ulong
        L.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                          ctypes.c_uint, ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong,
                                          ctypes.c_ulong]
        for name in ("XMapWindow", "XUnmapWindow", "XDestroyWindow"):
            getattr(L, name).argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        L.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong]
        L.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        L.XStringToKeysym.restype = ctypes.c_ulong
        L.XStringToKeysym.argtypes = [ctypes.c_char_p]
        L.XKeysymToKeycode.restype = ctypes.c_ubyte
        L.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        L.XCloseDisplay.argtypes = [ctypes.c_void_p]
        L.XFlush.argtypes = [ctypes.c_void_p]
        self.tst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.dmg = ctypes.CDLL(ctypes.util.find_library("Xdamage") or "libXdamage.so.1")
        self.dmg.XDamageQueryExtension.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int),
                                                   ctypes.POINTER(ctypes.c_int)]
        self.dmg.XDamageCreate.restype = ctypes.c_ulong
        self.dmg.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]
        self.dmg.XDamageSubtract.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong]
        self.dmg.XDamageDestroy.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        L.XPending.argtypes = [ctypes.c_void_p]
        L.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
        self.d = L.XOpenDisplay(display.encode())
        if not self.d:
            raise RuntimeError("cannot open display " + display)
        self.root = L.XDefaultRootWindow(self.d)
        self.pid_atom = L.XInternAtom(self.d, b"_NET_WM_PID", 0)

    def close(self):
        self.lib.XCloseDisplay(self.d)

    def window_of(self, pid):
        """The mapped or unmapped top-level window whose _NET_WM_PID is pid."""
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children, n = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        if not self.lib.XQueryTree(self.d, self.root, ctypes.byref(root), ctypes.byref(parent),
                                   ctypes.byref(children), ctypes.byref(n)):
            return None
        found = None
        for i in range(n.value):
            w = children[i]
            kind, fmt = ctypes.c_ulong(), ctypes.c_int()
            items, after, data = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
            status = self.lib.XGetWindowProperty(self.d, w, self.pid_atom, 0, 1, 0, 6,  # XA_CARDINAL
                                                 ctypes.byref(kind), ctypes.byref(fmt), ctypes.byref(items),
                                                 ctypes.byref(after), ctypes.byref(data))
            if status == 0 and data.value:
                if items.value == 1 and fmt.value == 32:
                    if ctypes.cast(data, ctypes.POINTER(ctypes.c_long))[0] == pid:
                        found = w
                self.lib.XFree(data)
        if children:
            self.lib.XFree(children)
        return found

    def watch_damage(self, window):
        """A damage object on the window: one report each time it is drawn
        on after the last look (XDamageReportNonEmpty)."""
        base, error = ctypes.c_int(), ctypes.c_int()
        if not self.dmg.XDamageQueryExtension(self.d, ctypes.byref(base), ctypes.byref(error)):
            raise RuntimeError("the X server has no DAMAGE extension")
        self.damage_event = base.value  # + XDamageNotify, which is 0
        damage = self.dmg.XDamageCreate(self.d, window, 3)
        self.lib.XSync(self.d, 0)
        return damage

    def count_damage(self, damage, seconds):
        """How many times the window was drawn on in `seconds`, looking
        every millisecond (a frame's picture is one report)."""
        event = (ctypes.c_long * 24)()
        count = 0
        self.lib.XSync(self.d, 0)
        while self.lib.XPending(self.d):  # what came before the measurement
            self.lib.XNextEvent(self.d, event)
        self.dmg.XDamageSubtract(self.d, damage, 0, 0)
        self.lib.XSync(self.d, 0)
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            seen = False
            while self.lib.XPending(self.d):
                self.lib.XNextEvent(self.d, event)
                if ctypes.cast(event, ctypes.POINTER(ctypes.c_int))[0] == self.damage_event:
                    seen = True
                    count += 1
            if seen:
                self.dmg.XDamageSubtract(self.d, damage, 0, 0)
                self.lib.XFlush(self.d)
            time.sleep(0.001)
        return count

    def focus(self, window):
        self.lib.XSetInputFocus(self.d, window, 1, 0)  # RevertToPointerRoot, CurrentTime
        self.lib.XSync(self.d, 0)

    def key(self, name):
        code = self.lib.XKeysymToKeycode(self.d, self.lib.XStringToKeysym(name.encode()))
        self.tst.XTestFakeKeyEvent(self.d, code, 1, 0)
        self.lib.XSync(self.d, 0)
        time.sleep(0.15)
        self.tst.XTestFakeKeyEvent(self.d, code, 0, 0)
        self.lib.XSync(self.d, 0)

    def other_window(self):
        """Another program's window, mapped: what takes the focus away."""
        w = self.lib.XCreateSimpleWindow(self.d, self.root, 0, 0, 200, 150, 0, 0, 0xffffff)
        self.lib.XMapWindow(self.d, w)
        self.lib.XSync(self.d, 0)
        return w

    def map(self, window, on):
        (self.lib.XMapWindow if on else self.lib.XUnmapWindow)(self.d, window)
        self.lib.XSync(self.d, 0)


def free_display():
    for n in range(120, 400):
        if not os.path.exists(f"/tmp/.X11-unix/X{n}") and not os.path.exists(f"/tmp/.X{n}-lock"):
            return n
    raise RuntimeError("no free X display number")


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS  # utime, stime


def status_kb(pid, key):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith(key + ":"):
                return int(line.split()[1])
    return 0


def gl_loaded(pid):
    with open(f"/proc/{pid}/maps") as f:
        text = f.read()
    return "libLLVM" in text or "libGLX_mesa" in text or "swrast_dri" in text


def measure(pid, seconds, x, damage):
    """(CPU in % of one core, frames shown a second) over `seconds`."""
    c0, t0 = cpu_seconds(pid), time.monotonic()
    frames = x.count_damage(damage, seconds)
    c1, t1 = cpu_seconds(pid), time.monotonic()
    return 100.0 * (c1 - c0) / (t1 - t0), frames / (t1 - t0)


def shot(display, shots, name):
    if shots and shutil.which("import"):
        subprocess.run(["import", "-display", display, "-window", "root", os.path.join(shots, name + ".png")],
                       check=False, stderr=subprocess.DEVNULL)


def run_once(label, game, args, repeat):
    """One game start through all states; returns {state: cpu %, ...}."""
    number = free_display()
    display = f":{number}"
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    data = tempfile.mkdtemp(prefix="lomberhal-idle-")
    game_proc = None
    x = None
    try:
        deadline = time.monotonic() + 10
        while not os.path.exists(f"/tmp/.X11-unix/X{number}"):
            if time.monotonic() > deadline or xvfb.poll() is not None:
                raise RuntimeError("Xvfb did not start on " + display)
            time.sleep(0.05)
        time.sleep(0.3)
        x = X(display)
        env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER=args.audio)
        for pair in args.env + [p.split(":", 1)[1] for p in args.game_env if p.split(":", 1)[0] == label]:
            k, _, v = pair.partition("=")
            env[k] = v
        command = [game, "--data-dir", data]
        if args.cpu is not None:
            command = ["taskset", "-c", str(args.cpu)] + command
        game_proc = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        pid = game_proc.pid  # taskset, when asked, execs the game in its own process
        window = None
        deadline = time.monotonic() + 30
        while window is None:
            if time.monotonic() > deadline or game_proc.poll() is not None:
                raise RuntimeError(f"{label}: no game window came")
            time.sleep(0.1)
            window = x.window_of(pid)
        damage = x.watch_damage(window)
        time.sleep(args.settle)
        x.focus(window)
        time.sleep(0.5)
        shots = None
        if args.shots:
            shots = os.path.join(args.shots, f"{label}-{repeat}")
            os.makedirs(shots, exist_ok=True)
        result = {}
        shot(display, shots, "title")
        result["title"], result["title fps"] = measure(pid, args.seconds, x, damage)
        result["rss title MB"] = status_kb(pid, "VmHWM") / 1024.0

        x.key("Return")  # "Spelen"
        time.sleep(2.0)
        x.key("space")  # the clock paused
        time.sleep(1.0)
        shot(display, shots, "paused")
        result["paused"], result["paused fps"] = measure(pid, args.seconds, x, damage)

        other = x.other_window()
        x.focus(other)
        time.sleep(1.0)
        shot(display, shots, "unfocused")
        result["unfocused"], result["unfocused fps"] = measure(pid, args.seconds, x, damage)
        x.lib.XDestroyWindow(x.d, other)
        x.focus(window)
        time.sleep(0.5)

        x.map(window, False)
        time.sleep(1.0)
        shot(display, shots, "minimised")
        result["minimised"], result["minimised fps"] = measure(pid, args.seconds, x, damage)
        x.map(window, True)
        time.sleep(0.5)
        x.focus(window)
        time.sleep(1.0)
        shot(display, shots, "back")
        result["rss play MB"] = status_kb(pid, "VmHWM") / 1024.0
        result["GL loaded"] = gl_loaded(pid)
        return result
    finally:
        if game_proc is not None and game_proc.poll() is None:
            game_proc.send_signal(signal.SIGTERM)  # SDL turns it into a quit: the game saves and ends
            try:
                game_proc.wait(10)
            except subprocess.TimeoutExpired:
                game_proc.kill()
                game_proc.wait()
        if x is not None:
            x.close()
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(data, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("games", nargs="+", metavar="LABEL=PROGRAM", help="builds of the game to compare")
    parser.add_argument("--seconds", type=float, default=20.0, help="measured time per state (20)")
    parser.add_argument("--repeats", type=int, default=3, help="starts per build; the table shows medians (3)")
    parser.add_argument("--settle", type=float, default=3.0, help="seconds after the window appears (3)")
    parser.add_argument("--cpu", type=int, help="pin the game to this processor")
    parser.add_argument("--audio", default="dummy", help="SDL_AUDIODRIVER for the game (dummy)")
    parser.add_argument("--env", action="append", default=[], metavar="NAME=VALUE",
                        help="more environment for every game (SDL_RENDER_DRIVER=software, ...)")
    parser.add_argument("--game-env", action="append", default=[], metavar="LABEL:NAME=VALUE",
                        help="environment for one build only (gl:SDL_RENDER_DRIVER=opengl)")
    parser.add_argument("--shots", help="folder for a screenshot of every state")
    args = parser.parse_args()
    games = []
    for g in args.games:
        label, sep, program = g.partition("=")
        if not sep or not os.access(program, os.X_OK):
            parser.error(f"{g}: want LABEL=PROGRAM, an executable game")
        games.append((label, os.path.abspath(program)))

    results = {label: [] for label, _ in games}
    for repeat in range(args.repeats):
        for label, program in games:
            r = run_once(label, program, args, repeat)
            results[label].append(r)
            print(f"{label} #{repeat + 1}: " + ", ".join(
                f"{k} {v:.1f}" if isinstance(v, float) else f"{k} {v}" for k, v in r.items()), flush=True)

    rows = STATES + [state + " fps" for state in STATES] + ["rss title MB", "rss play MB"]
    labels = [label for label, _ in games]
    ratios = [f"{label} / {labels[0]}" for label in labels[1:]]
    print()
    print(f"medians of {args.repeats}, {args.seconds:g} s per state; CPU in % of one core, peak RSS in MB;")
    print("fps: the frames that reached the window a second (the X server's damage reports)")
    print("| state | " + " | ".join(labels + ratios) + " |")
    print("|---" * (1 + len(labels) + len(ratios)) + "|")
    for row in rows:
        values = [statistics.median(r[row] for r in results[label]) for label in labels]
        cells = [f"{v:.1f}" for v in values]
        cells += [f"{v / values[0]:.3f}" if values[0] > 0 else "–" for v in values[1:]]
        print(f"| {row} | " + " | ".join(cells) + " |")
    gl = ["yes" if any(r["GL loaded"] for r in results[label]) else "no" for label in labels]
    print("| GL in the process | " + " | ".join(gl + [""] * len(ratios)) + " |")
    return 0


if __name__ == "__main__":
    sys.exit(main())

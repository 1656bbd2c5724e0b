#!/usr/bin/python3
"""The garage's page played by touch in a headless Chromium, as on a phone:
the title, "Spelen" by a tap, a walk by a dragged finger, the phone opened
and a quote sent by taps, the phone turned to landscape, the page reloaded
into the same season, a second tab that may not save, and a start without a
network. Screenshots of both orientations go to the output folder beside the
native driver's of the same steps; sizes and times go to timings.txt.

  browser_test.py SITE_DIR OUT_DIR [--driver NATIVE_DRIVER]
"""

import argparse
import contextlib
import functools
import http.server
import json
import os
import statistics
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402

# The phone: 390 × 844 CSS pixels at three device pixels each.
PHONE = dict(width=390, height=844, deviceScaleFactor=3, mobile=True)
WIDE = dict(width=844, height=390, deviceScaleFactor=3, mobile=True)
DESKTOP = dict(width=1280, height=800, deviceScaleFactor=1, mobile=False)
DESKTOP_SPELEN = (270, 552)
DESKTOP_SPELEN_FACE = (100, 552)

# Tap targets in CSS pixels of the tall phone (the native driver's window
# pixels divided by three).
SPELEN = (195, 626)
PHONE_BUTTON = (356, 35)
MAIL = (81, 671)
FIRST_REQUEST = (188, 266)
WRITE_QUOTE = (195, 600)
CALL_LATER = (115, 473)
SEND_QUOTE = (195, 452)
# Points on the orange buttons beside their labels.
SPELEN_FACE = (60, 626)
SEND_FACE = (60, 452)
# The phone's own screen, in device pixels (x, y, w, h), tall and wide: the
# part of the picture both builds show alike (the street behind and the
# toasts above differ with the real clock the page plays by).
PHONE_TALL = (90, 240, 990, 2100)
# The street's clock in the HUD's top-left card (device pixels).
CLOCK = (280, 30, 180, 70)
PHONE_WIDE = (230, 120, 2090, 960)

failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        failures.append(what)


def pixel(png, x, y):
    """The colour at a device pixel of a PNG, through ImageMagick."""
    out = subprocess.run(["convert", png, "-crop", f"1x1+{x}+{y}", "-depth", "8", "txt:-"],
                         capture_output=True, text=True, check=True).stdout
    values = out.splitlines()[1].split("(")[1].split(")")[0].split(",")
    return tuple(int(float(v)) for v in values[:3])


def differing_share(a, b, crop=None, fuzz="12%", blur=False, crop_b=None):
    """The share of pixels that differ by more than `fuzz` between two
    pictures of one size, in the crop (x, y, w, h) when given; blurred, the
    glyphs' own edges (the native build shapes its texts with HarfBuzz, the
    page's SDL_ttf without) no longer count, a different text still does."""
    if crop or blur:
        pieces = []
        for source, (x, y, w, h) in ((a, crop or (0, 0, 100000, 100000)), (b, crop_b or crop or (0, 0, 100000, 100000))):
            piece = source[:-4] + f"-crop{x}x{y}.png"
            subprocess.run(["convert", source, "-crop", f"{w}x{h}+{x}+{y}", "+repage",
                            *(["-blur", "0x2"] if blur else []), piece], check=True)
            pieces.append(piece)
        a, b = pieces
    r = subprocess.run(["compare", "-fuzz", fuzz, "-metric", "AE", a, b, "null:"], capture_output=True, text=True)
    count = float(r.stderr.split()[0])
    size = subprocess.run(["identify", "-format", "%w %h", a], capture_output=True, text=True, check=True).stdout
    w, h = (int(v) for v in size.split())
    return count / (w * h)


def orange(rgb):
    r, g, b = rgb
    return r > 200 and 120 < g < 220 and b < 150


class Server:
    """The site on a free local port, served quietly from a thread."""

    def __init__(self, folder):
        handler = functools.partial(Quiet, directory=folder)
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.url = f"http://127.0.0.1:{self.httpd.server_address[1]}/"
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def stop(self):
        self.httpd.shutdown()


class Quiet(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm",
                      ".webmanifest": "application/manifest+json"}

    def log_message(self, *args):
        pass


class Player:
    """One tab of the game, played by touch."""

    def __init__(self, tab):
        self.tab = tab
        self.fingers = 0

    def start(self, url, timeout=30, metrics=PHONE):
        self.tab.send("Emulation.setDeviceMetricsOverride", **metrics)
        self.tab.send("Emulation.setTouchEmulationEnabled", enabled=metrics["mobile"], maxTouchPoints=5)
        self.tab.send("Page.navigate", url=url)
        self.wait_frames(3, timeout)

    def reload(self, timeout=30):
        self.tab.evaluate("window.lomberhalBeforeReload = true")
        self.tab.send("Page.reload")
        self.tab.wait_for("!window.lomberhalBeforeReload && window.Module && Module.lomberhalFrames && "
                          "Module.lomberhalFrames.count >= 3", timeout, "the reloaded page's first frames")

    def frames(self):
        return self.tab.evaluate("window.Module && Module.lomberhalFrames ? Module.lomberhalFrames.count : 0") or 0

    def wait_frames(self, n, timeout=20):
        start = self.frames()
        self.tab.wait_for(f"window.Module && Module.lomberhalFrames && Module.lomberhalFrames.count >= {start + n}",
                          timeout, f"{n} frames")

    def touch(self, kind, points):
        self.tab.send("Input.dispatchTouchEvent", type=kind,
                      touchPoints=[{"x": x, "y": y, "id": i} for i, (x, y) in points])

    def tap(self, at, settle=0.5):
        self.touch("touchStart", [(1, at)])
        self.wait_frames(2)
        self.touch("touchEnd", [])
        self.wait_frames(2)
        time.sleep(settle)  # the garage ignores a second tap right after one that changed the screen

    def drag(self, start, end, seconds=1.2, steps=24):
        self.touch("touchStart", [(2, start)])
        self.wait_frames(1)
        for i in range(1, steps + 1):
            f = i / steps
            self.touch("touchMove", [(2, (start[0] + (end[0] - start[0]) * f, start[1] + (end[1] - start[1]) * f))])
            time.sleep(seconds / steps)
        self.touch("touchEnd", [])
        self.wait_frames(2)

    def season_hash(self):
        return self.tab.evaluate('Module.ccall("lomberhal_season_hash", "string")')

    def saves(self):
        return self.tab.evaluate("Module.lomberhalSaves")

    def wait_saved(self, timeout=20):
        """Until every folder flush asked for has reached IndexedDB."""
        self.tab.wait_for("Module.lomberhalSaves.asked > 0 && !Module.lomberhalSaves.running && "
                          "Module.lomberhalSaves.finished === Module.lomberhalSaves.asked", timeout, "the saves' sync")

    def shot(self, path):
        self.wait_frames(2)
        self.tab.screenshot(path)
        return path

    def frame_times(self, seconds):
        """Frame times over some seconds, each frame waited for to the end of
        its drawing (the page's frames then finish their GL work), and the
        times between frames."""
        self.tab.evaluate("Module.lomberhalFrames.took.length = 0; Module.lomberhalFrames.gaps.length = 0;"
                          "Module.lomberhalFrames.finish = true")
        time.sleep(seconds)
        took, gaps = self.tab.evaluate("Module.lomberhalFrames.finish = false;"
                                       "[Module.lomberhalFrames.took.slice(), Module.lomberhalFrames.gaps.slice()]")
        return took, gaps


def native(driver, out, name, size, steps, seed):
    """The same steps in the native headless driver; its screenshot."""
    script = "\n".join(steps + [f"screenshot {name}"]) + "\n"
    subprocess.run([driver, "--size", size, "--seed", str(seed), "--out", out, "-"], input=script, text=True,
                   check=True, capture_output=True)
    return os.path.join(out, name + ".png")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("site")
    parser.add_argument("out")
    parser.add_argument("--driver")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    out = lambda name: os.path.join(args.out, name)  # noqa: E731
    timings = {}
    server = Server(args.site)
    browser = cdp.Browser()
    try:
        player = Player(browser.new_tab())
        player.start(server.url)
        first = player.tab.evaluate("Module.lomberhalFrames.first")
        timings["first title frame after the page started loading (ms)"] = round(first)
        check(first <= 3000, f"the first title frame {first:.0f} ms after the page started loading (at most 3000)")
        canvas = player.tab.evaluate("[Module.canvas.width, Module.canvas.height]")
        check(canvas == [1170, 2532], f"the canvas has the phone's device pixels: {canvas}")
        check(player.tab.evaluate("document.getElementById('loading').hidden") is True,
              "the loading bar is gone once the game runs")
        manifest = player.tab.evaluate("fetch('manifest.webmanifest').then(r => r.json())", await_promise=True)
        icons_found = player.tab.evaluate(
            "Promise.all(" + json.dumps([i["src"] for i in manifest.get("icons", [])]) +
            ".map(s => fetch(s).then(r => r.ok && r.headers.get('content-type') === 'image/png')))"
            ".then(all => all.length > 0 && all.every(Boolean))", await_promise=True)
        check(manifest.get("name") == "Lomberhal" and manifest.get("display") == "fullscreen" and
              manifest.get("orientation") == "any" and icons_found,
              "the web app manifest: name, full screen, any orientation and its icons")
        title = player.shot(out("title-tall.png"))
        check(orange(pixel(title, SPELEN_FACE[0] * 3, SPELEN_FACE[1] * 3)), "the title shows \"Spelen\"")
        check(player.season_hash() == "none", "no season stored on the title screen")

        player.tap(SPELEN, settle=1.0)
        street = player.shot(out("street-tall.png"))
        check(not orange(pixel(street, SPELEN_FACE[0] * 3, SPELEN_FACE[1] * 3)), "\"Spelen\" by a tap enters the garage")

        player.drag((200, 560), (200, 700))
        walked = player.shot(out("walked-tall.png"))
        share = differing_share(street, walked)
        check(share > 0.02, f"a dragged finger walks: {share:.1%} of the picture changed")
        street_times = player.frame_times(3)

        # The page's life as a phone's: hidden (another tab, the home
        # button), the game is suspended and its clock stands; without focus
        # it stands too; back, it runs on. The page's own events, as the
        # browser sends them.
        def clock_runs():
            a = player.shot(out("clock-a.png"))
            time.sleep(1.5)
            b = player.shot(out("clock-b.png"))
            return differing_share(a, b, CLOCK) > 0.01

        check(clock_runs(), "the clock runs on the street")
        player.tab.evaluate("Object.defineProperty(document, 'hidden', {configurable: true, get: () => true});"
                            "Object.defineProperty(document, 'visibilityState', {configurable: true, get: () => 'hidden'});"
                            "document.dispatchEvent(new Event('visibilitychange'))")
        check(not clock_runs(), "a hidden page suspends the game: its clock stands")
        player.tab.evaluate("Object.defineProperty(document, 'hidden', {configurable: true, get: () => false});"
                            "Object.defineProperty(document, 'visibilityState', {configurable: true, get: () => 'visible'});"
                            "document.dispatchEvent(new Event('visibilitychange'))")
        check(clock_runs(), "shown again, the game resumes")
        player.tab.evaluate("window.dispatchEvent(new FocusEvent('blur'))")
        check(not clock_runs(), "a page without focus stops the clock")
        player.tab.evaluate("window.dispatchEvent(new FocusEvent('focus'))")
        check(clock_runs(), "with focus back, the clock runs on")
        scroll = player.tab.evaluate("[document.documentElement.scrollWidth, document.documentElement.scrollHeight,"
                                     " innerWidth, innerHeight, visualViewport.scale]")
        check(scroll[0] <= scroll[2] and scroll[1] <= scroll[3] and scroll[4] == 1,
              f"nothing to scroll, no zoom: {scroll}")

        # A touch the browser takes back (a system gesture) taps nothing: the
        # phone's button stays shut.
        standing = player.shot(out("before-cancel-tall.png"))
        player.touch("touchStart", [(4, PHONE_BUTTON)])
        player.wait_frames(2)
        player.tab.send("Input.dispatchTouchEvent", type="touchCancel", touchPoints=[])
        player.wait_frames(2)
        time.sleep(0.5)
        share = differing_share(standing, player.shot(out("after-cancel-tall.png")), PHONE_TALL)
        check(share < 0.05, f"a cancelled touch on the phone's button opens nothing ({share:.1%} changed)")

        # Two fingers: one holds the stick and walks, the other taps the
        # phone's button meanwhile.
        player.touch("touchStart", [(2, (200, 600))])
        for y in range(610, 660, 10):
            player.wait_frames(1)
            player.touch("touchMove", [(2, (200, y))])
        player.touch("touchStart", [(2, (200, 660)), (3, PHONE_BUTTON)])
        player.wait_frames(2)
        player.touch("touchMove", [(2, (200, 670))])  # the second finger lifts
        player.wait_frames(2)
        player.touch("touchEnd", [])
        time.sleep(0.5)
        phone_times = player.frame_times(3)
        phone = player.shot(out("phone-tall.png"))
        if args.driver:
            native_phone = native(args.driver, args.out, "native-phone-tall", "1170x2532",
                                  ["frames 2", "tap 585 1878", "wait 1", "tap 1068 105", "wait 1"], 2026)
            share = differing_share(phone, native_phone, PHONE_TALL, blur=True, fuzz="10%")
            check(share < 0.1, f"a second finger opens the phone while the first holds the stick "
                               f"({share:.1%} of the phone differs from the native one)")
        player.tap(MAIL)
        player.tap(FIRST_REQUEST)
        player.tap(WRITE_QUOTE, settle=1.0)
        quote = player.shot(out("quote-tall.png"))
        if not orange(pixel(quote, SEND_FACE[0] * 3, SEND_FACE[1] * 3)):
            player.tap(CALL_LATER, settle=1.0)  # the neighbour's call comes in while quoting
            quote = player.shot(out("quote-tall.png"))
        check(orange(pixel(quote, SEND_FACE[0] * 3, SEND_FACE[1] * 3)), "the quote's send button is up")
        before = player.season_hash()
        player.tap(SEND_QUOTE, settle=1.0)
        sent = player.shot(out("sent-tall.png"))
        after = player.season_hash()
        check(after not in (before, "none"), f"sending the quote changed the stored season ({before} -> {after})")

        for name, (times, gaps) in (("street", street_times), ("phone", phone_times)):
            median = statistics.median(times) if times else float("nan")
            # The frame's own work, its GL calls finished, is the budget's; the
            # time between two frames also holds the compositing of the
            # browser's GPU process, here SwiftShader on a shared CPU.
            timings[f"steady {name} frame, the game's work with its GL finished, median of {len(times)} (ms)"] = \
                round(median, 2)
            timings[f"steady {name} frames, median time between two as shown here (ms)"] = \
                round(statistics.median(gaps), 2)
            check(bool(times) and median <= 22, f"a steady {name} frame takes {median:.1f} ms (at most 22)")

        player.tab.send("Emulation.setDeviceMetricsOverride", **WIDE)
        player.wait_frames(4)
        canvas = player.tab.evaluate("[Module.canvas.width, Module.canvas.height]")
        check(canvas == [2532, 1170], f"turned, the canvas is wide at once: {canvas}")
        wide = player.shot(out("sent-wide.png"))
        if args.driver:
            steps = ["frames 2", "tap 585 1878", "wait 1", "tap 1068 105", "wait 1", "tap 242 2013", "wait 1",
                     "tap 565 799", "wait 1", "tap 584 1800", "wait 1", "tap 344 1418", "wait 1",
                     "tap 584 1355", "wait 1"]
            native_tall = native(args.driver, args.out, "native-sent-tall", "1170x2532", steps, 2026)
            native_wide = native(args.driver, args.out, "native-sent-wide", "1170x2532",
                                 steps + ["resize 2532 1170", "frames 3"], 2026)
            tall_share = differing_share(sent, native_tall, PHONE_TALL)
            wide_share = differing_share(wide, native_wide, PHONE_WIDE)
            timings["pixels differing from the native driver, tall (share)"] = round(tall_share, 4)
            timings["pixels differing from the native driver, wide (share)"] = round(wide_share, 4)
            check(tall_share < 0.08, f"tall, the page looks as the native game: {tall_share:.1%} of pixels differ")
            check(wide_share < 0.08, f"wide, the page looks as the native game: {wide_share:.1%} of pixels differ")

        player.wait_saved()
        kept = player.season_hash()
        player.tab.send("Emulation.setDeviceMetricsOverride", **PHONE)
        player.reload()
        player.tap(SPELEN, settle=1.0)
        back = player.season_hash()
        check(back == kept, f"reloaded, the same season is found ({kept} -> {back})")
        player.shot(out("reloaded-tall.png"))

        second = Player(browser.new_tab())
        second.start(server.url)
        check(second.tab.evaluate("Module.lomberhalSaveLock") is False, "a second tab does not get the save lock")
        check(player.tab.evaluate("Module.lomberhalSaveLock") is True, "the first tab keeps it")
        second.tap(SPELEN, settle=1.0)
        second.shot(out("second-tab-tall.png"))
        check(second.saves()["finished"] == 0, "the second tab writes nothing to the browser's storage")
        browser.close_tab(second.tab)
        # The desk keeps its season in a file of its own and says why it
        # cannot save, in its status line, as the native game does while
        # another copy holds the season's lock.
        desk = Player(browser.new_tab())
        desk.tab.send("Emulation.setDeviceMetricsOverride", width=1280, height=800, deviceScaleFactor=1, mobile=False)
        desk.tab.send("Page.navigate", url=server.url + "?scene=desk")
        desk.wait_frames(5)
        told = desk.shot(out("second-tab-desk.png"))
        if args.driver:
            locked = os.path.join(args.out, "native-desk-locked")
            free = os.path.join(args.out, "native-desk-free")
            for folder in (locked, free):
                os.makedirs(folder, exist_ok=True)
                with contextlib.suppress(FileNotFoundError):
                    os.remove(os.path.join(folder, "seizoen.xml"))
            steps = "frames 5\nscreenshot desk\n"
            subprocess.run(["flock", os.path.join(locked, "seizoen.xml.lock"), args.driver, "--scene", "desk",
                            "--size", "1280x800", "--data-dir", locked, "--out", locked, "-"],
                           input=steps, text=True, check=True, capture_output=True)
            subprocess.run([args.driver, "--scene", "desk", "--size", "1280x800", "--data-dir", free, "--out", free,
                            "-"], input=steps, text=True, check=True, capture_output=True)
            status = (370, 740, 640, 40)  # the status line beside the tabs
            with_lock = differing_share(told, os.path.join(locked, "desk.png"), status, fuzz="10%", blur=True)
            without = differing_share(told, os.path.join(free, "desk.png"), status, fuzz="10%", blur=True)
            check(with_lock < 0.01 and without > 0.05,
                  f"a second tab's desk says it cannot save, as the native desk beside a running copy "
                  f"({with_lock:.1%} of its status line differs; {without:.1%} from a desk that saves)")
        browser.close_tab(desk.tab)

        # A desktop browser: the mouse and the keys, at 1280 × 800.
        for way in ("mouse", "key"):
            desktop = Player(browser.new_tab())
            desktop.start(server.url, metrics=DESKTOP)
            face = (DESKTOP_SPELEN_FACE[0], DESKTOP_SPELEN_FACE[1])
            before = orange(pixel(desktop.shot(out(f"title-desktop-{way}.png")), *face))
            if way == "mouse":
                for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
                    desktop.tab.send("Input.dispatchMouseEvent", type=kind, x=DESKTOP_SPELEN[0], y=DESKTOP_SPELEN[1],
                                     button="left" if kind != "mouseMoved" else "none", clickCount=1)
                    desktop.wait_frames(2)
            else:
                for kind in ("rawKeyDown", "keyUp"):
                    desktop.tab.send("Input.dispatchKeyEvent", type=kind, key="Enter", code="Enter",
                                     windowsVirtualKeyCode=13, nativeVirtualKeyCode=13)
                    desktop.wait_frames(2)
            time.sleep(0.5)
            after = orange(pixel(desktop.shot(out(f"street-desktop-{way}.png")), *face))
            check(before and not after, f"on a desktop browser the {way} enters the garage from the title")
            browser.close_tab(desktop.tab)

        # A phone's notch and home bar: the page's safe-area insets keep the
        # garage's HUD clear of them, moved down by the top inset exactly.
        notched = Player(browser.new_tab())
        notched.tab.send("Emulation.setSafeAreaInsetsOverride", insets={"top": 47, "bottom": 34, "left": 0, "right": 0})
        notched.start(server.url)
        notched.tap(SPELEN, settle=1.0)
        insets = notched.tab.evaluate("Module.lomberhalInsets")
        check(insets == [0, 47, 0, 34], f"the page measures the safe-area insets: {insets}")
        shifted = notched.shot(out("street-notched-tall.png"))
        pill = (30, 30, 640, 160)  # the day, time and money at the top left (the clock runs on)
        moved = differing_share(street, shifted, crop=pill, blur=True, fuzz="10%",
                                crop_b=(pill[0], pill[1] + 47 * 3, pill[2], pill[3]))
        unmoved = differing_share(street, shifted, crop=pill, blur=True, fuzz="10%")
        check(moved < 0.15 and unmoved > 0.5, f"the HUD keeps below the notch: {moved:.1%} of it differs moved "
                                                f"down by the inset, {unmoved:.1%} where it was")
        browser.close_tab(notched.tab)

        # A damaged preferences file in the browser's storage: the store
        # catches what its reader throws and the game starts all the same.
        player.tab.evaluate("Module.FS.writeFile('/spel/preferences.json', '{\"Lomberhal.Garage.v1\": [broken');"
                            "new Promise(done => Module.FS.syncfs(false, done))", await_promise=True)
        player.reload()
        damaged = player.shot(out("damaged-title-tall.png"))
        check(orange(pixel(damaged, SPELEN_FACE[0] * 3, SPELEN_FACE[1] * 3)) and not player.tab.exceptions,
              "with a damaged preferences file the page still starts at the title")

        # Offline: the service worker serves the game it kept.
        player.tab.evaluate("navigator.serviceWorker.ready.then(() => true)", await_promise=True)
        player.tab.send("Network.enable")
        player.tab.send("Network.emulateNetworkConditions", offline=True, latency=0, downloadThroughput=-1,
                        uploadThroughput=-1)
        try:
            player.reload(timeout=20)
            check(True, "offline, the page starts from the service worker's copy")
        except TimeoutError:
            check(False, "offline, the page starts from the service worker's copy")

        for name in ("lomberhal.wasm", "lomberhal.data", "lomberhal.js"):
            size = os.path.getsize(os.path.join(args.site, name))
            packed = len(subprocess.run(["gzip", "-9c", os.path.join(args.site, name)], capture_output=True).stdout)
            timings[f"{name} (bytes, gzip -9)"] = f"{size} ({packed})"
        if player.tab.exceptions:
            check(False, f"the page threw: {player.tab.exceptions[:3]}")
    finally:
        browser.quit()
        server.stop()
    with open(out("timings.txt"), "w") as f:
        json.dump(timings, f, indent=1)
    print(json.dumps(timings, indent=1))
    if failures:
        print(f"{len(failures)} browser checks failed")
        return 1
    print("all browser checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())

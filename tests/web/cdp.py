"""A small client of Chromium's DevTools protocol for the page's tests: it
starts a headless Chromium of its own (a fresh profile folder), opens tabs,
and per tab sends commands and collects the console's messages."""

import base64
import itertools
import json
import os
import shutil
import subprocess
import tempfile
import time
import urllib.request

import websocket  # Debian's python3-websocket


class ProtocolError(RuntimeError):
    pass


class Tab:
    """One page target, driven over its own web socket."""

    def __init__(self, url):
        self.ws = websocket.create_connection(url, timeout=60, suppress_origin=True)
        self.ids = itertools.count(1)
        self.console = []  # (level, text) in the order the page wrote them
        self.exceptions = []

    def _event(self, message):
        method = message.get("method")
        params = message.get("params", {})
        if method == "Runtime.consoleAPICalled":
            text = " ".join(str(a.get("value", a.get("description", ""))) for a in params.get("args", []))
            self.console.append((params.get("type"), text))
        elif method == "Runtime.exceptionThrown":
            details = params.get("exceptionDetails", {})
            self.exceptions.append(details.get("exception", {}).get("description") or details.get("text"))

    def send(self, method, **params):
        ident = next(self.ids)
        self.ws.send(json.dumps({"id": ident, "method": method, "params": params}))
        while True:
            message = json.loads(self.ws.recv())
            if message.get("id") == ident:
                if "error" in message:
                    raise ProtocolError(f"{method}: {message['error']}")
                return message.get("result", {})
            self._event(message)

    def evaluate(self, expression, await_promise=False):
        result = self.send("Runtime.evaluate", expression=expression, returnByValue=True,
                           awaitPromise=await_promise)
        if "exceptionDetails" in result:
            raise ProtocolError(f"{expression}: {result['exceptionDetails']}")
        return result.get("result", {}).get("value")

    def wait_for(self, expression, timeout=30.0, what=None):
        """Polls a JavaScript expression until it is true; its value. While
        the tab navigates, a poll that finds no page counts as false."""
        end = time.monotonic() + timeout
        while True:
            try:
                value = self.evaluate(expression)
            except ProtocolError as e:
                if "navigated" not in str(e) and "context" not in str(e):
                    raise
                value = None
            if value:
                return value
            if time.monotonic() > end:
                raise TimeoutError(f"waited {timeout} s for {what or expression}")
            time.sleep(0.05)

    def pump(self, seconds):
        """Lets the page run, collecting its events."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            self.evaluate("0")
            time.sleep(0.02)

    def screenshot(self, path):
        data = self.send("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))

    def close(self):
        self.ws.close()


class Browser:
    def __init__(self, chromium="/usr/bin/chromium", extra_flags=()):
        self.profile = tempfile.mkdtemp(prefix="lomberhal-chromium-")
        flags = [
            "--headless=new", "--remote-debugging-port=0", f"--user-data-dir={self.profile}",
            "--no-first-run", "--no-default-browser-check", "--disable-extensions",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            "--mute-audio", "--autoplay-policy=user-gesture-required",
            # WebGL without a GPU: ANGLE on SwiftShader, on the CPU.
            "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
            "--remote-allow-origins=*",
        ]
        if os.geteuid() == 0:
            flags.append("--no-sandbox")  # Chromium refuses its sandbox to root
        self.process = subprocess.Popen([chromium, *flags, *extra_flags, "about:blank"],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        end = time.monotonic() + 30
        while not (os.path.exists(port_file) and open(port_file).read().count("\n") >= 1):
            if self.process.poll() is not None or time.monotonic() > end:
                raise RuntimeError("Chromium did not start its DevTools server")
            time.sleep(0.05)
        self.port = int(open(port_file).read().split("\n")[0])

    def _json(self, path, method="GET"):
        request = urllib.request.Request(f"http://127.0.0.1:{self.port}{path}", method=method)
        with urllib.request.urlopen(request, timeout=30) as r:
            return json.loads(r.read())

    def new_tab(self):
        target = self._json("/json/new?about:blank", method="PUT")
        tab = Tab(target["webSocketDebuggerUrl"])
        tab.target_id = target["id"]
        tab.send("Runtime.enable")
        tab.send("Page.enable")
        return tab

    def close_tab(self, tab):
        tab.close()
        urllib.request.urlopen(f"http://127.0.0.1:{self.port}/json/close/{tab.target_id}", timeout=30).read()

    def quit(self):
        self.process.terminate()
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
        shutil.rmtree(self.profile, ignore_errors=True)

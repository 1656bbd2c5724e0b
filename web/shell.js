// The page around the game: the module's settings (scene, folders), the
// loading bar, the safe-area insets the game reads each frame, and the
// service worker that keeps the game for offline starts.
(function () {
  "use strict";
  var params = new URLSearchParams(window.location.search);
  var scene = params.get("scene") === "desk" ? "desk" : "garage";
  var canvas = document.getElementById("canvas");
  var bar = document.getElementById("bar");
  var loading = document.getElementById("loading");
  var probe = document.getElementById("safe-area");

  // The insets in CSS pixels: left, top, right, bottom.
  function measureInsets() {
    var style = window.getComputedStyle(probe);
    Module.lomberhalInsets = [style.paddingLeft, style.paddingTop, style.paddingRight, style.paddingBottom].map(
      function (v) { return parseFloat(v) || 0; });
  }

  window.Module = {
    canvas: canvas,
    arguments: ["--scene", scene, "--data-dir", "/spel", "--assets", "/assets"],
    lomberhalInsets: [0, 0, 0, 0],
    lomberhalStarted: performance.now(),
    // The file packager reports "Downloading data... (done/total)".
    setStatus: function (text) {
      var m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || "");
      if (m && Number(m[2]) > 0) bar.style.width = (100 * Number(m[1]) / Number(m[2])).toFixed(1) + "%";
    },
    monitorRunDependencies: function (left) {
      if (left === 0) bar.style.width = "100%";
    },
    onRuntimeInitialized: function () {
      loading.hidden = true;
    },
    // Frame times, for the page's tests: when each frame of the game's loop
    // began and how long it took.
    // With finish set, each frame waits for its drawing to end (WebGL's
    // finish), so that the times include the GPU's part.
    lomberhalFrames: { count: 0, first: 0, start: 0, last: 0, took: [], gaps: [], finish: false },
    preMainLoop: function () { Module.lomberhalFrames.start = performance.now(); },
    postMainLoop: function () {
      var f = Module.lomberhalFrames;
      if (f.finish && Module.ctx) Module.ctx.finish();
      var now = performance.now();
      if (f.count++ === 0) f.first = now;
      else f.gaps.push(now - f.last);
      f.last = now;
      f.took.push(now - f.start);
      if (f.took.length > 600) f.took.shift();
      if (f.gaps.length > 600) f.gaps.shift();
    },
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
  };
  // No page zoom by two fingers or a double tap, no context menu by a long press.
  ["gesturestart", "dblclick", "contextmenu"].forEach(function (type) {
    document.addEventListener(type, function (e) { e.preventDefault(); }, { passive: false });
  });
  measureInsets();
  window.addEventListener("resize", measureInsets);
  window.addEventListener("orientationchange", measureInsets);

  if ("serviceWorker" in navigator && window.isSecureContext) {
    navigator.serviceWorker.register("sw.js").catch(function (error) {
      console.warn("lomberhal: no offline copy", error);
    });
  }
})();

// Runs inside the game's module, before main: the save folder kept in the
// browser's IndexedDB, the site's save lock, and the syncs that finish saves.
//
// The folder /spel is read back from IndexedDB before main starts; each save
// of the store ends with a folder flush, which starts a sync back to
// IndexedDB (Module.lomberhalSaveToDisk). A save is complete when that sync
// has finished: Module.lomberhalSaves counts the syncs asked for and the
// ones finished. Only the tab that holds the site's save lock may write.
Module.lomberhalSaves = { asked: 0, finished: 0, failed: 0, running: false };
Module.lomberhalSaveLock = false;

Module.lomberhalSaveToDisk = function () {
  var saves = Module.lomberhalSaves;
  if (!Module.lomberhalSaveLock) return;
  saves.asked++;
  if (saves.running) return;  // the running sync's end starts another
  var run = function () {
    var upTo = saves.asked;
    saves.running = true;
    FS.syncfs(false, function (error) {
      saves.running = false;
      if (error) {
        saves.failed++;
        console.warn("lomberhal: saving to the browser failed", error);
      } else {
        saves.finished = upTo;
      }
      if (saves.asked > upTo) run();
    });
  };
  run();
};

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir("/spel");
  FS.mount(IDBFS, {}, "/spel");
  addRunDependency("lomberhal-saves");
  FS.syncfs(true, function (error) {
    if (error) console.warn("lomberhal: the saved games could not be read", error);
    removeRunDependency("lomberhal-saves");
  });
  // One tab of the site saves; a second one plays without saving. The lock
  // is held for as long as this tab lives (the promise never settles).
  if (navigator.locks && navigator.locks.request) {
    addRunDependency("lomberhal-lock");
    navigator.locks.request("lomberhal-opslag", { ifAvailable: true }, function (lock) {
      Module.lomberhalSaveLock = lock !== null;
      removeRunDependency("lomberhal-lock");
      if (lock !== null) return new Promise(function () {});
      return undefined;
    });
  } else {
    Module.lomberhalSaveLock = true;  // no way to tell: as on a desktop without a second copy
  }
});

// Browsers start sound only after a gesture of the player: the audio context
// SDL makes resumes at the first tap, click or key. (SDL calls this helper of
// newer emscripten releases by name.)
function autoResumeAudioContext(context) {
  var gestures = ["touchend", "mousedown", "keydown", "click"];
  var resume = function () {
    if (context.state === "suspended") context.resume();
    if (context.state !== "suspended") {
      gestures.forEach(function (type) { document.removeEventListener(type, resume, true); });
    }
  };
  gestures.forEach(function (type) { document.addEventListener(type, resume, true); });
}

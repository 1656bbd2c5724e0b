// Keeps the game's files for starts without a network: all of them are
// fetched into a cache named after this build when the worker installs, and
// served from there; a new build's worker fills a new cache and drops the old
// ones. scripts/web.sh writes the build's name and its files in below.
"use strict";
var CACHE = "lomberhal-@BUILD@";
var FILES = [@FILES@];

self.addEventListener("install", function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) { return cache.addAll(FILES); }));
  self.skipWaiting();
});

self.addEventListener("activate", function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (n) { return n.indexOf("lomberhal-") === 0 && n !== CACHE; })
      .map(function (n) { return caches.delete(n); }));
  }).then(function () { return self.clients.claim(); }));
});

// The page itself is the same whatever its query ("?scene=desk").
self.addEventListener("fetch", function (event) {
  if (event.request.method !== "GET") return;
  event.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(event.request, { ignoreSearch: event.request.mode === "navigate" }).then(function (hit) {
      return hit || fetch(event.request);
    });
  }));
});

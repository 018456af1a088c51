// Keeps every file of the game, so that it starts and plays offline once loaded.
// The build writes the version and the file list.
'use strict';

const VERSION = '__VERSION__';
const FILES = /*FILES*/[];
const CACHE = 'tarnwick-' + VERSION;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('tarnwick-') && name !== CACHE)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The network first, so that a new build shows at once; the kept copy when the
// network or the server is not there. What the network gives is kept for next time.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE).then((cache) => fetch(request)
    .then((response) => {
      if (response.ok && response.status === 200) cache.put(request, response.clone()).catch(() => {});
      return response;
    })
    .catch(() => cache.match(request, { ignoreSearch: true })
      .then((kept) => kept || Response.error()))));
});

// Keeps every file of the game, so that it starts and plays offline once loaded.
// The build writes the version and the file list.
'use strict';

const VERSION = '__VERSION__';
const FILES = /*FILES*/[];
const CACHE = 'tarnwick-' + VERSION;

// Past the browser's HTTP cache: a server that sends no Cache-Control lets it keep
// old files for days, and a new version must not be kept half old.
self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(FILES.map((name) => new Request(name, { cache: 'reload' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('tarnwick-') && name !== CACHE)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The network first (asking the server, not the HTTP cache), so that a new build
// shows at once and whole; the kept copy when the network or the server is not
// there. What the network gives is kept for next time. The page is kept as ./,
// which index.html names too.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  const kept = (cache) => cache.match(request, { ignoreSearch: true })
    .then((found) => found || (url.pathname.endsWith('/index.html') ? cache.match('./') : undefined))
    .then((found) => found || Response.error());
  event.respondWith(caches.open(CACHE).then((cache) => fetch(new Request(request, { cache: 'no-cache' }))
    .then((response) => {
      if (response.ok && response.status === 200) cache.put(request, response.clone()).catch(() => {});
      return response;
    })
    .catch(() => kept(cache))));
});

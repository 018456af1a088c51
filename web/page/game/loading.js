// What the head's script (early.js) asked for, and the data files, which wait until
// the program and the bitmaps are on their way: a browser opens only a few
// connections at a time.

import { SHIPPED_DICTIONARIES, SHIPPED_TEXTS } from './constants.js';

// Every fetch of the data files asks the server (or the service worker) whether the
// file changed: a server that sends no Cache-Control would leave the HTTP cache's old
// copy in use beside a new page. (The program and the bitmaps, which early.js
// fetches, are named by their contents instead.)
export const fetchFresh = (name) => fetch(name, { cache: 'no-cache' });

export const { spriteSheet, runtime, loadSheet, sheetScaleFor } = window.tarnwickEarly;
// The Emscripten Module, which early.js made and the program's script fills in: the
// page calls the program through it.
export const Module = window.Module;

const firstNeeds = Promise.all([window.tarnwickEarly.wasmResponse, spriteSheet]).catch(() => {});
export const shippedFiles = firstNeeds.then(() => Promise.all([...SHIPPED_DICTIONARIES, ...SHIPPED_TEXTS].map((name) =>
  fetchFresh('data/' + name)
    .then((response) => (response.ok ? response.arrayBuffer() : null))
    .then((bytes) => [name, bytes ? new Uint8Array(bytes) : null], () => [name, null]))));
export const domReady = new Promise((resolve) => {
  if (document.readyState !== 'loading') resolve();
  else document.addEventListener('DOMContentLoaded', resolve, { once: true });
});

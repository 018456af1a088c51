// What the head's script (early.js) asked for, and the data files, which wait until
// the program and the bitmaps are on their way: a browser opens only a few
// connections at a time.

const { spriteSheet, runtime } = window.tarnwickEarly;
const Module = window.Module;

const firstNeeds = Promise.all([window.tarnwickEarly.wasmResponse, spriteSheet]).catch(() => {});
const shippedFiles = firstNeeds.then(() => Promise.all([...SHIPPED_DICTIONARIES, ...SHIPPED_TEXTS].map((name) =>
  fetch('data/' + name)
    .then((response) => (response.ok ? response.arrayBuffer() : null))
    .then((bytes) => [name, bytes ? new Uint8Array(bytes) : null], () => [name, null]))));
const domReady = new Promise((resolve) => {
  if (document.readyState !== 'loading') resolve();
  else document.addEventListener('DOMContentLoaded', resolve, { once: true });
});

// Everything the page needs is asked for at once; the first picture needs only the
// program and the bitmaps.

// Every fetch asks the server (or the service worker) whether the file changed: a
// server that sends no Cache-Control would leave the HTTP cache's old copy in use
// beside a new page. The program and the bitmaps, preloaded by the page, are named
// by their contents instead (VERSIONED, from the build).
const fetchFresh = (name) => fetch(name, { cache: 'no-cache' });

performance.mark('tarnwick-start');

const wasmResponse = fetch(VERSIONED['tarnwick.wasm']);
// Compiled while the program's script is still on its way.
const wasmModule = wasmResponse.then((response) => {
  if (!response.ok) throw new Error(`tarnwick.wasm: ${response.status}`);
  // A server that does not name the type application/wasm gets the slower way.
  return WebAssembly.compileStreaming(response.clone())
    .catch(() => response.arrayBuffer().then((bytes) => WebAssembly.compile(bytes)));
});
const spriteSheet = fetch(VERSIONED['sprites.png'])
  .then((response) => response.blob())
  .then((blob) => createImageBitmap(blob, { colorSpaceConversion: 'none' }))
  .then((bitmap) => {
    performance.mark('tarnwick-sprites');
    return bitmap;
  });
// The data files wait until the program and the bitmaps are on their way, which
// the first picture needs; a browser opens only a few connections at a time.
const firstNeeds = Promise.all([wasmResponse, spriteSheet]).catch(() => {});
const shippedFiles = firstNeeds.then(() => Promise.all([...SHIPPED_DICTIONARIES, ...SHIPPED_TEXTS].map((name) =>
  fetchFresh('data/' + name)
    .then((response) => (response.ok ? response.arrayBuffer() : null))
    .then((bytes) => [name, bytes ? new Uint8Array(bytes) : null], () => [name, null]))));
const domReady = new Promise((resolve) => {
  if (document.readyState !== 'loading') resolve();
  else document.addEventListener('DOMContentLoaded', resolve, { once: true });
});

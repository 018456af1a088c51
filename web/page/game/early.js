// The page's first script, in its head: the program and the bitmaps are fetched,
// compiled and decoded, and the program started, while the rest of the page is read.
// The page's main script (at the end of the body) takes them from window.tarnwickEarly.
'use strict';

(function () {
  performance.mark('tarnwick-start');

  // A first visit opens with the how-to over the board (howto.js), its words in the
  // page's first picture: there the page has the line to itself until that picture
  // is painted, and the program and the bitmaps come while the player reads. Later
  // visits need the board first, and ask for them at once.
  let firstVisit;
  try {
    firstVisit = window.localStorage.getItem('tarnwick-how-to-play-seen') === null;
  } catch (error) {
    firstVisit = true;
  }
  const painted = !firstVisit ? Promise.resolve() : new Promise((resolve) => {
    // A page opened out of sight paints nothing until it is shown: it does not wait.
    const now = () => {
      document.removeEventListener('visibilitychange', now);
      resolve();
    };
    if (document.hidden) now();
    document.addEventListener('visibilitychange', now);
    // Nor does a browser that never tells of its paint.
    setTimeout(now, 3000);
    const Observer = window.PerformanceObserver;
    if (Observer && (Observer.supportedEntryTypes || []).includes('paint')) {
      new Observer((list, observer) => {
        observer.disconnect();
        now();
      }).observe({ type: 'paint' });
    } else {
      // The frame after the first has been drawn.
      requestAnimationFrame(() => requestAnimationFrame(now));
    }
  });

  const wasmResponse = painted.then(() => fetch('tarnwick.wasm'));
  // Compiled while the program's script is still on its way.
  const wasmModule = wasmResponse.then((response) => {
    if (!response.ok) throw new Error(`tarnwick.wasm: ${response.status}`);
    // A server that does not name the type application/wasm gets the slower way.
    return WebAssembly.compileStreaming(response.clone())
      .catch(() => response.arrayBuffer().then((bytes) => WebAssembly.compile(bytes)));
  });
  // The sprite sheets, drawn by the same generators at 1, 2 and 3 times the picture's
  // size: the board is drawn from the smallest that is at least its size in device
  // pixels (3x beyond), so that nothing is enlarged; only that one is fetched.
  const sheets = { 1: 'sprites.png', 2: 'sprites@2x.png', 3: 'sprites@3x.png' };
  const largestSheet = Math.max(...Object.keys(sheets).map(Number));
  const sheetScaleFor = (scale) => Math.min(largestSheet, Math.max(1, Math.ceil(scale - 0.001)));
  // Decoded off the main thread. The service worker keeps the 1x sheet ahead and the
  // others once fetched: offline, a larger sheet not yet kept gives way to the 1x one.
  const loadSheet = (scale) => painted.then(() => fetch(sheets[scale]))
    .then((response) => {
      if (!response.ok) throw new Error(`${sheets[scale]}: ${response.status}`);
      return response.blob();
    })
    .then((blob) => createImageBitmap(blob, { colorSpaceConversion: 'none' }))
    .then((bitmap) => ({ scale, bitmap }), (error) => {
      if (scale === 1) throw error;
      return loadSheet(1);
    });
  // The board's size guessed before the page is laid out, from the window less the
  // page's bars (about 110 CSS pixels); the canvas asks for another sheet if the
  // guess was wrong.
  const pictureSize = [662, 461];
  const guessedZoom = Math.min(innerWidth / pictureSize[0], Math.max(0.3, innerHeight - 110) / pictureSize[1]);
  const spriteSheet = loadSheet(sheetScaleFor(guessedZoom * (window.devicePixelRatio || 1)))
    .then((sheet) => {
      performance.mark('tarnwick-sprites');
      return sheet;
    });

  let runtimeReady;
  let runtimeFailed;
  const runtime = new Promise((resolve, reject) => {
    runtimeReady = resolve;
    runtimeFailed = reject;
  });
  // The Emscripten Module the program's script picks up.
  window.Module = {
    instantiateWasm(imports, receive) {
      wasmModule.then((module) => WebAssembly.instantiate(module, imports))
        .then((instance) => receive(instance), runtimeFailed);
      return {};
    },
    onRuntimeInitialized() {
      performance.mark('tarnwick-runtime');
      runtimeReady();
    },
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
  };
  const program = document.createElement('script');
  program.src = 'tarnwick.js';
  program.async = true;
  program.onerror = () => runtimeFailed(new Error('tarnwick.js could not be loaded'));
  painted.then(() => document.head.appendChild(program));

  window.tarnwickEarly = { wasmResponse, spriteSheet, loadSheet, sheetScaleFor, runtime };
})();

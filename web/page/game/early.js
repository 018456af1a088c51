// The page's first script, in its head: the program and the bitmaps are fetched,
// compiled and decoded, and the program started, while the rest of the page is read.
// The page's main script (at the end of the body) takes them from window.tarnwickEarly.
'use strict';

(function () {
  performance.mark('tarnwick-start');

  const wasmResponse = fetch('tarnwick.wasm');
  // Compiled while the program's script is still on its way.
  const wasmModule = wasmResponse.then((response) => {
    if (!response.ok) throw new Error(`tarnwick.wasm: ${response.status}`);
    // A server that does not name the type application/wasm gets the slower way.
    return WebAssembly.compileStreaming(response.clone())
      .catch(() => response.arrayBuffer().then((bytes) => WebAssembly.compile(bytes)));
  });
  // Decoded off the main thread.
  const spriteSheet = fetch('sprites.png')
    .then((response) => response.blob())
    .then((blob) => createImageBitmap(blob, { colorSpaceConversion: 'none' }))
    .then((bitmap) => {
      performance.mark('tarnwick-sprites');
      return bitmap;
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
  document.head.appendChild(program);

  window.tarnwickEarly = { wasmResponse, spriteSheet, runtime };
})();

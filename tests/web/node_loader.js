// Loads the test program's WebAssembly from the file beside it: under Node 20 the
// generated loader would otherwise fetch() the file's path and fail.
Module['wasmBinary'] = require('fs').readFileSync(__filename.replace(/\.js$/, '.wasm'));

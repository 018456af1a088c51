// The page's script as modules: no module imports itself round a circle, every module
// of web/page/game/ is part of the page, each names only what it declares or imports
// (and the browser's own globals), and each script says first what it is for. The
// imports are read from the bundler's own record of the build (page_modules.json,
// written by web/tools/assemble.mjs beside the build); run by tests/web/run under
// Node's test runner, with Debian's acorn-globals (node-acorn) on NODE_PATH.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';
import vm from 'node:vm';

import * as esbuild from '../../web/tools/node_modules/esbuild/lib/main.js';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const gameFolder = path.join(root, 'web/page/game');
// early.js runs alone in the page's head, before the modules, and imports nothing.
const headScript = 'early.js';
const serviceWorker = path.join(root, 'web/page/sw.js');

const findGlobals = createRequire(import.meta.url)('acorn-globals');
// What a script may name without declaring or importing it: the language's own
// globals, and these of the browser's (the page's, then the service worker's).
// window.tarnwick and the like are named through window, never bare.
const languageGlobals = new Set(vm.runInNewContext('Object.getOwnPropertyNames(globalThis)'));
const browserGlobals = new Set(['window', 'document', 'navigator', 'location', 'performance', 'fetch',
  'setTimeout', 'clearTimeout', 'setInterval', 'clearInterval', 'queueMicrotask', 'requestAnimationFrame',
  'getComputedStyle', 'innerWidth', 'innerHeight', 'createImageBitmap', 'indexedDB', 'MessageChannel',
  'MutationObserver', 'BroadcastChannel', 'AbortController',
  'self', 'caches', 'Request', 'Response', 'URL']);

// The names a script uses that it neither declares nor imports, and that are no
// global of the language's or the browser's.
function strayNames(source, sourceType) {
  const names = findGlobals(source, { sourceType, ecmaVersion: 2022 }).map((found) => found.name);
  return [...new Set(names)].filter((name) => !languageGlobals.has(name) && !browserGlobals.has(name)).sort();
}

// Every circle of imports among the modules of a bundler's metafile, each as the
// modules round it, the first named again at the end; none for a graph without one.
function importCircles(metafile) {
  const imports = new Map(Object.entries(metafile.inputs).map(([file, input]) =>
    [file, input.imports.filter((item) => !item.external).map((item) => item.path)]));
  const state = new Map();  // 'open' while on the path walked, then 'done'
  const walked = [];
  const circles = [];
  const visit = (file) => {
    state.set(file, 'open');
    walked.push(file);
    for (const next of imports.get(file) || []) {
      if (state.get(next) === 'open') circles.push([...walked.slice(walked.indexOf(next)), next]);
      else if (!state.has(next)) visit(next);
    }
    walked.pop();
    state.set(file, 'done');
  };
  for (const file of [...imports.keys()].sort()) if (!state.has(file)) visit(file);
  return circles;
}

function pageMetafile() {
  const file = path.join(root, 'build/web/web/page_modules.json');
  assert.ok(fs.existsSync(file), `${file} is missing: build the page first (tests/web/run does)`);
  return JSON.parse(fs.readFileSync(file, 'utf8'));
}

test('the page\'s modules import one another without a circle', () => {
  const circles = importCircles(pageMetafile());
  assert.deepEqual(circles.map((circle) => circle.map((file) => path.basename(file)).join(' -> ')), []);
});

test('every module of web/page/game/ is part of the page\'s script', () => {
  const bundled = new Set(Object.keys(pageMetafile().inputs)
    .map((file) => path.resolve(root, file))
    .filter((file) => path.dirname(file) === gameFolder)
    .map((file) => path.basename(file)));
  const modules = fs.readdirSync(gameFolder).filter((name) => name.endsWith('.js') && name !== headScript);
  assert.deepEqual(modules.filter((name) => !bundled.has(name)), []);
  assert.ok(!bundled.has(headScript), `${headScript} is the head's own script, not a module of the page's`);
});

const pageScripts = () => [...fs.readdirSync(gameFolder).filter((name) => name.endsWith('.js'))
  .map((name) => path.join(gameFolder, name)), serviceWorker];

test('each of the page\'s scripts names only what it declares or imports, and the browser\'s globals', () => {
  const stray = pageScripts().map((file) => {
    const sourceType = file === serviceWorker || path.basename(file) === headScript ? 'script' : 'module';
    return [path.relative(root, file), strayNames(fs.readFileSync(file, 'utf8'), sourceType)];
  }).filter(([, names]) => names.length > 0);
  assert.deepEqual(Object.fromEntries(stray), {});
});

// The check above tells a name a module forgot to import from one it declares in any scope.
test('a name neither declared nor imported is found, and one declared or imported is not', () => {
  const cases = [
    ["import { game } from './game.js';\nexport const ready = () => game.ready;\n", []],
    ['export const ready = () => game.ready;\n', ['game']],
    ['export function ready() { const game = { ready: true }; return game.ready; }\n', []],
    ['{ const inner = 1; }\nexport const outer = () => inner;\n', ['inner']],
    ['export const box = () => { try { return 1; } catch (error) { return error; } };\n', []],
    ['export const fit = () => document.body.clientWidth + innerWidth + status;\n', ['status']],
  ];
  for (const [source, stray] of cases) assert.deepEqual(strayNames(source, 'module'), stray, source);
});

test('each of the page\'s scripts opens with a line that says what it is for', () => {
  const scripts = pageScripts();
  const silent = scripts.filter((file) => !/^\/\/ \S.{10,}/.test(fs.readFileSync(file, 'utf8').split('\n')[0]));
  assert.deepEqual(silent.map((file) => path.relative(root, file)), []);
});

// The check above finds circles in what the bundler records, and only circles.
test('a circle of imports is found in the bundler\'s record, and a shared import is none', async (t) => {
  const cases = [
    { name: 'three modules round a circle', files: { 'a.js': ['b'], 'b.js': ['c'], 'c.js': ['a'] },
      circles: ['a.js -> b.js -> c.js -> a.js'] },
    { name: 'two modules that import each other', files: { 'a.js': ['b'], 'b.js': ['a'] },
      circles: ['a.js -> b.js -> a.js'] },
    { name: 'two modules that import the same third', files: { 'a.js': ['b', 'c'], 'b.js': ['d'], 'c.js': ['d'], 'd.js': [] },
      circles: [] },
    { name: 'a chain', files: { 'a.js': ['b'], 'b.js': ['c'], 'c.js': [] }, circles: [] },
  ];
  for (const { name, files, circles } of cases) {
    await t.test(name, async () => {
      const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'tarnwick-imports-'));
      try {
        for (const [file, imports] of Object.entries(files)) {
          const lines = imports.map((other) => `import { ${other} as ${other}Value } from './${other}.js';`);
          const own = file.replace('.js', '');
          lines.push(`export const ${own} = 1;`, `export function use${own}() { return [${imports.map((other) => `${other}Value`).join(', ')}]; }`);
          fs.writeFileSync(path.join(folder, file), lines.join('\n') + '\n');
        }
        const { metafile } = await esbuild.build({ entryPoints: [path.join(folder, 'a.js')], bundle: true, format: 'esm',
          write: false, metafile: true, logLevel: 'silent', absWorkingDir: folder });
        assert.deepEqual(importCircles(metafile).map((circle) => circle.join(' -> ')), circles);
      } finally {
        fs.rmSync(folder, { recursive: true, force: true });
      }
    });
  }
});

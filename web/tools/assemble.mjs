// Assembles dist/web from the build and the committed sources:
//   node assemble.mjs --source DIR --build DIR --dist DIR --data page_data.json --help help.html
// The bitmaps become PNG sheets at 1x (the same pixels), 2x and 3x, the help page
// (made from the help document by web/generate/help_html.cpp) goes in as help.html,
// the page's modules are bundled into its script, and the service worker's file list
// and version come from what was written.
import { createHash } from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

import * as esbuild from 'esbuild';

import { readBmp, writePng } from './sprites.mjs';
import { scaledSheets, sheetFile, sheetScales, spriteNames } from '../../tools/art/sheets.mjs';
import { constantsModule, fillPage, readPageInputs, textsModule } from './page_constants.mjs';

const args = {};
for (let i = 2; i + 1 < process.argv.length; i += 2) {
  args[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
}
for (const key of ['source', 'build', 'dist', 'data', 'help']) {
  if (!args[key]) {
    console.error('usage: assemble.mjs --source DIR --build DIR --dist DIR --data page_data.json --help help.html');
    process.exit(2);
  }
}
const source = path.resolve(args.source);
const build = path.resolve(args.build);
const dist = path.resolve(args.dist);

const inputs = readPageInputs(source, path.resolve(args.data));
// What the tests read of it: the same positions, ids and texts as the page.
fs.writeFileSync(path.join(build, 'page_inputs.json'), JSON.stringify(inputs));

// The page's Content-Security-Policy, as a meta tag so that any static server carries
// it: only our own files, the inline script and style by their hashes, style
// attributes (the help's) by theirs, and no plugins, base or form targets. serve.mjs
// sends the same as a header, with frame-ancestors, which a meta tag cannot carry.
function withPolicy(html, { program }) {
  const hashOf = (text) => `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;
  const inline = (pattern) => [...html.matchAll(pattern)].map((match) => match[1]);
  const scripts = inline(/<script>([\s\S]*?)<\/script>/g);
  const styles = inline(/<style>([\s\S]*?)<\/style>/g);
  const attributes = [...new Set(inline(/ style="([^"]*)"/g))];
  if (attributes.some((value) => value.includes('&'))) throw new Error('a style attribute with an entity');
  const scriptSources = program ? ["'self'", "'wasm-unsafe-eval'", ...scripts.map(hashOf)]
    : scripts.length ? scripts.map(hashOf) : ["'none'"];
  const styleSources = ["'self'", ...styles.map(hashOf)];
  if (attributes.length) styleSources.push("'unsafe-hashes'", ...attributes.map(hashOf));
  const policy = [`default-src 'self'`, `script-src ${scriptSources.join(' ')}`,
    `style-src ${styleSources.join(' ')}`, `object-src 'none'`, `base-uri 'none'`,
    `form-action 'none'`].join('; ');
  const charset = '<meta charset="utf-8">';
  if (!html.includes(charset)) throw new Error('a page without <meta charset="utf-8"> for the policy to follow');
  return html.replace(charset, () => `${charset}\n<meta http-equiv="Content-Security-Policy" content="${policy}">`);
}

const written = [];
function write(name, bytes) {
  const target = path.join(dist, name);
  fs.mkdirSync(path.dirname(target), { recursive: true });
  fs.writeFileSync(target, bytes);
  written.push(name);
}
function copy(from, name) {
  write(name, fs.readFileSync(from));
}

fs.rmSync(dist, { recursive: true, force: true });
fs.mkdirSync(dist, { recursive: true });

// The bitmaps, one sheet at each scale the art is drawn at; the page finds each by
// its 1x rectangle (times the sheet's scale) and fetches the one sheet it draws from.
if (JSON.stringify(inputs.sprites) !== JSON.stringify(spriteNames)) {
  throw new Error(`the sheets' bitmaps (tools/art/sheets.mjs) are not the program's: ${inputs.sprites}`);
}
const sheet = scaledSheets(source);
const sheetNames = sheetScales.map(sheetFile);
sheetScales.forEach((scale, index) => write(sheetNames[index], writePng(sheet.sheets[scale])));
write('logo.png', writePng(readBmp(fs.readFileSync(path.join(source, 'resources/bitmaps/Logo.bmp')))));

for (const file of fs.readdirSync(path.join(source, 'resources/sounds')).sort()) {
  copy(path.join(source, 'resources/sounds', file), 'sounds/' + file);
}
copy(path.join(source, 'resources/Tarnwick.ico'), 'favicon.ico');

// The data files that ship; the help document becomes a page of its own. The
// player's own (settings, log) are made by the game.
for (const { name, kind } of inputs.shipped) {
  if (kind === 'help') write('help.html', withPolicy(fs.readFileSync(path.resolve(args.help), 'utf8'), { program: false }));
  else copy(path.join(source, 'data', name), 'data/' + name);
}

copy(path.join(build, 'tarnwick.js'), 'tarnwick.js');
copy(path.join(build, 'tarnwick.wasm'), 'tarnwick.wasm');

const page = path.join(source, 'web/page');
// The program and the bitmaps, which early.js fetches, by their contents' names, so
// that no cache can pair a new page with an old program.
const versioned = Object.fromEntries(['tarnwick.js', 'tarnwick.wasm', ...sheetNames].map((name) =>
  [name, `${name}?v=${createHash('sha256').update(fs.readFileSync(path.join(dist, name))).digest('hex').slice(0, 16)}`]));
// Scripts go out minified; the names the C++ side calls (window.tarnwick's) are
// properties, which keep theirs. Texts keep their own characters (the page is UTF-8).
const scriptOptions = { minify: true, target: 'es2020', charset: 'utf8', legalComments: 'none', logLevel: 'silent' };
async function minified(code) {
  const result = await esbuild.transform(code, scriptOptions);
  return result.code.trimEnd();
}

// The page's script: its modules (web/page/game/), from start.js through what each
// imports, bundled into one closure, with the constants and texts made from the
// headers as the modules constants.js and texts.js (written beside the build). The
// bundler's record of the modules and their imports goes beside them, for the test
// that no module imports itself round a circle. early.js goes alone in the page's head.
const game = path.join(page, 'game');
const made = path.join(build, 'page');
fs.mkdirSync(made, { recursive: true });
fs.writeFileSync(path.join(made, 'constants.js'), constantsModule(inputs, sheet.places));
fs.writeFileSync(path.join(made, 'texts.js'), textsModule(inputs));
const madeModules = {
  name: 'made-at-build-time',
  setup(bundler) {
    bundler.onResolve({ filter: /^\.\/(constants|texts)\.js$/ }, (args) =>
      (args.importer.startsWith(game + path.sep) ? { path: path.join(made, args.path.slice(2)) } : undefined));
  },
};
const bundled = await esbuild.build({
  ...scriptOptions,
  entryPoints: [path.join(game, 'start.js')],
  absWorkingDir: source,  // the record names each module by its path in the source
  bundle: true,
  format: 'iife',
  banner: { js: "'use strict';" },
  plugins: [madeModules],
  metafile: true,
  write: false,
});
fs.writeFileSync(path.join(build, 'page_modules.json'), JSON.stringify(bundled.metafile));
function minifiedStyle(css) {
  return css.replace(/\/\*[\s\S]*?\*\//g, '').replace(/\s+/g, ' ')
    .replace(/\s*([{}:;,>])\s*/g, '$1').replace(/;}/g, '}').trim();
}

// The style and the page's script go inside index.html: two requests fewer before
// the first picture.
const style = minifiedStyle(fs.readFileSync(path.join(page, 'tarnwick.css'), 'utf8'));
const script = bundled.outputFiles[0].text.trimEnd();
const earlySource = fs.readFileSync(path.join(page, 'game', 'early.js'), 'utf8');
// It runs before anything else of the page, so it states the picture's size itself.
const pictureSize = `const pictureSize = [${inputs.layout.pictureWidth}, ${inputs.layout.pictureHeight}];`;
if (!earlySource.includes(pictureSize)) throw new Error(`early.js no longer says ${pictureSize} as the layout has it`);
// It tells a first visit by the how-to's note, as howto.js writes it.
const howToSeen = /const HOW_TO_PLAY_SEEN = ('[^']+');/.exec(fs.readFileSync(path.join(game, 'howto.js'), 'utf8'));
if (!howToSeen || !earlySource.includes(howToSeen[1])) throw new Error("early.js no longer reads howto.js's note of the how-to seen");
const earlyScript = await minified(Object.entries(versioned).reduce((code, [name, named]) => {
  if (!code.includes(`'${name}'`)) throw new Error(`early.js no longer names '${name}' as the assembler expects`);
  return code.replace(`'${name}'`, `'${named}'`);
}, earlySource));
const inline = (code) => `<script>${code.replace(/<\/script/gi, '<\\/script')}</script>`;
let index = fillPage(fs.readFileSync(path.join(page, 'index.html'), 'utf8'), inputs)
  .replace('<link rel="stylesheet" href="tarnwick.css">', () => `<style>${style}</style>`)
  .replace('<script src="early.js"></script>', () => inline(earlyScript))
  .replace('<script src="game.js"></script>', () => inline(script));
if (['href="tarnwick.css"', 'src="game.js"', 'src="early.js"'].some((name) => index.includes(name))) {
  throw new Error('index.html no longer names tarnwick.css, early.js and game.js as the assembler expects');
}
write('index.html', withPolicy(index, { program: true }));
copy(path.join(page, 'manifest.webmanifest'), 'manifest.webmanifest');

// The service worker keeps every file above; its version changes with their bytes.
const hash = createHash('sha256');
const files = written.slice().sort();
for (const name of files) {
  hash.update(name);
  hash.update(fs.readFileSync(path.join(dist, name)));
}
const version = hash.digest('hex').slice(0, 16);
// The larger sheets are kept as the page fetches them, not ahead: a device needs one
// of them at most, and offline without it the page draws from the 1x sheet.
const keptAhead = (name) => name !== 'index.html' && !sheetNames.slice(1).includes(name);
const worker = fs.readFileSync(path.join(page, 'sw.js'), 'utf8')
  .replace("'__VERSION__'", JSON.stringify(version))
  .replace('/*FILES*/[]', JSON.stringify(['./', ...files.filter(keptAhead)
    .map((f) => versioned[f] || f)]));
write('sw.js', await minified(worker));

// Each file that compresses well gets a Brotli and a gzip copy beside it, which
// web/tools/serve.mjs (or any static server that knows them) sends instead.
let compressed = 0;
for (const name of written) {
  if (/\.(png|ico)$/.test(name)) continue;
  const bytes = fs.readFileSync(path.join(dist, name));
  const brotli = zlib.brotliCompressSync(bytes, { params: {
    [zlib.constants.BROTLI_PARAM_QUALITY]: zlib.constants.BROTLI_MAX_QUALITY,
    [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length } });
  if (brotli.length > bytes.length * 0.9) continue;
  fs.writeFileSync(path.join(dist, name + '.br'), brotli);
  fs.writeFileSync(path.join(dist, name + '.gz'), zlib.gzipSync(bytes, { level: 9 }));
  compressed++;
}

let total = 0;
for (const name of written) total += fs.statSync(path.join(dist, name)).size;
console.log(`dist/web: ${written.length} files, ${total} bytes, version ${version}; ${compressed} also compressed`);

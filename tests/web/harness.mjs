// What the browser tests share: the server of dist/web, Debian's Chromium driven
// through playwright-core (which never downloads a browser), a list of tests run one
// after another, and readings of the canvas compared with the committed bitmaps.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { chromium } from 'playwright-core';

import { readBmp } from '../../web/tools/sprites.mjs';
import { readPng } from '../../tools/art/sheets.mjs';

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const dist = path.join(root, 'dist/web');

// The positions, ids and texts the page was built with (resources/layout.h and the
// rest, as web/tools/assemble.mjs hands them on): a moved square moves its test.
export const pageInputs = JSON.parse(fs.readFileSync(path.join(root, 'build/web/web/page_inputs.json'), 'utf8'));
export const layout = pageInputs.layout;
export const { commands, texts } = pageInputs;

export const CHROMIUM_FLAGS = ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic',
  '--no-first-run', '--disable-background-networking', '--disable-component-update',
  '--disable-sync'];

// --- The server ------------------------------------------------------------------

export function serve(directory = dist) {
  return new Promise((resolve, reject) => {
    const server = spawn(process.execPath, [path.join(root, 'web/tools/serve.mjs'), directory, '0'],
      { stdio: ['ignore', 'pipe', 'inherit'] });
    let output = '';
    const timer = setTimeout(() => reject(new Error('the server did not start')), 10000);
    server.stdout.on('data', (chunk) => {
      output += chunk;
      const match = /(http:\/\/localhost:\d+\/)/.exec(output);
      if (match) {
        clearTimeout(timer);
        resolve({ url: match[1], stop: () => server.kill() });
      }
    });
    server.on('exit', (code) => reject(new Error(`the server ended (${code})`)));
  });
}

// --- The browser ------------------------------------------------------------------

// The board fills the page's width on a narrow window: at the picture's own width it
// is drawn one canvas pixel a picture pixel, which the picture's readings below need.
export const ONE_TO_ONE = { width: layout.pictureWidth, height: 720 };

// The page's note that the how-to-play screen has been seen (web/page/game/howto.js).
export const HOW_TO_PLAY_SEEN = 'tarnwick-how-to-play-seen';

// A browser of its own for each test: a fresh profile, so fresh storage, though one
// that has seen the how-to-play screen unless { firstVisit: true }.
export async function withBrowser({ firstVisit = false, ...options }, body) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tarnwick-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.TARNWICK_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: CHROMIUM_FLAGS,
    viewport: ONE_TO_ONE,
    ...options,
  });
  if (!firstVisit) {
    await context.addInitScript((key) => {
      try {
        window.localStorage.setItem(key, '1');
      } catch (error) {
        // A page whose storage is blocked shows the screen.
      }
    }, HOW_TO_PLAY_SEEN);
  }
  try {
    return await body(context);
  } finally {
    await context.close().catch(() => {});
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

// --- The pictures of docs/ ---------------------------------------------------------

// The screens the pictures are taken on besides a desktop's.
export const PHONE_ON_ITS_SIDE = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true };
export const NARROW_DARK = { viewport: { width: 320, height: 640 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true, colorScheme: 'dark' };

// Each shot in a browser of its own ({ file, options }, and element: a selector, for
// that element alone): the game opened, `prepare(page, shot)` sets the scene, and the
// picture is written to the file (a path from the repository's root).
export async function takeShots(shots, prepare) {
  const server = await serve();
  try {
    for (const shot of shots) {
      await withBrowser(shot.options, async (context) => {
        const page = context.pages()[0];
        await openGame(page, server.url);
        await prepare(page, shot);
        const file = path.resolve(root, shot.file);
        if (shot.element) await page.locator(shot.element).screenshot({ path: file });
        else await page.screenshot({ path: file });
        console.log(`wrote ${file}`);
      });
    }
  } finally {
    server.stop();
  }
}

// --- The list of tests -------------------------------------------------------------

const tests = [];
export function test(name, body, options = {}) {
  tests.push({ name, body, options });
}

export async function runTests(baseUrl, filter) {
  let passed = 0;
  let failed = 0;
  for (const { name, body, options } of tests) {
    if (filter && !name.includes(filter)) continue;
    const started = Date.now();
    try {
      await withTimeout(withBrowser(options.context || {}, async (context) => {
        const page = context.pages()[0] || await context.newPage();
        const problems = watchPage(page);
        await body({ context, page, url: baseUrl });
        if (problems.length) throw new Error(`the page reported errors:\n${problems.join('\n')}`);
      }), options.timeout || 60000, name);
      passed++;
      console.log(`ok     ${name} (${Date.now() - started} ms)`);
    } catch (error) {
      failed++;
      console.log(`FAILED ${name} (${Date.now() - started} ms)\n       ${String(error.stack || error).split('\n').slice(0, 6).join('\n       ')}`);
    }
  }
  return { passed, failed };
}

function withTimeout(promise, ms, name) {
  let timer;
  return Promise.race([
    promise.finally(() => clearTimeout(timer)),
    new Promise((resolve, reject) => {
      timer = setTimeout(() => reject(new Error(`${name}: no result after ${ms} ms`)), ms);
    }),
  ]);
}

// Uncaught errors of the page fail the test that caused them.
function watchPage(page) {
  const problems = [];
  page.on('pageerror', (error) => problems.push(String(error)));
  return problems;
}

// --- Checks -----------------------------------------------------------------------

export function check(condition, message) {
  if (!condition) throw new Error(message);
}

export function equal(actual, expected, what) {
  const a = JSON.stringify(actual);
  const e = JSON.stringify(expected);
  if (a !== e) throw new Error(`${what}: expected ${e}, got ${a}`);
}

// Polls until fn gives a truthy value; on time-out reports what it last saw.
export async function waitFor(fn, what, timeout = 5000) {
  const until = Date.now() + timeout;
  let last;
  for (;;) {
    last = await fn();
    if (last) return last;
    if (Date.now() > until) throw new Error(`waited ${timeout} ms for ${what}; last saw ${JSON.stringify(last)}`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

// --- The game page -------------------------------------------------------------------

export async function openGame(page, url) {
  await page.goto(url);
  await waitFor(() => page.evaluate(() => document.body.dataset.ready), 'the game to start', 15000);
  // Dialogs the browser itself raises (the question before leaving) are accepted.
  if (!page.tarnwickDialogs) {
    page.tarnwickDialogs = true;
    page.on('dialog', (dialog) => dialog.accept().catch(() => {}));
  }
}

export const title = (page) => page.evaluate(() => document.title);
export const messageLine = (page) => page.evaluate(() => document.getElementById('message').textContent);
export const statusLine = (page) => page.evaluate(() => document.getElementById('status').textContent);
export const clockRunning = (page) => page.evaluate(() => window.tarnwickProbe.clockRunning());
export const saved = (page) => page.evaluate(() => window.tarnwickProbe.saved());

// Requests for the files that match are held until the returned function is called.
export async function holdRequests(page, patterns) {
  let release;
  const held = new Promise((resolve) => { release = resolve; });
  for (const files of patterns) {
    await page.route(files, async (route) => {
      await held;
      await route.continue();
    });
  }
  return release;
}

// A damaged statistics file in the page's storage, for the next start to find.
export async function storeDamagedStatistics(page) {
  await page.evaluate(() => Module.FS.writeFile('/tarnwick/data/twstats.txt', 'Tarnwick statistics 1\r\nnot a game\r\n'));
  await page.evaluate(() => window.tarnwick.persist());
  await saved(page);
}

export async function press(page, ...keys) {
  for (const key of keys) await page.keyboard.press(key);
}

export async function type(page, text) {
  for (const ch of text) await page.keyboard.press(ch === ' ' ? 'Space' : ch);
}

// A guess typed into the selected row and entered.
export async function enterRow(page, word) {
  await type(page, word);
  await press(page, 'Enter');
}

// The table's puzzle of 3 words of 4 to 5 letters, top row first, and solving it from
// the top row: each word entered, then down a row.
export const SMALL_WORDS = ['dune', 'fare', 'towel'];

export async function solveSmallPuzzle(page) {
  for (const word of SMALL_WORDS) {
    await enterRow(page, word);
    await press(page, 'ArrowDown');
  }
}

// The message boxes open now, newest last: their captions, texts and buttons.
export function boxes(page) {
  return page.evaluate(() => [...document.querySelectorAll('dialog.message-box[open]')].map((box) => ({
    caption: box.querySelector('h2').textContent,
    text: box.querySelector('p').textContent,
    buttons: [...box.querySelectorAll('.buttons button')].map((b) => b.textContent),
  })));
}

export async function waitForBox(page, count = 1) {
  return waitFor(async () => {
    const open = await boxes(page);
    return open.length >= count ? open[open.length - 1] : null;
  }, 'a message box');
}

export async function answerBox(page, label) {
  await page.locator('dialog.message-box[open]').last().getByRole('button', { name: label, exact: true }).click();
}

// Sets the options through the dialog: size in words, range as "5-6"; sound and the
// rest as given (undefined leaves a box as it is).
export async function setOptions(page, { size, range, sound, dictionary, quit }) {
  await page.keyboard.press('F3');
  const dialog = page.locator('#options');
  await waitFor(() => dialog.evaluate((d) => d.open), 'the options dialog');
  if (size) await dialog.locator(`input[name="size"][value="${size}"]`).check();
  if (range) await dialog.locator(`input[name="range"][value="${range}"]`).check();
  for (const [name, value] of [['sound', sound], ['dictionary', dictionary], ['quit', quit]]) {
    if (value !== undefined) await dialog.locator(`input[name="${name}"]`).setChecked(value);
  }
  await dialog.getByRole('button', { name: 'Enter' }).click();
  await waitFor(() => dialog.evaluate((d) => !d.open), 'the options dialog to close');
}

// A data folder file's record in the browser's storage, as the page keeps it: its mode,
// its length and its contents as text (latin1), of its first `upTo` bytes only when
// given (a record too large to hand over), or the contents as they are when they are
// no bytes; null when there is no record.
export function storedRecord(page, name, upTo = -1) {
  return page.evaluate(([key, upTo]) => new Promise((resolve) => {
    const open = indexedDB.open('/tarnwick/data');
    open.onerror = () => resolve(null);
    open.onsuccess = () => {
      const db = open.result;
      const get = db.transaction('FILE_DATA').objectStore('FILE_DATA').get(key);
      get.onsuccess = () => {
        db.close();
        const record = get.result;
        if (!record) {
          resolve(null);
          return;
        }
        const { contents } = record;
        const bytes = contents instanceof Uint8Array;
        resolve({
          mode: record.mode,
          length: bytes ? contents.length : null,
          contents: bytes ? new TextDecoder('latin1').decode(upTo < 0 ? contents : contents.subarray(0, upTo)) : contents,
        });
      };
      get.onerror = () => { db.close(); resolve(null); };
    };
  }), ['/tarnwick/data/' + name, upTo]);
}

// The copy of a data folder file in the browser's storage, as text; null when none.
export async function storedFile(page, name) {
  const record = await storedRecord(page, name);
  return record && record.length !== null ? record.contents : null;
}

// --- The picture, read from the canvas and told apart by the committed bitmaps ------

const bitmaps = {};
function bitmap(name) {
  if (!bitmaps[name]) bitmaps[name] = readBmp(fs.readFileSync(path.join(root, 'resources/bitmaps', name + '.bmp')));
  return bitmaps[name];
}

function region(image, x, y, width, height, channels) {
  const out = Buffer.alloc(width * height * 3);
  for (let row = 0; row < height; row++) {
    for (let col = 0; col < width; col++) {
      const from = ((y + row) * image.width + x + col) * channels;
      const to = (row * width + col) * 3;
      out[to] = image.data[from];
      out[to + 1] = image.data[from + 1];
      out[to + 2] = image.data[from + 2];
    }
  }
  return out.toString('base64');
}

function bitmapRegion(name, x, y, width, height) {
  const image = bitmap(name);
  return region({ width: image.width, data: image.rgb }, x, y, width, height, 3);
}

// A rectangle of a bitmap as drawn for a whole scale (2 or 3), given in 1x pixels.
function scaledBitmapRegion(name, scale, x, y, width, height) {
  const key = `${name}@${scale}`;
  if (!bitmaps[key]) bitmaps[key] = readPng(fs.readFileSync(path.join(root, 'resources/bitmaps', String(100 * scale), name + '.png')));
  const image = bitmaps[key];
  return region({ width: image.width, data: image.rgb }, x * scale, y * scale, width * scale, height * scale, 3);
}

// The number of distinct colours in a region (base64 RGB, as region gives it).
function distinctColours(rgb) {
  const bytes = Buffer.from(rgb, 'base64');
  const colours = new Set();
  for (let i = 0; i < bytes.length; i += 3) colours.add((bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2]);
  return colours.size;
}

const LETTERS = '@ABCDEFGHIJKLMNOPQRSTUVWXYZ';
const BANDS = ['yellow', 'blue', 'green', 'red'];
let tileNames = null;
function boardTiles() {
  if (!tileNames) {
    tileNames = new Map();
    const size = layout.squareSize;
    tileNames.set(bitmapRegion('Letters', size * LETTERS.length, 0, size, size), 'empty');
    for (let band = 0; band < 4; band++) {
      for (let tile = 0; tile < 27; tile++) {
        tileNames.set(bitmapRegion('Letters', size * tile, size * band, size, size), `${LETTERS[tile]}/${BANDS[band]}`);
      }
    }
  }
  return tileNames;
}

// The board square a tile's pixels (base64 RGB) show: 'empty', or its letter and
// band ('D/blue'), or '?'.
function tileName(pixels) {
  return boardTiles().get(pixels) || '?';
}

// The frame of the "Pointer" bitmap a marker's pixels show: 0 blank, 1..9 the figures
// 0..8, 10 a dash; -1 none.
function markerFrame(pixels) {
  for (let frame = 0; frame < 11; frame++) {
    if (pixels === bitmapRegion('Pointer', 0, 32 * frame, 32, 32)) return frame;
  }
  return -1;
}

// The picture as it stands, at one canvas pixel a picture pixel.
export async function snapshot(page) {
  const shot = await page.evaluate(() => {
    const canvas = document.getElementById('board');
    const context = canvas.getContext('2d');
    const data = context.getImageData(0, 0, canvas.width, canvas.height).data;
    let text = '';
    for (let i = 0; i < data.length; i += 0x8000) text += String.fromCharCode(...data.subarray(i, i + 0x8000));
    return { width: canvas.width, height: canvas.height, data: btoa(text) };
  });
  const image = { width: shot.width, height: shot.height, data: Buffer.from(shot.data, 'base64') };
  const at = (x, y, width, height) => region(image, x, y, width, height, 4);
  return {
    image,
    at,
    // 'empty', or the letter and band of a board square ('D/blue'), or '?'.
    square(row, column) {
      const size = layout.squareSize;
      return tileName(at(layout.boardSquareX[column], layout.boardSquareY[row], size, size));
    },
    rowText(row) {
      let text = '';
      for (let column = 0; column < layout.boardColumns; column++) {
        const name = this.square(row, column);
        text += name === 'empty' ? '.' : name[0];
      }
      return text;
    },
    // The letter of entry square i of an entry line of `length` squares ('@' blank),
    // 'empty' when the square is blanked (pause), '?' otherwise.
    entry(i, length) {
      // Inside the cursor box, which may be drawn round the square; the letter
      // balls sit 8 pixels down the entry line's bitmap.
      const x = layout.entrySquareX[length][i];
      const pixels = at(x + 1, layout.entryOriginY + 8, 32, 32);
      for (let tile = 0; tile < 27; tile++) {
        if (pixels === bitmapRegion('LetterBar', 34 * tile + 1, 8, 32, 32)) return LETTERS[tile];
      }
      if (pixels === bitmapRegion('Letters', 919, 1, 32, 32)) return 'empty';
      return '?';
    },
    entryText(length) {
      let text = '';
      for (let i = 0; i < length; i++) {
        const letter = this.entry(i, length);
        text += letter === 'empty' ? '.' : letter;
      }
      return text;
    },
    // The frame of the "Pointer" bitmap at (x, y): 0 blank, 1..9 the figures 0..8, 10 a dash.
    marker(x, y) {
      return markerFrame(at(x, y, 32, 32));
    },
    rowMarkers(row) {
      return [this.marker(layout.rowMarkerLeftX, layout.rowMarkerY[row]),
        this.marker(layout.rowMarkerRightX, layout.rowMarkerY[row])];
    },
    clueMarkers() {
      return [this.marker(layout.clueMarkerX, layout.aboveClueMarkerY),
        this.marker(layout.clueMarkerX, layout.belowClueMarkerY)];
    },
    // Whether the cursor's red box is drawn round entry square i.
    cursorAt(i, length) {
      const x = layout.entrySquareX[length][i];
      const top = at(x, layout.cursorTopY, layout.squareSize, 1);
      return top === bitmapRegion('CRSRHZ', 0, 0, 34, 1);
    },
    equalsBitmap(name, sx, sy, width, height, x, y) {
      return at(x, y, width, height) === bitmapRegion(name, sx, sy, width, height);
    },
  };
}

export { bitmapRegion, distinctColours, markerFrame, region, scaledBitmapRegion, tileName };

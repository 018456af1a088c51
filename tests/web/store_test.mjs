// What the browser keeps and how safely: the words the dictionary dialog takes, the
// page's Content-Security-Policy, a new version arriving whole through any server,
// and the page's own bookkeeping.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';

import {
  answerBox, boxes, check, CHROMIUM_FLAGS, dist, equal, openGame, pageInputs, press, root, saved,
  setOptions, SMALL_WORDS, snapshot, storedFile, storedRecord, test, type, waitFor, waitForBox,
} from './harness.mjs';

const NOT_LETTERS = 'Only the letters A to Z can be used in a word.';

const dictionarySizes = (page) => page.evaluate(() => [3, 4, 5, 6, 7, 8].map((n) =>
  window.Module.FS.stat(`/tarnwick/data/dic${n}.dat`).size));

test('the dictionary dialog takes only A to Z: no other letter becomes a word', async ({ page, url }) => {
  await openGame(page, url);
  const before = await dictionarySizes(page);
  await press(page, 'F8');
  await waitFor(() => page.evaluate(() => document.getElementById('dictionary').open), 'the dialog');
  // ß would be SS, the ligature fi and the dotless i would be FISH and SPIT; the
  // Greek letters and the faces are letters of no word list.
  for (const word of ['straße', 'ﬁsh', 'spıt', 'ΑΒΓΔΕ', 'αβγδε', '😀😀😀😀😀', 'café']) {
    await page.locator('#dictionary-word').fill(word);
    equal(await page.inputValue('#dictionary-word'), word.replace(/[a-z]+/g, (l) => l.toUpperCase()),
      `${word} in the box`);
    await press(page, 'Enter');
    equal((await waitForBox(page)).text, NOT_LETTERS, `the answer to ${word}`);
    await answerBox(page, 'OK');
  }
  // a to z still become capitals in the box.
  await page.locator('#dictionary-word').fill('lathe');
  equal(await page.inputValue('#dictionary-word'), 'LATHE', 'small letters in capitals');
  await page.click('#dictionary .buttons button[value="close"]');
  equal(await dictionarySizes(page), before, 'no word list grew');
});

test('the page plays under its Content-Security-Policy, which the server sends too', async ({ context, page, url }) => {
  await context.addInitScript(() => {
    window.violations = [];
    document.addEventListener('securitypolicyviolation', (event) =>
      window.violations.push(`${event.violatedDirective} ${event.blockedURI} ${event.sample}`));
  });
  const response = await page.goto(url);
  const headers = response.headers();
  check(/frame-ancestors 'none'/.test(headers['content-security-policy'] || ''), `policy header: ${headers['content-security-policy']}`);
  equal(headers['x-content-type-options'], 'nosniff', 'nosniff');
  const policy = await page.evaluate(() =>
    document.querySelector('meta[http-equiv="Content-Security-Policy"]')?.content || '');
  for (const part of ["object-src 'none'", "base-uri 'none'", "'wasm-unsafe-eval'"]) {
    check(policy.includes(part), `the page's policy holds ${part}: ${policy}`);
  }
  check(!/unsafe-inline|unsafe-eval'/.test(policy.replace("'wasm-unsafe-eval'", '')), `no unsafe source: ${policy}`);
  await openGame(page, url);
  // Every kind of thing the page shows: a puzzle, a message box, each dialog, help.
  await press(page, 'F1');
  await page.keyboard.type('zzzz');
  await press(page, 'Enter', 'F8');
  await page.locator('#dictionary-word').fill('ab');
  await press(page, 'Enter');
  await waitForBox(page);
  await answerBox(page, 'OK');
  await page.click('#dictionary .buttons button[value="close"]');
  await press(page, 'F5', 'Escape');
  await page.click('#menu-help');
  await page.getByRole('menuitem', { name: 'About...' }).click();
  await waitFor(() => page.evaluate(() => document.querySelector('#about img').complete), 'the logo');
  await press(page, 'Escape');
  const opened = context.waitForEvent('page');
  await page.click('#menu-help');
  await page.getByRole('menuitem', { name: 'Tarnwick Help' }).click();
  const help = await opened;
  await help.waitForLoadState();
  // The help's style attributes are allowed by their hashes: the indents are there.
  check(await help.evaluate(() => [...document.querySelectorAll('p[style]')]
    .some((p) => parseFloat(getComputedStyle(p).marginLeft) > 100)), 'the help keeps its indents');
  equal(await page.evaluate(() => window.violations), [], 'violations in the game');
  equal(await help.evaluate(() => window.violations), [], 'violations in the help');
  // And the policy does refuse what it should: an injected script is reported.
  await page.evaluate(() => {
    const script = document.createElement('script');
    script.textContent = 'window.injected = true;';
    document.head.append(script);
  });
  await waitFor(() => page.evaluate(() => window.violations.length), 'the report of the injected script');
  equal(await page.evaluate(() => window.injected), undefined, 'the injected script did not run');
});

test('keys leave no timing entries behind', async ({ page, url }) => {
  await openGame(page, url);
  await press(page, 'F1');
  const count = () => page.evaluate(() => performance.getEntriesByType('mark').length +
    performance.getEntriesByType('measure').length);
  await page.keyboard.type('abcde');
  await page.waitForTimeout(100);
  const before = await count();
  for (let i = 0; i < 40; i++) await press(page, 'a', 'Backspace');
  await page.waitForTimeout(200);
  equal(await count(), before, 'timing entries after 80 more keys');
});

// --- A new version through a server that sends no Cache-Control ----------------------

// A plain static server as many are: Last-Modified from the file, answers to
// If-Modified-Since, and no word on caching, so the browser guesses how long to keep
// a file. Serves whichever folder is set.
function plainServer() {
  let folder = null;
  const server = http.createServer((request, response) => {
    let name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    if (name.endsWith('/')) name += 'index.html';
    const file = path.join(folder, path.normalize(name));
    if (!file.startsWith(folder + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    const modified = fs.statSync(file).mtime;
    const since = Date.parse(request.headers['if-modified-since'] || '');
    if (since && Math.floor(modified.getTime() / 1000) * 1000 <= since) {
      response.writeHead(304).end();
      return;
    }
    const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
      '.png': 'image/png', '.json': 'application/json' };
    response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
      'Last-Modified': modified.toUTCString() });
    response.end(fs.readFileSync(file));
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve({
    url: `http://localhost:${server.address().port}/`,
    use(dir) { folder = dir; },
    stop() { server.close(); server.closeAllConnections(); },
  })));
}

// dist/web as the assembler makes it, from sources in which `edit` changed files;
// every file dated daysOld days back.
function assembleVersion(into, daysOld, edit) {
  const source = path.join(into, 'source');
  const build = path.join(into, 'build');
  const out = path.join(into, 'dist');
  fs.mkdirSync(path.join(source, 'web'), { recursive: true });
  fs.mkdirSync(build, { recursive: true });
  for (const name of fs.readdirSync(root)) {
    if (!['data', 'web', 'build', 'dist', '.git'].includes(name)) fs.symlinkSync(path.join(root, name), path.join(source, name));
  }
  for (const name of fs.readdirSync(path.join(root, 'web'))) {
    if (name !== 'page') fs.symlinkSync(path.join(root, 'web', name), path.join(source, 'web', name));
  }
  fs.cpSync(path.join(root, 'data'), path.join(source, 'data'), { recursive: true });
  fs.cpSync(path.join(root, 'web/page'), path.join(source, 'web/page'), { recursive: true });
  fs.copyFileSync(path.join(dist, 'tarnwick.js'), path.join(build, 'tarnwick.js'));
  fs.copyFileSync(path.join(dist, 'tarnwick.wasm'), path.join(build, 'tarnwick.wasm'));
  edit(source, build);
  execFileSync(process.execPath, [path.join(root, 'web/tools/assemble.mjs'), '--source', source,
    '--build', build, '--dist', out, '--data', path.join(root, 'build/web/web/page_data.json'),
    '--help', path.join(root, 'build/web/web/help.html')],
  { stdio: 'ignore' });
  const when = new Date(Date.now() - daysOld * 86400000);
  const age = (dir) => {
    for (const entry of fs.readdirSync(dir, { withFileTypes: true })) {
      const full = path.join(dir, entry.name);
      if (entry.isDirectory()) age(full);
      fs.utimesSync(full, when, when);
    }
  };
  age(out);
  return out;
}

// What the page runs: its own marker, the program's, and the instructions' last line.
async function versionSeen(page) {
  const marks = await page.evaluate(() => [
    document.querySelector('meta[name="tarnwick-test"]')?.content || 'v1', window.tarnwickTest || 'v1']);
  await page.click('#menu-help');
  await page.getByRole('menuitem', { name: 'Quick Play Instructions...' }).click();
  await waitFor(() => page.evaluate(() => document.getElementById('quick').open), 'the instructions');
  const text = await page.inputValue('#quick-text');
  await press(page, 'Escape');
  marks.push(text.includes('Second version.') ? 'v2' : 'v1');
  return marks.join(' ');
}

test('a new version arrives whole through a server that sends no Cache-Control, online and offline', async ({ context, page }) => {
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'tarnwick-versions-'));
  const server = await plainServer();
  try {
    const v1 = assembleVersion(path.join(scratch, 'v1'), 30, () => {});
    const v2 = assembleVersion(path.join(scratch, 'v2'), 1, (source, build) => {
      fs.appendFileSync(path.join(build, 'tarnwick.js'), "\nwindow.tarnwickTest = 'v2';\n");
      fs.appendFileSync(path.join(source, 'data/qpi.txt'), 'Second version.\r\n');
      const index = path.join(source, 'web/page/index.html');
      fs.writeFileSync(index, fs.readFileSync(index, 'utf8')
        .replace('<title>', '<meta name="tarnwick-test" content="v2">\n<title>'));
    });
    server.use(v1);
    await openGame(page, server.url);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await waitFor(() => page.evaluate(() => navigator.serviceWorker.controller !== null), 'the service worker');
    const firstCache = await page.evaluate(() => caches.keys());
    equal(await versionSeen(page), 'v1 v1 v1', 'the first version');
    await page.reload();
    await openGame(page, server.url);

    server.use(v2);
    await page.reload();
    await openGame(page, server.url);
    equal(await versionSeen(page), 'v2 v2 v2', 'after one reload');
    const firstNames = await page.evaluate(() => caches.keys());
    // A tab of its own, opened afresh.
    await page.close();
    const tab = await context.newPage();
    await openGame(tab, server.url);
    equal(await versionSeen(tab), 'v2 v2 v2', 'in a new tab');
    await waitFor(async () => {
      const names = await tab.evaluate(() => caches.keys());
      return names.length === 1 && names[0] !== firstCache[0];
    }, `the new version kept for offline play (${firstNames})`, 40000);

    await context.setOffline(true);
    await tab.reload();
    await openGame(tab, server.url);
    equal(await versionSeen(tab), 'v2 v2 v2', 'offline');
    await tab.goto(`${server.url}index.html`);
    await waitFor(() => tab.evaluate(() => document.body.dataset.ready), 'index.html offline', 15000);
    equal(await versionSeen(tab), 'v2 v2 v2', 'index.html offline');
    await context.setOffline(false);
  } finally {
    server.stop();
    fs.rmSync(scratch, { recursive: true, force: true });
  }
}, { timeout: 120000 });

// --- Saving: one tab at a time, failures told at once, damage left alone ---------------

// The puzzle of 3 words of 4 to 5 letters (DUNE, FARE, TOWEL, key word DEW); F1 with
// these options gives it again.
const SMALL = { size: 3, range: '4-5', sound: false, quit: false };
const SOLVED_LINE = /DEW dune fare towel/g;

async function playSmallPuzzle(page, { last = true } = {}) {
  await waitFor(async () => (await snapshot(page)).rowText(0) === '.......@@@@....', 'the puzzle');
  for (const word of SMALL_WORDS) {
    await type(page, word);
    if (word === 'towel' && !last) return;
    await press(page, 'Enter', 'ArrowDown');
  }
}

async function addWord(page, word) {
  await press(page, 'F8');
  await page.locator('#dictionary-word').fill(word);
  await press(page, 'Enter');
  const { text } = await waitForBox(page);
  await answerBox(page, 'OK');
  await page.click('#dictionary .buttons button[value="close"]');
  return text;
}

async function logText(page) {
  await press(page, 'F5');
  await waitFor(() => page.evaluate(() => document.getElementById('log').open), 'the log');
  const text = await page.inputValue('#log-text');
  await press(page, 'Escape');
  return text;
}

const solvedLines = async (page) => (await logText(page)).match(SOLVED_LINE)?.length || 0;
const elsewhereShown = (page) => page.evaluate(() => document.getElementById('elsewhere').open);

// Both tabs play in turn; afterwards a fresh tab finds both games and both words.
async function twoTabs({ context, page }, address) {
  await openGame(page, address);
  const second = await context.newPage();
  await openGame(second, address);
  await waitFor(() => elsewhereShown(second), 'the notice over the second tab');
  check((await second.textContent('#elsewhere')).includes('Tarnwick is open in another tab.'), 'its text');
  check(!(await elsewhereShown(page)), 'the first tab plays');

  await setOptions(page, SMALL);
  await playSmallPuzzle(page);
  equal(await addWord(page, 'zyzzq'), "ZYZZQ has been added to tarnwick's 5 letter word dictionary.", 'first word');

  await second.click('#elsewhere button');
  await waitFor(() => elsewhereShown(page), 'the first tab to stand aside');
  await waitFor(async () => !(await elsewhereShown(second)) &&
    (await second.evaluate(() => document.body.dataset.ready)) === 'yes', 'the second tab to play');
  // It plays on what the first one saved.
  equal(await solvedLines(second), 1, 'the first game, in the second tab');
  equal(await addWord(second, 'zyzzq'), "That word is already in tarnwick's dictionary.", 'the first word there');
  await press(second, 'F1');
  await playSmallPuzzle(second);
  equal(await addWord(second, 'qajaq'), "QAJAQ has been added to tarnwick's 5 letter word dictionary.", 'second word');

  // The second closes: the first takes over by itself, and reads what was saved.
  await second.close({ runBeforeUnload: true });
  await waitFor(async () => !(await elsewhereShown(page)), 'the first tab to play again', 10000);
  equal(await solvedLines(page), 2, 'both games, back in the first tab');
  equal(await addWord(page, 'qajaq'), "That word is already in tarnwick's dictionary.", 'the second word there');
  await page.close({ runBeforeUnload: true });

  const fresh = await context.newPage();
  await openGame(fresh, address);
  equal(await solvedLines(fresh), 2, 'both games after both tabs closed');
  for (const word of ['zyzzq', 'qajaq']) {
    equal(await addWord(fresh, word), "That word is already in tarnwick's dictionary.", `${word} after both tabs closed`);
  }
}

test('two tabs on localhost: one plays at a time, and every game and word is kept', async (args) => {
  await twoTabs(args, args.url);
}, { timeout: 120000 });

const WITHOUT_LOCKS = { args: [...CHROMIUM_FLAGS, '--host-resolver-rules=MAP tarnwick.test 127.0.0.1'] };

// The address on which the tabs agree over a BroadcastChannel, with no Web Locks.
async function withoutLocks(page, url) {
  const address = url.replace('localhost', 'tarnwick.test');
  await page.goto(address);
  equal(await page.evaluate(() => [isSecureContext, 'locks' in navigator]), [false, false], 'no Web Locks here');
  return address;
}

test('two tabs on a plain http address, without Web Locks: the same', async (args) => {
  await twoTabs(args, await withoutLocks(args.page, args.url));
}, { timeout: 120000, context: WITHOUT_LOCKS });

// The page's CPU slowed as on a slow phone (1: full speed again).
async function slowDown(context, page, rate) {
  if (!page.cdp) page.cdp = await context.newCDPSession(page);
  await page.cdp.send('Emulation.setCPUThrottlingRate', { rate });
}

const playing = async (tab) => !(await elsewhereShown(tab)) &&
  (await tab.evaluate(() => document.body.dataset.ready)) === 'yes';
const solvedRecords = async (page) => ((await storedFile(page, 'twstats.txt')) || '').match(/ table solved /g)?.length || 0;

// Tab A plays; C and D wait. Play here in C, and in D the moment C starts to take the
// game (it says so to the other tabs), both slowed 6 times: C hands over in the middle
// of its own start-up. One tab plays then, never two, and every game either plays is kept.
async function playHereTwice({ context, page }, address) {
  await openGame(page, address);
  await setOptions(page, SMALL);
  await saved(page);
  const [c, d] = [await context.newPage(), await context.newPage()];
  for (const tab of [c, d]) {
    await openGame(tab, address);
    await waitFor(() => elsewhereShown(tab), 'the notice');
    await slowDown(context, tab, 6);
  }
  // The tab that A hands over to is C; C then says that it plays.
  await d.evaluate(() => {
    const channel = new BroadcastChannel('tarnwick-data-folder');
    let handedTo = null;
    channel.onmessage = ({ data }) => {
      if (data.type === 'given-up') handedTo = data.to;
      if (data.type === 'plays' && data.from === handedTo && !window.pressedAfterC) {
        window.pressedAfterC = true;
        setTimeout(() => document.querySelector('#elsewhere button').click(), 20);
      }
    };
  });
  await c.click('#elsewhere button');
  // D as a rule. Without Web Locks a tab that asks who plays and hears no answer in
  // time (the one that plays is slowed) takes the game, and of two the later yields:
  // then C or A may play instead.
  const all = [page, c, d];
  const players = async () => Promise.all(all.map(playing));
  await waitFor(async () => (await players()).includes(true), 'a tab to play', 30000);
  // Long enough for C's start-up, slowed, to have ended: never two tabs play at once.
  const until = Date.now() + 4000;
  while (Date.now() < until) {
    const now = await players();
    check(now.filter(Boolean).length === 1, `one tab plays (A, C, D playing: ${now})`);
    await page.waitForTimeout(100);
  }
  const first = all[(await players()).indexOf(true)];
  const second = first === d ? c : d;
  check(await elsewhereShown(second), 'the notice over a tab that does not play');
  for (const tab of [c, d]) await slowDown(context, tab, 1);

  // A game in the one, then the other takes the game and plays one too: both are kept.
  await press(first, 'F1');
  await playSmallPuzzle(first);
  await saved(first);
  await second.click('#elsewhere button');
  await waitFor(() => playing(second), 'the other to play');
  await waitFor(() => elsewhereShown(first), 'the notice in the first');
  await press(second, 'F1');
  await playSmallPuzzle(second);
  await saved(second);
  equal([(await storedFile(second, 'twgamelog.txt')).match(SOLVED_LINE)?.length, await solvedRecords(second)], [2, 2],
    'the log lines and the statistics records of both games');

  // A tab that does not play saves nothing, and says so should its game write a file.
  await first.evaluate(() => {
    window.Module.FS.writeFile('/tarnwick/data/twgamelog.txt', 'not saved\r\n');
    window.tarnwick.persist();
  });
  const box = await waitForBox(first);
  equal(box.text, pageInputs.texts.OtherTabNotSavedNotice, 'the refused save told');
  equal((await storedFile(second, 'twgamelog.txt')).match(SOLVED_LINE)?.length, 2, 'the stored log untouched');
}

test('Play here in two waiting tabs, the second while the first is starting: one plays, every game kept', async (args) => {
  await playHereTwice(args, args.url);
}, { timeout: 120000 });

test('Play here in two waiting tabs without Web Locks: the same', async (args) => {
  await playHereTwice(args, await withoutLocks(args.page, args.url));
}, { timeout: 120000, context: WITHOUT_LOCKS });

// The storage refuses writes as Chromium does when the quota is used up: the write
// transaction aborts (QuotaExceededError) and no error event is fired. (The devtools'
// quota override no longer takes effect in this Chromium.)
function fillableStorage() {
  window.storageFull = false;
  const put = IDBObjectStore.prototype.put;
  IDBObjectStore.prototype.put = function (...args) {
    const request = put.apply(this, args);
    const transaction = this.transaction;
    if (window.storageFull && !transaction.refused) {
      transaction.refused = true;
      transaction.addEventListener('error', (event) => event.stopImmediatePropagation(), true);
      transaction.commit = () => {};
      queueMicrotask(() => transaction.abort());
    }
    return request;
  };
}

test('a full storage is told within a second, and what it refused is saved once there is room', async ({ context, page, url }) => {
  await context.addInitScript(fillableStorage);
  await openGame(page, url);
  await setOptions(page, SMALL);
  await saved(page);
  // Full by the solving Enter: each guess before it has kept the game in progress.
  await playSmallPuzzle(page, { last: false });
  await saved(page);
  await page.evaluate(() => { window.storageFull = true; });
  const solvedAt = Date.now();
  await press(page, 'Enter');
  const box = await waitFor(async () => (await boxes(page))[0], 'the notice', 1000);
  check(box.text.startsWith('Tarnwick could not save'), `told: ${box.text}`);
  check(Date.now() - solvedAt < 1000, `told after ${Date.now() - solvedAt} ms`);
  await answerBox(page, 'OK');
  check(!/DEW/.test(await storedFile(page, 'twgamelog.txt')), 'the line is not stored yet');

  // Room again: the next write saves the line that could not be, with its own.
  await page.evaluate(() => { window.storageFull = false; });
  await press(page, 'F1');
  await playSmallPuzzle(page);
  await saved(page);
  equal(await boxes(page), [], 'no second notice');
  equal((await storedFile(page, 'twgamelog.txt')).match(SOLVED_LINE)?.length, 2, 'both lines stored');
  await page.reload();
  await openGame(page, url);
  equal(await solvedLines(page), 2, 'both lines after a reload');
}, { timeout: 90000 });

// A stored record put in the place of one the page kept.
function changeRecord(page, name, change) {
  return page.evaluate(([key, { drop, set, text }]) => new Promise((resolve) => {
    const open = indexedDB.open('/tarnwick/data');
    open.onsuccess = () => {
      const transaction = open.result.transaction('FILE_DATA', 'readwrite');
      const store = transaction.objectStore('FILE_DATA');
      const get = store.get(key);
      get.onsuccess = () => {
        const record = get.result || { timestamp: new Date(), mode: 33206 };
        for (const field of drop || []) delete record[field];
        Object.assign(record, set || {});
        if (text !== undefined) record.contents = new TextEncoder().encode(text);
        store.put(record, key);
      };
      transaction.oncomplete = () => {
        open.result.close();
        resolve();
      };
    };
  }), [`/tarnwick/data/${name}`, change]);
}

test('a damaged stored record is told once, played around and never written over', async ({ page, url }) => {
  await openGame(page, url);
  await setOptions(page, SMALL);
  await playSmallPuzzle(page);
  equal(await addWord(page, 'qajaqs'), "QAJAQS has been added to tarnwick's 6 letter word dictionary.", 'a word of 6');
  await saved(page);
  const reopen = async () => {
    await page.reload();
    await openGame(page, url);
  };

  // What the file library kept beside the bytes may be missing or odd: the bytes are read.
  for (const change of [{ set: { mode: 0 } }, { drop: ['timestamp'] }, { set: { timestamp: null } },
    { set: { timestamp: 'yesterday' } }]) {
    const before = await solvedLines(page);
    await changeRecord(page, 'twgamelog.txt', change);
    await changeRecord(page, 'Tarnwick.ini', change);
    await reopen();
    equal(await boxes(page), [], `no notice for ${JSON.stringify(change)}`);
    equal(await solvedLines(page), before, `the log read with ${JSON.stringify(change)}`);
    await press(page, 'F1');
    await playSmallPuzzle(page);
    await saved(page);
    equal((await storedFile(page, 'twgamelog.txt')).match(SOLVED_LINE)?.length, before + 1,
      `the old lines kept with ${JSON.stringify(change)}`);
  }

  // Bytes that are not bytes: told once, the game goes on, the record stays as it was.
  for (const [name, damage] of [['twgamelog.txt', { set: { contents: 'DEW dune fare towel' } }],
    ['Tarnwick.ini', { drop: ['contents'] }]]) {
    await changeRecord(page, name, damage);
    const damaged = await storedRecord(page, name);
    await reopen();
    const box = await waitForBox(page);
    check(box.text.startsWith('Tarnwick could not read') && box.text.includes(name), `told: ${box.text}`);
    await answerBox(page, 'OK');
    await setOptions(page, { ...SMALL, range: '3-4' });
    await press(page, 'F1');
    await saved(page);
    equal(await boxes(page), [], `told once about ${name}`);
    equal(await storedRecord(page, name), damaged, `${name} not written over`);
  }

  // A damaged record of the shipped lists' lengths is no record: no list doubles, and
  // the player's words stay.
  const shipped = fs.statSync(path.join(root, 'data/dic5.dat')).size;
  await changeRecord(page, 'shipped.json', { text: '{"dic5.dat":3,"dic6.dat":"x"}' });
  await reopen();
  // The damaged files are told again at each opening of the page, as they still are.
  check((await waitForBox(page)).text.includes('Tarnwick.ini, twgamelog.txt'), 'told again after a reload');
  await answerBox(page, 'OK');
  equal((await storedFile(page, 'dic5.dat')).length, shipped, 'dic5.dat as shipped, not twice over');
  equal(await addWord(page, 'qajaqs'), "That word is already in tarnwick's dictionary.", 'the word of 6 kept');
  equal(await addWord(page, 'qzxvj'), "QZXVJ has been added to tarnwick's 5 letter word dictionary.", 'words of 5 taken');
}, { timeout: 150000 });

// A record far larger than any file the game reads: its header and 100 MB of line
// feeds, made in the page. Its length and first bytes as stored.
function putHugeRecord(page, name, head) {
  return page.evaluate(([key, text]) => new Promise((resolve) => {
    const start = new TextEncoder().encode(text);
    const contents = new Uint8Array(start.length + 100 * 1024 * 1024).fill(10);
    contents.set(start);
    const open = indexedDB.open('/tarnwick/data');
    open.onsuccess = () => {
      const transaction = open.result.transaction('FILE_DATA', 'readwrite');
      transaction.objectStore('FILE_DATA').put({ timestamp: new Date(), mode: 33206, contents }, key);
      transaction.oncomplete = () => {
        open.result.close();
        resolve();
      };
    };
  }), [`/tarnwick/data/${name}`, head]);
}

test('a stored statistics file of 100 MB is told as damaged, played around and kept', async ({ page, url }) => {
  await openGame(page, url);
  await setOptions(page, SMALL);
  await press(page, 'F4');  // nothing in play, so leaving records nothing over the record
  await saved(page);
  const head = 'Tarnwick statistics 1\r\n';
  await putHugeRecord(page, 'twstats.txt', head);
  const huge = { mode: 33206, length: head.length + 100 * 1024 * 1024, contents: head.padEnd(24, '\n') };
  for (let opening = 1; opening <= 2; opening++) {
    const began = Date.now();
    await page.reload();
    await openGame(page, url);
    const box = await waitForBox(page);
    console.log(`    opening ${opening}: ready with the notice ${Date.now() - began} ms after the reload`);
    check(box.text.startsWith('Sorry! The statistics file is damaged:') && box.text.includes('twstats.txt'),
      `told: ${box.text}`);
    await answerBox(page, 'OK');
    await press(page, 'F1');
    await playSmallPuzzle(page);
    await saved(page);
    equal(await boxes(page), [], 'told once');
    check(SOLVED_LINE.test(await storedFile(page, 'twgamelog.txt')), 'the game played on and logged the puzzle');
    SOLVED_LINE.lastIndex = 0;
    await press(page, 'F4');
    await saved(page);
    equal(await storedRecord(page, 'twstats.txt', 24), huge, 'the record as it was');
  }
}, { timeout: 150000 });

test('the browser is asked to keep the site data once a game or a word is worth keeping', async ({ context, page, url }) => {
  await context.addInitScript(() => {
    window.keepAsked = 0;
    navigator.storage.persist = () => {
      window.keepAsked += 1;
      return Promise.resolve(true);
    };
  });
  await openGame(page, url);
  await setOptions(page, SMALL);
  await saved(page);
  equal(await page.evaluate(() => window.keepAsked), 0, 'not for the options');
  await playSmallPuzzle(page);
  await saved(page);
  equal(await page.evaluate(() => window.keepAsked), 1, 'once a game is logged');
  await addWord(page, 'zyzzq');
  await saved(page);
  equal(await page.evaluate(() => window.keepAsked), 1, 'and only once');
  const help = await page.request.get(`${url}help.html`);
  check(/site data/.test(await help.text()), 'the help says what the browser does with site data');
});

// Slowed 8 times, as on a slow phone: the log line and the statistics record go in
// the one save that the solving Enter asks for, or neither would.
test('closing the tab right after the solving Enter keeps the log line and the statistics record', async ({ context, page, url }) => {
  await openGame(page, url);
  await setOptions(page, SMALL);
  await saved(page);
  let tab = page;
  for (let round = 1; round <= 5; round++) {
    await press(tab, 'F1');
    await playSmallPuzzle(tab, { last: false });
    await slowDown(context, tab, 8);
    await press(tab, 'Enter');
    await tab.close();
    tab = await context.newPage();
    await openGame(tab, url);
    equal([await solvedLines(tab), await solvedRecords(tab)], [round, round], `lines and records after round ${round}`);
  }
}, { timeout: 150000 });

// The folder in memory lists every file that reads by its name, and one removal
// removes it, however often the game has replaced the file whole: the page saves
// and takes back what the listing shows.
test('a file replaced many times is listed once and goes with one removal', async ({ page, url }) => {
  await openGame(page, url);
  const folder = await page.evaluate(() => {
    // Each time the page is hidden the settings are saved.
    for (let i = 0; i < 10; i++) window.Module._WebLeaving();
    const FS = window.Module.FS;
    const path = '/tarnwick/data/Tarnwick.ini';
    const listed = FS.readdir('/tarnwick/data').filter((name) => name === 'Tarnwick.ini').length;
    FS.unlink(path);
    return { listed, afterRemoval: FS.analyzePath(path).exists };
  });
  equal(folder, { listed: 1, afterRemoval: false }, 'the settings in the folder');
});

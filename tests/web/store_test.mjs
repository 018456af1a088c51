// What the browser keeps and how safely: the words the dictionary dialog takes, the
// page's Content-Security-Policy, a new version arriving whole through any server,
// and the page's own bookkeeping.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';

import {
  answerBox, check, dist, equal, openGame, press, root, test, waitFor, waitForBox,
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
    '--build', build, '--dist', out], { stdio: 'ignore' });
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
    }, `the new version kept for offline play (${firstNames})`, 15000);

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

// The browser game's three figures, measured side by side in one run:
//   1. the first board drawn, against the same Chromium showing a blank page with a
//      662 x 461 canvas, both served locally, each in a fresh profile (median of N);
//      Then a first visit, as Lighthouse opens the page: when the how-to's words
//      (the largest thing it paints) were painted, and the first board behind them;
//   2. a key press to its painted frame (performance marks in the page);
//   3. every byte the page loads, sounds and service worker included, before
//      compression (the server sends the build's compressed copies; counted decoded).
// Each figure is printed with whether it is within its goal. Given another build's
// folder (bench/web/run 15 /path/to/old/dist/web), its first board is timed in the same
// rounds, so that the two builds are compared on the same machine.
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { openGame, serve, withBrowser, waitFor } from '../../tests/web/harness.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const rounds = Number(process.argv[2] || 15);
const otherBuild = process.argv[3] ? path.resolve(process.argv[3]) : null;

// The goals.
const BOARD_RATIO_GOAL = 1.5;
const KEY_TO_FRAME_GOAL = 16;
const BYTES_GOAL = 2.5e6;
const verdict = (within) => (within ? 'within goal' : 'OVER GOAL');

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}
function percentile(values, p) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.ceil((p / 100) * sorted.length) - 1)];
}

// The first board's time, and the page's steps on the way to it.
const steps = { 'tarnwick-start': [], 'tarnwick-runtime': [], 'tarnwick-sprites': [], 'first-contentful-paint': [] };
async function firstBoard(url, record, firstVisit = false) {
  return withBrowser({ firstVisit }, async (context) => {
    const page = context.pages()[0];
    await page.goto(url);
    const time = await waitFor(() => page.evaluate(() => {
      const mark = performance.getEntriesByName('tarnwick-first-board')[0];
      return mark ? mark.startTime : null;
    }), 'the first board', 20000);
    if (firstVisit) {
      // The how-to over the board: when its words were first painted.
      await waitFor(() => page.evaluate(() => document.getElementById('howto').open), 'the how-to', 20000);
      const shown = await page.evaluate(() => new Promise((resolve) => {
        new PerformanceObserver((list) => resolve(list.getEntries().at(-1).startTime))
          .observe({ type: 'largest-contentful-paint', buffered: true });
      }));
      return { time, shown };
    }
    if (record) {
      const marks = await page.evaluate((names) => names.map((name) => {
        const entry = performance.getEntriesByName(name)[0];
        return entry ? entry.startTime : null;
      }), Object.keys(steps));
      Object.keys(steps).forEach((name, i) => { if (marks[i] !== null) steps[name].push(marks[i]); });
    }
    return time;
  });
}

const game = await serve();
const blank = await serve(here);
const other = otherBuild ? await serve(otherBuild) : null;
try {
  // 1. Alternating, so that both see the same machine.
  const gameTimes = [];
  const blankTimes = [];
  const otherTimes = [];
  await firstBoard(game.url);  // one of each first, to warm the disk cache
  await firstBoard(blank.url + 'blank.html');
  if (other) await firstBoard(other.url);
  for (let i = 0; i < rounds; i++) {
    blankTimes.push(await firstBoard(blank.url + 'blank.html'));
    gameTimes.push(await firstBoard(game.url, true));
    if (other) otherTimes.push(await firstBoard(other.url));
  }
  // A first visit, the how-to over the board, as Lighthouse opens the page.
  const firstVisits = { game: [], other: [] };
  for (let i = 0; i < rounds; i++) {
    firstVisits.game.push(await firstBoard(game.url, false, true));
    if (other) firstVisits.other.push(await firstBoard(other.url, false, true));
  }
  const gameMedian = median(gameTimes);
  const blankMedian = median(blankTimes);

  // 2 and 3 in one visit.
  const { keyTimes, handledTimes, bytes, files } = await withBrowser({}, async (context) => {
    const loaded = new Map();
    context.on('response', async (response) => {
      try {
        const body = await response.body();
        const name = new URL(response.url()).pathname;
        loaded.set(name, Math.max(loaded.get(name) || 0, body.length));
      } catch (error) { /* a redirect or a cancelled load has no body */ }
    });
    const page = context.pages()[0];
    // The page times its keys only when asked.
    await openGame(page, `${game.url}#timing`);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.keyboard.press('F1');
    const keys = [];
    for (let i = 0; i < 6; i++) keys.push(...'abcde', 'Home', 'End', 'ArrowLeft', 'ArrowRight', 'Backspace', 'ArrowDown', 'ArrowUp');
    for (const key of keys) {
      await page.keyboard.press(key);
      await page.waitForTimeout(20);
    }
    await page.waitForTimeout(500);
    const times = await page.evaluate(() =>
      performance.getEntriesByName('tarnwick-key-to-frame').map((entry) => entry.duration));
    const handled = await page.evaluate(() =>
      performance.getEntriesByName('tarnwick-key-handled').map((entry) => entry.duration));
    // The sounds load after the first key; wait for all of them.
    await waitFor(() => page.evaluate(() => Object.keys(window.tarnwickProbe.sounds.buffers).length === 6 ||
      window.tarnwickProbe.sounds.context === null), 'the sounds', 10000).catch(() => {});
    await page.waitForTimeout(500);
    let total = 0;
    for (const size of loaded.values()) total += size;
    return { keyTimes: times, handledTimes: handled, bytes: total, files: loaded.size };
  });

  const ratio = gameMedian / blankMedian;
  const keyMedian = median(keyTimes);
  const key95 = percentile(keyTimes, 95);
  const keyMax = Math.max(...keyTimes);
  console.log(`first board: ${gameMedian.toFixed(1)} ms; blank page with a canvas: ${blankMedian.toFixed(1)} ms; ` +
    `ratio ${ratio.toFixed(2)} (goal at most ${BOARD_RATIO_GOAL}; medians of ${rounds}): ${verdict(ratio <= BOARD_RATIO_GOAL)}`);
  if (other) {
    const otherMedian = median(otherTimes);
    console.log(`  the other build (${otherBuild}): first board ${otherMedian.toFixed(1)} ms, ratio ${(otherMedian / blankMedian).toFixed(2)}`);
  }
  console.log(`  the game's steps (medians): script runs ${median(steps['tarnwick-start']).toFixed(0)} ms, ` +
    `first paint of the page ${median(steps['first-contentful-paint']).toFixed(0)} ms, ` +
    `program ready ${median(steps['tarnwick-runtime']).toFixed(0)} ms, bitmaps decoded ${median(steps['tarnwick-sprites']).toFixed(0)} ms`);
  const visitLine = (visits) => `the how-to's words painted ${median(visits.map((v) => v.shown)).toFixed(1)} ms, ` +
    `first board behind it ${median(visits.map((v) => v.time)).toFixed(1)} ms`;
  console.log(`  a first visit (medians of ${rounds}): ${visitLine(firstVisits.game)}`);
  if (other) console.log(`    the other build: ${visitLine(firstVisits.other)}`);
  console.log(`key press to painted frame: median ${keyMedian.toFixed(1)} ms, 95th percentile ${key95.toFixed(1)} ms, ` +
    `most ${keyMax.toFixed(1)} ms over ${keyTimes.length} keys (goal: 95th percentile within ${KEY_TO_FRAME_GOAL} ms): ` +
    verdict(key95 <= KEY_TO_FRAME_GOAL));
  console.log(`  of which the key's own work, drawing included: median ${median(handledTimes).toFixed(1)} ms, ` +
    `95th percentile ${percentile(handledTimes, 95).toFixed(1)} ms`);
  console.log(`everything the page loads: ${bytes} bytes in ${files} files (${(bytes / 1e6).toFixed(2)} MB; ` +
    `goal at most ${BYTES_GOAL / 1e6} MB): ${verdict(bytes <= BYTES_GOAL)}`);
} finally {
  game.stop();
  blank.stop();
  if (other) other.stop();
}

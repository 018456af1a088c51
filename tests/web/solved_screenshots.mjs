// Makes docs/web-solved.png and docs/web-statistics.png: the browser game's solved
// panel beside the board and its statistics dialog after a short series of games;
// the panel on a 1280 x 800 desktop, a phone on its side and a narrow phone in dark
// mode (docs/web-solved-1280x800.png, -844x390.png, -320-dark.png), and the statistics
// on the narrow phone too (docs/web-statistics-320-dark.png), in headless Chromium.
//   node tests/web/solved_screenshots.mjs [FOLDER]
import path from 'node:path';

import { answerBox, enterRow, openGame, press, root, serve, setOptions, withBrowser } from './harness.mjs';

const folder = process.argv[2] || path.join(root, 'docs');
const server = await serve();

// The table's 3-word puzzle solved in four guesses, one of them wide of the mark,
// in two minutes and a quarter (the page's clock held by the script).
async function solveOne(page) {
  await page.clock.install();
  await openGame(page, server.url);
  await page.clock.pauseAt(Date.now() + 1000);
  await setOptions(page, { size: 3, range: '4-5', sound: false });
  for (const word of ['fame', 'dune', 'fare', 'towel']) {
    if (word === 'towel') await page.clock.runFor(135000);
    await enterRow(page, word);
    if (word !== 'fame') await press(page, 'ArrowDown');
  }
  await page.waitForFunction(() => !document.getElementById('solved').hidden);
  await page.clock.resume();
}

// Then two numbered ones given up (Solve asks first on them), and the statistics.
async function statistics(page, file) {
  for (let i = 0; i < 2; ++i) {
    await press(page, 'F7', 'F4');
    await answerBox(page, 'Yes');
  }
  await press(page, 'F9');
  await page.waitForFunction(() => document.getElementById('statistics').open);
  await page.screenshot({ path: path.join(folder, file) });
}

try {
  await withBrowser({ viewport: { width: 1000, height: 620 }, reducedMotion: 'reduce' }, async (context) => {
    const page = context.pages()[0];
    await solveOne(page);
    await page.screenshot({ path: path.join(folder, 'web-solved.png') });
    await statistics(page, 'web-statistics.png');
  });
  await withBrowser({ viewport: { width: 1280, height: 800 }, reducedMotion: 'reduce' }, async (context) => {
    const page = context.pages()[0];
    await solveOne(page);
    await page.screenshot({ path: path.join(folder, 'web-solved-1280x800.png') });
  });
  await withBrowser({ viewport: { width: 844, height: 390 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
    reducedMotion: 'reduce' }, async (context) => {
    const page = context.pages()[0];
    await solveOne(page);
    await page.screenshot({ path: path.join(folder, 'web-solved-844x390.png') });
  });
  await withBrowser({ viewport: { width: 320, height: 640 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
    colorScheme: 'dark', reducedMotion: 'reduce' }, async (context) => {
    const page = context.pages()[0];
    await solveOne(page);
    await page.screenshot({ path: path.join(folder, 'web-solved-320-dark.png') });
    await statistics(page, 'web-statistics-320-dark.png');
  });
} finally {
  server.stop();
}

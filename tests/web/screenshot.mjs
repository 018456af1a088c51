// Makes the browser game's screenshots in docs/, part-way through a puzzle in headless
// Chromium:
//   node tests/web/screenshot.mjs [FILE]   docs/web-screenshot.png, one picture pixel a screen pixel
//   node tests/web/screenshot.mjs --screens   a desktop at 1280 x 800, a phone on its
//                                              side, and a narrow phone in dark mode
import path from 'node:path';

import { enterRow, ONE_TO_ONE, openGame, press, root, serve, type, withBrowser } from './harness.mjs';

const screens = process.argv[2] === '--screens';
const shots = screens ? [
  { file: 'docs/web-1280x800.png', options: { viewport: { width: 1280, height: 800 } }, whole: true },
  { file: 'docs/web-phone-landscape.png', whole: true,
    options: { viewport: { width: 844, height: 390 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true } },
  { file: 'docs/web-320-dark.png', whole: true,
    options: { viewport: { width: 320, height: 640 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true, colorScheme: 'dark' } },
] : [{ file: process.argv[2] || path.join(root, 'docs/web-screenshot.png'), options: { viewport: ONE_TO_ONE } }];

const server = await serve();
try {
  for (const shot of shots) {
    await withBrowser(shot.options, async (context) => {
      const page = context.pages()[0];
      await openGame(page, server.url);
      await press(page, 'F1');
      for (const [word, down] of [['coast', 1], ['welded', 1], ['shade', 1], ['', 0]]) {
        if (word) {
          await enterRow(page, word);
        }
        if (down) await press(page, 'ArrowDown');
      }
      await type(page, 'imp');
      await page.waitForTimeout(3200);  // a few seconds on the clocks
      const board = await page.locator('#board').boundingBox();
      if (!shot.options.hasTouch) await page.mouse.move(board.x + board.width * 0.38, board.y + board.height * 0.54);
      const file = path.resolve(root, shot.file);
      if (shot.whole) await page.screenshot({ path: file });
      else await page.locator('#window').screenshot({ path: file });
      console.log(`wrote ${file}`);
    });
  }
} finally {
  server.stop();
}

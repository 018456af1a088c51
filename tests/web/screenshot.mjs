// Makes docs/web-screenshot.png: the browser game part-way through a puzzle, in
// headless Chromium at one picture pixel a screen pixel.
//   node tests/web/screenshot.mjs [FILE]
import path from 'node:path';

import { openGame, press, root, serve, type, withBrowser } from './harness.mjs';

const file = process.argv[2] || path.join(root, 'docs/web-screenshot.png');
const server = await serve();
try {
  await withBrowser({ viewport: { width: 760, height: 620 } }, async (context) => {
    const page = context.pages()[0];
    await openGame(page, server.url);
    await press(page, 'F1');
    for (const [word, down] of [['coast', 1], ['welded', 1], ['shade', 1], ['', 0]]) {
      if (word) {
        await type(page, word);
        await press(page, 'Enter');
      }
      if (down) await press(page, 'ArrowDown');
    }
    await type(page, 'imp');
    await page.waitForTimeout(3200);  // a few seconds on the clocks
    const board = await page.locator('#board').boundingBox();
    await page.mouse.move(board.x + 250, board.y + 250);
    await page.locator('#window').screenshot({ path: file });
  });
} finally {
  server.stop();
}
console.log(`wrote ${file}`);

// Makes docs/web-statistics.png: the browser game's statistics dialog after a short
// series of games, in headless Chromium.
//   node tests/web/statistics_screenshot.mjs [FILE]
import path from 'node:path';

import { openGame, press, root, serve, type, withBrowser } from './harness.mjs';

const file = process.argv[2] || path.join(root, 'docs/web-statistics.png');
const server = await serve();
try {
  await withBrowser({ viewport: { width: 760, height: 620 } }, async (context) => {
    const page = context.pages()[0];
    await openGame(page, server.url);
    // A short series: the table's 3-word puzzle solved, then two numbered ones given up.
    await press(page, 'F3');
    await page.locator('#options input[name="size"][value="3"]').check();
    await page.locator('#options input[name="range"][value="4-5"]').check();
    await page.locator('#options input[name="sound"]').setChecked(false);
    await page.locator('#options').getByRole('button', { name: 'Enter' }).click();
    for (const word of ['fame', 'dune', 'fare', 'towel']) {
      await type(page, word);
      await press(page, 'Enter');
      if (word !== 'fame') await press(page, 'ArrowDown');
    }
    await press(page, 'F7', 'F4', 'F7', 'F4', 'F9');
    await page.waitForFunction(() => document.getElementById('statistics').open);
    await page.screenshot({ path: file });
  });
} finally {
  server.stop();
}

// Makes docs/web-statistics-844x390.png (a phone on its side) and
// docs/web-options-320-dark.png (a narrow phone in dark mode): a box on a small
// screen with its caption and buttons in view; and docs/web-clock-line-320-dark.png,
// the clocks' line below the board of a narrow phone. In headless Chromium.
//   node tests/web/small_screens_screenshot.mjs
import path from 'node:path';

import { commands, openGame, root, serve, withBrowser } from './harness.mjs';

const shots = [
  { file: 'docs/web-statistics-844x390.png', command: 'Statistics', dialog: 'statistics',
    options: { viewport: { width: 844, height: 390 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true } },
  { file: 'docs/web-options-320-dark.png', command: 'Options', dialog: 'options',
    options: { viewport: { width: 320, height: 568 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true, colorScheme: 'dark' } },
  { file: 'docs/web-clock-line-320-dark.png',
    options: { viewport: { width: 320, height: 568 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true, colorScheme: 'dark' } },
];
const server = await serve();
try {
  for (const shot of shots) {
    await withBrowser(shot.options, async (context) => {
      const page = context.pages()[0];
      await openGame(page, server.url);
      await page.tap(`#toolbar [data-command="${commands.NewPuzzle}"]`);
      await page.waitForFunction(() => /:0[2-9]$/.test(document.getElementById('clock-line-game').textContent));
      if (shot.command) {
        const item = page.locator(`#menubar [data-command="${commands[shot.command]}"]`);
        await page.tap(`#${await item.evaluate((element) => element.closest('.menu').querySelector('.menu-title').id)}`);
        await item.tap();
        await page.waitForFunction((id) => document.getElementById(id).open, shot.dialog);
      }
      const file = path.resolve(root, shot.file);
      await page.screenshot({ path: file });
      console.log(`wrote ${file}`);
    });
  }
} finally {
  server.stop();
}

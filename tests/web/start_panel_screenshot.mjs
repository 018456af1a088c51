// Makes the start panel's pictures in docs/: on the welcome board of a later visit,
// today's puzzle to play (docs/web-start-panel.png, 1280 x 800), and once today's
// puzzle has been given up, its result and the countdown at 1280 x 800, on a phone on
// its side and on a 320-pixel phone in dark mode (docs/web-start-panel-done-*.png).
//   node tests/web/start_panel_screenshot.mjs
import path from 'node:path';

import { answerBox, boxes, openGame, press, root, serve, withBrowser } from './harness.mjs';

const desktop = { viewport: { width: 1280, height: 800 } };
const shots = [
  { file: 'docs/web-start-panel.png', options: desktop, done: false },
  { file: 'docs/web-start-panel-done-1280x800.png', options: desktop, done: true },
  { file: 'docs/web-start-panel-done-844x390.png', done: true,
    options: { viewport: { width: 844, height: 390 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true } },
  { file: 'docs/web-start-panel-done-320-dark.png', done: true,
    options: { viewport: { width: 320, height: 640 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true, colorScheme: 'dark' } },
];
const server = await serve();
try {
  for (const shot of shots) {
    await withBrowser(shot.options, async (context) => {
      const page = context.pages()[0];
      await openGame(page, server.url);
      if (shot.done) {
        await press(page, 'F6', 'F4');
        if ((await boxes(page)).length) await answerBox(page, 'Yes');
        await page.reload();
        await page.waitForFunction(() => document.body.dataset.ready);
      }
      await page.waitForFunction(() => !document.getElementById('start-panel').hidden);
      const file = path.resolve(root, shot.file);
      await page.screenshot({ path: file });
      console.log(`wrote ${file}`);
    });
  }
} finally {
  server.stop();
}

// Makes docs/web-how-to-play.png (1024 x 768) and docs/web-how-to-play-320-dark.png
// (a narrow phone in dark mode): the browser game's how-to-play screen as a first
// visit shows it, in headless Chromium.
//   node tests/web/howto_screenshot.mjs
import path from 'node:path';

import { openGame, root, serve, withBrowser } from './harness.mjs';

const shots = [
  { file: 'docs/web-how-to-play.png', options: { viewport: { width: 1024, height: 768 } } },
  { file: 'docs/web-how-to-play-320-dark.png',
    options: { viewport: { width: 320, height: 640 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true, colorScheme: 'dark' } },
];
const server = await serve();
try {
  for (const shot of shots) {
    await withBrowser({ firstVisit: true, ...shot.options }, async (context) => {
      const page = context.pages()[0];
      await openGame(page, server.url);
      await page.waitForFunction(() => document.getElementById('howto').open);
      const file = path.resolve(root, shot.file);
      await page.screenshot({ path: file });
      console.log(`wrote ${file}`);
    });
  }
} finally {
  server.stop();
}

// Makes docs/web-how-to-play.png (1024 x 768) and docs/web-how-to-play-320-dark.png
// (a narrow phone in dark mode): the browser game's how-to-play screen as a first
// visit shows it, in headless Chromium.
//   node tests/web/howto_screenshot.mjs
import { NARROW_DARK, takeShots } from './harness.mjs';

await takeShots([
  { file: 'docs/web-how-to-play.png', options: { firstVisit: true, viewport: { width: 1024, height: 768 } } },
  { file: 'docs/web-how-to-play-320-dark.png', options: { firstVisit: true, ...NARROW_DARK } },
], (page) => page.waitForFunction(() => document.getElementById('howto').open));

// Makes the browser game's screenshots in docs/, part-way through a puzzle in headless
// Chromium:
//   node tests/web/screenshot.mjs [FILE]   docs/web-screenshot.png, one picture pixel a screen pixel
//   node tests/web/screenshot.mjs --screens   a desktop at 1280 x 800, a phone on its
//                                              side, and a narrow phone in dark mode
import path from 'node:path';

import { enterRow, NARROW_DARK, ONE_TO_ONE, PHONE_ON_ITS_SIDE, press, root, takeShots, type } from './harness.mjs';

const screens = process.argv[2] === '--screens';
const shots = screens ? [
  { file: 'docs/web-1280x800.png', options: { viewport: { width: 1280, height: 800 } } },
  { file: 'docs/web-phone-landscape.png', options: PHONE_ON_ITS_SIDE },
  { file: 'docs/web-320-dark.png', options: NARROW_DARK },
] : [{ file: process.argv[2] || path.join(root, 'docs/web-screenshot.png'), options: { viewport: ONE_TO_ONE }, element: '#window' }];

await takeShots(shots, async (page, shot) => {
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
});

// Makes the start panel's pictures in docs/: on the welcome board of a later visit,
// today's puzzle to play (docs/web-start-panel.png, 1280 x 800), and once today's
// puzzle has been given up, its result and the countdown at 1280 x 800, on a phone on
// its side and on a 320-pixel phone in dark mode (docs/web-start-panel-done-*.png).
//   node tests/web/start_panel_screenshot.mjs
import { answerBox, boxes, NARROW_DARK, PHONE_ON_ITS_SIDE, press, takeShots } from './harness.mjs';

const desktop = { viewport: { width: 1280, height: 800 } };
await takeShots([
  { file: 'docs/web-start-panel.png', options: desktop, done: false },
  { file: 'docs/web-start-panel-done-1280x800.png', options: desktop, done: true },
  { file: 'docs/web-start-panel-done-844x390.png', options: PHONE_ON_ITS_SIDE, done: true },
  { file: 'docs/web-start-panel-done-320-dark.png', options: NARROW_DARK, done: true },
], async (page, shot) => {
  if (shot.done) {
    await press(page, 'F6', 'F4');
    if ((await boxes(page)).length) await answerBox(page, 'Yes');
    await page.reload();
    await page.waitForFunction(() => document.body.dataset.ready);
  }
  await page.waitForFunction(() => !document.getElementById('start-panel').hidden);
});

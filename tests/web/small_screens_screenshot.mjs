// Makes docs/web-statistics-844x390.png (a phone on its side) and
// docs/web-options-320-dark.png (a narrow phone in dark mode): a box on a small
// screen with its caption and buttons in view; and docs/web-clock-line-320-dark.png,
// the clocks' line below the board of a narrow phone. In headless Chromium.
//   node tests/web/small_screens_screenshot.mjs
import { commands, NARROW_DARK, PHONE_ON_ITS_SIDE, takeShots } from './harness.mjs';

const narrow = { ...NARROW_DARK, viewport: { width: 320, height: 568 } };
await takeShots([
  { file: 'docs/web-statistics-844x390.png', command: 'Statistics', dialog: 'statistics', options: PHONE_ON_ITS_SIDE },
  { file: 'docs/web-options-320-dark.png', command: 'Options', dialog: 'options', options: narrow },
  { file: 'docs/web-clock-line-320-dark.png', options: narrow },
], async (page, shot) => {
  await page.tap(`#toolbar [data-command="${commands.NewPuzzle}"]`);
  await page.waitForFunction(() => /:0[2-9]$/.test(document.getElementById('clock-line-game').textContent));
  if (shot.command) {
    const item = page.locator(`#menubar [data-command="${commands[shot.command]}"]`);
    await page.tap(`#${await item.evaluate((element) => element.closest('.menu').querySelector('.menu-title').id)}`);
    await item.tap();
    await page.waitForFunction((id) => document.getElementById(id).open, shot.dialog);
  }
});

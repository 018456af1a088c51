// The how-to-play screen: once on a first visit, from the Help menu by keyboard, its
// pictures the board's own marks and clues, the clocks still while it is open.
import {
  answerBox, boxes, check, clockRunning, equal, holdRequests, HOW_TO_PLAY_SEEN, markerFrame, openGame,
  pageInputs, press, scaledBitmapRegion, storeDamagedStatistics, test, tileName, waitFor, waitForBox,
} from './harness.mjs';

const isOpen = (page) => page.evaluate(() => document.getElementById('howto').open);

// Each legend picture's pixels as base64 RGB, with the words beside it.
function legend(page) {
  return page.evaluate(() => Object.fromEntries([...document.querySelectorAll('#howto canvas[data-mark]')].map((canvas) => {
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let text = '';
    for (let i = 0; i < data.length; i += 4) text += String.fromCharCode(data[i], data[i + 1], data[i + 2]);
    return [canvas.dataset.mark, { width: canvas.width, pixels: btoa(text), words: canvas.parentElement.textContent }];
  })));
}

test('how to play: shown by itself on the first visit only, its pictures the board\'s marks and clues', async ({ page, url }) => {
  await openGame(page, url);
  check(await isOpen(page), 'shown on the first visit');
  const shown = await legend(page);
  // Named as the board tests name a square: its letter and the band it is drawn in.
  const balls = Object.fromEntries(['rightPlace', 'wrongPlace', 'notInWord', 'keyColumn', 'keyWordFound']
    .map((mark) => [mark, tileName(shown[mark].pixels)]));
  equal(balls, { rightPlace: 'S/green', wrongPlace: 'E/red', notInWord: 'A/yellow', keyColumn: 'K/blue', keyWordFound: 'K/green' }, 'balls');
  // Pointer frames: a figure n is frame n + 1, the dash frame 10.
  const markers = Object.fromEntries(['above', 'below', 'noNeighbour', 'duplicates']
    .map((mark) => [mark, markerFrame(shown[mark].pixels)]));
  equal(markers, { above: 3, below: 2, noNeighbour: 10, duplicates: 3 }, 'markers');
  // Yellow is "wrong place" in other word games; here the words say otherwise.
  check(/^Yellow: NOT in the word\b/.test(shown.notInWord.words) && /never means wrong place/.test(shown.notInWord.words),
    `yellow's words: ${shown.notInWord.words}`);
  check(/^Red with a notch: in the word, but in the wrong place/.test(shown.wrongPlace.words), `red's words: ${shown.wrongPlace.words}`);
  check(/^Green with a ring: the right letter in the right place/.test(shown.rightPlace.words), `green's words: ${shown.rightPlace.words}`);
  await page.locator('#howto').getByRole('button', { name: 'Play' }).click();
  check(!(await isOpen(page)), 'closed by its button');
  equal(await page.evaluate(() => document.activeElement.id), 'board', 'focus back on the board');
  await page.reload();
  await waitFor(() => page.evaluate(() => document.body.dataset.ready), 'the game to start again', 15000);
  check(!(await isOpen(page)), 'not shown after a reload');
}, { context: { firstVisit: true } });

// A phone on a slow line: the screen's words are in the page's first picture, not
// after the bitmaps and the program, and its pictures fill their places when the
// bitmaps come, moving nothing.
test('how to play on a first visit is in the page\'s first picture; its pictures come later and move nothing', async ({ page, url }) => {
  const release = await holdRequests(page, ['**/sprites*.png*', '**/tarnwick.wasm*']);
  await page.addInitScript(() => {
    window.painted = { shifts: [], largest: [] };
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) {
        window.painted.shifts.push(entry.sources.map((source) => source.node?.id || source.node?.nodeName).join(' '));
      }
    }).observe({ type: 'layout-shift', buffered: true });
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) {
        window.painted.largest.push({ time: entry.startTime, inHowTo: !!entry.element?.closest('#howto') });
      }
    }).observe({ type: 'largest-contentful-paint', buffered: true });
  });
  await page.goto(url);
  await waitFor(() => isOpen(page), 'the how-to while the bitmaps are held back', 10000);
  await waitFor(() => page.evaluate(() => window.painted.largest.length > 0), 'a largest paint');
  const first = await page.evaluate(() => ({
    contentful: performance.getEntriesByName('first-contentful-paint')[0]?.startTime,
    largest: window.painted.largest.at(-1),
    sizes: [...document.querySelectorAll('#howto canvas[data-mark]')].map((c) => c.getBoundingClientRect().width),
  }));
  check(first.largest.inHowTo, 'the largest thing painted is the how-to\'s');
  equal(first.largest.time, first.contentful, 'the how-to painted with the first picture');
  check(first.sizes.every((width) => width > 0), `the pictures' places kept: ${first.sizes}`);

  release();
  await waitFor(() => page.evaluate(() => document.body.dataset.ready), 'the game to start', 15000);
  const shown = await legend(page);
  const blank = Object.entries(shown).filter(([, picture]) => /^(AAAA)*$/.test(picture.pixels)).map(([mark]) => mark);
  equal(blank, [], 'pictures left blank');
  equal(await page.evaluate(() => window.painted.shifts), [], 'the elements that moved');
}, { context: { firstVisit: true, viewport: { width: 412, height: 823 }, deviceScaleFactor: 1.75, isMobile: true, hasTouch: true } });

// The how-to's words need the page alone: on a first visit the program and the art
// are asked for once the page's first picture is painted, not beside the page itself.
test('a first visit asks for the program and the art only after its first picture', async ({ page, url }) => {
  await page.goto(url);
  await waitFor(() => page.evaluate(() => document.body.dataset.ready), 'the game to start', 15000);
  const asked = await page.evaluate(() => {
    const painted = performance.getEntriesByName('first-contentful-paint')[0].startTime;
    return performance.getEntriesByType('resource').filter((entry) => /\/(tarnwick\.(js|wasm)|sprites[^/]*\.png)\?/.test(entry.name))
      .map((entry) => ({ file: new URL(entry.name).pathname, beforePaint: entry.startTime < painted }));
  });
  equal(asked.map(({ file }) => file).filter((file) => file.startsWith('/tarnwick')).sort(), ['/tarnwick.js', '/tarnwick.wasm'], 'the program\'s files');
  equal(asked.filter(({ beforePaint }) => beforePaint).map(({ file }) => file), [], 'asked for before the first picture');
}, { context: { firstVisit: true, viewport: { width: 412, height: 823 }, deviceScaleFactor: 1.75, isMobile: true, hasTouch: true } });

test('how to play: where the page\'s storage is blocked it shows each time, and the game starts', async ({ page, url }) => {
  await page.addInitScript(() => {
    Object.defineProperty(window, 'localStorage', { get() { throw new DOMException('blocked', 'SecurityError'); } });
  });
  await openGame(page, url);
  check(await isOpen(page), 'shown on the first visit');
  await page.reload();
  await waitFor(() => page.evaluate(() => document.body.dataset.ready === 'yes'), 'the game to start again', 15000);
  check(await isOpen(page), 'shown again');
}, { context: { firstVisit: true } });

test('how to play on a first visit opens early, yet the damaged statistics file\'s notice is told on top of it', async ({ page, url }) => {
  await openGame(page, url);
  // Closed onto the welcome board: a puzzle dealt would be recorded as left on the
  // reload, over the damage.
  await page.locator('#howto .close-box').click();
  await storeDamagedStatistics(page);
  // A first visit again, with the damage in storage.
  await page.evaluate((key) => window.localStorage.removeItem(key), HOW_TO_PLAY_SEEN);
  await page.reload();
  await waitFor(() => page.evaluate(() => document.body.dataset.ready), 'the game to start again', 15000);
  const box = await waitForBox(page);
  check(box.text.startsWith('Sorry! The statistics file is damaged'), `told: ${box.text}`);
  // The notice is what the player sees: on top, and nothing over its middle.
  const seen = await page.evaluate(() => {
    const notice = document.querySelector('dialog.message-box[open]');
    const area = notice.getBoundingClientRect();
    const top = document.elementFromPoint(area.x + area.width / 2, area.y + area.height / 2);
    return { howTo: document.getElementById('howto').open, noticeOnTop: notice.contains(top) };
  });
  equal(seen, { howTo: true, noticeOnTop: true }, 'the notice over the how-to');
  await answerBox(page, 'OK');
  check(await isOpen(page), 'how to play still there after the notice');
  equal(await boxes(page), [], 'the notice answered');
  check(!(await clockRunning(page)), 'the clocks still');
}, { context: { firstVisit: true } });

test('how to play from the Help menu by keyboard: the clocks stand still, Escape closes it onto the board', async ({ page, url }) => {
  await openGame(page, url);
  check(!(await isOpen(page)), 'not shown to a player who has seen it');
  await press(page, 'F1');
  await waitFor(() => clockRunning(page), 'the clocks to run');
  await page.focus('#menu-help');
  await press(page, 'ArrowDown', 'ArrowDown');
  equal(await page.evaluate(() => document.activeElement.textContent), 'How to play...', 'the item focused');
  await press(page, 'Enter');
  await waitFor(() => isOpen(page), 'the screen');
  check(!(await clockRunning(page)), 'the clocks stand still');
  await press(page, 'Escape');
  check(!(await isOpen(page)), 'Escape closes it');
  equal(await page.evaluate(() => document.activeElement.id), 'board', 'focus back on the board');
  check(await clockRunning(page), 'the clocks run again');
});

test('how to play at twice the pixels: each picture crisp from the 2x art', async ({ page, url }) => {
  await openGame(page, url);
  await page.focus('#menu-help');
  await press(page, 'ArrowDown', 'ArrowDown', 'Enter');
  await waitFor(() => isOpen(page), 'the screen');
  // The 2x sheet may come after the screen opens; the pictures are drawn again from it.
  await waitFor(async () => {
    const shown = await legend(page);
    return Object.entries(pageInputs.legend).every(([mark, [sprite, x, y, width, height]]) =>
      shown[mark].width === 2 * width &&
      shown[mark].pixels === scaledBitmapRegion(pageInputs.sprites[sprite], 2, x, y, width, height));
  }, 'every picture drawn from the 2x art');
}, { context: { deviceScaleFactor: 2 } });

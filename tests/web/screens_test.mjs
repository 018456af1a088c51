// The page on every screen: the board as large as the window leaves it, crisp at any
// density; a phone on its side and a narrow phone with every key on screen; the
// frame in the system's dark or light colours around the same picture.
import http from 'node:http';

import {
  check, commands, distinctColours, enterRow, equal, holdRequests, layout, ONE_TO_ONE, openGame, press, region,
  scaledBitmapRegion, snapshot, test, type, waitFor,
} from './harness.mjs';

// The board's canvas: its pixels, the size it is shown at, and the sheet it draws from.
function boardFacts(page) {
  return page.evaluate(() => {
    const board = document.getElementById('board');
    const box = board.getBoundingClientRect();
    return {
      pixels: [board.width, board.height], shown: [box.width, box.height], top: box.top, left: box.left,
      ratio: devicePixelRatio, scale: window.tarnwickProbe.scale(), sheet: window.tarnwickProbe.sheetScale(),
      window: document.getElementById('window').getBoundingClientRect().toJSON(),
      view: [innerWidth, innerHeight],
      scrolls: [document.documentElement.scrollWidth > innerWidth, document.documentElement.scrollHeight > innerHeight],
    };
  });
}

// Each case: the window, its density, and the sheet the board needs there (the
// smallest at least the board's size in device pixels).
const SIZES = [
  { viewport: { width: 1280, height: 800 }, ratio: 1, sheet: 2 },
  { viewport: { width: 1280, height: 800 }, ratio: 2, sheet: 3 },
  { viewport: { width: 1024, height: 700 }, ratio: 1.25, sheet: 2 },
  { viewport: { width: 560, height: 700 }, ratio: 1, sheet: 1 },
];
for (const { viewport, ratio, sheet } of SIZES) {
  test(`the board fills a ${viewport.width} x ${viewport.height} window at density ${ratio}, from the ${sheet}x sheet alone`, async ({ page, url }) => {
    const sheets = [];
    page.on('request', (request) => {
      if (/sprites/.test(request.url())) sheets.push(new URL(request.url()).pathname);
    });
    await openGame(page, url);
    const facts = await boardFacts(page);
    // As many canvas pixels as the screen shows, and no more: nothing stretched.
    equal(facts.pixels, [Math.round(facts.shown[0] * ratio), Math.round(facts.shown[1] * ratio)], 'canvas pixels against its shown size');
    equal(facts.scrolls, [false, false], 'the page fits the window');
    // As large as fits: the window's width or its height is used up, less margins.
    const spareWidth = facts.view[0] - facts.window.width;
    const spareHeight = facts.view[1] - facts.window.height;
    check(Math.min(spareWidth, spareHeight) <= 26, `the board could be larger: ${spareWidth} x ${spareHeight} spare`);
    equal(facts.sheet, sheet, 'the sheet drawn from');
    equal(sheets, [sheet === 1 ? '/sprites.png' : `/sprites@${sheet}x.png`], 'sheets fetched');
    if (viewport.width === 1280 && ratio === 1) {
      check(facts.shown[0] > layout.pictureWidth && facts.shown[1] > layout.pictureHeight,
        `larger than the picture at a desktop's 1280 x 800: ${facts.shown}`);
    }
  }, { context: { viewport, deviceScaleFactor: ratio } });
}

test('a resized window refits the board and changes to the sheet of its new size', async ({ page, url }) => {
  await openGame(page, url);
  const before = (await snapshot(page)).image.data;
  equal((await boardFacts(page)).sheet, 1, 'at the picture\'s own size');
  await page.setViewportSize({ width: 1280, height: 800 });
  await waitFor(async () => (await boardFacts(page)).sheet === 2, 'the 2x sheet');
  const facts = await boardFacts(page);
  equal(facts.pixels, [Math.round(facts.shown[0]), Math.round(facts.shown[1])], 'canvas pixels against its shown size');
  check(facts.shown[0] > layout.pictureWidth, `larger: ${facts.shown}`);
  // Back at the picture's own size, the whole picture is drawn again as it was.
  await page.setViewportSize(ONE_TO_ONE);
  await waitFor(async () => {
    const { pixels, sheet } = await boardFacts(page);
    return pixels[0] === layout.pictureWidth && sheet === 1;
  }, 'the 1x size and sheet');
  check((await snapshot(page)).image.data.equals(before), 'the same picture again');
}, { context: { viewport: ONE_TO_ONE } });

test('a larger sheet that arrives after the window is back at its old size is not used', async ({ page, url }) => {
  const release = await holdRequests(page, [/sprites@2x\.png/]);
  await openGame(page, url);
  const before = (await snapshot(page)).image.data;
  const asked = page.waitForRequest(/sprites@2x\.png/);
  await page.setViewportSize({ width: 1280, height: 800 });
  await asked;
  await page.setViewportSize(ONE_TO_ONE);
  await waitFor(async () => (await boardFacts(page)).pixels[0] === layout.pictureWidth, 'the 1x size');
  const arrived = page.waitForResponse(/sprites@2x\.png/);
  release();
  await arrived;
  await page.waitForTimeout(1000);  // time to decode it, were it still wanted
  equal((await boardFacts(page)).sheet, 1, 'the 1x sheet kept');
  check((await snapshot(page)).image.data.equals(before), 'drawn pixel for pixel as before');
}, { context: { viewport: ONE_TO_ONE, serviceWorkers: 'block' } });  // the sheet held on its way

// A played row's letter tiles at whole scales are the art of that scale: no more
// colours than it has (a stretched 1x tile would blend thousands).
for (const scale of [2, 3]) {
  test(`crisp letter tiles at density ${scale}: the ${scale}x art, no blended colours`, async ({ page, url }) => {
    await openGame(page, url);
    equal(await page.evaluate(() => window.tarnwickProbe.scale()), scale, 'picture scale');
    await press(page, 'F1');
    await enterRow(page, 'coast');
    const size = layout.squareSize * scale;
    const tiles = await page.evaluate(({ xs, y, size }) => {
      const context = document.getElementById('board').getContext('2d');
      return xs.map((x) => Array.from(context.getImageData(x, y, size, size).data));
    }, { xs: layout.boardSquareX.map((x) => x * scale), y: layout.boardSquareY[0] * scale, size });
    let letters = 0;
    tiles.forEach((pixels, column) => {
      const drawn = region({ width: size, data: pixels }, 0, 0, size, size, 4);
      // The art's tile that matches, by letter and band.
      for (let band = 0; band < 4; band++) {
        for (let tile = 1; tile < 27; tile++) {
          const art = scaledBitmapRegion('Letters', scale, 34 * tile, 34 * band, 34, 34);
          if (drawn === art) {
            letters++;
            check(distinctColours(drawn) <= distinctColours(art), `column ${column}: colours`);
          }
        }
      }
    });
    equal(letters, 5, 'the five letters of COAST, each its tile of the scaled art');
  }, { context: { viewport: ONE_TO_ONE, deviceScaleFactor: scale } });
}

// Every element's box lies inside the window.
async function offScreen(page, selector) {
  return page.evaluate((selector) => [...document.querySelectorAll(selector)].filter((element) => {
    const box = element.getBoundingClientRect();
    return box.width === 0 || box.left < 0 || box.top < 0 || box.right > innerWidth + 0.5 || box.bottom > innerHeight + 0.5;
  }).map((element) => element.getAttribute('aria-label') || element.textContent), selector);
}

test('a phone on its side (844 x 390, touch): the board, the message line and every key on screen at once', async ({ page, url }) => {
  await openGame(page, url);
  equal(await offScreen(page, '#board, #message, #bar, #keys button'), [], 'off screen');
  const facts = await boardFacts(page);
  equal(facts.scrolls, [false, false], 'no scrolling');
  // The board beside the keys, not under them, at a size to read: twice the old 150.
  const keys = await page.locator('#keys').boundingBox();
  check(keys.x >= facts.left + facts.shown[0], 'keys beside the board');
  check(facts.shown[1] >= 280, `board height ${facts.shown[1]}`);
  equal(facts.pixels[0], Math.round(facts.shown[0] * 3), 'canvas pixels at density 3');
  // The keys play.
  await page.tap(`#toolbar [data-command="${commands.NewPuzzle}"]`);
  for (const letter of 'ABC') await page.tap(`#keys button[data-char="${letter}"]`);
  await page.tap('#keys button[aria-label="Enter"]');
  check(/Sorry|Tarnwick/.test(await page.evaluate(() => document.title)), 'Enter reached the game');
}, { context: { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true } });

test('320 pixels wide: the tool bar, the menus, the board and every key fit', async ({ page, url }) => {
  await openGame(page, url);
  equal(await offScreen(page, '#toolbar button:not([hidden]), .menu-title, #board, #keys button'), [], 'off screen');
  const facts = await boardFacts(page);
  equal(facts.scrolls[0], false, 'no sideways scrolling');
  equal(facts.shown[0], 320, 'board width');
}, { context: { viewport: { width: 320, height: 640 }, hasTouch: true, isMobile: true } });

// The frame's colours, and the picture itself, under each setting.
async function frameAndPicture(page) {
  const colours = await page.evaluate(() => ['window', 'status', 'bar'].map((id) => {
    const style = getComputedStyle(document.getElementById(id));
    return [style.backgroundColor, style.color];
  }).concat([[getComputedStyle(document.body).backgroundColor, getComputedStyle(document.querySelector('#toolbar button')).backgroundColor]]));
  return { colours, picture: (await snapshot(page)).image.data.toString('base64') };
}

// 0 black to 1 white, of an rgb() colour.
function lightness(colour) {
  const [r, g, b] = colour.match(/\d+/g).map(Number);
  return (0.2126 * r + 0.7152 * g + 0.0722 * b) / 255;
}

test('the frame follows the system dark setting; the board is the same picture', async ({ context, page, url }) => {
  await openGame(page, url);
  await page.emulateMedia({ colorScheme: 'light' });
  const light = await frameAndPicture(page);
  await page.emulateMedia({ colorScheme: 'dark' });
  const dark = await frameAndPicture(page);
  const window = (facts) => facts.colours[0];
  check(lightness(window(light)[0]) > 0.8 && lightness(window(light)[1]) < 0.2, `light frame: ${window(light)}`);
  check(lightness(window(dark)[0]) < 0.25 && lightness(window(dark)[1]) > 0.8, `dark frame: ${window(dark)}`);
  check(lightness(dark.colours[3][1]) < 0.3, `dark buttons: ${dark.colours[3][1]}`);
  check(light.picture === dark.picture, 'the same picture in both');
}, { context: { viewport: ONE_TO_ONE } });

// Offline, the service worker has the 1x sheet from the start and a larger one once
// the page has fetched it through the worker.
test('offline at density 2: the 1x sheet until the 2x one has been kept, then the 2x', async ({ context, page, url }) => {
  await openGame(page, url);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await waitFor(() => page.evaluate(() => caches.keys().then((k) => k.length > 0)), 'the cache');
  const offlineSheet = async () => {
    await context.setOffline(true);
    await page.reload();
    await waitFor(() => page.evaluate(() => document.body.dataset.ready), 'the game to start offline', 15000);
    const sheet = await page.evaluate(() => window.tarnwickProbe.sheetScale());
    await context.setOffline(false);
    return sheet;
  };
  equal(await offlineSheet(), 1, 'offline before the 2x sheet was kept');
  await page.reload();
  await waitFor(() => page.evaluate(() => document.body.dataset.ready), 'the game online again', 15000);
  equal(await page.evaluate(() => window.tarnwickProbe.sheetScale()), 2, 'online');
  equal(await offlineSheet(), 2, 'offline once the worker kept it');
}, { context: { viewport: ONE_TO_ONE, deviceScaleFactor: 2 } });

// The board as drawn a part at a time (a square as it is typed, the cursor moved and
// erased, the pause) against a full repaint of the same moment, pixel for pixel: the
// pixels that differ, and the box that holds them.
function partAgainstRepaint(page) {
  return page.evaluate(() => {
    const board = document.getElementById('board');
    const context = board.getContext('2d');
    const part = context.getImageData(0, 0, board.width, board.height).data;
    Module._WebRepaint(0);
    const whole = context.getImageData(0, 0, board.width, board.height).data;
    let differ = 0;
    const box = [board.width, board.height, -1, -1];
    for (let i = 0; i < part.length; i += 4) {
      if (part[i] === whole[i] && part[i + 1] === whole[i + 1] && part[i + 2] === whole[i + 2]) continue;
      differ += 1;
      const x = (i / 4) % board.width;
      const y = Math.floor(i / 4 / board.width);
      box.splice(0, 4, Math.min(box[0], x), Math.min(box[1], y), Math.max(box[2], x), Math.max(box[3], y));
    }
    return differ === 0 ? 0 : `${differ} pixels in ${box}`;
  });
}

test('at scales that are not whole, a board drawn a part at a time is the full repaint to the pixel', async ({ page, url }) => {
  await openGame(page, url);
  const scales = [];
  let previous = 1;
  for (const [width, height] of [[900, 700], [1000, 760], [760, 600], [1300, 900]]) {
    await page.setViewportSize({ width, height });
    await waitFor(async () => {
      const { scale, sheet } = await boardFacts(page);
      return scale !== previous && sheet === (await page.evaluate((s) => window.tarnwickEarly.sheetScaleFor(s), scale));
    }, `the board refitted to ${width} x ${height}`);
    const { scale } = await boardFacts(page);
    check(!Number.isInteger(scale), `a scale that is not whole at ${width} x ${height}: ${scale}`);
    scales.push(scale);
    previous = scale;
    await press(page, 'F1');
    const steps = [
      ['zzzzz and Enter', async () => { await type(page, 'zzzzz'); await press(page, 'Enter'); }],
      ['typing, the cursor moved and a square blanked', async () => {
        await press(page, 'ArrowDown');
        await type(page, 'ab');
        await press(page, 'ArrowLeft', 'Home', 'End', 'Backspace');
      }],
      ['paused', () => press(page, 'F2')],
      ['resumed', () => press(page, 'F2')],
    ];
    for (const [what, step] of steps) {
      await step();
      equal(await partAgainstRepaint(page), 0, `${what} at ${scale.toFixed(3)}`);
    }
  }
  equal(new Set(scales).size, scales.length, `four scales: ${scales}`);
}, { context: { viewport: ONE_TO_ONE } });

// A phone whose page arrives slowly: its first part (the bars, the board, the status
// line), then the rest half a second later. The browser may paint in between; what it
// paints must not move once the page's script has sized the board.
test('a page that arrives in two parts on a slow phone: nothing moves once it is painted', async ({ page, url }) => {
  const server = http.createServer(async (request, response) => {
    const upstream = await fetch(new URL(request.url, url));
    const body = Buffer.from(await upstream.arrayBuffer());
    const headers = { 'content-type': upstream.headers.get('content-type') || 'application/octet-stream', 'cache-control': 'no-store' };
    response.writeHead(upstream.status, headers);
    if (new URL(request.url, url).pathname !== '/') {
      response.end(body);
      return;
    }
    const cut = body.indexOf('<div id="keys"');
    check(cut > 0, 'the on-screen keys follow the status line');
    response.write(body.subarray(0, cut));
    setTimeout(() => response.end(body.subarray(cut)), 500);
  });
  await new Promise((resolve) => server.listen(0, 'localhost', resolve));
  try {
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
    await page.addInitScript(() => {
      window.shifts = [];
      new PerformanceObserver((list) => {
        for (const entry of list.getEntries()) {
          window.shifts.push(entry.sources.map((source) => source.node?.id || source.node?.nodeName).join(' '));
        }
      }).observe({ type: 'layout-shift', buffered: true });
    });
    await page.goto(`http://localhost:${server.address().port}/`);
    await waitFor(() => page.evaluate(() => document.body.dataset.ready), 'the game to start', 20000);
    await page.waitForTimeout(300);
    const painted = await page.evaluate(() => performance.getEntriesByName('first-contentful-paint').length === 1);
    check(painted, 'the page painted');
    equal(await page.evaluate(() => window.shifts), [], 'the elements that moved');
  } finally {
    server.close();
  }
}, { context: { viewport: { width: 412, height: 823 }, deviceScaleFactor: 1.75, isMobile: true, hasTouch: true } });

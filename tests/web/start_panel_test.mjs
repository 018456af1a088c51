// Landing on a puzzle: the first visit's how-to, open before the data files have come,
// deals today's puzzle with its button; later visits show the start panel on the
// welcome board, and once today's puzzle has ended, how it ended and a countdown.
import {
  answerBox, boxes, check, clockRunning, equal, holdRequests, HOW_TO_PLAY_SEEN, openGame, press,
  storeDamagedStatistics, test, waitFor, waitForBox,
} from './harness.mjs';

const howToOpen = (page) => page.evaluate(() => document.getElementById('howto').open);
const puzzleName = (page) => page.evaluate(() => document.getElementById('puzzle-name').textContent);

// What the start panel shows, as a player sees it.
function panel(page) {
  return page.evaluate(() => {
    const section = document.getElementById('start-panel');
    const seen = (element) => element.checkVisibility();
    return {
      shown: !section.hidden,
      lines: [...section.querySelectorAll('p')].filter(seen).map((p) => p.textContent),
      buttons: [...section.querySelectorAll('button')].filter(seen).map((b) => b.textContent),
      countdown: document.getElementById('start-panel-countdown').textContent,
    };
  });
}

const today = (page) => page.evaluate(() => {
  const now = new Date();
  const two = (n) => String(n).padStart(2, '0');
  return `${now.getFullYear()}-${two(now.getMonth() + 1)}-${two(now.getDate())}`;
});

// Seconds from now to the next local midnight, by the page's own clock and zone.
const secondsToMidnight = (page) => page.evaluate(() => {
  const now = new Date();
  return (new Date(now.getFullYear(), now.getMonth(), now.getDate() + 1) - now) / 1000;
});
const countdownSeconds = (text) => {
  const [hours, minutes, seconds] = text.split(':').map(Number);
  return hours * 3600 + minutes * 60 + seconds;
};

// A touch screen and a keyboard: each is told what it has, and each reaches today's
// puzzle from the first visit's how-to with one tap or one key, the how-to open
// before the program and the data files have arrived and the clocks still until the deal.
const firstVisits = [
  { name: 'touch', context: { viewport: { width: 844, height: 390 }, hasTouch: true, isMobile: true },
    words: /^On a touch screen: tap the letters/, play: (page) => page.locator('#howto button.default').tap() },
  { name: 'keyboard', context: {}, words: /^On a keyboard: F6 plays today's puzzle/, play: (page) => press(page, 'Enter') },
];
for (const visit of firstVisits) {
  test(`start: a first visit by ${visit.name} opens the how-to early and its button deals today's puzzle`, async ({ page, url }) => {
    // The program and the data files held back: the how-to must not wait for them.
    const release = await holdRequests(page, ['**/data/**', '**/tarnwick.wasm']);
    await page.goto(url);
    await waitFor(() => howToOpen(page), 'the how-to before the program and the data files', 15000);
    equal(await page.evaluate(() => document.body.dataset.ready ?? null), null, 'start-up still waiting for the data');
    const words = await page.evaluate(() => [...document.querySelectorAll('#howto p')]
      .filter((p) => p.checkVisibility()).map((p) => p.textContent));
    check(words.some((line) => visit.words.test(line)), `its words for ${visit.name}: ${words.join(' | ')}`);
    check(!words.some((line) => /^On a (touch screen|keyboard)/.test(line) && !visit.words.test(line)),
      `the other screen's words hidden: ${words.join(' | ')}`);
    equal(await page.locator('#howto button.default').textContent(), "Play today's puzzle", 'its button');
    check(!(await clockRunning(page)), 'the clocks still');

    await visit.play(page);
    release();
    await waitFor(() => page.evaluate(() => document.body.dataset.ready), 'the game to start', 15000);
    await waitFor(async () => (await puzzleName(page)) === `Puzzle of the day ${await today(page)}`, 'today\'s puzzle dealt');
    check(!(await howToOpen(page)), 'the how-to closed');
    check(!(await panel(page)).shown, 'no start panel over the puzzle');
    await waitFor(() => clockRunning(page), 'the clocks to run');
  }, { context: { firstVisit: true, ...visit.context } });
}

test('start: the how-to\'s close box leaves the welcome board with its start panel', async ({ page, url }) => {
  await openGame(page, url);
  await waitFor(() => howToOpen(page), 'the how-to');
  await page.locator('#howto .close-box').click();
  await waitFor(async () => (await panel(page)).shown, 'the start panel');
  equal(await puzzleName(page), '', 'nothing dealt');
  check(!(await clockRunning(page)), 'the clocks still');
}, { context: { firstVisit: true } });

test('start: a later visit shows the start panel; its Play deals today\'s puzzle and only then the clocks run', async ({ page, url }) => {
  await openGame(page, url);
  check(!(await howToOpen(page)), 'no how-to');
  const shown = await panel(page);
  equal(shown, {
    shown: true,
    lines: [`Puzzle of the day ${await today(page)}`, "Keys: F6 today's puzzle, F7 another puzzle, F9 statistics."],
    buttons: ["Play today's puzzle"],
    countdown: shown.countdown,
  }, 'the panel');
  check(!(await clockRunning(page)), 'the clocks still on the welcome board');
  await page.locator('#start-panel').getByRole('button', { name: "Play today's puzzle" }).click();
  await waitFor(async () => (await puzzleName(page)).startsWith('Puzzle of the day'), 'today\'s puzzle');
  check(!(await panel(page)).shown, 'the panel gone');
  await waitFor(() => clockRunning(page), 'the clocks to run');
  equal(await page.evaluate(() => document.activeElement.id), 'board', 'the keys go to the board');
});

// Given up with Solve, the day has ended: the next visit's panel says how, counts
// down to the next local midnight (in a zone far ahead of UTC and one behind it), and
// offers another puzzle and the statistics instead of today's.
for (const zone of ['Pacific/Kiritimati', 'America/Los_Angeles']) {
  test(`start: after today's puzzle is given up the panel shows its result and a countdown (${zone})`, async ({ page, url }) => {
    await openGame(page, url);
    await press(page, 'F6');
    await waitFor(() => clockRunning(page), 'today\'s puzzle to run');
    await press(page, 'F4');
    // Where Solve asks first, the answer is yes.
    if ((await boxes(page)).length) await answerBox(page, 'Yes');
    await waitFor(async () => !(await clockRunning(page)), 'the puzzle to end');
    await page.reload();
    await waitFor(() => page.evaluate(() => document.body.dataset.ready), 'the game to start again', 15000);
    const shown = await waitFor(async () => {
      const now = await panel(page);
      return now.shown ? now : null;
    }, 'the start panel');
    equal(shown.buttons, ['Another puzzle', 'Statistics'], 'its buttons');
    equal(shown.lines[0], `Puzzle of the day ${await today(page)}`, 'the day');
    check(/^Solve showed its words after \d+:\d\d; guesses: 0\.$/.test(shown.lines[1]), `the result: ${shown.lines[1]}`);
    check(/^Next puzzle in \d+:\d\d:\d\d$/.test(shown.lines[2]), `the countdown line: ${shown.lines[2]}`);
    const left = countdownSeconds(shown.countdown);
    const expected = await secondsToMidnight(page);
    check(Math.abs(left - expected) <= 2, `the countdown ${shown.countdown} (${left} s) against ${expected} s to midnight`);
    await waitFor(async () => countdownSeconds((await panel(page)).countdown) < left, 'the countdown to tick', 3000);
    check(!(await clockRunning(page)), 'the clocks still');
    await page.locator('#start-panel').getByRole('button', { name: 'Statistics', exact: true }).click();
    await waitFor(() => page.evaluate(() => document.getElementById('statistics').open), 'the statistics');
  }, { context: { timezoneId: zone } });
}

// Play pressed before start-up has ended, which then has a damaged file to tell: the
// notice comes first, on top, with nothing dealt and the clocks still; today's puzzle
// follows its answer.
test('start: the how-to\'s Play before start-up deals today\'s puzzle only after a damaged file\'s notice', async ({ page, url }) => {
  await openGame(page, url);
  await page.locator('#howto .close-box').click();
  await storeDamagedStatistics(page);
  await page.evaluate((key) => window.localStorage.removeItem(key), HOW_TO_PLAY_SEEN);
  const release = await holdRequests(page, ['**/data/**']);
  await page.reload();
  await waitFor(() => howToOpen(page), 'the how-to before the data files', 15000);
  await page.locator('#howto button.default').click();
  release();
  const box = await waitForBox(page);
  check(box.text.startsWith('Sorry! The statistics file is damaged'), `told: ${box.text}`);
  equal(await puzzleName(page), '', 'nothing dealt under the notice');
  check(!(await clockRunning(page)), 'the clocks still under the notice');
  await answerBox(page, 'OK');
  await waitFor(async () => (await puzzleName(page)) === `Puzzle of the day ${await today(page)}`, 'today\'s puzzle after the notice');
  await waitFor(() => clockRunning(page), 'the clocks to run');
}, { context: { firstVisit: true, serviceWorkers: 'block' } });

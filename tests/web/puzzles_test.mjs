// The puzzles beyond the table in the browser: the puzzle of the day (F6), the
// numbered puzzles (F7) and the statistics (F9), what a reload keeps of them, and a
// damaged statistics file; and the panel that a solved puzzle brings up.
import {
  answerBox, boxes, check, enterRow, equal, openGame, pageInputs, press, saved, setOptions, snapshot,
  solveSmallPuzzle, statusLine, storeDamagedStatistics, storedFile, test, texts, type, waitFor, waitForBox,
  withBrowser,
} from './harness.mjs';

const SMALL = { size: 3, range: '4-5', sound: false, quit: false };

const puzzleName = (page) => page.evaluate(() => document.getElementById('puzzle-name').textContent);
// The board's rows as the canvas shows them: where each row's balls stand.
const rowShapes = async (page) => {
  const board = await snapshot(page);
  return [0, 1, 2].map((row) => board.rowText(row)).join('|');
};

async function reloadGame(page, url) {
  await page.reload();
  await openGame(page, url);
}

async function statistics(page) {
  await press(page, 'F9');
  await waitFor(() => page.evaluate(() => document.getElementById('statistics').open), 'the statistics');
  const figures = await page.evaluate(() => {
    const text = (id) => document.getElementById(`statistics-${id}`).textContent;
    return {
      played: text('played'), solved: text('solved'), current: text('current-streak'),
      longest: text('longest-streak'), timesFor: text('times-for'), best: text('best-time'),
      median: text('median-time'),
      bars: [...document.querySelectorAll('#statistics-chart rect.bar')].map((bar) =>
        `${bar.dataset.guesses}:${bar.dataset.count}`),
    };
  });
  await press(page, 'Escape');
  await waitFor(() => page.evaluate(() => !document.getElementById('statistics').open), 'the statistics closed');
  return figures;
}

test('F6 deals the day\'s puzzle again and F7 the next number, which a reload goes on from', async ({ page, url }) => {
  await openGame(page, url);
  await setOptions(page, SMALL);
  await waitFor(async () => (await puzzleName(page)) === 'Table puzzle', 'the table\'s puzzle named');
  const today = await page.evaluate(() => {
    const d = new Date();
    return `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, '0')}-${String(d.getDate()).padStart(2, '0')}`;
  });
  await press(page, 'F6');
  equal(await puzzleName(page), `Puzzle of the day ${today}`, 'the day\'s puzzle named');
  const day = await rowShapes(page);
  await type(page, 'zzzz');
  await press(page, 'F6');
  equal(await rowShapes(page), day, 'F6 again: the same puzzle');

  await press(page, 'F7');
  equal(await puzzleName(page), 'Puzzle 1', 'the first number');
  await press(page, 'F7');
  equal(await puzzleName(page), 'Puzzle 2', 'the next number');
  await waitFor(async () => /\[Numbers\][^[]*3 4-5=2/.test(await storedFile(page, 'Tarnwick.ini')), 'the number stored');

  await reloadGame(page, url);
  await press(page, 'F7');
  equal(await puzzleName(page), 'Puzzle 3', 'after the reload the sequence goes on');
  await press(page, 'F1');
  equal(await puzzleName(page), 'Table puzzle', 'F1 the table\'s puzzle');
  await waitFor(async () => (await snapshot(page)).rowText(0) === '.......@@@@....', 'the table\'s first row');
});

// One attempt a day: the day's puzzle given up with Solve is shown as it ended when
// F6 deals it again; typing its words in solves nothing, and the statistics count it
// once, unsolved.
test('a revealed day cannot be solved again that day, and neither the panel nor the streak claims it', async ({ page, url }) => {
  await page.clock.install();
  await openGame(page, url);
  await setOptions(page, SMALL);
  await press(page, 'F6');
  await waitFor(async () => (await rowShapes(page)).includes('@'), 'the day\'s puzzle');
  await press(page, 'F4');
  equal((await waitForBox(page)).text, texts.SolveDayQuestion, 'Solve asks first');
  await answerBox(page, 'Yes');
  await waitFor(async () => !(await rowShapes(page)).includes('@'), 'its solution shown');
  const board = await rowShapes(page);
  const words = board.split('|').map((row) => row.replace(/\./g, '').toLowerCase());
  await press(page, 'F7');
  await waitFor(async () => (await puzzleName(page)) === 'Puzzle 1', 'another puzzle');
  await press(page, 'F6');
  equal(await rowShapes(page), board, 'F6: the day as it ended');
  for (const word of words) {
    await enterRow(page, word);
    await press(page, 'ArrowDown');
  }
  await page.clock.runFor(3000);
  equal(await page.evaluate(() => document.getElementById('solved').hidden), true, 'no solved panel');
  equal(await rowShapes(page), board, 'the words typed in change nothing');
  await saved(page);
  const records = (await storedFile(page, 'twstats.txt')).split('\r\n').slice(1, -1);
  equal(records.map((line) => line.split(' ').slice(4, 6).join(' ').replace(/:[\d-]+/, '')),
    ['table left', 'day revealed', 'number left'], 'the day given up, and the puzzles left for it and for F6');
  const figures = await statistics(page);
  equal([figures.played, figures.solved, figures.current, figures.bars], ['3', '0', '0', []], 'the statistics');
});

// The local date from the page's clock (in Tokyo, nine hours ahead of UTC), from the
// second after 32-bit time runs out to the last day a date here can hold.
test('the day\'s puzzle, the statistics and the log carry the local date up to 9999-12-31', async ({ page, url }) => {
  await openGame(page, url);
  await setOptions(page, SMALL);
  for (const [instant, day] of [['2038-01-19T03:14:08Z', '2038-01-19'],
    ['2100-02-28T20:00:00Z', '2100-03-01'], ['9999-12-31T14:59:59Z', '9999-12-31']]) {
    await page.clock.setFixedTime(new Date(instant));
    await press(page, 'F6');
    equal(await puzzleName(page), `Puzzle of the day ${day}`, `the day's puzzle at ${instant}`);
    await press(page, 'F4');
    await waitForBox(page);
    await answerBox(page, 'Yes');
    await press(page, 'F1');
    await solveSmallPuzzle(page);
    await saved(page);
    const records = (await storedFile(page, 'twstats.txt')).split('\r\n').slice(-3, -1);
    equal(records.map((line) => line.split(' ').slice(0, 5).join(' ')),
      [`${day} 3 4 5 day:${day}`, `${day} 3 4 5 table`], `the statistics records at ${instant}`);
    const [year, month, date] = day.split('-');
    equal((await storedFile(page, 'twgamelog.txt')).slice(0, 9), `${month}/${date}/${year.slice(2)} `,
      `the log line at ${instant}`);
  }
}, { context: { timezoneId: 'Asia/Tokyo' } });

test('the statistics dialog counts a scripted series and keeps it over a reload', async ({ page, url }) => {
  await openGame(page, url);
  await setOptions(page, SMALL);
  await waitFor(async () => (await snapshot(page)).rowText(0) === '.......@@@@....', 'the puzzle');
  // Solved in 4 guesses (one wrong), then given up, then a numbered one left for
  // another puzzle.
  await enterRow(page, 'fame');
  await solveSmallPuzzle(page);
  await press(page, 'F1', 'F4', 'F7');
  await type(page, 'zzzz');
  // Left for the table's puzzle, which is given up too: nothing is left in play for
  // the reload to record.
  await press(page, 'F1', 'F4');
  await saved(page);
  const expected = {
    played: '4', solved: '1', current: '0', longest: '0',
    timesFor: 'Times for 3 words of 4 to 5 letters', bars: ['1.5:1'],  // 4 guesses for 3 words
  };
  const figures = await statistics(page);
  equal({ ...figures, best: undefined, median: undefined }, { ...expected, best: undefined, median: undefined }, 'the figures');
  check(/^\d+:\d\d$/.test(figures.best) && figures.best === figures.median, `best and median: ${figures.best} ${figures.median}`);
  check(/number:1 left/.test(await storedFile(page, 'twstats.txt')), 'the numbered puzzle left');

  await reloadGame(page, url);
  const after = await statistics(page);
  equal({ ...after, best: undefined, median: undefined }, { ...expected, best: undefined, median: undefined }, 'the figures after a reload');
});

test('a damaged statistics file is told once and kept as it is', async ({ page, url }) => {
  await openGame(page, url);
  await setOptions(page, SMALL);
  await press(page, 'F4');  // nothing in play, so leaving records nothing over the damage
  await storeDamagedStatistics(page);
  await reloadGame(page, url);
  const box = await waitForBox(page);
  check(box.text.startsWith('Sorry! The statistics file is damaged'), `told: ${box.text}`);
  await answerBox(page, 'OK');
  await press(page, 'F1', 'F4', 'F1', 'F4');
  await saved(page);
  equal(await boxes(page), [], 'told once');
  equal(await storedFile(page, 'twstats.txt'), 'Tarnwick statistics 1\r\nnot a game\r\n', 'the file kept');
  const figures = await statistics(page);
  equal(figures.played, '2', 'this run\'s games counted apart');
});

// The solved panel: what it says, the share text to the character (the clock held by
// the test), its keys, and that it holds no motion for a player who asked for none.
test('a solved puzzle brings up its panel, whose share button copies the exact text', async ({ page, url }) => {
  const panel = () => page.evaluate(() => {
    const element = document.getElementById('solved');
    const text = (id) => document.getElementById(`solved-${id}`).textContent;
    return {
      shown: !element.hidden, puzzle: text('puzzle'), keyWord: text('key-word'), time: text('time'),
      guesses: text('guesses'), streak: text('streak'), status: text('share-status'),
      countdown: !document.getElementById('solved-next').hidden,
      focus: document.activeElement.id || document.activeElement.textContent,
      animation: getComputedStyle(element).animationName,
    };
  });
  await page.clock.install();
  await page.emulateMedia({ reducedMotion: 'reduce' });
  await openGame(page, url);
  await page.clock.pauseAt(Date.now() + 1000);
  await setOptions(page, SMALL);
  await waitFor(async () => (await snapshot(page)).rowText(0) === '.......@@@@....', 'the puzzle');
  const words = [['fame', 'dune'], ['fare'], ['towel']];
  for (const [row, guesses] of words.entries()) {
    for (const word of guesses) {
      if (row === 2) await page.clock.runFor(135000);
      await enterRow(page, word);
    }
    if (row < 2) await press(page, 'ArrowDown');
  }
  // At once, beside or below the board: the board stays in view.
  await waitFor(async () => (await panel()).shown, 'the solved panel');
  equal(await panel(), {
    shown: true, puzzle: 'Table puzzle', keyWord: 'DEW', time: '2:15', guesses: '4', streak: '0', status: '',
    countdown: false, focus: 'solved', animation: 'none',
  }, 'the panel as it opens');
  await boardBesidePanel(page, 'as it opens');

  // By keyboard: past the close box to Share.
  await press(page, 'Tab', 'Tab', 'Enter');
  await waitFor(async () => (await panel()).status !== '', 'the share button to answer');
  const white = '\u2B1C';
  const green = '\u{1F7E9}';
  equal(await page.evaluate(() => navigator.clipboard.readText()),
    `Tarnwick: Table puzzle, 3 words of 4 to 5 letters\nSolved in 2:15 with 4 guesses\n${white}${green}\n${green}\n${green}\n` +
      'http://tarnwick.example/?words=3&letters=4-5',
    'the text copied');
  equal((await panel()).status, pageInputs.texts.SolvedCopied, 'told it is copied');

  await press(page, 'Escape');
  const closed = await panel();
  check(!closed.shown && closed.focus === 'board', `Escape closes it and gives the board the keys: ${JSON.stringify(closed)}`);
  // The tool bar's Result opens the panel again, and its close box closes it; the
  // board keeps its size throughout (here the panel goes below it).
  const boardWidth = () => page.evaluate(() => document.getElementById('board').getBoundingClientRect().width);
  const alone = await boardWidth();
  await page.locator('#toolbar').getByRole('button', { name: pageInputs.texts.SolvedReopen }).click();
  await waitFor(async () => (await panel()).shown, 'the panel opened again');
  equal((await panel()).keyWord, 'DEW', 'the same result');
  await boardBesidePanel(page, 'opened again');
  equal(await boardWidth(), alone, 'the board as it was');
  await page.locator('#solved .close-box').click();
  await waitFor(async () => !(await panel()).shown, 'closed by its close box');
  equal(await boardWidth(), alone, 'the board as it was, closed');

  // Solved again (the clock let go): Another puzzle from the panel deals number 1.
  await page.clock.resume();
  await page.emulateMedia({ reducedMotion: 'no-preference' });
  await press(page, 'F1');
  await solveSmallPuzzle(page);
  await waitFor(async () => (await panel()).shown, 'the panel again');
  equal((await panel()).animation, 'solved-in', 'it moves in when motion is welcome');
  await page.locator('#solved').getByRole('button', { name: 'Another puzzle' }).click();
  await waitFor(async () => (await puzzleName(page)) === 'Puzzle 1', 'another puzzle');
  const after = await panel();
  check(!after.shown && after.focus === 'board', `the panel goes with the solved puzzle: ${JSON.stringify(after)}`);
  equal(await page.evaluate(() => document.getElementById('solved-reopen').hidden), true, 'and its Result button');
}, { context: { permissions: ['clipboard-read', 'clipboard-write'] } });

// The whole board and the whole panel on the screen, apart.
async function boardBesidePanel(page, when) {
  const [board, panel, width, height] = await page.evaluate(() => {
    const box = (id) => {
      const r = document.getElementById(id).getBoundingClientRect();
      return { left: r.left, top: r.top, right: r.right, bottom: r.bottom };
    };
    return [box('board'), box('solved'), window.innerWidth, window.innerHeight];
  });
  const inside = (r) => r.left >= 0 && r.top >= 0 && r.right <= width + 0.5 && r.bottom <= height + 0.5;
  const apart = panel.left >= board.right - 0.5 || panel.top >= board.bottom - 0.5;
  check(inside(board) && apart && board.right - board.left > 100,
    `${when}: the board ${JSON.stringify(board)} in view beside or above the panel ${JSON.stringify(panel)} in ${width}x${height}`);
  return panel.left >= board.right - 0.5 ? 'beside' : 'below';
}

// The panel beside a wide board and below a tall one, the board whole on the screen
// at each size; Copy result in the Puzzle menu copies what Share copies.
test('the solved panel sits beside or below the board, and Copy result copies the share text', async ({ page, url }) => {
  await openGame(page, url);
  await setOptions(page, SMALL);
  const copyItem = () => page.evaluate((command) =>
    document.querySelector(`#menubar [data-command="${command}"]`).disabled, pageInputs.commands.CopyResult);
  equal(await copyItem(), true, 'Copy result grayed before a puzzle is solved');
  await solveSmallPuzzle(page);
  await waitFor(() => page.evaluate(() => !document.getElementById('solved').hidden), 'the solved panel');
  equal(await copyItem(), false, 'Copy result once it is');
  for (const [width, height, place] of [[1280, 800, 'beside'], [844, 390, 'beside'], [390, 844, 'below'], [320, 568, 'below']]) {
    await page.setViewportSize({ width, height });
    await page.waitForTimeout(100);
    equal(await boardBesidePanel(page, `${width}x${height}`), place, `the panel's place at ${width}x${height}`);
  }
  await page.setViewportSize({ width: 1280, height: 800 });
  const share = await page.evaluate(() => document.getElementById('solved-share-text').textContent);
  await page.evaluate(() => navigator.clipboard.writeText(''));
  await page.click('#menu-puzzle');
  await page.getByRole('menuitem', { name: 'Copy result' }).click();
  await waitFor(async () => (await page.evaluate(() => navigator.clipboard.readText())) !== '', 'the copy');
  equal(await page.evaluate(() => navigator.clipboard.readText()), share, 'the share text copied');
  equal(await statusLine(page), pageInputs.texts.SolvedCopied, 'and said so');
  // Given up: nothing to copy, no panel.
  await press(page, 'F1', 'F4');
  equal(await copyItem(), true, 'grayed for a puzzle given up');
  equal(await page.evaluate(() => document.getElementById('solved').hidden), true, 'no panel for it');
}, { context: { permissions: ['clipboard-read', 'clipboard-write'] } });

// The day's panel counts down to local midnight, once a second, by the page's clock
// in its own time zone: at 16:31 UTC it is 11:31 in New York, still the 20th, and
// 01:31 on the 21st in Tokyo. A player in a fresh profile of the same zone gives the
// day's words away with Solve; this player types them in.
for (const [zone, day, number, left, leftNext] of [
  ['America/New_York', '2026-12-20', 8, '12:29:00', '12:28:59'],
  ['Asia/Tokyo', '2026-12-21', 9, '22:29:00', '22:28:59'],
]) {
  test(`the day's solved panel counts down to the next puzzle in ${zone}`, async ({ page, url }) => {
    const instant = new Date('2026-12-20T16:30:00Z');
    const dayWords = await withBrowser({ timezoneId: zone }, async (context) => {
      const other = context.pages()[0] || await context.newPage();
      await other.clock.install({ time: instant });
      await openGame(other, url);
      await setOptions(other, SMALL);
      await other.clock.pauseAt(new Date(instant.getTime() + 60000));
      await press(other, 'F6', 'F4');
      await answerBox(other, 'Yes');  // Solve asks first on a day's puzzle
      await waitFor(async () => !(await rowShapes(other)).includes('@'), 'the day\'s words shown');
      return (await rowShapes(other)).split('|').map((row) => row.replace(/\./g, '').toLowerCase());
    });
    await page.clock.install({ time: instant });
    await openGame(page, url);
    await setOptions(page, SMALL);
    await page.clock.pauseAt(new Date(instant.getTime() + 60000));
    await press(page, 'F6');
    for (const word of dayWords) {
      await enterRow(page, word);
      await press(page, 'ArrowDown');
    }
    const shown = () => page.evaluate(() => ({
      shown: !document.getElementById('solved').hidden,
      puzzle: document.getElementById('solved-puzzle').textContent,
      next: !document.getElementById('solved-next').hidden,
      countdown: document.getElementById('solved-countdown').textContent,
    }));
    await waitFor(async () => (await shown()).shown, 'the solved panel');
    // The clock stands at 16:31 UTC.
    equal(await shown(), { shown: true, puzzle: `Puzzle of the day #${number} (${day})`, next: true, countdown: left },
      'the panel names the day and counts down');
    await page.clock.runFor(1000);
    equal((await shown()).countdown, leftNext, 'a second later');
    // F6 again shows the day as it ended, its panel with it.
    await press(page, 'F7');
    await waitFor(async () => !(await shown()).shown, 'the panel goes with another puzzle');
    await press(page, 'F6');
    await waitFor(async () => (await shown()).shown, 'the day\'s panel again');
    equal((await shown()).puzzle, `Puzzle of the day #${number} (${day})`, 'the same day');
  }, { context: { timezoneId: zone } });
}

// On a phone the share sheet takes the text; a sheet that fails falls back on the
// clipboard, and a clipboard that refuses leaves the text selected and says so.
test('on a phone Share opens the share sheet, and a refused copy leaves the text selected', async ({ page, url }) => {
  await page.addInitScript(() => {
    window.shared = [];
    window.shareAnswer = 'ok';
    navigator.share = async (data) => {
      window.shared.push(data.text);
      if (window.shareAnswer !== 'ok') throw new DOMException('no', window.shareAnswer);
    };
    navigator.clipboard.writeText = () => Promise.reject(new DOMException('no', 'NotAllowedError'));
  });
  await openGame(page, url);
  await setOptions(page, SMALL);
  await solveSmallPuzzle(page);
  await waitFor(() => page.evaluate(() => !document.getElementById('solved').hidden), 'the solved panel');
  const share = async (answer) => {
    await page.evaluate((a) => { window.shareAnswer = a; document.getElementById('solved-share-status').textContent = ''; }, answer);
    await page.locator('#solved-share').click();
    await page.waitForTimeout(200);
    return page.evaluate(() => ({
      shared: window.shared.length, status: document.getElementById('solved-share-status').textContent,
      selected: String(window.getSelection()),
    }));
  };
  const text = await page.evaluate(() => document.getElementById('solved-share-text').textContent);
  check(/^Tarnwick: Table puzzle, 3 words of 4 to 5 letters\nSolved in \d+:\d\d with 3 guesses\n/.test(text), `the text: ${text}`);
  equal(await share('ok'), { shared: 1, status: '', selected: '' }, 'shared through the sheet');
  equal(await page.evaluate(() => window.shared[0]), text, 'the sheet got the text');
  equal(await share('AbortError'), { shared: 2, status: '', selected: '' }, 'the player said no: nothing more');
  equal(await share('NotSupportedError'), { shared: 3, status: pageInputs.texts.SolvedNotCopied, selected: text },
    'the sheet failed and the clipboard refused');
}, { context: { hasTouch: true, isMobile: true } });

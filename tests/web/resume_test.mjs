// A puzzle in progress survives the page: a reload or a discarded tab brings it back
// as it was and it still counts once; and a shared puzzle's link opens that puzzle,
// or says in one line why it deals nothing.
import {
  answerBox, boxes, check, enterRow, equal, layout, openGame, press, saved, setOptions, snapshot,
  SMALL_WORDS, storedFile, test, texts, waitFor, waitForBox,
} from './harness.mjs';

const SMALL = { size: 3, range: '4-5', sound: false, quit: false };

const puzzleName = (page) => page.evaluate(() => document.getElementById('puzzle-name').textContent);
const localDate = (page) => page.evaluate(() => {
  const d = new Date();
  return `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, '0')}-${String(d.getDate()).padStart(2, '0')}`;
});

// What the player sees of a game: every square's letter and colour, the row and clue
// markers (the selected row's clues), and both clocks' faces.
async function board(page) {
  const shot = await snapshot(page);
  const squares = [0, 1, 2].map((row) =>
    Array.from({ length: layout.boardColumns }, (_, column) => shot.square(row, column)).join(' '));
  const markers = [0, 1, 2].map((row) => shot.rowMarkers(row).join(',')).concat(shot.clueMarkers().join(','));
  const clocks = [layout.gameClockFaceX, layout.wordClockFaceX].map((x) => shot.at(x, layout.clockFaceY, layout.clockFaceWidth, 40));
  return { squares, markers, clocks };
}

async function statisticsFigures(page) {
  await press(page, 'F9');
  await waitFor(() => page.evaluate(() => document.getElementById('statistics').open), 'the statistics');
  const figures = await page.evaluate(() => ['played', 'solved'].map((id) =>
    document.getElementById(`statistics-${id}`).textContent));
  await press(page, 'Escape');
  return figures;
}

// Two rows played on the table's puzzle, the second one selected, the clocks at 37
// seconds (the page's clock held, so that nothing ticks unseen).
async function playPartWay(page, url) {
  await page.clock.install();
  await openGame(page, url);
  await page.clock.pauseAt(await page.evaluate(() => Date.now()) + 1000);
  await setOptions(page, SMALL);
  await waitFor(async () => (await snapshot(page)).rowText(0) === '.......@@@@....', 'the table\'s puzzle');
  await enterRow(page, 'fund');
  await page.clock.runFor(20000);
  await enterRow(page, SMALL_WORDS[0]);
  await press(page, 'ArrowDown', 'ArrowDown');
  await enterRow(page, 'vowel');
  await press(page, 'ArrowUp');
  await page.clock.runFor(17000);
  return board(page);
}

// A reload while the page's clock is held: start-up's own waits are let run a
// millisecond at a time, far less than a tick of the game's clocks.
async function reloadHeld(page) {
  await page.reload({ waitUntil: 'commit' });
  for (;;) {
    if (await page.evaluate(() => document.body && document.body.dataset.ready).catch(() => null)) return;
    await page.clock.runFor(1);
  }
}

test('a reload mid-puzzle brings back the same board, clocks and row, and the puzzle counts once', async ({ page, url }) => {
  const before = await playPartWay(page, url);
  await saved(page);
  await reloadHeld(page);
  equal(await puzzleName(page), 'Table puzzle', 'the puzzle named again');
  const after = await board(page);
  equal(after.squares, before.squares, 'the squares and their marks');
  equal(after.markers, before.markers, 'the selected row\'s clues');
  check(after.clocks[0] === before.clocks[0] && after.clocks[1] === before.clocks[1], 'the clocks as they were');
  await page.clock.runFor(1000);
  check((await board(page)).clocks[0] !== before.clocks[0], 'the clocks run on');
  equal((await boxes(page)).length, 0, 'nothing told');

  // Played on to the end: one game, solved.
  await enterRow(page, SMALL_WORDS[1]);
  await press(page, 'ArrowDown');
  await enterRow(page, SMALL_WORDS[2]);
  await saved(page);
  const records = (await storedFile(page, 'twstats.txt')).split('\r\n').slice(1, -1);
  equal(records.map((line) => line.split(' ').slice(4, 7).join(' ')), ['table solved 38'], 'one record, with every second');
  await page.clock.runFor(3000);
  equal(await statisticsFigures(page), ['1', '1'], 'played and solved once');

  // Solved, the game is over: the next reload starts on the welcome board.
  await reloadHeld(page);
  equal(await puzzleName(page), '', 'nothing brought back');
});

// A tab the browser froze and then dropped never hears that it goes: what the last
// guess kept comes back in a new page of the same profile.
test('a discarded tab\'s puzzle comes back in a new page', async ({ context, page, url }) => {
  await openGame(page, url);
  await setOptions(page, { ...SMALL, dictionary: false });
  await press(page, 'F6');
  const day = `Puzzle of the day ${await localDate(page)}`;
  equal(await puzzleName(page), day, 'the day\'s puzzle');
  await enterRow(page, 'qqqqq');
  await press(page, 'ArrowDown');
  await enterRow(page, 'zzzzz');
  const before = (await board(page)).squares;
  check(before[0].includes('Q/') && before[1].includes('Z/'), `two rows guessed: ${before}`);
  await saved(page);
  const cdp = await context.newCDPSession(page);
  await cdp.send('Page.setWebLifecycleState', { state: 'frozen' });
  await page.close({ runBeforeUnload: false });

  const again = await context.newPage();
  await openGame(again, url);
  equal(await puzzleName(again), day, 'the day\'s puzzle again');
  equal((await board(again)).squares, before, 'its squares');
  await enterRow(again, 'xxxxx');
  check((await board(again)).squares[1].includes('X/'), 'play goes on in the row that was selected');
});

// --- Links ---------------------------------------------------------------------------

test('a day\'s link deals that day at once for the player\'s options, and the address forgets it', async ({ page, url }) => {
  await page.goto(url);
  const today = await localDate(page);
  await openGame(page, `${url}?day=${today}&words=5&letters=5-6`);
  await waitFor(async () => (await puzzleName(page)) === `Puzzle of the day ${today}`, 'the day\'s puzzle');
  equal(new URL(page.url()).search, '', 'the address without the link');
  equal((await boxes(page)).length, 0, 'nothing asked');
  const squares = (await board(page)).squares;
  await press(page, 'F6');
  equal((await board(page)).squares, squares, 'the same puzzle as F6 deals');
});

// The size and range the options dialog shows.
async function chosenOptions(page) {
  await press(page, 'F3');
  await waitFor(() => page.evaluate(() => document.getElementById('options').open), 'the options dialog');
  const chosen = await page.evaluate(() => {
    const form = document.querySelector('#options form');
    return [form.querySelector('input[name="size"]:checked').value, form.querySelector('input[name="range"]:checked').value];
  });
  await press(page, 'Escape');
  await waitFor(() => page.evaluate(() => !document.getElementById('options').open), 'the options dialog closed');
  return chosen;
}

test('a link for other options asks first: No deals nothing, Yes deals it with its options', async ({ page, url }) => {
  await openGame(page, `${url}?number=17&words=3&letters=4-5`);
  let box = await waitForBox(page);
  check(box.text.includes('3 words of 4 to 5 letters') && box.text.includes('5 words of 5 to 6 letters'), `the question: ${box.text}`);
  equal(box.buttons, ['Yes', 'No'], 'its buttons');
  await answerBox(page, 'No');
  equal(await puzzleName(page), '', 'No: nothing dealt');
  equal(await chosenOptions(page), ['5', '5-6'], 'the options as they were');
  equal(new URL(page.url()).search, '', 'the address without the link');

  await page.goto(`${url}?number=17&words=3&letters=4-5`);
  box = await waitForBox(page);
  await answerBox(page, 'Yes');
  await waitFor(async () => (await puzzleName(page)) === 'Puzzle 17', 'puzzle 17');
  equal(await chosenOptions(page), ['3', '4-5'], 'the link\'s options are the player\'s');
  // A reload brings the game back rather than the link.
  await enterRow(page, 'fund');
  const squares = (await board(page)).squares;
  await page.reload();
  await openGame(page, url);
  equal(await puzzleName(page), 'Puzzle 17', 'still puzzle 17');
  equal((await board(page)).squares, squares, 'with its guess');
  equal((await boxes(page)).length, 0, 'nothing asked again');
});

test('a hostile or broken link deals nothing, says why in one line, and the page plays on', async ({ page, url }) => {
  await page.goto(url);
  const [year] = (await localDate(page)).split('-');
  const links = [
    [`?day=${Number(year) + 1}-01-01&words=5&letters=5-6`, texts.LinkDateToCome],
    [`?day=${year}-02-30&words=5&letters=5-6`, texts.LinkNoSuchDate],
    ['?number=99999999999&words=5&letters=5-6', texts.LinkNoSuchNumber],
    ['?number=3&words=9&letters=5-6', texts.LinkNoSuchOptions],
    ['?number=3&colour=red&words=5&letters=5-6', texts.LinkNotUnderstood],
    ['?day=<img src=x onerror="window.hit=1">&words=5&letters=5-6', texts.LinkNotUnderstood],
    ['?words=5&letters=5-6&x=</p><script>window.hit=1</script>', texts.LinkNotUnderstood],
    [`?${'number=1&'.repeat(12)}words=5&letters=5-6`, texts.LinkTooLong],
  ];
  for (const [query, reason] of links) {
    await page.goto(url + query);
    await waitFor(() => page.evaluate(() => document.body.dataset.ready), `the game to start for ${query}`, 15000);
    const box = await waitForBox(page);
    equal(box.text, reason, `the reason for ${query}`);
    equal(await page.evaluate(() => [window.hit === undefined,
      [...document.querySelectorAll('dialog.message-box[open] p')].every((p) => p.children.length === 0)]),
    [true, true], `no markup from ${query}`);
    equal(await puzzleName(page), '', `nothing dealt for ${query}`);
    equal(new URL(page.url()).search, '', `the address without ${query}`);
    await answerBox(page, 'OK');
  }
  await press(page, 'F1');
  await waitFor(async () => (await puzzleName(page)) === 'Table puzzle', 'the page plays as usual');
});

// A first visit by a link: the how-to-play screen comes up over the link's puzzle,
// which is there once it is put away.
test('a number\'s link on a first visit deals it under the how-to-play screen', async ({ page, url }) => {
  await openGame(page, `${url}?number=17&words=5&letters=5-6`);
  await waitFor(() => page.evaluate(() => document.getElementById('howto').open), 'the how-to-play screen');
  equal(await puzzleName(page), 'Puzzle 17', 'the link\'s puzzle dealt');
  await press(page, 'Escape');
  await waitFor(() => page.evaluate(() => !document.getElementById('howto').open), 'the screen put away');
  equal(await puzzleName(page), 'Puzzle 17', 'still the link\'s puzzle');
  equal(new URL(page.url()).search, '', 'the address without the link');
}, { context: { firstVisit: true } });

// --- A tab that takes the game back ----------------------------------------------------

const elsewhereShown = (page) => page.evaluate(() => document.getElementById('elsewhere').open);
const playing = async (page) => !(await elsewhereShown(page)) &&
  (await page.evaluate(() => document.body.dataset.ready)) === 'yes';
const startPanelShown = (page) => page.evaluate(() => !document.getElementById('start-panel').hidden);
const statisticsRecords = async (page) =>
  ((await storedFile(page, 'twstats.txt')) || '').split('\r\n').slice(1, -1).map((line) => line.split(' ')[4].replace(/:.*/, '') + ' ' + line.split(' ')[5]);

// Tab `to` presses Play here; tab `from` stands aside.
async function takeOver(from, to) {
  await to.click('#elsewhere button');
  await waitFor(() => elsewhereShown(from), 'the tab that played to stand aside', 10000);
  await waitFor(() => playing(to), 'the tab to play', 10000);
}

// Tab A deals and guesses; tab B takes the game, and `inB` plays on there; A takes it
// back. Answers both tabs and what B left on its board.
async function handedBackAfter({ context, page, url }, deal, inB) {
  await openGame(page, url);
  await setOptions(page, { ...SMALL, dictionary: false });
  await press(page, deal);
  await enterRow(page, 'qqqqq');
  const b = await context.newPage();
  await openGame(b, url);
  await waitFor(() => elsewhereShown(b), 'the notice over tab B');
  await takeOver(page, b);
  equal((await board(b)).squares, (await board(page)).squares, 'B resumes what A left');
  await inB(b);
  await saved(b);
  const left = { squares: (await board(b)).squares, name: await puzzleName(b), file: await storedFile(b, 'twplaying.txt') };
  await takeOver(b, page);
  return { a: page, b, left };
}

test('a tab that takes the game back plays on from the other tab\'s board, and keeps it', async (args) => {
  const { a, b, left } = await handedBackAfter(args, 'F6', async (tab) => {
    await press(tab, 'ArrowDown');
    await enterRow(tab, 'zzzzz');
  });
  equal(await puzzleName(a), left.name, 'the day\'s puzzle');
  equal((await board(a)).squares, left.squares, 'B\'s guesses on A\'s board');
  await press(a, 'ArrowDown');
  await enterRow(a, 'xxxx');
  await saved(a);
  const kept = (await storedFile(a, 'twplaying.txt')).toLowerCase();
  check(['qqqqq', 'zzzzz', 'xxxx'].every((word) => kept.includes(word)), `every tab's guesses kept: ${kept}`);
  await takeOver(a, b);
  check((await board(b)).squares[2].includes('X/'), 'and B sees A\'s last guess');
  equal(await statisticsRecords(b), ['table left', 'day left'], 'the day recorded once, as left until it ends');
}, { timeout: 90000 });

test('a tab that takes the game back after the other gave the day up shows the day as it ended', async (args) => {
  const { a, left } = await handedBackAfter(args, 'F6', async (tab) => {
    await press(tab, 'F4');
    await answerBox(tab, 'Yes');
    await waitFor(async () => !(await board(tab)).squares.join().includes('@'), 'the day\'s words shown');
  });
  equal(await puzzleName(a), left.name, 'the day\'s puzzle');
  equal((await board(a)).squares, left.squares, 'its words, as B left them');
  check(!(await startPanelShown(a)), 'no start panel over the ended day');
  await enterRow(a, 'xxxxx');
  await press(a, 'F4');
  equal((await board(a)).squares, left.squares, 'nothing typed or solved goes on the board');
  equal((await boxes(a)).length, 0, 'nothing asked');
  await saved(a);
  equal(await storedFile(a, 'twplaying.txt'), left.file, 'the kept game as B left it');
  equal(await statisticsRecords(a), ['table left', 'day revealed'], 'the day counted once (and the table\'s puzzle the options dealt, left)');
}, { timeout: 90000 });

test('a tab that takes the game back after the other solved its puzzle shows the start panel', async (args) => {
  const { a } = await handedBackAfter(args, 'F1', async (tab) => {
    for (const word of SMALL_WORDS) {
      await enterRow(tab, word);
      await press(tab, 'ArrowDown');
    }
    await waitFor(() => tab.evaluate(() => !document.getElementById('solved').hidden), 'B\'s solved panel');
  });
  equal(await puzzleName(a), '', 'no puzzle on the board');
  await waitFor(() => startPanelShown(a), 'the start panel');
  equal((await snapshot(a)).rowText(0), '.'.repeat(layout.boardColumns), 'the welcome board');
  await enterRow(a, 'fund');
  await saved(a);
  equal(await statisticsRecords(a), ['table left', 'table solved'], 'the puzzle counted once (after the one the options dealt, left)');
  equal((await storedFile(a, 'twgamelog.txt')).match(/\r\n/g)?.length, 1, 'one line in the log');
}, { timeout: 90000 });

// Every call that ends a puzzle keeps it as ended in the same save as its record, so
// that a page that goes between two calls never brings a revealed puzzle back.
test('Solve\'s yes keeps the game as ended in the same save as its record', async ({ page, url }) => {
  await openGame(page, url);
  await setOptions(page, { ...SMALL, dictionary: false });
  await press(page, 'F7');
  await enterRow(page, 'qqqqq');
  await press(page, 'F4');
  equal((await waitForBox(page)).text, texts.SolveNumberQuestion, 'Solve asks first');
  await page.evaluate(() => window.Module._WebSolveAnswered(1));
  await saved(page);
  check((await storedFile(page, 'twstats.txt')).includes(' revealed '), 'the puzzle recorded as given up');
  check((await storedFile(page, 'twplaying.txt')).includes('\r\nstate ended\r\n'), 'and kept as ended');
});

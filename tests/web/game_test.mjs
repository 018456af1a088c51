// The browser game as a player meets it: the picture, a puzzle played with the keys
// and by touch, the menus, every dialog, and what a reload keeps.
import fs from 'node:fs';
import path from 'node:path';

import {
  answerBox, boxes, check, clockRunning, commands, enterRow, equal, layout, messageLine, openGame,
  press, root, saved, setOptions, snapshot, solveSmallPuzzle, statusLine, storedFile, test, texts,
  title, type, waitFor, waitForBox,
} from './harness.mjs';

// The puzzle of 3 words of 4 to 5 letters: DUNE, FARE, TOWEL with the key word DEW,
// the key letters at 0, 3 and 2.
const SMALL = { size: 3, range: '4-5' };
const SMALL_ROWS = ['.......DUNE....', '....FARE.......', '.....TOWEL.....'];

async function newSmallPuzzle(page) {
  await setOptions(page, { ...SMALL, sound: false });
  await waitFor(async () => (await snapshot(page)).rowText(0) === '.......@@@@....', 'the new puzzle');
}

test('start-up picture: empty board, TARNWICK in the entry line, plain markers, blank clocks', async ({ page, url }) => {
  await openGame(page, url);
  const shot = await snapshot(page);
  equal([shot.image.width, shot.image.height], [layout.pictureWidth, layout.pictureHeight], 'canvas size at 1x');
  for (let row = 0; row < 8; row++) {
    equal(shot.rowText(row), '...............', `board row ${row}`);
    equal(shot.rowMarkers(row), [0, 0], `markers of row ${row}`);
  }
  equal(shot.entryText(8), 'TARNWICK', 'entry line');
  const { capWidth, entryHeight, entryOriginY, frameBarThickness: bar, spacerSize } = layout;
  check(shot.equalsBitmap('LetterBarL', 0, 0, capWidth, entryHeight, layout.entryLeftCapX[8], entryOriginY), 'left cap at x 188');
  check(shot.equalsBitmap('LetterBarR', 0, 0, capWidth, entryHeight, layout.entryRightCapX[8], entryOriginY), 'right cap ending at x 474');
  equal(shot.clueMarkers(), [0, 0], 'clue markers');
  check(shot.equalsBitmap('TopBar', 0, 0, layout.frameBarLength, bar, layout.frameBarX, layout.frameTopY), 'board frame top');
  check(shot.equalsBitmap('LftBar', 0, 0, bar, layout.frameSideLength, layout.frameBarX, layout.boardSquareY[0]), 'board frame left');
  check(shot.equalsBitmap('Spacer', 0, 0, spacerSize, spacerSize, layout.spacerLeftX, layout.spacerY), 'left spacer');
  // The clock faces' captions (their bitmaps' top 10 rows) are part of the picture,
  // above the text rectangle.
  check(shot.equalsBitmap('ClockGame', 0, 0, layout.clockFaceWidth, 10, layout.gameClockFaceX, layout.clockFaceY), 'game clock face');
  check(shot.equalsBitmap('ClockWord', 0, 0, layout.clockFaceWidth, 10, layout.wordClockFaceX, layout.clockFaceY), 'word clock face');
  equal(await title(page), 'Tarnwick', 'title');
  equal(await statusLine(page), 'Welcome to Tarnwick', 'status line');
  const states = await page.evaluate((ids) => ids.map((c) =>
    document.querySelector(`#menubar [data-command="${c}"]`).disabled), [commands.NewPuzzle, commands.PauseResume, commands.SolvePuzzle]);
  equal(states, [false, true, true], 'New, Pause/Resume, Solve grayed');
  check(!(await clockRunning(page)), 'no clock runs before a puzzle');
});

test('new puzzle: word spans, key column, first row selected with its clues', async ({ page, url }) => {
  await openGame(page, url);
  await newSmallPuzzle(page);
  const shot = await snapshot(page);
  equal([0, 1, 2].map((r) => shot.rowText(r)), ['.......@@@@....', '....@@@@.......', '.....@@@@@.....'], 'spans');
  equal([shot.square(0, 7), shot.square(0, 8), shot.square(1, 7)], ['@/blue', '@/yellow', '@/blue'], 'bands');
  equal(shot.rowText(3), '...............', 'rows below the puzzle stay empty');
  // DUNE: no duplicates (figure 0), nothing above (dash), E in common with FARE (figure 1).
  equal(shot.rowMarkers(0), [1, 1], 'duplicate markers');
  equal(shot.clueMarkers(), [10, 2], 'above and below clues');
  equal(shot.entryText(4), '@@@@', 'entry line of four blank squares');
  check(shot.cursorAt(0, 4), 'cursor on the first square');
  check(await clockRunning(page), 'the clocks run');
  const states = await page.evaluate((ids) => ids.map((c) =>
    document.querySelector(`#toolbar [data-command="${c}"]`).disabled), [commands.NewPuzzle, commands.PauseResume, commands.SolvePuzzle]);
  equal(states, [false, false, false], 'all three Puzzle commands enabled');
});

test('typing and the marks of a guess with a repeated letter', async ({ page, url }) => {
  await openGame(page, url);
  await newSmallPuzzle(page);
  await type(page, 'dude');
  let shot = await snapshot(page);
  equal(shot.entryText(4), 'DUDE', 'typed letters in capitals');
  check(shot.cursorAt(3, 4), 'the cursor stays on the last square');
  await press(page, 'Backspace');
  shot = await snapshot(page);
  equal(shot.entryText(4), 'DUD@', 'Backspace blanks the square');
  check(shot.cursorAt(2, 4), 'and steps back');
  await press(page, 'End', 'e', 'Enter');
  shot = await snapshot(page);
  // D in the key column stays blue; U and E right; the second D is one too many.
  equal([7, 8, 9, 10].map((c) => shot.square(0, c)), ['D/blue', 'U/green', 'D/yellow', 'E/green'], 'marks of DUDE');
  check(shot.cursorAt(0, 4), 'cursor back on the first square');
  await enterRow(page, 'nude');
  shot = await snapshot(page);
  equal([7, 8, 9, 10].map((c) => shot.square(0, c)), ['N/blue', 'U/green', 'D/red', 'E/green'], 'marks of NUDE');
});

test('a refused guess is named in the title and the message line', async ({ page, url }) => {
  await openGame(page, url);
  await newSmallPuzzle(page);
  await enterRow(page, 'dnue');
  await waitFor(async () => (await title(page)).includes('Sorry'), 'the complaint');
  const words = (await title(page)).replace(/\s+/g, ' ');
  equal(words, 'Tarnwick Sorry, DNUE is not in my dictionary.', 'title');
  check((await messageLine(page)).includes('Sorry, DNUE is not in my dictionary.'), 'message line');
  const shot = await snapshot(page);
  equal(shot.rowText(0), '.......@@@@....', 'nothing entered on the board');
  check(shot.cursorAt(0, 4), 'cursor back on the first square');
});

test('the key column turns green when the key word is complete', async ({ page, url }) => {
  await openGame(page, url);
  await newSmallPuzzle(page);
  await enterRow(page, 'dune');
  await press(page, 'ArrowDown');
  await enterRow(page, 'fare');
  await press(page, 'ArrowDown');
  let shot = await snapshot(page);
  equal([0, 1].map((r) => shot.square(r, 7)), ['D/blue', 'E/blue'], 'key column blue so far');
  await enterRow(page, 'tower');
  shot = await snapshot(page);
  equal([0, 1, 2].map((r) => shot.square(r, 7)), ['D/green', 'E/green', 'W/green'], 'key column green');
  equal(shot.square(2, 9), 'R/yellow', 'TOWER is not TOWEL');
  check(await clockRunning(page), 'the puzzle goes on');
});

// On a slow device start-up spans several tasks. F1 (a new puzzle) and F2 (pause),
// pressed after its first step, reach the game once it is ready, in that order: the
// puzzle is dealt and then paused. Dropped keys would leave no puzzle; keys passed on
// out of order (F2 first does nothing) would leave it running.
test('keys pressed while the game starts reach it in order once it is ready', async ({ context, page, url }) => {
  await context.addInitScript(() => {
    const hook = setInterval(() => {
      const M = window.Module;
      if (!M) return;
      clearInterval(hook);
      const wrap = (step) => step && ((...args) => {
        const result = step(...args);
        if (!window.keysSent) {
          window.keysSent = true;
          queueMicrotask(() => {
            window.sentWhileStarting = window.tarnwickProbe.starting();
            for (const key of ['F1', 'F2']) {
              document.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true }));
            }
          });
        }
        return result;
      });
      let step = wrap(M._WebStartStep);
      Object.defineProperty(M, '_WebStartStep', { configurable: true, get: () => step, set: (f) => { step = wrap(f); } });
    }, 0);
  });
  const cdp = await context.newCDPSession(page);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 6 });
  await openGame(page, url);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
  check(await page.evaluate(() => window.keysSent), 'the keys were pressed');
  check(await page.evaluate(() => window.sentWhileStarting), 'the keys came while the game was starting');
  await waitFor(async () => (await title(page)).includes('Game Paused'), 'the new puzzle, paused');
  check(!(await clockRunning(page)), 'clocks stopped by the pause');
}, { timeout: 60000 });

test('pause hides the board and the entry letters; resume shows them again', async ({ page, url }) => {
  await openGame(page, url);
  await newSmallPuzzle(page);
  await enterRow(page, 'dune');
  await press(page, 'F2');
  await waitFor(async () => (await title(page)).includes('Game Paused'), 'the pause notice');
  let shot = await snapshot(page);
  for (let row = 0; row < 8; row++) equal(shot.rowText(row), '...............', `paused row ${row}`);
  equal(shot.entryText(4), '....', 'entry squares blanked');
  check(!(await clockRunning(page)), 'clocks stopped');
  // Every control of New puzzle, Solve, Puzzle of the day and Another puzzle (the
  // menu, the tool bar, the solved and the start panels' buttons) grays while paused: none deals.
  const dealing = () => page.evaluate((ids) => ids.map((c) =>
    [...document.querySelectorAll(`[data-command="${c}"]`)].map((e) =>
      `${e.closest('#menubar, #toolbar, #solved, #start-panel').id}:${e.disabled}:${e.getAttribute('aria-disabled')}`).join(' ')),
  [commands.NewPuzzle, commands.SolvePuzzle, commands.PuzzleOfTheDay, commands.AnotherPuzzle]);
  equal(await dealing(), ['menubar:true:true toolbar:true:true', 'menubar:true:true toolbar:true:true',
    'menubar:true:true start-panel:true:true', 'menubar:true:true solved:true:true start-panel:true:true'],
  'the dealing commands grayed while paused');
  const named = await page.textContent('#puzzle-name');
  await type(page, 'abc');
  await press(page, 'F1', 'F4', 'F6', 'F7');
  shot = await snapshot(page);
  equal(shot.rowText(0), '...............', 'F1, F4, F6 and F7 do nothing while paused');
  equal(await page.textContent('#puzzle-name'), named, 'the same puzzle');
  equal(await boxes(page), [], 'and say nothing');
  await press(page, 'F2');
  await waitFor(async () => (await title(page)) === 'Tarnwick', 'the title back');
  shot = await snapshot(page);
  equal(shot.rowText(0), '.......DUNE....', 'board back');
  check(await clockRunning(page), 'clocks run again');
  equal(await dealing(), ['menubar:false:false toolbar:false:false', 'menubar:false:false toolbar:false:false',
    'menubar:false:false start-panel:false:false', 'menubar:false:false solved:false:false start-panel:false:false'],
  'enabled again after resume');
});

test('Solve shows the solution, stops the clocks and writes no log line', async ({ page, url }) => {
  await openGame(page, url);
  await newSmallPuzzle(page);
  await press(page, 'F4');
  const shot = await snapshot(page);
  equal([0, 1, 2].map((r) => shot.rowText(r)), SMALL_ROWS, 'solution shown');
  check(!(await clockRunning(page)), 'clocks stopped');
  const states = await page.evaluate((ids) => ids.map((c) =>
    document.querySelector(`#menubar [data-command="${c}"]`).disabled), [commands.NewPuzzle, commands.PauseResume, commands.SolvePuzzle]);
  equal(states, [false, true, true], 'Pause/Resume and Solve grayed');
  await press(page, 'F5');
  await waitFor(() => page.evaluate(() => document.getElementById('log').open), 'the log');
  equal(await page.inputValue('#log-text'), '', 'log still empty');
});

test('finishing a puzzle stops the clocks and puts its line at the head of the log', async ({ page, url }) => {
  await openGame(page, url);
  await newSmallPuzzle(page);
  await enterRow(page, 'dune');
  await press(page, 'ArrowDown');
  await enterRow(page, 'fare');
  await press(page, 'ArrowDown');
  await enterRow(page, 'towel');
  const shot = await snapshot(page);
  equal([0, 1, 2].map((r) => shot.square(r, 7)), ['D/green', 'E/green', 'W/green'], 'key column green');
  equal(shot.square(2, 9), 'L/green', 'last letter right');
  check(!(await clockRunning(page)), 'clocks stopped');
  await press(page, 'F5');
  await waitFor(() => page.evaluate(() => document.getElementById('log').open), 'the log');
  const log = await page.inputValue('#log-text');
  check(/^\d\d\/\d\d\/\d\d 0:00:0\d DEW dune fare towel\n$/.test(log), `log line: ${JSON.stringify(log)}`);
  equal(await page.textContent('#log-caption'), 'Tarnwick Game Log', 'caption for one game');
});

test('a reload keeps the options, the game log and an added word', async ({ page, url }) => {
  await openGame(page, url);
  await setOptions(page, { ...SMALL, sound: false, quit: false });
  await waitFor(async () => (await snapshot(page)).rowText(0) === '.......@@@@....', 'the new puzzle');
  await enterRow(page, 'dune');
  await press(page, 'ArrowDown');
  await enterRow(page, 'fare');
  await press(page, 'ArrowDown');
  await enterRow(page, 'towel');
  await press(page, 'F8');
  await page.locator('#dictionary-word').fill('zyzzq');
  await press(page, 'Enter');
  equal((await waitForBox(page)).text, "ZYZZQ has been added to tarnwick's 5 letter word dictionary.", 'added');
  await answerBox(page, 'OK');
  await page.click('#dictionary .buttons button[value="close"]');
  await saved(page);

  await page.reload();
  await waitFor(() => page.evaluate(() => document.body.dataset.ready), 'the game to start again', 15000);
  await press(page, 'F3');
  const options = await page.evaluate(() => {
    const form = document.querySelector('#options form');
    return [form.querySelector('input[name="size"]:checked').value,
      form.querySelector('input[name="range"]:checked').value, form.sound.checked, form.quit.checked,
      form.dictionary.checked];
  });
  equal(options, ['3', '4-5', false, false, true], 'options after the reload');
  await press(page, 'Escape');
  await press(page, 'F5');
  await waitFor(() => page.evaluate(() => document.getElementById('log').open), 'the log');
  check(/DEW dune fare towel/.test(await page.inputValue('#log-text')), 'log line kept');
  await press(page, 'Escape');
  await press(page, 'F8');
  await page.locator('#dictionary-word').fill('zyzzq');
  await press(page, 'Enter');
  equal((await waitForBox(page)).text, "That word is already in tarnwick's dictionary.", 'added word kept');
});

async function reloadGame(page) {
  await page.reload();
  await waitFor(() => page.evaluate(() => document.body.dataset.ready), 'the game to start again', 15000);
}

test('each kind of write reaches the browser storage by itself, and a reload right after finds it', async ({ page, url }) => {
  await openGame(page, url);
  // Options accepted, and the log line of a solved puzzle.
  await setOptions(page, { ...SMALL, sound: false, quit: false });
  await waitFor(async () => (await snapshot(page)).rowText(0) === '.......@@@@....', 'the new puzzle');
  await waitFor(async () => /Size=3/.test(await storedFile(page, 'Tarnwick.ini')), 'the options stored');
  await reloadGame(page);
  await press(page, 'F3');
  equal(await page.evaluate(() => [document.querySelector('#options input[name="size"]:checked').value,
    document.querySelector('#options form').quit.checked]), ['3', false], 'options after the reload');
  await press(page, 'Escape');
  await press(page, 'F1');
  await waitFor(async () => (await snapshot(page)).rowText(0) === '.......@@@@....', 'the same puzzle of the options');
  await solveSmallPuzzle(page);
  await waitFor(async () => /DEW dune fare towel/.test(await storedFile(page, 'twgamelog.txt')), 'the log line stored');
  await reloadGame(page);
  await press(page, 'F5');
  await waitFor(() => page.evaluate(() => document.getElementById('log').open), 'the log');
  check(/DEW dune fare towel/.test(await page.inputValue('#log-text')), 'log line after the reload');

  // The log cleared.
  await page.locator('#log').getByRole('button', { name: 'Clear Log', exact: true }).click();
  await waitForBox(page);
  await answerBox(page, 'Yes');
  await waitFor(async () => (await storedFile(page, 'twgamelog.txt')) === '', 'the empty log stored');
  await reloadGame(page);
  await press(page, 'F5');
  await waitFor(() => page.evaluate(() => document.getElementById('log').open), 'the log');
  equal(await page.inputValue('#log-text'), '', 'the log stays cleared after the reload');
  await press(page, 'Escape');

  // A word added.
  await press(page, 'F8');
  await page.locator('#dictionary-word').fill('zyzzq');
  await press(page, 'Enter');
  equal((await waitForBox(page)).text, "ZYZZQ has been added to tarnwick's 5 letter word dictionary.", 'added');
  await waitFor(async () => /zyzzq$/.test(await storedFile(page, 'dic5.dat')), 'the word stored');
  await reloadGame(page);
  await press(page, 'F8');
  await page.locator('#dictionary-word').fill('zyzzq');
  await press(page, 'Enter');
  equal((await waitForBox(page)).text, "That word is already in tarnwick's dictionary.", 'added word after the reload');
}, { timeout: 90000 });

test('options dialog: texts, the choices that cannot be made, Escape discards', async ({ page, url }) => {
  await openGame(page, url);
  await press(page, 'F3');
  const dialog = page.locator('#options');
  await waitFor(() => dialog.evaluate((d) => d.open), 'the dialog');
  equal(await page.textContent('#options-caption'), 'Tarnwick Game Options', 'caption');
  const read = () => page.evaluate(() => [...document.querySelectorAll('#options label')].map((label) =>
    `${label.textContent.trim()}${label.querySelector('input').disabled ? ' (disabled)' : ''}${label.querySelector('input').checked ? ' *' : ''}`));
  equal(await read(), ['Dictionary *', 'Sound *', 'Ask to Quit *', '3 words', '4 words', '5 words *', '6 words',
    '7 words (disabled)', '8 words (disabled)', '3 to 4 letters', '4 to 5 letters', '5 to 6 letters *',
    '6 to 7 letters (disabled)', '7 to 8 letters (disabled)', '3 to 5 letters', '4 to 6 letters',
    '5 to 7 letters', '6 to 8 letters', '3 to 8 letters (disabled)'], 'controls and defaults');
  equal(await page.evaluate(() => [...document.querySelectorAll('#options legend')].map((l) => l.textContent)),
    ['General Settings', 'Puzzle Size', 'Word Size Range'], 'groups');
  equal(await page.evaluate(() => document.activeElement.textContent), 'Enter', 'focus on Enter');
  // The arrow keys skip the disabled sizes.
  await dialog.locator('input[name="size"][value="6"]').check();
  await press(page, 'ArrowDown');
  equal(await page.evaluate(() => document.querySelector('#options input[name="size"]:checked').value), '3', 'wrapped past 7 and 8');
  await dialog.locator('input[name="dictionary"]').uncheck();
  await press(page, 'Escape');
  await waitFor(() => dialog.evaluate((d) => !d.open), 'the dialog to close');
  equal((await snapshot(page)).rowText(0), '...............', 'no puzzle started');
  await press(page, 'F3');
  equal(await read().then((labels) => labels.filter((l) => l.endsWith('*'))),
    ['Dictionary *', 'Sound *', 'Ask to Quit *', '5 words *', '5 to 6 letters *'], 'nothing changed');
  // Enter with nothing changed, before any puzzle: a puzzle starts.
  await press(page, 'Enter');
  await waitFor(async () => clockRunning(page), 'a puzzle to start');
});

test('changing only a switch keeps the puzzle; a new range starts one, even when paused', async ({ page, url }) => {
  await openGame(page, url);
  await newSmallPuzzle(page);
  await enterRow(page, 'dune');
  await setOptions(page, { dictionary: false });
  equal((await snapshot(page)).rowText(0), '.......DUNE....', 'puzzle kept');
  check(await clockRunning(page), 'clocks run on');
  await press(page, 'F2');
  await setOptions(page, { range: '3-4' });
  await waitFor(async () => (await title(page)) === 'Tarnwick', 'the pause notice gone');
  const shot = await snapshot(page);
  check(!shot.rowText(0).includes('DUNE'), 'a new puzzle');
  check(await clockRunning(page), 'running');
});

test('extend dictionary: every check and its message, then the word is known', async ({ page, url }) => {
  await openGame(page, url);
  await press(page, 'F8');
  const dialog = page.locator('#dictionary');
  await waitFor(() => dialog.evaluate((d) => d.open), 'the dialog');
  equal(await page.evaluate(() => [document.getElementById('dictionary-caption').textContent,
    document.getElementById('dictionary-group').textContent, document.getElementById('dictionary-hint').textContent,
    document.activeElement.id]),
  ["Extend Tarnwick's Dictionary", 'Enter your word below', 'Only words 3 to 8 letters in length will be accepted',
    'dictionary-word'], 'texts and focus');
  const cases = [
    ['', 'Please enter a word or click "Close"'],
    ['ab', 'Word is too short.'],
    ['abcdefghi', 'Word is too long.'],
    ['abcdefghijklmnop', 'Word is too long.'],
    ['towel', "That word is already in tarnwick's dictionary."],
    ['qwxz', "QWXZ has been added to tarnwick's 4 letter word dictionary."],
    ['qwxz', 'You already added that word.'],
  ];
  for (const [word, expected] of cases) {
    await page.locator('#dictionary-word').pressSequentially(word);
    await press(page, 'Enter');
    const box = await waitForBox(page);
    equal([box.caption, box.text], ['Tarnwick', expected], `adding ${JSON.stringify(word)}`);
    await press(page, 'Enter');
    await waitFor(async () => (await boxes(page)).length === 0, 'the box to close');
    equal(await page.evaluate(() => [document.getElementById('dictionary-word').value, document.activeElement.id]),
      ['', 'dictionary-word'], 'the box emptied and focused');
  }
  check((await page.inputValue('#dictionary-word').catch(() => '')) === '', 'empty');
  await press(page, 'Escape');
  await waitFor(() => dialog.evaluate((d) => !d.open), 'the dialog to close');
  await newSmallPuzzle(page);
  await enterRow(page, 'qwxz');
  equal(await title(page), 'Tarnwick', 'the added word is accepted as a guess');
});

test('log viewer: caption counts and Clear Log asks first', async ({ page, url }) => {
  await openGame(page, url);
  const writeLog = (lines) => page.evaluate(async (text) => {
    window.Module.FS.writeFile('/tarnwick/data/twgamelog.txt', text);
  }, lines);
  const openLog = async () => {
    await press(page, 'F5');
    await waitFor(() => page.evaluate(() => document.getElementById('log').open), 'the log');
    return [await page.textContent('#log-caption'), await page.inputValue('#log-text')];
  };
  const closeLog = async (button) => {
    await page.locator('#log').getByRole('button', { name: button, exact: true }).click();
  };
  const line = '12/05/26 0:03:41 DEW dune fare towel\r\n';
  const shownLine = line.replace('\r', '');  // a text box shows CR LF as one line end
  equal(await openLog(), ['Tarnwick Game Log', ''], 'empty log');
  equal(await page.evaluate(() => document.activeElement.id), 'log-text', 'the text box has the focus');
  await press(page, 'Enter');
  await waitFor(() => page.evaluate(() => !document.getElementById('log').open), 'Enter to close the log');
  await writeLog(line + line);
  equal(await openLog(), ['Tarnwick Game Log  (last 2 games)', shownLine + shownLine], 'two games');
  await closeLog('Clear Log');
  let box = await waitForBox(page);
  equal(box, { caption: 'Tarnwick', text: 'Are you sure you want to clear the log?', buttons: ['Yes', 'No'] }, 'question');
  await answerBox(page, 'No');
  await waitFor(() => page.evaluate(() => !document.getElementById('log').open), 'the log to close');
  equal((await openLog())[1], shownLine + shownLine, 'No keeps the log');
  await closeLog('Clear Log');
  box = await waitForBox(page);
  await answerBox(page, 'Yes');
  await waitFor(() => page.evaluate(() => !document.getElementById('log').open), 'the log to close');
  equal(await openLog(), ['Tarnwick Game Log', ''], 'Yes clears it');
  await closeLog('OK');
  await writeLog(line.repeat(300));
  const [caption, shown] = await openLog();
  equal([caption, shown.length], ['Tarnwick Game Log  (last 250 games)', shownLine.length * 250], 'last 250 of 300');
});

test('quick play instructions, About and the contact prompts', async ({ page, url }) => {
  await openGame(page, url);
  await page.click('#menu-help');
  await page.getByRole('menuitem', { name: 'Quick Play Instructions...' }).click();
  await waitFor(() => page.evaluate(() => document.getElementById('quick').open), 'the instructions');
  equal(await page.textContent('#quick-caption'), 'Tarnwick Quick Play Instructions.', 'caption');
  const expected = fs.readFileSync(path.join(root, 'data/qpi.txt'), 'latin1');
  equal((await page.inputValue('#quick-text')).replace(/\r\n/g, '\n'), expected.replace(/\r\n/g, '\n'), 'the text of qpi.txt');
  await press(page, 'Escape');
  await waitFor(() => page.evaluate(() => !document.getElementById('quick').open), 'closed');

  await page.click('#menu-help');
  await page.getByRole('menuitem', { name: 'About...' }).click();
  await waitFor(() => page.evaluate(() => document.getElementById('about').open), 'About');
  equal(await page.evaluate(() => ['about-caption', 'about-name', 'about-copyright', 'about-web']
    .map((id) => document.getElementById(id).textContent)),
  ['About Tarnwick', 'Tarnwick 1.1', 'Copyright (c) 2026 The Tarnwick developers', 'http://tarnwick.example/'], 'About texts');
  await press(page, 'Escape');
  await waitFor(() => page.evaluate(() => !document.getElementById('about').open), 'Escape closes About');

  await page.click('#menu-help');
  await page.click('#menu-contact');
  await page.getByRole('menuitem', { name: /Email:/ }).click();
  let box = await waitForBox(page);
  equal(box, { caption: 'Tarnwick', text: 'Click "OK" to launch your email client and\nsend an email to: support@tarnwick.example', buttons: ['OK', 'Cancel'] }, 'e-mail prompt');
  await answerBox(page, 'Cancel');
  await page.click('#menu-help');
  await page.click('#menu-contact');
  await page.getByRole('menuitem', { name: /Web:/ }).click();
  box = await waitForBox(page);
  equal(box.text, 'Click "OK" to launch your web browser\nand visit us at: http://tarnwick.example/', 'web prompt');
  await press(page, 'Escape');
  await waitFor(async () => (await boxes(page)).length === 0, 'Escape cancels');
});

test('menus carry the Windows captions and keys', async ({ page, url }) => {
  await openGame(page, url);
  const menus = await page.evaluate(() => [...document.querySelectorAll('#menubar > .menu')].map((menu) => [
    menu.querySelector('.menu-title').textContent,
    ...[...menu.querySelectorAll(':scope > .menu-items > button, :scope > .menu-items > hr, :scope > .menu-items > .submenu > button')].map((item) =>
      (item.tagName === 'HR' ? '-' : item.textContent)),
  ]));
  equal(menus, [
    ['File', 'View logF5', '-', 'Extend dictionaryF8', '-', 'Exit'],
    // The specified items as they were, then the puzzles beyond the table.
    ['Puzzle', 'New puzzleF1', 'Pause/ResumeF2', '-', 'Options...F3', '-', 'Solve puzzleF4',
      '-', 'Puzzle of the dayF6', 'Another puzzleF7', 'Statistics...F9', 'Copy result'],
    ['Help', 'Quick Play Instructions...', 'How to play...', 'Tarnwick Help', '-', 'Contact Info\u25b8', 'About...'],
  ], 'menu items');
  // The keyboard works the menus: Down opens, Escape closes.
  await page.focus('#menu-puzzle');
  await press(page, 'ArrowDown');
  equal(await page.evaluate(() => document.activeElement.textContent), 'New puzzleF1', 'first item focused');
  await press(page, 'Enter');
  await waitFor(async () => clockRunning(page), 'New puzzle from the menu');
});

test('the clocks stand still while a dialog is open, and hover help follows the pointer', async ({ page, url }) => {
  await openGame(page, url);
  await newSmallPuzzle(page);
  await press(page, 'F5');
  check(!(await clockRunning(page)), 'stopped under the log');
  await press(page, 'Escape');
  check(await clockRunning(page), 'running again');
  const box = await page.locator('#board').boundingBox();
  const hover = async (x, y) => {
    await page.mouse.move(box.x + x + 0.5, box.y + y + 0.5);
    return statusLine(page);
  };
  // Areas as [left, top, right, bottom], right and bottom outside.
  const { board, gameClock, leftMarkers, aboveClue } = layout.hoverArea;
  const middle = (area) => [Math.floor((area[0] + area[2]) / 2), Math.floor((area[1] + area[3]) / 2)];
  const [, boardMiddleY] = middle(board);
  const fourLetters = layout.entryHoverArea[4];
  const eightLetters = layout.entryHoverArea[8];
  equal(await hover(...middle(board)), texts.HoverBoard, 'board');
  equal(await hover(...middle(gameClock)), texts.HoverGameClock, 'game clock');
  equal(await hover(middle(gameClock)[0], Math.floor((gameClock[3] + board[1]) / 2)), texts.Welcome, 'gap');
  equal(await hover(board[2], boardMiddleY), texts.Welcome, 'right edge exclusive');
  equal(await hover(board[2] - 1, boardMiddleY), texts.HoverBoard, 'inside the right edge');
  equal(await hover(Math.floor((eightLetters[0] + fourLetters[0]) / 2), middle(fourLetters)[1]), texts.Welcome, 'beside a four-letter entry line');
  equal(await hover(...middle(leftMarkers)), texts.HoverDuplicateLetters, 'markers');
  equal(await hover(...middle(aboveClue)), texts.HoverAboveClue, 'above');
});

test('touch alone: on-screen keys, a tap on a row, a whole puzzle played', async ({ page, url }) => {
  await openGame(page, url);
  check(await page.evaluate(() => !document.getElementById('keys').hidden), 'keys shown on a touch screen');
  await page.tap(`#toolbar [data-command="${commands.Options}"]`);
  await waitFor(() => page.evaluate(() => document.getElementById('options').open), 'options');
  await page.tap('#options input[name="size"][value="3"]');
  await page.tap('#options input[name="range"][value="4-5"]');
  await page.tap('#options input[name="sound"]');
  await page.tap('#options button.default');
  await waitFor(async () => (await snapshot(page)).rowText(0) === '.......@@@@....', 'the new puzzle');
  const key = (label) => page.tap(`#keys button[aria-label="${label}"], #keys button[data-char="${label}"]`);
  const box = await page.locator('#board').boundingBox();
  const tapRow = (row) => page.touchscreen.tap(box.x + layout.boardSquareX[layout.boardColumns >> 1],
    box.y + layout.boardSquareY[row] + (layout.squareSize >> 1));
  await tapRow(2);
  let shot = await snapshot(page);
  equal([shot.rowMarkers(0), shot.entryText(5)], [[0, 0], '@@@@@'], 'row 2 selected by a tap');
  for (const letter of 'TOWEL') await key(letter);
  await key('Enter');
  await tapRow(0);
  for (const letter of 'DUNE') await key(letter);
  await key('Enter');
  await tapRow(1);
  // X by mistake: Backspace blanks the square after it and steps back onto it.
  for (const letter of 'FAX') await key(letter);
  await key('Backspace');
  await key('R');
  await key('E');
  await key('Enter');
  shot = await snapshot(page);
  equal([0, 1, 2].map((r) => shot.rowText(r)), SMALL_ROWS, 'solved');
  check(!(await clockRunning(page)), 'finished');
  await page.tap(`#toolbar [data-command="${commands.ViewLog}"]`);
  await waitFor(() => page.evaluate(() => document.getElementById('log').open), 'the log');
  check(/DEW dune fare towel/.test(await page.inputValue('#log-text')), 'logged');
}, { context: { hasTouch: true, isMobile: true, viewport: { width: layout.pictureWidth, height: 900 } } });

test('a write the browser cannot keep is reported, loses what was kept, and play goes on', async ({ page, url }) => {
  await openGame(page, url);
  await newSmallPuzzle(page);
  await saved(page);
  // From here the browser refuses to store anything, as when its storage is full.
  await page.evaluate(() => {
    IDBObjectStore.prototype.put = function () {
      throw new DOMException('The storage is full.', 'QuotaExceededError');
    };
  });
  await setOptions(page, { range: '3-4' });
  const box = await waitForBox(page);
  check(box.text.startsWith('Tarnwick could not save'), `reported: ${box.text}`);
  check(!(await clockRunning(page)), 'clocks still while the notice is open');
  await answerBox(page, 'OK');
  await waitFor(async () => clockRunning(page), 'the clocks to run on');
  await page.reload();
  await waitFor(() => page.evaluate(() => document.body.dataset.ready), 'the game to start again', 15000);
  await press(page, 'F3');
  const range = await page.evaluate(() => document.querySelector('#options input[name="range"]:checked').value);
  equal(range, '4-5', 'the options saved before the failure are still there');
}, { timeout: 90000 });

test('sounds: after the first key, one cue at a time, silenced by New puzzle, none with sound off', async ({ page, url }) => {
  await openGame(page, url);
  const sound = () => page.evaluate(() => ({
    last: window.tarnwickProbe.sounds.lastPlayed || 0, playing: window.tarnwickProbe.sounds.playing !== null,
  }));
  equal(await sound(), { last: 0, playing: false }, 'nothing heard before a key or a click');
  await press(page, 'F1');
  await waitFor(() => page.evaluate(() => window.tarnwickProbe.sounds.context &&
    window.tarnwickProbe.sounds.context.state === 'running' && Object.keys(window.tarnwickProbe.sounds.buffers).length === 6),
  'the sounds to be ready', 10000);
  await enterRow(page, 'dnue');
  equal(await sound(), { last: 706, playing: true }, 'the refused guess sounds');
  await press(page, 'F1');
  equal((await sound()).playing, false, 'New puzzle silences it');
  await setOptions(page, { sound: false });
  await page.evaluate(() => { window.tarnwickProbe.sounds.lastPlayed = 0; });
  await enterRow(page, 'dnue');
  equal(await sound(), { last: 0, playing: false }, 'nothing with sound off');
});

test('a newer shipped dictionary keeps the words the player added to the old one', async ({ page, url }) => {
  await openGame(page, url);
  // As an older release would have left it: a shorter list, then a word the player added.
  const shipped = fs.readFileSync(path.join(root, 'data/dic5.dat'));
  await page.evaluate(async (oldList) => {
    const FS = window.Module.FS;
    FS.writeFile('/tarnwick/data/dic5.dat', oldList + 'zyzzq');
    const record = JSON.parse(FS.readFile('/tarnwick/data/shipped.json', { encoding: 'utf8' }));
    record['dic5.dat'] = oldList.length;
    FS.writeFile('/tarnwick/data/shipped.json', JSON.stringify(record));
    window.tarnwick.persist();
    await window.tarnwickProbe.saved();
  }, shipped.toString('latin1', 0, 500));
  await page.reload();
  await waitFor(() => page.evaluate(() => document.body.dataset.ready), 'the game to start again', 15000);
  const now = await page.evaluate(() => new TextDecoder('latin1').decode(window.Module.FS.readFile('/tarnwick/data/dic5.dat')));
  equal([now.length, now.endsWith('zyzzq'), now.startsWith(shipped.toString('latin1', 0, 50))],
    [shipped.length + 5, true, true], 'the new list and the added word after it');
});

test('a dictionary file that cannot be had stops the game with the missing-files message', async ({ page, url }) => {
  await page.route('**/data/dic6.dat', (route) => route.fulfill({ status: 404, body: 'not found' }));
  await page.goto(url);
  const box = await waitForBox(page);
  equal(box, {
    caption: 'Tarnwick',
    text: 'PROGRAM CANNOT PROCEED.\n\nSome files appear to be missing.\nPlease download a new copy of Tarnwick\nfrom: http://tarnwick.example/',
    buttons: ['OK'],
  }, 'the message');
  await waitFor(() => page.evaluate(() => document.body.classList.contains('ended')), 'the end');
  await press(page, 'F1');
  check(!(await clockRunning(page)), 'nothing starts');
});

test('leaving a puzzle in play asks first when Ask to Quit is on', async ({ page, url }) => {
  await openGame(page, url);
  const asked = [];
  page.on('dialog', (dialog) => asked.push(dialog.type()));
  await press(page, 'F1');
  await page.reload();
  await waitFor(() => page.evaluate(() => document.body.dataset.ready), 'the game to start again', 15000);
  equal(asked, ['beforeunload'], 'asked while a puzzle was in play');
  // The reload brought the puzzle back: given up, nothing is in play.
  await press(page, 'F4');
  await page.reload();
  await waitFor(() => page.evaluate(() => document.body.dataset.ready), 'the game to start again', 15000);
  equal(asked, ['beforeunload'], 'not asked with no puzzle in play');
});

test('crisp on a high-density screen: the picture at twice the pixels', async ({ page, url }) => {
  await openGame(page, url);
  const size = await page.evaluate(() => [document.getElementById('board').width, window.tarnwickProbe.scale()]);
  equal(size, [1324, 2], 'canvas resolution');
  // A board square is the empty square of the art drawn at twice the size, pixel for
  // pixel: not the 1x tile with every pixel doubled.
  const pixels = await page.evaluate(({ x, y, size }) => {
    const data = document.getElementById('board').getContext('2d').getImageData(x * 2, y * 2, size * 2, size * 2).data;
    return Array.from(data);
  }, { x: layout.boardSquareX[0], y: layout.boardSquareY[0], size: layout.squareSize });
  const { region, scaledBitmapRegion } = await import('./harness.mjs');
  const drawn = region({ width: 68, data: pixels }, 0, 0, 68, 68, 4);
  check(drawn === scaledBitmapRegion('Letters', 2, 27 * layout.squareSize, 0, layout.squareSize, layout.squareSize), 'the empty square as the 2x art draws it');
}, { context: { deviceScaleFactor: 2 } });

test('offline once loaded: the service worker brings the game back', async ({ context, page, url }) => {
  await openGame(page, url);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await waitFor(() => page.evaluate(() => navigator.serviceWorker.controller !== null || caches.keys().then((k) => k.length > 0)), 'the cache');
  await context.setOffline(true);
  await page.reload();
  await waitFor(() => page.evaluate(() => document.body.dataset.ready), 'the game to start offline', 15000);
  equal((await snapshot(page)).entryText(8), 'TARNWICK', 'the start-up picture offline');
  await context.setOffline(false);
});

test('help: the help document as a page, opened beside the game', async ({ context, page, url }) => {
  await openGame(page, url);
  await newSmallPuzzle(page);
  const opened = context.waitForEvent('page');
  await page.click('#menu-help');
  await page.getByRole('menuitem', { name: 'Tarnwick Help' }).click();
  const help = await opened;
  await help.waitForLoadState();
  equal(await help.title(), 'Tarnwick Help', 'title');
  check((await help.locator('h2').allTextContents()).includes('Contents'), 'contents heading');
  check(await clockRunning(page), 'the clocks go on while help is open');
});

test('Exit asks first, then ends the game', async ({ page, url }) => {
  await openGame(page, url);
  await page.click('#menu-file');
  await page.getByRole('menuitem', { name: 'Exit' }).click();
  const box = await waitForBox(page);
  equal(box, { caption: 'Tarnwick', text: 'Are you sure you want to quit playing?', buttons: ['Yes', 'No'] }, 'quit question');
  await answerBox(page, 'No');
  await press(page, 'F1');
  await waitFor(async () => clockRunning(page), 'still playing after No');
  await page.click('#menu-file');
  await page.getByRole('menuitem', { name: 'Exit' }).click();
  await waitForBox(page);
  await answerBox(page, 'Yes');
  await waitFor(() => page.evaluate(() => document.body.classList.contains('ended')), 'the end');
  check(!(await clockRunning(page)), 'no clock after the end');
});

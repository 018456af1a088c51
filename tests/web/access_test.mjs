// Playing without the mouse's hover or without sight: help by touch, and the board
// as a screen reader reads it, through Chromium's accessibility tree.
import {
  check, commands, enterRow, equal, layout, openGame, press, setOptions, statusLine, test, texts, type,
  waitFor,
} from './harness.mjs';

test('a tap on a clue marker, a clock or the entry line shows its help on a phone', async ({ page, url }) => {
  await openGame(page, url);
  await page.tap(`#toolbar [data-command="${commands.NewPuzzle}"]`);
  const box = await page.locator('#board').boundingBox();
  const middle = (area) => [(area[0] + area[2]) / 2, (area[1] + area[3]) / 2];
  const tap = ([x, y]) => page.touchscreen.tap(box.x + (x * box.width) / layout.pictureWidth,
    box.y + (y * box.height) / layout.pictureHeight);
  const { hoverArea } = layout;
  const cases = [
    [hoverArea.aboveClue, texts.HoverAboveClue],
    [hoverArea.gameClock, texts.HoverGameClock],
    [hoverArea.board, texts.HoverBoard],
    [hoverArea.belowClue, texts.HoverBelowClue],
    [hoverArea.wordClock, texts.HoverWordClock],
    [hoverArea.rightMarkers, texts.HoverDuplicateLetters],
    [layout.entryHoverArea[5], texts.HoverEntryLine],
  ];
  for (const [area, text] of cases) {
    await tap(middle(area));
    equal(await statusLine(page), text, `tap at ${middle(area)}`);
  }
  const after = await page.locator('#board').boundingBox();
  equal([after.x, after.y], [box.x, box.y], 'the board stayed where it was');
}, { context: { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true } });

// The rows of the board's table as the accessibility tree holds them: each row's
// cells' names, from Chromium's own tree (what a screen reader is given).
async function treeRows(page) {
  const cdp = await page.context().newCDPSession(page);
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  await cdp.detach();
  const byId = new Map(nodes.map((node) => [node.nodeId, node]));
  const name = (node) => (node.name && node.name.value) || '';
  // In reading order: depth first from the root.
  const ordered = [];
  const visit = (node) => {
    ordered.push(node);
    for (const id of node.childIds || []) if (byId.has(id)) visit(byId.get(id));
  };
  visit(nodes.find((node) => !node.parentId));
  const rows = ordered.filter((node) => !node.ignored && node.role && node.role.value === 'row');
  const table = ordered.find((node) => !node.ignored && node.role && node.role.value === 'table');
  return {
    caption: table ? name(table) : null,
    rows: rows.map((row) => (row.childIds || []).map((id) => byId.get(id)).filter((cell) => cell && !cell.ignored).map(name)),
    texts: ordered.filter((node) => !node.ignored).map(name),
  };
}

// What the page's live regions are given to say, in order.
function listenToAnnouncements(page) {
  return page.evaluate(() => {
    window.heard = [];
    const region = document.getElementById('announce');
    new MutationObserver(() => window.heard.push(region.textContent)).observe(region, { childList: true, subtree: true, characterData: true });
  });
}
const heard = (page) => page.evaluate(() => window.heard.slice());

const SMALL_ROW_ONE = 'common letters with the word above: none; common letters with the word below: 1; duplicate letters: 0';

test('a screen reader reads the board: letters, marks and clues of each row, and each notice once', async ({ page, url }) => {
  await openGame(page, url);
  // Only the announcements speak by themselves: not the title's line, nor the hover help.
  equal(await page.evaluate(() => [...document.querySelectorAll('#window [aria-live], #window [role="status"], #window [role="alert"], #window [role="log"]')]
    .map((element) => element.id)), ['announce'], 'live regions');
  await setOptions(page, { size: 3, range: '4-5', sound: false });
  await waitFor(async () => (await treeRows(page)).rows.length === 4, 'three rows under the header');
  await listenToAnnouncements(page);

  await enterRow(page, 'nude');
  let tree = await treeRows(page);
  equal(tree.rows[0], ['Row', 'Clues', 'Square 1', 'Square 2', 'Square 3', 'Square 4', 'Square 5'], 'header');
  equal(tree.rows[1], ['Row 1, selected', SMALL_ROW_ONE, 'N, key column', 'U, right place', 'D, wrong place', 'E, right place'], 'the guessed row');
  equal(tree.rows[2].slice(2), ['blank', 'blank', 'blank', 'blank, key column'], 'FARE: blank squares, the key column fourth');
  check(tree.texts.includes('Entry line: N, U, D, E; cursor on square 1'), `entry line in ${tree.texts.filter((t) => t.startsWith('Entry'))}`);
  equal(await heard(page), [], 'an accepted guess says nothing');

  // Hover help changes the status line without a word.
  const box = await page.locator('#board').boundingBox();
  for (const [x, y] of [[80, 50], [330, 100], [330, 300], [600, 50]]) await page.mouse.move(box.x + x, box.y + y);
  equal(await heard(page), [], 'hover help is not announced');

  await press(page, 'ArrowDown');
  // Typing changes the entry line only: the table's rows stay, and a reader's place in them.
  await page.evaluate(() => { window.keptRow = document.querySelector('#mirror-board tbody tr'); });
  await type(page, 'r');
  await waitFor(() => page.evaluate(() => document.getElementById('mirror-entry').textContent.startsWith('Entry line: R,')), 'the letter typed');
  check(await page.evaluate(() => window.keptRow.isConnected), 'the rows kept while typing');
  await enterRow(page, 'fae');
  await waitFor(async () => (await heard(page)).length > 0, 'the refusal');
  equal(await heard(page), ['Sorry, RFAE is not in my dictionary.'], 'the refusal, once, without the title');
  tree = await treeRows(page);
  equal(tree.rows[2][0], 'Row 2, selected', 'the selection follows');

  // Paused, the board is hidden in the picture and in words.
  await press(page, 'F2');
  tree = await treeRows(page);
  equal(tree.caption, 'Board: Game Paused', 'paused caption');
  equal(tree.rows[1].slice(2), ['blank', 'blank', 'blank', 'blank'], 'paused row');
  await press(page, 'F2');

  await enterRow(page, 'fare');
  await press(page, 'ArrowDown');
  await enterRow(page, 'towel');
  await press(page, 'ArrowUp', 'ArrowUp');
  await enterRow(page, 'dune');
  await waitFor(async () => (await heard(page)).length >= 3, 'the solved puzzle');
  await page.waitForTimeout(300);
  equal(await heard(page), ['Sorry, RFAE is not in my dictionary.', 'Game Paused', 'Puzzle solved.'], 'each notice once');
  tree = await treeRows(page);
  equal(tree.rows[3].slice(2), ['T, right place', 'O, right place', 'W, key column, key word found', 'E, right place', 'L, right place'], 'TOWEL solved');
});

test('a solution revealed by Solve is shown in words and not announced as solved', async ({ page, url }) => {
  await openGame(page, url);
  await setOptions(page, { size: 3, range: '4-5', sound: false });
  await waitFor(async () => (await treeRows(page)).rows.length === 4, 'three rows under the header');
  await listenToAnnouncements(page);
  await type(page, 'nude');
  await press(page, 'Enter', 'F4');
  const tree = await treeRows(page);
  // Found squares keep their mark; the rest are read as the answer's letters, never
  // as letters not in the word.
  equal(tree.rows[1].slice(2), ['D, key column, revealed', 'U, right place', 'N, revealed', 'E, right place'], 'DUNE revealed');
  equal(tree.rows[3].slice(2), ['T, revealed', 'O, revealed', 'W, key column, revealed', 'E, revealed', 'L, revealed'], 'TOWEL revealed');
  check(!tree.texts.some((text) => /not in the word/.test(text)), 'no letter of the answer said not to be in it');
  await page.waitForTimeout(200);
  equal(await heard(page), [], 'nothing announced');
});

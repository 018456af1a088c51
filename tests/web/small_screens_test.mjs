// The page on a phone on its side and on a narrow phone: every box with its caption
// and buttons on the screen, the clocks readable, messages whole, the menus' access
// keys; and the question Solve asks before it ends a puzzle that counts.
import {
  answerBox, boxes, check, clockRunning, commands, enterRow, equal, openGame, press, setOptions,
  test, texts, waitFor, waitForBox,
} from './harness.mjs';

const PHONE_ON_ITS_SIDE = { viewport: { width: 844, height: 390 }, hasTouch: true, isMobile: true };
const NARROW_PHONE = { viewport: { width: 320, height: 568 }, hasTouch: true, isMobile: true, colorScheme: 'dark' };

// A menu item chosen as a player would: its menu's title, then the item.
async function choose(page, command) {
  const item = page.locator(`#menubar [data-command="${command}"]`);
  const title = await item.evaluate((element) => element.closest('.menu').querySelector('.menu-title').id);
  await page.click(`#${title}`);
  await item.click();
}

// Where the open box's caption and buttons are, and whether each can be touched
// where it is shown (nothing scrolled away or lying over it).
function openBoxFacts(page) {
  return page.evaluate(() => {
    const dialogs = [...document.querySelectorAll('dialog[open]')];
    const dialog = dialogs[dialogs.length - 1];
    const inView = (box) => box.top >= 0 && box.left >= 0 && box.bottom <= innerHeight && box.right <= innerWidth;
    const reachable = (element) => {
      const box = element.getBoundingClientRect();
      const hit = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
      return hit !== null && element.contains(hit);
    };
    const buttons = [...dialog.querySelectorAll('button:not(.close-box)')];
    const caption = dialog.querySelector('.caption h2');
    return {
      id: dialog.id || dialog.className,
      buttons: buttons.map((button) => ({
        label: button.textContent.trim(),
        box: button.getBoundingClientRect().toJSON(),
        inView: inView(button.getBoundingClientRect()),
        reachable: reachable(button),
      })),
      caption: { inView: inView(caption.getBoundingClientRect()), reachable: reachable(caption) },
      view: [innerWidth, innerHeight],
      // What runs past the box's right edge or the screen's, and is cut off.
      cut: [...dialog.querySelectorAll('dt, dd, p, li, label, svg')]
        .filter((element) => element.getClientRects().length > 0 &&
          element.getBoundingClientRect().right > Math.min(dialog.getBoundingClientRect().right, innerWidth) + 0.5)
        .map((element) => element.id || element.textContent.trim().slice(0, 30)),
    };
  });
}

// Each box, opened as a player opens it, and how it is closed again.
const BOXES = [
  { name: 'options', open: (page) => press(page, 'F3'), close: (page) => press(page, 'Escape') },
  { name: 'statistics', open: (page) => choose(page, commands.Statistics), close: (page) => press(page, 'Escape') },
  { name: 'log', open: (page) => page.click(`#toolbar [data-command="${commands.ViewLog}"]`), close: (page) => press(page, 'Escape') },
  { name: 'dictionary', open: (page) => choose(page, commands.ExtendDictionary), close: (page) => press(page, 'Escape') },
  { name: 'quick', open: (page) => choose(page, commands.QuickPlay), close: (page) => press(page, 'Escape') },
  { name: 'about', open: (page) => choose(page, commands.About), close: (page) => press(page, 'Escape') },
  { name: 'howto', open: (page) => choose(page, commands.HowToPlay), close: (page) => press(page, 'Escape') },
  { name: 'message box', open: async (page) => {
    await page.click(`#toolbar [data-command="${commands.ViewLog}"]`);
    await page.click('#log button[value="clear"]');
    await waitForBox(page);
  }, close: (page) => answerBox(page, 'No') },
];

for (const [screen, context] of [['844 x 390', PHONE_ON_ITS_SIDE], ['320 x 568 dark', NARROW_PHONE]]) {
  test(`every box shows its caption and its buttons at ${screen}, none scrolled away`, async ({ page, url }) => {
    await openGame(page, url);
    for (const box of BOXES) {
      await box.open(page);
      await waitFor(() => page.evaluate(() => document.querySelector('dialog[open]') !== null), `the ${box.name} box`);
      const facts = await openBoxFacts(page);
      check(facts.buttons.length > 0, `${box.name}: no buttons found`);
      for (const button of facts.buttons) {
        check(button.inView && button.reachable,
          `${box.name}: button ${button.label} at ${JSON.stringify(button.box)} in a ${facts.view} view, reachable ${button.reachable}`);
      }
      check(facts.caption.inView && facts.caption.reachable, `${box.name}: caption cut off ${JSON.stringify(facts.caption)}`);
      equal(facts.cut, [], `${box.name}: nothing cut off at the right`);
      await box.close(page);
      await waitFor(() => page.evaluate(() => document.querySelector('dialog[open]') === null), `the ${box.name} box to close`);
    }
  }, { context, timeout: 90000 });
}

// The digits' height in CSS pixels as the element's own font draws them.
function clockLine(page) {
  return page.evaluate(() => {
    const line = document.getElementById('clock-line');
    const digits = document.getElementById('clock-line-game');
    const measure = document.createElement('canvas').getContext('2d');
    const style = getComputedStyle(digits);
    measure.font = `${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
    const metrics = measure.measureText('0123456789');
    return {
      shown: getComputedStyle(line).display !== 'none' && line.getBoundingClientRect().height > 0,
      game: digits.textContent,
      word: document.getElementById('clock-line-word').textContent,
      digitHeight: metrics.actualBoundingBoxAscent + metrics.actualBoundingBoxDescent,
    };
  });
}

test('at 320 px the clocks are read from a line below the board, in digits of 9 px or more', async ({ page, url }) => {
  await openGame(page, url);
  await page.tap(`#toolbar [data-command="${commands.NewPuzzle}"]`);
  await waitFor(async () => (await clockLine(page)).game.endsWith(':02'), 'the game clock at 2 seconds', 8000);
  const facts = await clockLine(page);
  check(facts.shown, 'the clock line is shown');
  check(facts.digitHeight >= 9, `digits ${facts.digitHeight} px tall`);
  check(/^\d+:\d\d$/.test(facts.word), `the word clock reads ${facts.word}`);
}, { context: NARROW_PHONE });

test('on a desktop the clocks are on the board alone', async ({ page, url }) => {
  await openGame(page, url);
  await press(page, 'F1');
  await waitFor(async () => (await clockLine(page)).game.endsWith(':01'), 'the game clock at 1 second', 8000);
  check(!(await clockLine(page)).shown, 'no clock line at 1280 x 800');
}, { context: { viewport: { width: 1280, height: 800 } } });

test('at 320 px a long message wraps whole in the message line', async ({ page, url }) => {
  await openGame(page, url);
  await setOptions(page, { size: 3, range: '4-5', sound: false, dictionary: true });
  await enterRow(page, 'dnue');
  const line = await waitFor(() => page.evaluate(() => {
    const message = document.getElementById('message');
    if (!message.textContent.includes('Sorry')) return null;
    const spans = [...message.querySelectorAll('span')];
    return {
      text: message.textContent,
      cut: spans.some((span) => span.scrollWidth > span.clientWidth),
      wider: message.getBoundingClientRect().right > innerWidth,
      lines: Math.round(spans.find((span) => span.textContent.includes('Sorry')).getBoundingClientRect().height /
        parseFloat(getComputedStyle(message).lineHeight)),
    };
  }), 'the complaint');
  check(line.text.includes('Sorry, DNUE is not in my dictionary.'), `the message line reads ${line.text}`);
  check(!line.cut && !line.wider, `the message is cut: ${JSON.stringify(line)}`);
  check(line.lines >= 2, `one line of ${line.lines}: not wrapped`);
}, { context: NARROW_PHONE });

test('Alt and a menu\'s underlined letter opens that menu with its first item chosen', async ({ page, url }) => {
  await openGame(page, url);
  for (const [keys, menu] of [['Alt+KeyP', 'menu-puzzle'], ['Alt+KeyF', 'menu-file'], ['Alt+KeyH', 'menu-help']]) {
    await press(page, keys);
    const state = await page.evaluate((id) => ({
      open: [...document.querySelectorAll('.menu-title[aria-expanded="true"]')].map((title) => title.id),
      focusIn: document.activeElement.closest('.menu-items')?.id,
    }), menu);
    equal(state, { open: [menu], focusIn: `${menu}-items` }, keys);
    await press(page, 'Escape');
  }
  // A letter no menu has opens none.
  await press(page, 'Alt+KeyQ');
  equal(await page.evaluate(() => document.querySelectorAll('.menu-title[aria-expanded="true"]').length), 0, 'Alt+Q');
}, { context: PHONE_ON_ITS_SIDE });

// Whether the board, as its words for a screen reader say, shows letters Solve put there.
const revealed = (page) => page.evaluate((word) => document.getElementById('mirror-board').textContent.includes(word), texts.MirrorRevealed);
const solveButton = (page) => page.locator(`#toolbar [data-command="${commands.SolvePuzzle}"]`);

test('Solve asks before it ends the day\'s puzzle: No plays on, Yes shows every word', async ({ page, url }) => {
  await openGame(page, url);
  await page.tap('#menu-puzzle');
  await page.tap(`#menubar [data-command="${commands.PuzzleOfTheDay}"]`);
  await waitFor(() => clockRunning(page), 'the day\'s puzzle to run');
  check(!(await revealed(page)), 'nothing revealed yet');
  await solveButton(page).tap();
  const box = await waitForBox(page);
  equal(box, { caption: texts.MessageCaption, text: texts.SolveDayQuestion, buttons: ['Yes', 'No'] }, 'the question');
  check(!(await clockRunning(page)), 'the clocks stand still while it asks');
  await page.locator('dialog.message-box[open]').getByRole('button', { name: 'No', exact: true }).tap();
  await waitFor(() => clockRunning(page), 'the clocks to run on');
  check(!(await revealed(page)), 'nothing revealed after No');
  check(!(await solveButton(page).isDisabled()), 'Solve can still be given');

  await solveButton(page).tap();
  await waitForBox(page);
  await page.locator('dialog.message-box[open]').getByRole('button', { name: 'Yes', exact: true }).tap();
  await waitFor(() => solveButton(page).isDisabled(), 'the puzzle to end');
  check(!(await clockRunning(page)), 'the clocks stopped');
  check(await revealed(page), 'the board shows the words');
  equal(await boxes(page), [], 'no box left open');
}, { context: PHONE_ON_ITS_SIDE });

test('Solve on the table\'s puzzle shows every word at once', async ({ page, url }) => {
  await openGame(page, url);
  await page.tap(`#toolbar [data-command="${commands.NewPuzzle}"]`);
  await waitFor(() => clockRunning(page), 'the puzzle to run');
  await solveButton(page).tap();
  await waitFor(() => solveButton(page).isDisabled(), 'the puzzle to end');
  equal(await boxes(page), [], 'no question');
}, { context: PHONE_ON_ITS_SIDE });

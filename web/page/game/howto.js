// How to play: each mark and clue as the board draws it, from the same sprite sheet,
// beside its words. Shown by itself once, on the first visit, as soon as the board
// is, and from the Help menu. While no puzzle is on the board its button deals
// today's.

import { LEGEND } from './constants.js';
import { sheetRectangle, view } from './canvas.js';
import { game } from './game.js';
import { loadSheet, sheetScaleFor, spriteSheet } from './loading.js';
import { finishCommand, focusBoard, runDialog } from './modal.js';
import { nothingOnBoard, playTodaysPuzzle, showStartPanel } from './start_panel.js';

// Play pressed before start-up has ended: today's puzzle follows it.
const howTo = { dealWhenStarted: false };

// Kept in the page's own storage, not the game's files: the game's storage may be
// off, and this is no part of a game. Where it is blocked the screen shows each time.
const HOW_TO_PLAY_SEEN = 'tarnwick-how-to-play-seen';

function howToPlaySeen() {
  try {
    return window.localStorage.getItem(HOW_TO_PLAY_SEEN) !== null;
  } catch (error) {
    return false;
  }
}

function rememberHowToPlay() {
  try {
    window.localStorage.setItem(HOW_TO_PLAY_SEEN, '1');
  } catch (error) {
    // Shown again next time.
  }
}

// Each picture's canvas at its size for the screen's pixel density, so that the
// screen keeps its layout when the pictures are drawn; then, given a sheet, each
// picture from it, copied pixel for pixel where the sheet is drawn for that density,
// as the board is.
function drawLegend(dialog, sheet, sheetScale) {
  const ratio = window.devicePixelRatio || 1;
  for (const canvas of dialog.querySelectorAll('canvas[data-mark]')) {
    const [sprite, x, y, width, height] = LEGEND[canvas.dataset.mark];
    canvas.width = Math.round(width * ratio);
    canvas.height = Math.round(height * ratio);
    canvas.style.width = `${canvas.width / ratio}px`;
    canvas.style.height = `${canvas.height / ratio}px`;
    if (!sheet) continue;
    const context = canvas.getContext('2d');
    context.imageSmoothingEnabled = ratio !== sheetScale;
    context.imageSmoothingQuality = 'high';
    context.drawImage(sheet, ...sheetRectangle(sprite, x, y, width, height, sheetScale),
      0, 0, canvas.width, canvas.height);
  }
}

// The pictures from the sheet given, and again from a larger one where the screen
// wants it (the board's sheet may be smaller than that for small pictures).
function showLegend(dialog, { bitmap, scale }) {
  drawLegend(dialog, bitmap, scale);
  const wanted = sheetScaleFor(window.devicePixelRatio || 1);
  if (wanted > scale) {
    loadSheet(wanted).then((larger) => {
      if (dialog.open) drawLegend(dialog, larger.bitmap, larger.scale);
    }, (error) => console.warn(error));
  }
}

// From the Help menu, through the core; early, on a first visit, before the program
// and the bitmaps have come: the core then counts no box for it (start-up begins with
// none open), and its pictures are drawn as soon as the bitmaps are there.
export function openHowToPlay(sheet = { bitmap: view.sheet, scale: view.sheetScale }, early = false) {
  const dialog = document.getElementById('howto');
  if (early) {
    drawLegend(dialog, null);
    spriteSheet.then((first) => {
      if (dialog.open) showLegend(dialog, first);
    }, () => {});
  } else {
    showLegend(dialog, sheet);
  }
  rememberHowToPlay();
  // The core knows whether a puzzle is on the board (before start-up none is).
  const button = dialog.querySelector('button.default');
  const boardEmpty = early || nothingOnBoard();
  button.textContent = boardEmpty ? button.dataset.today : button.dataset.play;
  const finish = () => {
    if (!early) {
      finishCommand(close);
      return;
    }
    close();
    focusBoard();
  };
  const close = runDialog(dialog, {
    ok() {
      finish();
      if (!boardEmpty) return;
      if (!game.ready) howTo.dealWhenStarted = true;
      else if (nothingOnBoard()) playTodaysPuzzle();
    },
    // The close box and Escape: the welcome board, with its start panel.
    close() {
      finish();
      if (game.ready) showStartPanel();
    },
  }, 'close', 'ok');
  // Its top stays in sight on a short screen.
  dialog.querySelector('button.default').focus({ preventScroll: true });
}

// The first visit: the screen in the page's first picture, its words readable while
// the program, the bitmaps and the data files are on their way; the clocks stand
// still, for no puzzle is dealt until it is answered.
export function showHowToPlayEarly() {
  if (howToPlaySeen()) return;
  if (!game.ended && !document.getElementById('howto').open) openHowToPlay(null, true);
}

// Start-up has ended. Play pressed meanwhile deals today's puzzle once what start-up
// had to tell (a damaged file, storage that is off) has been answered; else, with the
// how-to answered, the welcome board shows its start panel.
export function afterStartUp() {
  if (!game.ready) return;
  if (howTo.dealWhenStarted) {
    howTo.dealWhenStarted = false;
    // A puzzle that start-up brought back is not dealt over.
    whenNoBoxIsOpen(() => {
      if (nothingOnBoard()) playTodaysPuzzle();
    });
  } else if (!document.getElementById('howto').open) {
    showStartPanel();
  }
}

function whenNoBoxIsOpen(then) {
  const boxOpen = () => document.querySelector('dialog.message-box') !== null;
  if (!boxOpen()) {
    then();
    return;
  }
  const watch = new MutationObserver(() => {
    if (boxOpen()) return;
    watch.disconnect();
    then();
  });
  watch.observe(document.body, { childList: true });
}

// How to play: each mark and clue as the board draws it, from the same sprite sheet,
// beside its words. Shown by itself once, on the first visit, and from the Help menu.

import { Command, LEGEND } from './constants.js';
import { sheetRectangle, view } from './canvas.js';
import { game } from './game.js';
import { Module, loadSheet, sheetScaleFor } from './loading.js';
import { finishCommand, runDialog } from './modal.js';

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

// Each picture at the screen's pixel density, from the sheet given; copied pixel for
// pixel where the sheet is drawn for that density, as the board is.
function drawLegend(dialog, sheet, sheetScale) {
  const ratio = window.devicePixelRatio || 1;
  for (const canvas of dialog.querySelectorAll('canvas[data-mark]')) {
    const [sprite, x, y, width, height] = LEGEND[canvas.dataset.mark];
    canvas.width = Math.round(width * ratio);
    canvas.height = Math.round(height * ratio);
    canvas.style.width = `${canvas.width / ratio}px`;
    canvas.style.height = `${canvas.height / ratio}px`;
    const context = canvas.getContext('2d');
    context.imageSmoothingEnabled = ratio !== sheetScale;
    context.imageSmoothingQuality = 'high';
    context.drawImage(sheet, ...sheetRectangle(sprite, x, y, width, height, sheetScale),
      0, 0, canvas.width, canvas.height);
  }
}

export function openHowToPlay() {
  const dialog = document.getElementById('howto');
  drawLegend(dialog, view.sheet, view.sheetScale);
  // The board's sheet may be smaller than the screen wants for small pictures.
  const wanted = sheetScaleFor(window.devicePixelRatio || 1);
  if (wanted > view.sheetScale) {
    loadSheet(wanted).then(({ scale, bitmap }) => {
      if (dialog.open) drawLegend(dialog, bitmap, scale);
    }, (error) => console.warn(error));
  }
  rememberHowToPlay();
  const close = runDialog(dialog, { ok() { finishCommand(close); } }, 'ok', 'ok');
  // Its top stays in sight on a short screen.
  dialog.querySelector('button.default').focus({ preventScroll: true });
}

// The first visit: the screen before the first puzzle. What start-up has to tell (a
// damaged file, storage that is off) comes first: the screen waits until the last of
// its boxes is answered, rather than covering it.
export function showHowToPlayOnce() {
  queueMicrotask(() => whenNoBoxIsOpen(() => {
    if (!howToPlaySeen() && !game.ended) Module._WebCommand(Command.HowToPlay);
  }));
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

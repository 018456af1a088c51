// The start panel on the welcome board, while no puzzle is on it: today's puzzle a
// tap away, or, once its day has ended, how it ended and the time to the next one.
// The core says what it shows; a second's tick follows the countdown, a change of
// options and the turn of the day.

import { Command } from './constants.js';
import { game } from './game.js';
import { Module } from './loading.js';

const startPanel = { timer: null };

function facts() {
  return JSON.parse(Module.ccall('WebStartPanel', 'string', [], []));
}

// Whether the board is empty: no puzzle dealt, none resumed, none shown again.
export function nothingOnBoard() {
  return !game.ended && facts().show;
}

function stopTicking() {
  clearInterval(startPanel.timer);
  startPanel.timer = null;
}

// Shows the panel as the core has it now, or takes it away when a puzzle is on the
// board (dealt, resumed, or an ended day shown again).
export function showStartPanel() {
  const panel = document.getElementById('start-panel');
  const shown = game.ready && !game.ended ? facts() : { show: false };
  if (!shown.show) {
    hideStartPanel();
    return;
  }
  for (const [id, text] of Object.entries({ puzzle: shown.puzzle, outcome: shown.outcome, countdown: shown.countdown })) {
    const element = document.getElementById(`start-panel-${id}`);
    if (element.textContent !== text) element.textContent = text;
  }
  panel.dataset.done = shown.dayDone ? shown.result : '';
  for (const element of panel.querySelectorAll('[data-when]')) {
    element.hidden = (element.dataset.when === 'done') !== shown.dayDone;
  }
  panel.hidden = false;
  if (startPanel.timer === null) startPanel.timer = setInterval(showStartPanel, 1000);
}

export function hideStartPanel() {
  stopTicking();
  const panel = document.getElementById('start-panel');
  if (panel) panel.hidden = true;
}

// Today's puzzle, as the panel's button and the first visit's how-to deal it.
export function playTodaysPuzzle() {
  if (game.ready && !game.ended) Module._WebCommand(Command.PuzzleOfTheDay);
}

// The bridge to the C++ side: window.tarnwick, whose functions the C++ side calls
// (web/page.cpp); the page calls the program through Module (early.js made it).

import * as Texts from './texts.js';
import { announce } from './announce.js';
import {
  copyBackBuffer, drawClockText, drawSprite, fillRectangle, restoreUnderCursor,
} from './canvas.js';
import { openBox } from './dialogs.js';
import { game } from './game.js';
import { Module } from './loading.js';
import { showPuzzle } from './menus.js';
import { boardState } from './mirror.js';
import { showBox } from './modal.js';
import { copyResult, solvedSoon } from './solved.js';
import { hideStartPanel } from './start_panel.js';
import { sounds } from './sounds.js';
import { persist } from './tabs.js';

function setTitle(name, notice = '') {
  // The tab's title reads as the window's title does, its padding folded.
  document.title = notice ? `${name} ${notice}` : name;
  document.getElementById('message-left').textContent = name;
  document.getElementById('message-right').textContent = notice;
  // The notice, not the name before it, and once for each time it is given.
  if (notice) announce(notice);
}

function setStatus(text) {
  const status = document.getElementById('status');
  if (status.textContent !== text) status.textContent = text;
}

function setCommandEnabled(command, enabled) {
  for (const element of document.querySelectorAll(`[data-command="${command}"]`)) {
    element.disabled = !enabled;
    element.setAttribute('aria-disabled', String(!enabled));
  }
}

// The clocks' timer.
export const clock = {
  timer: null,
  start(period) {
    clock.stop();
    clock.timer = setInterval(() => Module._WebTick(), period);
  },
  stop() {
    if (clock.timer !== null) clearInterval(clock.timer);
    clock.timer = null;
  },
};

// The help document, in a window of its own.
const help = {
  window: null,
  show() {
    if (help.window && !help.window.closed) {
      help.window.focus();
      return;
    }
    help.window = window.open('help.html', 'tarnwick-help');
  },
  close() {
    if (help.window && !help.window.closed) help.window.close();
    help.window = null;
  },
};

// The game has ended: by Exit, or fatal (a file it needs is missing).
function endGame(fatal) {
  game.ended = true;
  clock.stop();
  sounds.stop();
  document.body.classList.add('ended');
  for (const element of document.querySelectorAll('[data-command], #keys button')) {
    element.disabled = true;
  }
  setTitle(fatal ? Texts.StoppedTitle : Texts.EndedTitle);
  setStatus(Texts.EndedStatus);
  if (!fatal) window.close();
}

window.tarnwick = {
  blit: drawSprite,
  fill: fillRectangle,
  copyBackBuffer,
  restoreUnderCursor,
  clockText: drawClockText,
  boardState,
  setTitle,
  setStatus,
  setCommandEnabled,
  showPuzzle(text) {
    showPuzzle(text);
    // A puzzle on the board: the start panel has done its part.
    if (text) hideStartPanel();
  },
  startTimer: (period) => clock.start(period),
  stopTimer: () => clock.stop(),
  playSound(id) { sounds.play(id); },
  stopSounds() { sounds.stop(); },
  openBox,
  message(text, caption, flags) {
    showBox(text, caption, flags).then(() => Module._WebModalClosed());
  },
  showHelp: () => help.show(),
  closeHelp: () => help.close(),
  end: endGame,
  persist,
  solved: solvedSoon,
  copy: copyResult,
};

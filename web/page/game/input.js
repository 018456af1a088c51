// Input: the keyboard, the pointer and touch on the board, the on-screen keys, and
// the page going away.

import { FUNCTION_KEYS, Key } from './constants.js';
import { pictureCoordinates, refit, view } from './canvas.js';
import { game } from './game.js';
import { Module } from './loading.js';
import { closeMenus, runCommand } from './menus.js';
import { anyDialogOpen, focusBoard } from './modal.js';
import { hideSolved } from './solved.js';
import { sounds } from './sounds.js';
import { leaveOnce, leaving } from './tabs.js';

// The browser's names of the keys the game takes.
const BROWSER_KEYS = {
  Backspace: Key.Backspace, End: Key.End, Home: Key.Home, ArrowLeft: Key.Left, ArrowUp: Key.Up,
  ArrowRight: Key.Right, ArrowDown: Key.Down,
};

// The time from a key to the frame that shows it, for the benchmark, which asks for
// it in the address (#timing); a player's keys would only pile up entries.
const timingKeys = location.hash === '#timing';
let keyCount = 0;
function markFrame(startTime) {
  if (!timingKeys) return;
  const id = ++keyCount;
  // The key's own work, drawing included, apart from the browser's frame.
  performance.measure('tarnwick-key-handled', { start: startTime, end: performance.now() });
  requestAnimationFrame(() => {
    // After the frame's paint the next task runs.
    const channel = new MessageChannel();
    channel.port1.onmessage = () => {
      performance.mark(`tarnwick-frame-${id}`);
      performance.measure('tarnwick-key-to-frame', { start: startTime, end: performance.now() });
    };
    channel.port2.postMessage(null);
  });
}

// Keys pressed while the game starts: passed on in order once it is ready, or
// dropped when it could not start.
const heldKeys = [];
export function releaseHeldKeys() {
  const keys = heldKeys.splice(0);
  keys.forEach(onKeyDown);
}

function onKeyDown(event) {
  sounds.unlock();
  if (game.starting) {
    if (!event.ctrlKey && !event.altKey && !event.metaKey) {
      if (event.key in FUNCTION_KEYS) event.preventDefault();
      heldKeys.push(event);
    }
    return;
  }
  if (!game.ready || game.ended || anyDialogOpen() || event.ctrlKey || event.altKey || event.metaKey) return;
  const inMenu = event.target.closest && event.target.closest('#bar, #keys, #solved');
  if (event.key in FUNCTION_KEYS) {
    event.preventDefault();
    runCommand(FUNCTION_KEYS[event.key]);
    return;
  }
  if (event.key === 'Escape') {
    closeMenus();
    hideSolved();
    return;
  }
  // Enter and Space on a focused button belong to the button.
  if (inMenu && (event.key === 'Enter' || event.key === ' ' || event.key.startsWith('Arrow'))) return;
  let handled = true;
  if (event.key === 'Enter') Module._WebCharacter(Key.Enter);
  else if (event.key === ' ') Module._WebCharacter(Key.Space);
  else if (/^[a-zA-Z]$/.test(event.key)) Module._WebCharacter(event.key.charCodeAt(0));
  else if (event.key in BROWSER_KEYS) Module._WebKeyDown(BROWSER_KEYS[event.key]);
  else handled = false;
  if (handled) {
    event.preventDefault();
    markFrame(event.timeStamp);
  }
}

export function showKeys(show) {
  document.getElementById('keys').hidden = !show;
  document.getElementById('keyboard-toggle').setAttribute('aria-pressed', String(show));
  refit();
}

export function setUpInput() {
  document.addEventListener('keydown', onKeyDown);
  document.addEventListener('pointerdown', () => sounds.unlock(), true);
  view.canvas.addEventListener('pointermove', (event) => {
    if (game.ready && !anyDialogOpen()) Module._WebPointer(...pictureCoordinates(event));
  });
  view.canvas.addEventListener('pointerleave', () => { if (game.ready) Module._WebPointerLeft(); });
  view.canvas.addEventListener('pointerup', (event) => {
    if (!game.ready || game.ended || anyDialogOpen()) return;
    if (event.pointerType === 'touch' || event.pointerType === 'pen') {
      // Where the finger was on the board as it stood, before the keys move it.
      const point = pictureCoordinates(event);
      if (document.getElementById('keys').hidden) showKeys(true);
      Module._WebTap(...point);
      markFrame(event.timeStamp);
    }
  });
  document.getElementById('keyboard-toggle').addEventListener('click', () =>
    showKeys(document.getElementById('keys').hidden));
  // The keys act on press, and keep the focus where it is.
  for (const key of document.querySelectorAll('#keys button')) {
    key.addEventListener('pointerdown', (event) => event.preventDefault());
    key.addEventListener('click', (event) => {
      sounds.unlock();
      if (!game.ready || game.ended || anyDialogOpen()) return;
      if (key.dataset.char !== undefined) {
        Module._WebCharacter(key.dataset.char === '\r' ? Key.Enter : key.dataset.char.charCodeAt(0));
      } else {
        Module._WebKeyDown(Number(key.dataset.key));
      }
      markFrame(event.timeStamp);
    });
  }
  window.addEventListener('resize', refit);
  if (window.matchMedia) {
    const watchDensity = () => {
      window.matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`)
        .addEventListener('change', () => { refit(); watchDensity(); }, { once: true });
    };
    watchDensity();
  }
  window.addEventListener('beforeunload', (event) => {
    if (game.ready && Module._WebAsksBeforeLeaving()) {
      event.preventDefault();
      event.returnValue = '';
    }
  });
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') leaveOnce();
    else leaving.kept = false;
  });
}

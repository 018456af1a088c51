// Start-up: the first picture as soon as the program and the bitmaps are there, then
// the data folder, the game, and what can wait. The page's script begins here: what
// it imports runs first, among it the bridge the C++ side calls (window.tarnwick) and
// what the tests read (window.tarnwickProbe).

import * as Texts from './texts.js';
import './bridge.js';
import { finishBackBuffer, fitCanvas, prepareSheet, refit, setUpCanvas, useSheet, view } from './canvas.js';
import { game, notice } from './game.js';
import { afterStartUp, showHowToPlayEarly } from './howto.js';
import { releaseHeldKeys, setUpInput, showKeys } from './input.js';
import { openLink } from './link.js';
import { Module, domReady, runtime, shippedFiles, spriteSheet } from './loading.js';
import { setUpMenus } from './menus.js';
import { focusBoard } from './modal.js';
import './probe.js';
import { setUpSolved } from './solved.js';
import { installShippedFiles, loadStoredFiles, openDataFolder, reportStorage, storage } from './storage.js';
import { claimGame, setUpElsewhere, showElsewhere, tabs } from './tabs.js';

// How long start-up steps run before the page gets its turn.
const STEPS_SLICE_MS = 8;

// The rest after the browser's other work: input, painting, messages from other tabs.
function nextTask() {
  if (window.scheduler && window.scheduler.yield) return window.scheduler.yield();
  return new Promise((resolve) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => resolve();
    channel.port2.postMessage(null);
  });
}

async function start() {
  // The script ends the page's body: the board's box is sized before the first paint,
  // with the on-screen keys of a touch screen below it, so nothing moves after.
  if (!document.getElementById('board')) await domReady;
  setUpCanvas();
  if (window.matchMedia && window.matchMedia('(pointer: coarse)').matches) showKeys(true);
  fitCanvas();
  // A first visit's how-to, in the first picture, while the program and the data
  // files are on their way.
  showHowToPlayEarly();
  const [sheet] = await Promise.all([spriteSheet, runtime]);
  // The program's start and the bitmaps' decoding end in tasks of their own, and the
  // sheet is made ready in another before the first picture's, so that no task holds
  // the page long.
  await nextTask();
  useSheet(sheet);
  fitCanvas();
  prepareSheet();
  await nextTask();
  // The first picture in three tasks: the back buffer's two halves, each drawn through
  // before its task ends, then the picture from them.
  for (const half of [0, 1]) {
    Module._WebBuildFirstBackBuffer(half);
    finishBackBuffer();
    await nextTask();
  }
  Module._WebShowFirstPicture();
  view.drawnOnce = true;
  // A window resized while the picture was drawn is fitted now.
  refit();
  // Nothing else runs until the frame that shows it is painted.
  await new Promise((resolve) => requestAnimationFrame(() => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => {
      performance.mark('tarnwick-first-board');
      resolve();
    };
    channel.port2.postMessage(null);
  }));

  setUpMenus();
  setUpSolved();
  setUpElsewhere();
  const [files] = await Promise.all([shippedFiles, openDataFolder()]);
  storage.shipped = files;
  if (await claimGame(beginGame)) {
    const term = tabs.term;
    await beginGame(() => tabs.owner && tabs.term === term);
  } else {
    showElsewhere(true);
    document.body.dataset.ready = 'waiting';
  }
  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    navigator.serviceWorker.register('sw.js').catch(() => {});
  }
}

// The game itself, once this tab plays: the saved files, the shipped ones, start-up.
// owns() tells after each wait whether this tab still plays (another may have asked
// for the game meanwhile); where it does not, nothing more is done, and the result is
// false.
async function beginGame(owns) {
  await loadStoredFiles();
  await nextTask();
  if (!owns()) return false;
  installShippedFiles(storage.shipped);
  // Start-up runs a step at a time, a few to a task, so that no task holds the page
  // long. Keys pressed meanwhile wait for the game, and a tab asking for the game
  // waits for the steps' end. One that takes the lock meanwhile stops the clocks as
  // after start-up (the first step, which resets them, has run by then), and the
  // steps go on to their end.
  await nextTask();
  if (!owns()) return false;
  tabs.started = true;
  let stepsEnded;
  tabs.starting = new Promise((resolve) => { stepsEnded = resolve; });
  setUpInput();
  game.starting = true;
  let step = 1;
  while (step === 1) {
    const slice = performance.now();
    while (step === 1 && performance.now() - slice < STEPS_SLICE_MS) step = Module._WebStartStep();
    if (step === 1) await nextTask();
  }
  game.starting = false;
  game.ready = step === 2;
  tabs.starting = null;
  stepsEnded();
  if (!owns()) {
    // Another tab took the game while this one started: its notice stays, and the
    // keys held meanwhile go nowhere.
    releaseHeldKeys();
    if (!game.ready) document.body.dataset.ready = 'ended';
    return false;
  }
  if (game.ready) {
    focusBoard();
    openLink();
  }
  // Held keys come after the how-to screen has opened, as keys queued behind one long
  // start did; without a game they are dropped.
  releaseHeldKeys();
  // What the start wrote has been saved as its call returned (web/page.h).
  reportStorage();
  if (tabs.unguarded) {
    notice(Texts.TabsUnguardedNotice);
  }
  afterStartUp();
  document.body.dataset.ready = game.ready ? 'yes' : 'ended';
  return true;
}

function cannotStart(error) {
  console.error(error);
  domReady.then(() => {
    document.getElementById('status').textContent = `${Texts.CannotStart}${error}`;
  });
}

start().catch(cannotStart);

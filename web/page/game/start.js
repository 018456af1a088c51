// Start-up: the first picture as soon as the program and the bitmaps are there, then
// the data folder, the game, and what can wait. The page's script begins here: what
// it imports runs first, among it the bridge the C++ side calls (window.tarnwick) and
// what the tests read (window.tarnwickProbe).

import * as Texts from './texts.js';
import './bridge.js';
import { fitCanvas, setUpCanvas, useSheet, view } from './canvas.js';
import { game, notice } from './game.js';
import { afterStartUp, showHowToPlayEarly } from './howto.js';
import { setUpInput, showKeys } from './input.js';
import { openLink } from './link.js';
import { Module, domReady, runtime, shippedFiles, spriteSheet } from './loading.js';
import { setUpMenus } from './menus.js';
import { focusBoard } from './modal.js';
import './probe.js';
import { setUpSolved } from './solved.js';
import { installShippedFiles, loadStoredFiles, openDataFolder, reportStorage, storage } from './storage.js';
import { claimGame, setUpElsewhere, showElsewhere, tabs } from './tabs.js';

async function start() {
  // The script ends the page's body: the board's box is sized before the first paint,
  // with the on-screen keys of a touch screen below it, so nothing moves after.
  if (!document.getElementById('board')) await domReady;
  setUpCanvas();
  if (window.matchMedia && window.matchMedia('(pointer: coarse)').matches) showKeys(true);
  fitCanvas();
  // A first visit's how-to, while the program and the data files are on their way.
  showHowToPlayEarly().catch(cannotStart);
  const [sheet] = await Promise.all([spriteSheet, runtime]);
  useSheet(sheet);
  fitCanvas();
  Module._WebShowFirstPicture();
  view.drawnOnce = true;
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
  if (!owns()) return false;
  installShippedFiles(storage.shipped);
  // The dictionaries' load is a task of its own.
  await new Promise((resolve) => setTimeout(resolve));
  if (!owns()) return false;
  tabs.started = true;
  if (Module._WebStart() === 1) {
    game.ready = true;
    setUpInput();
    focusBoard();
    openLink();
  }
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

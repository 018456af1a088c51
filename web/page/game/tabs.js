// One tab plays and saves at a time, so that no tab overwrites what another saved.
// Another tab shows that the game is open elsewhere, with a button that moves it
// there: the tab that plays saves what it has, stops taking input and waits in turn.
// When the tab that plays closes, a waiting tab takes over and reads the saved files.
//
// Why one owner rather than merging every save into what is stored: each tab's game
// holds its files in memory (the word lists it checks guesses against, the options it
// plays with, the log's count), so a merge of the stored files would still leave the
// other tab playing on with stale ones; and the log, the options and the word lists
// would each need rules of their own to merge. One owner keeps the single game of the
// Windows program, and nothing is ever written from a stale copy.
//
// Web Locks decide the owner where the browser has them (a secure context): the
// browser frees the lock when a tab goes, however it goes. Elsewhere (plain http on
// another host) the tabs agree over a BroadcastChannel: a tab asks who plays and
// waits a moment for an answer; two tabs asking at once settle by their ids; the tab
// that plays says so when it goes, and the waiting tabs ask again now and then in
// case it went without a word.

import * as Texts from './texts.js';
import { game, notice } from './game.js';
import { Module } from './loading.js';
import { closeMenus } from './menus.js';
import { focusBoard } from './modal.js';
import { showStartPanel } from './start_panel.js';
import {
  SAVE_PATIENCE_MS, changes, installShippedFiles, loadStoredFiles, reportStorage, saving, storage, writeChanges,
} from './storage.js';

const TAB_CHANNEL = 'tarnwick-data-folder';
const ASK_MS = 300;
const ASK_AGAIN_MS = 2000;
// Longer than the handing-over tab's saving may take (a save under way, then one with
// what is still unsaved): its last save must not land after this one has read the files.
const GIVE_UP_PATIENCE_MS = 2 * SAVE_PATIENCE_MS + 1000;

export const tabs = {
  id: `${Date.now().toString(36)}-${Math.random().toString(36).slice(2)}`,
  owner: false,
  started: false,          // this tab's game has started
  starting: null,          // resolves when this tab's start-up, run in steps, has ended
  lock: null,              // the lock this tab holds (Web Locks), as its own token
  // Counts the times this tab took the game or lost it: a take-over checks after each
  // step it waited on that it still owns the files, and stops where it does not.
  term: 0,
  channel: typeof BroadcastChannel === 'function' ? new BroadcastChannel(TAB_CHANNEL) : null,
  queued: null,            // the AbortController of the lock request that waits
  asking: null,            // the answers gathered while this tab asks who plays
  askTimer: null,
  givenUp: null,           // resolves when the tab that played has handed over
  unguarded: false,        // nothing to agree with other tabs through
};

function post(message) {
  if (tabs.channel) tabs.channel.postMessage({ ...message, from: tabs.id });
}

// --- Web Locks -------------------------------------------------------------------------

// Resolves true once this tab holds the lock, false when it is not to be had now
// ({ ifAvailable }), or when the request is aborted.
function requestLock(options) {
  return new Promise((resolve) => {
    const token = {};
    navigator.locks.request(TAB_CHANNEL, options, (lock) => {
      if (!lock) {
        resolve(false);
        return null;
      }
      tabs.lock = token;
      resolve(true);
      return new Promise(() => {});  // held while the page lives, or until taken
    }).catch(() => {
      resolve(false);
      // Called off while it waited, or a lock this tab has since taken again.
      if (tabs.lock !== token) return;
      // Taken by a tab that asked for it: after this one handed over, or while this
      // one was still taking the game (two tabs pressed Play here one after the other).
      tabs.lock = null;
      loseGame();
    });
  });
}

function queueForLock() {
  const queued = new AbortController();
  tabs.queued = queued;
  requestLock({ signal: queued.signal }).then((got) => {
    if (tabs.queued === queued) tabs.queued = null;
    if (got) takeGame();
  });
}

// A tab that does not play waits in turn for the lock, so that it plays once the
// tab that plays goes.
function waitInTurn() {
  if (navigator.locks && !tabs.owner && tabs.queued === null) queueForLock();
}

// --- BroadcastChannel -------------------------------------------------------------------

// Resolves true when no tab answers that it plays and no tab asking at the same time
// has the smaller id.
function askWhoPlays() {
  if (tabs.asking) return Promise.resolve(false);
  return new Promise((resolve) => {
    tabs.asking = { played: false, smaller: false };
    post({ type: 'who' });
    tabs.askTimer = setTimeout(() => {
      const { played, smaller } = tabs.asking;
      tabs.asking = null;
      resolve(!played && !smaller);
    }, ASK_MS);
  });
}

function watchWithoutLocks() {
  setInterval(() => {
    if (tabs.owner) return;
    askWhoPlays().then((free) => { if (free && !tabs.owner) takeGame(); });
  }, ASK_AGAIN_MS);
}

// --- Both ---------------------------------------------------------------------------------

function onTabMessage({ data }) {
  if (!data || data.from === tabs.id) return;
  switch (data.type) {
    case 'who':
      if (tabs.owner) post({ type: 'plays' });
      else if (tabs.asking && data.from < tabs.id) tabs.asking.smaller = true;
      break;
    case 'plays':
      if (tabs.asking) tabs.asking.played = true;
      // Two tabs that both took the game (one did not hear in time): the larger id yields.
      else if (tabs.owner && !navigator.locks && data.from < tabs.id) handOver(null);
      break;
    case 'give-up':
      if (tabs.owner) handOver(data.from);
      break;
    case 'given-up':
      if (data.to === tabs.id && tabs.givenUp) tabs.givenUp();
      break;
    case 'gone':
      if (!tabs.owner && !navigator.locks) {
        askWhoPlays().then((free) => { if (free && !tabs.owner) takeGame(); });
      }
      break;
    default:
      break;
  }
}

// How the game begins once this tab plays (start.js's), given at start-up: the
// game may begin later, when this tab takes it.
let beginGame = null;

// Decides at start-up whether this tab plays; true when it does.
export async function claimGame(begin) {
  beginGame = begin;
  if (tabs.channel) tabs.channel.onmessage = onTabMessage;
  if (navigator.locks) {
    tabs.owner = await requestLock({ ifAvailable: true });
    if (!tabs.owner) queueForLock();
  } else if (tabs.channel) {
    tabs.owner = await askWhoPlays();
    watchWithoutLocks();
  } else {
    // Nothing to agree with another tab through: play, and say so.
    tabs.owner = true;
    tabs.unguarded = true;  // told at start-up
  }
  if (tabs.owner) post({ type: 'plays' });
  return tabs.owner;
}

// Another tab asked for the game: save everything, stop, and hand over.
async function handOver(to) {
  if (!tabs.owner) return;
  // Not in the middle of start-up: the tab that asked waits for its end.
  if (tabs.starting) await tabs.starting;
  if (!tabs.owner) return;
  // Kept as a hidden page keeps it, clocks and all, with its record as left: the tab
  // that takes over resumes it from there, and its ending replaces that record.
  if (tabs.started && game.ready && !game.ended) Module._WebLeaving();
  await saveEverything();
  loseGame();
  post({ type: 'given-up', to });
}

// Also when this tab is still taking the game: the take-over stops at its next step.
// The lock is let go only once the other tab takes it (it steals it).
function loseGame() {
  tabs.term += 1;
  if (tabs.owner) {
    tabs.owner = false;
    if (tabs.started) Module._WebFilesTaken();
  }
  showElsewhere(true);
  if (document.body.dataset.ready !== 'ended') document.body.dataset.ready = 'waiting';
  waitInTurn();
}

// The button: this tab asks the one that plays to hand over, then plays.
async function playHere() {
  const handed = new Promise((resolve) => {
    tabs.givenUp = resolve;
    setTimeout(resolve, GIVE_UP_PATIENCE_MS);  // a tab that does not answer is passed over
  });
  post({ type: 'give-up' });
  await handed;
  tabs.givenUp = null;
  if (tabs.owner) return;
  if (navigator.locks) {
    if (tabs.queued) tabs.queued.abort();
    tabs.queued = null;
    if (!(await requestLock({ steal: true }))) {
      waitInTurn();
      return;
    }
  }
  takeGame();
}

// This tab plays from now on: the saved files as they now stand. Another tab may ask
// for the game while this one waits on the storage: then this one stops where it is,
// and the notice stays.
async function takeGame() {
  if (tabs.owner) return;
  // The lock already taken again by a tab that asked for it since.
  if (navigator.locks && tabs.lock === null) {
    waitInTurn();
    return;
  }
  tabs.owner = true;
  const term = ++tabs.term;
  const owns = () => tabs.owner && tabs.term === term;
  post({ type: 'plays' });
  if (tabs.started) {
    await loadStoredFiles();
    if (!owns()) return;
    installShippedFiles(storage.shipped);
    Module._WebFilesBack();
    persist();
    reportStorage();
    document.body.dataset.ready = game.ready && !game.ended ? 'yes' : 'ended';
    showStartPanel();
  } else if (!(await beginGame(owns))) {
    return;
  }
  showElsewhere(false);
}

// Its last save is asked for before another tab hears that this one has gone.
window.addEventListener('pagehide', () => {
  leaveOnce();
  if (tabs.owner) post({ type: 'gone' });
});

// --- Saving, by the tab that plays -------------------------------------------------------

// Saves what changed: asked for by the program once each call from the page that wrote
// a file has returned (web/page.h), and by the page itself.
export function persist() {
  if (!storage.db || !Module.FS) return;
  if (!tabs.owner) {
    refusedForOtherTab();
    return;
  }
  writeChanges();
}

// Everything saved that can be: before another tab takes the game.
async function saveEverything() {
  persist();
  await saving.idle();
}

// A tab that does not play never saves, and never plays: should its game have written
// a file all the same, the player is told that it was not saved, and the notice
// that another tab plays stays up.
function refusedForOtherTab() {
  if (!tabs.started || storage.refusedTold) return;
  const { puts, removals } = changes();
  if (puts.length === 0 && removals.length === 0) return;
  storage.refusedTold = true;
  showElsewhere(true);
  queueMicrotask(() => notice(Texts.OtherTabNotSavedNotice));
}

// The page is hidden, and may never run again (a closing tab is hidden, then goes:
// the pagehide above calls this too): the settings and a puzzle in play are kept
// once for each time the page is hidden, not once for each event that says so. A tab
// that another one took the game from saved everything as it handed over.
export const leaving = { kept: false };
export function leaveOnce() {
  if (!game.ready || leaving.kept || !tabs.owner) return;
  leaving.kept = true;
  Module._WebLeaving();
}

// --- The notice over the board -----------------------------------------------------------

export function showElsewhere(show) {
  const dialog = document.getElementById('elsewhere');
  if (show && !dialog.open) {
    closeMenus();
    dialog.showModal();
    dialog.querySelector('button').focus();
  } else if (!show && dialog.open) {
    dialog.close();
    focusBoard();
  }
}

export function setUpElsewhere() {
  const dialog = document.getElementById('elsewhere');
  dialog.addEventListener('cancel', (event) => event.preventDefault());
  dialog.querySelector('button').addEventListener('click', () => playHere());
}

// The data folder in the browser's storage. The game works on a folder in memory; this
// reads the saved files into it at start-up (and when this tab takes the game back
// from another), installs the shipped files, and saves what changed whenever the C++
// side's file seam has written a data file (PageFileWritten), the one place the page
// saves, while this tab plays (tabs.js). Saved in IndexedDB as the file system
// library's IDBFS kept them, so that the files players already have are read as they are.

import { GAME_LOG_FILE, SHIPPED_DICTIONARIES } from './constants.js';
import * as Texts from './texts.js';
import { game, notice } from './game.js';
import { Module } from './loading.js';

// Where the game's data folder is, in the program's file system.
const DATA_FOLDER = '/tarnwick/data';

// Where the fetched release files wait for the file layer to install them.
const SHIPPED_FOLDER = '/tarnwick/shipped';
const STORE_VERSION = 21;
const STORE_NAME = 'FILE_DATA';
const FILE_MODE = 0o100666;
// A save that has not ended by then is told as failed (it may still end later).
export const SAVE_PATIENCE_MS = 5000;

export const storage = {
  db: null,               // the open database, or null when the browser has none to give
  openError: null,        // why not
  confirmed: new Map(),   // name -> the bytes the storage is known to hold
  sent: new Map(),        // name -> the bytes a save under way puts (null: deletes)
  damaged: new Set(),     // names whose stored record cannot be read: never written
  tooLarge: new Set(),    // names whose record is larger than the game reads: kept as it is
  largest: 0,             // the largest data file the game reads
  reportedDamage: new Set(),
  failing: false,         // the last save failed; told once until one succeeds
  refusedTold: false,     // a save refused while another tab plays told; until this one plays
  askedToKeep: false,     // navigator.storage.persist() asked
  // The shipped files as fetched, installed again whenever this tab reads the saved ones.
  shipped: [],
};

function openStore() {
  return new Promise((resolve) => {
    let request;
    try {
      request = indexedDB.open(DATA_FOLDER, STORE_VERSION);
    } catch (error) {
      resolve({ error });
      return;
    }
    request.onupgradeneeded = () => {
      const db = request.result;
      if (!db.objectStoreNames.contains(STORE_NAME)) {
        db.createObjectStore(STORE_NAME).createIndex('timestamp', 'timestamp', { unique: false });
      }
    };
    request.onsuccess = () => resolve({ db: request.result });
    request.onerror = () => resolve({ error: request.error });
    request.onblocked = () => resolve({ error: new Error('the storage is held by an older page') });
  });
}

const keyOf = (name) => `${DATA_FOLDER}/${name}`;

// The bytes of a stored record, or null when it holds none that can be read. What
// else a record holds (its time and mode) is not needed to read it.
function bytesOf(record) {
  if (!record || typeof record !== 'object') return null;
  const contents = record.contents;
  if (contents instanceof Uint8Array) return contents;
  if (contents instanceof ArrayBuffer) return new Uint8Array(contents);
  return null;
}

function readStore() {
  return new Promise((resolve) => {
    try {
      const transaction = storage.db.transaction(STORE_NAME, 'readonly');
      const store = transaction.objectStore(STORE_NAME);
      const keys = store.getAllKeys();
      const values = store.getAll();
      transaction.oncomplete = () => resolve({ keys: keys.result, values: values.result });
      transaction.onabort = () => resolve({ error: transaction.error || new Error('the storage did not answer') });
    } catch (error) {
      resolve({ error });
    }
  });
}


// The saved files into the folder in memory, in place of whatever it held.
export async function loadStoredFiles() {
  const FS = Module.FS;
  for (const name of FS.readdir(DATA_FOLDER)) {
    if (name !== '.' && name !== '..') FS.unlink(`${DATA_FOLDER}/${name}`);
  }
  storage.confirmed.clear();
  storage.sent.clear();
  storage.refusedTold = false;
  storage.damaged.clear();
  storage.tooLarge.clear();
  if (!storage.db) return;
  // A record larger than any file the game reads is damaged. The game is given only
  // its start, one byte more than the largest it reads, which it finds too large and
  // tells as damaged in its own words; the record itself is never written.
  const largest = storage.largest = Module.ccall('WebLargestDataFile', 'number', [], []);
  const { keys, values, error } = await readStore();
  if (error) {
    storage.openError = error;
    return;
  }
  keys.forEach((key, i) => {
    if (typeof key !== 'string' || !key.startsWith(`${DATA_FOLDER}/`)) return;
    const name = key.slice(DATA_FOLDER.length + 1);
    if (!name || name.includes('/')) return;
    const bytes = bytesOf(values[i]);
    if (!bytes) {
      storage.damaged.add(name);
      return;
    }
    if (bytes.length > largest) {
      FS.writeFile(`${DATA_FOLDER}/${name}`, bytes.subarray(0, largest + 1));
      storage.tooLarge.add(name);
      return;
    }
    FS.writeFile(`${DATA_FOLDER}/${name}`, bytes);
    storage.confirmed.set(name, bytes.slice());
  });
}

// The shipped files go into the data folder through the file layer, which keeps the
// words the player added to a word list when a newer list ships.
export function installShippedFiles(files) {
  const FS = Module.FS;
  if (!FS.analyzePath(SHIPPED_FOLDER).exists) FS.mkdir(SHIPPED_FOLDER);
  for (const [name, bytes] of files) {
    if (!bytes) continue;
    FS.writeFile(`${SHIPPED_FOLDER}/${name}`, bytes);
    shippedLength.set(name, bytes.length);
  }
  Module.ccall('WebInstallShippedFiles', null, ['string', 'string'], [SHIPPED_FOLDER, DATA_FOLDER]);
}

export async function openDataFolder() {
  const FS = Module.FS;
  FS.mkdir('/tarnwick');
  FS.mkdir(DATA_FOLDER);
  FS.chdir('/tarnwick');
  const { db, error } = typeof indexedDB === 'undefined' ? { error: new Error('no IndexedDB') } : await openStore();
  storage.db = db || null;
  storage.openError = error || null;
  if (db) {
    // A newer page (a new version in another tab) asks for the database: let go.
    db.onversionchange = () => db.close();
  }
}

// --- Saving ------------------------------------------------------------------------------

// Every save compares each data file with what the storage holds: a plain loop, since
// the dictionaries are compared whole on every save at start-up.
function sameBytes(a, b) {
  if (!a || !b || a.length !== b.length) return false;
  for (let i = 0; i < a.length; i++) if (a[i] !== b[i]) return false;
  return true;
}

// What the storage will hold of a file once every save sent has ended: the bytes, or
// undefined when it will hold none.
function expected(name) {
  return storage.sent.has(name) ? storage.sent.get(name) || undefined : storage.confirmed.get(name);
}

// What differs from what the storage holds, or will once the saves sent have ended:
// files to put and names to delete.
export function changes() {
  const FS = Module.FS;
  const puts = [];
  const present = new Set();
  for (const name of FS.readdir(DATA_FOLDER)) {
    if (name === '.' || name === '..' || name.endsWith('.tmp') || storage.damaged.has(name)) continue;
    if (storage.tooLarge.has(name)) {
      // Still the start it was given: the record stays. A file the game wrote itself
      // (the player emptied the log) is saved like any other.
      if (FS.stat(`${DATA_FOLDER}/${name}`).size === storage.largest + 1) continue;
      storage.tooLarge.delete(name);
    }
    let bytes;
    try {
      bytes = FS.readFile(`${DATA_FOLDER}/${name}`);
    } catch (error) {
      continue;
    }
    present.add(name);
    if (!sameBytes(expected(name), bytes)) puts.push([name, bytes]);
  }
  const stored = new Set([...storage.confirmed.keys(), ...storage.sent.keys()]);
  const removals = [...stored].filter((name) => !present.has(name) && expected(name) !== undefined);
  return { puts, removals };
}

// Saves run in the order they were sent, one transaction each (the storage keeps
// that order), and each is sent at once rather than after the one before it: a tab
// closed a moment after a save has asked for it keeps it.
export const saving = {
  running: 0,   // saves sent that have not ended
  waiters: [],
  idle() {
    return this.running ? new Promise((resolve) => this.waiters.push(resolve)) : Promise.resolve();
  },
  ended() {
    this.running -= 1;
    if (this.running === 0) for (const resolve of this.waiters.splice(0)) resolve();
  },
};

// One transaction with every change. Chromium tells a full quota only as an abort,
// so that ends a save as surely as an error does; what an ended save did not store is
// sent again with the next.
export function writeChanges() {
  const { puts, removals } = changes();
  if (puts.length === 0 && removals.length === 0) return;
  saving.running += 1;
  let told = false;
  const tell = (error) => {
    if (told) return;
    told = true;
    clearTimeout(patience);
    saving.ended();
    if (error) {
      reportStorageFailure();
    } else {
      storage.failing = false;
      askToKeep();
    }
  };
  const patience = setTimeout(() => tell(new Error('the storage did not answer')), SAVE_PATIENCE_MS);
  // Each file's entry in storage.sent is this save's until a later save sends the file again.
  const mine = new Map();
  for (const [name, bytes] of puts) mine.set(name, bytes);
  for (const name of removals) mine.set(name, null);
  for (const [name, value] of mine) storage.sent.set(name, value);
  const settle = (stored) => {
    for (const [name, value] of mine) {
      if (stored) {
        if (value) storage.confirmed.set(name, value);
        else storage.confirmed.delete(name);
      }
      if (storage.sent.has(name) && storage.sent.get(name) === value) storage.sent.delete(name);
    }
  };
  let transaction = null;
  try {
    transaction = storage.db.transaction(STORE_NAME, 'readwrite');
    const store = transaction.objectStore(STORE_NAME);
    for (const [name, bytes] of puts) store.put({ timestamp: new Date(), mode: FILE_MODE, contents: bytes }, keyOf(name));
    for (const name of removals) store.delete(keyOf(name));
    transaction.oncomplete = () => {
      settle(true);
      tell(null);
    };
    transaction.onabort = () => {
      settle(false);
      tell(transaction.error || new Error('the save was cut off'));
    };
    if (transaction.commit) transaction.commit();
  } catch (error) {
    try {
      if (transaction) transaction.abort();
    } catch (ignored) { /* already ended */ }
    settle(false);
    // Told once the page's call into the game has returned, as an abort is.
    queueMicrotask(() => tell(error));
  }
}

function reportStorageFailure() {
  if (storage.failing) return;
  storage.failing = true;
  notice(Texts.StorageFailedNotice);
}

// The browser may clear a site's data when its disk runs short; once the player has
// something worth keeping (a solved puzzle's line, an added word), ask it not to.
function askToKeep() {
  if (storage.askedToKeep || !game.ready || !navigator.storage || !navigator.storage.persist) return;
  const log = storage.confirmed.get(GAME_LOG_FILE);
  const added = SHIPPED_DICTIONARIES.some((name) => {
    const stored = storage.confirmed.get(name);
    const shipped = shippedLength.get(name);
    return stored && shipped !== undefined && stored.length > shipped;
  });
  if (!(log && log.length > 0) && !added) return;
  storage.askedToKeep = true;
  navigator.storage.persist().catch(() => {});
}

// How long each shipped word list is, to tell a word the player added.
const shippedLength = new Map();

// What start-up (or taking the game back) tells the player about the storage.
export function reportStorage() {
  if (!storage.db) {
    notice(Texts.StorageOffNotice);
    return;
  }
  const damaged = [...storage.damaged].filter((name) => !storage.reportedDamage.has(name));
  if (damaged.length === 0) return;
  for (const name of damaged) storage.reportedDamage.add(name);
  notice(Texts.StorageDamagedBefore + damaged.join(', ') + Texts.StorageDamagedAfter);
}

// The data folder in the browser's storage: the shipped files installed into it,
// read back at start-up, and saved when the C++ side's file seam has written a
// data file (PagePersist), the one place the page saves.

// Where the game's data folder is, in the program's file system; the page mounts
// the browser's storage there.
const DATA_FOLDER = '/tarnwick/data';

// Where the data folder records how long each shipped dictionary was when it was
// installed, so that a newer list keeps the words the player added after it.
const SHIPPED_RECORD = DATA_FOLDER + '/shipped.json';

const storage = {
  primary: true,  // this tab owns the saved files
  failed: false,
};

// Resolves with null, or with the error when the browser's storage failed or did
// not answer at all.
function syncFiles(populate) {
  return new Promise((resolve) => {
    let settled = false;
    const finish = (error) => {
      if (settled) return;
      settled = true;
      clearTimeout(timer);
      resolve(error || null);
    };
    const timer = setTimeout(() => finish(new Error('the storage did not answer')), 15000);
    try {
      Module.FS.syncfs(populate, finish);
    } catch (error) {
      finish(error);
    }
  });
}

// Saves run one after another; a save asked for while one runs follows it.
const saving = {
  running: false,
  again: false,
  waiters: [],
  idle() {
    return this.running ? new Promise((resolve) => this.waiters.push(resolve)) : Promise.resolve();
  },
};

function persist() {
  if (!storage.primary || !Module.FS) return;
  if (saving.running) {
    saving.again = true;
    return;
  }
  saving.running = true;
  syncFiles(false).then((error) => {
    saving.running = false;
    if (error) reportStorageFailure();
    if (saving.again) {
      saving.again = false;
      persist();
      return;
    }
    const waiters = saving.waiters.splice(0);
    for (const resolve of waiters) resolve();
  });
}

function reportStorageFailure() {
  if (storage.failed) return;
  storage.failed = true;
  notice(Texts.StorageFailedNotice);
}

// One tab owns the saved files. A second tab plays, but saves nothing, so that it
// cannot overwrite the first one's game log.
function claimStorage() {
  if (!navigator.locks) return Promise.resolve(true);
  return new Promise((resolve) => {
    const controller = new AbortController();
    // A reload of this same tab lets go of the lock a moment after it asks again.
    const wait = setTimeout(() => controller.abort(), 1500);
    navigator.locks.request('tarnwick-data-folder', { signal: controller.signal }, () => {
      clearTimeout(wait);
      resolve(true);
      return new Promise(() => {});  // held for the life of the page
    }).catch(() => resolve(false));
  });
}

function readFile(path) {
  try {
    return Module.FS.readFile(path);
  } catch (error) {
    return null;
  }
}

// The shipped files go into the saved data folder. A dictionary the player has
// added to is kept; when a newer list ships, the words added after the old one
// follow the new one.
function installShippedFiles(files) {
  const FS = Module.FS;
  let record = {};
  const recordBytes = readFile(SHIPPED_RECORD);
  if (recordBytes) {
    try { record = JSON.parse(new TextDecoder().decode(recordBytes)); } catch (error) { record = {}; }
  }
  for (const [name, bytes] of files) {
    if (!bytes) continue;
    const path = `${DATA_FOLDER}/${name}`;
    if (SHIPPED_TEXTS.includes(name)) {
      FS.writeFile(path, bytes);
      continue;
    }
    const current = readFile(path);
    const installedLength = record[name];
    if (current && installedLength === bytes.length) continue;
    let added = new Uint8Array(0);
    if (current && typeof installedLength === 'number' && current.length > installedLength) {
      added = current.subarray(installedLength);
    } else if (current && installedLength === undefined && current.length > bytes.length) {
      added = current.subarray(bytes.length);
    }
    const whole = new Uint8Array(bytes.length + added.length);
    whole.set(bytes);
    whole.set(added, bytes.length);
    FS.writeFile(path, whole);
    record[name] = bytes.length;
  }
  FS.writeFile(SHIPPED_RECORD, JSON.stringify(record));
}

async function openDataFolder() {
  const FS = Module.FS;
  FS.mkdir('/tarnwick');
  FS.mkdir(DATA_FOLDER);
  FS.mount(FS.filesystems.IDBFS, {}, DATA_FOLDER);
  const [owner, files] = await Promise.all([claimStorage(), shippedFiles]);
  storage.primary = owner;
  const error = await syncFiles(true);
  if (error) storage.failed = true;  // nothing could be read: start afresh
  installShippedFiles(files);
  // The page's own write; every later one is the C++ side's, which asks for its save.
  persist();
  FS.chdir('/tarnwick');
}

// What start-up tells the player about the storage once the game is on screen.
function reportStorageAtStart() {
  if (!storage.primary) {
    notice('Tarnwick is open in another tab or window. This one will not save its game log, ' +
      'options or added words, so that it cannot overwrite what the other saves.\n' +
      'Close the other one and reload this page to save here.');
  } else if (storage.failed) {
    storage.failed = false;
    reportStorageFailure();
  }
}

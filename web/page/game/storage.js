// The data folder in the browser's storage: the shipped files installed into it,
// read back at start-up, and saved when the C++ side's file seam has written a
// data file (PagePersist), the one place the page saves.

// Where the fetched release files wait for the file layer to install them.
const SHIPPED_FOLDER = '/tarnwick/shipped';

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
  notice("Tarnwick could not save your game log, options and added words in this browser: " +
    "its storage is full or switched off (as in a private window).\n" +
    "What was saved before is kept, and this page goes on with your changes until you close it.");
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

// The shipped files go into the saved data folder through the file layer, which
// keeps the words the player added to a word list when a newer list ships.
function installShippedFiles(files) {
  const FS = Module.FS;
  FS.mkdir(SHIPPED_FOLDER);
  for (const [name, bytes] of files) {
    if (bytes) FS.writeFile(`${SHIPPED_FOLDER}/${name}`, bytes);
  }
  Module.ccall('WebInstallShippedFiles', null, ['string', 'string'], [SHIPPED_FOLDER, DATA_FOLDER]);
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

// The page around the game: the canvas the C++ side draws on, the menus, dialogs and
// keys, the sounds, and the data folder kept in the browser's storage. The rules of
// the game and of every dialog live in the C++ side (Module._Web... calls).
'use strict';

(function () {
  performance.mark('tarnwick-start');

  // Each bitmap's rectangle in sprites.png, in the order of the C++ Sprite list.
  const SPRITES = /*SPRITES*/[];
  const PICTURE_WIDTH = 662;
  const PICTURE_HEIGHT = 461;
  const BACK_WIDTH = 662;
  const BACK_HEIGHT = 490;
  const DATA_FOLDER = '/tarnwick/data';
  const SHIPPED_DICTIONARIES = ['dic3.dat', 'dic4.dat', 'dic5.dat', 'dic6.dat', 'dic7.dat', 'dic8.dat'];
  const SHIPPED_TEXTS = ['qpi.txt'];
  // Where the fetched release files wait for the file layer to install them.
  const SHIPPED_FOLDER = '/tarnwick/shipped';
  const SOUNDS = {
    701: 'PuzzleSolved', 702: 'SolveRequested', 703: 'KeyWordComplete',
    704: 'StartUp', 705: 'OptionsAccepted', 706: 'NotInDictionary',
  };
  const Command = {
    NewPuzzle: 200, PauseResume: 201, SolvePuzzle: 202, Options: 203, Exit: 204, Help: 205,
    About: 206, ContactEmail: 207, ContactWeb: 208, ViewLog: 209, ExtendDictionary: 212,
    QuickPlay: 213,
  };
  const FUNCTION_KEYS = {
    F1: Command.NewPuzzle, F2: Command.PauseResume, F3: Command.Options,
    F4: Command.SolvePuzzle, F5: Command.ViewLog, F8: Command.ExtendDictionary,
  };
  const KEYS = { Backspace: 8, End: 35, Home: 36, ArrowLeft: 37, ArrowUp: 38, ArrowRight: 39, ArrowDown: 40 };
  const Msg = { OkCancel: 0x1, YesNo: 0x4, IconStop: 0x10, IconExclamation: 0x30 };
  const Answer = { Ok: 1, Cancel: 2, Yes: 6, No: 7 };

  // Every fetch asks the server (or the service worker) whether the file changed: a
  // server that sends no Cache-Control would leave the HTTP cache's old copy in use
  // beside a new page.
  const fetchFresh = (name) => fetch(name, { cache: 'no-cache' });

  // Everything the page needs is asked for at once; the first picture needs only the
  // program and the bitmaps.
  const wasmResponse = fetchFresh('tarnwick.wasm');
  // Compiled while the program's script is still on its way.
  const wasmModule = wasmResponse.then((response) => {
    if (!response.ok) throw new Error(`tarnwick.wasm: ${response.status}`);
    // A server that does not name the type application/wasm gets the slower way.
    return WebAssembly.compileStreaming(response.clone())
      .catch(() => response.arrayBuffer().then((bytes) => WebAssembly.compile(bytes)));
  });
  const spriteSheet = fetchFresh('sprites.png')
    .then((response) => response.blob())
    .then((blob) => createImageBitmap(blob, { colorSpaceConversion: 'none' }))
    .then((bitmap) => {
      performance.mark('tarnwick-sprites');
      return bitmap;
    });
  // The data files wait until the program and the bitmaps are on their way, which
  // the first picture needs; a browser opens only a few connections at a time.
  const firstNeeds = Promise.all([wasmResponse, spriteSheet]).catch(() => {});
  const shippedFiles = firstNeeds.then(() => Promise.all([...SHIPPED_DICTIONARIES, ...SHIPPED_TEXTS].map((name) =>
    fetchFresh('data/' + name)
      .then((response) => (response.ok ? response.arrayBuffer() : null))
      .then((bytes) => [name, bytes ? new Uint8Array(bytes) : null], () => [name, null]))));
  const domReady = new Promise((resolve) => {
    if (document.readyState !== 'loading') resolve();
    else document.addEventListener('DOMContentLoaded', resolve, { once: true });
  });
  let runtimeReady;
  const runtime = new Promise((resolve) => { runtimeReady = resolve; });

  const Module = (window.Module = {
    instantiateWasm(imports, receive) {
      wasmModule.then((module) => WebAssembly.instantiate(module, imports))
        .then((instance) => receive(instance), cannotStart);
      return {};
    },
    onRuntimeInitialized() {
      performance.mark('tarnwick-runtime');
      runtimeReady();
    },
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
  });

  // --- The canvas ---------------------------------------------------------------

  let canvas = null;
  let picture = null;
  let backBuffer = null;
  let back = null;
  let sheet = null;
  let scale = 1;  // device pixels per picture pixel
  let drawnOnce = false;

  // A rectangle of the picture in device pixels; neighbouring rectangles share their
  // edges whatever the scale, so nothing is blended across a seam.
  function device(x, y, width, height) {
    const left = Math.round(x * scale);
    const top = Math.round(y * scale);
    return [left, top, Math.round((x + width) * scale) - left, Math.round((y + height) * scale) - top];
  }

  function surfaceOf(surface) { return surface === 1 ? back : picture; }

  // The largest whole multiple of the picture that fits the window (smaller screens
  // get a fraction), drawn at the screen's own pixel density.
  function fitCanvas() {
    const chrome = document.getElementById('window');
    const stage = document.getElementById('stage');
    const other = chrome.getBoundingClientRect().height - stage.getBoundingClientRect().height;
    const narrow = document.documentElement.clientWidth <= 700;
    const availableWidth = Math.max(200, document.documentElement.clientWidth - (narrow ? 0 : 18));
    const availableHeight = Math.max(150, window.innerHeight - other - 28);
    let zoom = Math.min(availableWidth / PICTURE_WIDTH, availableHeight / PICTURE_HEIGHT);
    zoom = zoom >= 1 ? Math.floor(zoom) : zoom;
    const ratio = window.devicePixelRatio || 1;
    let newScale = zoom * ratio;
    if (Math.abs(newScale - Math.round(newScale)) < 0.01) newScale = Math.round(newScale);
    canvas.style.width = `${PICTURE_WIDTH * zoom}px`;
    canvas.style.height = `${PICTURE_HEIGHT * zoom}px`;
    if (newScale === scale && canvas.width === Math.round(PICTURE_WIDTH * scale) && drawnOnce) return false;
    scale = newScale;
    canvas.width = Math.round(PICTURE_WIDTH * scale);
    canvas.height = Math.round(PICTURE_HEIGHT * scale);
    backBuffer.width = Math.round(BACK_WIDTH * scale);
    backBuffer.height = Math.round(BACK_HEIGHT * scale);
    for (const context of [picture, back]) {
      context.imageSmoothingEnabled = false;
    }
    return true;
  }

  function refit() {
    if (!sheet || !drawnOnce) return;
    if (fitCanvas()) Module._WebRepaint(1);
  }

  // --- What the C++ side calls ---------------------------------------------------

  let timer = null;
  let ended = false;
  let ready = false;
  let helpWindow = null;

  const tarnwick = (window.tarnwick = {
    blit(surface, sprite, sx, sy, width, height, x, y) {
      const place = SPRITES[sprite];
      const [left, top, w, h] = device(x, y, width, height);
      surfaceOf(surface).drawImage(sheet, place[0] + sx, place[1] + sy, width, height, left, top, w, h);
    },
    fill(surface, x, y, width, height, rgb) {
      const context = surfaceOf(surface);
      context.fillStyle = '#' + rgb.toString(16).padStart(6, '0');
      context.fillRect(...device(x, y, width, height));
    },
    copyBackBuffer(x, y, width, height) {
      const rect = device(x, y, width, height);
      picture.drawImage(backBuffer, ...rect, ...rect);
    },
    // The clock font: bold Arial of a 17-pixel cell, its cell centred on the
    // rectangle as DrawText centres one line, clipped to the rectangle.
    clockText(left, top, right, bottom, text) {
      const rect = device(left, top, right - left, bottom - top);
      const cellTop = top + Math.trunc((bottom - top - 17) / 2);
      picture.save();
      picture.beginPath();
      picture.rect(...rect);
      picture.clip();
      picture.font = `bold ${(15.2 * scale).toFixed(2)}px Arial, "Liberation Sans", Helvetica, sans-serif`;
      picture.fillStyle = '#ffff00';
      picture.textAlign = 'center';
      picture.textBaseline = 'alphabetic';
      picture.fillText(text, ((left + right) / 2) * scale, (cellTop + 14) * scale);
      picture.restore();
    },
    setTitle(text) {
      document.title = text;
      // The Windows title pushes a notice to the right with spaces.
      const parts = /^(\S.*?) {2,}(.*)$/.exec(text) || [text, text, ''];
      document.getElementById('message-left').textContent = parts[1];
      document.getElementById('message-right').textContent = parts[2];
    },
    setStatus(text) {
      const status = document.getElementById('status');
      if (status.textContent !== text) status.textContent = text;
    },
    setCommandEnabled(command, enabled) {
      for (const element of document.querySelectorAll(`[data-command="${command}"]`)) {
        element.disabled = !enabled;
        element.setAttribute('aria-disabled', String(!enabled));
      }
    },
    startTimer(period) {
      tarnwick.stopTimer();
      timer = setInterval(() => Module._WebTick(), period);
    },
    stopTimer() {
      if (timer !== null) clearInterval(timer);
      timer = null;
    },
    playSound(id) { sounds.play(id); },
    stopSounds() { sounds.stop(); },
    openDialog(command) { openDialog(command); },
    message(text, caption, flags) {
      showBox(text, caption, flags).then(() => Module._WebModalClosed());
    },
    showHelp() {
      if (helpWindow && !helpWindow.closed) {
        helpWindow.focus();
        return;
      }
      helpWindow = window.open('help.html', 'tarnwick-help');
    },
    closeHelp() {
      if (helpWindow && !helpWindow.closed) helpWindow.close();
      helpWindow = null;
    },
    end(reason) {
      ended = true;
      tarnwick.stopTimer();
      sounds.stop();
      document.body.classList.add('ended');
      for (const element of document.querySelectorAll('[data-command], #keys button')) {
        element.disabled = true;
      }
      tarnwick.setTitle(reason === 'fatal' ? 'Tarnwick has stopped.' : 'Tarnwick has ended.');
      tarnwick.setStatus('Reload the page to play again.');
      persist();
      if (reason !== 'fatal') window.close();
    },
    persist() { persist(); },

    // For the tests and the benchmark.
    saved() { return saving.idle(); },
    isReady() { return ready; },
    clockRunning() { return timer !== null; },
    scale() { return scale; },
  });

  // --- Sounds -----------------------------------------------------------------------

  // The cues come from the same WAV data as the Windows program. Browsers allow sound
  // only after a key press or a click: until then a cue is simply not heard.
  const sounds = {
    context: null,
    buffers: {},
    bytes: null,
    playing: null,
    fetchAll() {
      if (!this.bytes) {
        this.bytes = Promise.all(Object.entries(SOUNDS).map(([id, name]) =>
          fetchFresh(`sounds/${name}.wav`).then((r) => r.arrayBuffer()).then((data) => [id, data], () => [id, null])));
      }
      return this.bytes;
    },
    unlock() {
      if (this.context) {
        if (this.context.state === 'suspended') this.context.resume().catch(() => {});
        return;
      }
      const AudioContext = window.AudioContext || window.webkitAudioContext;
      if (!AudioContext) return;
      try {
        this.context = new AudioContext();
      } catch (error) {
        return;
      }
      this.fetchAll().then((all) => {
        for (const [id, data] of all) {
          if (!data) continue;
          this.context.decodeAudioData(data.slice(0)).then((buffer) => { this.buffers[id] = buffer; }, () => {});
        }
      });
    },
    // One cue at a time: a new one cuts off the one that plays.
    play(id) {
      this.stop();
      const buffer = this.buffers[id];
      if (!this.context || !buffer || this.context.state !== 'running') return;
      const source = this.context.createBufferSource();
      source.buffer = buffer;
      source.connect(this.context.destination);
      source.onended = () => { if (this.playing === source) this.playing = null; };
      source.start();
      this.playing = source;
      this.lastPlayed = Number(id);
    },
    stop() {
      if (this.playing) {
        try { this.playing.stop(); } catch (error) { /* already over */ }
        this.playing = null;
      }
    },
  };
  tarnwick.sounds = sounds;

  // --- The data folder in the browser's storage ---------------------------------------

  let primary = true;
  let storageFailed = false;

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
    if (!primary || !Module.FS) return;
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
    if (storageFailed) return;
    storageFailed = true;
    notice("Tarnwick could not save your game log, options and added words in this browser: " +
      "its storage is full or switched off (as in a private window).\n" +
      "What was saved before is kept, and this page goes on with your changes until you close it.");
  }

  // A notice through the game, so that the clocks stand still while it is open.
  function notice(text) {
    Module.ccall('WebNotice', null, ['string'], [text]);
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
    primary = owner;
    const error = await syncFiles(true);
    if (error) storageFailed = true;  // nothing could be read: start afresh
    installShippedFiles(files);
    FS.chdir('/tarnwick');
  }

  // --- Dialogs -------------------------------------------------------------------------

  // A message box: the caption, the text, an icon and its buttons. Resolves with the
  // answer; Escape answers Cancel, or OK when OK is the only button.
  function showBox(text, caption, flags) {
    return new Promise((resolve) => {
      const kind = flags & 0xf;
      const buttons = kind === Msg.YesNo ? [['Yes', Answer.Yes], ['No', Answer.No]]
        : kind === Msg.OkCancel ? [['OK', Answer.Ok], ['Cancel', Answer.Cancel]]
          : [['OK', Answer.Ok]];
      const escapeAnswer = kind === Msg.YesNo ? null : kind === Msg.OkCancel ? Answer.Cancel : Answer.Ok;
      const icon = (flags & 0xf0) === Msg.IconStop ? 'stop' : (flags & 0xf0) === Msg.IconExclamation ? 'exclamation' : '';
      const dialog = document.createElement('dialog');
      dialog.className = 'message-box';
      const id = `box-${Math.random().toString(36).slice(2)}`;
      dialog.setAttribute('role', 'alertdialog');
      dialog.setAttribute('aria-labelledby', `${id}-caption`);
      dialog.setAttribute('aria-describedby', `${id}-text`);
      dialog.innerHTML = `<div class="caption"><h2 id="${id}-caption"></h2></div>
        <div class="dialog-body"><span class="box-icon ${icon}" aria-hidden="true">${icon === 'stop' ? '&#215;' : icon ? '!' : ''}</span>
        <p id="${id}-text"></p></div><div class="buttons"></div>`;
      dialog.querySelector('h2').textContent = caption;
      dialog.querySelector('p').textContent = text;
      const row = dialog.querySelector('.buttons');
      let answered = false;
      const answer = (value) => {
        if (answered) return;
        answered = true;
        dialog.close();
        dialog.remove();
        resolve(value);
      };
      buttons.forEach(([label, value], index) => {
        const button = document.createElement('button');
        button.type = 'button';
        button.textContent = label;
        if (index === 0) {
          button.className = 'default';
          button.autofocus = true;
        }
        button.addEventListener('click', () => answer(value));
        row.appendChild(button);
      });
      dialog.addEventListener('cancel', (event) => {
        event.preventDefault();
        if (escapeAnswer !== null) answer(escapeAnswer);
      });
      document.body.appendChild(dialog);
      dialog.showModal();
      row.firstChild.focus();
    });
  }
  tarnwick.showBox = showBox;

  function anyDialogOpen() {
    return document.querySelector('dialog[open]') !== null;
  }

  // A dialog of the page: its buttons by value; Escape and the close box act as the
  // one named, and Enter outside a button or a text box as the default one.
  function runDialog(dialog, actions, escapeAction, enterAction) {
    const closers = [];
    const act = (value, event) => {
      if (event) event.preventDefault();
      const action = actions[value];
      if (action) action();
    };
    const onClick = (event) => {
      const button = event.target.closest('button[value]');
      if (button && dialog.contains(button) && !button.disabled) act(button.value, event);
    };
    const onCancel = (event) => act(escapeAction, event);
    const onKey = (event) => {
      if (event.key !== 'Enter' || !enterAction || event.target.closest('dialog') !== dialog) return;
      // A read-only text box passes Enter on to the default button, as in Windows.
      if (event.target.tagName === 'BUTTON' || (event.target.tagName === 'TEXTAREA' && !event.target.readOnly)) return;
      act(enterAction, event);
    };
    const onSubmit = (event) => event.preventDefault();
    dialog.addEventListener('click', onClick);
    dialog.addEventListener('cancel', onCancel);
    dialog.addEventListener('keydown', onKey);
    dialog.addEventListener('submit', onSubmit);
    closers.push(() => {
      dialog.removeEventListener('click', onClick);
      dialog.removeEventListener('cancel', onCancel);
      dialog.removeEventListener('keydown', onKey);
      dialog.removeEventListener('submit', onSubmit);
    });
    dialog.showModal();
    return () => {
      for (const close of closers) close();
      dialog.close();
    };
  }

  // Closing a dialog of a command: the clocks may run again, and what it wrote is saved.
  function finishCommand(close) {
    close();
    Module._WebModalClosed();
    persist();
    focusBoard();
  }

  function text(which) {
    return Module.ccall('WebText', 'string', ['number'], [which]);
  }

  function openOptions() {
    const dialog = document.getElementById('options');
    const form = dialog.querySelector('form');
    form.dictionary.checked = Module._WebOptionsOpened(0) !== 0;
    form.sound.checked = Module._WebOptionsOpened(1) !== 0;
    form.quit.checked = Module._WebOptionsOpened(2) !== 0;
    const size = String(Module._WebOptionsOpened(3));
    const range = `${Module._WebOptionsOpened(4)}-${Module._WebOptionsOpened(5)}`;
    for (const radio of form.querySelectorAll('input[name="size"]')) radio.checked = radio.value === size;
    for (const radio of form.querySelectorAll('input[name="range"]')) radio.checked = radio.value === range;
    const close = runDialog(dialog, {
      accept() {
        const chosenSize = form.querySelector('input[name="size"]:checked');
        // The first checked range in the order the Windows dialog reads them.
        const chosenRange = form.querySelector('input[name="range"]:checked');
        const [shortest, longest] = chosenRange ? chosenRange.value.split('-').map(Number) : [0, 0];
        Module._WebOptionsAccepted(form.dictionary.checked ? 1 : 0, form.sound.checked ? 1 : 0,
          form.quit.checked ? 1 : 0, chosenSize ? Number(chosenSize.value) : 0, shortest, longest);
        finishCommand(close);
      },
      cancel() { finishCommand(close); },
    }, 'cancel', 'accept');
    dialog.querySelector('button.default').focus();
  }

  function openDictionary() {
    const dialog = document.getElementById('dictionary');
    const input = document.getElementById('dictionary-word');
    input.value = '';
    const upper = () => {
      const at = input.selectionStart;
      // Only a to z: any other letter's capital may be other letters (ß is SS).
      input.value = input.value.replace(/[a-z]+/g, (letters) => letters.toUpperCase());
      input.setSelectionRange(at, at);
    };
    input.addEventListener('input', upper);
    let busy = false;
    const close = runDialog(dialog, {
      async add() {
        if (busy) return;
        busy = true;
        const message = Module.ccall('WebAddWord', 'string', ['string'], [input.value]);
        persist();
        if (message) await showBox(message, 'Tarnwick', Msg.IconExclamation);
        input.value = '';
        input.focus();
        busy = false;
      },
      close() {
        if (busy) return;
        input.removeEventListener('input', upper);
        Module._WebCloseDictionary();
        finishCommand(close);
      },
    }, 'close', 'add');
    input.focus();
  }

  function openLog() {
    const dialog = document.getElementById('log');
    const box = document.getElementById('log-text');
    box.value = Module.ccall('WebLogText', 'string', [], []);
    document.getElementById('log-caption').textContent = Module.ccall('WebLogCaption', 'string', [], []);
    let busy = false;
    const close = runDialog(dialog, {
      ok() { if (!busy) finishCommand(close); },
      async clear() {
        if (busy) return;
        busy = true;
        const answer = await showBox(text(7), 'Tarnwick', Msg.YesNo);
        if (answer === Answer.Yes) Module._WebClearLog();
        finishCommand(close);
      },
    }, 'ok', 'ok');
    box.focus();
    box.setSelectionRange(0, 0);
    box.scrollTop = 0;
  }

  function openQuickPlay() {
    const dialog = document.getElementById('quick');
    const box = document.getElementById('quick-text');
    box.value = Module.ccall('WebQuickPlayText', 'string', [], []);
    const close = runDialog(dialog, { ok() { finishCommand(close); } }, 'ok', 'ok');
    box.focus();
    box.setSelectionRange(0, 0);
    box.scrollTop = 0;
  }

  function openAbout() {
    const dialog = document.getElementById('about');
    document.getElementById('about-name').textContent = text(0);
    document.getElementById('about-copyright').textContent = text(1);
    document.getElementById('about-web').textContent = text(2);
    const logo = dialog.querySelector('img');
    if (!logo.src) logo.src = logo.dataset.src;
    const close = runDialog(dialog, { ok() { finishCommand(close); } }, 'ok', 'ok');
    dialog.querySelector('button.default').focus();
  }

  async function openContact(command) {
    const email = command === Command.ContactEmail;
    const answer = await showBox(text(email ? 4 : 5), 'Tarnwick', Msg.OkCancel);
    if (answer === Answer.Ok) window.open(email ? `mailto:${text(3)}` : text(2), '_blank', 'noopener');
    Module._WebModalClosed();
    focusBoard();
  }

  async function askToQuit() {
    const answer = await showBox(text(6), 'Tarnwick', Msg.YesNo);
    if (answer === Answer.Yes) Module._WebQuit();
    Module._WebModalClosed();
  }

  function openDialog(command) {
    closeMenus();
    switch (command) {
      case Command.Options: openOptions(); break;
      case Command.ExtendDictionary: openDictionary(); break;
      case Command.ViewLog: openLog(); break;
      case Command.QuickPlay: openQuickPlay(); break;
      case Command.About: openAbout(); break;
      case Command.ContactEmail:
      case Command.ContactWeb: openContact(command); break;
      case Command.Exit: askToQuit(); break;
      default: Module._WebModalClosed(); break;
    }
  }

  // --- Menus ------------------------------------------------------------------------------

  function menuOf(title) { return document.getElementById(title.getAttribute('aria-controls')); }

  function closeMenus() {
    for (const title of document.querySelectorAll('[aria-haspopup="menu"]')) {
      title.setAttribute('aria-expanded', 'false');
      menuOf(title).hidden = true;
    }
  }

  function openMenu(title, focusFirst) {
    const isTop = title.classList.contains('menu-title');
    if (isTop) closeMenus();
    title.setAttribute('aria-expanded', 'true');
    const items = menuOf(title);
    items.hidden = false;
    if (focusFirst) {
      const first = items.querySelector(':scope > button:not(:disabled), :scope > .submenu > button');
      if (first) first.focus();
    }
  }

  function menuItems(menu) {
    return [...menu.querySelectorAll(':scope > button, :scope > .submenu > button')];
  }

  function runCommand(command) {
    closeMenus();
    focusBoard();
    if (ready && !ended) Module._WebCommand(command);
  }

  function setUpMenus() {
    const titles = [...document.querySelectorAll('.menu-title')];
    for (const title of titles) {
      title.addEventListener('click', () => {
        if (title.getAttribute('aria-expanded') === 'true') closeMenus();
        else openMenu(title, false);
      });
      title.addEventListener('pointerenter', () => {
        if (titles.some((t) => t !== title && t.getAttribute('aria-expanded') === 'true')) openMenu(title, false);
      });
      title.addEventListener('keydown', (event) => {
        if (event.key === 'ArrowDown' || event.key === 'Enter' || event.key === ' ') {
          event.preventDefault();
          openMenu(title, true);
        } else if (event.key === 'ArrowRight' || event.key === 'ArrowLeft') {
          event.preventDefault();
          const next = titles[(titles.indexOf(title) + (event.key === 'ArrowRight' ? 1 : titles.length - 1)) % titles.length];
          next.focus();
          if (title.getAttribute('aria-expanded') === 'true') openMenu(next, false);
        }
      });
    }
    const contact = document.getElementById('menu-contact');
    contact.addEventListener('click', () => openMenu(contact, true));
    contact.addEventListener('pointerenter', () => openMenu(contact, false));
    for (const menu of document.querySelectorAll('.menu-items')) {
      menu.addEventListener('keydown', (event) => {
        const items = menuItems(menu).filter((item) => !item.disabled);
        const at = items.indexOf(document.activeElement);
        if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
          event.preventDefault();
          event.stopPropagation();
          const step = event.key === 'ArrowDown' ? 1 : items.length - 1;
          items[(at + step) % items.length].focus();
        } else if (event.key === 'ArrowRight' && document.activeElement === contact) {
          event.preventDefault();
          event.stopPropagation();
          openMenu(contact, true);
        } else if (event.key === 'Escape' || event.key === 'ArrowLeft') {
          event.preventDefault();
          event.stopPropagation();
          const owner = document.querySelector(`[aria-controls="${menu.id}"]`);
          owner.setAttribute('aria-expanded', 'false');
          menu.hidden = true;
          owner.focus();
        }
      });
    }
    for (const element of document.querySelectorAll('[data-command]')) {
      element.addEventListener('click', () => runCommand(Number(element.dataset.command)));
    }
    document.addEventListener('pointerdown', (event) => {
      if (!event.target.closest('#menubar')) closeMenus();
    });
    document.getElementById('contact-email').textContent = text(3);
    document.getElementById('contact-web').textContent = text(2);
  }

  // --- Input ----------------------------------------------------------------------------

  function focusBoard() {
    if (canvas && !anyDialogOpen()) canvas.focus({ preventScroll: true });
  }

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

  function onKeyDown(event) {
    sounds.unlock();
    if (!ready || ended || anyDialogOpen() || event.ctrlKey || event.altKey || event.metaKey) return;
    const inMenu = event.target.closest && event.target.closest('#bar, #keys');
    if (event.key in FUNCTION_KEYS) {
      event.preventDefault();
      runCommand(FUNCTION_KEYS[event.key]);
      return;
    }
    if (event.key === 'Escape') {
      closeMenus();
      return;
    }
    // Enter and Space on a focused button belong to the button.
    if (inMenu && (event.key === 'Enter' || event.key === ' ' || event.key.startsWith('Arrow'))) return;
    let handled = true;
    if (event.key === 'Enter') Module._WebCharacter(13);
    else if (event.key === ' ') Module._WebCharacter(32);
    else if (/^[a-zA-Z]$/.test(event.key)) Module._WebCharacter(event.key.charCodeAt(0));
    else if (event.key in KEYS) Module._WebKeyDown(KEYS[event.key]);
    else handled = false;
    if (handled) {
      event.preventDefault();
      markFrame(event.timeStamp);
      if (event.key === 'Enter') persist();
    }
  }

  function pictureCoordinates(event) {
    const box = canvas.getBoundingClientRect();
    return [Math.floor(((event.clientX - box.left) * PICTURE_WIDTH) / box.width),
      Math.floor(((event.clientY - box.top) * PICTURE_HEIGHT) / box.height)];
  }

  function showKeys(show) {
    document.getElementById('keys').hidden = !show;
    document.getElementById('keyboard-toggle').setAttribute('aria-pressed', String(show));
    refit();
  }

  function setUpInput() {
    document.addEventListener('keydown', onKeyDown);
    document.addEventListener('pointerdown', () => sounds.unlock(), true);
    canvas.addEventListener('pointermove', (event) => {
      if (ready && !anyDialogOpen()) Module._WebPointer(...pictureCoordinates(event));
    });
    canvas.addEventListener('pointerleave', () => { if (ready) Module._WebPointerLeft(); });
    canvas.addEventListener('pointerup', (event) => {
      if (!ready || ended || anyDialogOpen()) return;
      if (event.pointerType === 'touch' || event.pointerType === 'pen') {
        if (document.getElementById('keys').hidden) showKeys(true);
        Module._WebTap(...pictureCoordinates(event));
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
        if (!ready || ended || anyDialogOpen()) return;
        if (key.dataset.char !== undefined) {
          Module._WebCharacter(key.dataset.char === '\r' ? 13 : key.dataset.char.charCodeAt(0));
          if (key.dataset.char === '\r') persist();
        } else {
          Module._WebKeyDown(Number(key.dataset.key));
        }
        markFrame(event.timeStamp);
      });
    }
    if (window.matchMedia && window.matchMedia('(pointer: coarse)').matches) showKeys(true);
    window.addEventListener('resize', refit);
    if (window.matchMedia) {
      const watchDensity = () => {
        window.matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`)
          .addEventListener('change', () => { refit(); watchDensity(); }, { once: true });
      };
      watchDensity();
    }
    window.addEventListener('beforeunload', (event) => {
      if (ready && Module._WebAsksBeforeLeaving()) {
        event.preventDefault();
        event.returnValue = '';
      }
    });
    window.addEventListener('pagehide', () => {
      if (ready) Module._WebLeaving();
      persist();
    });
    document.addEventListener('visibilitychange', () => {
      if (document.visibilityState === 'hidden' && ready) {
        Module._WebLeaving();
        persist();
      }
    });
  }

  // --- Start-up ---------------------------------------------------------------------------

  async function start() {
    await domReady;
    canvas = document.getElementById('board');
    picture = canvas.getContext('2d', { alpha: false });
    backBuffer = document.createElement('canvas');
    back = backBuffer.getContext('2d', { alpha: false });
    const [bitmap] = await Promise.all([spriteSheet, runtime]);
    sheet = bitmap;
    fitCanvas();
    Module._WebShowFirstPicture();
    drawnOnce = true;
    requestAnimationFrame(() => {
      const channel = new MessageChannel();
      channel.port1.onmessage = () => performance.mark('tarnwick-first-board');
      channel.port2.postMessage(null);
    });

    setUpMenus();
    await openDataFolder();
    if (Module._WebStart() === 1) {
      ready = true;
      setUpInput();
      focusBoard();
    }
    persist();
    if (!primary) {
      notice('Tarnwick is open in another tab or window. This one will not save its game log, ' +
        'options or added words, so that it cannot overwrite what the other saves.\n' +
        'Close the other one and reload this page to save here.');
    } else if (storageFailed) {
      storageFailed = false;
      reportStorageFailure();
    }
    document.body.dataset.ready = ready ? 'yes' : 'ended';
    if ('serviceWorker' in navigator && location.protocol !== 'file:') {
      navigator.serviceWorker.register('sw.js').catch(() => {});
    }
  }

  function cannotStart(error) {
    console.error(error);
    domReady.then(() => {
      document.getElementById('status').textContent = `Tarnwick could not start in this browser: ${error}`;
    });
  }

  start().catch(cannotStart);
})();

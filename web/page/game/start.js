// Start-up: the first picture as soon as the program and the bitmaps are there, then
// the data folder, the game, and what can wait.

async function start() {
  // The script ends the page's body: the board's box is sized before the first paint,
  // with the on-screen keys of a touch screen below it, so nothing moves after.
  if (!document.getElementById('board')) await domReady;
  setUpCanvas();
  if (window.matchMedia && window.matchMedia('(pointer: coarse)').matches) showKeys(true);
  fitCanvas();
  const [bitmap] = await Promise.all([spriteSheet, runtime]);
  view.sheet = bitmap;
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
  await openDataFolder();
  // The dictionaries' load is a task of its own.
  await new Promise((resolve) => setTimeout(resolve));
  if (Module._WebStart() === 1) {
    game.ready = true;
    setUpInput();
    focusBoard();
  }
  reportStorageAtStart();
  document.body.dataset.ready = game.ready ? 'yes' : 'ended';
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

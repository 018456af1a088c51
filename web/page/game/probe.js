// What the browser tests and the benchmark read of the page; the game never uses it.

import { clock } from './bridge.js';
import { view } from './canvas.js';
import { game } from './game.js';
import { sounds } from './sounds.js';
import { saving } from './storage.js';

window.tarnwickProbe = {
  // Resolves once no save is running.
  saved: () => saving.idle(),
  clockRunning: () => clock.timer !== null,
  starting: () => game.starting,
  scale: () => view.scale,
  sheetScale: () => view.sheetScale,
  sounds,
};

// Whether the game takes input, and its notices: what every part of the page that
// passes input on or tells the player something asks of the game.

import { Module } from './loading.js';

// Whether the game takes input: it started, and it has not ended. While its start
// runs in steps (starting), keys are held and passed on once it is ready.
export const game = { ready: false, ended: false, starting: false };

// A notice through the game, so that the clocks stand still while it is open.
export function notice(text) {
  Module.ccall('WebNotice', null, ['string'], [text]);
}

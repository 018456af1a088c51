// A shared puzzle's link: the page opened with a query is read once by the game,
// which deals its puzzle, asks first, or says why it deals nothing.

import { Msg } from './constants.js';
import { Module } from './loading.js';
import { focusBoard, showBox } from './modal.js';
import * as Texts from './texts.js';

export async function openLink() {
  const query = location.search;
  if (!query) return;
  // A reload deals it no more.
  window.history.replaceState(window.history.state, '', location.pathname + location.hash);
  const reading = JSON.parse(Module.ccall('WebReadLink', 'string', ['string'], [query]));
  if (!reading.deal) return;
  if (reading.question) {
    const answer = await showBox(reading.question, Texts.MessageCaption, Msg.YesNo);
    Module._WebModalClosed();
    if (answer === Msg.Yes) Module._WebOpenLink();
    focusBoard();
    return;
  }
  Module._WebOpenLink();
}

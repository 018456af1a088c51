// The page's dialogs, and the boxes the commands open. What each dialog shows and
// what its buttons do is the C++ side's (WebOptions..., WebAddWord, WebLog...); the
// page shows them.

import { Box, Msg } from './constants.js';
import * as Texts from './texts.js';
import { cssColour } from './canvas.js';
import { openHowToPlay } from './howto.js';
import { Module } from './loading.js';
import { closeMenus } from './menus.js';
import { finishCommand, focusBoard, runDialog, showBox } from './modal.js';

function openOptions() {
  const dialog = document.getElementById('options');
  const form = dialog.querySelector('form');
  const shown = JSON.parse(Module.ccall('WebOpenOptions', 'string', [], []));
  form.dictionary.checked = shown.dictionaryCheck !== 0;
  form.sound.checked = shown.soundOn !== 0;
  form.quit.checked = shown.askToQuit !== 0;
  // The buttons the puzzle table has no puzzle for are shown, never enabled.
  const offered = new Map([...shown.sizes.map(([words, can]) => [String(words), can]),
    ...shown.ranges.map(([shortest, longest, can]) => [`${shortest}-${longest}`, can])]);
  for (const radio of form.querySelectorAll('input[name="size"], input[name="range"]')) {
    radio.disabled = offered.get(radio.value) !== true;
  }
  const size = String(shown.puzzleSize);
  const range = `${shown.shortestWord}-${shown.longestWord}`;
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
      if (message) await showBox(message, Texts.MessageCaption, Msg.IconExclamation);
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
      const answer = await showBox(Texts.ClearLogQuestion, Texts.MessageCaption, Msg.YesNo);
      if (answer === Msg.Yes) Module._WebClearLog();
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
  const logo = dialog.querySelector('img');
  if (!logo.src) logo.src = logo.dataset.src;
  const close = runDialog(dialog, { ok() { finishCommand(close); } }, 'ok', 'ok');
  dialog.querySelector('button.default').focus();
}

// The guesses of the solved puzzles as bars, labelled, scaled and coloured as the
// program hands them (the Windows dialog draws the same chart).
function drawGuessChart(svg, { bars, tallest, barColour, axisColour }) {
  const width = 320;
  const height = 120;
  const slot = width / bars.length;
  const label = 14;
  const baseline = height - label;
  const top = label;
  const ns = 'http://www.w3.org/2000/svg';
  svg.replaceChildren();
  const add = (name, attributes, text) => {
    const element = document.createElementNS(ns, name);
    for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, value);
    if (text !== undefined) element.textContent = text;
    svg.appendChild(element);
    return element;
  };
  bars.forEach(([guesses, count], index) => {
    const x = index * slot;
    const barHeight = Math.round((baseline - top) * count / tallest);
    if (barHeight > 0) {
      add('rect', { x: x + 2, y: baseline - barHeight, width: slot - 4, height: barHeight, class: 'bar', fill: cssColour(barColour), 'data-guesses': guesses, 'data-count': count });
      add('text', { x: x + slot / 2, y: baseline - barHeight - 3, 'text-anchor': 'middle', class: 'count' }, String(count));
    }
    add('text', { x: x + slot / 2, y: height - 2, 'text-anchor': 'middle' }, guesses);
  });
  add('line', { x1: 0, y1: baseline, x2: width, y2: baseline, class: 'axis', stroke: cssColour(axisColour) });
}

// Each value as the text of the element `${prefix}-${id}`.
export function putTexts(prefix, values) {
  for (const [id, value] of Object.entries(values)) {
    document.getElementById(`${prefix}-${id}`).textContent = String(value);
  }
}

function openStatistics() {
  const dialog = document.getElementById('statistics');
  const figures = JSON.parse(Module.ccall('WebStatistics', 'string', [], []));
  putTexts('statistics', {
    played: figures.played,
    solved: figures.solved,
    'current-streak': figures.currentStreak,
    'longest-streak': figures.longestStreak,
    'times-for': figures.timesFor,
    'best-time': figures.bestTime,
    'median-time': figures.medianTime,
  });
  drawGuessChart(document.getElementById('statistics-chart'), figures);
  const close = runDialog(dialog, { ok() { finishCommand(close); } }, 'ok', 'ok');
  dialog.querySelector('button.default').focus();
}

async function openContact(email) {
  const answer = await showBox(email ? Texts.EmailPrompt : Texts.WebPrompt, Texts.MessageCaption, Msg.OkCancel);
  if (answer === Msg.Ok) window.open(email ? `mailto:${Texts.EmailAddress}` : Texts.WebAddress, '_blank', 'noopener');
  Module._WebModalClosed();
  focusBoard();
}

async function askToQuit() {
  const answer = await showBox(Texts.QuitQuestion, Texts.MessageCaption, Msg.YesNo);
  if (answer === Msg.Yes) Module._WebQuit();
  Module._WebModalClosed();
}

async function askToSolve() {
  const question = Module.ccall('WebSolveQuestionText', 'string', [], []);
  const answer = await showBox(question, Texts.MessageCaption, Msg.YesNo);
  Module._WebSolveAnswered(answer === Msg.Yes ? 1 : 0);
  Module._WebModalClosed();
  focusBoard();
}

// The box the game asks for.
export function openBox(box) {
  closeMenus();
  switch (box) {
    case Box.Options: openOptions(); break;
    case Box.Dictionary: openDictionary(); break;
    case Box.Log: openLog(); break;
    case Box.QuickPlay: openQuickPlay(); break;
    case Box.About: openAbout(); break;
    case Box.Statistics: openStatistics(); break;
    case Box.HowToPlay: openHowToPlay(); break;
    case Box.ContactEmail: openContact(true); break;
    case Box.ContactWeb: openContact(false); break;
    case Box.QuitQuestion: askToQuit(); break;
    case Box.SolveQuestion: askToSolve(); break;
    default: Module._WebModalClosed(); break;
  }
}

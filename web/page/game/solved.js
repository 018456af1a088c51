// The solved panel: beside or below the board once a puzzle is solved (the board
// stays in view), naming the key word, the puzzle with its number and date, the time,
// the guesses and the streak, with a live countdown to the next day's puzzle, a text
// to share that gives no answer away, and the next puzzle and the statistics a button
// away. Its close box or Escape puts it away and the tool bar's Result button brings
// it back; a new puzzle takes it with it. It holds nothing the game needs.

import * as Texts from './texts.js';
import { announce } from './announce.js';
import { refit } from './canvas.js';
import { putTexts } from './dialogs.js';
import { game } from './game.js';
import { Module } from './loading.js';
import { anyDialogOpen, focusBoard } from './modal.js';

const solvedPanel = { share: '', day: false, countdown: null };

function panel() { return document.getElementById('solved'); }

// The countdown is the core's, asked once a second while the panel shows a day's result.
function tickCountdown() {
  document.getElementById('solved-countdown').textContent = Module.ccall('WebNextPuzzleCountdown', 'string', [], []);
}

function stopCountdown() {
  clearInterval(solvedPanel.countdown);
  solvedPanel.countdown = null;
}

function startCountdown() {
  stopCountdown();
  if (!solvedPanel.day) return;
  tickCountdown();
  solvedPanel.countdown = setInterval(() => {
    if (game.ended) stopCountdown();
    else tickCountdown();
  }, 1000);
}

function setShown(shown) {
  panel().hidden = !shown;
  document.getElementById('window').classList.toggle('solved-open', shown);
  document.getElementById('solved-reopen').hidden = shown || solvedPanel.share === '';
  if (shown) startCountdown();
  else stopCountdown();
  // The board makes room for the panel, and takes it back.
  refit();
}

export function solvedSoon(record) {
  announce(Texts.PuzzleSolvedNotice);
  if (!game.ended) showSolved(record);
}

function showSolved(record) {
  const summary = JSON.parse(record);
  putTexts('solved', {
    puzzle: summary.title,
    'key-word': summary.keyWord,
    time: summary.time,
    guesses: summary.guesses,
    streak: summary.streak,
    'share-text': summary.share,
    'share-status': '',
  });
  solvedPanel.share = summary.share;
  solvedPanel.day = Boolean(summary.day);
  document.getElementById('solved-next').hidden = !solvedPanel.day;
  setShown(true);
  // Read out by its caption; Tab reaches its buttons, the game's keys still work.
  // Under a message box (a log line that could not be written) it waits its turn.
  if (!anyDialogOpen()) panel().focus({ preventScroll: true });
}

// Put away, to be opened again with the tool bar's Result button.
export function hideSolved() {
  const element = panel();
  if (!element || element.hidden) return;
  const hadFocus = element.contains(document.activeElement);
  setShown(false);
  if (hadFocus) focusBoard();
}

// The solved puzzle is gone from the board: the panel and its Result button with it.
export function forgetSolved() {
  if (solvedPanel.share === '') return;
  solvedPanel.share = '';
  hideSolved();
  document.getElementById('solved-reopen').hidden = true;
}

function reopenSolved() {
  if (solvedPanel.share === '') return;
  setShown(true);
  panel().focus({ preventScroll: true });
}

// Copy result: the same text as Share, to the clipboard, said in the message line.
export async function copyResult(text) {
  let answer = Texts.SolvedCopied;
  try {
    await navigator.clipboard.writeText(text);
  } catch {
    answer = Texts.SolvedNotCopied;
    if (solvedPanel.share !== '') reopenSolved();
  }
  document.getElementById('status').textContent = answer;
  announce(answer);
}

// The share text's own lines, selected, for a browser that will not copy.
function selectShareText() {
  const range = document.createRange();
  range.selectNodeContents(document.getElementById('solved-share-text'));
  const selection = window.getSelection();
  selection.removeAllRanges();
  selection.addRange(range);
}

// A phone's share sheet where there is one and a finger to use it; the clipboard
// otherwise, or when the sheet fails for another reason than the player's no.
async function shareSolved() {
  const text = solvedPanel.share;
  const status = document.getElementById('solved-share-status');
  status.textContent = '';
  const touch = window.matchMedia && window.matchMedia('(pointer: coarse)').matches;
  if (touch && navigator.share) {
    try {
      await navigator.share({ text });
      return;
    } catch (error) {
      if (error && error.name === 'AbortError') return;
    }
  }
  let answer = Texts.SolvedCopied;
  try {
    await navigator.clipboard.writeText(text);
  } catch {
    answer = Texts.SolvedNotCopied;
    selectShareText();
  }
  // Shown beside the button, and said through the page's one live region.
  status.textContent = answer;
  announce(answer);
}

export function setUpSolved() {
  panel().querySelector('.close-box').addEventListener('click', hideSolved);
  document.getElementById('solved-share').addEventListener('click', shareSolved);
  document.getElementById('solved-reopen').addEventListener('click', reopenSolved);
}

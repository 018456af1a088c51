// The solved panel: over the board once a key solves the puzzle, with the time, the
// guesses, the streak, a text to share that gives no answer away, and the next
// puzzle and the statistics a button away. Escape, the close box or a new puzzle
// takes it away; it holds nothing the game needs.

import * as Texts from './texts.js';
import { announce } from './announce.js';
import { putTexts } from './dialogs.js';
import { game } from './game.js';
import { anyDialogOpen, focusBoard } from './modal.js';

const solvedPanel = { share: '', timer: null };

// The last row's green is seen before the panel covers the board; a new puzzle in
// that moment cancels it.
const SolvedPanelDelayMs = 700;

export function solvedSoon(record) {
  announce(Texts.PuzzleSolvedNotice);
  clearTimeout(solvedPanel.timer);
  solvedPanel.timer = setTimeout(() => {
    solvedPanel.timer = null;
    if (!game.ended) showSolved(record);
  }, SolvedPanelDelayMs);
}

function showSolved(record) {
  const summary = JSON.parse(record);
  putTexts('solved', {
    puzzle: summary.puzzle,
    time: summary.time,
    guesses: summary.guesses,
    streak: summary.streak,
    'share-text': summary.share,
    'share-status': '',
  });
  solvedPanel.share = summary.share;
  const panel = document.getElementById('solved');
  panel.hidden = false;
  // Read out by its caption; Tab reaches its buttons, the game's keys still work.
  // Under a message box (a log line that could not be written) it waits its turn.
  if (!anyDialogOpen()) panel.focus({ preventScroll: true });
}

export function hideSolved() {
  clearTimeout(solvedPanel.timer);
  solvedPanel.timer = null;
  const panel = document.getElementById('solved');
  if (!panel || panel.hidden) return;
  const hadFocus = panel.contains(document.activeElement);
  panel.hidden = true;
  if (hadFocus) focusBoard();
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
  const panel = document.getElementById('solved');
  panel.querySelector('.close-box').addEventListener('click', hideSolved);
  document.getElementById('solved-share').addEventListener('click', shareSolved);
}

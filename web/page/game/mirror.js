// The board for players who cannot see it: beside the canvas, a table a screen
// reader reads (each row's squares with their marks in words, and its clues) and the
// entry line, kept in step with the picture by the record the C++ side hands after
// each stretch of drawing (web/board_state.cpp).

import { Board } from './constants.js';
import * as Texts from './texts.js';
import { forgetSolved } from './solved.js';

const mirror = { record: '', shown: '', pending: false, table: '' };

// Called during the drawing; the table is brought up to date once the task's
// drawing is over, and only when the board changed (the clocks' ticks draw too).
export function boardState(record) {
  mirror.record = record;
  if (mirror.pending) return;
  mirror.pending = true;
  queueMicrotask(() => {
    mirror.pending = false;
    if (mirror.record === mirror.shown) return;
    mirror.shown = mirror.record;
    showBoardState(JSON.parse(mirror.record));
  });
}

// A clue marker's figure in words: 1 and up stand for 0 and up, and there is a dash;
// 0 is blank.
function clueWords(clue) {
  if (clue === Board.NoNeighbourClue) return Texts.MirrorNoNeighbour;
  return clue >= 1 && clue <= Board.LastCountClue ? String(clue - 1) : '';
}

// A square's mark as its colour tells it (picture.h's bands); a letter Solve put
// there is the answer's, whatever its colour.
function squareWords(letter, band, isKey, revealed) {
  const marks = [];
  if (isKey) {
    marks.push(band === Board.RightPlace ? Texts.MirrorKeyWordFound : Texts.MirrorKeyColumn);
    if (revealed && band !== Board.RightPlace) marks.push(Texts.MirrorRevealed);
  } else if (revealed) marks.push(Texts.MirrorRevealed);
  else if (band === Board.RightPlace) marks.push(Texts.MirrorRightPlace);
  else if (band === Board.WrongPlace) marks.push(Texts.MirrorWrongPlace);
  else if (letter !== Board.EmptySquare) marks.push(Texts.MirrorNotInWord);
  return [letter === Board.EmptySquare ? Texts.MirrorBlank : letter, ...marks].join(', ');
}

function cell(tag, text, scope) {
  const element = document.createElement(tag);
  element.textContent = text;
  if (scope) element.scope = scope;
  return element;
}

function showBoardState(state) {
  // A new puzzle (or a reveal) takes the solved panel away.
  if (!state.solved) forgetSolved();

  const paused = Boolean(state.paused);
  // Typing changes only the entry line: the table is left as it is, and a screen
  // reader's place in it with it.
  const table = document.getElementById('mirror-board');
  const tableState = JSON.stringify([state.rows, state.selected, paused]);
  if (tableState !== mirror.table) {
    mirror.table = tableState;
    showTable(table, state, paused);
  }
  showEntry(state, paused);
}

function showTable(table, state, paused) {
  table.caption.textContent = paused ? `${Texts.MirrorLabel}: ${Texts.PausedNotice}` : Texts.MirrorLabel;
  const squares = Math.max(0, ...state.rows.map((row) => row.letters.length));
  const head = table.tHead.rows[0];
  while (head.cells.length > 2 + squares) head.deleteCell(-1);
  while (head.cells.length < 2 + squares) head.append(cell('th', `${Texts.MirrorSquare} ${head.cells.length - 1}`, 'col'));

  const rows = state.rows.map((row, index) => {
    const line = document.createElement('tr');
    const name = `${Texts.MirrorRow} ${index + 1}`;
    line.append(cell('th', index === state.selected ? `${name}, ${Texts.MirrorSelected}` : name, 'row'));
    if (index === state.selected) line.setAttribute('aria-current', 'true');
    const [above, below, duplicates] = row.clues.map(clueWords);
    line.append(cell('td', [[Texts.MirrorAbove, above], [Texts.MirrorBelow, below], [Texts.MirrorDuplicates, duplicates]]
      .filter(([, figure]) => figure !== '').map(([what, figure]) => `${what}: ${figure}`).join('; ')));
    [...row.letters].forEach((letter, column) => {
      // A paused board is hidden in the picture, and here.
      line.append(cell('td', paused ? Texts.MirrorBlank
        : squareWords(letter, row.bands[column], column === row.key, row.revealed[column] === 1)));
    });
    return line;
  });
  table.tBodies[0].replaceChildren(...rows);
}

function showEntry(state, paused) {
  const entry = [...state.entry].map((letter) => (letter === Board.EmptySquare || paused ? Texts.MirrorBlank : letter));
  let text = state.rows.length === 0 && !state.running ? `${Texts.MirrorNoPuzzle} ` : '';
  text += `${Texts.MirrorEntryLine}: ${entry.join(', ')}`;
  if (state.running && state.cursor >= 0 && state.cursor < entry.length) {
    text += `; ${Texts.MirrorCursor} ${state.cursor + 1}`;
  }
  document.getElementById('mirror-entry').textContent = text;
}

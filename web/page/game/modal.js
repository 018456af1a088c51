// What every box of the page shares: a message box, a dialog run by its buttons,
// closing a command's dialog, and the keys going back to the board once no box is open.

import { Msg } from './constants.js';
import { view } from './canvas.js';
import { Module } from './loading.js';

// A message box: the caption, the text, an icon and its buttons. Resolves with the
// answer; Escape answers Cancel, or OK when OK is the only button.
export function showBox(text, caption, flags) {
  return new Promise((resolve) => {
    const has = (flag) => (flags & flag) === flag;
    const buttons = has(Msg.YesNo) ? [['Yes', Msg.Yes], ['No', Msg.No]]
      : has(Msg.OkCancel) ? [['OK', Msg.Ok], ['Cancel', Msg.Cancel]]
        : [['OK', Msg.Ok]];
    const escapeAnswer = has(Msg.YesNo) ? null : has(Msg.OkCancel) ? Msg.Cancel : Msg.Ok;
    const icon = has(Msg.IconExclamation) ? 'exclamation' : has(Msg.IconStop) ? 'stop' : '';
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

// Whether a dialog or a message box is open: the board then takes no keys.
export function anyDialogOpen() {
  return document.querySelector('dialog[open]') !== null;
}

// A dialog of the page: its buttons by value; Escape and the close box act as the
// one named, and Enter outside a button or a text box as the default one.
export function runDialog(dialog, actions, escapeAction, enterAction) {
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

// Closing a dialog of a command: the clocks may run again.
export function finishCommand(close) {
  close();
  Module._WebModalClosed();
  focusBoard();
}

// The board takes the keys again, unless a box is open.
export function focusBoard() {
  if (view.canvas && !anyDialogOpen()) view.canvas.focus({ preventScroll: true });
}

// The menu bar, its menus and the toolbar: the commands go to the C++ side.

import { game } from './game.js';
import { Module } from './loading.js';
import { anyDialogOpen, focusBoard } from './modal.js';

function menuOf(title) { return document.getElementById(title.getAttribute('aria-controls')); }

export function closeMenus() {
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

export function runCommand(command) {
  closeMenus();
  focusBoard();
  if (game.ready && !game.ended) Module._WebCommand(command);
}

export function setUpMenus() {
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
  // Alt and a menu's underlined letter opens it, as in Windows.
  document.addEventListener('keydown', (event) => {
    if (!event.altKey || event.ctrlKey || event.metaKey || anyDialogOpen()) return;
    const letter = /^Key([A-Z])$/.exec(event.code);
    const title = letter && titles.find((t) => t.querySelector('u')?.textContent.toUpperCase() === letter[1]);
    if (!title) return;
    event.preventDefault();
    openMenu(title, true);
  });
}

// Which puzzle is on the board, beside the menu bar (the title's texts stay the game's).
export function showPuzzle(text) {
  const line = document.getElementById('puzzle-name');
  if (line.textContent !== text) line.textContent = text;
}

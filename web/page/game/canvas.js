// The canvas the C++ side draws on: the visible picture and the back buffer that
// holds its fixed parts, both at the screen's own pixel density. The C++ side draws
// in the picture's own (1x) pixels; each drawing is scaled here to the canvas's.

import { BACK_HEIGHT, BACK_WIDTH, CLOCK_FACE_X, ENTRY_STRIP, PICTURE_HEIGHT, PICTURE_WIDTH, SPRITES, Surface } from './constants.js';
import { Module, loadSheet, sheetScaleFor } from './loading.js';

export const view = {
  canvas: null,
  picture: null,
  backBuffer: null,
  back: null,
  // The entry line's strip as the picture shows it without the cursor's box, kept by
  // the C++ side (web/canvas.cpp): erasing the box copies it back.
  strip: null,
  underCursor: null,
  sheet: null,
  sheetScale: 1,  // the sprite sheet's size against the 1x sheet
  loadingSheet: 0,  // the scale of a sheet on its way, or 0
  scale: 1,  // device pixels per picture pixel
  drawnOnce: false,
};

// Until the sprite sheet is decoded nothing is drawn.
export function setUpCanvas() {
  view.canvas = document.getElementById('board');
  view.picture = view.canvas.getContext('2d', { alpha: false });
  view.backBuffer = document.createElement('canvas');
  view.back = view.backBuffer.getContext('2d', { alpha: false });
  view.strip = document.createElement('canvas');
  view.underCursor = view.strip.getContext('2d', { alpha: false });
}

export function useSheet({ scale, bitmap }) {
  view.sheet = bitmap;
  view.sheetScale = scale;
}

// A rectangle of the picture in device pixels; neighbouring rectangles share their
// edges whatever the scale, so nothing is blended across a seam.
function device(x, y, width, height) {
  const left = Math.round(x * view.scale);
  const top = Math.round(y * view.scale);
  return [left, top, Math.round((x + width) * view.scale) - left, Math.round((y + height) * view.scale) - top];
}

function surfaceOf(surface) {
  if (surface === Surface.BackBuffer) return view.back;
  return surface === Surface.UnderCursor ? view.underCursor : view.picture;
}

// The height of an element as laid out, margins and all; 0 when hidden.
function outerHeight(element) {
  if (!element || element.hidden) return 0;
  const style = getComputedStyle(element);
  return element.getBoundingClientRect().height + parseFloat(style.marginTop) + parseFloat(style.marginBottom);
}

// The room the solved panel takes beside the board (its width, the gap and the
// margin), 0 while it is closed.
function solvedPanelWidth() {
  const panel = document.getElementById('solved');
  const stage = document.getElementById('stage');
  if (panel.hidden) return 0;
  stage.classList.remove('solved-below');
  stage.classList.add('solved-beside');
  const style = getComputedStyle(stage);
  return panel.getBoundingClientRect().width + parseFloat(style.columnGap || 0) + parseFloat(style.paddingRight);
}

// Where the solved panel goes: beside the board, or below it (the page scrolls
// down to it) where the board would have to shrink by more than a quarter to make
// room beside. Beside, it is no taller than the board's room and scrolls inside.
const SolvedBesideShrink = 0.75;
function placeSolved(beside, height) {
  const panel = document.getElementById('solved');
  const stage = document.getElementById('stage');
  stage.classList.remove('solved-beside', 'solved-below');
  panel.style.maxHeight = '';
  if (panel.hidden) return;
  stage.classList.add(beside ? 'solved-beside' : 'solved-below');
  if (beside) panel.style.maxHeight = `${Math.floor(height)}px`;
}

// The board as large as the window leaves it beside the page's own bars (the menu
// and tool bar, the message line, the status line and the on-screen keys, which a
// short landscape screen puts beside the board), at any fraction of the picture,
// its canvas as many pixels as the screen shows there.
export function fitCanvas() {
  const { canvas } = view;
  const page = document.getElementById('window');
  const keys = document.getElementById('keys');
  const root = document.documentElement;
  const short = !keys.hidden && window.innerWidth > window.innerHeight && window.innerHeight <= 560;
  // Beside the board the keys make way for the solved panel (there is nothing to
  // type): the board's height, which sets its size there, stays as it was.
  const keysAside = short && page.classList.contains('solved-open');
  page.classList.toggle('keys-aside', keysAside);
  const keysShown = !keys.hidden && !keysAside;
  const beside = keysShown && short;
  page.classList.toggle('keys-beside', beside);
  const body = getComputedStyle(document.body);
  const frame = page.offsetWidth - page.clientWidth;
  let width = 0;
  let solvedBeside = false;
  let roomHeight = 0;
  // The bars wrap to the window's width, which follows the board's: twice settles it.
  for (let pass = 0; pass < 2; pass++) {
    const bars = ['bar', 'message', 'status'].reduce((sum, id) => sum + outerHeight(document.getElementById(id)), 0) +
      (beside || !keysShown ? 0 : outerHeight(keys));
    const availableWidth = root.clientWidth - parseFloat(body.paddingLeft) - parseFloat(body.paddingRight) -
      frame - (beside ? keys.offsetWidth : 0);
    const availableHeight = window.innerHeight - parseFloat(body.paddingTop) - parseFloat(body.paddingBottom) -
      frame - bars;
    let zoom = Math.max(0.25, Math.min(availableWidth / PICTURE_WIDTH, availableHeight / PICTURE_HEIGHT));
    const panelWidth = solvedPanelWidth();
    const besideZoom = (availableWidth - panelWidth) / PICTURE_WIDTH;
    solvedBeside = panelWidth > 0 && besideZoom >= zoom * SolvedBesideShrink;
    if (solvedBeside) zoom = Math.min(zoom, besideZoom);
    const ratio = window.devicePixelRatio || 1;
    // Whole device pixels, shown at exactly their number.
    width = Math.max(1, Math.floor(PICTURE_WIDTH * zoom * ratio + 0.001));
    canvas.style.width = `${width / ratio}px`;
    canvas.style.height = `${Math.round((width * PICTURE_HEIGHT) / PICTURE_WIDTH) / ratio}px`;
    roomHeight = availableHeight;
  }
  placeSolved(solvedBeside, roomHeight);
  const newScale = width / PICTURE_WIDTH;
  wantSheet(sheetScaleFor(newScale));
  if (newScale === view.scale && canvas.width === width && view.drawnOnce) return false;
  view.scale = newScale;
  canvas.width = width;
  canvas.height = Math.round(PICTURE_HEIGHT * view.scale);
  view.backBuffer.width = Math.round(BACK_WIDTH * view.scale);
  view.backBuffer.height = Math.round(BACK_HEIGHT * view.scale);
  // The strip's canvas holds the strip's pixels only: drawn on in the picture's
  // device pixels, moved by the strip's corner.
  const [left, top, stripWidth, stripHeight] = device(...ENTRY_STRIP);
  view.strip.width = stripWidth;
  view.strip.height = stripHeight;
  view.underCursor.setTransform(1, 0, 0, 1, -left, -top);
  smoothing();
  return true;
}

// A sheet of the picture's own size is copied pixel for pixel; any other is
// resampled, from the larger sheet wherever there is one, so that it shrinks cleanly.
function smoothing() {
  for (const context of [view.picture, view.back, view.underCursor]) {
    context.imageSmoothingEnabled = view.scale !== view.sheetScale;
    context.imageSmoothingQuality = 'high';
  }
}

// A sheet drawn resampled is made ready for it on its first such drawing, which on
// a slow phone takes about as long as the rest of a picture: done here, in a task of
// its own before the first picture, on a scrap of a canvas read back at once.
export function prepareSheet() {
  if (!view.sheet || !view.picture.imageSmoothingEnabled) return;
  const context = scrap();
  context.imageSmoothingEnabled = true;
  context.imageSmoothingQuality = 'high';
  const size = Math.ceil(view.sheetScale / view.scale);
  context.drawImage(view.sheet, 0, 0, size, size, 0, 0, 1, 1);
  context.getImageData(0, 0, 1, 1);
}

// The drawing done on the back buffer so far is carried out now, in this task, rather
// than in whichever task next copies from it: a pixel of it is read through the scrap,
// so that the back buffer itself is never read back.
export function finishBackBuffer() {
  const context = scrap();
  context.imageSmoothingEnabled = false;
  context.drawImage(view.backBuffer, 0, 0, 1, 1, 0, 0, 1, 1);
  context.getImageData(0, 0, 1, 1);
}

// A one-pixel canvas kept in memory, read back at once whenever it is drawn on.
let scrapContext = null;
function scrap() {
  if (!scrapContext) {
    const canvas = document.createElement('canvas');
    canvas.width = 1;
    canvas.height = 1;
    scrapContext = canvas.getContext('2d', { willReadFrequently: true });
  }
  return scrapContext;
}

// Another sheet for a new size, fetched once and drawn from as soon as it is there;
// the one in hand draws until then.
function wantSheet(scale) {
  if (!view.sheet || scale === view.loadingSheet) return;
  if (scale === view.sheetScale) {
    // Back to the sheet in hand: a sheet still on its way for another size is no
    // longer wanted.
    view.loadingSheet = 0;
    return;
  }
  view.loadingSheet = scale;
  loadSheet(scale).then((sheet) => {
    if (view.loadingSheet !== scale) return;
    view.loadingSheet = 0;
    useSheet(sheet);
    smoothing();
    if (view.drawnOnce) Module._WebRepaint(1);
  }, (error) => {
    view.loadingSheet = 0;
    console.warn(error);
  });
}

export function refit() {
  if (!view.sheet || !view.drawnOnce) return;
  if (fitCanvas()) Module._WebRepaint(1);
}

// Where part of a bitmap (a rectangle of its 1x art) lies in a sheet of a scale.
export function sheetRectangle(sprite, x, y, width, height, scale) {
  const place = SPRITES[sprite];
  return [(place[0] + x) * scale, (place[1] + y) * scale, width * scale, height * scale];
}

export function drawSprite(surface, sprite, sx, sy, width, height, x, y) {
  const context = surfaceOf(surface);
  const rect = device(x, y, width, height);
  // Resampled, a sprite's pixels can come out a shade short of opaque, and what lay
  // beneath would show through by a level: on black, a sprite gives the same pixels
  // wherever and whenever it is drawn, so a part drawn again is the repaint's.
  if (context.imageSmoothingEnabled) {
    context.fillStyle = '#000';
    context.fillRect(...rect);
  }
  context.drawImage(view.sheet, ...sheetRectangle(sprite, sx, sy, width, height, view.sheetScale), ...rect);
}

// A colour the C++ side hands as 0xRRGGBB.
export function cssColour(rgb) { return '#' + rgb.toString(16).padStart(6, '0'); }

export function fillRectangle(surface, x, y, width, height, rgb) {
  const context = surfaceOf(surface);
  context.fillStyle = cssColour(rgb);
  context.fillRect(...device(x, y, width, height));
}

export function copyBackBuffer(surface, x, y, width, height) {
  const rect = device(x, y, width, height);
  surfaceOf(surface).drawImage(view.backBuffer, ...rect, ...rect);
}

// An edge of the cursor's box erased: what lies under it, pixel for pixel.
export function restoreUnderCursor(x, y, width, height) {
  const rect = device(x, y, width, height);
  const [left, top] = device(ENTRY_STRIP[0], ENTRY_STRIP[1], 0, 0);
  view.picture.drawImage(view.strip, rect[0] - left, rect[1] - top, rect[2], rect[3], ...rect);
}

// The clock font: bold Arial of the cell height given, its cell centred on the
// rectangle as DrawText centres one line, clipped to the rectangle. Arial's em is
// 0.894 of its cell, its baseline 0.824 of the cell down.
export function drawClockText(left, top, right, bottom, text, cell, rgb) {
  const { picture, scale } = view;
  const rect = device(left, top, right - left, bottom - top);
  const cellTop = top + Math.trunc((bottom - top - cell) / 2);
  picture.save();
  picture.beginPath();
  picture.rect(...rect);
  picture.clip();
  picture.font = `bold ${(cell * 0.894 * scale).toFixed(2)}px Arial, "Liberation Sans", Helvetica, sans-serif`;
  picture.fillStyle = cssColour(rgb);
  picture.textAlign = 'center';
  picture.textBaseline = 'alphabetic';
  picture.fillText(text, ((left + right) / 2) * scale, (cellTop + Math.round(cell * 0.824)) * scale);
  picture.restore();
  // The same time in the line below the board that narrow screens show.
  const wordClock = left >= (CLOCK_FACE_X[0] + CLOCK_FACE_X[1]) / 2;
  const line = document.getElementById(wordClock ? 'clock-line-word' : 'clock-line-game');
  if (line && line.textContent !== text) line.textContent = text;
}

// The picture's coordinates of a pointer event.
export function pictureCoordinates(event) {
  const box = view.canvas.getBoundingClientRect();
  return [Math.floor(((event.clientX - box.left) * PICTURE_WIDTH) / box.width),
    Math.floor(((event.clientY - box.top) * PICTURE_HEIGHT) / box.height)];
}

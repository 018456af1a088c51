// The canvas the C++ side draws on: the visible picture and the back buffer that
// holds its fixed parts, both at the screen's own pixel density.

const view = {
  canvas: null,
  picture: null,
  backBuffer: null,
  back: null,
  sheet: null,
  scale: 1,  // device pixels per picture pixel
  drawnOnce: false,
};

// Until the sprite sheet is decoded nothing is drawn.
function setUpCanvas() {
  view.canvas = document.getElementById('board');
  view.picture = view.canvas.getContext('2d', { alpha: false });
  view.backBuffer = document.createElement('canvas');
  view.back = view.backBuffer.getContext('2d', { alpha: false });
}

// A rectangle of the picture in device pixels; neighbouring rectangles share their
// edges whatever the scale, so nothing is blended across a seam.
function device(x, y, width, height) {
  const left = Math.round(x * view.scale);
  const top = Math.round(y * view.scale);
  return [left, top, Math.round((x + width) * view.scale) - left, Math.round((y + height) * view.scale) - top];
}

function surfaceOf(surface) { return surface === 1 ? view.back : view.picture; }

// The largest whole multiple of the picture that fits the window (smaller screens
// get a fraction), drawn at the screen's own pixel density.
function fitCanvas() {
  const { canvas } = view;
  const chrome = document.getElementById('window');
  const stage = document.getElementById('stage');
  const other = chrome.getBoundingClientRect().height - stage.getBoundingClientRect().height;
  const narrow = document.documentElement.clientWidth <= 700;
  const availableWidth = Math.max(200, document.documentElement.clientWidth - (narrow ? 0 : 18));
  const availableHeight = Math.max(150, window.innerHeight - other - 28);
  let zoom = Math.min(availableWidth / PICTURE_WIDTH, availableHeight / PICTURE_HEIGHT);
  zoom = zoom >= 1 ? Math.floor(zoom) : zoom;
  const ratio = window.devicePixelRatio || 1;
  let newScale = zoom * ratio;
  if (Math.abs(newScale - Math.round(newScale)) < 0.01) newScale = Math.round(newScale);
  canvas.style.width = `${PICTURE_WIDTH * zoom}px`;
  canvas.style.height = `${PICTURE_HEIGHT * zoom}px`;
  if (newScale === view.scale && canvas.width === Math.round(PICTURE_WIDTH * view.scale) && view.drawnOnce) return false;
  view.scale = newScale;
  canvas.width = Math.round(PICTURE_WIDTH * view.scale);
  canvas.height = Math.round(PICTURE_HEIGHT * view.scale);
  view.backBuffer.width = Math.round(BACK_WIDTH * view.scale);
  view.backBuffer.height = Math.round(BACK_HEIGHT * view.scale);
  for (const context of [view.picture, view.back]) {
    context.imageSmoothingEnabled = false;
  }
  return true;
}

function refit() {
  if (!view.sheet || !view.drawnOnce) return;
  if (fitCanvas()) Module._WebRepaint(1);
}

function drawSprite(surface, sprite, sx, sy, width, height, x, y) {
  const place = SPRITES[sprite];
  const [left, top, w, h] = device(x, y, width, height);
  surfaceOf(surface).drawImage(view.sheet, place[0] + sx, place[1] + sy, width, height, left, top, w, h);
}

function fillRectangle(surface, x, y, width, height, rgb) {
  const context = surfaceOf(surface);
  context.fillStyle = '#' + rgb.toString(16).padStart(6, '0');
  context.fillRect(...device(x, y, width, height));
}

function copyBackBuffer(x, y, width, height) {
  const rect = device(x, y, width, height);
  view.picture.drawImage(view.backBuffer, ...rect, ...rect);
}

// The clock font: bold Arial of a 17-pixel cell, its cell centred on the
// rectangle as DrawText centres one line, clipped to the rectangle.
function drawClockText(left, top, right, bottom, text) {
  const { picture, scale } = view;
  const rect = device(left, top, right - left, bottom - top);
  const cellTop = top + Math.trunc((bottom - top - 17) / 2);
  picture.save();
  picture.beginPath();
  picture.rect(...rect);
  picture.clip();
  picture.font = `bold ${(15.2 * scale).toFixed(2)}px Arial, "Liberation Sans", Helvetica, sans-serif`;
  picture.fillStyle = '#ffff00';
  picture.textAlign = 'center';
  picture.textBaseline = 'alphabetic';
  picture.fillText(text, ((left + right) / 2) * scale, (cellTop + 14) * scale);
  picture.restore();
}

// The picture's coordinates of a pointer event.
function pictureCoordinates(event) {
  const box = view.canvas.getBoundingClientRect();
  return [Math.floor(((event.clientX - box.left) * PICTURE_WIDTH) / box.width),
    Math.floor(((event.clientY - box.top) * PICTURE_HEIGHT) / box.height)];
}

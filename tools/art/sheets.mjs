// The browser's sprite sheets at 1x, 2x and 3x, from the committed artwork: the 1x
// BMPs and the PNGs make_art draws for 200 and 300 percent.
//
//   node tools/art/sheets.mjs OUTPUT-FOLDER
//
// writes sprites.png, sprites@2x.png, sprites@3x.png and sprites.json. The sheets
// share one packing: at whole scales every bitmap is exactly s times its 1x size,
// so a bitmap's rectangle in the s-times sheet is its 1x rectangle times s, and the
// page needs one table of rectangles for all three.
import fs from 'node:fs';
import path from 'node:path';
import url from 'node:url';
import zlib from 'node:zlib';

import { readBmp, packSheet, writePng } from '../../web/tools/sprites.mjs';

// The sheet's pictures, in the order of the page's sprite table.
export const spriteNames = ['Letters', 'LetterBar', 'LetterBarL', 'LetterBarR', 'CRSRHZ', 'CRSRVT',
  'Pointer', 'TopBar', 'BotBar', 'LftBar', 'RgtBar', 'ClockGame', 'ClockWord', 'Spacer',
  'BackG'];

export const sheetScales = [1, 2, 3];

function paeth(a, b, c) {
  const p = a + b - c;
  const pa = Math.abs(p - a);
  const pb = Math.abs(p - b);
  const pc = Math.abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// An 8-bit RGB PNG without interlace (as make_art writes them): { width, height, rgb }.
export function readPng(bytes) {
  if (bytes.readUInt32BE(0) !== 0x89504e47 || bytes.readUInt32BE(4) !== 0x0d0a1a0a) {
    throw new Error('not a PNG');
  }
  let width = 0;
  let height = 0;
  const packed = [];
  for (let at = 8; at + 12 <= bytes.length;) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString('latin1', at + 4, at + 8);
    const data = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = data.readUInt32BE(0);
      height = data.readUInt32BE(4);
      if (data[8] !== 8 || data[9] !== 2 || data[12] !== 0) {
        throw new Error('not an 8-bit RGB PNG without interlace');
      }
    } else if (type === 'IDAT') {
      packed.push(data);
    }
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(packed));
  const stride = width * 3;
  if (raw.length !== (stride + 1) * height) throw new Error('image data of the wrong size');
  const rgb = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    for (let i = 0; i < stride; i++) {
      const a = i >= 3 ? rgb[y * stride + i - 3] : 0;
      const b = y > 0 ? rgb[(y - 1) * stride + i] : 0;
      const c = i >= 3 && y > 0 ? rgb[(y - 1) * stride + i - 3] : 0;
      const predicted = [0, a, b, (a + b) >> 1, paeth(a, b, c)][filter];
      if (predicted === undefined) throw new Error(`unknown row filter ${filter}`);
      rgb[y * stride + i] = (raw[y * (stride + 1) + 1 + i] + predicted) & 0xff;
    }
  }
  return { width, height, rgb };
}

// The sheets, packed once at 1x: { places, sheets: { 1: image, 2: image, 3: image } }.
export function scaledSheets(sourceRoot) {
  const bitmaps = path.join(sourceRoot, 'resources', 'bitmaps');
  const one = spriteNames.map((name) => readBmp(fs.readFileSync(path.join(bitmaps, name + '.bmp'))));
  const packed = packSheet(one);
  const sheets = { 1: packed.image };
  for (const scale of sheetScales.filter((s) => s !== 1)) {
    const width = packed.image.width * scale;
    const height = packed.image.height * scale;
    const rgb = Buffer.alloc(width * height * 3);
    spriteNames.forEach((name, index) => {
      const image = readPng(fs.readFileSync(path.join(bitmaps, String(100 * scale), name + '.png')));
      const [x, y, w, h] = packed.places[index];
      if (image.width !== w * scale || image.height !== h * scale) {
        throw new Error(`${name} at ${scale}x is ${image.width} x ${image.height}, not ${w * scale} x ${h * scale}`);
      }
      for (let row = 0; row < image.height; row++) {
        image.rgb.copy(rgb, 3 * ((y * scale + row) * width + x * scale), 3 * row * image.width,
          3 * (row + 1) * image.width);
      }
    });
    sheets[scale] = { width, height, rgb };
  }
  return { places: packed.places, sheets };
}

export function sheetFile(scale) {
  return scale === 1 ? 'sprites.png' : `sprites@${scale}x.png`;
}

if (process.argv[1] && path.resolve(process.argv[1]) === url.fileURLToPath(import.meta.url)) {
  if (process.argv.length !== 3) {
    console.error('usage: node tools/art/sheets.mjs OUTPUT-FOLDER');
    process.exit(2);
  }
  const out = path.resolve(process.argv[2]);
  const root = path.resolve(path.dirname(url.fileURLToPath(import.meta.url)), '..', '..');
  const { places, sheets } = scaledSheets(root);
  fs.mkdirSync(out, { recursive: true });
  for (const scale of sheetScales) fs.writeFileSync(path.join(out, sheetFile(scale)), writePng(sheets[scale]));
  const table = {
    sheets: Object.fromEntries(sheetScales.map((scale) => [scale, sheetFile(scale)])),
    sprites: Object.fromEntries(spriteNames.map((name, index) => [name, places[index]])),
  };
  fs.writeFileSync(path.join(out, 'sprites.json'), JSON.stringify(table) + '\n');
}

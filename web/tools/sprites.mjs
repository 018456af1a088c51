// The committed BMPs read back to pixels, packed into one sheet and written as PNG.
import zlib from 'node:zlib';

// A 24-bit or 8-bit uncompressed BMP: { width, height, rgb } with rows top down.
export function readBmp(bytes) {
  if (bytes.toString('latin1', 0, 2) !== 'BM') throw new Error('not a BMP');
  const offset = bytes.readUInt32LE(10);
  const headerSize = bytes.readUInt32LE(14);
  const width = bytes.readInt32LE(18);
  const rawHeight = bytes.readInt32LE(22);
  const bits = bytes.readUInt16LE(28);
  const compression = bytes.readUInt32LE(30);
  if (compression !== 0 || (bits !== 24 && bits !== 8)) {
    throw new Error(`unsupported BMP: ${bits} bits, compression ${compression}`);
  }
  const height = Math.abs(rawHeight);
  const bottomUp = rawHeight > 0;
  const stride = Math.ceil((width * bits) / 32) * 4;
  let palette = null;
  if (bits === 8) {
    const colours = bytes.readUInt32LE(46) || 256;
    palette = [];
    for (let i = 0; i < colours; i++) {
      const at = 14 + headerSize + 4 * i;
      palette.push([bytes[at + 2], bytes[at + 1], bytes[at]]);
    }
  }
  const rgb = Buffer.alloc(width * height * 3);
  for (let y = 0; y < height; y++) {
    const row = offset + stride * (bottomUp ? height - 1 - y : y);
    for (let x = 0; x < width; x++) {
      const out = 3 * (y * width + x);
      if (bits === 24) {
        rgb[out] = bytes[row + 3 * x + 2];
        rgb[out + 1] = bytes[row + 3 * x + 1];
        rgb[out + 2] = bytes[row + 3 * x];
      } else {
        const colour = palette[bytes[row + x]];
        rgb[out] = colour[0];
        rgb[out + 1] = colour[1];
        rgb[out + 2] = colour[2];
      }
    }
  }
  return { width, height, rgb };
}

// Packs the pictures into one sheet as small as it can: each picture in turn (widest
// first, or tallest first) goes where the skyline of those already placed is lowest, two pixels apart so that
// no scaled copy can pick up a neighbour's edge. Returns the sheet and each picture's
// [x, y, w, h] in the order given.
// The sheet may be a little wider than the widest picture, when that makes it
// smaller: fewer pixels to decode before the first picture.
export function packSheet(images) {
  const widest = Math.max(...images.map((image) => image.width));
  let best = null;
  const indexes = images.map((image, index) => index);
  const orders = [
    indexes.slice().sort((a, b) => images[b].width - images[a].width || images[b].height - images[a].height || a - b),
    indexes.slice().sort((a, b) => images[b].height - images[a].height || images[b].width - images[a].width || a - b),
  ];
  for (const order of orders) {
    for (let width = widest; width <= widest + 64; width++) {
      const packed = packInto(images, order, width);
      if (!best || packed.width * packed.height < best.width * best.height) best = packed;
    }
  }
  const { width, height, places } = best;
  const rgb = Buffer.alloc(width * height * 3);
  images.forEach((image, index) => {
    const [px, py] = places[index];
    for (let row = 0; row < image.height; row++) {
      image.rgb.copy(rgb, 3 * ((py + row) * width + px), 3 * row * image.width,
        3 * (row + 1) * image.width);
    }
  });
  return { image: { width, height, rgb }, places };
}

function packInto(images, order, width) {
  const gap = 2;
  const skyline = new Int32Array(width);  // the first free row of each column
  const places = new Array(images.length);
  for (const index of order) {
    const image = images[index];
    let bestX = 0;
    let bestY = Infinity;
    for (let x = 0; x + image.width <= width; x++) {
      let y = 0;
      for (let i = x; i < x + image.width; i++) y = Math.max(y, skyline[i]);
      if (y < bestY) {
        bestY = y;
        bestX = x;
      }
    }
    places[index] = [bestX, bestY, image.width, image.height];
    for (let i = bestX; i < Math.min(width, bestX + image.width + gap); i++) {
      skyline[i] = bestY + image.height + gap;
    }
  }
  return { width, height: Math.max(...places.map(([, y, , h]) => y + h)), places };
}

const crcTable = new Int32Array(256).map((_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c;
});

function crc32(bytes) {
  let c = -1;
  for (const b of bytes) c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ -1) >>> 0;
}

function chunk(type, data) {
  const length = Buffer.alloc(4);
  length.writeUInt32BE(data.length);
  const body = Buffer.concat([Buffer.from(type, 'latin1'), data]);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(body));
  return Buffer.concat([length, body, crc]);
}

// An 8-bit RGB PNG with no colour-space chunks, so that browsers copy the pixels
// as they are. Each row takes the filter that leaves the smallest sum of bytes.
export function writePng({ width, height, rgb }) {
  const stride = width * 3;
  const raw = Buffer.alloc((stride + 1) * height);
  const candidate = Buffer.alloc(stride);
  for (let y = 0; y < height; y++) {
    const row = rgb.subarray(y * stride, (y + 1) * stride);
    const above = y > 0 ? rgb.subarray((y - 1) * stride, y * stride) : Buffer.alloc(stride);
    let best = null;
    let bestFilter = 0;
    let bestScore = Infinity;
    for (let filter = 0; filter < 5; filter++) {
      let score = 0;
      for (let i = 0; i < stride; i++) {
        const a = i >= 3 ? row[i - 3] : 0;
        const b = above[i];
        const c = i >= 3 ? above[i - 3] : 0;
        let predicted = 0;
        if (filter === 1) predicted = a;
        else if (filter === 2) predicted = b;
        else if (filter === 3) predicted = (a + b) >> 1;
        else if (filter === 4) {
          const p = a + b - c;
          const pa = Math.abs(p - a);
          const pb = Math.abs(p - b);
          const pc = Math.abs(p - c);
          predicted = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
        }
        const value = (row[i] - predicted) & 0xff;
        candidate[i] = value;
        score += value < 128 ? value : 256 - value;
      }
      if (score < bestScore) {
        bestScore = score;
        bestFilter = filter;
        best = Buffer.from(candidate);
      }
    }
    raw[y * (stride + 1)] = bestFilter;
    best.copy(raw, y * (stride + 1) + 1);
  }
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header[8] = 8;  // bits per channel
  header[9] = 2;  // RGB
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', header),
    chunk('IDAT', zlib.deflateSync(raw, { level: 9, memLevel: 9 })),
    chunk('IEND', Buffer.alloc(0)),
  ]);
}

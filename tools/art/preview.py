#!/usr/bin/env python3
"""Dev aid: composes a board the way the game draws it, from the generated
bitmaps, and writes it as a PNG (with ImageMagick's convert) for a look.

    tools/art/preview.py RESOURCES_DIR OUT.png
"""
import os
import struct
import subprocess
import sys
import tempfile


def read_bmp(path):
    data = open(path, 'rb').read()
    offset = struct.unpack_from('<I', data, 10)[0]
    w, h, _, bits = struct.unpack_from('<iiHH', data, 18)
    pixels = [[(0, 0, 0)] * w for _ in range(h)]
    if bits == 24:
        row = (w * 3 + 3) & ~3
        for y in range(h):
            base = offset + (h - 1 - y) * row
            pixels[y] = [(data[base + 3 * x + 2], data[base + 3 * x + 1], data[base + 3 * x]) for x in range(w)]
    else:
        palette = [(data[54 + 4 * i + 2], data[54 + 4 * i + 1], data[54 + 4 * i]) for i in range(256)]
        row = (w + 3) & ~3
        for y in range(h):
            base = offset + (h - 1 - y) * row
            pixels[y] = [palette[data[base + x]] for x in range(w)]
    return pixels


class Screen:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[(0, 0, 128)] * w for _ in range(h)]

    def blit(self, src, x, y, sx=0, sy=0, w=None, h=None):
        w = len(src[0]) if w is None else w
        h = len(src) if h is None else h
        for j in range(h):
            for i in range(w):
                if 0 <= x + i < self.w and 0 <= y + j < self.h:
                    self.px[y + j][x + i] = src[sy + j][sx + i]

    def save_ppm(self, path):
        with open(path, 'wb') as f:
            f.write(b'P6 %d %d 255\n' % (self.w, self.h))
            for row in self.px:
                f.write(bytes(c for p in row for c in p))


def main():
    res, out = sys.argv[1], sys.argv[2]
    b = {n[:-4]: read_bmp(os.path.join(res, 'bitmaps', n)) for n in os.listdir(os.path.join(res, 'bitmaps'))}
    s = Screen(662, 461)
    for a in range(6):
        for c in range(6):
            s.blit(b['BackG'], 128 * a, 128 * c)
    s.blit(b['TopBar'], 69, 123)
    s.blit(b['BotBar'], 69, 402)
    s.blit(b['LftBar'], 69, 130)
    s.blit(b['RgtBar'], 586, 130)
    L = b['Letters']
    for r in range(8):
        for k in range(15):
            s.blit(L, 76 + 34 * k, 130 + 34 * r, 918, 0, 34, 34)
    # rows: (word, key position, marks per letter: 0 yellow, 2 green, 3 red, played)
    rows = [('DUNE', 0, '2222'), ('FARE', 1, '0300'), ('TOWEL', 1, '03020'),
            ('@@@@@', 3, '00000'), ('BRAVO', 2, '23000'), ('@@@@@@', 4, '000000')]
    for r, (word, key, marks) in enumerate(rows):
        for j, ch in enumerate(word):
            band = 1 if j == key else int(marks[j])
            x = 314 + 34 * (j - key)
            s.blit(L, x, 130 + 34 * r, 34 * (ord(ch) - 64), 34 * band, 34, 34)
    P = b['Pointer']
    for r in range(8):
        s.blit(P, 20, 131 + 34 * r, 0, 0, 32, 32)
        s.blit(P, 610, 131 + 34 * r, 0, 0, 32, 32)
    sel = 2
    s.blit(P, 20, 131 + 34 * sel, 0, 32 * 3, 32, 32)
    s.blit(P, 610, 131 + 34 * sel, 0, 32 * 3, 32, 32)
    s.blit(P, 315, 86, 0, 32 * 4, 32, 32)
    s.blit(P, 315, 414, 0, 32 * 10, 32, 32)
    s.blit(b['ClockGame'], 51, 28)
    s.blit(b['ClockWord'], 547, 28)
    s.blit(b['Spacer'], 158, 33)
    s.blit(b['Spacer'], 482, 33)
    entry = 'TOWEL'
    n = len(entry)
    s.blit(b['LetterBarL'], 324 - 17 * n, 20)
    for i, ch in enumerate(entry):
        s.blit(b['LetterBar'], 331 - 17 * n + 34 * i, 20, 34 * (ord(ch) - 64), 0, 34, 48)
    s.blit(b['LetterBarR'], 331 + 17 * n, 20)
    cx = 331 - 17 * n + 34 * 2
    s.blit(b['CRSRHZ'], cx, 27, 0, 0, 34, 1)
    s.blit(b['CRSRHZ'], cx, 60, 0, 0, 34, 1)
    s.blit(b['CRSRVT'], cx, 27, 0, 0, 1, 34)
    s.blit(b['CRSRVT'], cx + 33, 27, 0, 0, 1, 34)
    # picture frame and sunken border
    face, shadow, hi, light = (212, 208, 200), (128, 128, 128), (255, 255, 255), (223, 223, 223)
    for x in range(662):
        for y in (0, 460, 1, 459):
            s.px[y][x] = face
    for y in range(461):
        for x in (0, 661, 1, 660):
            s.px[y][x] = face
    for x in range(2, 659):
        s.px[2][x] = shadow
    for x in range(2, 658):
        s.px[3][x] = shadow
    for y in range(2, 459):
        s.px[y][2] = shadow
    for y in range(3, 458):
        s.px[y][3] = shadow
    for x in range(2, 659):
        s.px[458][x] = hi
    for y in range(2, 459):
        s.px[y][659] = hi
    for x in range(3, 659):
        s.px[457][x] = light
    for y in range(3, 458):
        s.px[y][658] = light
    for x in range(4, 658):
        s.px[4][x] = (0, 0, 70)
    for y in range(4, 457):
        s.px[y][4] = (0, 0, 70)
    for x in range(5, 657):
        s.px[456][x] = (0, 0, 30)
    for y in range(5, 457):
        s.px[y][657] = (0, 0, 30)
    with tempfile.TemporaryDirectory() as tmp:
        ppm = os.path.join(tmp, 'board.ppm')
        s.save_ppm(ppm)
        font = '/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf'
        subprocess.check_call(['convert', ppm, '-font', font, '-pointsize', '15.2', '-fill', 'yellow',
                               '-annotate', '+63+50', '04:27', '-annotate', '+559+50', '00:41', out])


if __name__ == '__main__':
    main()

#!/usr/bin/env python3
"""Writes world/MapFxImages.cpp: our own small flame and cloud pictures of the
world-132 effects as PNG bytes. Deterministic; run from the tree's root."""
import math
import random
import struct
import sys
import zlib


def png(w, h, pixels):
    raw = b''.join(b'\x00' + bytes(c for p in row for c in p) for row in pixels)

    def chunk(t, d):
        return struct.pack('>I', len(d)) + t + d + struct.pack('>I', zlib.crc32(t + d) & 0xffffffff)

    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 6, 0, 0, 0)) +
            chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


def flame(w, h, k):
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            dx = (x + 0.5 - w / 2) / (w / 2)
            dy = (y + 0.5) / h
            width = 0.2 + 0.8 * dy ** (0.6 + 0.2 * k)
            v = max(0.0, 1 - abs(dx) / max(width, 1e-3)) * (dy ** 0.5) * (1 - max(0, dy - 0.85) / 0.15)
            v = max(0, min(1, v + 0.08 * math.sin(y * 0.7 + k * 2 + x * 0.3) * v))
            g = int(255 * v)
            row.append((g, g, g, g))
        rows.append(row)
    return png(w, h, rows)


def noise(w, h, octaves, seed):
    r = random.Random(seed)
    grids = []
    for o in range(octaves):
        n = 2 ** (o + 2)
        grids.append([[r.random() for _ in range(n + 1)] for _ in range(n + 1)])
    out = []
    for y in range(h):
        row = []
        for x in range(w):
            v, a = 0, 0.5
            for gd in grids:
                n = len(gd) - 1
                fx, fy = x / w * n, y / h * n
                ix, iy = int(fx), int(fy)
                tx, ty = fx - ix, fy - iy
                ix2, iy2 = (ix + 1) % n, (iy + 1) % n
                top = gd[iy][ix] * (1 - tx) + gd[iy][ix2] * tx
                bot = gd[iy2][ix] * (1 - tx) + gd[iy2][ix2] * tx
                v += a * (top * (1 - ty) + bot * ty)
                a *= 0.5
            row.append(v)
        out.append(row)
    return out


def clouds(w, h):
    n = noise(w, h, 4, 7)
    return png(w, h, [[(235, 235, 245, int(255 * max(0, min(1, (v - 0.35) * 2.2)))) for v in row] for row in n])


def cloud_light(w, h):
    n = noise(w, h, 3, 11)
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            dx, dy = (x + 0.5) / w * 2 - 1, (y + 0.5) / h * 2 - 1
            d = max(0, 1 - math.sqrt(dx * dx + dy * dy))
            v = max(0, min(1, d * (0.6 + 0.8 * n[y][x])))
            row.append((255, int(230 * v + 25), int(180 * v + 20), int(255 * v)))
        rows.append(row)
    return png(w, h, rows)


IMAGES = [
    ("kFireMono03", "RerevuvIz/firehik_mono03.png", lambda: flame(32, 64, 2)),
    ("kFireMono01", "RerevuvIz/firehik_mono01.png", lambda: flame(32, 64, 0)),
    ("kFireMono02", "RerevuvIz/firehik_mono02.png", lambda: flame(32, 64, 1)),
    ("kClouds", "RerevuvIz/clouds.png", lambda: clouds(64, 64)),
    ("kCloudLight", "RerevuvIz/cloudLight.png", lambda: cloud_light(32, 32)),
]


def main():
    out = ['// Our own flame and cloud pictures of the world-132 effects, as PNG bytes.',
           '// Written by tools/make_map_fx_images.py; change the script, not this file.',
           '#include "world/MapFxImages.h"', '', '#include <cstdint>', '', 'namespace qx::world {', '',
           'namespace {', '']
    for ident, _, make in IMAGES:
        data = make()
        out.append(f'constexpr uint8_t {ident}[] = {{')
        for i in range(0, len(data), 16):
            out.append('    ' + ', '.join(f'0x{b:02x}' for b in data[i:i + 16]) + ',')
        out += ['};', '']
    out.append('constexpr MapFxImage kImages[kMapFxImageCount] = {')
    for ident, name, _ in IMAGES:
        out.append(f'    {{"{name}", {ident}, sizeof({ident})}},')
    out += ['};', '', '}  // namespace', '',
            'const MapFxImage& GetMapFxImage(int index) { return kImages[index]; }', '',
            '}  // namespace qx::world', '']
    with open('world/MapFxImages.cpp', 'w') as f:
        f.write('\n'.join(out))


USAGE = 'usage: tools/make_map_fx_images.py\n' + __doc__ + '\n'


def answer_usage(args):
    """--help prints the usage; any other argument prints it on stderr: both exit 2."""
    if not args:
        return
    if args[0] in ('--help', '-h'):
        sys.stdout.write(USAGE)
    else:
        sys.stderr.write(f'make_map_fx_images.py: unknown argument {args[0]}\n' + USAGE)
    sys.exit(2)


if __name__ == '__main__':
    answer_usage(sys.argv[1:])
    main()

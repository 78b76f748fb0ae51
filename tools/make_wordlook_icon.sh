#!/usr/bin/env bash
# Draws wordlook's icons with ImageMagick: an open book on a seal-red tile.
#   data/wordlook-art/wordlook.ico  16, 32 and 48 pixels (program and splash)
#   data/wordlook-art/frmMain.ico   one 32 x 32 image in 16 colours (main window)
# The artwork is vector-drawn at 48 pixels and scaled, so every size matches.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
OUT=$ROOT/data/wordlook-art
mkdir -p "$OUT"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

draw() { # size output
  local s=$1
  convert -size 480x480 xc:none \
    -fill '#B22222' -stroke '#5C0F0F' -strokewidth 16 -draw 'roundrectangle 16,16 464,464 72,72' \
    -fill '#FFF8E7' -stroke '#3B2A1A' -strokewidth 14 \
    -draw 'path "M 240,150 C 190,112 120,106 70,120 L 70,382 C 120,368 190,374 240,412 Z"' \
    -draw 'path "M 240,150 C 290,112 360,106 410,120 L 410,382 C 360,368 290,374 240,412 Z"' \
    -stroke '#3B2A1A' -strokewidth 12 -draw 'line 240,150 240,412' \
    -stroke '#8A7560' -strokewidth 12 \
    -draw 'line 110,190 200,200' -draw 'line 110,240 200,250' -draw 'line 110,290 200,300' \
    -draw 'line 280,200 370,190' -draw 'line 280,250 370,240' -draw 'line 280,300 370,290' \
    -filter Lanczos -resize "${s}x${s}" "$2"
}

for s in 16 32 48; do draw "$s" "$work/app-$s.png"; done
convert "$work/app-16.png" "$work/app-32.png" "$work/app-48.png" "$OUT/wordlook.ico"

# The main window's icon: 32 x 32 in 16 colours (4 bits per pixel with a
# 1-bit transparency mask), written directly since ImageMagick keeps 32 bits.
convert "$work/app-32.png" -background none -dither None -colors 16 -depth 8 "rgba:$work/main-32.rgba"
python3 - "$work/main-32.rgba" "$OUT/frmMain.ico" <<'PY'
import struct, sys
raw = open(sys.argv[1], 'rb').read()
size = 32
pixels = [raw[i:i + 4] for i in range(0, len(raw), 4)]
opaque = [p[3] >= 128 for p in pixels]
palette = sorted({p[:3] for p, o in zip(pixels, opaque) if o})
if len(palette) > 16:
    sys.exit('more than 16 colours')
palette += [b'\0\0\0'] * (16 - len(palette))
index = {c: i for i, c in enumerate(palette)}
rows_xor, rows_and = [], []
for y in reversed(range(size)):  # bottom-up
    row = pixels[y * size:(y + 1) * size]
    ops = opaque[y * size:(y + 1) * size]
    nibbles = [index[p[:3]] if o else 0 for p, o in zip(row, ops)]
    rows_xor.append(bytes((nibbles[x] << 4) | nibbles[x + 1] for x in range(0, size, 2)))
    bits = 0
    for o in ops:
        bits = (bits << 1) | (0 if o else 1)
    rows_and.append(bits.to_bytes(size // 8, 'big'))
header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 4, 0, 0, 0, 0, 16, 0)
pal = b''.join(bytes((c[2], c[1], c[0], 0)) for c in palette)
image = header + pal + b''.join(rows_xor) + b''.join(rows_and)
ico = struct.pack('<HHH', 0, 1, 1) + struct.pack('<BBBBHHII', size, size, 16, 0, 1, 4, len(image), 22) + image
open(sys.argv[2], 'wb').write(ico)
PY

#!/usr/bin/env python3
"""Draws wordlook's frame skin: the caption picture and the border picture.

    data/wordlook-art/caption.bmp  640 x 48, 24 bits
        columns   0..239  active caption: left piece 0..89 (frame edge and the
                          emblem), middle tile from 91, right piece 140..239
        columns 240..315  button images 19 x 20: close, restore, maximise,
                          minimise; normal in rows 0..19, pressed in rows 20..39
        columns 400..639  inactive caption, laid out like columns 0..239
    data/wordlook-art/border.bmp   70 x 10, 256 colours: seven 10 x 10 tiles
        0 left edge, 2 bottom-left corner, 3 bottom edge, 4 right edge,
        6 bottom-right corner (1 and 5 unused)

The look: a dark ink frame with a gold fillet that runs round the caption
plate and the page alike; an indigo plate while active, slate while not; the
seal-red book emblem of the program's icon at the left. The emblem is drawn
by ImageMagick (the icon's own vector motif); everything else is computed
here and written with struct, so the pixels are exact.
"""
import os
import struct
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, 'data', 'wordlook-art')

CAPTION_W, CAPTION_H = 640, 48
T = 10                                  # border tile size and frame thickness
BUTTON_W, BUTTON_H = 19, 20
BUTTONS_AT = 240
INACTIVE_AT = 400
RIGHT_START, RIGHT_END = 140, 240       # the right piece; its last column is never seen
SEPARATOR = 44                          # first row of the line between plate and page


def hex_rgb(h):
    return tuple(int(h[i:i + 2], 16) for i in (1, 3, 5))


# Frame materials, outside in: outline, bevel, body, body shade, gold fillet,
# its shadow, the dark line against the plate or the page.
OUTLINE = hex_rgb('#06081a')
BEVEL_LIGHT = hex_rgb('#5a68ad')
BEVEL_DARK = hex_rgb('#0a0d24')
BODY = hex_rgb('#1e2659')
BODY_SHADE = hex_rgb('#161c46')
GOLD = hex_rgb('#d6b460')
GOLD_DARK = hex_rgb('#876a2b')
INNER = hex_rgb('#0d1130')

# Layers numbered from the outside; the smaller layer wins where two edges meet.
L_OUTLINE, L_BEVEL, L_BODY, L_SHADE, L_GOLD, L_GOLD_DARK, L_INNER, L_INSIDE = range(8)


def side_layer(depth):
    """Layer of a side, bottom or corner pixel at this depth from the outer edge."""
    return [L_OUTLINE, L_BEVEL, L_BODY, L_BODY, L_BODY, L_BODY, L_SHADE, L_GOLD, L_GOLD_DARK, L_INNER][depth]


def top_layer(y):
    """Layer of a caption row, counted from the top edge."""
    if y < 5:
        return [L_OUTLINE, L_BEVEL, L_BODY, L_GOLD, L_INNER][y]
    if y >= SEPARATOR:
        # The plate is parted from the page by the same fillet as the sides.
        return [L_INNER, L_GOLD, L_GOLD_DARK, L_INNER][y - SEPARATOR]
    return L_INSIDE


def material(layer, light_side):
    return {
        L_OUTLINE: OUTLINE,
        L_BEVEL: BEVEL_LIGHT if light_side else BEVEL_DARK,
        L_BODY: BODY,
        L_SHADE: BODY_SHADE,
        L_GOLD: GOLD,
        L_GOLD_DARK: GOLD_DARK,
        L_INNER: INNER,
    }[layer]


def mix(a, b, f):
    return tuple(a[i] + (b[i] - a[i]) * f for i in range(3))


def plate(y, look):
    """The caption plate colour of row y: a vertical gradient with a soft sheen at the top."""
    top, bottom, sheen = look
    f = (y - 5) / (SEPARATOR - 1 - 5)
    c = mix(top, bottom, f ** 0.8)
    if y <= 7:
        c = mix(c, sheen, 0.35 * (8 - y) / 3)
    return c


ACTIVE = (hex_rgb('#3c4d9e'), hex_rgb('#19215a'), hex_rgb('#7c8bd0'))
INACTIVE = (hex_rgb('#626674'), hex_rgb('#3a3d48'), hex_rgb('#8b8f9c'))


def caption_pixel(x, y, look):
    """Pixel (x, y) of a caption laid out like columns 0..239."""
    layer_y = top_layer(y)
    if x < 90:
        depth, light = x, True
    elif x >= RIGHT_START:
        depth, light = RIGHT_END - 1 - x, False
    else:
        depth, light = None, True
    layer_x = side_layer(depth) if depth is not None and depth < T else L_INSIDE
    if layer_x < layer_y:
        return material(layer_x, light)
    if layer_y < L_INSIDE:
        return material(layer_y, layer_y != L_BEVEL or y < SEPARATOR)
    return plate(y, look)


# --- a small supersampling rasteriser ------------------------------------------------

class Canvas:
    def __init__(self, w, h, fill=(0, 0, 0)):
        self.w, self.h = w, h
        self.px = [[tuple(map(float, fill)) for _ in range(w)] for _ in range(h)]

    def set(self, x, y, c):
        self.px[y][x] = tuple(map(float, c))

    def get(self, x, y):
        return self.px[y][x]

    def cover(self, x0, y0, w, h, inside, colour, samples=4):
        """Blends colour into the box by the share of sample points inside the shape."""
        for y in range(y0, y0 + h):
            for x in range(x0, x0 + w):
                hits = 0
                for sy in range(samples):
                    for sx in range(samples):
                        if inside(x + (sx + 0.5) / samples, y + (sy + 0.5) / samples):
                            hits += 1
                if hits:
                    self.set(x, y, mix(self.get(x, y), colour, hits / samples ** 2))


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return ((px - ax - t * dx) ** 2 + (py - ay - t * dy) ** 2) ** 0.5


def in_box(x0, y0, x1, y1):
    return lambda x, y: x0 <= x < x1 and y0 <= y < y1


def in_frame(x0, y0, x1, y1, top, side):
    """A window outline: a heavier top bar and thin sides and bottom."""
    return lambda x, y: (x0 <= x < x1 and y0 <= y < y1) and not (
        x0 + side <= x < x1 - side and y0 + top <= y < y1 - side)


# --- caption buttons -----------------------------------------------------------------------

FACE = (hex_rgb('#4a5cae'), hex_rgb('#24306f'))
FACE_PRESSED = (hex_rgb('#1c2559'), hex_rgb('#2f3c82'))
CLOSE_FACE = (hex_rgb('#b53a32'), hex_rgb('#7b1c18'))
CLOSE_PRESSED = (hex_rgb('#65130f'), hex_rgb('#8f2822'))
GLYPH = hex_rgb('#f6efdc')
GLYPH_SHADOW = hex_rgb('#0b0f2a')
BUTTON_RIM = hex_rgb('#b8984f')


def draw_button(canvas, x0, y0, kind, pressed):
    w, h = BUTTON_W, BUTTON_H
    if kind == 'close':
        face = CLOSE_PRESSED if pressed else CLOSE_FACE
    else:
        face = FACE_PRESSED if pressed else FACE
    for y in range(h):
        for x in range(w):
            canvas.set(x0 + x, y0 + y, mix(face[0], face[1], y / (h - 1)))
    # A gold rim; a bevel inside it, light above and left at rest, reversed when pressed.
    light, dark = mix(face[0], (255, 255, 255), 0.35), mix(face[1], (0, 0, 0), 0.45)
    if pressed:
        light, dark = dark, mix(face[1], (255, 255, 255), 0.15)
    for x in range(w):
        canvas.set(x0 + x, y0, BUTTON_RIM)
        canvas.set(x0 + x, y0 + h - 1, BUTTON_RIM)
    for y in range(h):
        canvas.set(x0, y0 + y, BUTTON_RIM)
        canvas.set(x0 + w - 1, y0 + y, BUTTON_RIM)
    for x in range(1, w - 1):
        canvas.set(x0 + x, y0 + 1, light)
        canvas.set(x0 + x, y0 + h - 2, dark)
    for y in range(1, h - 1):
        canvas.set(x0 + 1, y0 + y, light)
        canvas.set(x0 + w - 2, y0 + y, dark)
    if pressed:
        # A second shadow row deepens the sunken look.
        for x in range(2, w - 2):
            canvas.set(x0 + x, y0 + 2, mix(canvas.get(x0 + x, y0 + 2), (0, 0, 0), 0.3))

    # The glyph sits one pixel down and right while pressed.
    gx, gy = x0 + (1 if pressed else 0), y0 + (1 if pressed else 0)
    for offset, colour in ((1, GLYPH_SHADOW), (0, GLYPH)):
        ox, oy = gx + offset * 0.6, gy + offset * 0.6
        for shape in glyph_shapes(kind, ox, oy):
            canvas.cover(x0 + 2, y0 + 2, w - 4, h - 4, shape, colour if offset == 0 else mix(face[1], colour, 0.7))


def glyph_shapes(kind, ox, oy):
    if kind == 'close':
        return [lambda x, y: segment_distance(x, y, ox + 5.5, oy + 6, ox + 13.5, oy + 14) <= 1.05,
                lambda x, y: segment_distance(x, y, ox + 13.5, oy + 6, ox + 5.5, oy + 14) <= 1.05]
    if kind == 'minimise':
        return [in_box(ox + 5, oy + 13, ox + 14, oy + 15)]
    if kind == 'maximise':
        return [in_frame(ox + 5, oy + 5, ox + 14, oy + 15, 2, 1)]
    # Restore: a window behind a window; the front one hides the back's lines.
    back = in_frame(ox + 7, oy + 4, ox + 15, oy + 11, 2, 1)
    front_area = in_box(ox + 4, oy + 8, ox + 12, oy + 16)
    front = in_frame(ox + 4, oy + 8, ox + 12, oy + 16, 2, 1)
    return [lambda x, y: back(x, y) and not front_area(x, y), front]


# --- the emblem ----------------------------------------------------------------------------------

EMBLEM_SIZE = 28
EMBLEM_AT = (13, 13)   # inside the window-menu area (12, 11) - (42, 43)


def emblem_rgba():
    """The icon's motif, an open book on a seal-red tile, at 28 x 28 with alpha."""
    cmd = [
        'convert', '-size', '480x480', 'xc:none',
        '-fill', '#B22222', '-stroke', '#E2C16B', '-strokewidth', '18',
        '-draw', 'roundrectangle 16,16 464,464 72,72',
        '-fill', '#FFF8E7', '-stroke', '#3B2A1A', '-strokewidth', '14',
        '-draw', 'path "M 240,150 C 190,112 120,106 70,120 L 70,382 C 120,368 190,374 240,412 Z"',
        '-draw', 'path "M 240,150 C 290,112 360,106 410,120 L 410,382 C 360,368 290,374 240,412 Z"',
        '-stroke', '#3B2A1A', '-strokewidth', '12', '-draw', 'line 240,150 240,412',
        '-stroke', '#8A7560', '-strokewidth', '14',
        '-draw', 'line 110,190 200,200', '-draw', 'line 110,240 200,250', '-draw', 'line 110,290 200,300',
        '-draw', 'line 280,200 370,190', '-draw', 'line 280,250 370,240', '-draw', 'line 280,300 370,290',
        '-filter', 'Lanczos', '-resize', f'{EMBLEM_SIZE}x{EMBLEM_SIZE}', '-depth', '8', 'rgba:-',
    ]
    raw = subprocess.run(cmd, check=True, stdout=subprocess.PIPE).stdout
    if len(raw) != EMBLEM_SIZE * EMBLEM_SIZE * 4:
        sys.exit('unexpected emblem size')
    return [raw[i:i + 4] for i in range(0, len(raw), 4)]


def draw_emblem(canvas, x0, emblem, faded):
    ex, ey = EMBLEM_AT
    for i, p in enumerate(emblem):
        x, y = ex + i % EMBLEM_SIZE, ey + i // EMBLEM_SIZE
        colour = p[:3]
        if faded:
            grey = 0.3 * colour[0] + 0.59 * colour[1] + 0.11 * colour[2]
            colour = mix(colour, (grey, grey, grey), 0.75)
            colour = mix(colour, (70, 73, 84), 0.25)
        canvas.set(x0 + x, y, mix(canvas.get(x0 + x, y), colour, p[3] / 255))


# --- files --------------------------------------------------------------------------------------

def write_bmp24(path, canvas):
    row = bytearray()
    rows = []
    pad = (4 - canvas.w * 3 % 4) % 4
    for y in reversed(range(canvas.h)):
        row = bytearray()
        for x in range(canvas.w):
            r, g, b = (max(0, min(255, round(v))) for v in canvas.get(x, y))
            row += bytes((b, g, r))
        rows.append(bytes(row) + b'\0' * pad)
    bits = b''.join(rows)
    info = struct.pack('<IiiHHIIiiII', 40, canvas.w, canvas.h, 1, 24, 0, len(bits), 2835, 2835, 0, 0)
    header = struct.pack('<2sIHHI', b'BM', 14 + len(info) + len(bits), 0, 0, 14 + len(info))
    with open(path, 'wb') as f:
        f.write(header + info + bits)


def write_bmp8(path, canvas):
    pixels = [[tuple(max(0, min(255, round(v))) for v in canvas.get(x, y)) for x in range(canvas.w)]
              for y in range(canvas.h)]
    palette = sorted({p for line in pixels for p in line})
    if len(palette) > 256:
        sys.exit('more than 256 colours in the border')
    index = {c: i for i, c in enumerate(palette)}
    pad = (4 - canvas.w % 4) % 4
    bits = b''.join(bytes(index[p] for p in pixels[y]) + b'\0' * pad for y in reversed(range(canvas.h)))
    pal = b''.join(bytes((c[2], c[1], c[0], 0)) for c in palette)
    info = struct.pack('<IiiHHIIiiII', 40, canvas.w, canvas.h, 1, 8, 0, len(bits), 2835, 2835, len(palette),
                       0)
    offset = 14 + len(info) + len(pal)
    header = struct.pack('<2sIHHI', b'BM', offset + len(bits), 0, 0, offset)
    with open(path, 'wb') as f:
        f.write(header + info + pal + bits)


def make_caption():
    canvas = Canvas(CAPTION_W, CAPTION_H, BODY)
    emblem = emblem_rgba()
    for x0, look, faded in ((0, ACTIVE, False), (INACTIVE_AT, INACTIVE, True)):
        for y in range(CAPTION_H):
            for x in range(RIGHT_END):
                canvas.set(x0 + x, y, caption_pixel(x, y, look))
        draw_emblem(canvas, x0, emblem, faded)
    # Unused cells between the artwork take the plate's colour.
    for y in range(CAPTION_H):
        for x in range(BUTTONS_AT, INACTIVE_AT):
            canvas.set(x, y, plate(min(max(y, 5), SEPARATOR - 1), ACTIVE))
    for i, kind in enumerate(('close', 'restore', 'maximise', 'minimise')):
        draw_button(canvas, BUTTONS_AT + i * BUTTON_W, 0, kind, False)
        draw_button(canvas, BUTTONS_AT + i * BUTTON_W, BUTTON_H, kind, True)
    write_bmp24(os.path.join(OUT, 'caption.bmp'), canvas)


def make_border():
    canvas = Canvas(7 * T, T, BODY)

    def put(tile, x, y, depth, light):
        canvas.set(tile * T + x, y, material(side_layer(depth), light))

    for y in range(T):
        for x in range(T):
            put(0, x, y, x, True)                          # left edge
            put(1, x, y, 2, True)                          # unused
            put(3, x, y, T - 1 - y, False)                 # bottom edge
            put(4, x, y, T - 1 - x, False)                 # right edge
            put(5, x, y, 2, True)                          # unused
            # Corners: the nearer outer edge decides.
            left, bottom, right = x, T - 1 - y, T - 1 - x
            put(2, x, y, min(left, bottom), left < bottom)
            put(6, x, y, min(right, bottom), False)
    write_bmp8(os.path.join(OUT, 'border.bmp'), canvas)


if __name__ == '__main__':
    os.makedirs(OUT, exist_ok=True)
    make_caption()
    make_border()

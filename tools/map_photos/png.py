"""Just enough PNG for the map's photos: reads 8-bit RGB or RGBA pictures, cuts and shrinks them, writes RGB."""

import struct
import zlib

SIGNATURE = b'\x89PNG\r\n\x1a\n'


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    return a if pa <= pb and pa <= pc else b if pb <= pc else c


def read(path):
    """Width, height and rows of RGB bytes."""
    data = open(path, 'rb').read()
    if data[:8] != SIGNATURE:
        raise ValueError(f'{path} is no PNG')
    pos, idat = 8, b''
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b'IHDR':
            width, height, depth, colour, _, _, interlace = struct.unpack('>IIBBBBB', body)
            if depth != 8 or interlace or colour not in (2, 6):
                raise ValueError(f'{path} is not 8-bit RGB or RGBA')
        elif kind == b'IDAT':
            idat += body
        pos += 12 + length
    step = 3 if colour == 2 else 4
    raw, stride = zlib.decompress(idat), width * step
    rows, above = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for x in range(stride):
            left = line[x - step] if x >= step else 0
            corner = above[x - step] if x >= step else 0
            guess = (0, left, above[x], (left + above[x]) // 2, _paeth(left, above[x], corner))[kind]
            line[x] = (line[x] + guess) & 255
        rows.append(line if step == 3 else bytearray(v for i, v in enumerate(line) if i % 4 != 3))
        above = line
    return width, height, rows


def _spans(size_in, size_out, start, length):
    """For each output pixel, the input pixels under it and how much of it each covers."""
    scale, spans = length / size_out, []
    for j in range(size_out):
        low, high = start + j * scale, start + (j + 1) * scale
        spans.append([(k, (min(high, k + 1) - max(low, k)) / scale)
                      for k in range(int(low), min(size_in, int(high) + 1)) if min(high, k + 1) > max(low, k)])
    return spans


def cut(picture, box, size):
    """The part `box` (x, y, width, height) of the picture, averaged down to `size`."""
    width, height, rows = picture
    x, y, box_width, box_height = box
    out_width, out_height = size
    across, down = _spans(width, out_width, x, box_width), _spans(height, out_height, y, box_height)
    narrowed = {}
    for row in sorted({k for span in down for k, _ in span}):
        line = rows[row]
        narrowed[row] = [sum(line[k * 3 + c] * part for k, part in span) for span in across for c in range(3)]
    result = []
    for span in down:
        result.append(bytearray(min(255, round(sum(narrowed[k][i] * part for k, part in span)))
                                for i in range(out_width * 3)))
    return out_width, out_height, result


def encode(picture):
    """RGB PNG bytes, each row with the filter that leaves it smallest."""
    width, _, rows = picture
    out, above = bytearray(), bytearray(width * 3)
    for line in rows:
        best = None
        for kind in (0, 1, 2, 4):
            filtered = bytearray(width * 3)
            for x in range(width * 3):
                left = line[x - 3] if x >= 3 else 0
                corner = above[x - 3] if x >= 3 else 0
                guess = (0, left, above[x], 0, _paeth(left, above[x], corner))[kind]
                filtered[x] = (line[x] - guess) & 255
            cost = sum(v if v < 128 else 256 - v for v in filtered)
            if best is None or cost < best[0]:
                best = (cost, kind, filtered)
        out.append(best[1])
        out += best[2]
        above = line

    def chunk(kind, body):
        return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body))

    header = struct.pack('>IIBBBBB', width, len(rows), 8, 2, 0, 0, 0)
    return SIGNATURE + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(bytes(out), 9)) + chunk(b'IEND', b'')

"""The book map's photos: each is the level itself, played by brulo-drive to a moment that tells it, cut to the
photo's shape away from the buttons in the screen's corners, and kept in the map's drawing as a small PNG.

Run it from the project's root after a release build, and again whenever a level is redrawn:
    tools/map-photos [--level Scene5 ...]
"""

import argparse
import base64
import os
import re
import subprocess
import sys
import tempfile

from map_photos import png

DRAWING = 'content/scenes/MainMenu/mainmenu.svg'
DRIVE = 'build/release/bin/brulo-drive'
SCREEN = (1280, 720)
# The photo's window on its card, in the drawing's pixels, and the picture kept for it: two and a half times as many
# pixels, so that the large photo that flies into the book is still sharp on a 1920x1080 screen.
WINDOW = (176, 128)
PICTURE = (440, 320)


def rubbing(rounds):
    """Rubs to and fro over the heap of sand for that many rounds."""
    steps = ['wait 6']
    for _ in range(rounds):
        steps += ['wait 1.5', 'down 500 480']
        for stroke in range(6):
            xs = range(480, 840, 40) if stroke % 2 == 0 else range(840, 480, -40)
            steps += [f'move {x} {400 + stroke * 30}' for x in xs]
        steps.append('up')
    return steps + ['wait 1']


# Each level: the scene that shows it best, what is done there before the picture, and the part of the 1280x720
# screen taken (left, top, width; the height follows from the photo's shape). None of them takes in the top left
# corner, where the menu button is.
LEVELS = {
    'Scene1': ('Scene1', ['wait 3'], (180, 130, 760)),
    'Scene2': ('Scene2', ['wait 7'], (230, 0, 990)),
    'Scene3': ('Scene3', ['wait 3'], (140, 90, 860)),
    'Scene5': ('Scene5', ['wait 3'], (45, 145, 790)),
    'Scene6': ('Scene6', ['wait 7'], (150, 120, 800)),
    'Scene8': ('Scene8', ['wait 3'], (120, 108, 840)),
    'Scene9': ('Scene10', ['wait 3'], (140, 40, 860)),
    # The boy digs the castle out while the others look on: the whole family fits the photo only then.
    'Scene11': ('Scene11', rubbing(21), (290, 0, 990)),
    'Scene11ValleyBall': ('Scene11ValleyBall', ['wait 12', 'down 330 470', 'up', 'wait 1.2'], (200, 90, 680)),
    'Scene12': ('Scene12', ['wait 7'], (140, 60, 900)),
}


def shoot(scene, steps, folder):
    shot = os.path.join(folder, f'{scene}.png')
    script = '\n'.join(steps + [f'shot {shot}']) + '\n'
    with tempfile.TemporaryDirectory() as data:
        subprocess.run([DRIVE, '--data-dir', data, '--scene', scene, '--size', f'{SCREEN[0]}x{SCREEN[1]}'],
                       input=script.encode(), check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return png.read(shot)


def element_span(text, start):
    """The end of the group that opens at `start`."""
    depth = 0
    for tag in re.finditer(r'<(/?)g\b[^>]*?(/?)>', text[start:]):
        if tag.group(2):
            continue
        depth += -1 if tag.group(1) else 1
        if depth == 0:
            return start + tag.end()
    raise ValueError('an unclosed group')


def put_picture(drawing, level, picture):
    opening = f'<g id="pic-{level}">'
    start = drawing.index(opening)
    end = element_span(drawing, start)
    window = re.search(r'<clipPath id="([^"]+)"><rect x="([-\d.]+)" y="([-\d.]+)"', drawing[start:end])
    clip, x, y = window.group(1), float(window.group(2)), float(window.group(3))
    data = base64.b64encode(png.encode(picture)).decode()
    group = (f'{opening}<clipPath id="{clip}"><rect x="{x:g}" y="{y:g}" width="{WINDOW[0]}" height="{WINDOW[1]}" '
             f'rx="14"/></clipPath><image clip-path="url(#{clip})" x="{x:g}" y="{y:g}" width="{WINDOW[0]}" '
             f'height="{WINDOW[1]}" preserveAspectRatio="none" href="data:image/png;base64,{data}"/></g>')
    return drawing[:start] + group + drawing[end:]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--level', action='append', choices=sorted(LEVELS), help='only these (again for more)')
    levels = parser.parse_args().level or list(LEVELS)
    drawing = open(DRAWING, encoding='utf-8').read()
    with tempfile.TemporaryDirectory() as folder:
        for level in levels:
            scene, steps, (left, top, width) = LEVELS[level]
            height = width * PICTURE[1] / PICTURE[0]
            if top + height > SCREEN[1] + 0.5 or left + width > SCREEN[0]:
                sys.exit(f'{level}: the part taken leaves the screen')
            picture = png.cut(shoot(scene, steps, folder), (left, top, width, height), PICTURE)
            drawing = put_picture(drawing, level, picture)
            print(f'{level}: from {scene}')
    open(DRAWING, 'w', encoding='utf-8').write(drawing)
    return 0

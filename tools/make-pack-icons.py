#!/usr/bin/python3
"""Writes the drawings of the program's ten pack icons, resources/icons/packs/program-N.svg: each
a small framed picture in its own colours and motif on a 32 x 32 grid. Icon 0 is the main icon,
icons 4 and 8 stand for "more packs" (a stack of frames with a plus, an open box of frames).
tools/make-icons.sh renders them at 32 x 32 and, for a pixel ratio of 2, at 64 x 64."""
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")

FRAME = ('<rect x="3.5" y="5.5" width="25" height="21" rx="1" fill="{frame}" stroke="{edge}"/>'
         '<rect x="6.5" y="8.5" width="19" height="15" fill="{ground}" stroke="{edge}" '
         'stroke-opacity="0.5"/>')

# Motifs drawn inside the picture area (x 7..25, y 9..23).
MOTIFS = {
    "hills": ('<circle cx="20" cy="13" r="2.5" fill="{accent}"/>'
              '<path d="M7 20 C11 16 14 17 17 19 C20 21 22 18 25 17 V23 H7 Z" fill="{deep}"/>'),
    "shapes": ('<rect x="9" y="11" width="7" height="7" fill="{deep}"/>'
               '<circle cx="19.5" cy="15" r="3.5" fill="{accent}"/>'
               '<rect x="9" y="20" width="14" height="1.5" fill="{edge}"/>'),
    "waves": ('<path d="M7 13 C10 11 13 15 16 13 S22 11 25 13" fill="none" stroke="{deep}" '
              'stroke-width="1.5"/>'
              '<path d="M7 17 C10 15 13 19 16 17 S22 15 25 17" fill="none" stroke="{accent}" '
              'stroke-width="1.5"/>'
              '<path d="M7 21 C10 19 13 23 16 21 S22 19 25 21" fill="none" stroke="{deep}" '
              'stroke-width="1.5"/>'),
    "night": ('<circle cx="12" cy="13" r="2.5" fill="{accent}"/>'
              '<circle cx="11" cy="12.2" r="2.2" fill="{ground}"/>'
              '<path d="M7 23 L12 17 L15 20 L19 15 L25 23 Z" fill="{deep}"/>'),
    "arch": ('<path d="M9 22 A7 7 0 0 1 23 22 Z" fill="{deep}"/>'
             '<path d="M12 22 A4 4 0 0 1 20 22 Z" fill="{accent}"/>'),
    "sea": ('<path d="M7 17 H25 V23 H7 Z" fill="{deep}"/>'
            '<path d="M13 17 L16 10 L16 17 Z" fill="{accent}"/>'
            '<path d="M17 17 L17 12 L19.5 17 Z" fill="{accent}"/>'),
    "tree": ('<rect x="15.2" y="17" width="1.6" height="5" fill="{edge}"/>'
             '<circle cx="16" cy="14.5" r="4.5" fill="{deep}"/>'
             '<path d="M7 22 H25 V23 H7 Z" fill="{accent}"/>'),
    "blot": ('<path d="M9 19 C8 14 13 10 17 12 C21 10 25 14 23 18 C22 22 16 23 13 21 '
             'C11 22 9 21 9 19 Z" fill="{deep}"/>'
             '<circle cx="15" cy="16" r="2.5" fill="{accent}"/>'),
}

# (motif, frame, edge, ground, deep, accent) per icon; icon 0 is the main icon.
ICONS = [
    ("hills", "#7a5a40", "#3d2c20", "#f2c99b", "#4c6e62", "#fbf1dc"),
    ("shapes", "#5d6470", "#2c3038", "#efe6d6", "#2e4a62", "#c8553d"),
    ("waves", "#8a3f35", "#45201b", "#f3ebe0", "#355070", "#e56b6f"),
    ("night", "#2f3f6e", "#161f38", "#24305a", "#101831", "#f6d79a"),
    None,
    ("sea", "#2f6b6b", "#163636", "#b8d4dc", "#2c4f66", "#f4efe6"),
    ("arch", "#8c6a32", "#463518", "#f1e8da", "#b4533f", "#e8c27a"),
    ("tree", "#4d4d4d", "#222222", "#eaf0e2", "#7b9f6c", "#e3b3bc"),
    None,
    ("blot", "#5b7a33", "#2d3d19", "#f5efe3", "#9cb8c9", "#e4a3a0"),
]

MORE_STACK = (
    '<rect x="8.5" y="3.5" width="20" height="16" rx="1" fill="#c9b79a" stroke="#6b5a40"/>'
    '<rect x="5.5" y="6.5" width="20" height="16" rx="1" fill="#d9c7a8" stroke="#6b5a40"/>'
    '<rect x="2.5" y="9.5" width="20" height="16" rx="1" fill="#7a5a40" stroke="#3d2c20"/>'
    '<rect x="5" y="12" width="15" height="11" fill="#9cc5d9"/>'
    '<path d="M5 20 C8 17 11 18 14 19.5 C16 20.5 18 19 20 18 V23 H5 Z" fill="#3f6d8e"/>'
    '<circle cx="24" cy="24" r="6.5" fill="#2f8f4e" stroke="#ffffff"/>'
    '<path d="M24 20.5 V27.5 M20.5 24 H27.5" stroke="#ffffff" stroke-width="2"/>')

MORE_BOX = (
    '<rect x="9.5" y="3.5" width="11" height="13" rx="0.5" fill="#2e4a62" stroke="#16263a" '
    'transform="rotate(-12 15 10)"/>'
    '<rect x="14.5" y="4.5" width="11" height="13" rx="0.5" fill="#c8553d" stroke="#5e2419" '
    'transform="rotate(10 20 11)"/>'
    '<path d="M3.5 14.5 H28.5 L26.5 28.5 H5.5 Z" fill="#d9a55b" stroke="#6e4d1e"/>'
    '<path d="M3.5 14.5 L1.5 19.5 H13.5 L16 14.5 Z" fill="#e9bd76" stroke="#6e4d1e"/>'
    '<path d="M28.5 14.5 L30.5 19.5 H18.5 L16 14.5 Z" fill="#e9bd76" stroke="#6e4d1e"/>'
    '<path d="M16 8 L17.2 10.8 L20 11 L17.9 12.8 L18.5 15.5 L16 14 L13.5 15.5 L14.1 12.8 '
    'L12 11 L14.8 10.8 Z" fill="#fbe8a0" stroke="#9a7a2a" stroke-width="0.6"/>')


def framed(motif, frame, edge, ground, deep, accent):
    colours = dict(frame=frame, edge=edge, ground=ground, deep=deep, accent=accent)
    return FRAME.format(**colours) + MOTIFS[motif].format(**colours)


def svg(body):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">\n'
            f'  {body}\n</svg>\n')


def main():
    folder = os.path.join(ROOT, "resources", "icons", "packs")
    os.makedirs(folder, exist_ok=True)
    for index, icon in enumerate(ICONS):
        if index == 4:
            body = MORE_STACK
        elif index == 8:
            body = MORE_BOX
        else:
            body = framed(*icon)
        with open(os.path.join(folder, f"program-{index}.svg"), "w", encoding="ascii") as out:
            out.write(svg(body))


if __name__ == "__main__":
    main()

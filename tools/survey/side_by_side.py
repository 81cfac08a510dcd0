#!/usr/bin/python3
"""Writes one PNG of an entry of a survey: Fractint's picture, our render and
a mask of where they differ, side by side, and prints the figures and the
colours most often shown wrong.

Usage: tools/survey/side_by_side.py ENTRY_DIR [OUT.png] [--scale N]
       tools/survey/side_by_side.py FRACTINT.gif RENDER.png OUT.png [--scale N]
  e.g. tools/survey/side_by_side.py /work/notes/survey/baseline/work/fractint-icons/Sand_Dollar
ENTRY_DIR is an entry's folder under a survey's work/ (fractint.gif and
render.png in it); OUT.png is ENTRY_DIR/side.png unless given. --scale N
enlarges each pixel N times (2 unless set).

In the mask: black, equal colours on a flat pixel (its four neighbours have
its index in Fractint's picture); dark grey, equal off flat pixels; red, a
flat pixel shown in another colour; orange, another colour off flat pixels.
Needs /usr/bin/python3 with python3-numpy and python3-pil.
"""
import argparse
import collections
import os
import sys

import numpy as np
from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pictures  # noqa: E402

GAP = 4


def mask_picture(indices, palette, render):
    flat = pictures.flat_mask(indices)
    equal = pictures.equal_mask(indices, palette, render)
    mask = np.zeros(indices.shape + (3,), dtype=np.uint8)
    mask[equal & ~flat] = (64, 64, 64)
    mask[~equal & flat] = (255, 0, 0)
    mask[~equal & ~flat] = (255, 160, 0)
    return mask


def side_by_side(indices, palette, render, scale=2):
    """The three pictures in a row, each pixel `scale` times."""
    fractint = palette[indices].astype(np.uint8)
    if render.shape[:2] != indices.shape:
        # A render of another size is still worth seeing: shown without mask.
        fit = np.zeros_like(fractint)
        h = min(render.shape[0], fit.shape[0])
        w = min(render.shape[1], fit.shape[1])
        fit[:h, :w] = render[:h, :w]
        panels = [fractint, fit.astype(np.uint8)]
    else:
        panels = [fractint, render.astype(np.uint8),
                  mask_picture(indices, palette, render)]
    h, w = indices.shape
    out = np.full((h * scale, (w * scale + GAP) * len(panels) - GAP, 3), 255,
                  dtype=np.uint8)
    for i, panel in enumerate(panels):
        big = panel.repeat(scale, axis=0).repeat(scale, axis=1)
        x = i * (w * scale + GAP)
        out[:, x:x + w * scale] = big
    return Image.fromarray(out, "RGB")


def nearest_index(palette, colour):
    d = np.abs(palette - np.array(colour)).max(axis=1)
    i = int(d.argmin())
    return i, int(d[i])


def report(indices, palette, render, top=8):
    """Lines of figures: the shares, and the indices most often shown wrong
    on flat pixels with what was shown instead."""
    a = pictures.agreement(indices, palette, render)
    lines = []
    if a.flat_share is not None:
        lines.append(f"flat pixels equal: {a.flat_equal}/{a.flat_compared} "
                     f"= {100 * a.flat_share:.2f}%")
    else:
        lines.append("flat pixels equal: no flat pixels")
    lines.append(f"all pixels equal: {a.all_equal}/{a.all_compared} "
                 f"= {100 * a.all_share:.2f}%")
    shift, best, unshifted = pictures.best_shift(indices, palette, render)
    if best is not None and shift != (0, 0):
        lines.append(f"best shift of the render: dx={shift[0]} dy={shift[1]}: "
                     f"{100 * best:.2f}% of all pixels equal, "
                     f"{100 * unshifted:.2f}% unshifted")
    flat = pictures.flat_mask(indices)
    wrong = flat & ~pictures.equal_mask(indices, palette, render)
    if wrong.any():
        pairs = collections.Counter(
            (int(i), tuple(int(c) for c in rgb))
            for i, rgb in zip(indices[wrong], render[wrong]))
        lines.append("flat pixels shown wrong (Fractint's index and colour -> "
                     "rendered colour, the nearest index to it):")
        for (i, rgb), n in pairs.most_common(top):
            j, d = nearest_index(palette, rgb)
            want = tuple(int(c) for c in palette[i])
            lines.append(f"  {n:6d}  index {i} {want} -> {rgb}, "
                         f"index {j}{'' if d == 0 else f' (off by {d})'}")
    return lines


def main(argv):
    parser = argparse.ArgumentParser(
        description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("paths", nargs="+")
    parser.add_argument("--scale", type=int, default=2)
    args = parser.parse_args(argv)
    if len(args.paths) in (1, 2):
        d = args.paths[0]
        gif, render = os.path.join(d, "fractint.gif"), os.path.join(d, "render.png")
        out = args.paths[1] if len(args.paths) == 2 else os.path.join(d, "side.png")
    elif len(args.paths) == 3:
        gif, render, out = args.paths
    else:
        parser.error("give ENTRY_DIR [OUT.png] or FRACTINT.gif RENDER.png OUT.png")
    try:
        indices, palette = pictures.read_fractint(gif)
        shown = pictures.read_render(render)
        side_by_side(indices, palette, shown, max(1, args.scale)).save(out)
        if shown.shape[:2] == indices.shape:
            print("\n".join(report(indices, palette, shown)))
        else:
            print("the render's size is not that of Fractint's picture")
    except pictures.PictureError as e:
        print(f"side_by_side: {e}", file=sys.stderr)
        return 1
    print(f"wrote {out}: Fractint | render | mask (red: flat pixels that differ)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

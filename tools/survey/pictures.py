"""Fractint's picture beside a render of our include file: reading both, and
how many of their pixels show the same colour.

A pixel is flat when its four neighbours have its palette index in
Fractint's picture: away from band boundaries, where a pixel's colour does
not hang on where exactly its centre falls. Pixels on the picture's edge
lack a neighbour and are never flat. A rendered pixel is equal when each
channel is within TOLERANCE/255 of Fractint's colour for the pixel's index
(the GIF's palette).

Used by survey.py and side_by_side.py; needs numpy and PIL
(/usr/bin/python3 with python3-numpy and python3-pil).
"""
import numpy as np
from PIL import Image

TOLERANCE = 8


class PictureError(Exception):
    pass


def read_fractint(path):
    """The palette indices (H x W) and palette (256 x 3) of a GIF."""
    try:
        with Image.open(path) as im:
            im.seek(0)
            if im.mode not in ("P", "L"):
                raise PictureError(f"{path}: a GIF of mode {im.mode}, not indexed")
            indices = np.array(im, dtype=np.int32)
            flat = im.getpalette()
    except (OSError, SyntaxError, ValueError) as e:
        raise PictureError(f"{path}: {e}") from e
    palette = np.zeros((256, 3), dtype=np.int32)
    if flat is None:  # PIL reads a grey ramp palette as mode L: index = grey
        palette[:] = np.arange(256)[:, None]
    else:
        flat = np.array(flat[: 768], dtype=np.int32).reshape(-1, 3)
        palette[: len(flat)] = flat
    return indices, palette


def read_render(path):
    """The RGB pixels (H x W x 3) of a render."""
    try:
        with Image.open(path) as im:
            return np.array(im.convert("RGB"), dtype=np.int32)
    except (OSError, SyntaxError, ValueError) as e:
        raise PictureError(f"{path}: {e}") from e


def flat_mask(indices):
    """True where the four neighbours share the pixel's index."""
    h, w = indices.shape
    flat = np.zeros((h, w), dtype=bool)
    if h < 3 or w < 3:
        return flat
    c = indices[1:-1, 1:-1]
    flat[1:-1, 1:-1] = ((indices[:-2, 1:-1] == c) & (indices[2:, 1:-1] == c) &
                        (indices[1:-1, :-2] == c) & (indices[1:-1, 2:] == c))
    return flat


def equal_mask(indices, palette, render):
    """True where the render shows the index's colour within TOLERANCE."""
    want = palette[indices]
    return np.all(np.abs(render - want) <= TOLERANCE, axis=2)


class Agreement:
    def __init__(self, flat, equal):
        self.flat_compared = int(flat.sum())
        self.flat_equal = int((flat & equal).sum())
        self.all_compared = int(equal.size)
        self.all_equal = int(equal.sum())

    @property
    def flat_share(self):
        if not self.flat_compared:
            return None
        return self.flat_equal / self.flat_compared

    @property
    def all_share(self):
        return self.all_equal / self.all_compared if self.all_compared else None


def check_sizes(indices, render):
    if indices.shape != render.shape[:2]:
        raise PictureError(
            f"Fractint's picture is {indices.shape[1]}x{indices.shape[0]}, "
            f"the render {render.shape[1]}x{render.shape[0]}")


def agreement(indices, palette, render):
    check_sizes(indices, render)
    return Agreement(flat_mask(indices), equal_mask(indices, palette, render))


def best_shift(indices, palette, render, reach=2):
    """The shift (dx, dy) of the render, within `reach` pixels, under which
    most pixels are equal, and that share and the share unshifted, both on
    the part of the picture every shift covers. A render whose best shift
    is not (0, 0) is placed off Fractint's pixels: (0, 1) when the render's
    row y + 1 shows Fractint's row y. All pixels count, not only flat ones:
    a picture of scattered points has few."""
    h, w = indices.shape
    if h <= 2 * reach or w <= 2 * reach:
        return (0, 0), None, None
    want = palette[indices][reach:h - reach, reach:w - reach]
    shares = {}
    for dy in range(-reach, reach + 1):
        for dx in range(-reach, reach + 1):
            got = render[reach + dy:h - reach + dy, reach + dx:w - reach + dx]
            shares[(dx, dy)] = np.all(np.abs(got - want) <= TOLERANCE,
                                      axis=2).mean()
    # Ties keep the shift nearest (0, 0).
    best = max(shares, key=lambda s: (shares[s], -abs(s[0]) - abs(s[1])))
    return best, float(shares[best]), float(shares[(0, 0)])


def same_picture(a, b):
    """Whether two of Fractint's pictures show the same colours, and in how
    many pixels they differ."""
    ia, pa = a
    ib, pb = b
    if ia.shape != ib.shape:
        return False, max(ia.size, ib.size)
    differ = int(np.any(pa[ia] != pb[ib], axis=2).sum())
    return differ == 0, differ

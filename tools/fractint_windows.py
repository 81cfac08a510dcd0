#!/usr/bin/python3
"""Reads the window Fractint shows each type in when an entry gives none.

For each type it has Fractint (the drawer) draw `reset type=NAME` and reads
the window from the fractal-info block of the picture Fractint saves; the
table in src/fractint/type_windows.cc holds what it prints.

Usage: tools/fractint_windows.py [--drawer PATH] TYPE...
  e.g. tools/fractint_windows.py mandel julia 'fn(z)+fn(pix)'
"""
import concurrent.futures
import os
import struct
import subprocess
import sys
import tempfile

DRAWER = '/work/shared/fractint/drawer/fractint-draw'


def info_block(gif):
    """The data of the picture's `fractint001` application extension."""
    start = gif.find(b'fractint001')
    if start < 0:
        raise ValueError('no fractal info in the picture')
    at, data = start + 11, b''
    while gif[at] != 0:
        data += gif[at + 1:at + 1 + gif[at]]
        at += gif[at] + 1
    return data


def window(drawer, folder, name):
    """Left, right, bottom and top of type `name`'s window, or an error."""
    par = os.path.join(folder, 'w.par')
    extra = ' formulafile=fractint.frm formulaname=Mandelbrot' \
        if name == 'formula' else ''
    gif = os.path.join(folder, 'w.gif')
    with open(par, 'w') as f:
        f.write(f'w {{\n reset type={name}{extra}\n }}\n')
    run = subprocess.run([drawer, par, 'w', gif], capture_output=True,
                         text=True, timeout=300)
    if run.returncode != 0:
        return None, (run.stdout + run.stderr).strip()
    with open(gif, 'rb') as f:
        # info_id[8], iterations, type, then xmin, xmax, ymin, ymax.
        values = struct.unpack_from('<8shhdddd', info_block(f.read()))
    return values[3:7], ''


def main(args):
    drawer = DRAWER
    if args[:1] == ['--drawer']:
        drawer, args = args[1], args[2:]
    if not args:
        print(__doc__.strip(), file=sys.stderr)
        return 2

    def one(name):
        with tempfile.TemporaryDirectory() as folder:
            return name, *window(drawer, folder, name)

    with concurrent.futures.ThreadPoolExecutor(8) as pool:
        for name, w, error in pool.map(one, args):
            if w is None:
                print(f'{name}: {error}', file=sys.stderr)
            else:
                print(f'    {{"{name}", {{{", ".join(repr(v) for v in w)}}}}},')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))

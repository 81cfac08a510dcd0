#!/usr/bin/python3
"""logmap_table.py ENTRY MAXITER LOGMAP COUNTS.pgm MAPPED.pgm

Prints the rows of logmap_tables.csv for an entry of logmap.par from two
pictures Fractint drew of it at 320x240 (converted by gif-to-pgm): MAPPED
as the entry stands, COUNTS with logmap=0 given after it. The counts rise
through the picture in reading order by at most one from pixel to pixel,
so the picture without the log map, whose index wraps from 255 to 1, gives
each pixel's count; the other picture gives the count's colour."""
import sys


def indices(path):
    data = open(path, "rb").read()
    magic, size, top, pixels = data.split(b"\n", 3)
    width, height = map(int, size.split())
    assert magic == b"P5" and top == b"255" and len(pixels) == width * height
    return pixels


entry, maxiter, logmap = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
counts, mapped = indices(sys.argv[4]), indices(sys.argv[5])
table, turns, previous = {}, 0, counts[0]
for index, colour in zip(counts, mapped):
    if index < previous:
        turns += 1
    previous = index
    count = index + 255 * turns
    if table.setdefault(count, colour) != colour:
        sys.exit("count %d has two colours" % count)
if sorted(table) != list(range(1, maxiter + 1)):
    sys.exit("the picture does not show every count from 1 to maxiter")
first = 1
for count in range(1, maxiter + 1):
    if count == maxiter or table[count + 1] != table[count]:
        print("%s,%d,%d,%d,%d,%d" % (entry, maxiter, logmap, first, count,
                                     table[count]))
        first = count + 1

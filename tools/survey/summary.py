#!/usr/bin/python3
"""The Markdown summary of a survey's rows: by family, how many entries were
compared and how many reach 99%, then every entry below 99% and every entry
that could not be compared, with the reason.

Also usable alone, to summarise a survey.csv again:
Usage: tools/survey/summary.py SURVEY.csv > summary.md   (the header without
       the run's tree, date and time)
"""
import collections
import csv
import sys

import families

GOAL = 0.99
POINTWISE = ("drawn", "3-D", "orbits")


def share(row):
    value = row["flat_share"] or row["all_share"]
    return float(value) if value else None


def outcome(row):
    """What became of an entry: one of the keys of OUTCOMES."""
    if row["fractint"].startswith("time-out"):
        return "fractint time-out"
    if row["fractint"] != "ok":
        return "fractint no picture"
    if row["reproducible"].startswith("no"):
        return "fractint not reproducible"
    if row["ours"] != "0":
        return "not converted"
    if row["render"] == "slow":
        return "render slow"
    if row["render"] != "ok" or share(row) is None:
        return "render failed"
    return "reached" if share(row) >= GOAL else "below"


OUTCOMES = [
    ("fractint time-out", "Fractint: time-out"),
    ("fractint no picture", "Fractint: no picture"),
    ("fractint not reproducible", "Fractint: not reproducible"),
    ("not converted", "not converted"),
    ("render slow", "render slow"),
    ("render failed", "render failed"),
]


def percent(value):
    return f"{100 * float(value):.2f}" if value not in ("", None) else "-"


def cell(text):
    return str(text).replace("|", "\\|").replace("\n", " ")


def table(header, rows):
    lines = ["| " + " | ".join(header) + " |",
             "|" + "|".join("---" for _ in header) + "|"]
    lines += ["| " + " | ".join(cell(c) for c in r) + " |" for r in rows]
    return "\n".join(lines) + "\n"


def markdown(rows, about):
    by_family = collections.defaultdict(list)
    for r in rows:
        by_family[r["family"]].append(r)
    order = families.FAMILIES + sorted(set(by_family) - set(families.FAMILIES))
    out = ["# Survey: our renders against Fractint's pictures\n\n"]
    if about:
        out.append(f"Tree {about['tree']}, {about['date']}, {about['size']}, "
                   f"{about['jobs']} jobs, {about['elapsed'] / 60:.1f} min. ")
    out.append(
        "Share: of the flat pixels of Fractint's picture (its four neighbours "
        "have its index), those our render shows within 8/255 in each channel "
        "of Fractint's colour (the plain share over all pixels where a picture "
        "has no flat pixel). Entries Fractint does not draw, or not "
        "reproducibly, or not within its time limit are counted apart.\n")
    for p in (about or {}).get("problems", []):
        out.append(f"- {p}\n")

    head = ["family", "entries", "compared", "≥ 99%", "< 99%"] + [
        label for _, label in OUTCOMES]
    body = []
    total = collections.Counter()
    for fam in order:
        if fam not in by_family:
            continue
        c = collections.Counter(outcome(r) for r in by_family[fam])
        c["entries"] = len(by_family[fam])
        c["compared"] = c["reached"] + c["below"]
        total.update(c)
        body.append([fam] + [c[k] for k in ("entries", "compared", "reached", "below")]
                    + [c[k] for k, _ in OUTCOMES])
    body.append(["**all**"] + [total[k] for k in ("entries", "compared", "reached", "below")]
                + [total[k] for k, _ in OUTCOMES])
    out.append("\n## By family\n\n" + table(head, body))

    by_type = collections.defaultdict(collections.Counter)
    for r in rows:
        o = outcome(r)
        c = by_type[(r["family"], r["type"])]
        c["entries"] += 1
        c["compared"] += o in ("reached", "below")
        c["reached"] += o == "reached"
    out.append("\n## By type\n\n" + table(
        ["family", "type", "entries", "compared", "≥ 99%"],
        [[f, t, c["entries"], c["compared"], c["reached"]]
         for (f, t), c in sorted(by_type.items(),
                                 key=lambda kv: (order.index(kv[0][0]), kv[0][1]))]))

    out.append("\n## Below 99%\n\nflat and all: shares in %; shift: the "
               "render shifted so (its row y + dy and column x + dx against "
               "Fractint's row y and column x) shows more of all pixels equal, "
               "by over a point, and that share; the entry's folder "
               "holds side.png.\n")
    for fam in order:
        below = sorted((r for r in by_family.get(fam, []) if outcome(r) == "below"),
                       key=lambda r: (share(r), r["file"], r["entry"]))
        if not below:
            continue
        out.append(f"\n### {fam} ({len(below)})\n\n" + table(
            ["file", "entry", "type", "flat", "all", "shift", "our warnings"],
            [[r["file"], r["entry"], r["type"], percent(r["flat_share"]),
              percent(r["all_share"]), r["shift"], r["warnings"]] for r in below]))

    # A drawn picture has no band boundaries to blur: all its pixels should
    # agree, and a picture of scattered points has few flat ones.
    loose = sorted((r for r in rows if outcome(r) == "reached"
                    and r["family"] in POINTWISE and r["all_share"]
                    and float(r["all_share"]) < GOAL),
                   key=lambda r: (r["family"], float(r["all_share"])))
    if loose:
        out.append(f"\n### Drawn pictures at 99% on flat pixels, below over all "
                   f"pixels ({len(loose)})\n\n" + table(
                       ["file", "entry", "type", "flat", "all", "shift", "our warnings"],
                       [[r["file"], r["entry"], r["type"], percent(r["flat_share"]),
                         percent(r["all_share"]), r["shift"], r["warnings"]]
                        for r in loose]))

    apart = [r for r in rows if outcome(r) not in ("reached", "below")]
    out.append("\n## Not compared\n")
    for key, label in OUTCOMES:
        these = sorted((r for r in apart if outcome(r) == key),
                       key=lambda r: (r["family"], r["file"], r["entry"]))
        if not these:
            continue
        if key.startswith("fractint"):
            rows_ = [[r["file"], r["entry"], r["type"], r["family"],
                      r["fractint"] if key != "fractint not reproducible"
                      else f"{r['reproducible']}; ours {percent(share(r))}%"]
                     for r in these]
        elif key == "not converted":
            rows_ = [[r["file"], r["entry"], r["type"], r["family"],
                      f"status {r['ours']}: {r['warnings']}"] for r in these]
        else:
            rows_ = [[r["file"], r["entry"], r["type"], r["family"],
                      f"{r['render']} ({r['render_s']} s); {r['warnings']}"]
                     for r in these]
        out.append(f"\n### {label} ({len(these)})\n\n" + table(
            ["file", "entry", "type", "family", "why"], rows_))
    return "".join(out)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__.split("Usage:")[1].strip(), file=sys.stderr)
        sys.exit(2)
    with open(sys.argv[1], newline="") as f:
        sys.stdout.write(markdown(list(csv.DictReader(f)), None))

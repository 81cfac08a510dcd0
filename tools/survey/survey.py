#!/usr/bin/python3
"""Survey: how closely our conversions show Fractint's pictures.

For every entry of the parameter files given it has Fractint (the drawer)
draw the entry at SIZE, converts it with fc=y at is=SIZE with the converter
of TREE, renders our include file with POV-Ray at SIZE with POV-Ray's pixel
centres on Fractint's, and counts the pixels whose colours agree.

Usage: tools/survey/survey.py TREE OUT_DIR [FILE.par[:ENTRY]...] [options]
  e.g. tools/survey/survey.py . /tmp/survey                 # the whole corpus
       tools/survey/survey.py . /tmp/s ../shared/corpus/par/fractint-icons.par
       tools/survey/survey.py . /tmp/s ../shared/corpus/par/fractint-icons.par:Halloween
Without FILE.par, every CORPUS/par/*.par. TREE holds build/vintarex (build it
first). Options (defaults in brackets):
  --jobs N             entries at once (or JOBS=N), each one drawer, converter or
                       POV-Ray (one thread) at a time [6]
  --cache DIR          Fractint's pictures [/work/notes/survey/fractint-cache]
  --corpus DIR         palette, formula, IFS and L-system files [/work/shared/corpus]
  --drawer PATH        [/work/shared/fractint/drawer/fractint-draw]
  --size WxH           [320x240; the drawer draws 320x240, 640x480, 800x600, 1024x768]
  --runs N             drawings of each entry, to find pictures Fractint does
                       not reproduce [2]
  --fractint-timeout S the drawer's limit [60]; --redraw-timeouts draws again
                       the entries the cache holds as timed out
  --render-timeout S   POV-Ray's limit, past which the render is "slow" [300]
  --convert-timeout S  the converter's limit [600]
Writes OUT_DIR/survey.csv (a row an entry), OUT_DIR/summary.md (by family,
and every entry below 99%), and OUT_DIR/work/FILE/ENTRY/ for each entry:
fractint.gif (fractint-2.gif when a second drawing differs), view.inc and
its picture, scene.pov, render.png, render.log, vintarex.txt, and side.png
for an entry below 99% (see side_by_side.py). OUT_DIR/library holds links to
every palette, formula, IFS and L-system file, given to the converter as fp=;
OUT_DIR/rows.jsonl the rows as they come in, while the survey runs.

The share compared is that of the flat pixels (their four neighbours have
their index in Fractint's picture) shown within 8/255 in each channel of
Fractint's colour for their index; the plain share over all pixels is given
too. Fractint's pictures are cached by the parameter file's content, the
entry and the size. Needs /usr/bin/python3 with python3-numpy and python3-pil.
"""
import argparse
import concurrent.futures
import csv
import datetime
import glob
import hashlib
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import families  # noqa: E402
import pictures  # noqa: E402
import side_by_side  # noqa: E402
import summary  # noqa: E402

COLUMNS = [
    "file", "entry", "type", "family", "fractint", "fractint_s",
    "reproducible", "ours", "warnings", "render", "render_s", "flat_share",
    "flat_pixels", "all_share", "shift", "work",
]

LIBRARY_KINDS = [("map", ".map"), ("frm", ".frm"), ("ifs", ".ifs"),
                 ("lsystem", ".l")]


# --- running programs -------------------------------------------------------

class Run:
    def __init__(self, status, stdout, stderr, seconds, timed_out):
        self.status = status
        self.stdout = stdout
        self.stderr = stderr
        self.seconds = seconds
        self.timed_out = timed_out


def run(cmd, cwd=None, timeout=None, env=None):
    """Runs cmd in a session of its own, so that a time-out ends it and every
    process it started, and nothing else."""
    start = time.monotonic()
    try:
        p = subprocess.Popen(cmd, cwd=cwd, env=env, stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE, stdin=subprocess.DEVNULL,
                             start_new_session=True)
    except OSError as e:
        return Run(None, "", str(e), 0.0, False)
    try:
        out, err = p.communicate(timeout=timeout)
        timed_out = False
    except subprocess.TimeoutExpired:
        try:
            os.killpg(p.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        out, err = p.communicate()
        timed_out = True
    return Run(p.returncode, out.decode("utf-8", "replace"),
               err.decode("utf-8", "replace"), time.monotonic() - start,
               timed_out)


def one_line(text, limit=400):
    text = " | ".join(line.strip() for line in text.splitlines() if line.strip())
    return text if len(text) <= limit else text[:limit - 3] + "..."


def safe_name(name):
    """A file name for an entry name: unsafe bytes as %XX."""
    out = "".join(c if re.match(r"[A-Za-z0-9._+=-]", c) else
                  "".join(f"%{b:02X}" for b in c.encode("utf-8"))
                  for c in name)
    return out if out not in ("", ".", "..") else "%" + out


# --- entries ----------------------------------------------------------------

def par_entries(text):
    """(name, body) of each entry of a parameter file, in order; comments
    (from ; to the line's end) removed."""
    text = "\n".join(line.split(";", 1)[0] for line in text.splitlines())
    return [(m.group(1), m.group(2))
            for m in re.finditer(r"([^\s{}]+)\s*\{([^{}]*)\}", text)]


def setting(body, key):
    m = re.search(r"(?:^|\s)" + re.escape(key) + r"=(\S*)", body, re.I)
    return m.group(1) if m else ""


def listed_entries(vintarex, par):
    """Our table of the entries (vintarex -l): name, type, status, result."""
    r = run([vintarex, "-l", "--", par], timeout=120)
    lines = r.stdout.splitlines()
    if r.timed_out or not lines or not lines[0].startswith("entry"):
        return None
    header = lines[0]
    starts = [m.start() for m in re.finditer(r"\S+", header)]
    names = header.split()
    table = []
    for line in lines[1:]:
        if not line.strip():
            continue
        cells = {}
        for i, name in enumerate(names):
            end = starts[i + 1] if i + 1 < len(starts) else None
            cells[name] = line[starts[i]:end].strip()
        table.append(cells)
    return table


def survey_entries(vintarex, par, only):
    """The entries of a parameter file to survey: name, occurrence of the
    name in the file, type and passes=."""
    try:
        text = open(par, encoding="latin-1").read()
    except OSError as e:
        return [], f"{par}: {e}"
    bodies = {}
    for name, body in par_entries(text):
        bodies.setdefault(name.lower(), []).append(body)
    table = listed_entries(vintarex, par)
    if table is None:  # our table failed: the file's own names and types
        table = [{"entry": n, "type": setting(b, "type") or "mandel",
                  "result": ""} for n, b in par_entries(text)]
    seen = {}
    out = []
    for row in table:
        name = row.get("entry", "")
        if not name or row.get("result", "").startswith("not a view"):
            continue
        if only is not None and name.lower() != only.lower():
            continue
        n = seen.get(name.lower(), 0)
        seen[name.lower()] = n + 1
        found = bodies.get(name.lower(), [])
        body = found[n] if n < len(found) else ""
        out.append({"name": name, "occurrence": n,
                    "duplicates": len(found),
                    "type": row.get("type") or setting(body, "type"),
                    "passes": setting(body, "passes"),
                    "potential16": setting(body, "potential").lower().endswith("16bit")})
    return out, None


# --- Fractint's pictures ----------------------------------------------------

class Cache:
    """Fractint's pictures: DIR/HASH/ENTRY.SIZE.RUN.gif and ENTRY.SIZE.json,
    HASH the first 16 hex digits of the SHA-256 of the parameter file."""

    def __init__(self, root, drawer, size, runs, timeout, redraw_timeouts):
        self.root = root
        self.drawer = drawer
        self.size = size
        self.runs = runs
        self.timeout = timeout
        self.redraw_timeouts = redraw_timeouts
        self.locks = {}
        self.guard = threading.Lock()

    def lock(self, key):
        with self.guard:
            return self.locks.setdefault(key, threading.Lock())

    def draw_once(self, par, entry, gif):
        env = dict(os.environ, FRACTINT_TIMEOUT=str(self.timeout))
        r = run([self.drawer, par, entry, gif, "--size", self.size],
                timeout=self.timeout + 90, env=env)
        last = r.stdout.strip().splitlines()[-1:] or [""]
        m = re.match(r"ok (\S+) ", last[0] + " ")
        message = re.sub(r"^fractint-draw: .*?/[^:]*: ", "", one_line(r.stderr))
        if r.status == 0 and m and os.path.getsize(gif) > 0:
            return {"status": "ok", "seconds": float(m.group(1))}
        if os.path.exists(gif):
            os.remove(gif)
        if r.status == 3 or r.timed_out:
            return {"status": "time-out", "seconds": round(r.seconds, 2),
                    "message": message}
        if r.status in (1, 2):
            return {"status": "no picture", "seconds": round(r.seconds, 2),
                    "message": message}
        return {"status": "failed", "seconds": round(r.seconds, 2),
                "message": f"exit {r.status}: {message or one_line(r.stdout)}"}

    def pictures(self, par, entry):
        """The cache's record of the entry, drawing what it lacks: status,
        seconds and message of each run, and the GIFs of the runs."""
        data = open(par, "rb").read()
        folder = os.path.join(self.root, hashlib.sha256(data).hexdigest()[:16])
        stem = os.path.join(folder, f"{safe_name(entry)}.{self.size}")
        with self.lock(stem):
            os.makedirs(folder, exist_ok=True)
            names = os.path.join(folder, "names.txt")
            base = os.path.basename(par)
            known = open(names).read().split() if os.path.exists(names) else []
            if base not in known:
                with open(names, "a") as f:
                    f.write(base + "\n")
            record = {"runs": []}
            if os.path.exists(stem + ".json"):
                try:
                    record = json.load(open(stem + ".json"))
                except ValueError:
                    pass
            runs = record.get("runs", [])
            if runs and runs[0]["status"] == "time-out" and self.redraw_timeouts:
                runs = []
            runs = [r for i, r in enumerate(runs)
                    if r["status"] != "ok" or os.path.exists(f"{stem}.{i + 1}.gif")]
            # A first drawing that fails says all: Fractint's refusals and
            # time-outs do not change from run to run.
            while len(runs) < self.runs and (not runs or runs[0]["status"] == "ok"):
                runs.append(self.draw_once(par, entry, f"{stem}.{len(runs) + 1}.gif"))
            record = {"entry": entry, "size": self.size, "runs": runs}
            with open(stem + ".json.tmp", "w") as f:
                json.dump(record, f, indent=1)
            os.replace(stem + ".json.tmp", stem + ".json")
        gifs = [f"{stem}.{i + 1}.gif" if r["status"] == "ok" else None
                for i, r in enumerate(runs)]
        return runs, gifs


# --- one entry --------------------------------------------------------------

def scene_text(width, height, xwindow=2.0, ywindow=1.5):
    """A flat view of the pigment `view`, its pixel centres on Fractint's.

    The include file maps the view onto the window xwindow x ywindow centred
    at the origin. Fractint puts the centres of its corner pixels on the
    view's corners, a step of window/(W-1); POV-Ray puts pixel centres half
    a step inside its camera's window, so the camera's window is W/(W-1)
    times wider (and H/(H-1) times taller) than the view."""
    right = xwindow * width / (width - 1)
    up = ywindow * height / (height - 1)
    return ("#version 3.7;\n"
            "global_settings { assumed_gamma 1.0 }\n"
            '#include "view.inc"\n'
            "camera { orthographic location <0, 0, -1> look_at <0, 0, 0>\n"
            f"         right x*{right!r} up y*{up!r} }}\n"
            "plane { -z, 0\n"
            "        pigment { view }\n"
            "        finish { ambient 0 diffuse 0 emission 1 } }\n")


def render(work, width, height, timeout):
    with open(os.path.join(work, "scene.pov"), "w") as f:
        f.write(scene_text(width, height))
    cmd = ["povray", "-D", "-A", "+WT1", "+FN", "File_Gamma=1.0",
           f"+W{width}", f"+H{height}", "+Iscene.pov", "+Orender.png"]
    for attempt in range(2):
        r = run(cmd, cwd=work, timeout=timeout)
        log = r.stdout + r.stderr
        with open(os.path.join(work, "render.log"), "w") as f:
            f.write(log)
        # POV-Ray gives up when its worker thread is slow to start on a busy
        # machine; that says nothing about the scene.
        if "Timed out waiting for worker thread startup" not in log:
            break
    if r.timed_out:
        return "slow", r.seconds
    if r.status != 0 or not os.path.exists(os.path.join(work, "render.png")):
        errors = [l for l in log.splitlines()
                  if re.search(r"error|fatal|abort", l, re.I)]
        return f"failed ({r.status}): {one_line(chr(10).join(errors[:3]))}", r.seconds
    return "ok", r.seconds


def conversion_warnings(stdout, stderr):
    """Our warnings: those in brief on the line of the file written, and
    what went to standard error."""
    brief = [m.group(1) for m in re.finditer(r"; (warnings?: .*)", stdout)]
    return one_line("\n".join(brief + [stderr.replace("vintarex: ", "")]))


def shown_part(indices, entry):
    """The part of Fractint's picture that it shows: with potential=...16bit
    it saves the low bytes of the potential as a right half beside it."""
    h, w = indices.shape
    if entry["potential16"] and w % 2 == 0:
        return indices[:, : w // 2]
    return indices


def survey_one(job, settings):
    par, entry = job["par"], job["entry"]
    row = {c: "" for c in COLUMNS}
    row.update(file=os.path.basename(par), entry=entry["name"],
               type=entry["type"],
               family=families.family(entry["type"], entry["passes"]))
    work = job["work"]
    row["work"] = os.path.relpath(work, settings.out)
    try:
        if os.path.isdir(work):
            shutil.rmtree(work)
        os.makedirs(work)
        note = []
        if entry["duplicates"] > 1:
            note.append(f"the name is given {entry['duplicates']} times in the file")

        # Fractint.
        runs, gifs = settings.cache.pictures(par, entry["name"])
        first = runs[0]
        row["fractint"] = first["status"] + (
            f": {first['message']}" if first["status"] != "ok" and first.get("message") else "")
        row["fractint_s"] = f"{first['seconds']:.2f}"
        indices = palette = None
        if gifs[0]:
            shutil.copy(gifs[0], os.path.join(work, "fractint.gif"))
            indices, palette = pictures.read_fractint(gifs[0])
            indices = shown_part(indices, entry)
            others = [(i, g, r) for i, (g, r) in enumerate(zip(gifs, runs)) if i]
            verdicts = []
            for i, g, r in others:
                if g is None:
                    verdicts.append(f"run {i + 1}: {r['status']}")
                    continue
                again, again_palette = pictures.read_fractint(g)
                same, differ = pictures.same_picture(
                    (indices, palette), (shown_part(again, entry), again_palette))
                if not same:
                    shutil.copy(g, os.path.join(work, f"fractint-{i + 1}.gif"))
                    verdicts.append(f"no ({differ} pixels differ)")
            row["reproducible"] = ("; ".join(verdicts) if verdicts
                                   else "yes" if others else "")

        # Ours on the same screen, rendered at the size of Fractint's
        # picture: a view window makes it smaller than the screen, as the
        # converter knows from the entry.
        width, height = settings.width, settings.height
        if indices is not None:
            height, width = indices.shape
            if (width, height) != (settings.width, settings.height):
                note.append(f"Fractint's picture is {width}x{height}")
        r = run([settings.vintarex, "--name", "view", "--image-size",
                 f"{settings.width}x{settings.height}", "--set", "wt=n",
                 "--set", "ti=view.inc",
                 "--set", f"fp={settings.library}", "--", par, entry["name"]],
                cwd=work, timeout=settings.convert_timeout,
                env=dict(os.environ, SOURCE_DATE_EPOCH="0"))
        with open(os.path.join(work, "vintarex.txt"), "w") as f:
            f.write(f"{r.stdout}{r.stderr}status {r.status}\n")
        row["warnings"] = conversion_warnings(r.stdout, r.stderr)
        if r.timed_out:
            row["ours"] = "time-out"
        elif r.status is None or r.status < 0:
            row["ours"] = f"crashed ({r.stderr.strip() or -(r.status or 0)})"
        else:
            row["ours"] = str(r.status)
        if row["ours"] != "0" or not os.path.exists(os.path.join(work, "view.inc")):
            row["render"] = "not rendered"
        else:
            status, seconds = render(work, width, height, settings.render_timeout)
            row["render"], row["render_s"] = status, f"{seconds:.2f}"

        # The comparison.
        if row["render"] == "ok" and indices is not None:
            shown = pictures.read_render(os.path.join(work, "render.png"))
            a = pictures.agreement(indices, palette, shown)
            row["flat_pixels"] = str(a.flat_compared)
            if a.flat_share is not None:
                row["flat_share"] = f"{a.flat_share:.4f}"
            row["all_share"] = f"{a.all_share:.4f}"
            # A shift says little on a picture of a few dozen pixels.
            if min(width, height) >= 64:
                shift, best, unshifted = pictures.best_shift(indices, palette, shown)
                if shift != (0, 0) and best > unshifted + 0.01:
                    row["shift"] = f"dx={shift[0]} dy={shift[1]}: {100 * best:.1f}%"
            share = a.flat_share if a.flat_share is not None else a.all_share
            if share < 0.99 or a.all_share < 0.99:
                side_by_side.side_by_side(indices, palette, shown).save(
                    os.path.join(work, "side.png"))
        if note:
            row["warnings"] = "; ".join(note + ([row["warnings"]] if row["warnings"] else []))
    except Exception as e:  # noqa: BLE001 - an entry's failure is its row
        row["render"] = row["render"] or f"survey error: {type(e).__name__}: {e}"
        row["warnings"] = one_line(f"{row['warnings']} survey error: {type(e).__name__}: {e}")
    with open(os.path.join(work, "row.json"), "w") as f:
        json.dump(row, f, indent=1)
    return row


# --- the survey -------------------------------------------------------------

def make_library(folder, corpus, par_dirs):
    """Links to every palette, formula, IFS and L-system file, under their
    own names and in lower and upper case, as the drawer has them: the
    corpus's, then those beside the parameter files."""
    if os.path.isdir(folder):
        shutil.rmtree(folder)
    os.makedirs(folder)
    sources = [os.path.join(corpus, kind) for kind, _ in LIBRARY_KINDS]
    for source in sources + sorted(par_dirs):
        for path in sorted(glob.glob(os.path.join(source, "*"))):
            name = os.path.basename(path)
            if not any(name.lower().endswith(ext) for _, ext in LIBRARY_KINDS):
                continue
            for variant in (name, name.lower(), name.upper()):
                link = os.path.join(folder, variant)
                if variant == name or not os.path.lexists(link):
                    if os.path.lexists(link):
                        os.remove(link)
                    os.symlink(os.path.abspath(path), link)


def tree_version(tree):
    r = run(["git", "-C", tree, "describe", "--always", "--dirty"], timeout=30)
    b = run(["git", "-C", tree, "rev-parse", "--abbrev-ref", "HEAD"], timeout=30)
    return f"{b.stdout.strip()} {r.stdout.strip()}" if r.status == 0 else "?"


def main(argv):
    parser = argparse.ArgumentParser(
        description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("tree")
    parser.add_argument("out")
    parser.add_argument("files", nargs="*")
    parser.add_argument("--jobs", type=int, default=int(os.environ.get("JOBS", 6)))
    parser.add_argument("--cache", default="/work/notes/survey/fractint-cache")
    parser.add_argument("--corpus", default="/work/shared/corpus")
    parser.add_argument("--drawer",
                        default="/work/shared/fractint/drawer/fractint-draw")
    parser.add_argument("--size", default="320x240")
    parser.add_argument("--runs", type=int, default=2)
    parser.add_argument("--fractint-timeout", type=int, default=60)
    parser.add_argument("--redraw-timeouts", action="store_true")
    parser.add_argument("--render-timeout", type=float, default=300)
    parser.add_argument("--convert-timeout", type=float, default=600)
    s = parser.parse_args(argv)

    m = re.fullmatch(r"(\d+)x(\d+)", s.size)
    if not m or int(m.group(1)) < 2 or int(m.group(2)) < 2:
        parser.error("--size takes WxH")
    s.width, s.height = int(m.group(1)), int(m.group(2))
    s.vintarex = os.path.join(os.path.abspath(s.tree), "build", "vintarex")
    if not os.access(s.vintarex, os.X_OK):
        parser.error(f"{s.vintarex} is missing: build the tree first")
    if not shutil.which("povray"):
        parser.error("povray is not installed")
    s.out = os.path.abspath(s.out)
    s.cache = Cache(os.path.abspath(s.cache), os.path.abspath(s.drawer),
                    s.size, max(1, s.runs), s.fractint_timeout,
                    s.redraw_timeouts)
    files = s.files or sorted(glob.glob(os.path.join(s.corpus, "par", "*.par")))
    targets = []
    for f in files:
        par, only = (f, "") if os.path.exists(f) else f.rpartition(":")[::2]
        targets.append((os.path.abspath(par), only or None))
    os.makedirs(s.out, exist_ok=True)
    s.library = os.path.join(s.out, "library")
    make_library(s.library, s.corpus, {os.path.dirname(p) for p, _ in targets})

    jobs, problems = [], []
    for par, only in targets:
        entries, problem = survey_entries(s.vintarex, par, only)
        if problem:
            problems.append(problem)
        stem = safe_name(os.path.splitext(os.path.basename(par))[0])
        for e in entries:
            name = safe_name(e["name"]) + (f"~{e['occurrence'] + 1}" if e["occurrence"] else "")
            jobs.append({"par": par, "entry": e,
                         "work": os.path.join(s.out, "work", stem, name)})
    if not jobs:
        print("survey: no entries to survey", *problems, sep="\n", file=sys.stderr)
        return 1

    started = time.monotonic()
    rows = []
    progress = open(os.path.join(s.out, "rows.jsonl"), "w")
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, s.jobs)) as pool:
        futures = {pool.submit(survey_one, j, s): j for j in jobs}
        for n, fut in enumerate(concurrent.futures.as_completed(futures), 1):
            row = fut.result()
            rows.append(row)
            progress.write(json.dumps(row) + "\n")
            progress.flush()
            share = row["flat_share"] or row["all_share"]
            what = (f"{100 * float(share):.2f}%" if share else
                    row["render"] if row["fractint"] == "ok" else row["fractint"])
            print(f"[{n}/{len(jobs)}] {row['file']} {row['entry']}: {what[:80]}",
                  file=sys.stderr, flush=True)
    progress.close()
    elapsed = time.monotonic() - started

    rows.sort(key=lambda r: (r["file"], r["work"]))
    with open(os.path.join(s.out, "survey.csv"), "w", newline="") as f:
        w = csv.DictWriter(f, fieldnames=COLUMNS)
        w.writeheader()
        w.writerows(rows)
    about = {
        "tree": f"{os.path.abspath(s.tree)} ({tree_version(s.tree)})",
        "date": datetime.datetime.now().strftime("%Y-%m-%d %H:%M"),
        "size": s.size,
        "jobs": s.jobs,
        "elapsed": elapsed,
        "problems": problems,
    }
    with open(os.path.join(s.out, "summary.md"), "w") as f:
        f.write(summary.markdown(rows, about))
    print(f"survey: {len(rows)} entries in {elapsed / 60:.1f} min; "
          f"{s.out}/survey.csv, {s.out}/summary.md", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

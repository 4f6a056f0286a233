#!/usr/bin/env python3
"""The 7-day agenda at 40,000 notes: calcurse -Q against lvcal --notes, in one run.

Writes the data-file benchmark fixture (MakeEntryFixture), converts the same notes into
calcurse's appointment file (one all-day event per note, anniversaries as yearly events),
checks that both programs list the same notes for the week, then times each as a whole
process and prints the medians and their ratio beside the goal.

    python3 bench/agenda/calcurse_compare.py [--bin build/bench/bin] [--runs 5]

Needs the Debian package calcurse; as root the script installs it.
"""
import argparse
import collections
import datetime
import os
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

GOAL = 50.0
ANNIVERSARY_BASE_YEAR = 1868  # a leap year before the fixture's first, so 29 February exists


def ensure_calcurse():
    if shutil.which("calcurse"):
        return
    if os.geteuid() != 0:
        sys.exit("calcurse is missing: run  apt-get install -y calcurse  as root")
    subprocess.run(["apt-get", "install", "-y", "-q", "calcurse"], check=True,
                   stdout=subprocess.DEVNULL)


def data_lines(path):
    with open(path, "rb") as f:
        raw = f.read()
    if raw.startswith(b"\xef\xbb\xbf"):
        text = raw[3:].decode("utf-8")
    else:
        text = raw.decode("cp932")
    return text.splitlines()


def write_calcurse_folder(lines, folder):
    """One event a note: MM/DD/YYYY [1] text; anniversaries repeat every year ({1Y})."""
    events = []
    for line in lines:
        key, sep, text = line.partition("=")
        if not sep or len(key) != 10 or not key.isdigit() or not text:
            continue
        category, year, month, day = int(key[:2]), int(key[2:6]), int(key[6:8]), int(key[8:])
        if category in (0, 1):
            events.append(f"{month:02d}/{day:02d}/{year:04d} [1] {text}")
        elif category == 2 and year == 0:
            events.append(f"{month:02d}/{day:02d}/{ANNIVERSARY_BASE_YEAR} [1] {{1Y}} {text}")
    os.makedirs(os.path.join(folder, "notes"), exist_ok=True)
    with open(os.path.join(folder, "apts"), "w", encoding="utf-8") as f:
        f.write("\n".join(events) + "\n")
    open(os.path.join(folder, "todo"), "w").close()
    return len(events)


def calcurse_notes(output):
    """{date: sorted texts} from calcurse -Q: "MM/DD/YY:" headers, " * text" items."""
    notes = collections.defaultdict(list)
    day = None
    for line in output.splitlines():
        if line.endswith(":") and not line.startswith(" "):
            day = datetime.datetime.strptime(line[:-1], "%m/%d/%y").date()
        elif line.startswith(" * ") and day:
            notes[day].append(line[3:])
    return {d: sorted(t) for d, t in notes.items()}


def lvcal_notes(output):
    notes = collections.defaultdict(list)
    for line in output.splitlines():
        date, _, text = line.split("\t", 2)
        notes[datetime.date.fromisoformat(date)].append(text)
    return {d: sorted(t) for d, t in notes.items()}


def timed(command):
    """Wall-clock and CPU seconds of one run of a process, its output discarded."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.perf_counter()
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wall = time.perf_counter() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    return wall, cpu


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--bin", default="build/bench/bin")
    parser.add_argument("--notes", type=int, default=40000)
    parser.add_argument("--from", dest="first", default="2024-05-13")
    parser.add_argument("--days", type=int, default=7)
    parser.add_argument("--runs", type=int, default=5)
    args = parser.parse_args()

    ensure_calcurse()
    lvcal = os.path.join(args.bin, "lvcal")
    fixture = os.path.join(args.bin, "MakeEntryFixture")
    first = datetime.date.fromisoformat(args.first)

    with tempfile.TemporaryDirectory(prefix="lv-agenda-") as work:
        data = os.path.join(work, "LV_DATA.TXT")
        subprocess.run([fixture, data, str(args.notes)], check=True)
        folder = os.path.join(work, "calcurse")
        events = write_calcurse_folder(data_lines(data), folder)

        calcurse_command = ["calcurse", "-D", folder, "-Q",
                            "--from", first.strftime("%m/%d/%Y"), "--days", str(args.days)]
        lvcal_command = [lvcal, "--notes", args.first, "--days", str(args.days),
                         "--data", data, "--tsv"]

        # The first runs also let calcurse write its configuration into the folder.
        theirs = calcurse_notes(subprocess.run(calcurse_command, check=True, text=True,
                                               capture_output=True).stdout)
        ours = lvcal_notes(subprocess.run(lvcal_command, check=True, text=True,
                                          capture_output=True).stdout)
        listed = sum(len(t) for t in ours.values())
        if theirs != ours:
            print("calcurse and lvcal list different notes:", file=sys.stderr)
            for day in sorted(set(theirs) | set(ours)):
                if theirs.get(day) != ours.get(day):
                    print(f"  {day}: calcurse {theirs.get(day)} lvcal {ours.get(day)}",
                          file=sys.stderr)
            return 1
        print(f"{args.notes} notes ({events} calcurse events); "
              f"{args.days} days from {args.first}: both list the same {listed} notes")

        times = {"calcurse": [], "lvcal": []}
        for _ in range(args.runs):
            times["calcurse"].append(timed(calcurse_command))
            times["lvcal"].append(timed(lvcal_command))

    medians = {name: (statistics.median(w for w, _ in runs), statistics.median(c for _, c in runs))
               for name, runs in times.items()}
    for name, (wall, cpu) in medians.items():
        print(f"{name:9} median of {args.runs}: {wall * 1e3:8.1f} ms wall, {cpu * 1e3:8.1f} ms CPU")
    wall_ratio = medians["calcurse"][0] / medians["lvcal"][0]
    cpu_ratio = medians["calcurse"][1] / max(medians["lvcal"][1], 1e-6)
    print(f"calcurse / lvcal: {wall_ratio:.1f}x wall, {cpu_ratio:.1f}x CPU (goal >= {GOAL:.0f}x)")
    return 0


if __name__ == "__main__":
    sys.exit(main())

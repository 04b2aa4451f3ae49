"""Reads the rounds compare.sh saved (ours-N.json, cairo-N.json, python-N.json)
and prints, per row, our median time, the peer's, and the ratio peer / ours of
each round as its median and range (above 1: ours is faster). Times are
processor time of the measuring process on both sides."""
import json
import pathlib
import statistics
import sys

# (row, our benchmark, peer file, peer row)
ROWS = [
    ("turtle step, figure shown", "step_shown", "python", "step"),
    ("turtle step, figure hidden", "step_hidden", "python", "step"),
    ("<< \"abcdefghij\", figure shown", "text_shown", "python", "text"),
    ("<< \"abcdefghij\", figure hidden", "text_hidden", "python", "text"),
    ("1-pixel lines, 4096 of up to 100", "lines_1px", "cairo", "lines_1px"),
    ("3-pixel vertical lines, 4096 of 100", "lines_3px_vertical", "cairo", "lines_3px_vertical"),
    ("3-pixel lines, 4096 of up to 100", "lines_3px_diagonal", "cairo", "lines_3px_diagonal"),
    ("100 x 100 solid rects, 1024", "rects_100", "cairo", "rects_100"),
    ("full 1920 x 1080 solid fill", "fill_full", "cairo", "fill_full"),
    ("full 1920 x 1080 solid fill vs memset", "fill_full", "cairo", "memset_full"),
]

UNIT = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}


def benchmark_seconds(path):
    data = json.loads(path.read_text())
    return {b["name"]: b["cpu_time"] * UNIT[b["time_unit"]] for b in data["benchmarks"]}


def load(folder):
    rounds = {}
    for path in sorted(folder.glob("*.json")):
        side, number = path.stem.rsplit("-", 1)
        if side == "python":
            times = json.loads(path.read_text())
        else:
            times = benchmark_seconds(path)
        rounds.setdefault(int(number), {})[side] = times
    return rounds


def show(seconds):
    for unit, scale in (("s", 1.0), ("ms", 1e-3), ("us", 1e-6)):
        if seconds >= scale:
            return f"{seconds / scale:.3g} {unit}"
    return f"{seconds / 1e-9:.3g} ns"


def main():
    rounds = load(pathlib.Path(sys.argv[1]))
    print(f"{len(rounds)} rounds; processor time per operation (turtle) or per batch (raster)")
    print(f"| {'work':40} | {'ours':>9} | {'peer':>9} | {'peer/ours median':>16} | {'range':>15} |")
    print(f"|{'-' * 42}|{'-' * 11}|{'-' * 11}|{'-' * 18}|{'-' * 17}|")
    for row, ours_name, peer_side, peer_name in ROWS:
        ours, peer, ratios = [], [], []
        for sides in rounds.values():
            try:
                o = sides["ours"][ours_name]
                p = sides[peer_side][peer_name]
            except KeyError:
                continue
            ours.append(o)
            peer.append(p)
            ratios.append(p / o)
        if not ratios:
            print(f"| {row:40} | {'-':>9} | {'-':>9} | {'missing':>16} | {'':>15} |")
            continue
        spread = f"{min(ratios):.2f} - {max(ratios):.2f}"
        print(f"| {row:40} | {show(statistics.median(ours)):>9} | {show(statistics.median(peer)):>9} "
              f"| {statistics.median(ratios):>15.2f}x | {spread:>15} |")


main()

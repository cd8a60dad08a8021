#!/usr/bin/env bash
# Peak memory of converting one 150-megapixel photo with `lumeno-bench convert` (the run
# of the conversion window), kept at its own size (size 0) and made 1280x960 (size 3), and
# of a folder of three such photos at size 0; prints the results as Markdown
# (bench/RESULTS.md holds such a run).
#
#   bench/measure_large_picture.sh [BUILD_DIR]        (default: build)
#
# Environment: WORK (input and outputs, /tmp/lumeno-bench-large).
#
# Input (made once and kept in WORK): 15000x10002, quality 92, 2x1 sampling: a photo-like
# 5000x3334 picture made with ImageMagick (whose resource policy stops at 128 megapixels)
# tiled three by three and encoded with cjpeg. Peak memory is the maximum resident set
# size of the process (/usr/bin/time -v); each output is checked for its size and with
# `djpeg -strict`.
set -euo pipefail

BUILD=${1:-build}
BENCH=$(realpath "$BUILD/bin/lumeno-bench")
WORK=${WORK:-/tmp/lumeno-bench-large}
IM=/usr/bin/convert
W=15000 H=10002
mkdir -p "$WORK/photos" "$WORK/photos3"
cd "$WORK"

for tool in cjpeg djpeg identify python3 "$IM" /usr/bin/time "$BENCH"; do
    command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 1; }
done

[[ -s tile.ppm ]] || "$IM" -seed 11 -size 5000x3334 plasma:fractal -blur 0x4 \
    \( wizard: -resize '5000x3334!' \) -compose overlay -composite \
    -attenuate 0.3 +noise Gaussian -depth 8 tile.ppm
[[ -s photos/IMG_0001.JPG ]] || python3 - tile.ppm <<'PY' | cjpeg -quality 92 -sample 2x1 >photos/IMG_0001.JPG
import sys
data = open(sys.argv[1], 'rb').read()
fields, pos = [], 0
while len(fields) < 4:  # P6, width, height, maximum; single blanks between them
    end = pos
    while not data[end:end + 1].isspace():
        end += 1
    fields.append(data[pos:end])
    pos = end + 1
w, h = int(fields[1]), int(fields[2])
pixels = data[pos:]
out = sys.stdout.buffer
out.write(b'P6\n%d %d\n255\n' % (3 * w, 3 * h))
for y in range(3 * h):
    row = pixels[(y % h) * 3 * w:(y % h + 1) * 3 * w]
    out.write(row * 3)
PY
[[ $(identify -ping -format %wx%h photos/IMG_0001.JPG) == "${W}x$H" ]]
for n in 1 2 3; do  # the folder of three: the same photo under three names
    [[ photos3/IMG_000$n.JPG -ef photos/IMG_0001.JPG ]] || ln -f photos/IMG_0001.JPG photos3/IMG_000$n.JPG
done

run() {  # source folder, size index, output folder -> "max RSS (KiB) wall seconds"
    rm -rf "$3"
    /usr/bin/time -v -o "$3.time" "$BENCH" convert "$1" "$3" --size "$2" --quality 80 >/dev/null
    for out in "$3"/PCIN*.jpg; do djpeg -strict -outfile /dev/null "$out"; done
    echo "$(awk -F': ' '/Maximum resident/ {print $2}' "$3.time") $(awk -F': ' '/Elapsed/ {print $2}' "$3.time")"
}
read -r rss0 wall0 < <(run photos 0 out0)
[[ $(identify -ping -format %wx%h out0/PCIN0000.jpg) == "${W}x$H" ]]
read -r rss3 wall3 < <(run photos 3 out3)
[[ $(identify -ping -format %wx%h out3/PCIN0000.jpg) == 1280x960 ]]
read -r rssF wallF < <(run photos3 0 out3x0)
for n in 0 1 2; do cmp out0/PCIN0000.jpg out3x0/PCIN000$n.jpg; done

raster=$(( (3 * W + 3) / 4 * 4 * H / 1024 ))  # the 24-bit raster, KiB
share() { awk -v a="$1" -v b="$raster" 'BEGIN {printf "%.2f", a / b}'; }

cat <<MD
Run of $(date -u '+%Y-%m-%d %H:%M') UTC on $(nproc) processors, load average $(cut -d' ' -f1-3 /proc/loadavg); one picture of ${W}x$H ($(du -k photos/IMG_0001.JPG | cut -f1) KiB), quality 80.

| size | max RSS (KiB) | per 24-bit raster of the picture ($raster KiB) | wall time (m:ss) |
|---|---|---|---|
| 0 (kept at ${W}x$H) | $rss0 | $(share "$rss0") | $wall0 |
| 3 (1280x960) | $rss3 | $(share "$rss3") | $wall3 |
| 0, a folder of three | $rssF | $(share "$rssF") | $wallF |
MD

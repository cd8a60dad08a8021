#!/usr/bin/env bash
# Compares the folder conversion (`lumeno-bench convert`, the run of the conversion window)
# with ImageMagick in one run and prints the results as Markdown (bench/RESULTS.md holds
# such a run).
#
#   bench/compare_imagemagick.sh [BUILD_DIR]        (default: build)
#
# Environment: ROUNDS (alternated timed rounds of each side, 3), WORK (inputs and outputs,
# /tmp/lumeno-bench-convert).
#
# Input (made once with ImageMagick and kept in WORK): 20 photo-like 12-megapixel JPEGs
# (4000x3000, quality 92, 2x1 sampling as cameras write them), each a different crop and
# colouring of a drawing lit by a soft colour field, with its own sensor-like noise.
#
# Task: every picture to exactly 1280x960 at quality 80. Ours: one `lumeno-bench convert
# SRC DST --size 3 --quality 80` process. ImageMagick: `convert IN -resize 1280x960!
# -quality 80 -sampling-factor 2x1 OUT` per file, one after the other (/usr/bin/convert;
# /usr/local/bin/convert is a wrapper). Pictures per second from whole-process wall time,
# the median of the rounds; peak memory is the largest maximum resident set size of one
# process (/usr/bin/time). Every output is checked: 1280x960 and `djpeg -strict` clean.
set -euo pipefail

BUILD=${1:-build}
BENCH=$(realpath "$BUILD/bin/lumeno-bench")
ROUNDS=${ROUNDS:-3}
WORK=${WORK:-/tmp/lumeno-bench-convert}
IM=/usr/bin/convert
PICTURES=20
mkdir -p "$WORK/photos"
cd "$WORK"

for tool in djpeg identify compare "$IM" /usr/bin/time "$BENCH"; do
    command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 1; }
done

[[ -s base.ppm ]] || "$IM" -seed 7 -size 4400x3300 plasma:fractal -blur 0x4 \
    \( wizard: -resize '4400x3300!' \) -compose overlay -composite -depth 8 base.ppm
for ((i = 0; i < PICTURES; i++)); do
    out=$(printf 'photos/IMG_%04d.JPG' "$i")
    [[ -s $out ]] || "$IM" base.ppm -crop "4000x3000+$((i * 19))+$((i * 13))" +repage \
        -modulate "100,$((85 + i * 2)),$((90 + i))" -seed "$i" -attenuate 0.3 +noise Gaussian \
        -quality 92 -sampling-factor 2x1 "$out"
done

now() { date +%s%N; }
median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
rate() { awk -v n="$PICTURES" -v ns="$1" 'BEGIN {printf "%.3f\n", n / (ns / 1e9)}'; }

rm -rf timing && mkdir timing
for ((r = 0; r < ROUNDS; r++)); do
    rm -rf im ours ours1 && mkdir im
    t0=$(now)
    for f in photos/*.JPG; do
        /usr/bin/time -f %M -a -o timing/im_kb "$IM" "$f" -resize '1280x960!' -quality 80 \
            -sampling-factor 2x1 "im/$(basename "$f" .JPG).jpg"
    done
    t1=$(now)
    rate $((t1 - t0)) >>timing/im
    t0=$(now)
    /usr/bin/time -f %M -a -o timing/ours_kb "$BENCH" convert photos ours --size 3 --quality 80 >>timing/ours_out
    t1=$(now)
    rate $((t1 - t0)) >>timing/ours
    t0=$(now)
    /usr/bin/time -f %M -a -o timing/ours1_kb "$BENCH" convert photos ours1 --size 3 --quality 80 --workers 1 >/dev/null
    t1=$(now)
    rate $((t1 - t0)) >>timing/ours1
done

for f in ours/*.jpg im/*.jpg; do
    [[ $(identify -format %wx%h "$f") == 1280x960 ]] || { echo "$f is not 1280x960" >&2; exit 1; }
    djpeg -strict -outfile /dev/null "$f" || { echo "djpeg -strict rejects $f" >&2; exit 1; }
done
[[ $(ls ours | wc -l) -eq $PICTURES && $(ls im | wc -l) -eq $PICTURES ]]
# How alike the two sides' pictures are (box resample against ImageMagick's Lanczos).
psnr=$(for i in 0 9 19; do
    compare -metric PSNR "ours/PCIN$(printf %04d "$i").jpg" "im/IMG_$(printf %04d "$i").jpg" null: 2>&1 || true
    echo
done | awk 'NF {s += $1; n++} END {printf "%.1f", s / n}')
ours_size=$(du -b ours | cut -f1)
im_size=$(du -b im | cut -f1)

ours=$(median <timing/ours)
ours1=$(median <timing/ours1)
im=$(median <timing/im)
ratio=$(awk -v a="$ours" -v b="$im" 'BEGIN {printf "%.2f", a / b}')
ratio1=$(awk -v a="$ours1" -v b="$im" 'BEGIN {printf "%.2f", a / b}')
ours_kb=$(sort -n timing/ours_kb | tail -1)
ours1_kb=$(sort -n timing/ours1_kb | tail -1)
im_kb=$(sort -n timing/im_kb | tail -1)

cat <<MD
Run of $(date -u '+%Y-%m-%d %H:%M') UTC on $(nproc) processors, load average $(cut -d' ' -f1-3 /proc/loadavg); $PICTURES pictures of 4000x3000 to 1280x960, quality 80, $ROUNDS rounds.

| side | pictures per second (median) | ratio to ImageMagick | peak memory (KiB) | output bytes |
|---|---|---|---|---|
| lumeno-bench convert | $ours | $ratio | $ours_kb | $ours_size |
| lumeno-bench convert --workers 1 | $ours1 | $ratio1 | $ours1_kb | |
| ImageMagick $("$IM" -version | head -1 | cut -d' ' -f3), per file | $im | 1.00 | $im_kb | $im_size |

Rounds (pictures per second): ours $(paste -sd' ' timing/ours); ours with one worker $(paste -sd' ' timing/ours1); ImageMagick $(paste -sd' ' timing/im).
Our pictures against ImageMagick's (3 of 20): mean PSNR $psnr dB.
MD

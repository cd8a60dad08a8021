#!/usr/bin/env bash
# Compares our JPEG encoder with libjpeg-turbo's cjpeg in one run and prints the results
# as Markdown (bench/RESULTS.md is written from such a run).
#
#   bench/compare_cjpeg.sh [BUILD_DIR]        (default: build)
#
# Environment: QUALITY (75), RUNS (timed runs of each program per picture, 7),
# SMALL_RUNS (runs on 160x120, 40), WORK (inputs and outputs, /tmp/lumeno-bench).
#
# Inputs (made once with ImageMagick and kept in WORK): a 12-megapixel photo-like
# picture (a drawing enlarged, lit by a soft colour field, with sensor-like noise), the
# same at 160x120, and a 24-megapixel one for the memory measurement.
#
# Time: whole-process wall time of `lumeno-bench encode` against
# `cjpeg -quality Q -sample 2x1 -optimize -dct float` on the same PPM, runs alternated,
# medians compared (ratio > 1: we are faster). The encoder uses up to 4 threads on large
# pictures; it is also timed held to one processor (taskset), as cjpeg runs on one. Size and PSNR: against cjpeg given our own
# tables (-qtables, -qslots 0,1,1, -sample 2x1 -optimize -dct float -baseline). Memory:
# maximum resident set size from /usr/bin/time -v on the 24-megapixel picture.
set -euo pipefail

BUILD=${1:-build}
BENCH=$(realpath "$BUILD/bin/lumeno-bench")
QUALITY=${QUALITY:-75}
RUNS=${RUNS:-7}
SMALL_RUNS=${SMALL_RUNS:-40}
WORK=${WORK:-/tmp/lumeno-bench}
mkdir -p "$WORK"
cd "$WORK"

for tool in cjpeg djpeg convert /usr/bin/time "$BENCH"; do
    command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 1; }
done

photo() {  # photo WIDTH HEIGHT FILE
    [[ -s $3 ]] || convert -seed 7 -size "$1x$2" plasma:fractal -blur 0x4 \
        \( wizard: -resize "$1x$2!" \) -compose overlay -composite \
        -attenuate 0.35 +noise Gaussian -depth 8 "$3"
}
photo 4000 3000 photo12.ppm
photo 6000 4000 photo24.ppm
[[ -s small.ppm ]] || convert photo12.ppm -resize '160x120!' -depth 8 small.ppm

now() { date +%s%N; }
median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

# time_pair PPM RUNS: median wall times (ms) of ours, of ours on one processor and of
# cjpeg, and our median encode_ms.
time_pair() {
    local in=$1 runs=$2 i t0 t1
    rm -rf timing && mkdir timing
    for ((i = 0; i < runs; i++)); do
        t0=$(now)
        "$BENCH" encode "$in" "timing/ours$i.jpg" --quality "$QUALITY" --sampling 2x1 >>timing/encode_ms
        t1=$(now)
        echo $(((t1 - t0) / 1000)) >>timing/ours
        t0=$(now)
        taskset -c 0 "$BENCH" encode "$in" "timing/one$i.jpg" --quality "$QUALITY" --sampling 2x1 >/dev/null
        t1=$(now)
        echo $(((t1 - t0) / 1000)) >>timing/one
        t0=$(now)
        cjpeg -quality "$QUALITY" -sample 2x1 -optimize -dct float -outfile "timing/cjpeg$i.jpg" "$in"
        t1=$(now)
        echo $(((t1 - t0) / 1000)) >>timing/cjpeg
    done
    OURS_MS=$(median <timing/ours | awk '{printf "%.2f", $1 / 1000}')
    ONE_MS=$(median <timing/one | awk '{printf "%.2f", $1 / 1000}')
    CJPEG_MS=$(median <timing/cjpeg | awk '{printf "%.2f", $1 / 1000}')
    ENCODE_MS=$(sed 's/encode_ms=//' timing/encode_ms | median)
    RATIO=$(awk -v a="$CJPEG_MS" -v b="$OURS_MS" 'BEGIN {printf "%.2f", a / b}')
    ONE_RATIO=$(awk -v a="$CJPEG_MS" -v b="$ONE_MS" 'BEGIN {printf "%.2f", a / b}')
    rm -rf timing
}

# quality_pair PPM: sizes and PSNR of ours and of cjpeg with our tables.
quality_pair() {
    local in=$1
    rm -f ours.jpg same.jpg ours.ppm same.ppm tables.txt
    "$BENCH" encode "$in" ours.jpg --quality "$QUALITY" --sampling 2x1 >/dev/null
    "$BENCH" qtables ours.jpg >tables.txt
    cjpeg -qtables tables.txt -qslots 0,1,1 -sample 2x1 -optimize -dct float -baseline -outfile same.jpg "$in"
    djpeg -pnm -outfile ours.ppm ours.jpg
    djpeg -pnm -outfile same.ppm same.jpg
    OURS_SIZE=$(stat -c %s ours.jpg)
    SAME_SIZE=$(stat -c %s same.jpg)
    OURS_PSNR=$("$BENCH" psnr "$in" ours.ppm | sed 's/psnr=//')
    SAME_PSNR=$("$BENCH" psnr "$in" same.ppm | sed 's/psnr=//')
    SIZE_DIFF=$(awk -v a="$OURS_SIZE" -v b="$SAME_SIZE" 'BEGIN {printf "%+.2f", (a / b - 1) * 100}')
    PSNR_DIFF=$(awk -v a="$OURS_PSNR" -v b="$SAME_PSNR" 'BEGIN {printf "%+.3f", a - b}')
    SIZE_OK=$(awk -v d="$SIZE_DIFF" 'BEGIN {print (d <= 1 && d >= -1) ? "yes" : "NO"}')
    PSNR_OK=$(awk -v d="$PSNR_DIFF" 'BEGIN {print (d <= 0.05 && d >= -0.05) ? "yes" : "NO"}')
    rm -f ours.jpg same.jpg ours.ppm same.ppm tables.txt
}

max_rss_kb() { /usr/bin/time -v "$@" 2>&1 >/dev/null | awk -F': ' '/Maximum resident set size/ {print $2}'; }

echo "Run of $(date -u '+%Y-%m-%d %H:%M UTC') on $(nproc) processors ($(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')), load average $(cut -d' ' -f1-3 /proc/loadavg); quality $QUALITY, sampling 2x1."
echo
echo "| picture | ours (ms) | cjpeg (ms) | throughput ratio | ours on 1 processor (ms) | ratio on 1 processor | our encode_ms |"
echo "|---|---|---|---|---|---|---|"
declare -a QUALITY_ROWS
for case in "photo12.ppm 4000x3000 $RUNS" "small.ppm 160x120 $SMALL_RUNS"; do
    read -r file label runs <<<"$case"
    time_pair "$file" "$runs"
    quality_pair "$file"
    echo "| $label | $OURS_MS | $CJPEG_MS | $RATIO | $ONE_MS | $ONE_RATIO | $ENCODE_MS |"
    QUALITY_ROWS+=("| $label | $OURS_SIZE | $SAME_SIZE | $SIZE_DIFF % | $OURS_PSNR | $SAME_PSNR | $PSNR_DIFF dB | size $SIZE_OK, PSNR $PSNR_OK |")
done
echo
echo "| picture | our size | cjpeg size, our tables | size diff | our PSNR (dB) | cjpeg PSNR, our tables | PSNR diff | within 1 %, 0.05 dB |"
echo "|---|---|---|---|---|---|---|---|"
printf '%s\n' "${QUALITY_ROWS[@]}"

rm -f rss.jpg rss_cjpeg.jpg
OURS_RSS=$(max_rss_kb "$BENCH" encode photo24.ppm rss.jpg --quality "$QUALITY" --sampling 2x1)
CJPEG_RSS=$(max_rss_kb cjpeg -quality "$QUALITY" -sample 2x1 -optimize -dct float -outfile rss_cjpeg.jpg photo24.ppm)
rm -f rss.jpg rss_cjpeg.jpg
RASTER_KB=$(awk 'BEGIN {printf "%d", int((3 * 6000 + 3) / 4) * 4 * 4000 / 1024}')
echo
echo "| 6000x4000 | max RSS (KiB) | per 24-bit raster ($RASTER_KB KiB) |"
echo "|---|---|---|"
echo "| lumeno-bench encode | $OURS_RSS | $(awk -v a="$OURS_RSS" -v b="$RASTER_KB" 'BEGIN {printf "%.2f", a / b}') |"
echo "| cjpeg | $CJPEG_RSS | $(awk -v a="$CJPEG_RSS" -v b="$RASTER_KB" 'BEGIN {printf "%.2f", a / b}') |"

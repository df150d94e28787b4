#!/bin/sh
# Whole-binary measurements of a scripted headless match:
#   speed  — a ten-minute match (a drop every second, a screenshot every 2.5
#            minutes, no other drawing) timed with hyperfine (or /usr/bin/time
#            when hyperfine is missing): simulated seconds / wall seconds;
#   memory — the two- and ten-minute matches drawing every DRAW frames: peak
#            resident memory from /usr/bin/time -v and VmRSS sampled from
#            /proc every SAMPLE seconds.
# The scenarios are generated into resources/Scenarios/ by
# tools/make-match-scenario. Results go to OUT (default $TMPDIR/lumora-measure).
#
#   tools/measure-match.sh [--bin build/bench/app/lumora] [--out DIR] [--runs 5]
#                          [--draw 1] [--sample 2] [--only speed|memory]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
bin=$root/build/bench/app/lumora
out=${TMPDIR:-/tmp}/lumora-measure
runs=5
draw=1
sample=2
only=
while [ $# -gt 0 ]; do
    case $1 in
    --bin) bin=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --draw) draw=$2; shift 2 ;;
    --sample) sample=$2; shift 2 ;;
    --only) only=$2; shift 2 ;;
    *) echo "usage: $0 [--bin PATH] [--out DIR] [--runs N] [--draw FRAMES] [--sample SECONDS] [--only speed|memory]" >&2; exit 2 ;;
    esac
done
[ -x "$bin" ] || { echo "lumora: no game binary at $bin (cmake --preset bench && cmake --build --preset bench, or --bin)" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "lumora: /usr/bin/time is missing (apt-get install time)" >&2; exit 1; }

scenarios=$root/resources/Scenarios
"$root/tools/make-match-scenario" 2 > "$scenarios/two-minutes.jsonl"
"$root/tools/make-match-scenario" 10 > "$scenarios/ten-minutes.jsonl"
mkdir -p "$out"

speed() {
    simulated=600
    cmd="$bin --headless --quiet --script $scenarios/ten-minutes.jsonl --frames 36000 --data-dir $out/speed --screenshot-dir $out/speed"
    prepare="rm -rf $out/speed && mkdir -p $out/speed"
    if command -v hyperfine > /dev/null; then
        hyperfine --warmup 1 --runs "$runs" --prepare "$prepare" --export-json "$out/speed.json" "$cmd" > "$out/speed.txt"
        cat "$out/speed.txt"
        wall=$(sed -n 's/.*"median": *\([0-9.eE+-]*\).*/\1/p' "$out/speed.json" | head -1)
    else
        : > "$out/speed-walls.txt"
        i=0
        while [ $i -lt "$runs" ]; do
            sh -c "$prepare"
            /usr/bin/time -f %e -a -o "$out/speed-walls.txt" sh -c "$cmd > /dev/null"
            i=$((i + 1))
        done
        wall=$(sort -n "$out/speed-walls.txt" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
    fi
    awk -v s=$simulated -v w="$wall" 'BEGIN { printf "speed: %d s simulated in %.3f s wall (median of runs): %.1f x real time\n", s, w, s / w }' |
        tee "$out/speed-summary.txt"
}

# Runs a match under /usr/bin/time -v and samples its VmRSS every $sample seconds.
memory_run() { # name minutes
    name=$1 minutes=$2
    script=$scenarios/$( [ "$minutes" = 2 ] && echo two-minutes || echo ten-minutes ).jsonl
    rm -rf "$out/$name" && mkdir -p "$out/$name"
    /usr/bin/time -v -o "$out/$name/time.txt" "$bin" --headless --quiet --script "$script" \
        --frames $((minutes * 3600)) --draw-every "$draw" --data-dir "$out/$name" \
        --screenshot-dir "$out/$name" > "$out/$name/probes.jsonl" &
    timer=$!
    pid=
    while [ -z "$pid" ] && kill -0 $timer 2> /dev/null; do
        sleep 0.05
        pid=$(pgrep -P $timer || true)
    done
    start=$(date +%s.%N)
    : > "$out/$name/rss.tsv"
    while [ -n "$pid" ] && [ -r /proc/$pid/status ]; do
        rss=$(awk '/^VmRSS:/ { print $2 }' /proc/$pid/status 2> /dev/null || true)
        [ -n "$rss" ] && awk -v t="$(date +%s.%N)" -v s="$start" -v r="$rss" 'BEGIN { printf "%.1f\t%d\n", t - s, r }' >> "$out/$name/rss.tsv"
        sleep "$sample"
    done
    wait $timer
    peak=$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$out/$name/time.txt")
    wall=$(awk -F': ' '/Elapsed \(wall clock\)/ { print $2 }' "$out/$name/time.txt")
    awk -v n="$name" -v p="$peak" -v w="$wall" '
        { t[NR] = $1; r[NR] = $2 }
        END {
            q = int(NR / 4); if (q < 1) q = 1
            printf "%s: peak RSS %.1f MB (wall %s); VmRSS MB at", n, p / 1024, w
            for (i = 1; i <= NR; i += q) printf " %ss=%.1f", t[i], r[i] / 1024
            printf " %ss=%.1f; growth after the first quarter: %+.1f MB\n", t[NR], r[NR] / 1024, (r[NR] - r[q]) / 1024
        }' "$out/$name/rss.tsv" | tee -a "$out/memory-summary.txt"
}

memory() {
    : > "$out/memory-summary.txt"
    memory_run memory-2min 2
    memory_run memory-10min 10
}

case $only in
speed) speed ;;
memory) memory ;;
'') speed && memory ;;
*) echo "lumora: --only takes speed or memory" >&2; exit 2 ;;
esac

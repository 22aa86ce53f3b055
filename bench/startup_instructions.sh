#!/usr/bin/env bash
# Start-up of ZelOrbit against a minimal Qt frame program, counted in
# instructions: valgrind's callgrind counts every instruction from exec to
# the same end point in both programs, which a preloaded library sets
# (startup_endpoint: the first turn of the event loop after the main window
# is shown, or after it is first painted in full). Counts repeat to within a
# fraction of a percent whatever else the machine is doing, where clocks
# wander by a fifth.
#
#   bench/startup_instructions.sh [BUILD_DIR]
#
# It also prints both programs' peak resident memory (the median of five
# starts to the first full paint, without valgrind) and, when the bench
# build has window_instructions, the instructions from clicking Ceres on the
# hub to its entry window painted and from Find to the reading painted.
# With ZEL_BENCH_PROFILES=FOLDER every callgrind profile is kept there, for
# callgrind_annotate or kcachegrind.
#
# ZelOrbit starts in English, as designed, and again in each language it
# speaks (LANGUAGE=<language>, as its translation files name them; or the
# languages ZEL_BENCH_LANGUAGES lists, "de it"), each column with its ratio
# to the English start of the same run: what loading a translation costs.
#
# Both programs run maximised under Xvfb on a 1920x1080 screen with a window
# manager and a session bus, on
# ZelOrbit's second start (its settings file already holds today's date, so
# no question is asked). Needs a build with ZEL_BUILD_BENCH=ON (the "bench"
# preset) and the Debian packages valgrind, xvfb, openbox, x11-utils and dbus.
set -euo pipefail
build=$(realpath "${1:-build/bench}")
endpoint=$build/bench/libstartup_endpoint.so
zelorbit=$build/shell/ZelOrbit
minimal=$build/bench/minimal_frame
for file in "$endpoint" "$zelorbit" "$minimal"; do
    [ -e "$file" ] || { echo "missing $file: build the bench preset first" >&2; exit 2; }
done

if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
    exec dbus-run-session -- "$0" "$@"
fi

scratch=$(mktemp -d)
trap 'kill "$wm" "$xvfb" 2>/dev/null || true; rm -rf "$scratch"' EXIT
export XDG_RUNTIME_DIR=$scratch/runtime XDG_CONFIG_HOME=$scratch/config XDG_CACHE_HOME=$scratch/cache
mkdir -m 700 "$XDG_RUNTIME_DIR"
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display QT_QPA_PLATFORM=xcb
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
# A window manager, so that both main windows are maximised to cover the
# screen as they are on a desktop.
# It names itself on the root window before it manages windows; it runs its
# start-up command only once it does, and a window mapped before then would
# stay unmanaged: not maximised, and never reaching the end point.
openbox --sm-disable --startup "touch $scratch/wm-ready" >/dev/null 2>&1 &
wm=$!
for _ in $(seq 100); do [ -e "$scratch/wm-ready" ] && break; sleep 0.1; done
[ -e "$scratch/wm-ready" ] || { echo "the window manager did not start" >&2; exit 1; }

# English unless said otherwise: the desktop's languages are the bench's
# choice, not the machine's.
export LANG=C.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES

# The first start stores today's date; every measured start is a second one.
ZEL_BENCH_END=painted LD_PRELOAD=$endpoint "$zelorbit" >/dev/null 2>&1

profiles=${ZEL_BENCH_PROFILES:-}
[ -z "$profiles" ] || mkdir -p "$profiles"
totals() {  # callgrind profile, name to keep it under -> instructions
    [ -z "$profiles" ] || cp "$1" "$profiles/$2.callgrind"
    awk '/^(summary|totals):/ { print $2; exit }' "$1"
}

count() {  # end program [language] -> instructions
    local out=$scratch/callgrind.out
    LANGUAGE=${3:-} ZEL_BENCH_END=$1 LD_PRELOAD=$endpoint \
        valgrind --tool=callgrind --callgrind-out-file="$out" "$2" >/dev/null 2>&1
    totals "$out" "$(basename "$2")${3:+-$3}-$1"
}

peak() {  # program [language] -> median peak resident memory of five starts, in KiB
    for _ in 1 2 3 4 5; do
        LANGUAGE=${2:-} ZEL_BENCH_END=painted ZEL_BENCH_PEAK_FILE=$scratch/peak \
            LD_PRELOAD=$endpoint "$1" >/dev/null 2>&1
        cat "$scratch/peak"
    done | sort -n | sed -n 3p
}

# The languages: the program's translation files, as the build made them.
if [ -n "${ZEL_BENCH_LANGUAGES:-}" ]; then
    read -r -a languages <<<"$ZEL_BENCH_LANGUAGES"
else
    languages=()
    for qm in "$build"/translations/zelorion_*.qm; do
        name=${qm##*/zelorion_}
        languages+=("${name%.qm}")
    done
fi

printf '%-24s %14s %14s %7s\n' "instructions to" "minimal frame" "ZelOrbit" "ratio"
for end in shown painted; do
    m=$(count "$end" "$minimal")
    z=$(count "$end" "$zelorbit")
    label="the window $end"
    [ "$end" = painted ] && label="its first full paint"
    awk -v l="$label" -v m="$m" -v z="$z" \
        'BEGIN { printf "%-24s %13.1fM %13.1fM %7.2f\n", l, m / 1e6, z / 1e6, z / m }'
    for language in "${languages[@]}"; do
        d=$(count "$end" "$zelorbit" "$language")
        awk -v l="  in $language" -v z="$z" -v d="$d" \
            'BEGIN { printf "%-24s %14s %13.1fM %7.3f to English\n", l, "", d / 1e6, d / z }'
    done
done
m=$(peak "$minimal")
z=$(peak "$zelorbit")
awk -v m="$m" -v z="$z" \
    'BEGIN { printf "%-24s %11.1fMiB %11.1fMiB %7.2f\n", "peak resident memory", m / 1024, z / 1024, z / m }'
for language in "${languages[@]}"; do
    d=$(peak "$zelorbit" "$language")
    awk -v l="  in $language" -v z="$z" -v d="$d" \
        'BEGIN { printf "%-24s %14s %11.1fMiB %7.3f to English\n", l, "", d / 1024, d / z }'
done

windows=$build/bench/window_instructions
[ -x "$windows" ] || exit 0
printf '\n%-40s %14s\n' "ZelOrbit, instructions from" "ZelOrbit"
for step in open find; do
    out=$scratch/callgrind.out
    ZEL_BENCH_STEP=$step valgrind --tool=callgrind --collect-atstart=no \
        --callgrind-out-file="$out" "$windows" >/dev/null 2>&1
    n=$(totals "$out" "window-$step")
    label="the click on Ceres to its entry window"
    [ "$step" = find ] && label="Find to the reading"
    awk -v l="$label" -v n="$n" 'BEGIN { printf "%-40s %13.1fM\n", l, n / 1e6 }'
done

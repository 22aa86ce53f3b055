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
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done

# The first start stores today's date; every measured start is a second one.
ZEL_BENCH_END=painted LD_PRELOAD=$endpoint "$zelorbit" >/dev/null 2>&1

count() {  # end program -> instructions
    local out=$scratch/callgrind.out
    ZEL_BENCH_END=$1 LD_PRELOAD=$endpoint \
        valgrind --tool=callgrind --callgrind-out-file="$out" "$2" >/dev/null 2>&1
    awk '/^(summary|totals):/ { print $2; exit }' "$out"
}

printf '%-24s %14s %14s %7s\n' "instructions to" "minimal frame" "ZelOrbit" "ratio"
for end in shown painted; do
    m=$(count "$end" "$minimal")
    z=$(count "$end" "$zelorbit")
    label="the window $end"
    [ "$end" = painted ] && label="its first full paint"
    awk -v l="$label" -v m="$m" -v z="$z" \
        'BEGIN { printf "%-24s %13.1fM %13.1fM %7.2f\n", l, m / 1e6, z / 1e6, z / m }'
done

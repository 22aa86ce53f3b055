#!/usr/bin/env bash
# Start-up time to the first visible window and peak memory of ZelOrbit
# against a minimal Qt frame program, in alternating pairs under Xvfb.
#
#   bench/startup_vs_minimal.sh [BUILD_DIR] [PAIRS]
#
# Needs a build with ZEL_BUILD_BENCH=ON (the "bench" preset) and the Debian
# packages xvfb and libxcb1-dev.
set -euo pipefail
build=${1:-build/bench}
pairs=${2:-30}
probe=$build/bench/startup_probe

scratch=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$scratch"' EXIT
export XDG_RUNTIME_DIR=$scratch/runtime XDG_CONFIG_HOME=$scratch/config
mkdir -m 700 "$XDG_RUNTIME_DIR"
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

run() {  # title program -> "ms kB"
    "$probe" "$1" "$2" 2>/dev/null | awk '{print $3, $6}'
}
run "Zelorion v1.15" "$build/shell/ZelOrbit" >/dev/null  # first run writes the settings
for _ in $(seq "$pairs"); do
    echo "zelorbit $(run "Zelorion v1.15" "$build/shell/ZelOrbit")"
    echo "minimal $(run "Minimal Frame" "$build/bench/minimal_frame")"
done | awk '
    { ms[$1, ++n[$1]] = $2; kb[$1, n[$1]] = $3 }
    function median(a, who, k,   i, j, t, v) {
        for (i = 1; i <= k; i++) v[i] = a[who, i]
        for (i = 1; i <= k; i++) for (j = i + 1; j <= k; j++) if (v[j] < v[i]) { t = v[i]; v[i] = v[j]; v[j] = t }
        return k % 2 ? v[(k + 1) / 2] : (v[k / 2] + v[k / 2 + 1]) / 2
    }
    END {
        for (i = 1; i <= n["zelorbit"]; i++) { r[i] = ms["zelorbit", i] / ms["minimal", i]; rr["p", i] = r[i] }
        zt = median(ms, "zelorbit", n["zelorbit"]); mt = median(ms, "minimal", n["minimal"])
        zm = median(kb, "zelorbit", n["zelorbit"]); mm = median(kb, "minimal", n["minimal"])
        printf "pairs %d\n", n["zelorbit"]
        printf "start-up to visible window, median ms: ZelOrbit %.1f, minimal %.1f, median pair ratio %.2f\n", zt, mt, median(rr, "p", n["zelorbit"])
        printf "peak resident memory, median MiB: ZelOrbit %.1f, minimal %.1f, ratio %.2f\n", zm / 1024, mm / 1024, zm / mm
    }'

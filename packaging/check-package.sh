#!/usr/bin/env bash
# Builds the Debian package from a configured and built build folder, builds
# it once more from a copy of the sources in another folder and compares the
# two byte for byte, checks it with lintian, installs it with apt, and starts
# the installed program the way a desktop would: /usr/bin/ZelOrbit with a
# fresh configuration and runtime folder. The program must still be running three seconds later and
# must end on SIGTERM. Started once more on an X server of its own, its
# window must carry the class that the installed desktop entry names, and the
# test program's switches must change nothing in it.
#
# lintian runs with --pedantic and shows every tag; any error or warning
# that packaging/lintian-overrides does not override fails the check.
#
#   packaging/check-package.sh [--remove] [build folder, default build/default]
#
# --remove uninstalls the package again at the end. Needs root, or sudo.
# Exits 0 when every step passed, non-zero otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."

remove=false
if [ "${1:-}" = --remove ]; then
    remove=true
    shift
fi
build_dir=$(realpath "${1:-build/default}")
package_name=zelorion
program=/usr/bin/ZelOrbit
settle_seconds=3
stop_seconds=10

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)

work=$(mktemp -d)
pid=
cleanup() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
        kill -KILL "$pid" 2>/dev/null || true
    fi
    rm -rf "$work"
    if $remove; then
        DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get remove -y "$package_name" >/dev/null || true
    fi
}
trap cleanup EXIT

fail() {
    echo "check-package: FAILED: $*" >&2
    exit 1
}

[ -f "$build_dir/CPackConfig.cmake" ] || fail "$build_dir is not a configured build folder"

# The one .deb that cpack made from the build folder $1 into the folder $2,
# with SOURCE_DATE_EPOCH unset, as nothing may need setting by hand.
make_package() {
    env -u SOURCE_DATE_EPOCH cpack --config "$1/CPackConfig.cmake" -B "$2" >"$2.log" 2>&1 ||
        { cat "$2.log" >&2; fail "cpack in $1"; }
    shopt -s nullglob
    local made=("$2/${package_name}"_*.deb)
    shopt -u nullglob
    [ ${#made[@]} -eq 1 ] || fail "expected one ${package_name}_*.deb from $1, found ${#made[@]}"
    deb=${made[0]}
}

echo "check-package: building the package from $build_dir"
make_package "$build_dir" "$work/package"
debs=("$deb")
echo "check-package: built $(basename "${debs[0]}")"

# --- The time the packaged files carry -----------------------------------
# The changelog entry's date, or a SOURCE_DATE_EPOCH given to cpack: the
# test package_file_times runs the same check.
packaging/check-package-times.sh "$build_dir" "${debs[0]}" ||
    fail "the times of the package's files"
# --- end of the time the packaged files carry -------------------------------

# --- The same package from the same sources elsewhere ----------------------
# A copy of the sources in another folder (the files git knows, as they are
# in this tree, with new modification times, as a fresh clone has them),
# configured as the build folder was and built without tests, must give the
# same package, byte for byte. The copy lies inside the given build folder,
# and its own build folder as far into the copy as the given one lies in
# this tree, so that a compiler launcher that rewrites paths below a base
# folder (ccache's base_dir) treats both builds alike.
source_root=$(pwd -P)
cache_value() { sed -n "s/^$1:[A-Z]*=//p" "$build_dir/CMakeCache.txt"; }
copy="$build_dir/package-elsewhere"
copy_build=$(realpath --relative-to="$source_root" "$build_dir")
case "$copy_build" in ..*) copy_build=build ;; esac
rm -rf "$copy"
mkdir -p "$copy"
trap 'rm -rf "$copy"; cleanup' EXIT
echo "check-package: building it again from a copy of the sources in $copy"
git rev-parse --is-inside-work-tree >/dev/null 2>&1 ||
    fail "$source_root is no git checkout: the copy takes the files git knows"
git ls-files -z --cached --others --exclude-standard >"$work/sources"
while IFS= read -r -d '' file; do
    if [ -e "$file" ]; then cp --parents -- "$file" "$copy/"; fi
done <"$work/sources"
launcher=$(cache_value CMAKE_CXX_COMPILER_LAUNCHER)
cmake -S "$copy" -B "$copy/$copy_build" -G "$(cache_value CMAKE_GENERATOR)" \
    -DCMAKE_BUILD_TYPE="$(cache_value CMAKE_BUILD_TYPE)" \
    -DCMAKE_CXX_COMPILER="$(cache_value CMAKE_CXX_COMPILER)" \
    -DCMAKE_CXX_FLAGS="$(cache_value CMAKE_CXX_FLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(cache_value CMAKE_EXE_LINKER_FLAGS)" \
    ${launcher:+-DCMAKE_CXX_COMPILER_LAUNCHER="$launcher"} \
    -DZEL_SITE_HOST="$(cache_value ZEL_SITE_HOST)" \
    -DZEL_BUILD_TESTS=OFF -DZEL_BUILD_GENERATOR=OFF >"$work/copy-build.log" 2>&1 &&
    cmake --build "$copy/$copy_build" >>"$work/copy-build.log" 2>&1 ||
    { tail -n 30 "$work/copy-build.log" >&2; fail "building the copy of the sources"; }
make_package "$copy/$copy_build" "$work/package-elsewhere"
cmp "${debs[0]}" "$deb" ||
    fail "the package made from the copy in $copy differs from the one made from $build_dir"
rm -rf "$copy"
echo "check-package: the package made from the copy is the same, byte for byte"
# --- end of the package made elsewhere ---------------------------------------

command -v lintian >/dev/null || fail "lintian is not installed (./build.sh test installs it)"
# Each override, or group of overrides, follows the comment that gives its
# reason.
unexplained=$(awk '/^[[:space:]]*#/ { reason = 1; next }
                   /^[[:space:]]*$/ { reason = 0; next }
                   !reason { print }' packaging/lintian-overrides)
[ -z "$unexplained" ] || fail "lintian overrides without a comment giving the reason: $unexplained"
echo "check-package: lintian --pedantic"
lintian --pedantic --display-info --display-experimental --tag-display-limit 0 \
    --fail-on error,warning "${debs[0]}" ||
    fail "lintian: an error or warning that packaging/lintian-overrides does not explain"

# --reinstall: the same version may be installed from an earlier run, and
# the files under test are the ones just built. The recommended packages
# are left out so that the check needs nothing from the network beyond
# what the build already installed.
echo "check-package: installing it"
(cd "$work/package" &&
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --reinstall \
        --no-install-recommends "./$(basename "${debs[0]}")") || fail "apt-get install"
dpkg-query -W -f='${Status}\n' "$package_name" | grep -q "install ok installed" ||
    fail "dpkg does not list $package_name as installed"
[ -x "$program" ] || fail "$program is not installed"
if missing=$(ldd "$program" | grep "not found"); then
    fail "libraries of $program are missing: $missing"
fi

home="$work/home"
mkdir -p "$home/config" "$home/cache" "$home/runtime"
chmod 0700 "$home/runtime"
log="$work/program.log"
echo "check-package: starting $program (offscreen)"
env QT_QPA_PLATFORM=offscreen \
    XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/runtime" \
    "$program" >"$log" 2>&1 &
pid=$!
sleep "$settle_seconds"
if ! kill -0 "$pid" 2>/dev/null; then
    status=0
    wait "$pid" || status=$?
    pid=
    cat "$log" >&2
    fail "$program ended by itself within $settle_seconds s (exit status $status)"
fi
echo "check-package: still running after $settle_seconds s; sending SIGTERM"

kill -TERM "$pid"
for ((tenth = 0; tenth < stop_seconds * 10; ++tenth)); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
    cat "$log" >&2
    fail "$program did not end within $stop_seconds s of SIGTERM"
fi
status=0
wait "$pid" || status=$?
pid=
# 128 + 15: ended by the signal, which is what SIGTERM's default action does.
if [ "$status" -ne 0 ] && [ "$status" -ne 143 ]; then
    cat "$log" >&2
    fail "$program exited with status $status after SIGTERM"
fi

# --- The installed program has no test switches -----------------------------
# The tests start a test program of their own that reads ZEL_TEST_READY_FILE
# and ZEL_TEST_MESSAGE_LOG; the installed ZelOrbit must take no notice of
# them. With both set, a first copy must leave an existing "ready file" as it
# is, and a second copy, which finds the first running, must show its real
# message box and wait (a copy that read the log variable would write the box
# to the log and end at once). Both copies are killed before anything is
# judged.
switch_home="$work/switch-home"
mkdir -p "$switch_home/config" "$switch_home/cache" "$switch_home/runtime"
chmod 0700 "$switch_home/runtime"
switch_ready="$switch_home/ready"
switch_log="$switch_home/messages.log"
printf 'left alone\n' >"$switch_ready"
run_with_switches() {
    env QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$switch_home/config" \
        XDG_CACHE_HOME="$switch_home/cache" XDG_RUNTIME_DIR="$switch_home/runtime" \
        ZEL_TEST_READY_FILE="$switch_ready" ZEL_TEST_MESSAGE_LOG="$switch_log" \
        "$program" >/dev/null 2>&1 &
}
echo "check-package: starting $program twice with the test switches set"
run_with_switches
switch_first=$!
sleep "$settle_seconds"
run_with_switches
switch_second=$!
sleep "$settle_seconds"
switch_result=ok
kill -0 "$switch_first" 2>/dev/null || switch_result="the first copy ended"
kill -0 "$switch_second" 2>/dev/null || switch_result="the second copy did not wait for its message box"
[ "$(cat "$switch_ready")" = "left alone" ] || switch_result="the ready file was changed"
[ ! -e "$switch_log" ] || switch_result="a message log was written"
kill -KILL "$switch_first" "$switch_second" 2>/dev/null || true
wait "$switch_first" "$switch_second" 2>/dev/null || true
[ "$switch_result" = ok ] || fail "with the test switches set: $switch_result"
echo "check-package: the test switches change nothing"
# --- end of the test-switch check ---------------------------------------------

if [ -s "$log" ]; then
    echo "check-package: what the program printed:"
    sed 's/^/    /' "$log"
fi
# --- The window class ----------------------------------------------------
# Docks and task bars on X11 match a window to its launcher through the
# StartupWMClass of the installed desktop entry, which must equal the second
# string of the window's WM_CLASS. The installed program runs on an X server
# of its own (Xvfb); xdotool finds its window and xprop reads the class.
wm_server_pid=
wm_program_pid=
wm_class_cleanup() {
    for wm_pid in "$wm_program_pid" "$wm_server_pid"; do
        if [ -n "$wm_pid" ] && kill -0 "$wm_pid" 2>/dev/null; then
            kill -KILL "$wm_pid" 2>/dev/null || true
            wait "$wm_pid" 2>/dev/null || true
        fi
    done
}
trap 'wm_class_cleanup; cleanup' EXIT
for tool in Xvfb xdotool xprop; do
    command -v "$tool" >/dev/null || fail "$tool is needed to read the window class (packages xvfb, xdotool, x11-utils)"
done
desktop_entry=$(dpkg -L "$package_name" | grep '^/usr/share/applications/.*\.desktop$') ||
    fail "$package_name installs no desktop entry"
entry_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_entry")
[ -n "$entry_class" ] || fail "$desktop_entry has no StartupWMClass"

# The server writes the number of the display it found free.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$work/display" 2>/dev/null &
wm_server_pid=$!
for ((tenth = 0; tenth < 100; ++tenth)); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start"
display=":$(cat "$work/display")"
wm_home="$work/wm-class-home"
mkdir -p "$wm_home/config" "$wm_home/cache" "$wm_home/runtime"
chmod 0700 "$wm_home/runtime"
echo "check-package: starting $program on the X server $display"
env DISPLAY="$display" QT_QPA_PLATFORM=xcb \
    XDG_CONFIG_HOME="$wm_home/config" XDG_CACHE_HOME="$wm_home/cache" XDG_RUNTIME_DIR="$wm_home/runtime" \
    "$program" >"$work/wm-class.log" 2>&1 &
wm_program_pid=$!
window=$(DISPLAY="$display" timeout 20 xdotool search --sync --onlyvisible --pid "$wm_program_pid" | head -n 1) ||
    true
[ -n "$window" ] || { cat "$work/wm-class.log" >&2; fail "no window of $program appeared on $display"; }
wm_class=$(DISPLAY="$display" xprop -id "$window" WM_CLASS)
window_class=$(printf '%s\n' "$wm_class" | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')
[ "$window_class" = "$entry_class" ] ||
    fail "the window's class is '$window_class' ($wm_class), the desktop entry's StartupWMClass '$entry_class'"
echo "check-package: the window's class $window_class is the desktop entry's StartupWMClass"
wm_class_cleanup
# --- end of the window class ---------------------------------------------
echo "check-package: OK: $(basename "${debs[0]}") installs, and $program starts, stops and names its windows as its desktop entry does"

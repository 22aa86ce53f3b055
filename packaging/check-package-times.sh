#!/usr/bin/env bash
# Checks the time every file of the Debian package carries. Made by cpack
# from a configured and built build folder without SOURCE_DATE_EPOCH, the
# files carry the date of the newest entry of packaging/changelog.in, read
# here with date(1) from the entry's trailer line, apart from the build's own
# reading of it; made with a SOURCE_DATE_EPOCH, earlier or later than that
# date, they carry the one given. (Two packages made alike would agree on a
# wrong time as well.)
#
#   packaging/check-package-times.sh <build folder> [<package>]
#
# <package> is a .deb that cpack already made from the build folder without
# SOURCE_DATE_EPOCH: it is checked instead of making another. The packages
# made here go to a temporary folder of their own, removed at the end; the
# build folder is left as it was. Exits 0 when every time is right.
set -euo pipefail
source_root=$(cd "$(dirname "$0")/.." && pwd -P)
build_dir=$(realpath "${1:?usage: check-package-times.sh <build folder> [<package>]}")
given_package=${2:-}
package_name=zelorion

work=$(mktemp -d)
# cpack's install step writes its lists of what it installed into the build
# folder (install_manifest_<component>.txt): they are put back as they were.
mkdir "$work/manifests"
shopt -s nullglob
manifests=("$build_dir"/install_manifest*.txt)
shopt -u nullglob
[ ${#manifests[@]} -eq 0 ] || cp -p -- "${manifests[@]}" "$work/manifests/"
restore_manifests() {
    rm -f -- "$build_dir"/install_manifest*.txt
    find "$work/manifests" -type f -exec cp -p -- {} "$build_dir/" \;
}
trap 'restore_manifests; rm -rf "$work"' EXIT

fail() {
    echo "check-package-times: FAILED: $*" >&2
    exit 1
}

[ -f "$build_dir/CPackConfig.cmake" ] || fail "$build_dir is not a configured build folder"

# Makes the package from the build folder into the folder $1 and sets `deb`
# to it: with SOURCE_DATE_EPOCH unset, or set to $2 when given.
make_package() {
    local epoch=(-u SOURCE_DATE_EPOCH)
    [ -z "${2:-}" ] || epoch=(SOURCE_DATE_EPOCH="$2")
    env "${epoch[@]}" "${CPACK:-cpack}" --config "$build_dir/CPackConfig.cmake" -B "$1" >"$1.log" 2>&1 ||
        { cat "$1.log" >&2; fail "cpack in $build_dir (is everything built?)"; }
    shopt -s nullglob
    local made=("$1/${package_name}"_*.deb)
    shopt -u nullglob
    [ ${#made[@]} -eq 1 ] || fail "expected one ${package_name}_*.deb, found ${#made[@]}"
    deb=${made[0]}
}

# The distinct modification times, in whole seconds, of the package's files
# and links, on one line.
file_times() {
    local into="$work/file-times"
    rm -rf "$into"
    mkdir -p "$into"
    dpkg-deb -x "$1" "$into"
    find "$into" -mindepth 1 \( -type f -o -type l \) -printf '%T@\n' | sed 's/\..*//' | sort -u |
        paste -s -d ' '
}

trailer_date=$(sed -n 's/^ -- .*  \([A-Z][a-z][a-z], [0-9].*\)$/\1/p' \
    "$source_root/packaging/changelog.in" | head -n 1)
[ -n "$trailer_date" ] || fail "no trailer line in the newest entry of packaging/changelog.in"
changelog_time=$(date -u -d "$trailer_date" +%s) ||
    fail "no date in the newest entry of packaging/changelog.in: $trailer_date"

if [ -n "$given_package" ]; then
    deb=$given_package
else
    make_package "$work/package"
fi
times=$(file_times "$deb")
[ "$times" = "$changelog_time" ] ||
    fail "the package's files carry the times $times, not $changelog_time, the newest changelog entry's ($trailer_date)"

# A day and a second after the changelog's date, as a packager's later
# rebuild sets it, and long before it.
for given_epoch in $((changelog_time + 86401)) 1600000000; do
    make_package "$work/package-$given_epoch" "$given_epoch"
    times=$(file_times "$deb")
    [ "$times" = "$given_epoch" ] ||
        fail "with SOURCE_DATE_EPOCH=$given_epoch the package's files carry the times $times"
done
echo "check-package-times: the files carry the newest changelog entry's date ($trailer_date), or the SOURCE_DATE_EPOCH given"

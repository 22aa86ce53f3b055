#!/usr/bin/env bash
# Installs what is missing on Debian 12, builds, and then runs every test
# ("test") or starts the program ("run").
set -euo pipefail
cd "$(dirname "$0")"

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins fonts-dejavu-core
  libgtest-dev libbenchmark-dev
  libswe-dev swe-basic-data
  desktop-file-utils appstream dpkg-dev file
  xvfb xauth
  # Run: native windows on Wayland desktops.
  qt6-wayland
  # Test: a window manager, a Wayland compositor, X tools to read window
  # properties and find windows, and GTK's dark theme for Qt.
  openbox weston x11-utils xdotool qt6-gtk-platformtheme gnome-themes-extra
)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

build() {
  cmake --preset default
  cmake --build --preset default
}

case "${1:-}" in
  test)
    install_missing
    build
    ctest --preset default
    ;;
  run)
    install_missing
    build
    exec build/default/shell/ZelOrbit
    ;;
  *)
    echo "usage: $0 test|run" >&2
    exit 2
    ;;
esac

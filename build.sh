#!/usr/bin/env bash
# Installs what is missing on Debian 12, builds, and then starts the program
# ("run") or runs every test ("test").
#
#   ./build.sh run    the packages to build and run the program; builds the
#                     "app" preset (the program alone) and starts it
#   ./build.sh test   those and the packages the tests and the Debian package
#                     need; builds the "default" preset and runs every test
set -euo pipefail
cd "$(dirname "$0")"

# To build and run the program.
run_packages=(
  # compiler and build tools
  build-essential
  cmake
  ninja-build
  # Qt Widgets and SVG: the build renders the icons from their SVG files,
  # and the SVG plugins draw them at run time at any other size
  qt6-base-dev
  qt6-svg-dev
  libqt6svg6
  # the translations: Qt's tools that build them into the program, and Qt's
  # own texts (OK, Yes, No ...) in the languages the program speaks
  qt6-tools-dev
  qt6-l10n-tools
  qt6-translations-l10n
  # the fonts that stand in for Verdana, and those that draw Arabic and
  # Japanese
  fonts-dejavu-core
  fonts-noto-ui-core
  fonts-noto-cjk
  # native windows on Wayland desktops
  qt6-wayland
)

# To build and run the tests, and to build and check the Debian package.
test_packages=(
  # the code style check (tools/check-format.sh)
  clang-format
  # engine tests
  libgtest-dev
  # the sign-table generator and the test that regenerates its tables
  pkg-config
  libswe-dev
  swe-basic-data
  # checks of the desktop entry and the AppStream metadata
  desktop-file-utils
  appstream
  # the Debian package: CPack's dependency lookup, and lintian
  dpkg-dev
  file
  lintian
  # tests that start the program under a real X server
  xvfb
  xauth
  # a window manager, a Wayland compositor, X tools that read window
  # properties and find windows, and GTK's dark theme for Qt
  openbox
  weston
  x11-utils
  xdotool
  qt6-gtk-platformtheme
  gnome-themes-extra
  # the screen reader test: Orca, headless, with the speech server and its
  # voice, a sound server to play into nothing, the accessibility bus and a
  # session bus of its own; and the sources of the German locale that its
  # run in German makes
  orca
  speech-dispatcher
  speech-dispatcher-espeak-ng
  espeak-ng
  pulseaudio
  at-spi2-core
  dbus-daemon
  locales
  # the fit test's other stand-ins for Verdana, as other distributions'
  # desktops give it: Liberation Sans, Noto Sans and URW Gothic
  fonts-liberation
  fonts-noto-core
  fonts-urw-base35
)

install_missing() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

build() {
  cmake --preset "$1"
  cmake --build --preset "$1"
}

case "${1:-}" in
  test)
    install_missing "${run_packages[@]}" "${test_packages[@]}"
    build default
    ctest --preset default
    ;;
  run)
    install_missing "${run_packages[@]}"
    build app
    exec build/app/shell/ZelOrbit
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac

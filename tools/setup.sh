#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages of one list: `run` for what building and
# running need; `deb` for those and what building the Debian package needs
# besides (its Build-Depends without the test-only ones, and the
# build-essential set that dpkg-buildpackage checks); `test` for all of
# those and the tools of the tests, benchmarks, fuzzing and packaging;
# `cli` for what building and testing runtime, core and cli alone, without
# Qt, needs; `emulation` for what building and testing for another
# architecture in a chroot needs; `maps` for what drawing the map pictures
# again needs. As a normal user it prints the command to run as root instead.
#   usage: tools/setup.sh run|deb|test|cli|emulation|maps
set -euo pipefail

run_packages=(
  cmake make g++ pkg-config
  qt6-base-dev libgl-dev fonts-dejavu-core qt6-translations-l10n
  libgeographiclib-dev gettext libmpfr-dev libcairo2-dev
  pybind11-dev python3-all-dev python3-numpy dh-python
)

# The tests' German locale, with its decimal comma, comes with locales-all.
cli_packages=(
  cmake make g++ pkg-config libgeographiclib-dev gettext libmpfr-dev libcairo2-dev fonts-dejavu-core
  libgtest-dev libgmock-dev python3 geographiclib-tools libhamlib-utils parallel locales-all
  pybind11-dev python3-all-dev python3-numpy dh-python
  python3-pytest python3-geographiclib python3-dask python3-distributed python3-pandas
  python3-pyproj python3-ephem python3-pil libxml2-utils poppler-utils
)

deb_packages=(
  build-essential debhelper dpkg-dev
)

# The sanitizer and fuzzer run-time follows, for the clang installed.
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  clang clang-tidy clang-format
  xvfb xauth libx11-dev xdotool x11-utils imagemagick
  at-spi2-core dbus-daemon python3-pyatspi orca
  desktop-file-utils appstream man-db
  fakeroot lintian
  python3 geographiclib-tools libhamlib-utils parallel time qemu-user-static
  locales-all mmdebstrap iproute2
  python3-pytest python3-geographiclib python3-dask python3-distributed python3-pandas
  python3-pyproj python3-ephem python3-pil libxml2-utils poppler-utils
  gmt gmt-gshhg-low ghostscript
)

emulation_packages=(
  mmdebstrap qemu-user-static arch-test
)

maps_packages=(
  python3 gmt gmt-gshhg-low
)

case ${1:-} in
  run) packages=("${run_packages[@]}") ;;
  deb) packages=("${run_packages[@]}" "${deb_packages[@]}") ;;
  cli) packages=("${cli_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${deb_packages[@]}" "${test_packages[@]}" "${emulation_packages[@]}") ;;
  maps) packages=("${maps_packages[@]}") ;;
  emulation) packages=("${emulation_packages[@]}") ;;
  *) echo "usage: tools/setup.sh run|deb|test|cli|emulation|maps" >&2; exit 2 ;;
esac

# Installs those of the named packages that are missing.
install_missing() {
  local missing=() package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0

  local install=(apt-get install -y --no-install-recommends "${missing[@]}")
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages: ${missing[*]}" >&2
    echo "Install them as root:  sudo apt-get update && sudo ${install[*]}" >&2
    exit 1
  fi
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${install[@]}"
}

# The run-time package of the clang that `clang` runs, such as libclang-rt-14-dev.
clang_runtime() {
  local major
  major=$(clang --version | sed -n 's/.*clang version \([0-9][0-9]*\)\..*/\1/p' | head -n 1)
  [ -n "$major" ] || { echo "setup: cannot tell the version of clang" >&2; exit 1; }
  echo "libclang-rt-$major-dev"
}

install_missing "${packages[@]}"
if [ "$1" = test ]; then
  install_missing "$(clang_runtime)"
fi

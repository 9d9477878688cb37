#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages of one list: `run` for what building and
# running need, `test` for those and the tools of the tests, benchmarks,
# fuzzing and packaging. As a normal user it prints the command to run as
# root instead.
#   usage: tools/setup.sh run|test
set -euo pipefail

run_packages=(
  cmake make g++ pkg-config
  qt6-base-dev libgl-dev fonts-dejavu-core
  libgeographiclib-dev gettext
)

test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  clang clang-tidy clang-format libclang-rt-14-dev
  xvfb xauth libx11-dev xdotool imagemagick
  at-spi2-core dbus-daemon python3-pyatspi
  desktop-file-utils appstream man-db
  debhelper dpkg-dev fakeroot lintian
  python3 gmt gmt-gshhg-low
  geographiclib-tools libhamlib-utils parallel time
)

case ${1:-} in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: tools/setup.sh run|test" >&2; exit 2 ;;
esac

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

install=(apt-get install -y --no-install-recommends "${missing[@]}")
if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages: ${missing[*]}" >&2
  echo "Install them as root:  sudo apt-get update && sudo ${install[*]}" >&2
  exit 1
fi
apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${install[@]}"

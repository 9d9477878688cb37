#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the program on a private X server with a private D-Bus session and
# the AT-SPI registry, and reads its window as a screen reader does; the
# named checks of accessibility_tree.py alone, if any are given.
# Exits 77 (skipped) only when no X server can be started here.
#   usage: accessibility_test.sh LOCATOR FOLDER [CHECK...]
set -euo pipefail

program=$1
folder=$2
here=$(cd "$(dirname "$0")" && pwd)

source "$here/xserver.sh"

start_server_or_skip

# The session bus starts the accessibility bus and its registry on demand;
# nothing of the user's own session may answer instead.
unset AT_SPI_BUS_ADDRESS DBUS_SESSION_BUS_ADDRESS
dbus-run-session -- "$here/accessibility_tree.py" "$program" "$folder" "${@:3}"

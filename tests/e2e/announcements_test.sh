#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs Orca and the program on a private X server with a private D-Bus
# session and the AT-SPI registry, and checks what Orca speaks of each new
# result. Speech and braille stay off: Orca's debug log records what it
# would say. FORM is how the program announces: "event" (Qt 6.8 on) or
# "notice" (before). Exits 77 (skipped) only when no X server can be started here.
#   usage: announcements_test.sh LOCATOR FOLDER FORM
set -euo pipefail

program=$1
folder=$2
form=$3
here=$(cd "$(dirname "$0")" && pwd)

source "$here/xserver.sh"

command -v orca >/dev/null || fail "Orca is not installed (tools/setup.sh test installs it)"
start_server_or_skip

# Orca keeps its settings and caches under the home and XDG folders: private
# ones, so that it starts with its defaults and leaves the user's alone.
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data XDG_CACHE_HOME=$scratch/cache
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
# Orca refuses to start beside another Orca of the same user, which it asks
# pgrep for. This one speaks only to its own X server and bus: it is told of none.
mkdir "$scratch/bin"
printf '#!/bin/sh\nexit 1\n' >"$scratch/bin/pgrep"
chmod +x "$scratch/bin/pgrep"
export PATH=$scratch/bin:$PATH

unset AT_SPI_BUS_ADDRESS DBUS_SESSION_BUS_ADDRESS
echo "announcements by $form; orca --version: $(orca --version | head -n 1)"
dbus-run-session -- "$here/announcements.py" "$program" "$folder" "$scratch" "$form" ||
  fail "the announcements test failed; Orca's stderr: $(cat "$scratch/orca.err" 2>/dev/null)"

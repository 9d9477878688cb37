#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program on a private X server in the given folder (an empty
# scratch folder without one), closes its window as a window manager would
# and expects a clean end: no other window, exit code 0, nothing on stderr.
#   usage: window_test.sh LOCATOR CLOSE_WINDOW [FOLDER]
set -euo pipefail

program=$1
close_window=$2
timeout_seconds=20

source "$(dirname "$0")/x_server.sh"

scratch=$(mktemp -d)
x_server=
app=
trap 'stop "$app"; stop "$x_server"; rm -rf "$scratch"' EXIT
trap 'exit 1' INT TERM

fail() {
  echo "$1" >&2
  if [ -s "$scratch/stderr" ]; then
    echo "the program wrote to stderr:" >&2
    cat "$scratch/stderr" >&2
  fi
  exit 1
}

await_end() {
  for _ in $(seq $((timeout_seconds * 10))); do
    kill -0 "$app" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$app" 2>/dev/null && fail "the program did not end within $timeout_seconds s of the close request"
  local code=0
  wait "$app" || code=$?
  app=
  [ "$code" -eq 0 ] || fail "the program ended with exit code $code"
}

folder=${3:-$scratch/empty}
mkdir -p "$folder"
# Qt warns on stderr about a missing or shared runtime folder.
mkdir -m 700 "$scratch/runtime"
export XDG_RUNTIME_DIR=$scratch/runtime
# Neither a Wayland session nor the offscreen setting of the other tests may take over.
export QT_QPA_PLATFORM=xcb
start_x_server "$scratch" fail

(cd "$folder" && exec "$program") 2>"$scratch/stderr" &
app=$!
"$close_window" Locator "$timeout_seconds" || fail "the window could not be closed"
await_end
[ -s "$scratch/stderr" ] && fail "the program must keep stderr empty"
exit 0

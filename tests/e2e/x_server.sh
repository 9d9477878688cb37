# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that run the window: a private X server and the end
# of the processes a test starts.

# Ends a started process, if any, and waits for it.
stop() {
  [ -n "$1" ] || return 0
  kill "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

# Starts Xvfb in the background (its id in x_server) and sets DISPLAY; the
# server picks a free display itself and names it once it takes clients.
# Calls ON_FAILURE with the reason when no server comes up.
#   start_x_server SCRATCH_FOLDER ON_FAILURE
start_x_server() {
  local scratch=$1 on_failure=$2
  Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$scratch/display" 2>"$scratch/xvfb.log" &
  x_server=$!
  for _ in $(seq 100); do
    [ -s "$scratch/display" ] && break
    kill -0 "$x_server" 2>/dev/null || "$on_failure" "Xvfb ended: $(cat "$scratch/xvfb.log")"
    sleep 0.1
  done
  [ -s "$scratch/display" ] || "$on_failure" "Xvfb took no clients within 10 s"
  export DISPLAY=:$(head -n 1 "$scratch/display")
}

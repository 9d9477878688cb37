# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the window tests: a scratch folder, a private X server and the
# end of both, and a failure that shows what the program wrote to stderr.
# The program's own stderr goes to "$scratch/stderr".

scratch=$(mktemp -d)
server=
app=
stop() {
  [ -n "$1" ] || return 0
  kill "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}
trap 'stop "$app"; stop "$server"; rm -rf "$scratch"' EXIT
trap 'exit 1' INT TERM

fail() {
  echo "$1" >&2
  if [ -s "$scratch/stderr" ]; then
    echo "the program wrote to stderr:" >&2
    cat "$scratch/stderr" >&2
  fi
  exit 1
}

# The server picks a free display itself and names it once it takes clients.
# It must not reset when its last client leaves: a reset drops the clients
# still setting up their connection, and a short-lived client (the
# accessibility bus's launcher, which leaves once it has named the bus, and
# libatspi, which reads that name) may leave just as the program connects.
# ON_FAILURE (default: fail) gets the reason when no server comes up.
#   start_server [ON_FAILURE]
start_server() {
  local on_failure=${1:-fail}
  Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 1024x768x24 3>"$scratch/display" 2>"$scratch/xvfb.log" &
  server=$!
  for _ in $(seq 100); do
    [ -s "$scratch/display" ] && break
    kill -0 "$server" 2>/dev/null || "$on_failure" "Xvfb ended: $(cat "$scratch/xvfb.log")"
    sleep 0.1
  done
  [ -s "$scratch/display" ] || "$on_failure" "Xvfb took no clients within 10 s"
  export DISPLAY=:$(head -n 1 "$scratch/display")
  # Qt warns on stderr about a missing or shared runtime folder.
  mkdir -m 700 "$scratch/runtime"
  export XDG_RUNTIME_DIR=$scratch/runtime
  # Neither a Wayland session nor the offscreen setting of the other tests may take over.
  export QT_QPA_PLATFORM=xcb
  # The decimal point and Qt's own texts follow the locale, and under C, as
  # where no locale is set, Qt warns on stderr: C.UTF-8, which every system has.
  export LC_ALL=C.UTF-8
  unset LANGUAGE
}

# For the tests that skip where no X server can be started: they exit 77,
# which CTest reports as skipped.
start_server_or_skip() {
  command -v Xvfb >/dev/null || skip "Xvfb is not installed"
  start_server skip
}

skip() {
  echo "SKIPPED: no X server can be started here: $1" >&2
  exit 77
}

# Waits for the program to end after a close request; it must end cleanly.
await_end() {
  local seconds=$1
  for _ in $(seq $((seconds * 10))); do
    kill -0 "$app" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$app" 2>/dev/null && fail "the program did not end within $seconds s of the close request"
  local code=0
  wait "$app" || code=$?
  app=
  [ "$code" -eq 0 ] || fail "the program ended with exit code $code"
  [ -s "$scratch/stderr" ] && fail "the program must keep stderr empty"
  return 0
}

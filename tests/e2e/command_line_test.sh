#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line as a terminal meets it, with no display at hand: --help
# and --version answer and end with status 0; the window without a display,
# or with one no server answers, ends with status 1, never an abort, its
# German line first on stderr and then Qt's reason, and so it does with Qt's
# own options; a stray argument or an unknown option gets the usage
# text and status 2, with a display (the offscreen platform stands in for
# one) or without, while Qt's own options are taken.
#   usage: command_line_test.sh LOCATOR VERSION
set -euo pipefail

program=$1
version=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/runtime"

failures=0
fail() {
  echo "$1" >&2
  failures=$((failures + 1))
}

# Runs the program without a display unless DISPLAY_FOR_RUN names one, in the
# C locale unless LANG_FOR_RUN is given; sets status, out and err.
run() {
  status=0
  timeout 10 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE -u LANGUAGE \
    ${DISPLAY_FOR_RUN:+DISPLAY=$DISPLAY_FOR_RUN} LC_ALL= LANG=${LANG_FOR_RUN:-C.UTF-8} XDG_RUNTIME_DIR="$scratch/runtime" \
    "$program" "$@" >"$scratch/out" 2>"$scratch/err" || status=$?
  out=$(cat "$scratch/out")
  err=$(cat "$scratch/err")
}

expect() {
  local what=$1 wanted_status=$2
  [ "$status" -eq "$wanted_status" ] || fail "$what: status $status, not $wanted_status; stderr: $err"
}

for option in --help -h; do
  run "$option"
  expect "$option" 0
  grep -q '^Usage: .* \[options\]$' <<<"$out" && grep -q -- '--version' <<<"$out" || fail "$option: no usage text: $out"
  [ -z "$err" ] || fail "$option: stderr: $err"
done

LANG_FOR_RUN=de_DE.UTF-8 run --help
expect "--help, German" 0
grep -q '^Aufruf: .* \[Optionen\]$' <<<"$out" || fail "--help under a German locale: $out"

for option in --version -v; do
  run "$option"
  expect "$option" 0
  [ "$out" = "Locator $version" ] || fail "$option: '$out', not 'Locator $version'"
  [ -z "$err" ] || fail "$option: stderr: $err"
done

# Ended for want of a display: the German line, then what Qt said of DISPLAY.
expect_no_display() {
  local what=$1 display=$2
  expect "$what" 1
  [ "$(head -n 1 <<<"$err")" = "locator: Kein Bildschirm erreichbar: das Fenster braucht eine grafische Sitzung." ] ||
    fail "$what: the first line on stderr is not the German one: $err"
  grep -qF "could not connect to display $display" <<<"$err" || fail "$what: Qt's reason is not shown: $err"
  [ -z "$out" ] || fail "$what: stdout: $out"
}

run
expect_no_display "no display" ""

run -style Fusion -reverse
expect_no_display "no display, Qt's options" ""

# A display that no server answers, neither on its socket nor on its abstract name.
absent=4711
while [ -e /tmp/.X11-unix/X$absent ] || grep -q "@/tmp/.X11-unix/X$absent\$" /proc/net/unix; do
  absent=$((absent + 1))
done
DISPLAY_FOR_RUN=:$absent run
expect_no_display "a display without its server" ":$absent"

for display in "-platform offscreen" ""; do
  for stray in stray --stray -x --versoin; do
    # shellcheck disable=SC2086 # the platform option is two words or none
    run $display -style Fusion "$stray"
    expect "stray argument $stray ${display:-without a display}" 2
    grep -q "^locator: .*'${stray##*-}'\\." <<<"$err" || fail "$stray: the refusal does not name it: $err"
    grep -q '^Usage: ' <<<"$err" || fail "$stray: no usage text on stderr: $err"
    [ -z "$out" ] || fail "$stray: stdout: $out"
  done
done

# Qt's options taken, the window runs until it is ended.
status=0
timeout 3 env -u DISPLAY XDG_RUNTIME_DIR="$scratch/runtime" "$program" -platform offscreen -style Fusion -reverse \
  >/dev/null 2>&1 || status=$?
[ "$status" -eq 124 ] || fail "-platform offscreen -style Fusion -reverse: ended with status $status, not running"

exit $((failures > 0))

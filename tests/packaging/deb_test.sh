#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Debian package as a packager and a user would: lintian finds
# neither an error nor a warning, and every package is built for this
# machine's architecture; unpacked into a scratch root, the tree has
# the command, the sources of the maps its licence names, and nothing under
# /usr/local, and the package depends on Qt's translations; the desktop
# entry, the metainfo with its German text and both manual pages pass their
# checkers, and each page names every button and the default home; and the
# command started from / shows its window, whose class is the entry's
# StartupWMClass, on which both map buttons load the installed maps without
# an error box, while a world.bmp in the working folder wins, and a broken
# one brings up an error box titled "locator", by the command's own name,
# and "mylocator" when started by a link of that name to the program's file.
# The same for the package of locator-cli: lintian, its manual pages and
# German messages, no Qt among its dependencies, and one request of each
# kind answered from /. The map's package: lintian, and beside locator-cli
# its program draws a PNG from /, while without it locator-cli map fails
# naming it; locator-cli itself depends on no cairo. The Python module's
# package: lintian, a dependency on NumPy, and the module imported by every
# supported Python 3 encodes a position.
#   usage: deb_test.sh DEB CLI_DEB MAP_DEB PYTHON_DEB CLOSE_WINDOW
set -euo pipefail

deb=$1
cli_deb=$2
map_deb=$3
python_deb=$4
close_window=$5
timeout_seconds=20
. "$(dirname "$0")/../e2e/xserver.sh"

# Where the window's controls are, in window coordinates at 96 dpi.
map_area=360x180+8+176
world_button=(412 188)
europe_button=(500 188)
# Markers are the only pixels a map shown unchanged may differ in.
most_marker_pixels=400

check_lintian() {
  local out
  out=$(lintian --fail-on error,warning "$1" 2>&1) || fail "lintian: $out"
  ! grep -q '^[EW]: ' <<<"$out" || fail "lintian: $out"
}

# Every package holds machine code: each is built for the machine it was built on.
check_architecture() {
  local built
  built=$(dpkg-deb -f "$1" Architecture)
  [ "$built" = "$(dpkg --print-architecture)" ] || fail "$1 is for '$built', not for $(dpkg --print-architecture)"
}

check_tree() {
  [ "$(readlink -f "$root/usr/bin/locator")" = "$root/usr/libexec/locator/Locator" ] ||
    fail "/usr/bin/locator does not lead to /usr/libexec/locator/Locator"
  [ ! -e "$root/usr/local" ] || fail "the package installs under /usr/local"
  [ -f "$root/usr/share/doc/locator/SOURCES.md" ] || fail "the copyright names SOURCES.md, which is not shipped"
  dpkg-deb -f "$deb" Depends | grep -q 'qt6-translations-l10n' || fail "the package does not depend on Qt's translations"
  [ "$(dpkg-deb -f "$deb" Suggests)" = locator-cli ] || fail "the window does not suggest locator-cli"
}

# AppStream's remark on the id, which only a domain of the project's own
# would silence; the tag of AppStream 1.0 that Debian 12's validator does not
# know yet, and the one before it, which Debian 13's calls deprecated: the
# metainfo carries both, one for each.
known_remark='^I: [^ ]*: (cid-maybe-not-rdns|unknown-tag developer|developer-name-tag-deprecated)( |$)'

check_metadata() {
  local remarks
  remarks=$(desktop-file-validate "$root"/usr/share/applications/*.desktop 2>&1) ||
    fail "desktop-file-validate: $remarks"
  [ -z "$remarks" ] || fail "desktop-file-validate: $remarks"
  remarks=$(appstreamcli validate --no-net --pedantic "$root"/usr/share/metainfo/*.metainfo.xml 2>&1) ||
    fail "appstreamcli: $remarks"
  remarks=$(grep -E '^[EWIP]: ' <<<"$remarks" | grep -Ev "$known_remark" || true)
  [ -z "$remarks" ] || fail "appstreamcli: $remarks"
  grep -q '<summary xml:lang="de">' "$root"/usr/share/metainfo/*.metainfo.xml &&
    grep -q '<p xml:lang="de">' "$root"/usr/share/metainfo/*.metainfo.xml || fail "the metainfo has no German text"
}

buttons=(Umrechnen Übernehmen Entfernung QTH-Standort-Übernahme Weltkarte Europakarte)

# The page as man shows it, one paragraph a line.
#   expect_page LANGUAGE HOME_LONGITUDE HOME_LATITUDE
expect_page() {
  local shown word
  shown=$(LC_ALL=C.UTF-8 LANGUAGE=$1 MANWIDTH=1000 MANPATH=$root/usr/share/man man -L "$1" locator)
  for word in "${buttons[@]}" "$2" "$3" 'wwl(1)'; do
    grep -qF "$word" <<<"$shown" || fail "man -L $1 locator does not name $word"
  done
}

# Both pages of a command render without a warning, and man finds each.
#   check_manual COMMAND TEXT_OF_THE_ENGLISH_PAGE TEXT_OF_THE_GERMAN_PAGE
check_manual() {
  local page warnings
  for page in "man1/$1.1.gz" "de/man1/$1.1.gz"; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$root/usr/share/man/$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man $page: $warnings"
  done
  LC_ALL=C.UTF-8 MANPATH=$root/usr/share/man man "$1" | grep -q "$2" || fail "man $1 shows no page"
  LC_ALL=C.UTF-8 LANGUAGE=de MANPATH=$root/usr/share/man man -L de "$1" | grep -q "$3" ||
    fail "man -L de $1 shows no German page"
}

# locator-cli's files are its own package's, none of them the window's.
check_cli_tree() {
  local file
  while read -r file; do
    case $file in *locator-cli*) fail "the package locator carries $file" ;; esac
  done < <(dpkg-deb -c "$deb" | awk '{ print $6 }')
  [ -x "$root/usr/bin/locator-cli" ] || fail "missing or not executable: /usr/bin/locator-cli"
  [ "$(dpkg-deb -f "$cli_deb" Suggests)" = locator ] || fail "locator-cli does not suggest the window"
  [ -f "$root/usr/share/bash-completion/completions/locator-cli" ] || fail "the bash completion is missing"
  msgunfmt "$root/usr/share/locale/de/LC_MESSAGES/locator-cli.mo" | grep -c '^msgstr "[^"]' >/dev/null ||
    fail "the German catalogue of locator-cli is missing or translates nothing"
}

check_cli_dependencies() {
  local depends needed
  depends=$(dpkg-deb -f "$cli_deb" Depends)
  needed=$(objdump -p "$root/usr/bin/locator-cli" | awk '$1 == "NEEDED" { print $2 }')
  ! grep -qi qt <<<"$depends$needed" || fail "locator-cli depends on Qt: $depends; $needed"
  grep -q libgeographiclib <<<"$depends" || fail "locator-cli does not depend on libgeographiclib: $depends"
  # cairo is why the map is a package of its own.
  ! grep -qi cairo <<<"$depends$needed" || fail "locator-cli depends on cairo: $depends; $needed"
}

#   expect_map_drawn ROOT   (locator-cli and locator-cli-map unpacked there)
expect_map_drawn() {
  local out magic
  rm -f "$scratch/map.png"
  out=$(cd / && "$1/usr/bin/locator-cli" map --home JO62QM -o "$scratch/map.png" 2>&1) ||
    fail "locator-cli map: exit status $?: $out"
  # The signature every PNG file opens with: \x89 P N G \r \n \x1a \n.
  magic=$(head -c 8 "$scratch/map.png" 2>/dev/null | od -An -tx1 | tr -d ' \n')
  [ "$magic" = 89504e470d0a1a0a ] ||
    fail "locator-cli map wrote no PNG to $scratch/map.png (it starts with: $magic)"
}

#   expect_map_missing ROOT   (locator-cli alone unpacked there)
expect_map_missing() {
  local out status=0
  out=$(cd / && "$1/usr/bin/locator-cli" map --home JO62QM -o "$scratch/missing.png" 2>&1) || status=$?
  [ "$status" -eq 1 ] || fail "locator-cli map without its package: exit status $status, not 1: $out"
  grep -qF locator-cli-map <<<"$out" || fail "locator-cli map without its package does not name locator-cli-map: $out"
}

check_python() {
  local depends version out
  depends=$(dpkg-deb -f "$python_deb" Depends)
  grep -q python3-numpy <<<"$depends" || fail "python3-locator does not depend on python3-numpy: $depends"
  for version in $(py3versions -s); do
    out=$(cd / && PYTHONPATH=$root/usr/lib/python3/dist-packages "/usr/bin/$version" -c \
      'import locator; print(locator.encode(13.4, 52.5))' 2>&1) || fail "$version: import locator failed: $out"
    [ "$out" = JO62QM ] || fail "$version: locator.encode(13.4, 52.5) gave \"$out\", not JO62QM"
  done
}

# One request of each kind, answered by the installed command from /.
#   expect_cli EXPECTED_OUTPUT INPUT -- ARGUMENT...
expect_cli() {
  local expected=$1 input=$2 out
  shift 3
  out=$(cd / && printf '%s' "$input" | "$root/usr/bin/locator-cli" "$@" 2>&1) ||
    fail "locator-cli $*: exit status $?: $out"
  [ "$out" = "$expected" ] || fail "locator-cli $*: expected \"$expected\", got \"$out\""
}

check_cli_requests() {
  (cd / && "$root/usr/bin/locator-cli" --version) | grep -q '1\.0\.0' || fail "locator-cli --version names no 1.0.0"
  # A single answer is its fields alone; a batch's lines end in their empty error field.
  expect_cli 'JO62QM' '' -- encode 13.4 52.5
  expect_cli $'13.333333\t52.500000' '' -- decode --precision 6 JO62QM
  # GeodSolve -i: 6401479.2477 m, azi1 -63.9206, azi2 -133.8060.
  expect_cli $'6401.479\t296.079\t46.194\t33626.591\t115.667' '' -- dist --precision 3 JO62QM FN20XR
  expect_cli $'6401.479\t296.079\t46.194\t33626.591\t115.667\t\n6403.723\t296.056\t46.208\t33624.374\t115.643\t' \
    $'JO62QM FN20XR\n13.4 52.5 -74 40.7\n' -- batch dist --precision 3
}

# Docks match the window to the menu entry by its class, the second string
# of WM_CLASS, which must be the entry's StartupWMClass to the letter.
check_window_class() {
  local class shown
  class=$(sed -n 's/^StartupWMClass=//p' "$root"/usr/share/applications/*.desktop)
  [ -n "$class" ] || fail "the entry names no StartupWMClass"
  shown=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')
  [ "$shown" = "$class" ] || fail "the window's class is '$shown', the entry's StartupWMClass '$class'"
}

window_origin() {
  local id
  id=$(timeout "$timeout_seconds" xdotool search --sync --onlyvisible --name '^Locator$' | head -n 1) ||
    fail "no window titled Locator appeared"
  eval "$(xdotool getwindowgeometry --shell "$id")"
  origin=("$X" "$Y")
  window=$id
  # Mapped is not yet drawn: a click before the first paint may go astray.
  sleep 1
}

press() {
  xdotool mousemove $((origin[0] + $1)) $((origin[1] + $2)) click 1
  sleep 1
  local shown
  shown=$(xdotool search --onlyvisible --name '^Locator$' | wc -l)
  [ "$shown" -eq 1 ] || fail "$shown windows titled Locator after pressing at $1,$2: an error box came up"
}

# The visible window titled exactly TITLE (xdotool's search ignores case).
window_titled() {
  local id
  for id in $(xdotool search --onlyvisible --name "^$1\$"); do
    [ "$(xdotool getwindowname "$id")" = "$1" ] && { echo "$id"; return 0; }
  done
  return 1
}

# The application title follows the name the program was started by:
# /usr/bin/locator, a link to /usr/libexec/locator/Locator, gives "locator",
# a link mylocator to the same file "mylocator".
expect_error_box_titled() {
  local box=
  xdotool mousemove $((origin[0] + $1)) $((origin[1] + $2)) click 1
  for _ in $(seq $((timeout_seconds * 10))); do
    box=$(window_titled "$3") && break
    sleep 0.1
  done
  [ -n "$box" ] || fail "no error box titled '$3' came up; visible windows: $(visible_titles)"
  xdotool windowfocus --sync "$box" key Return
  for _ in $(seq $((timeout_seconds * 10))); do
    window_titled "$3" >/dev/null || return 0
    sleep 0.1
  done
  fail "the error box did not close on Return"
}

visible_titles() {
  local id
  for id in $(xdotool search --onlyvisible --name .); do
    printf "'%s' " "$(xdotool getwindowname "$id")"
  done
}

# The map area on the screen shows the picture, apart from the markers.
expect_map() {
  local differing
  import -window root -crop "${map_area%%+*}+$((origin[0] + 8))+$((origin[1] + 176))" +repage "$scratch/shown.png"
  differing=$(compare -metric AE "$scratch/shown.png" "$1" null: 2>&1) || true
  [ "${differing%% *}" -le "$most_marker_pixels" ] 2>/dev/null ||
    fail "the map area is not $1: $differing pixels differ"
}

#   start_in FOLDER [COMMAND]   (the installed /usr/bin/locator)
start_in() {
  (cd "$1" && exec "${2:-$root/usr/bin/locator}") 2>"$scratch/stderr" &
  app=$!
  window_origin
}

close_program() {
  "$close_window" Locator "$timeout_seconds" || fail "the window could not be closed"
  await_end "$timeout_seconds"
}

root=$scratch/root
cli_alone=$scratch/cli-alone
for package in "$deb" "$cli_deb" "$map_deb" "$python_deb"; do
  dpkg-deb -x "$package" "$root"
done
dpkg-deb -x "$cli_deb" "$cli_alone"
for package in "$deb" "$cli_deb" "$map_deb" "$python_deb"; do
  check_lintian "$package"
  check_architecture "$package"
done
check_tree
check_metadata
check_manual locator Maidenhead BESCHREIBUNG
expect_page en 12.3363 51.283
expect_page de 12,3363 51,283
check_cli_tree
check_cli_dependencies
check_manual locator-cli 'EXIT STATUS' EXIT-STATUS
check_cli_requests
expect_map_drawn "$root"
expect_map_missing "$cli_alone"
check_python
start_server

start_in /
check_window_class
press "${world_button[@]}"
expect_map "$root/usr/share/locator/maps/world.bmp"
press "${europe_button[@]}"
expect_map "$root/usr/share/locator/maps/europa.bmp"
close_program

mkdir "$scratch/own"
convert -size 360x180 xc:'#ff00ff' "BMP3:$scratch/own/world.bmp"
start_in "$scratch/own"
press "${world_button[@]}"
expect_map "$scratch/own/world.bmp"
close_program

mkdir "$scratch/broken"
printf 'no picture' >"$scratch/broken/world.bmp"
start_in "$scratch/broken"
expect_error_box_titled "${world_button[@]}" locator
close_program

mkdir "$scratch/bin"
ln -s "$root/usr/libexec/locator/Locator" "$scratch/bin/mylocator"
start_in "$scratch/broken" "$scratch/bin/mylocator"
expect_error_box_titled "${world_button[@]}" mylocator
close_program
echo "deb_test: all checks passed"

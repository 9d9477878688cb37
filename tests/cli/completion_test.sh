#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The bash completion offers the commands, the values of the options that
# take a word from a list, and for each command exactly the options the
# program takes there: every option of --help is tried with every command,
# and what the program accepts is what the completion must offer.
#   usage: completion_test.sh LOCATOR_CLI COMPLETION
set -euo pipefail

cli=$1
# shellcheck source=/dev/null
. "$2"
failures=0

# What the completion offers for a command line whose last word is being typed.
offered() {
  COMP_WORDS=("$@")
  COMP_CWORD=$(($# - 1))
  COMPREPLY=()
  _locator_cli
  [ ${#COMPREPLY[@]} -eq 0 ] || printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' '
}

expect() {
  local expected=$1 got
  shift
  got=$(offered "$@")
  [ "$got" = "$expected" ] || { echo "completing '$*': expected '$expected', got '$got'" >&2; failures=$((failures + 1)); }
}

# clang-format off
expect '--help --version adif batch decode dist encode map ' locator-cli ''
expect 'decode dist '                               locator-cli d
expect 'decode dist encode '                        locator-cli batch ''
expect '10 12 2 4 6 8 '                                locator-cli encode -p ''
expect 'centre sw '                                 locator-cli decode --point ''
expect 'iaru wgs84 window '                         locator-cli dist --model ''
expect 'csv jsonl tsv '                             locator-cli batch encode -o ''
expect ''                                           locator-cli dist --precision ''
expect ''                                           locator-cli encode 12.5 5
expect '--from '                                    locator-cli batch dist --fr
expect '--home '                                    locator-cli adif --ho
expect 'csv tsv '                                   locator-cli batch encode -i ''
expect 'km mi nmi '                                 locator-cli dist --unit ''
expect '--skip-header '                             locator-cli batch decode --sk
# --name=value as bash splits it: '--model=' is (--model =), '--model=w' is (--model = w).
expect 'iaru wgs84 window '                         locator-cli dist --model =
expect 'wgs84 window '                              locator-cli batch dist --model = w
expect 'nmi '                                       locator-cli dist --unit = n
expect 'centre sw '                                 locator-cli decode --point =
expect ''                                           locator-cli decode --dm =
expect 'pdf png svg '                               locator-cli map --format ''
expect '--greyline --grid '                         locator-cli map --gr
expect '--unit '                                    locator-cli map --un
# clang-format on

# A value that each option taking one accepts, and a request each command
# answers whatever the options (whole degrees, which --comma reads too).
declare -A value=([-p]=6 [--point]=sw [--model]=wgs84 [--unit]=km [--from]=JO62 [-f]=km [--fields]=km [-i]=tsv
                  [-o]=tsv [--precision]=3 [-j]=2 [--jobs]=2)
declare -A request=([encode]='12 51' [decode]=JO62 [dist]='JO62 JO63')
options=$("$cli" --help | grep -oE '^ +-[-a-zA-Z]+(,? +-[-a-zA-Z]+)?' | tr -s ' ,' '\n' | grep -v '^$' |
  grep -vxE -- '-h|--help|-v|--version' | sort -u)
[ -n "$options" ] || { echo "found no options in locator-cli --help" >&2; exit 1; }

for command in encode decode dist 'batch encode' 'batch decode' 'batch dist'; do
  read -ra words <<<"$command"
  accepted=
  for option in $options; do
    argument=(${value[$option]:+"${value[$option]}"})
    if [ "${words[0]}" = batch ]; then
      "$cli" "${words[@]}" "$option" "${argument[@]}" </dev/null >/dev/null 2>&1 && accepted+="$option "
    else
      "$cli" "${words[@]}" "$option" "${argument[@]}" ${request[$command]} >/dev/null 2>&1 && accepted+="$option "
    fi
  done
  accepted=$(tr ' ' '\n' <<<"$accepted" | grep -v '^$' | sort | tr '\n' ' ')
  got=$(offered locator-cli "${words[@]}" - | tr ' ' '\n' | grep -vxE -- '--help|--version|' | sort | tr '\n' ' ')
  [ "$got" = "$accepted" ] ||
    { echo "$command: the program takes '$accepted', the completion offers '$got'" >&2; failures=$((failures + 1)); }
done

[ "$failures" -eq 0 ] || exit 1
echo "completion_test: all cases passed"

#!/usr/bin/env bash
# The program tavimo reads its whole command line before it reads or makes any file: a mistake
# ends it with exit code 2 and the usage, naming the program by its file name, and --help and
# --version answer; each without a display, in a folder that stays empty.
# TAVIMO_CHECK_COMMAND_LINE=1, the launcher's check, ends with 0 for a line the program starts
# with (Qt's own options among it). Usage: program-command-line-test.sh PROGRAM VERSION
set -euo pipefail
program=$1
version=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/checks.sh"
# run ARGS...: the program in the empty folder, without a display; sets code, out and err.
run() {
  code=0
  (cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@" \
    >"$work/../out.$$" 2>"$work/../err.$$") || code=$?
  out=$(cat "$work/../out.$$") err=$(cat "$work/../err.$$")
  rm -f "$work/../out.$$" "$work/../err.$$"
}

for mistake in --bogus -? "--help --bogus" "words.txt -x"; do
  # shellcheck disable=SC2086 # each case is its own words
  run $mistake
  check "$mistake: exit code 2" same "$code" 2
  check "$mistake: the usage names the program" grep -q "^Usage: $(basename "$program") \[options\]" \
    <<<"$err"
  check "$mistake: says what to do" grep -qF "Run \"tavimo --help\" for more." <<<"$err"
done
run --help
check "help: exit code 0" same "$code" 0
check "help: the usage names the program" grep -q "^Usage: $(basename "$program") \[options\]" \
  <<<"$out"
run --version
check "version" same "$code $out" "0 Tavimo $version"
check "nothing was made in the folder" same "$(ls -A "$work")" ""

# The launcher's check: a line the program would start with passes, Qt's options and all.
for good in "" "--show-message=hi" "-platform offscreen -style=fusion words.txt" "-- --bogus"; do
  # shellcheck disable=SC2086
  TAVIMO_CHECK_COMMAND_LINE=1 run $good
  check "check of '$good': exit code 0, nothing said" same "$code/$out/$err" "0//"
done
TAVIMO_CHECK_COMMAND_LINE=1 run --bogus
check "check of a mistake: exit code 2" same "$code" 2
check "the check made nothing" same "$(ls -A "$work")" ""

[ "$failures" -eq 0 ] && echo "program command line: every check passed"
exit $((failures > 0))

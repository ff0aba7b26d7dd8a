#!/usr/bin/env bash
# The launcher bin/tavimo over a program folder of stand-in programs: the stand-in tavimo-admin
# lays out a bare installation and logs its calls; the stand-in tavimo logs where it was started,
# as which file and with which arguments, and checks its command line as the program does when
# TAVIMO_CHECK_COMMAND_LINE=1 (--bogus is a mistake, --help is answered).
# Usage: launcher-test.sh LAUNCHER PROGRAM_DESTINATION
set -euo pipefail
launcher=$1
destination=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/checks.sh"

prefix=$work/prefix
programs=$prefix/$destination
mkdir -p "$prefix/bin" "$programs" "$work/home" "$work/elsewhere"
cp "$launcher" "$prefix/bin/tavimo"
cat >"$programs/tavimo-admin" <<'SH'
#!/bin/sh
echo "$*" >>"$LOG_ADMIN"
if [ -n "${ADMIN_FAILS:-}" ]; then echo "tavimo-admin: $ADMIN_FAILS" >&2; exit 1; fi
mkdir -p "$2/progdata"
SH
cat >"$programs/tavimo" <<'SH'
#!/bin/sh
if [ "${TAVIMO_CHECK_COMMAND_LINE:-}" = 1 ]; then
  echo "$*" >>"$LOG_CHECK"
  for a in "$@"; do
    case $a in
      --bogus) printf 'tavimo: Unknown option\nUsage: tavimo [options] [FILE...]\n' >&2; exit 2 ;;
      --help) echo "Usage: tavimo [options] [FILE...]"; exit 0 ;;
    esac
  done
  exit 0
fi
echo "$(pwd) $0 $*" >"$LOG_START"
SH
printf '\177ELF module\n' >"$programs/tavimo-sound.so"
chmod 755 "$programs/tavimo" "$programs/tavimo-admin"

export HOME=$work/home LOG_ADMIN=$work/admin.log LOG_START=$work/start.log LOG_CHECK=$work/check.log
folder=$HOME/Tavimo
run() { (cd "$work/elsewhere" && "$prefix/bin/tavimo" "$@"); }

# First start: makes the installation (data only), starts the program where the package put it
# with the installation folder as current folder; a relative name of an existing file becomes
# absolute, other names pass as they are; file names alone need no check of the command line.
touch "$work/elsewhere/words.txt"
check "first start runs" run words.txt /abs/list.txt missing.txt
check "first start makes the installation once" same "$(cat "$LOG_ADMIN")" \
  "--install $folder make-installation"
check "first start runs the program in place, in the folder, the file named absolutely" \
  same "$(cat "$LOG_START")" "$folder $programs/tavimo $work/elsewhere/words.txt /abs/list.txt missing.txt"
check "the installation holds no program files" same "$(ls -A "$folder")" "progdata"
check "file names alone are not checked" test ! -e "$LOG_CHECK"

# Later start: nothing is made.
check "second start runs" run
check "second start makes nothing" same "$(wc -l <"$LOG_ADMIN")" 1

# Options are checked first: a mistake and --help end the launcher with the program's answer and
# exit code before any folder is looked at; a good option goes on to the start.
code=0
(cd "$work/elsewhere" && TAVIMO_FOLDER="$work/never" "$prefix/bin/tavimo" --bogus words.txt \
  >"$work/out" 2>"$work/err") || code=$?
check "a mistake: exit code 2" same "$code" 2
check "a mistake: the usage" grep -qF "Usage: tavimo [options]" "$work/err"
check "a mistake: no folder made" test ! -e "$work/never"
check "a mistake: the whole command line checked" same "$(tail -1 "$LOG_CHECK")" "--bogus words.txt"
rm -f "$LOG_START"
check "help runs" env TAVIMO_FOLDER="$work/never" "$prefix/bin/tavimo" --help >"$work/out"
check "help: the program's answer" same "$(cat "$work/out")" "Usage: tavimo [options] [FILE...]"
check "help: no folder made, nothing started" test ! -e "$work/never" -a ! -e "$LOG_START"
check "a good option starts" run --show-message=hello -- -file.txt
check "a good option reaches the program" same "$(cat "$LOG_START")" \
  "$folder $programs/tavimo --show-message=hello -- -file.txt"

# An installation laid out by an earlier version holds copies of the programs: those that are
# the package's own (identical, or stripped builds of the same name) go; a build of one's own
# (with its symbol table), the learners' data and the settings file stay.
cp "$programs/tavimo-sound.so" "$folder/tavimo-sound.so"
printf '\177ELF older stripped build\n' >"$folder/tavimo-admin"
printf '\177ELF own build .symtab\n' >"$folder/tavimo"
echo "learner data" >"$folder/progdata/histuse0.his"
echo "[Speech]" >"$folder/Tvmix.ini"
check "start over an earlier layout runs" run
check "the package's own copies are removed" test ! -e "$folder/tavimo-sound.so" -a \
  ! -e "$folder/tavimo-admin"
check "a build of one's own stays" test -f "$folder/tavimo"
check "the program in place is started, not the copy" same "$(cat "$LOG_START")" \
  "$folder $programs/tavimo "
check "learner data kept" same "$(cat "$folder/progdata/histuse0.his")" "learner data"
check "machine settings kept" same "$(cat "$folder/Tvmix.ini")" "[Speech]"

# TAVIMO_FOLDER names another installation; TAVIMO_PREPARE_ONLY lays it out without starting.
rm -f "$LOG_START"
check "prepare only runs" env TAVIMO_FOLDER="$work/class" TAVIMO_PREPARE_ONLY=1 "$prefix/bin/tavimo"
check "prepare only lays out the folder" test -d "$work/class/progdata"
check "prepare only starts nothing" test ! -e "$LOG_START"

# A folder the launcher cannot use is refused: it ends with exit code 1, the reason and the
# remedy on standard error and, since standard error is no terminal here, in the program's
# message box too (the stand-in program logs the option that shows it), and nothing starts.
# refused DESCRIPTION FOLDER PHRASE [VAR=VALUE...]: PHRASE is part of the message.
refused() {
  rm -f "$LOG_START"
  local code=0
  (cd "$work/elsewhere" && env QT_QPA_PLATFORM=offscreen TAVIMO_FOLDER="$2" "${@:4}" \
    "$prefix/bin/tavimo" 2>"$work/refused.err" >/dev/null) || code=$?
  check "$1: exit code 1" same "$code" 1
  check "$1: says why" grep -qF -- "$3" "$work/refused.err"
  check "$1: says what to do" grep -qF -- "setting the environment variable TAVIMO_FOLDER" \
    "$work/refused.err"
  check "$1: the message box shows what standard error says" same "$(cat "$LOG_START")" \
    "$work/elsewhere $programs/tavimo --show-message=$(sed '1s/^tavimo: //' "$work/refused.err")"
}
mkdir "$work/busy" && echo "mine" >"$work/busy/notes.txt"
refused "busy folder" "$work/busy" "$work/busy is not empty and holds no Tavimo installation"
check "busy folder untouched" same "$(ls -A "$work/busy")" "notes.txt"
touch "$work/plain"
refused "file in the folder's place" "$work/plain" "$work/plain is a file, not a folder"
refused "folder that cannot be made" "$work/plain/Tavimo" \
  "could not make a new installation in $work/plain/Tavimo (mkdir: "
refused "installation that cannot be laid out" "$work/full" \
  "could not make a new installation in $work/full (tavimo-admin: disk full)" \
  ADMIN_FAILS="disk full"

# In a terminal, or with no display, the message is on standard error only.
rm -f "$LOG_START"
code=0
TAVIMO_FOLDER="$work/busy" QT_QPA_PLATFORM=offscreen script -qec "$prefix/bin/tavimo" /dev/null \
  >"$work/terminal.out" </dev/null || code=$?
check "terminal: exit code 1" same "$code" 1
check "terminal: says why" grep -qF "is not empty and holds no Tavimo installation" \
  "$work/terminal.out"
check "terminal: no message box" test ! -e "$LOG_START"
rm -f "$LOG_START"
code=0
(cd "$work/elsewhere" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
  TAVIMO_FOLDER="$work/busy" "$prefix/bin/tavimo" 2>/dev/null) || code=$?
check "no display: exit code 1" same "$code" 1
check "no display: no message box" test ! -e "$LOG_START"

[ "$failures" -eq 0 ] && echo "launcher: every check passed"
exit $((failures > 0))

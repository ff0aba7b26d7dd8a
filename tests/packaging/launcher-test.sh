#!/usr/bin/env bash
# The launcher bin/tavimo over a program folder of stand-in programs: the stand-in tavimo-admin
# lays out a bare installation and logs its calls, the stand-in tavimo logs where it was started
# and with which arguments. Usage: launcher-test.sh LAUNCHER PROGRAM_DESTINATION
set -euo pipefail
launcher=$1
destination=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
check() {  # check DESCRIPTION COMMAND...
  if ! "${@:2}"; then
    echo "FAILED: $1" >&2
    failures=$((failures + 1))
  fi
}
same() { [ "$1" = "$2" ] || { echo "  got:      $1" >&2; echo "  expected: $2" >&2; return 1; }; }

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
write_program() {  # the stand-in program, VERSION written into it
  cat >"$programs/tavimo" <<SH
#!/bin/sh
# version $1
echo "\$(pwd) \$*" >"\$LOG_START"
SH
  chmod 755 "$programs/tavimo" "$programs/tavimo-admin"
}
write_program 1

export HOME=$work/home LOG_ADMIN=$work/admin.log LOG_START=$work/start.log
folder=$HOME/Tavimo
run() { (cd "$work/elsewhere" && "$prefix/bin/tavimo" "$@"); }
inode() { stat -c %i "$1"; }

# First start: makes the installation, copies the programs, starts in the folder; a relative
# name of an existing file becomes absolute, options and other names pass as they are.
touch "$work/elsewhere/words.txt"
check "first start runs" run words.txt -x /abs/list.txt missing.txt
check "first start makes the installation once" same "$(cat "$LOG_ADMIN")" \
  "--install $folder make-installation"
check "first start starts in the folder with the file named absolutely" same "$(cat "$LOG_START")" \
  "$folder $work/elsewhere/words.txt -x /abs/list.txt missing.txt"
check "program files are copied" cmp -s "$programs/tavimo" "$folder/tavimo"
check "copied programs can run" test -x "$folder/tavimo-admin"

# Later start, programs unchanged: nothing is made or rewritten.
echo "learner data" >"$folder/progdata/histuse0.his"
echo "[Speech]" >"$folder/Tvmix.ini"
before=$(inode "$folder/tavimo")
check "second start runs" run
check "second start makes nothing" same "$(wc -l <"$LOG_ADMIN")" 1
check "unchanged program file is left alone" same "$(inode "$folder/tavimo")" "$before"

# After an upgrade: the changed program is replaced by a new file (a running copy keeps its
# old one); the learners' data is untouched and no temporary file is left.
write_program 2
check "start after upgrade runs" run
check "upgraded program reaches the folder" cmp -s "$programs/tavimo" "$folder/tavimo"
check "upgraded program is a new file" test "$(inode "$folder/tavimo")" != "$before"
check "learner data kept" same "$(cat "$folder/progdata/histuse0.his")" "learner data"
check "machine settings kept" same "$(cat "$folder/Tvmix.ini")" "[Speech]"
check "no temporary files left" same "$(find "$folder" -name '.*.new.*' | wc -l)" 0

# --version is answered by the packaged program without any installation folder.
rm -f "$LOG_START"
check "version runs" env TAVIMO_FOLDER="$work/never" "$prefix/bin/tavimo" --version
check "version makes no folder" test ! -e "$work/never"
check "version starts the packaged program" same "$(cat "$LOG_START")" "$(pwd) --version"

# TAVIMO_FOLDER names another installation; TAVIMO_PREPARE_ONLY lays it out without starting.
rm -f "$LOG_START"
check "prepare only runs" env TAVIMO_FOLDER="$work/class" TAVIMO_PREPARE_ONLY=1 "$prefix/bin/tavimo"
check "prepare only lays out the folder" test -x "$work/class/tavimo"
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
    "$work/elsewhere --show-message=$(sed '1s/^tavimo: //' "$work/refused.err")"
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
mkdir -p "$programs/modules" "$work/stuck/progdata" && touch "$programs/modules/speech.so"
echo "mine" >"$work/stuck/modules"
refused "program files that cannot be updated" "$work/stuck" \
  "could not bring the program files in $work/stuck up to date (mkdir: "
check "failed update leaves no temporary file" same "$(find "$work/stuck" -name '.*.new.*')" ""
mkdir -p "$work/shadowed/progdata" "$work/shadowed/tavimo-admin"
refused "a folder where a program file belongs" "$work/shadowed" \
  "could not bring the program files in $work/shadowed up to date (mv: "
check "the folder in the program file's place gets nothing" \
  same "$(ls -A "$work/shadowed/tavimo-admin")" ""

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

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

# A folder that holds other files and no installation is refused and left as it was.
mkdir "$work/busy" && echo "mine" >"$work/busy/notes.txt"
refused=no
(cd "$work/elsewhere" && TAVIMO_FOLDER="$work/busy" "$prefix/bin/tavimo" 2>"$work/busy.err") ||
  refused=yes
check "busy folder refused" same "$refused" yes
check "busy folder refusal says why" grep -q "is not empty and holds no Tavimo installation" \
  "$work/busy.err"
check "busy folder untouched" same "$(ls -A "$work/busy")" "notes.txt"
check "busy folder starts nothing" test ! -e "$LOG_START"

[ "$failures" -eq 0 ] && echo "launcher: every check passed"
exit $((failures > 0))

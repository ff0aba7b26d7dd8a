#!/usr/bin/env bash
# Stress of the programs' sound on a real sound server: a private PulseAudio with a null sink
# whose monitor is recorded, so that what was played can be checked afterwards.
#   bench/sound-stress.sh ADMIN [PLAYS] [BEES] [AT_ONCE]
# runs PLAYS `tavimo-admin sound play` of a feedback sound and BEES whole terminal bees with real
# sound (each on a copy of the installation, every answer typed when its box opens), AT_ONCE of them side by side,
# over a new installation made by ADMIN. Prints how many ended in a signal (a crash or an abort),
# failed otherwise, or printed a sound-server assertion, and how many seconds of the recording
# of the sink carry sound. Exits non-zero when any run crashed, aborted or failed.
set -uo pipefail
admin=$(realpath "$1")
plays=${2:-1000}
bees=${3:-200}
at_once=${4:-8}
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/tavimo-sound-stress.XXXXXX")
run=$work/server
install=$work/installation
trap '"$here/tests/sound/sound-server.sh" stop "$run"; rm -rf "$work"' EXIT

"$here/tests/sound/sound-server.sh" start "$run" || exit 1
export PULSE_SERVER=unix:$run/native XDG_RUNTIME_DIR=$run/runtime
"$admin" --install "$install" make-installation >/dev/null || exit 1
"$admin" --install "$install" record init >/dev/null || exit 1

# The sink's monitor, 8 kHz mono: enough to tell sound from silence.
parec --raw --latency-msec=10 -d nullsink.monitor --format=s16le --rate=8000 --channels=1 \
    >"$work/sink.raw" 2>/dev/null &
recorder=$!

# One run of a command; its outcome as a word in the log.
one() {
    local log=$1
    shift
    local err
    err=$(mktemp "$work/err.XXXXXX")
    "$@" >/dev/null 2>"$err"
    local rc=$?
    local outcome=ok
    if [ $rc -ge 128 ]; then
        outcome="signal$((rc - 128))"
    elif grep -q "Assertion" "$err"; then
        outcome=assertion
    elif [ $rc -ne 0 ]; then
        outcome="exit$rc"
    fi
    echo "$outcome" >>"$log"
    [ "$outcome" = ok ] || { echo "$outcome: $*" >&2; tail -3 "$err" >&2; }
    rm -f "$err"
}
export -f one
export work

answers=$work/answers.txt
# More answers than a default list has words; the rest are never read.
printf 'cat\ndog\nsun\npig\ncow\negg\nhen\nbox\n' >"$answers"

# Each bee on a copy of its own: a bee holds its installation while it runs.
bee() {
    local copy
    copy=$(mktemp -d "$work/bee.XXXXXX")
    cp -r "$3/." "$copy"
    one "$1" "$2" --install "$copy" bee --user 0 <"$4"
    rm -rf "$copy"
}
export -f bee

start=$(date +%s)
seq "$plays" | xargs -P "$at_once" -I{} bash -c \
    "one '$work/plays.log' '$admin' --install '$install' sound play progdata/asuccess.wav"
seq "$bees" | xargs -P "$at_once" -I{} bash -c "bee '$work/bees.log' '$admin' '$install' '$answers'"
end=$(date +%s)
kill "$recorder" 2>/dev/null
wait "$recorder" 2>/dev/null

summary() {
    local name=$1 log=$2 total=$3
    local ok signals assertions failed
    ok=$(grep -c '^ok$' "$log" 2>/dev/null || true)
    signals=$(grep -c '^signal' "$log" 2>/dev/null || true)
    assertions=$(grep -c '^assertion$' "$log" 2>/dev/null || true)
    failed=$(grep -c '^exit' "$log" 2>/dev/null || true)
    printf '%-22s %5d runs: %5d ok, %3d crashed (signal), %3d sound-server assertions, %3d failed\n' \
        "$name" "$total" "${ok:-0}" "${signals:-0}" "${assertions:-0}" "${failed:-0}"
    [ "${ok:-0}" -eq "$total" ]
}
status=0
summary "sound play" "$work/plays.log" "$plays" || status=1
summary "terminal bees" "$work/bees.log" "$bees" || status=1
# Seconds of the recording whose 10 ms windows carry sound (peak above 1000).
heard=$(python3 - "$work/sink.raw" <<'PY'
import array, sys
raw = open(sys.argv[1], "rb").read()
data = array.array("h")
data.frombytes(raw[: len(raw) // 2 * 2])
loud = sum(1 for i in range(0, len(data) - 80, 80) if max(map(abs, data[i:i + 80])) > 1000)
print(f"{loud / 100:.1f}")
PY
)
echo "recorded at the sink: ${heard} s with sound, in $((end - start)) s of stress"
exit $status

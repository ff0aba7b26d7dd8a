#!/usr/bin/env bash
# Starts or stops the private sound server of the sound tests.
#   sound-server.sh start RUN   starts a PulseAudio server with a null sink ("nullsink") and a
#                               source over its monitor ("nullmic"), listening on RUN/native,
#                               and keeps a silent stream playing so the monitor gives data.
#   sound-server.sh stop RUN    stops both by their process ids and removes RUN.
set -euo pipefail
action=$1
run=$2

stop_pid() {
    local file=$1
    if [ -f "$file" ]; then
        local pid
        pid=$(cat "$file")
        if kill -0 "$pid" 2>/dev/null; then
            kill "$pid" 2>/dev/null || true
            for _ in $(seq 50); do
                kill -0 "$pid" 2>/dev/null || break
                sleep 0.1
            done
            kill -9 "$pid" 2>/dev/null || true
        fi
        rm -f "$file"
    fi
}

case $action in
start)
    if [ -f "$run/pulse.pid" ] && kill -0 "$(cat "$run/pulse.pid")" 2>/dev/null; then
        stop_pid "$run/silence.pid"
        stop_pid "$run/pulse.pid"
    fi
    rm -rf "$run"
    mkdir -p "$run/runtime" "$run/home"
    chmod 700 "$run/runtime"
    cat >"$run/default.pa" <<PA
load-module module-native-protocol-unix auth-anonymous=1 socket=$run/native
load-module module-null-sink sink_name=nullsink rate=48000 channels=2 sink_properties=device.description=NullSink
load-module module-remap-source master=nullsink.monitor source_name=nullmic source_properties=device.description=NullMic
set-default-sink nullsink
set-default-source nullmic
PA
    export XDG_RUNTIME_DIR=$run/runtime HOME=$run/home PULSE_SERVER=unix:$run/native
    pulseaudio --daemonize=no -n -F "$run/default.pa" --exit-idle-time=-1 --use-pid-file=no \
        --disable-shm=yes --log-target=file:"$run/pa.log" </dev/null >/dev/null 2>&1 &
    echo $! >"$run/pulse.pid"
    for _ in $(seq 100); do
        pactl info >/dev/null 2>&1 && break
        sleep 0.1
    done
    if ! pactl info >/dev/null 2>&1; then
        echo "sound server did not start; see $run/pa.log" >&2
        exit 1
    fi
    pacat -p --latency-msec=20 /dev/zero </dev/null >/dev/null 2>&1 &
    echo $! >"$run/silence.pid"
    # Right after start-up the monitor gives no data for a while: wait until it does.
    for _ in $(seq 100); do
        bytes=$(timeout 0.5 parec --raw --latency-msec=10 -d nullsink.monitor 2>/dev/null | wc -c || true)
        [ "${bytes:-0}" -gt 0 ] && break
    done
    ;;
stop)
    stop_pid "$run/silence.pid"
    stop_pid "$run/pulse.pid"
    rm -rf "$run"
    ;;
*)
    echo "usage: $0 start|stop RUN" >&2
    exit 2
    ;;
esac

#!/bin/sh
# Runs PROGRAM [ARGS...] on a private X display with a session bus and the accessibility bus,
# as a desktop with a screen reader gives them. When any of them cannot start, PROGRAM runs
# anyway with TAVIMO_ATSPI_SKIP holding the reason, so that it can skip its checks and say why.
set -u
# Runs the program with the reason it cannot be read, on the display that needs nothing.
skip() {
  reason=$1
  shift
  TAVIMO_ATSPI_SKIP=$reason QT_QPA_PLATFORM=offscreen "$@"
}
if [ -z "${TAVIMO_ATSPI_INNER:-}" ]; then
  for tool in xvfb-run dbus-daemon /usr/libexec/at-spi-bus-launcher /usr/bin/python3; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      skip "no $tool (packages xvfb, dbus, at-spi2-core)" "$@"
      exit $?
    fi
  done
  if ! /usr/bin/python3 -c "import pyatspi" >/dev/null 2>&1; then
    skip "no pyatspi (package python3-pyatspi)" "$@"
    exit $?
  fi
  TAVIMO_ATSPI_INNER=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

run=$(mktemp -d)
stop() {
  [ -n "${launcher:-}" ] && kill "$launcher" 2>/dev/null
  [ -n "${bus_pid:-}" ] && kill "$bus_pid" 2>/dev/null
  rm -rf "$run"
}
trap stop EXIT
unset TAVIMO_ATSPI_INNER

dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$run/address" 4>"$run/pid" ||
  { skip "the session bus did not start" "$@"; exit $?; }
bus_pid=$(cat "$run/pid")
DBUS_SESSION_BUS_ADDRESS=$(cat "$run/address")
export DBUS_SESSION_BUS_ADDRESS
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$run/launcher.log" 2>&1 &
launcher=$!
tries=0
until dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus \
    org.a11y.Bus.GetAddress >/dev/null 2>&1; do
  tries=$((tries + 1))
  if [ "$tries" -gt 50 ]; then
    skip "the accessibility bus did not start" "$@"
    exit $?
  fi
  sleep 0.1
done
# The X11 keyboard library reads the keymap's names with strndup beyond their ends (a read of
# its own buffer that strict string checks flag in a sanitizer build); the rest stays checked.
if [ -n "${ASAN_OPTIONS:-}" ]; then
  ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
  export ASAN_OPTIONS
fi
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"

# The checks the packaging tests share, sourced by them: `check DESCRIPTION COMMAND...` runs the
# command and counts a failure (naming it) when it fails; `same GOT EXPECTED` compares two texts
# and prints both when they differ; `quiet COMMAND...` succeeds when the command does and says
# nothing (a warning fails it too).
failures=0
check() {
  if ! "${@:2}"; then
    echo "FAILED: $1" >&2
    failures=$((failures + 1))
  fi
}
same() { [ "$1" = "$2" ] || { echo "  got:      $1" >&2; echo "  expected: $2" >&2; return 1; }; }
quiet() {
  local said
  said=$("$@" 2>&1) && [ -z "$said" ] || { echo "$said" >&2; return 1; }
}

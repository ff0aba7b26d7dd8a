#!/usr/bin/env bash
# One installation on a network file system, mounted twice on this machine (two classroom
# machines): a private SSH server on a local port, with its own host key, serves a folder that
# sshfs mounts at two places. sshfs keeps no locks for other machines, so tavimo-admin refuses
# every change through either mount with a message naming the folder and the file system, and
# reading commands work; on the folder itself (a local disk) changes go on as before.
# Exits 77 (skipped) with the reason when FUSE, sshfs or sshd is missing.
# Usage: shared-folder-test.sh TAVIMO_ADMIN
set -uo pipefail
admin=$1

skip() { echo "SKIPPED: $*"; exit 77; }
[ -c /dev/fuse ] || skip "no /dev/fuse on this machine"
command -v sshfs >/dev/null || skip "sshfs is not installed (Debian package sshfs)"
[ -x /usr/sbin/sshd ] || skip "sshd is not installed (Debian package openssh-server)"
command -v fusermount3 >/dev/null || command -v fusermount >/dev/null || skip "no fusermount"
unmount=$(command -v fusermount3 || command -v fusermount)

work=$(mktemp -d)
sshd_pid=
cleanup() {
  for m in "$work/a" "$work/b"; do
    if mountpoint -q "$m" 2>/dev/null; then "$unmount" -u -z "$m" 2>/dev/null; fi
  done
  if [ -n "$sshd_pid" ]; then kill "$sshd_pid" 2>/dev/null; wait "$sshd_pid" 2>/dev/null; fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

failures=0
check() {  # check NAME COMMAND...: counts a failure when COMMAND fails
  local name=$1; shift
  if "$@"; then echo "ok: $name"; else echo "FAILED: $name"; failures=$((failures + 1)); fi
}

# sshd refuses to start without its privilege separation folder, which a container may lack.
if [ ! -d /run/sshd ] && [ "$(id -u)" -eq 0 ]; then mkdir -p /run/sshd && chmod 0755 /run/sshd; fi
ssh-keygen -q -t ed25519 -N '' -f "$work/host_key" || skip "ssh-keygen failed"
ssh-keygen -q -t ed25519 -N '' -f "$work/client_key" || skip "ssh-keygen failed"
cp "$work/client_key.pub" "$work/authorized_keys"
chmod 600 "$work/authorized_keys"
port=$(/usr/bin/python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
cat > "$work/sshd_config" <<CONF
Port $port
ListenAddress 127.0.0.1
HostKey $work/host_key
AuthorizedKeysFile $work/authorized_keys
PidFile $work/sshd.pid
StrictModes no
UsePAM no
PasswordAuthentication no
KbdInteractiveAuthentication no
PermitRootLogin prohibit-password
AllowUsers $(id -un)
Subsystem sftp internal-sftp
CONF
/usr/sbin/sshd -D -e -f "$work/sshd_config" 2>"$work/sshd.log" &
sshd_pid=$!
for _ in $(seq 100); do
  /usr/bin/python3 -c "import socket; socket.create_connection(('127.0.0.1', $port), 0.2)" 2>/dev/null && break
  kill -0 "$sshd_pid" 2>/dev/null || skip "sshd did not start: $(tail -n 3 "$work/sshd.log")"
  sleep 0.1
done

share="$work/share"
mkdir -p "$share/progdata" "$work/a" "$work/b"
"$admin" --install "$share" dict create >/dev/null || { echo "FAILED: dict create"; exit 1; }
"$admin" --install "$share" record init >/dev/null || { echo "FAILED: record init"; exit 1; }
printf 'APPLE\nVIOLIN\n' | "$admin" --install "$share" dict add - >/dev/null

for m in a b; do
  timeout 20 sshfs -p "$port" \
    -o IdentityFile="$work/client_key",StrictHostKeyChecking=no,UserKnownHostsFile=/dev/null \
    -o BatchMode=yes,LogLevel=ERROR \
    "$(id -un)@127.0.0.1:$share" "$work/$m" 2>"$work/sshfs-$m.log" ||
    skip "sshfs could not mount: $(tail -n 3 "$work/sshfs-$m.log")"
done

# What the refusal rests on: a byte-range lock taken through one mount is not seen through the
# other (each mount keeps its own), so both "machines" would get the installation's lock.
both_locked() {
  /usr/bin/python3 - "$work/a/progdata/probe.lock" "$work/b/progdata/probe.lock" <<'PY'
import fcntl, os, struct, subprocess, sys
def lock(path):
    fd = os.open(path, os.O_RDWR | os.O_CREAT, 0o644)
    fcntl.fcntl(fd, fcntl.F_OFD_SETLK, struct.pack("hhqqi4x", fcntl.F_WRLCK, 0, 0, 1, 0))
    return fd
held = lock(sys.argv[1])
other = subprocess.run([sys.executable, "-c", f"""
import fcntl, os, struct
fd = os.open({sys.argv[2]!r}, os.O_RDWR)
fcntl.fcntl(fd, fcntl.F_OFD_SETLK, struct.pack("hhqqi4x", fcntl.F_WRLCK, 0, 0, 1, 0))
"""])
sys.exit(0 if other.returncode == 0 else 1)
PY
}
check "a lock through one mount is not seen through the other" both_locked
rm -f "$share/progdata/probe.lock"

dictionary="$share/progdata/sonddict.dis"
before=$(sha256sum <"$dictionary")
for m in a b; do
  "$admin" --install "$work/$m" dict add zorblat >"$work/out-$m" 2>"$work/err-$m"
  code=$?
  err=$(cat "$work/err-$m")
  check "dict add through mount $m exits 1" [ "$code" -eq 1 ]
  check "the refusal through mount $m names the folder" grep -qF "$work/$m" "$work/err-$m"
  check "the refusal through mount $m names sshfs" grep -qF "sshfs (FUSE)" "$work/err-$m"
  check "the refusal through mount $m says why" \
    grep -qF "only one machine changes this installation at a time" "$work/err-$m"
  [ -n "$err" ] && echo "  $m: $err" | head -n 2
  check "reading through mount $m works" \
    sh -c "'$admin' --install '$work/$m' dict find apple violin | grep -c ' Ok' | grep -qx 2"
  check "dict check through mount $m works" "$admin" --install "$work/$m" dict check
done
check "nothing reached the dictionary through either mount" \
  [ "$(sha256sum <"$dictionary")" = "$before" ]
check "on the folder itself changes go on" "$admin" --install "$share" dict add zorblat
check "and are read through the mounts" \
  sh -c "'$admin' --install '$work/b' dict find zorblat 2>/dev/null | grep -q 'ZORBLAT Ok'"

[ "$failures" -eq 0 ] || { echo "$failures checks failed"; exit 1; }
echo "all checks passed"

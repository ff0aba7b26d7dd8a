#!/usr/bin/env bash
# Times `tavimo-admin download --all` fetching 200 small bee files from a local FTP server
# against curl fetching the same files (the folder's listing, then every matching file over one
# connection, as curl's command line does it), with farm-bench timing both whole commands in
# turn. Prints the median ratio beside its target.
# Usage: bench/download-bench.sh [TAVIMO_ADMIN] (default build/rel/tools/tavimo-admin)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
admin=${1:-$root/build/rel/tools/tavimo-admin}
target=1.5

work=$(mktemp -d)
server=
cleanup() {
  if [ -n "$server" ]; then kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/remote/textfile" "$work/install/progdata" "$work/curl"
for i in $(seq -w 1 200); do
  for w in $(seq 1 40); do echo "WORD${i}X$w"; done > "$work/remote/textfile/list$i.txt"
done
/usr/bin/python3 tests/net/ftp_server.py --root "$work/remote" --port-file "$work/port" &
server=$!
for _ in $(seq 100); do [ -s "$work/port" ] && break; sleep 0.1; done
port=$(cat "$work/port")
printf '[Download settings]\nHost=127.0.0.1\nPort=%s\n' "$port" > "$work/install/Tvmix.ini"
url="ftp://127.0.0.1:$port/textfile/"

"$admin" --install "$work/install" download --all | tail -2
reference="cd $work/curl && curl -s -l $url | grep '[.]txt\$' | sed 's|^|$url|' | xargs curl -s --remote-name-all"
sh -c "$reference"
echo "curl fetched $(ls "$work/curl" | wc -l) files"

farm-bench -n 15 --timeout 600 --vs "sh -c \"$reference\"" -- "$admin" --install "$work/install" download --all \
  | tee "$work/report"
ratio=$(awk '$1 == "A/B" && $2 == "wall" {print $4}' "$work/report")
echo "download of 200 files, tavimo-admin / curl: median ratio ${ratio:-?} (target <= $target)"

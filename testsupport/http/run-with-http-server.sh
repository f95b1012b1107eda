#!/usr/bin/env bash
# Runs a command beside a scripted HTTP server on 127.0.0.1: starts the server on a free port, hands the port to
# the command in MORVEK_HTTP_TEST_PORT (Wine passes it on to Windows programs), stops the server afterwards.
#   run-with-http-server.sh COMMAND [ARGS...]
set -eu
here="$(cd "$(dirname "$0")" && pwd)"
portfile="$(mktemp -u)"
python3 "$here/scripted_http_server.py" --port-file "$portfile" &
server=$!
trap 'kill $server 2>/dev/null || true; wait $server 2>/dev/null || true; rm -f "$portfile"' EXIT
for _ in $(seq 100); do
    [ -s "$portfile" ] && break
    sleep 0.1
done
if [ ! -s "$portfile" ]; then
    echo "the test HTTP server did not start" >&2
    exit 1
fi
MORVEK_HTTP_TEST_PORT="$(cat "$portfile")"
export MORVEK_HTTP_TEST_PORT
"$@"

#!/usr/bin/env bash
# Runs a command beside a scripted HTTP server on 127.0.0.1: starts the server on a free port, hands the port to
# the command in MORVEK_HTTP_TEST_PORT (Wine passes it on to Windows programs), stops the server afterwards.
#   run-with-http-server.sh COMMAND [ARGS...]
set -eu
here="$(cd "$(dirname "$0")" && pwd)"
# The server prints its port once it listens; a server that dies first ends the read with nothing.
coproc SERVER { exec python3 "$here/scripted_http_server.py"; }
server=$SERVER_PID
trap 'kill $server 2>/dev/null || true; wait $server 2>/dev/null || true' EXIT
port=""
read -r port <&"${SERVER[0]}" || true
if [ -z "$port" ]; then
    echo "the test HTTP server did not start" >&2
    exit 1
fi
MORVEK_HTTP_TEST_PORT="$port"
export MORVEK_HTTP_TEST_PORT
"$@"

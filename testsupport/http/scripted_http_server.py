#!/usr/bin/env python3
"""A scripted HTTP server for the download tests: listens on 127.0.0.1 only, on a free port it prints as the
first line of its output, and answers each path as the test scripted it. It stops when asked (/__quit), when
killed, or when the process that started it has ended (so a server left behind by a killed run goes too).

Control requests (from the test itself):
  POST /__script   body: lines "PATH<TAB>KEY=VALUE<TAB>KEY=VALUE...", replacing every route; PATH is matched
                   against the request's path with its query ("*" matches any path not scripted otherwise)
                   keys: status (200), body (percent-encoded bytes), repeat (body repeated N times),
                   delay (seconds before the reply), cut (send only that many body bytes, then close),
                   length (Content-Length to announce; default the body's), chunked (1: chunked reply),
                   hang (1: read the request and never answer), stall (1: after the body, keep the connection
                   open without ending the reply); a hung or stalled connection is held until the client
                   closes it or the server stops, so the client's own time limit or size cap ends it
  GET  /__log      the requests since the last script, a line each: METHOD<TAB>PATH<TAB>BODY (percent-encoded)
  POST /__quit     stops the server
Requests for paths nobody scripted get 404.
"""
import argparse
import http.server
import os
import socketserver
import sys
import threading
import time
import urllib.parse

routes = {}
log = []
lock = threading.Lock()


def parse_script(text):
    table = {}
    for line in text.splitlines():
        if not line.strip():
            continue
        parts = line.split('\t')
        route = {}
        for item in parts[1:]:
            key, _, value = item.partition('=')
            route[key] = value
        table[parts[0]] = route
    return table


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = 'HTTP/1.1'

    def log_message(self, *args):
        pass

    def read_body(self):
        length = int(self.headers.get('Content-Length') or 0)
        return self.rfile.read(length) if length else b''

    def reply(self, status, body, extra=None):
        self.send_response(status)
        self.send_header('Content-Length', str(len(body)))
        self.send_header('Connection', 'close')
        for k, v in (extra or {}).items():
            self.send_header(k, v)
        self.end_headers()
        self.wfile.write(body)

    def handle_any(self, method):
        body = self.read_body()
        path = self.path
        if path == '/__script' and method == 'POST':
            with lock:
                routes.clear()
                routes.update(parse_script(body.decode('latin-1')))
                log.clear()
            return self.reply(200, b'ok')
        if path == '/__log':
            with lock:
                text = ''.join(f'{m}\t{p}\t{urllib.parse.quote_from_bytes(b)}\n' for m, p, b in log)
            return self.reply(200, text.encode('latin-1'))
        if path == '/__quit':
            self.reply(200, b'bye')
            threading.Thread(target=self.server.shutdown, daemon=True).start()
            return
        with lock:
            log.append((method, path, body))
            route = routes.get(path) or routes.get('/' + path.lstrip('/')) or routes.get('*')
        if route is None:
            return self.reply(404, b'not found')
        payload = urllib.parse.unquote_to_bytes(route.get('body', '')) * int(route.get('repeat', '1'))
        if route.get('hang') == '1':
            return self.hold()
        time.sleep(float(route.get('delay', '0')))
        status = int(route.get('status', '200'))
        self.send_response(status)
        self.send_header('Connection', 'close')
        if route.get('chunked') == '1':
            self.send_header('Transfer-Encoding', 'chunked')
            self.end_headers()
            for i in range(0, len(payload), 1000):
                piece = payload[i:i + 1000]
                self.wfile.write(b'%x\r\n' % len(piece) + piece + b'\r\n')
            if route.get('stall') == '1':
                return self.hold()
            self.wfile.write(b'0\r\n\r\n')
            return
        self.send_header('Content-Length', route.get('length', str(len(payload))))
        self.end_headers()
        if 'cut' in route:
            self.wfile.write(payload[:int(route['cut'])])
            self.wfile.flush()
            self.close_connection = True
            return
        self.wfile.write(payload)
        if route.get('stall') == '1':
            self.hold()

    def hold(self):
        """Keeps the connection open, sending nothing, until the client closes it (or the server stops)."""
        self.wfile.flush()
        self.close_connection = True
        try:
            while self.connection.recv(4096):
                pass
        except OSError:
            pass

    def do_GET(self):
        self.handle_any('GET')

    def do_POST(self):
        self.handle_any('POST')


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True

    def handle_error(self, request, client_address):
        # A client that stops reading (a capped or timed-out download) is part of the tests, not an error.
        if isinstance(sys.exc_info()[1], (BrokenPipeError, ConnectionResetError)):
            return
        super().handle_error(request, client_address)


def stop_with_parent(server):
    """Stops the server once the process that started it has ended (the parent then changes)."""
    parent = os.getppid()
    while os.getppid() == parent:
        time.sleep(1)
    server.shutdown()


def main():
    argparse.ArgumentParser(description=__doc__.splitlines()[0]).parse_args()
    server = Server(('127.0.0.1', 0), Handler)
    print(server.server_address[1], flush=True)
    threading.Thread(target=stop_with_parent, args=(server,), daemon=True).start()
    server.serve_forever()
    return 0


if __name__ == '__main__':
    sys.exit(main())

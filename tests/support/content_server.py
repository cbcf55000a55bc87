#!/usr/bin/env python3
"""A loopback content server for tests: serves a folder over HTTP on 127.0.0.1.

Faults for chosen paths come from ROOT/.faults.json, e.g. {"/bundles/ui.bundle": "truncate"}:
- "500" answers an error status;
- "truncate" announces the full length but sends half the body;
- "longer" announces the file's length but sends more bytes after it;
- "endless" announces no length and sends zeros until the client hangs up;
- "slow" announces the full length and sends the body a little at a time (512 bytes every 0.1 s);
- "hang" reads the request and never answers.
The file is re-read on every request so a test can change faults while the server runs.
"""
import argparse
import http.server
import json
import os
import sys
import time


class Handler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, fmt, *args):
        pass

    def faults(self):
        try:
            with open(os.path.join(self.directory, ".faults.json"), encoding="utf-8") as f:
                return json.load(f)
        except (OSError, ValueError):
            return {}

    def body(self):
        with open(self.translate_path(self.path), "rb") as f:
            return f.read()

    def send_announced(self, length):
        self.send_response(200)
        if length is not None:
            self.send_header("Content-Length", str(length))
        self.end_headers()
        self.close_connection = True

    def do_GET(self):
        fault = self.faults().get(self.path.split("?")[0])
        try:
            if fault == "500":
                self.send_error(500, "injected failure")
            elif fault == "hang":
                time.sleep(600)
            elif fault == "truncate":
                body = self.body()
                self.send_announced(len(body))
                self.wfile.write(body[: len(body) // 2])
            elif fault == "longer":
                body = self.body()
                self.send_announced(len(body))
                self.wfile.write(body + b"\0" * 65536)
            elif fault == "endless":
                self.send_announced(None)
                chunk = b"\0" * (1 << 20)
                while True:
                    self.wfile.write(chunk)
            elif fault == "slow":
                body = self.body()
                self.send_announced(len(body))
                for at in range(0, len(body), 512):
                    self.wfile.write(body[at : at + 512])
                    self.wfile.flush()
                    time.sleep(0.1)
            else:
                super().do_GET()
                return
            self.wfile.flush()
        except (BrokenPipeError, ConnectionResetError):
            self.close_connection = True


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--port-file", required=True)
    args = parser.parse_args()
    handler = lambda *a, **k: Handler(*a, directory=args.root, **k)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    tmp = args.port_file + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(str(server.server_address[1]))
    os.replace(tmp, args.port_file)
    sys.stdout.flush()
    server.serve_forever()


if __name__ == "__main__":
    main()

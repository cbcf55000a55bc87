#!/usr/bin/env python3
"""A loopback content server for tests: serves a folder over HTTP on 127.0.0.1.

Faults for chosen paths come from ROOT/.faults.json, e.g. {"/bundles/ui.bundle": "truncate"}:
"truncate" announces the full length but sends half the body, "500" answers an error status.
The file is re-read on every request so a test can change faults while the server runs.
"""
import argparse
import http.server
import json
import os
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, fmt, *args):
        pass

    def faults(self):
        try:
            with open(os.path.join(self.directory, ".faults.json"), encoding="utf-8") as f:
                return json.load(f)
        except (OSError, ValueError):
            return {}

    def do_GET(self):
        fault = self.faults().get(self.path.split("?")[0])
        if fault == "500":
            self.send_error(500, "injected failure")
            return
        if fault == "truncate":
            local = self.translate_path(self.path)
            with open(local, "rb") as f:
                body = f.read()
            self.send_response(200)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body[: len(body) // 2])
            self.wfile.flush()
            self.close_connection = True
            return
        super().do_GET()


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

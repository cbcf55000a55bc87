#!/usr/bin/env python3
"""A loopback socket peer for the socket client tests: accepts one connection on 127.0.0.1.

It first reads --expect bytes from the client and writes them as hex to --received, then sends
each --chunk (hex) separately, pausing briefly so they tend to arrive as separate reads, and
closes; with --hold it first waits for the client to close. Every wait has a timeout, so the peer always ends by itself.
"""
import argparse
import os
import socket
import time


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--port-file", required=True)
    parser.add_argument("--received", required=True)
    parser.add_argument("--expect", type=int, default=0)
    parser.add_argument("--chunk", action="append", default=[])
    parser.add_argument("--hold", action="store_true")
    args = parser.parse_args()

    server = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    server.bind(("127.0.0.1", 0))
    server.listen(1)
    server.settimeout(10)
    tmp = args.port_file + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(str(server.getsockname()[1]))
    os.replace(tmp, args.port_file)

    conn, _ = server.accept()
    conn.settimeout(5)
    conn.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
    received = b""
    while len(received) < args.expect:
        part = conn.recv(args.expect - len(received))
        if not part:
            break
        received += part
    tmp = args.received + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(received.hex())
    os.replace(tmp, args.received)

    for chunk in args.chunk:
        conn.sendall(bytes.fromhex(chunk))
        time.sleep(0.02)
    if args.hold:
        try:
            while conn.recv(1024):
                pass
        except OSError:
            pass
    conn.close()
    server.close()


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""A loopback HTTP/1.0 server for the grab tests: a small site of pages that link each other
across directories and host names, and hostile answers (a header that never ends, a server
that falls silent, a lying length, redirect loops, a reset in mid-body).

It speaks on raw sockets so that every byte it sends is chosen. Requests may name a whole URL
(the proxy form), which is how several host names reach this one server. Every request's
exact bytes are appended to the log file as a JSON line. It prints its port, then serves
until killed, and stops by itself after --lifetime seconds.

    loopback_server.py LOG [--lifetime SECONDS] [--pages N]
"""
import argparse
import base64
import json
import socket
import socketserver
import struct
import sys
import threading
import time

LAST_MODIFIED = "Sun, 06 Nov 1994 08:49:37 GMT"
CREDENTIALS = "Basic " + base64.b64encode(b"ann:s\xe9same").decode()
GIF = b"GIF89a\x02\x00\x03\x00\x00\x00\x00;"


def page(*links):
    return ("<HTML><HEAD><TITLE>Page</TITLE></HEAD><BODY>" + "".join(links) +
            "</BODY></HTML>").encode()


SITE = {
    "/index.html": page('<A HREF="dir/a.html">a</A>', '<A HREF="/dir/sub/b.html">b</A>',
                        '<A HREF="http://other.test/o.html">other host</A>',
                        '<IMG SRC="img/pic.gif">', '<A HREF="frames.html">frames</A>',
                        '<A HREF="mailto:me@site.test">mail</A>',
                        '<A HREF="ftp://site.test/file">ftp</A>',
                        '<A HREF="javascript:go()">js</A>',
                        '<A HREF="redirect">redirect</A>'),
    "/dir/a.html": page('<A HREF="../index.html">home</A>', '<A HREF="sub/b.html">b</A>',
                        '<IMG SRC="/img/a.gif">'),
    "/dir/sub/b.html": page('<A HREF="../c.html">c</A>',
                            '<META HTTP-EQUIV="Refresh" CONTENT="1; URL=/dir/refresh.html">'),
    "/dir/c.html": page("c"),
    "/dir/refresh.html": page("refreshed"),
    "/dir/moved-here.html": page("moved here"),
    "/frames.html": page('<FRAME SRC="dir/frame1.html">'),
    "/dir/frame1.html": page("frame"),
    "/o.html": page('<A HREF="http://site.test/dir/c.html">back</A>'),
    "/private/secret.html": page("secret"),
    "/hostile/after.html": page("the queue went on"),
}
IMAGES = {"/img/pic.gif", "/img/a.gif"}


class Handler(socketserver.BaseRequestHandler):
    def handle(self):
        self.request.settimeout(30)
        raw = b""
        while b"\r\n\r\n" not in raw and len(raw) < 65536:
            chunk = self.request.recv(4096)
            if not chunk:
                break
            raw += chunk
        request_line = raw.split(b"\r\n", 1)[0].decode("latin-1")
        parts = request_line.split(" ")
        target = parts[1] if len(parts) > 1 else "/"
        host = "127.0.0.1"
        if target.startswith("http://"):
            rest = target[len("http://"):]
            slash = rest.find("/")
            host, target = (rest, "/") if slash < 0 else (rest[:slash], rest[slash:])
        self.server.log(host, target, raw)
        try:
            self.answer(host.split(":")[0], target, raw.decode("latin-1"))
        except (BrokenPipeError, ConnectionResetError, socket.timeout):
            pass

    def send(self, status, body=b"", headers=()):
        head = "HTTP/1.0 %s\r\n" % status + "".join(h + "\r\n" for h in headers) + "\r\n"
        self.request.sendall(head.encode("latin-1") + body)

    def answer(self, host, path, request):
        if path.startswith("/gen/"):
            return self.generated(path)
        if path.startswith("/hostile/"):
            return self.hostile(host, path, request)
        if path == "/redirect":
            return self.send("302 Found", headers=["Location: /dir/moved-here.html"])
        if path == "/moved":
            return self.send("301 Moved Permanently", headers=["Location: /dir/c.html"])
        if path == "/notmod.html":
            if "If-Modified-Since:" in request:
                return self.send("304 Not Modified")
            return self.send("200 OK", page("v1"), ["Content-Type: text/html",
                                                    "Last-Modified: " + LAST_MODIFIED])
        if path.startswith("/private/") and "Authorization: " + CREDENTIALS + "\r\n" not in request:
            return self.send("401 Unauthorized", headers=['WWW-Authenticate: Basic realm="x"'])
        if path in IMAGES:
            return self.send("200 OK", GIF, ["Content-Type: image/gif"])
        if path in SITE:
            return self.send("200 OK", SITE[path], ["Content-Type: text/html",
                                                    "Content-Length: %d" % len(SITE[path])])
        return self.send("404 Not Found", b"no such page")

    def generated(self, path):
        # /gen/N.html links to the next three pages of a site of --pages pages.
        try:
            number = int(path[len("/gen/"):-len(".html")])
        except ValueError:
            return self.send("404 Not Found")
        links = ['<A HREF="%d.html">%d</A>' % (n, n)
                 for n in range(3 * number + 1, 3 * number + 4) if n < self.server.pages]
        body = page(*links) + b"x" * 2000
        self.send("200 OK", body, ["Content-Type: text/html", "Content-Length: %d" % len(body)])

    def hostile(self, host, path, request):
        if path == "/hostile/endless-header":
            self.request.sendall(b"HTTP/1.0 200 OK\r\n")
            line = b"X-Filler: " + b"y" * 90 + b"\r\n"
            for _ in range(200000):  # 20 MB at most, far past any sound header
                self.request.sendall(line)
        elif path == "/hostile/silent":
            time.sleep(self.server.silence)
        elif path == "/hostile/stall":
            self.request.sendall(b"HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\n<HTML>half")
            time.sleep(self.server.silence)
        elif path == "/hostile/drip":
            for byte in b"HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\ndrip":
                self.request.sendall(bytes([byte]))
                time.sleep(0.01)
            time.sleep(self.server.silence)
        elif path == "/hostile/lying-length":
            self.send("200 OK", b"z" * 10000, ["Content-Type: text/plain", "Content-Length: 5"])
        elif path == "/hostile/short-length":
            self.send("200 OK", b"z" * 10, ["Content-Type: text/plain",
                                              "Content-Length: 99999999999"])
        elif path == "/hostile/to-other-host":
            self.send("302 Found", headers=["Location: http://other.test/hostile/echo"])
        elif path == "/hostile/echo":
            self.send("200 OK", b"echo", ["Content-Type: text/plain"])
        elif path == "/hostile/loop":
            self.send("302 Found", headers=["Location: /hostile/loop"])
        elif path in ("/hostile/ping", "/hostile/pong"):
            other = "/hostile/pong" if path.endswith("ping") else "/hostile/ping"
            self.send("302 Found", headers=["Location: http://%s%s" % (host, other)])
        elif path == "/hostile/reset":
            self.request.sendall(b"HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\n<HTML>cut")
            time.sleep(0.2)
            self.request.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
            self.request.close()
        elif path == "/hostile/names":
            self.send("302 Found", headers=["Location: /hostile/named-body"])
        elif path == "/hostile/after.html":
            self.send("200 OK", SITE[path], ["Content-Type: text/html"])
        elif path == "/hostile/named-body":
            self.send("200 OK", b"body", [
                "Content-Type: text/plain",
                'Content-Disposition: attachment; filename="../../escaped.txt"',
                "Content-Location: /../../escaped.txt"])
        else:
            self.send("404 Not Found")


class Server(socketserver.ThreadingTCPServer):
    daemon_threads = True
    allow_reuse_address = True

    def __init__(self, log_path, pages, silence):
        super().__init__(("127.0.0.1", 0), Handler)
        self.log_path = log_path
        self.pages = pages
        self.silence = silence
        self.lock = threading.Lock()

    def log(self, host, path, raw):
        with self.lock, open(self.log_path, "a", encoding="utf-8") as log:
            log.write(json.dumps({"host": host, "path": path,
                                  "raw": raw.decode("latin-1")}) + "\n")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("log")
    parser.add_argument("--lifetime", type=float, default=600)
    parser.add_argument("--pages", type=int, default=1000)
    parser.add_argument("--silence", type=float, default=30)
    args = parser.parse_args()
    server = Server(args.log, args.pages, args.silence)
    threading.Timer(args.lifetime, server.shutdown).start()
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())

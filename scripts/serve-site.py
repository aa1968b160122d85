#!/usr/bin/env python3
"""Serves the page's folder on 127.0.0.1 as a static host would, with the
HTTP headers of its _headers file (the format of Netlify and Cloudflare
Pages: a path pattern, then its headers indented below it), and its text and
WebAssembly compressed (gzip) for a browser that accepts it, as those hosts
compress them on their own.

    serve-site.py PORT FOLDER
"""
import email.utils
import fnmatch
import functools
import gzip
import http.server
import io
import os
import sys

# What a host compresses: text, and WebAssembly (its code compresses to a third).
COMPRESSED = ("text/", "application/javascript", "application/json", "application/manifest+json",
              "application/wasm", "image/svg+xml")


def read_rules(path):
    rules = []
    if not os.path.exists(path):
        return rules
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            if not line[0].isspace():
                rules.append((line.strip(), []))
            elif rules:
                name, _, value = line.strip().partition(":")
                rules[-1][1].append((name.strip(), value.strip()))
    return rules


@functools.lru_cache(maxsize=64)
def compressed(path, modified):
    # once for each version of a file, as a host keeps what it compressed
    with open(path, "rb") as file:
        return gzip.compress(file.read(), compresslevel=9, mtime=0)


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm"}

    def end_headers(self):
        path = self.path.split("?", 1)[0]
        for pattern, headers in self.server.rules:
            if fnmatch.fnmatchcase(path, pattern):
                for name, value in headers:
                    self.send_header(name, value)
        super().end_headers()

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path) and self.path.split("?", 1)[0].endswith("/"):
            path = os.path.join(path, "index.html")
        kind = self.guess_type(path)
        accepted = "gzip" in self.headers.get("Accept-Encoding", "")
        if not accepted or not os.path.isfile(path) or not kind.startswith(COMPRESSED):
            return super().send_head()
        modified = int(os.stat(path).st_mtime)
        since = self.headers.get("If-Modified-Since")
        if since:
            try:
                if int(email.utils.parsedate_to_datetime(since).timestamp()) >= modified:
                    self.send_response(http.server.HTTPStatus.NOT_MODIFIED)
                    self.end_headers()
                    return None
            except (TypeError, ValueError):
                pass  # a date not understood: the file is sent whole
        body = compressed(path, modified)
        self.send_response(http.server.HTTPStatus.OK)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Last-Modified", self.date_time_string(modified))
        self.end_headers()
        return io.BytesIO(body)

    def log_message(self, *args):
        pass


def main():
    port, folder = int(sys.argv[1]), sys.argv[2]
    handler = functools.partial(Handler, directory=folder)
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        server.rules = read_rules(os.path.join(folder, "_headers"))
        server.serve_forever()


if __name__ == "__main__":
    main()

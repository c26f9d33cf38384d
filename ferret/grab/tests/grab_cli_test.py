#!/usr/bin/env python3
"""ferret-cli grab against the loopback server: the exact request bytes, the URLs crawled for
each follow mode and depth, redirects, conditional requests, Basic credentials, the grab
cache and the queue file afterwards, and every hostile answer of the server.

    grab_cli_test.py COMMAND...     (the ferret-cli to run, with any emulator in front)
"""
import json
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
CLI = []
UNDER_WINE = False
REQUEST_HEAD = ("User-Agent: Cache Ferret 2.0\r\n"
                "Accept: image/gif, image/x-xbitmap, image/jpeg, */*\r\n")


def setUpModule():
    global SERVER, PORT, LOG
    LOG = tempfile.NamedTemporaryFile(prefix="grab-log-", delete=False).name
    try:
        SERVER = subprocess.Popen([sys.executable, os.path.join(HERE, "loopback_server.py"), LOG,
                                   "--lifetime", "900", "--silence", "20"],
                                  stdout=subprocess.PIPE, text=True)
        PORT = int(SERVER.stdout.readline())
    except (OSError, ValueError) as error:
        raise unittest.SkipTest("no loopback server: %s" % error)


def tearDownModule():
    SERVER.terminate()
    SERVER.wait()
    os.unlink(LOG)


class GrabTest(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.TemporaryDirectory(prefix="grab-test-")
        self.cache = os.path.join(self.work.name, "cache")
        open(LOG, "w").close()

    def tearDown(self):
        self.work.cleanup()

    def grab(self, *args, proxy=True, expect=None):
        command = CLI + ["grab", "--cache", self.cache, "--timeout", "2"] + list(args)
        if proxy:
            command += ["--proxy", "127.0.0.1:%d" % PORT]
        result = subprocess.run(command, capture_output=True, text=True, timeout=300)
        if expect is not None:
            self.assertEqual(result.returncode, expect, result.stdout + result.stderr)
        lines = [line for line in result.stdout.replace("\r", "").split("\n") if line]
        outcomes = dict(line.split("\t", 1) for line in lines[:-1])
        return outcomes, lines[-1] if lines else ""

    def requests(self):
        with open(LOG, encoding="utf-8") as log:
            return [json.loads(line) for line in log]

    def listed(self):
        result = subprocess.run(CLI + ["list", os.path.join(self.cache, "fat.sac")],
                                capture_output=True, text=True, timeout=60)
        self.assertEqual(result.returncode, 0, result.stderr)
        rows = [line.split("\t") for line in result.stdout.replace("\r", "").split("\n") if line]
        return {row[0]: row for row in rows}

    def cache_files(self):
        return sorted(os.listdir(self.cache))


class Requests(GrabTest):
    def test_exact_bytes_direct_and_through_a_proxy(self):
        url = "http://127.0.0.1:%d/dir/c.html" % PORT
        self.grab("--url", url, proxy=False, expect=0)
        self.grab("--url", "site.test/dir/c.html", expect=0)
        first, second = self.requests()
        self.assertEqual(first["raw"], "GET /dir/c.html HTTP/1.0\r\n" + REQUEST_HEAD + "\r\n")
        self.assertEqual(second["raw"],
                         "GET http://site.test/dir/c.html HTTP/1.0\r\n" + REQUEST_HEAD + "\r\n")

    def test_conditional_request_and_not_changed(self):
        url = "http://site.test/notmod.html"
        outcomes, _ = self.grab("--url", url, "--load", "if-changed", expect=0)
        self.assertEqual(outcomes, {url: "Complete"})
        self.assertEqual(self.listed()[url][3], "784111777")  # the modified date
        open(LOG, "w").close()
        outcomes, counts = self.grab("--url", url, "--load", "if-changed", expect=1)
        self.assertEqual(outcomes, {url: "Not changed"})
        self.assertEqual(counts, "0 complete, 1 failed")
        self.assertEqual(self.requests()[0]["raw"],
                         "GET %s HTTP/1.0\r\n" % url + REQUEST_HEAD +
                         "If-Modified-Since: Sunday, 06-Nov-94 08:49:37 GMT\r\n\r\n")
        self.assertIn(url, self.listed())

    def test_basic_credentials_from_the_user_list(self):
        users = os.path.join(self.work.name, "users.txt")
        with open(users, "wb") as out:
            out.write(b"Site\thttp://site.test/private/\tann\ts\xe9same\n")
        url = "http://site.test/private/secret.html"
        outcomes, _ = self.grab("--url", url, expect=1)
        self.assertEqual(outcomes, {url: "Unauthorized"})
        self.assertNotIn("Authorization", self.requests()[0]["raw"])
        outcomes, _ = self.grab("--url", url, "--users", users, expect=0)
        self.assertEqual(outcomes, {url: "Complete"})
        self.assertIn("Authorization: Basic YW5uOnPpc2FtZQ==\r\n", self.requests()[-1]["raw"])

    def test_status_texts(self):
        cases = {"http://site.test/missing.html": "Not found",
                 "http://site.test/moved": "Server returned error 301",
                 "http://site.test/redirect": "Complete"}
        args = [arg for url in cases for arg in ("--url", url)]
        outcomes, counts = self.grab(*args, expect=1)
        self.assertEqual(outcomes, cases)
        self.assertEqual(counts, "1 complete, 2 failed")
        # The 302 answer is followed, and the page is kept under the queue entry's URL.
        self.assertEqual([r["path"] for r in self.requests()],
                         ["/missing.html", "/moved", "/redirect", "/dir/moved-here.html"])
        self.assertEqual(list(self.listed()), ["http://site.test/redirect"])
        self.assertEqual(len(self.cache_files()), 2)  # fat.sac and one page

    def test_refused_connection(self):
        with socketless_port() as port:
            url = "http://127.0.0.1:%d/" % port
            outcomes, _ = self.grab("--url", url, proxy=False, expect=1)
        self.assertEqual(outcomes, {url: "Connection refused"})


class Crawling(GrabTest):
    START = "http://site.test/index.html"
    INLINE = {"http://site.test/img/pic.gif"}
    LEVEL1 = {"http://site.test/dir/a.html", "http://site.test/dir/sub/b.html",
              "http://site.test/frames.html", "http://site.test/redirect"}

    def crawled(self, *args):
        outcomes, _ = self.grab("--url", self.START, *args)
        return set(outcomes) - {self.START}

    def test_follow_modes_and_depth(self):
        inline_of_level1 = {"http://site.test/img/a.gif", "http://site.test/dir/refresh.html",
                            "http://site.test/dir/frame1.html"}
        cases = [
            (["--follow", "none"], self.INLINE),
            (["--follow", "one-level"], self.INLINE | self.LEVEL1 | {"http://other.test/o.html"}
             | inline_of_level1),
            (["--follow", "local", "--depth", "1"], self.INLINE | self.LEVEL1 | inline_of_level1),
            (["--follow", "local"], self.INLINE | self.LEVEL1 | inline_of_level1
             | {"http://site.test/dir/c.html"}),
            (["--follow", "all"], self.INLINE | self.LEVEL1 | inline_of_level1
             | {"http://other.test/o.html", "http://site.test/dir/c.html"}),
            (["--follow", "all", "--depth", "0"], self.INLINE),
        ]
        for args, expected in cases:
            with self.subTest(args=args):
                self.assertEqual(self.crawled(*args), expected)

    def test_this_directory_and_below(self):
        outcomes, _ = self.grab("--url", "http://site.test/dir/a.html", "--follow", "below",
                                expect=0)
        self.assertEqual(set(outcomes), {
            "http://site.test/dir/a.html", "http://site.test/dir/sub/b.html",
            "http://site.test/img/a.gif", "http://site.test/dir/c.html",
            "http://site.test/dir/refresh.html"})

    def test_other_schemes_are_never_fetched(self):
        self.grab("--url", self.START, "--follow", "all", "--depth", "1")
        for request in self.requests():
            self.assertTrue(request["raw"].startswith("GET http://"), request["raw"])
            self.assertNotIn("mailto", request["raw"])
            self.assertNotIn("ftp", request["raw"])
            self.assertNotIn("javascript", request["raw"])

    def test_the_queue_file_after_a_crawl_and_the_cache(self):
        queue = os.path.join(self.work.name, "q.qdx")
        with open(queue, "wb") as out:
            out.write(b"Cache-Ferret-queue-index-format-2\r\n"
                      b"http://site.test/dir/a.html\t2\t0\tQueued\t0\r\n"
                      b"http://site.test/missing.html\t1\t2\tQueued\t0\r\n")
        outcomes, counts = self.grab(queue, expect=1)
        self.assertEqual(outcomes["http://site.test/missing.html"], "Not found")
        self.assertEqual(counts, "%d complete, 1 failed" % (len(outcomes) - 1))
        self.assertNotIn("http://other.test/o.html", outcomes)  # local links only
        with open(queue, "rb") as saved:
            lines = saved.read().split(b"\r\n")
        self.assertEqual(lines[0], b"Cache-Ferret-queue-index-format-2")
        self.assertEqual(len(lines), 3)  # the user's kept entry only, and the final empty part
        fields = lines[1].split(b"\t")
        self.assertEqual(fields[:4], [b"http://site.test/dir/a.html", b"2", b"0", b"Complete"])
        listed = self.listed()
        self.assertEqual(set(listed), {url for url, text in outcomes.items() if text == "Complete"})
        self.assertEqual(listed["http://site.test/dir/a.html"][8], "Page")  # the title
        for row in listed.values():
            self.assertRegex(os.path.basename(row[2]), r"^M\d+\.MOZ$")


class Hostile(GrabTest):
    def test_each_hostile_answer_fails_cleanly_and_the_queue_goes_on(self):
        cases = {
            "http://site.test/hostile/endless-header": "Server sent too long a header",
            "http://site.test/hostile/silent": "Server stopped answering",
            "http://site.test/hostile/stall": "Server stopped answering",
            "http://site.test/hostile/drip": "Server stopped answering",
            "http://site.test/hostile/loop": "Too many redirections",
            "http://site.test/hostile/ping": "Too many redirections",
            "http://site.test/hostile/reset": "Network returned error 10054",
            "http://site.test/hostile/lying-length": "Complete",
            "http://site.test/hostile/short-length": "Complete",
            "http://site.test/hostile/names": "Complete",
            "http://site.test/hostile/after.html": "Complete",
        }
        args = [arg for url in cases for arg in ("--url", url)]
        outcomes, counts = self.grab(*args, expect=1)
        reset = "http://site.test/hostile/reset"
        if UNDER_WINE and outcomes.get(reset) == "Complete":
            # Wine's sockets report a reset that follows data as an orderly close, so the
            # client there cannot tell the cut page from a whole one.
            cases[reset] = "Complete"
        self.assertEqual(outcomes, cases)
        failed = sum(text != "Complete" for text in cases.values())
        self.assertEqual(counts, "%d complete, %d failed" % (len(cases) - failed, failed))
        listed = self.listed()
        self.assertEqual(listed["http://site.test/hostile/lying-length"][5], "10000")
        self.assertEqual(listed["http://site.test/hostile/short-length"][5], "10")
        # Bodies went to the cache's own names only; nothing was written beside the cache.
        self.assertEqual(sorted(os.listdir(self.work.name)), ["cache"])
        files = self.cache_files()
        self.assertIn("fat.sac", files)
        self.assertEqual(len(files), 1 + len(cases) - failed)
        for name in files:
            self.assertRegex(name, r"^(fat\.sac|M\d+\.MOZ)$")

    def test_credentials_never_follow_a_redirect_to_another_host(self):
        users = os.path.join(self.work.name, "users.txt")
        with open(users, "w") as out:
            out.write("Site\thttp://site.test/hostile/\tann\tsecret\n")
        journal = os.path.join(self.work.name, "journal.txt")
        url = "http://site.test/hostile/to-other-host"
        outcomes, _ = self.grab("--url", url, "--users", users, "--journal", journal, expect=0)
        self.assertEqual(outcomes, {url: "Complete"})
        first, second = self.requests()
        self.assertEqual((first["host"], second["host"]), ("site.test", "other.test"))
        self.assertIn("Authorization: Basic", first["raw"])
        self.assertNotIn("Authorization", second["raw"])
        with open(journal, "rb") as log:
            text = log.read()
        self.assertIn(b"Recved", text)
        self.assertNotIn(b"Authorization", text)
        self.assertNotIn(b"YW5uOnNlY3JldA", text)


class socketless_port:
    """A loopback port on which nothing listens."""

    def __enter__(self):
        import socket
        self.socket = socket.socket()
        self.socket.bind(("127.0.0.1", 0))
        return self.socket.getsockname()[1]

    def __exit__(self, *exc):
        self.socket.close()


if __name__ == "__main__":
    CLI = sys.argv[1:]
    UNDER_WINE = any(os.path.basename(part) == "wine" for part in CLI[:-1])
    del sys.argv[1:]
    unittest.main(verbosity=2)

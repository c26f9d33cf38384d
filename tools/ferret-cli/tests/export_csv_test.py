#!/usr/bin/env python3
"""ferret-cli export, read back by Python's csv module: every row has eight fields whatever
the URLs and titles hold, the fields come back as they were, and ordinary rows keep the
plain line format.

    export_csv_test.py FERRET-CLI"""
import csv
import os
import subprocess
import sys
import tempfile

ENTRIES = [  # URL, title
    ("http://a.example/plain.htm", "Plain title"),
    ("http://c.example/a,b.html?x=1,2", "Plain title"),
    ("http://c.example/title.htm", "Commas, kept"),
    ('http://c.example/q"x".htm', 'Say "hi" twice'),
    ("http://c.example/both.htm", 'A, "both" here'),
]


def main():
    cli = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        lines = ["Cache-Ferret-dump-index-format-3"]
        for number, (url, title) in enumerate(ENTRIES):
            name = "F%d.HTM" % number
            with open(os.path.join(folder, name), "w") as page:
                page.write("<title>%s</title>" % title)
            lines.append("0\t4\t%s\t%s\t900000000\t900000000\t%d\t-1\t-1\t%s" % (name, url, 10 + number, title))
        index = os.path.join(folder, "TEST.IDX")
        with open(index, "w", newline="") as out:
            out.write("\r\n".join(lines) + "\r\n")
        exported = os.path.join(folder, "export.csv")
        subprocess.run([cli, "export", index, exported], check=True)

        with open(exported, newline="", encoding="latin-1") as text:
            raw = text.read()
        rows = list(csv.reader(raw.splitlines(keepends=True)))
        failures = []
        if len(rows) != len(ENTRIES):
            failures.append("%d rows for %d entries" % (len(rows), len(ENTRIES)))
        for number, (row, (url, title)) in enumerate(zip(rows, ENTRIES)):
            if len(row) != 8:
                failures.append("row %d has %d fields: %r" % (number, len(row), row))
                continue
            if (row[0], row[1], row[6], row[7]) != (url, "F%d.HTM" % number, str(10 + number), "'%s'" % title):
                failures.append("row %d reads back as %r" % (number, row))
        if '"' in raw.splitlines()[0]:
            failures.append("an ordinary row is quoted: %r" % raw.splitlines()[0])
        for failure in failures:
            print(failure)
        sys.exit(1 if failures else 0)


main()

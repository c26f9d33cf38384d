#!/usr/bin/env python3
"""Checks a help project (.hhp) and its pages: every file of the folder is listed, every
link, picture, contents and index entry leads to a file that exists, every context of the
map has a page; with --chm, that the compiled help holds every listed file.

Prints one line per fault and exits 1 when there is any."""
import argparse
import html.parser
import pathlib
import re
import sys


class Links(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.targets = []

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        for key in ("href", "src"):
            if attrs.get(key):
                self.targets.append(attrs[key])
        if tag == "param" and (attrs.get("name") or "").lower() == "local":
            self.targets.append(attrs.get("value") or "")


def local_target(target):
    if re.match(r"^[a-z][a-z0-9+.-]*:", target, re.I) or target.startswith("#"):
        return None
    return target.split("#")[0].split("?")[0]


def read_project(path):
    sections, current = {}, None
    for raw in path.read_text(encoding="latin-1").splitlines():
        line = raw.strip()
        if not line or line.startswith(";"):
            continue
        if line.startswith("[") and line.endswith("]"):
            current = sections.setdefault(line[1:-1], [])
        elif current is not None:
            current.append(line)
    return sections


def check(project_path, chm_path):
    faults = []
    folder = project_path.parent
    sections = read_project(project_path)
    options = dict(l.split("=", 1) for l in sections.get("OPTIONS", []) if "=" in l)
    listed = set(sections.get("FILES", []))
    on_disk = {p.name for p in folder.iterdir()
               if p.is_file() and p.suffix.lower() in (".html", ".htm", ".css", ".png", ".gif", ".jpg")}
    for name in sorted(on_disk - listed):
        faults.append(f"{name}: in the folder but not in [FILES]")
    for name in sorted(listed - on_disk):
        faults.append(f"{name}: in [FILES] but not in the folder")
    for key in ("Contents file", "Index file", "Default topic"):
        if not (folder / options.get(key, "")).is_file():
            faults.append(f"{project_path.name}: {key} '{options.get(key)}' does not exist")

    for page in sorted(p for p in folder.iterdir() if p.suffix.lower() in (".html", ".hhc", ".hhk")):
        links = Links()
        links.feed(page.read_text(encoding="latin-1"))
        for target in links.targets:
            local = local_target(target)
            if local is not None and not (folder / local).is_file():
                faults.append(f"{page.name}: links to '{target}', which does not exist")

    numbers = {}
    for line in sections.get("MAP", []):
        name, _, value = line.partition("=")
        try:
            numbers[name.strip()] = int(value.strip(), 0)
        except ValueError:
            faults.append(f"[MAP] {line}: not NAME=number")
    aliases = dict(l.split("=", 1) for l in sections.get("ALIAS", []) if "=" in l)
    for name in numbers:
        page = aliases.get(name)
        if page is None:
            faults.append(f"[MAP] {name}: no page in [ALIAS]")
        elif not (folder / page).is_file():
            faults.append(f"[ALIAS] {name}: page '{page}' does not exist")
    for name in aliases:
        if name not in numbers:
            faults.append(f"[ALIAS] {name}: no number in [MAP]")

    if chm_path is not None:
        data = chm_path.read_bytes()
        if not data.startswith(b"ITSF"):
            faults.append(f"{chm_path.name}: not a compiled help file")
        for name in sorted(listed):
            if ("/" + name).encode() not in data:
                faults.append(f"{chm_path.name}: does not hold {name}")
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("project", type=pathlib.Path)
    parser.add_argument("--chm", type=pathlib.Path)
    args = parser.parse_args()
    faults = check(args.project, args.chm)
    for fault in faults:
        print(fault)
    print(f"{args.project.name}: {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

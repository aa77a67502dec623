#!/usr/bin/env python3
"""Checks the documents that lie beside the program: the help as HTML pages
and the product page.

    check_documents.py DOC_DIR SOURCE_HELP_DIR VERSION WITH_AME

DOC_DIR holds nuklidor.html and html/; SOURCE_HELP_DIR is res/help, whose
pages the HTML help must hold unchanged; WITH_AME is 1 when the tree carries
the atomic-mass data, which the product page must then cite. Exits with 0
when every check passes.
"""

import filecmp
import html.parser
import os
import sys
import urllib.parse


class Links(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.targets = []

    def handle_starttag(self, tag, attrs):
        for name, value in attrs:
            if name in ("href", "src") and value:
                self.targets.append(value)


def local_targets(path):
    parser = Links()
    with open(path, encoding="utf-8") as page:
        parser.feed(page.read())
    for target in parser.targets:
        parts = urllib.parse.urlsplit(target)
        if parts.scheme or parts.netloc:
            yield target, None  # an address outside: named, never loaded
        elif parts.path:
            yield target, os.path.normpath(os.path.join(os.path.dirname(path), parts.path))


def main():
    doc_dir, source_dir, version, with_ame = sys.argv[1:5]
    failures = []
    html_dir = os.path.join(doc_dir, "html")

    # One source, two outputs: every page and the style sheet, byte for byte.
    for root, _, files in os.walk(source_dir):
        for name in files:
            if not name.endswith((".html", ".css")):
                continue
            source = os.path.join(root, name)
            copy = os.path.join(html_dir, os.path.relpath(source, source_dir))
            if not os.path.isfile(copy) or not filecmp.cmp(source, copy, shallow=False):
                failures.append(f"{copy}: missing or not the same as {source}")

    pages = [os.path.join(doc_dir, "nuklidor.html")]
    for root, _, files in os.walk(html_dir):
        pages += [os.path.join(root, name) for name in files if name.endswith(".html")]
    for page in pages:
        for target, local in local_targets(page):
            if local is None:
                failures.append(f"{page}: loads or links an outside address {target}")
            elif not os.path.exists(local):
                failures.append(f"{page}: broken link {target}")

    with open(pages[0], encoding="utf-8") as page:
        text = page.read()
    wanted = [f"版本号Version：{version}", "html/index.html", "Nuklidor.chm", "E = m&middot;c"]
    citations = ["Chinese Physics C 45, 030002 (2021)", "Chinese Physics C 45, 030003 (2021)"]
    wanted += citations if with_ame == "1" else []
    failures += [f"{pages[0]}: does not say {phrase!r}" for phrase in wanted if phrase not in text]
    if with_ame != "1":
        failures += [f"{pages[0]}: cites data the tree does not hold" for c in citations if c in text]

    for failure in failures:
        print(failure)
    print(f"{len(pages)} pages checked, {len(failures)} problems")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

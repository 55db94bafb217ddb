#!/usr/bin/env python3
"""Applies the renames of tools/renames.tsv to the source tree.

Each row of the table is `old<TAB>new[<TAB>paths]`:
  - a name row renames every whole-token `old` (letters, digits and '_'
    around it end the token) in the tracked sources, tests, tools, benches
    and folder READMEs; `paths` (space-separated, a folder ending in '/'
    covers its files) limits it to those files;
  - a file row (`old` and `new` are paths ending in .h or .cpp) moves the
    file with `git mv` and rewrites its includes.
Blank lines and lines starting with '#' are comments. A row whose `old`
is no longer found changes nothing, so the script can run again on a tree
where some or all rows were applied. The top-level README.md and
docs/seams.md are left as they are (their text is merged by hand), and so
are the tables (tools/renames*.tsv) and this script.

usage: tools/rename_names.py [--table FILE] [--check] [TREE]
  --check  lists the rows that would still change something and exits 1
           when there is one, changing nothing.
"""
import argparse
import os
import re
import subprocess
import sys

SOURCE_SUFFIXES = (".h", ".cpp", ".md", ".txt", ".cmake", ".py", ".lua", ".in")
LEFT_ALONE = {"README.md", "docs/seams.md", "tools/rename_names.py"}


def left_alone(path):
    name = os.path.basename(path)
    return path in LEFT_ALONE or (os.path.dirname(path) == "tools" and name.startswith("renames")
                                  and name.endswith(".tsv"))


def tracked_files(tree):
    out = subprocess.run(["git", "ls-files"], cwd=tree, capture_output=True, text=True, check=True).stdout
    files = []
    for path in out.splitlines():
        if left_alone(path) or not path.endswith(SOURCE_SUFFIXES):
            continue
        if path.startswith((".", "build/")) or not os.path.isfile(os.path.join(tree, path)):
            continue
        files.append(path)
    return files


def read_table(path):
    rows = []
    with open(path, encoding="utf-8") as table:
        for number, line in enumerate(table, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            fields = line.split("\t")
            if len(fields) < 2 or not fields[0] or not fields[1]:
                sys.exit(f"{path}:{number}: a row is `old<TAB>new[<TAB>paths]`: {line!r}")
            paths = fields[2].split() if len(fields) > 2 else []
            rows.append((number, fields[0].strip(), fields[1].strip(), paths))
    return rows


def in_scope(path, paths):
    if not paths:
        return True
    return any(path == p or (p.endswith("/") and path.startswith(p)) for p in paths)


def is_file_row(old, new):
    return old.endswith((".h", ".cpp")) and new.endswith((".h", ".cpp")) and "/" in old


def token_pattern(name):
    return re.compile(r"(?<![A-Za-z0-9_])" + re.escape(name) + r"(?![A-Za-z0-9_])")


def main():
    for arg in sys.argv[1:]:
        if arg in ("--help", "-h"):
            print(__doc__)
            sys.exit(2)
        if arg.startswith("-") and arg.split("=")[0] not in ("--table", "--check"):
            print("rename_names.py: unknown option " + arg, file=sys.stderr)
            print(__doc__, file=sys.stderr)
            sys.exit(2)
    parser = argparse.ArgumentParser(description="Applies tools/renames.tsv to the tree.", add_help=False)
    parser.add_argument("--table", default=None)
    parser.add_argument("--check", action="store_true")
    parser.add_argument("tree", nargs="?", default=".")
    args = parser.parse_args()
    tree = os.path.abspath(args.tree)
    table = args.table or os.path.join(tree, "tools", "renames.tsv")
    rows = read_table(table)
    texts = {}

    def text_of(path):
        if path not in texts:
            with open(os.path.join(tree, path), encoding="utf-8", errors="surrogateescape") as f:
                texts[path] = f.read()
        return texts[path]

    files = tracked_files(tree)
    pending = []
    changed = set()
    for number, old, new, paths in rows:
        if is_file_row(old, new):
            # The move, unless it was made; then the paths that still name
            # the old file.
            if os.path.exists(os.path.join(tree, old)):
                pending.append(f"{number}: move {old} -> {new}")
                if not args.check:
                    subprocess.run(["git", "mv", old, new], cwd=tree, check=True)
                    files = [new if f == old else f for f in files]
                    if old in texts:
                        texts[new] = texts.pop(old)
                    if old in changed:
                        changed.discard(old)
                        changed.add(new)
            path_pattern = token_pattern(old)
            hits = 0
            for path in files:
                text = text_of(path)
                if old not in text:
                    continue
                replaced, count = path_pattern.subn(new, text)
                if count:
                    hits += count
                    if not args.check:
                        texts[path] = replaced
                        changed.add(path)
            if hits:
                pending.append(f"{number}: {old} -> {new} in {hits} paths")
            continue
        pattern = token_pattern(old)
        new_pattern = token_pattern(new)
        # A file that holds both names would merge two things into one (a
        # member and the parameter that sets it): the row waits for a hand.
        clashes = [path for path in files if in_scope(path, paths) and old in text_of(path)
                   and pattern.search(text_of(path)) and new_pattern.search(text_of(path))]
        if clashes:
            print(f"{number}: {old} -> {new} left: both names in {' '.join(clashes)}", file=sys.stderr)
            continue
        hits = 0
        for path in files:
            if not in_scope(path, paths):
                continue
            text = text_of(path)
            if old not in text:
                continue
            replaced, count = pattern.subn(new, text)
            if count:
                hits += count
                if not args.check:
                    texts[path] = replaced
                    changed.add(path)
        if hits:
            pending.append(f"{number}: {old} -> {new} ({hits})")
    if args.check:
        for line in pending:
            print(line)
        return 1 if pending else 0
    for path in sorted(changed):
        with open(os.path.join(tree, path), "w", encoding="utf-8", errors="surrogateescape") as f:
            f.write(texts[path])
    for line in pending:
        print(line)
    print(f"{len(pending)} rows applied, {len(changed)} files changed")
    return 0


if __name__ == "__main__":
    sys.exit(main())

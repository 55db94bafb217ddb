#!/usr/bin/env bash
# Splits the named texture numbers of assets/BitmapIds.h into one header per
# family (the "==== ... ====" sections: assets/BitmapIds<Family>.h) and
# points every .cpp that includes assets/BitmapIds.h at the family headers
# of the names it uses, so a new texture number recompiles the sources of its
# family alone. assets/BitmapIds.h stays, including every family, for the
# headers (their includers may use the names they bring) and the sources
# that use a name no family holds (or none at all). Safe to run
# again, for example after merging new sources or new numbers into
# assets/BitmapIds.h: numbers found there move into their family's header.
# Prints what it moved.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/answer_usage.sh" "$0" "$@"
cd "$(dirname "$0")/.."
python3 - <<'PY'
import os, re, subprocess, sys

# Each family's section title in assets/BitmapIds.h and its header's name.
FAMILIES = [
    ("OpenGL backend and drawing utilities", "Graphics"),
    ("Textures, models and data-file cipher", "Textures"),
    ("Asset loading and game data tables", "Loading"),
    ("Terrain and world objects", "Terrain"),
    ("Characters and animation", "Characters"),
    ("Effects", "Effects"),
    ("Particles, joints and sprites", "Particles"),
    ("World maps and world dispatch", "WorldMaps"),
    ("Event and special maps", "EventMaps"),
    ("Item texts, tooltips, custom features and admin tool", "ItemTexts"),
    ("New feature windows", "FeatureWindows"),
]
TITLES = dict(FAMILIES)
MAIN = "assets/BitmapIds.h"
DEFINITION = re.compile(r"^inline constexpr int32_t (BITMAP_\w+) = ")
SECTION = re.compile(r"^// ==== (.+?) =+$")

def family_path(suffix):
    return f"assets/BitmapIds{suffix}.h"

def family_header(title, body):
    return ("// The named texture numbers of the family \"%s\" (see assets/BitmapIds.h).\n"
            "#pragma once\n\n#include <cstdint>\n\nnamespace qx::assets {\n\n%s\n}  // namespace qx::assets\n"
            % (title, body.strip("\n") + "\n"))

def read(path):
    with open(path) as f:
        return f.read()

def write(path, text):
    with open(path, "w") as f:
        f.write(text)

# 1. Numbers still defined in assets/BitmapIds.h move into their family's header.
lines = read(MAIN).split("\n")
moved = {}
current = None
keep = []
for line in lines:
    m = SECTION.match(line)
    if m:
        current = m.group(1)
        if current not in TITLES:
            sys.exit(f"narrow_bitmap_id_includes: {MAIN} has a family the script does not know: {current}")
        moved.setdefault(current, [])
    elif line.startswith("}  // namespace"):
        current = None
        keep.append(line)
    elif current is not None:
        moved[current].append(line)
    else:
        keep.append(line)
count = 0
for title, body in moved.items():
    if not any(DEFINITION.match(l) for l in body):
        continue
    path = family_path(TITLES[title])
    text = "\n".join(body)
    if os.path.exists(path):
        old = read(path)
        end = old.rindex("}  // namespace qx::assets")
        write(path, old[:end].rstrip("\n") + "\n\n" + text.strip("\n") + "\n\n" + old[end:])
    else:
        write(path, family_header(title, text))
    count += sum(1 for l in body if DEFINITION.match(l))
if count:
    head = []
    for line in keep:
        if line.startswith("namespace qx::assets") or line.startswith("}  // namespace"):
            continue
        head.append(line)
    text = "\n".join(head).rstrip("\n")
    text = re.sub(r"\n#include <cstdint>\n", "\n", text)
    includes = "\n".join(f'#include "{family_path(s)}"' for s in sorted(s for _, s in FAMILIES))
    note = ("// Every family's header follows (assets/BitmapIds<Family>.h); a source\n"
            "// includes the families of the names it uses, so a new number recompiles\n"
            "// the sources of its family alone.\n")
    text = re.sub(r"\n{3,}", "\n\n", text).rstrip("\n") + "\n\n" + note + includes + "\n"
    write(MAIN, text)
    print(f"narrow_bitmap_id_includes: {count} numbers moved into the family headers")

# 2. Every name's family.
family_of = {}
for _, suffix in FAMILIES:
    path = family_path(suffix)
    if not os.path.exists(path):
        continue
    for line in read(path).split("\n"):
        m = DEFINITION.match(line)
        if m:
            family_of[m.group(1)] = path

# 3. Sources including assets/BitmapIds.h take the family headers of their names.
family_paths = {family_path(s) for _, s in FAMILIES}
narrowed = 0
sources = subprocess.run(["git", "ls-files", "*.cpp", "*.h", "*.inc"], check=True, capture_output=True, text=True).stdout.split()
for source in sources:
    # A header's includers may use names it brings: only sources move.
    if not source.endswith(".cpp") or not os.path.exists(source):
        continue
    text = read(source)
    include = '#include "assets/BitmapIds.h"'
    if include not in text:
        continue
    names = set(re.findall(r"\bBITMAP_\w+", text))
    if not names or any(n not in family_of for n in names):
        continue
    headers = sorted({family_of[n] for n in names})
    already = [h for h in headers if f'#include "{h}"' in text]
    wanted = "\n".join(f'#include "{h}"' for h in headers if h not in already)
    text = text.replace(include + "\n", wanted + "\n" if wanted else "", 1)
    write(source, text)
    narrowed += 1
print(f"narrow_bitmap_id_includes: {narrowed} sources now include the family headers of their texture numbers")
PY

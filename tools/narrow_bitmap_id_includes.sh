#!/usr/bin/env bash
# Splits the named texture numbers of assets/BitmapIds.h into one header per
# family (the "==== ... ====" sections: assets/BitmapIds<Family>.h), makes
# every source and header that uses texture numbers include the family
# headers of the names it uses, and points every file that includes
# assets/BitmapIds.h at those family headers instead (none when it uses no
# name: a header that included the table for its includers no longer
# does), so a new texture number recompiles the files of its family alone.
# Names in comments and string literals do not count, nor those a file
# defines for itself (a floor below assets/ does). assets/BitmapIds.h
# stays, including every family, so code written against it still builds.
# Safe to run again, for example after merging new sources or new numbers
# into assets/BitmapIds.h: numbers found there move into their family's
# header. Prints what it moved.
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

# 3. Every file that uses texture numbers includes the family headers of the
#    numbers it uses; one that includes assets/BitmapIds.h takes them in its
#    place, so a header includes the whole table only when it uses every
#    family. Names in comments and string literals do not count.
CODE = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)
INCLUDE = re.compile(r'^#include "([^"]+)"')

# A floor below assets/ that cannot include the table defines the few numbers
# it needs itself (graphics/QuadPrimitives.h): those names stay its own.
OWN = re.compile(r"^\s*(?:inline\s+)?(?:static\s+)?constexpr\s+\w+\s+(BITMAP_\w+)\s*=|^\s*#\s*define\s+(BITMAP_\w+)", re.M)
local_names = set()
for source in subprocess.run(["git", "ls-files", "*.cpp", "*.h", "*.inc"], check=True, capture_output=True,
                             text=True).stdout.split():
    if source != MAIN and not source.startswith("assets/BitmapIds") and os.path.exists(source):
        local_names.update(a or b for a, b in OWN.findall(read(source)))

def used_families(text):
    names = set(re.findall(r"\bBITMAP_\w+", CODE.sub(" ", text))) - local_names
    return sorted({family_of[n] for n in names if n in family_of})

def add_includes(source, lines, headers):
    """Inserts the include lines in sorted place in the file's last block of
    project includes at the top level (not the .cpp's own header alone), or
    in a block of their own after its last include."""
    own = os.path.splitext(source)[0] + ".h"
    blocks = []
    depth = 0
    for i, line in enumerate(lines):
        if re.match(r"^\s*#\s*if", line):
            depth += 1
        elif re.match(r"^\s*#\s*endif", line):
            depth -= 1
        elif depth == 0 and INCLUDE.match(line):
            if blocks and blocks[-1][1] == i:
                blocks[-1][1] = i + 1
            else:
                blocks.append([i, i + 1])
    blocks = [b for b in blocks if [INCLUDE.match(l).group(1) for l in lines[b[0]:b[1]]] != [own]]
    if blocks:
        first, last = blocks[-1]
        for header in headers:
            line = f'#include "{header}"'
            at = last
            for i in range(first, last):
                if INCLUDE.match(lines[i]).group(1) > header:
                    at = i
                    break
            lines.insert(at, line)
            last += 1
        return
    anchors = [i for i, l in enumerate(lines) if re.match(r"^\s*#\s*(include|pragma once)", l)]
    at = anchors[-1] + 1 if anchors else 0
    lines[at:at] = [""] + [f'#include "{h}"' for h in headers]

family_paths = {family_path(s) for _, s in FAMILIES}
umbrella = f'#include "{MAIN}"'
narrowed = 0
completed = 0
sources = subprocess.run(["git", "ls-files", "*.cpp", "*.h", "*.inc"], check=True, capture_output=True, text=True).stdout.split()
for source in sources:
    if source == MAIN or source in family_paths or not os.path.exists(source):
        continue
    text = read(source)
    lines = text.split("\n")
    wanted = used_families(text)
    included = {m.group(1) for m in map(INCLUDE.match, lines) if m}
    missing = [h for h in wanted if h not in included]
    if MAIN in included:
        at = lines.index(umbrella)
        lines[at:at + 1] = [f'#include "{h}"' for h in missing]
        narrowed += 1
    elif missing:
        add_includes(source, lines, missing)
        completed += 1
    else:
        continue
    write(source, "\n".join(lines))
print(f"narrow_bitmap_id_includes: {narrowed} files include the family headers of their texture numbers "
      f"in place of {MAIN}; {completed} more include the families they use")
PY

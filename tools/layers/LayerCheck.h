// The layer check: reads the quoted includes of every source of the client
// and of tools/, maps each source and each included header to its floor and
// lists the includes that point up a floor. A file's folder is its floor:
// every top-level folder of the client is one floor, and its subfolders
// share it. tools/ stands above the roof (a tool
// may include any floor and the tools' own writers), and tests/ above tools/:
// no source that the check reads may include the tests.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace qx::layers {

// One part of a floor: its folder, which a report prints, and the floor's
// height (parts of the same height are sideways to each other).
struct FloorPart {
  const char* name;
  int level;
};

// The top-level folders whose sources the check reads, in floor order
// (tools/ last).
const std::vector<std::string>& ClientFolders();

// The part of a '/'-separated tree path ("graphics/GL.h"): the floor of the
// deepest floor folder that holds it, the tests' part for tests/; null when
// the path lies outside them.
const FloorPart* PartOf(std::string_view path);

// One quoted include of a source text.
struct IncludeLine {
  int line = 0;
  std::string path;
};

// The `#include "..."` lines of a source text; includes inside comments,
// string literals and raw string literals are not includes.
std::vector<IncludeLine> ReadQuotedIncludes(std::string_view text);

// One include that points up.
struct UpwardInclude {
  std::string file;  // tree path of the including source
  int line = 0;
  std::string header;  // as the include names it
  const FloorPart* from = nullptr;
  const FloorPart* to = nullptr;
};

struct LayerReport {
  std::vector<UpwardInclude> upward;
  // Sources that cannot be read; the check cannot be trusted while any
  // remains.
  std::vector<std::string> problems;
};

// Checks every .h and .cpp of the client's folders and tools/ under root, in
// path order.
LayerReport CheckLayers(const std::filesystem::path& root);

// The command line of tools/check_layers (arguments without the program
// name): prints the upward includes, a count per floor pair and the total to
// out, and returns 1 when any remains (0 with --report), 2 on bad usage or
// unreadable sources.
int RunCheckLayers(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace qx::layers

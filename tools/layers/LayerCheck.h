// The layer check: reads the quoted includes of every client source, maps
// each source and each included header to its floor and lists the includes
// that point up a floor. The floors below are fixed; which app/ files form
// the roof and which graphics/ files form the model renderer is read from
// app/CMakeLists.txt (roof_names) and graphics/CMakeLists.txt
// (renderer_names), so each list has one home.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace qx::layers {

// One part of a floor: the name a report prints and the floor's height
// (parts of the same height are sideways to each other).
struct FloorPart {
  const char* name;
  int level;
};

// The folders whose sources the check reads, in floor order.
const std::vector<std::string>& ClientFolders();

// Which floor every path of the tree belongs to.
class LayerMap {
 public:
  // app/ stems (path below app/ without extension) of the roof.
  std::set<std::string> roofNames;
  // graphics/ stems of the model renderer and crowds.
  std::set<std::string> rendererNames;

  // The part of a '/'-separated tree path ("graphics/GL.h"); null when the
  // path lies outside the client's folders. A file's .h and .cpp share it.
  const FloorPart* PartOf(std::string_view path) const;
};

// Reads the roof and renderer lists of the tree. The roof is roof_names plus
// the sources of app/'s executables (the entry point is above the boot it
// calls). False with a message naming the file when a file or list is
// missing.
bool ReadLayerMap(const std::filesystem::path& root, LayerMap& map, std::string& error);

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
  // Problems of the floor lists themselves (a name no source has); the check
  // cannot be trusted while any remains.
  std::vector<std::string> problems;
};

// Checks every .h and .cpp of the client's folders under root, in path order.
LayerReport CheckLayers(const std::filesystem::path& root, const LayerMap& map);

// The command line of tools/check_layers (arguments without the program
// name): prints the upward includes, a count per floor pair and the total to
// out, and returns 1 when any remains (0 with --report), 2 on bad usage or
// floor lists.
int RunCheckLayers(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace qx::layers

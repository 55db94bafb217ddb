// The layer check: reads the quoted includes of every source of the client
// and of tools/, maps each source and each included header to its floor and
// lists the includes that point up a floor. It also lists the operating
// system's headers included outside the folders that may talk to the system,
// and the namespaces a folder defines names in that are not its own. A file's folder is its floor:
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

// A source text read once: its quoted and its angled includes, and its code
// with comments, literals and directives blanked (line breaks kept).
struct ScannedSource {
  std::vector<IncludeLine> quoted;
  std::vector<IncludeLine> angled;
  std::string code;
};
ScannedSource ScanSource(std::string_view text);

// True for a header of the operating system (POSIX, SDL, X11, GLX); the C
// and C++ standard headers are not.
bool IsSystemHeader(std::string_view header);

// True when sources of the folder may include the operating system's
// headers: platform/ and the few folders the architecture names.
bool MayTalkToTheSystem(std::string_view folder);

// A namespace block at file scope that defines something (holds a brace or
// an initialiser); blocks of declarations only are left out, since any
// folder may name what another declares.
struct NamespaceBlock {
  int line = 0;
  std::string name;  // "qx::world"
};
std::vector<NamespaceBlock> ReadDefiningNamespaces(std::string_view code);

// True when the folder ("world", or a subfolder with namespaces of its own
// such as "html/rml") may define names in the namespace: the namespace's
// longest listed prefix (on whole "::" parts) is one of the folder's own. A
// namespace no folder lists passes.
bool IsFoldersNamespace(std::string_view folder, std::string_view name);

// One include that points up.
struct UpwardInclude {
  std::string file;  // tree path of the including source
  int line = 0;
  std::string header;  // as the include names it
  const FloorPart* from = nullptr;
  const FloorPart* to = nullptr;
};

// An include of the operating system's, or a namespace of another folder.
struct OutOfPlace {
  std::string file;
  int line = 0;
  std::string what;  // the header or the namespace
};

struct LayerReport {
  std::vector<UpwardInclude> upward;
  std::vector<OutOfPlace> systemHeaders;
  std::vector<OutOfPlace> foreignNamespaces;
  // Sources that cannot be read; the check cannot be trusted while any
  // remains.
  std::vector<std::string> problems;
};

// Checks every .h and .cpp of the client's folders and tools/ under root, in
// path order.
LayerReport CheckLayers(const std::filesystem::path& root);

// The command line of tools/check_layers (arguments without the program
// name): prints the upward includes, a count per floor pair and the total to
// out, then any system header out of place and any foreign namespace with
// their totals, and returns 1 when any remains (0 with --report), 2 on bad
// usage or unreadable sources.
int RunCheckLayers(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace qx::layers

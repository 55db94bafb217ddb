#include "tools/layers/LayerCheck.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <system_error>
#include <utility>

namespace qx::layers {
namespace fs = std::filesystem;

namespace {

// ---- The floors, from the ground ------------------------------------------

// Every folder whose sources the check reads, with its floor's height; its
// subfolders share its floor.
constexpr FloorPart kFloorFolders[] = {
    {"platform", 0},
    {"app", 1},  // the shell services
    {"graphics", 2},
    {"assets", 3},
    {"renderer", 4},
    {"text", 4},
    {"audio", 4},
    {"world", 5},
    {"net", 6},
    {"ui", 7},
    {"html", 8},  // with its RML engine, html/rml/
    {"framework", 8},
    {"script", 8},
    {"answers", 9},  // the dispatcher and the receive handlers
    {"game", 10},
    {"scenes", 11},
    {"updater", 11},
    {"main", 12},  // the roof: the boot and the entry point
    {"tools", 13},  // may include every floor and its own writers, never tests/
};

// The tests may include everything, tools/ among it; nothing includes them.
// Their sources are not read.
constexpr FloorPart kTests{"tests", 14};

// ---- Talking to the system ---------------------------------------------------

// The headers of the operating system, by name and by folder.
constexpr std::string_view kSystemHeaders[] = {
    "unistd.h", "fcntl.h",   "dirent.h", "pthread.h",  "dlfcn.h",  "netdb.h",  "poll.h",      "signal.h",
    "csignal",  "spawn.h",   "sched.h",  "execinfo.h", "link.h",   "ucontext.h", "termios.h", "pwd.h",
    "grp.h",    "syslog.h",  "ifaddrs.h", "langinfo.h", "semaphore.h", "iconv.h", "libgen.h", "utime.h",
    "ftw.h",    "glob.h",    "fnmatch.h", "GL/glx.h",
};
constexpr std::string_view kSystemHeaderFolders[] = {"sys/", "arpa/", "netinet/", "net/", "linux/", "X11/", "EGL/",
                                                     "SDL"};

// platform/ wraps the system for everyone; the others own a system task of
// their own: the shell its crash reporter, exit diagnostics and clock; net/
// its sockets and the shop's file downloads; updater/ its file staging and
// helper process; the roof the start-up services. tools/ are no client.
constexpr std::string_view kSystemFolders[] = {"platform", "app", "net", "updater", "main", "tools"};

// ---- Namespaces ------------------------------------------------------------

struct FolderNamespace {
  const char* folder;
  const char* name;
};

// The namespaces each folder defines its names in; a subfolder listed here
// (html/rml/, the RML engine) has its own and only those. Some are shared: the
// renderer draws in the device's qx::client::graphics, the answers answer in
// net/'s qx::network, and qx::client and qx::startup belong to the shell, the
// roof and what they hand down.
constexpr FolderNamespace kFolderNamespaces[] = {
    {"platform", "qx::client::platform"}, {"platform", "qx::client::data"}, {"platform", "qx::client::log"},
    {"platform", "qx::client"},
    {"app", "qx::client"}, {"app", "qx::clientconfig"}, {"app", "qx::client::runtime"}, {"app", "qx::startup"},
    {"app", "sprig"},
    {"graphics", "qx::client::graphics"}, {"graphics", "qx::gl"}, {"graphics", "qx::glmodel"},
    {"assets", "qx::assets"},
    {"renderer", "qx::client::graphics"},
    {"text", "qx::text"},
    {"audio", "qx::audio"}, {"audio", "qx::video"},
    {"world", "qx::world"},
    {"net", "qx::network"},
    {"ui", "qx::ui"},
    {"html", "qxrml"}, {"html", "qx::html"}, {"html/rml", "qx::rml"},
    {"framework", "qx::framework"},
    {"script", "qx::script"},
    {"answers", "qx::network"},
    {"game", "qx::game"},
    {"scenes", "qx::scenes"},
    {"updater", "qx::updater"},
    {"main", "qx::client"}, {"main", "qx::startup"},
    {"tools", "qx::test"}, {"tools", "qx::demo"}, {"tools", "qx::sample"}, {"tools", "qx::tools"},
    {"tools", "qx::layers"},
};

// True when prefix is name or its leading "::" parts.
bool IsNamespacePrefix(std::string_view prefix, std::string_view name) {
  return name == prefix || (name.starts_with(prefix) && name.substr(prefix.size()).starts_with("::"));
}

bool ReadTextFile(const fs::path& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    return false;
  }
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

// ---- Reading includes ------------------------------------------------------

bool IsIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

bool IsRawStringPrefix(std::string_view prefix) {
  return prefix == "R" || prefix == "u8R" || prefix == "uR" || prefix == "UR" || prefix == "LR";
}

// ---- Walking the tree ------------------------------------------------------

std::vector<std::string> ClientSources(const fs::path& root) {
  std::vector<std::string> files;
  for (const std::string& folder : ClientFolders()) {
    std::error_code ec;
    if (!fs::is_directory(root / folder, ec)) {
      continue;
    }
    for (fs::recursive_directory_iterator it(root / folder, ec), end; !ec && it != end; it.increment(ec)) {
      if (!it->is_regular_file(ec)) {
        continue;
      }
      const std::string extension = it->path().extension().string();
      if (extension == ".h" || extension == ".cpp") {
        files.push_back(it->path().lexically_relative(root).generic_string());
      }
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

// The tree path an include names: the include root is the tree root; a
// path that is not found there is tried beside the including file.
std::string ResolveInclude(const fs::path& root, const std::string& file, const std::string& include) {
  const std::string fromRoot = fs::path(include).lexically_normal().generic_string();
  if (PartOf(fromRoot) != nullptr) {
    return fromRoot;
  }
  const fs::path beside = (fs::path(file).parent_path() / include).lexically_normal();
  std::error_code ec;
  if (fs::exists(root / beside, ec)) {
    return beside.generic_string();
  }
  return fromRoot;
}

const char kUsage[] =
    "usage: check_layers [--report] [SOURCE_TREE]\n"
    "Lists every include of the client's and the tools' sources that points\n"
    "up a floor and fails when any remains. SOURCE_TREE defaults to the working\n"
    "directory; --report lists them and exits 0.\n";

// The top-level folder of a tree path.
std::string_view TopFolder(std::string_view path) { return path.substr(0, path.find('/')); }

// The deepest folder of the namespace table that holds the path, else its
// top-level folder.
std::string_view NamespaceFolderOf(std::string_view path) {
  std::string_view found = TopFolder(path);
  for (const FolderNamespace& entry : kFolderNamespaces) {
    const std::string_view folder = entry.folder;
    if (folder.size() > found.size() && path.starts_with(folder) && path.size() > folder.size() &&
        path[folder.size()] == '/') {
      found = folder;
    }
  }
  return found;
}

}  // namespace

bool IsSystemHeader(std::string_view header) {
  for (const std::string_view name : kSystemHeaders) {
    if (header == name) return true;
  }
  for (const std::string_view folder : kSystemHeaderFolders) {
    if (header.starts_with(folder)) return true;
  }
  return false;
}

bool MayTalkToTheSystem(std::string_view folder) {
  return std::find(std::begin(kSystemFolders), std::end(kSystemFolders), folder) != std::end(kSystemFolders);
}

std::vector<NamespaceBlock> ReadDefiningNamespaces(std::string_view code) {
  std::vector<NamespaceBlock> blocks;
  int depth = 0;
  int line = 1;
  const size_t n = code.size();
  for (size_t i = 0; i < n; ++i) {
    const char c = code[i];
    if (c == '\n') {
      ++line;
    } else if (c == '{') {
      ++depth;
    } else if (c == '}') {
      depth = std::max(0, depth - 1);
    } else if (depth == 0 && code.compare(i, 9, "namespace") == 0 && (i == 0 || !IsIdentifierChar(code[i - 1])) &&
               i + 9 < n && !IsIdentifierChar(code[i + 9])) {
      size_t at = i + 9;
      while (at < n && std::isspace(static_cast<unsigned char>(code[at])) != 0) ++at;
      const size_t nameStart = at;
      while (at < n && (IsIdentifierChar(code[at]) || code[at] == ':')) ++at;
      const std::string name(code.substr(nameStart, at - nameStart));
      while (at < n && std::isspace(static_cast<unsigned char>(code[at])) != 0) ++at;
      if (name.empty() || at >= n || code[at] != '{') continue;  // anonymous, or an alias
      // The block's body up to its closing brace.
      int inner = 1;
      size_t end = at + 1;
      bool defines = false;
      for (; end < n && inner > 0; ++end) {
        if (code[end] == '{') {
          ++inner;
          defines = true;
        } else if (code[end] == '}') {
          --inner;
        } else if (code[end] == '=') {
          defines = true;
        }
      }
      if (defines) blocks.push_back({line, name});
      line += static_cast<int>(std::count(code.begin() + i, code.begin() + end, '\n'));
      i = end - 1;
    }
  }
  return blocks;
}

bool IsFoldersNamespace(std::string_view folder, std::string_view name) {
  size_t longest = 0;
  bool own = true;  // a namespace no folder lists is nobody's to guard
  for (const FolderNamespace& entry : kFolderNamespaces) {
    const std::string_view listed = entry.name;
    if (!IsNamespacePrefix(listed, name) || listed.size() < longest) continue;
    if (listed.size() > longest) {
      longest = listed.size();
      own = false;
    }
    own = own || folder == entry.folder;
  }
  return own;
}

const std::vector<std::string>& ClientFolders() {
  static const std::vector<std::string> folders = [] {
    std::vector<std::string> names;
    for (const FloorPart& part : kFloorFolders) {
      const std::string_view name = part.name;
      if (name.find('/') == std::string_view::npos) {
        names.emplace_back(name);
      }
    }
    return names;
  }();
  return folders;
}

const FloorPart* PartOf(std::string_view path) {
  const FloorPart* found = nullptr;
  size_t foundLength = 0;
  for (const FloorPart& part : kFloorFolders) {
    const std::string_view folder = part.name;
    if (path.size() > folder.size() && path.starts_with(folder) && path[folder.size()] == '/' &&
        folder.size() > foundLength) {
      found = &part;
      foundLength = folder.size();
    }
  }
  if (found == nullptr && path.starts_with("tests/")) {
    return &kTests;
  }
  return found;
}

ScannedSource ScanSource(std::string_view text) {
  ScannedSource scanned;
  std::vector<IncludeLine>& includes = scanned.quoted;
  std::string& code = scanned.code;
  code.assign(text);
  // Comments, literals and directives are blanked out of the code, their
  // line breaks kept.
  const auto blank = [&code](size_t from, size_t to) {
    for (size_t k = from; k < to && k < code.size(); ++k) {
      if (code[k] != '\n') code[k] = ' ';
    }
  };
  int line = 1;
  // Only blanks (and comments) so far on this line: a '#' here starts a
  // directive.
  bool lineStart = true;
  size_t i = 0;
  const size_t n = text.size();
  auto skipBlanks = [&](size_t at) {
    while (at < n && (text[at] == ' ' || text[at] == '\t')) {
      ++at;
    }
    return at;
  };
  while (i < n) {
    const char c = text[i];
    if (c == '\n') {
      ++line;
      lineStart = true;
      ++i;
    } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
      ++i;
    } else if (c == '/' && i + 1 < n && text[i + 1] == '/') {
      // A line comment; a backslash at its end continues it.
      const size_t start = i;
      while (i < n && text[i] != '\n') {
        if (text[i] == '\\' && i + 1 < n && text[i + 1] == '\n') {
          ++line;
          ++i;
        }
        ++i;
      }
      blank(start, i);
    } else if (c == '/' && i + 1 < n && text[i + 1] == '*') {
      const size_t end = text.find("*/", i + 2);
      const size_t stop = end == std::string_view::npos ? n : end + 2;
      line += static_cast<int>(std::count(text.begin() + i, text.begin() + stop, '\n'));
      blank(i, stop);
      i = stop;
    } else if (c == '#' && lineStart) {
      lineStart = false;
      const size_t lineEnd = std::min(text.find('\n', i), n);
      blank(i, lineEnd);
      size_t at = skipBlanks(i + 1);
      if (text.compare(at, 7, "include") == 0) {
        at = skipBlanks(at + 7);
        if (at < n && text[at] == '"') {
          const size_t close = text.find_first_of("\"\n", at + 1);
          if (close != std::string_view::npos && text[close] == '"') {
            includes.push_back({line, std::string(text.substr(at + 1, close - at - 1))});
            at = close + 1;
          }
        } else if (at < n && text[at] == '<') {
          const size_t close = text.find_first_of(">\n", at + 1);
          if (close != std::string_view::npos && text[close] == '>') {
            scanned.angled.push_back({line, std::string(text.substr(at + 1, close - at - 1))});
          }
          at = close == std::string_view::npos || text[close] == '\n' ? at + 1 : close + 1;
        }
      }
      i = at;
    } else if (c == '"') {
      lineStart = false;
      size_t prefixStart = i;
      while (prefixStart > 0 && IsIdentifierChar(text[prefixStart - 1])) {
        --prefixStart;
      }
      if (IsRawStringPrefix(text.substr(prefixStart, i - prefixStart))) {
        const size_t open = text.find('(', i + 1);
        if (open == std::string_view::npos || open - i - 1 > 16) {
          ++i;
          continue;
        }
        const std::string closing = ")" + std::string(text.substr(i + 1, open - i - 1)) + "\"";
        const size_t end = text.find(closing, open + 1);
        const size_t stop = end == std::string_view::npos ? n : end + closing.size();
        line += static_cast<int>(std::count(text.begin() + i, text.begin() + stop, '\n'));
        blank(i, stop);
        i = stop;
        continue;
      }
      // An ordinary string; it ends at its closing quote or, unterminated,
      // at the end of the line.
      const size_t start = i;
      ++i;
      while (i < n && text[i] != '"' && text[i] != '\n') {
        i += text[i] == '\\' && i + 1 < n && text[i + 1] != '\n' ? 2 : 1;
      }
      if (i < n && text[i] == '"') {
        ++i;
      }
      blank(start, i);
    } else if (c == '\'') {
      lineStart = false;
      const size_t start = i;
      ++i;
      while (i < n && text[i] != '\'' && text[i] != '\n') {
        i += text[i] == '\\' && i + 1 < n && text[i + 1] != '\n' ? 2 : 1;
      }
      if (i < n && text[i] == '\'') {
        ++i;
      }
      blank(start, i);
    } else if (std::isdigit(static_cast<unsigned char>(c)) != 0 && (i == 0 || !IsIdentifierChar(text[i - 1]))) {
      // A number, whose digit separators are no character literals.
      lineStart = false;
      ++i;
      while (i < n) {
        const char d = text[i];
        const char previous = text[i - 1];
        if (IsIdentifierChar(d) || d == '.' ||
            (d == '\'' && i + 1 < n && IsIdentifierChar(text[i + 1])) ||
            ((d == '+' || d == '-') && (previous == 'e' || previous == 'E' || previous == 'p' || previous == 'P'))) {
          ++i;
        } else {
          break;
        }
      }
    } else {
      lineStart = false;
      ++i;
    }
  }
  return scanned;
}

std::vector<IncludeLine> ReadQuotedIncludes(std::string_view text) { return ScanSource(text).quoted; }

LayerReport CheckLayers(const fs::path& root) {
  LayerReport report;
  for (const std::string& file : ClientSources(root)) {
    const FloorPart* from = PartOf(file);
    std::string text;
    if (!ReadTextFile(root / file, text)) {
      report.problems.push_back(file + ": cannot be read");
      continue;
    }
    const ScannedSource scanned = ScanSource(text);
    for (const IncludeLine& include : scanned.quoted) {
      const FloorPart* to = PartOf(ResolveInclude(root, file, include.path));
      if (to != nullptr && to->level > from->level) {
        report.upward.push_back({file, include.line, include.path, from, to});
      }
    }
    const std::string_view folder = TopFolder(file);
    if (!MayTalkToTheSystem(folder)) {
      for (const IncludeLine& include : scanned.angled) {
        if (IsSystemHeader(include.path)) report.systemHeaders.push_back({file, include.line, "<" + include.path + ">"});
      }
    }
    for (const NamespaceBlock& block : ReadDefiningNamespaces(scanned.code)) {
      if (!IsFoldersNamespace(NamespaceFolderOf(file), block.name)) {
        report.foreignNamespaces.push_back({file, block.line, block.name});
      }
    }
  }
  return report;
}

int RunCheckLayers(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  bool reportOnly = false;
  std::vector<std::string> trees;
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") {
      out << kUsage;
      return 2;
    }
    if (arg == "--report") {
      reportOnly = true;
    } else if (arg.starts_with("-")) {
      err << "check_layers: unknown option " << arg << "\n" << kUsage;
      return 2;
    } else {
      trees.push_back(arg);
    }
  }
  if (trees.size() > 1) {
    err << "check_layers: one source tree only\n" << kUsage;
    return 2;
  }
  std::error_code ec;
  const fs::path root = trees.empty() ? fs::current_path(ec) : fs::path(trees.front());
  if (!fs::is_directory(root, ec)) {
    err << "check_layers: " << root.string() << " is not a folder\n";
    return 2;
  }

  const LayerReport report = CheckLayers(root);
  for (const std::string& problem : report.problems) {
    err << problem << "\n";
  }

  std::map<std::pair<std::string, std::string>, int> pairs;
  for (const UpwardInclude& arrow : report.upward) {
    out << arrow.file << ":" << arrow.line << ": " << arrow.from->name << " -> " << arrow.header << " ("
        << arrow.to->name << ")\n";
    ++pairs[{arrow.from->name, arrow.to->name}];
  }
  if (!pairs.empty()) {
    std::vector<std::pair<std::pair<std::string, std::string>, int>> byCount(pairs.begin(), pairs.end());
    std::stable_sort(byCount.begin(), byCount.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    out << "by floor pair:\n";
    for (const auto& [pair, count] : byCount) {
      out << "  " << pair.first << " -> " << pair.second << ": " << count << "\n";
    }
  }
  out << report.upward.size() << (report.upward.size() == 1 ? " include points" : " includes point")
      << " up a floor\n";
  // The two folder rules print only when broken, so a clean tree reads as before.
  for (const OutOfPlace& header : report.systemHeaders) {
    out << header.file << ":" << header.line << ": " << TopFolder(header.file) << " -> " << header.what
        << " (the operating system, reached through platform/)\n";
  }
  if (!report.systemHeaders.empty()) {
    out << report.systemHeaders.size() << " operating-system "
        << (report.systemHeaders.size() == 1 ? "include" : "includes") << " outside their folders\n";
  }
  for (const OutOfPlace& block : report.foreignNamespaces) {
    out << block.file << ":" << block.line << ": " << NamespaceFolderOf(block.file) << " defines in namespace " << block.what
        << ", not one of its folder's\n";
  }
  if (!report.foreignNamespaces.empty()) {
    out << report.foreignNamespaces.size() << (report.foreignNamespaces.size() == 1 ? " namespace" : " namespaces")
        << " of another folder\n";
  }
  if (!report.problems.empty()) {
    return 2;
  }
  const bool clean = report.upward.empty() && report.systemHeaders.empty() && report.foreignNamespaces.empty();
  return clean || reportOnly ? 0 : 1;
}

}  // namespace qx::layers

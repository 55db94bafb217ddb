#include "tools/layers/LayerCheck.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <regex>
#include <sstream>
#include <system_error>
#include <utility>

namespace qx::layers {
namespace fs = std::filesystem;

namespace {

// ---- The floors, from the ground ------------------------------------------

constexpr FloorPart kPlatform{"platform", 0};
constexpr FloorPart kAppShell{"app shell", 1};
constexpr FloorPart kGraphicsDevice{"graphics device", 2};
constexpr FloorPart kAssets{"assets", 3};
constexpr FloorPart kGraphicsRenderer{"graphics renderer", 4};
constexpr FloorPart kText{"text", 4};
constexpr FloorPart kAudio{"audio", 4};
constexpr FloorPart kWorld{"world", 5};
constexpr FloorPart kNet{"net", 6};
constexpr FloorPart kUi{"ui", 7};
constexpr FloorPart kHtml{"html", 8};
constexpr FloorPart kFramework{"framework", 8};
constexpr FloorPart kScript{"script", 8};
constexpr FloorPart kNetAnswers{"net/answers", 9};
constexpr FloorPart kGame{"game", 10};
constexpr FloorPart kScenes{"scenes", 11};
constexpr FloorPart kUpdater{"updater", 11};
constexpr FloorPart kAppRoof{"app roof", 12};

// Folders of one floor part each; app/, graphics/ and net/ hold two.
struct FolderPart {
  const char* folder;
  const FloorPart* part;
};
constexpr FolderPart kFolderParts[] = {
    {"platform", &kPlatform}, {"text", &kText},           {"audio", &kAudio},   {"world", &kWorld},
    {"ui", &kUi},             {"html", &kHtml},           {"framework", &kFramework},
    {"script", &kScript},     {"game", &kGame},           {"scenes", &kScenes}, {"updater", &kUpdater},
};

// The path below its first component without the extension
// ("graphics/sub/X.cpp" -> "sub/X").
std::string StemBelowFolder(std::string_view path) {
  const size_t slash = path.find('/');
  std::string_view rest = path.substr(slash + 1);
  const size_t dot = rest.rfind('.');
  const size_t lastSlash = rest.rfind('/');
  if (dot != std::string_view::npos && (lastSlash == std::string_view::npos || dot > lastSlash)) {
    rest = rest.substr(0, dot);
  }
  return std::string(rest);
}

// ---- Reading the floor lists ---------------------------------------------

bool ReadTextFile(const fs::path& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    return false;
  }
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

// CMake text without its line comments (a '#' outside a quoted argument up
// to the end of the line).
std::string WithoutCMakeComments(std::string_view text) {
  std::string out;
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      quoted = !quoted;
    } else if (c == '#' && !quoted) {
      while (i < text.size() && text[i] != '\n') {
        ++i;
      }
      out += '\n';
      continue;
    }
    out += c;
  }
  return out;
}

// The arguments of the first command `command(first ...)` whose first
// argument is `first`, quotes removed; false when there is none.
bool ReadCMakeCommand(const std::string& text, const std::string& command, const std::string& first,
                      std::vector<std::string>& arguments) {
  const std::regex pattern(command + R"(\s*\(\s*)" + first + R"((\s[^)]*)?\))", std::regex::icase);
  std::smatch match;
  if (!std::regex_search(text, match, pattern)) {
    return false;
  }
  std::istringstream words(match[1].str());
  std::string word;
  arguments.clear();
  while (words >> word) {
    word.erase(std::remove(word.begin(), word.end(), '"'), word.end());
    if (!word.empty()) {
      arguments.push_back(word);
    }
  }
  return true;
}

// Reads `set(<list> ...)` of folder/CMakeLists.txt into names.
bool ReadNameList(const fs::path& root, const std::string& folder, const std::string& list,
                  std::set<std::string>& names, std::string& cmakeText, std::string& error) {
  const fs::path file = root / folder / "CMakeLists.txt";
  std::string text;
  if (!ReadTextFile(file, text)) {
    error = folder + "/CMakeLists.txt: cannot be read (it holds the list " + list + ")";
    return false;
  }
  cmakeText = WithoutCMakeComments(text);
  std::vector<std::string> arguments;
  if (!ReadCMakeCommand(cmakeText, "set", list, arguments)) {
    error = folder + "/CMakeLists.txt: no set(" + list + " ...)";
    return false;
  }
  names.insert(arguments.begin(), arguments.end());
  return true;
}

// The stems of the .cpp sources of every add_executable of app/.
void AddExecutableSources(const std::string& cmakeText, std::set<std::string>& names) {
  static const std::regex pattern(R"(add_executable\s*\(([^)]*)\))", std::regex::icase);
  for (auto it = std::sregex_iterator(cmakeText.begin(), cmakeText.end(), pattern); it != std::sregex_iterator();
       ++it) {
    std::istringstream words((*it)[1].str());
    std::string word;
    words >> word;  // the target
    while (words >> word) {
      word.erase(std::remove(word.begin(), word.end(), '"'), word.end());
      if (word.size() > 4 && word.compare(word.size() - 4, 4, ".cpp") == 0 && word.find('$') == std::string::npos) {
        names.insert(word.substr(0, word.size() - 4));
      }
    }
  }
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
std::string ResolveInclude(const fs::path& root, const std::string& file, const std::string& include,
                           const LayerMap& map) {
  const std::string fromRoot = fs::path(include).lexically_normal().generic_string();
  if (map.PartOf(fromRoot) != nullptr) {
    return fromRoot;
  }
  const fs::path beside = (fs::path(file).parent_path() / include).lexically_normal();
  std::error_code ec;
  if (fs::exists(root / beside, ec)) {
    return beside.generic_string();
  }
  return fromRoot;
}

// Every name of a list that no .h or .cpp of the folder has.
void CheckNamesExist(const fs::path& root, const std::string& folder, const char* list,
                     const std::set<std::string>& names, std::vector<std::string>& problems) {
  for (const std::string& name : names) {
    std::error_code ec;
    const fs::path base = root / folder / name;
    if (!fs::exists(fs::path(base).concat(".h"), ec) && !fs::exists(fs::path(base).concat(".cpp"), ec)) {
      problems.push_back(folder + "/CMakeLists.txt: " + list + " names " + name + ", which no source of " + folder +
                         "/ has");
    }
  }
}

const char kUsage[] =
    "usage: check_layers [--report] [SOURCE_TREE]\n"
    "Lists every include of the client's sources that points up a floor and\n"
    "fails when any remains. SOURCE_TREE defaults to the working directory;\n"
    "--report lists them and exits 0.\n";

}  // namespace

const std::vector<std::string>& ClientFolders() {
  static const std::vector<std::string> folders = {"platform", "app",       "graphics", "assets", "text",
                                                   "audio",    "world",     "net",      "ui",     "html",
                                                   "framework", "script",   "game",     "scenes", "updater"};
  return folders;
}

const FloorPart* LayerMap::PartOf(std::string_view path) const {
  const size_t slash = path.find('/');
  if (slash == std::string_view::npos) {
    return nullptr;
  }
  const std::string_view folder = path.substr(0, slash);
  if (folder == "app") {
    return roofNames.count(StemBelowFolder(path)) != 0 ? &kAppRoof : &kAppShell;
  }
  if (folder == "graphics") {
    return rendererNames.count(StemBelowFolder(path)) != 0 ? &kGraphicsRenderer : &kGraphicsDevice;
  }
  if (folder == "assets") {
    return &kAssets;
  }
  if (folder == "net") {
    return path.substr(slash + 1).starts_with("answers/") ? &kNetAnswers : &kNet;
  }
  for (const FolderPart& entry : kFolderParts) {
    if (folder == entry.folder) {
      return entry.part;
    }
  }
  return nullptr;
}

bool ReadLayerMap(const fs::path& root, LayerMap& map, std::string& error) {
  std::string appText;
  std::string graphicsText;
  if (!ReadNameList(root, "app", "roof_names", map.roofNames, appText, error) ||
      !ReadNameList(root, "graphics", "renderer_names", map.rendererNames, graphicsText, error)) {
    return false;
  }
  AddExecutableSources(appText, map.roofNames);
  return true;
}

std::vector<IncludeLine> ReadQuotedIncludes(std::string_view text) {
  std::vector<IncludeLine> includes;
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
      while (i < n && text[i] != '\n') {
        if (text[i] == '\\' && i + 1 < n && text[i + 1] == '\n') {
          ++line;
          ++i;
        }
        ++i;
      }
    } else if (c == '/' && i + 1 < n && text[i + 1] == '*') {
      const size_t end = text.find("*/", i + 2);
      const size_t stop = end == std::string_view::npos ? n : end + 2;
      line += static_cast<int>(std::count(text.begin() + i, text.begin() + stop, '\n'));
      i = stop;
    } else if (c == '#' && lineStart) {
      lineStart = false;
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
        i = stop;
        continue;
      }
      // An ordinary string; it ends at its closing quote or, unterminated,
      // at the end of the line.
      ++i;
      while (i < n && text[i] != '"' && text[i] != '\n') {
        i += text[i] == '\\' && i + 1 < n && text[i + 1] != '\n' ? 2 : 1;
      }
      if (i < n && text[i] == '"') {
        ++i;
      }
    } else if (c == '\'') {
      lineStart = false;
      ++i;
      while (i < n && text[i] != '\'' && text[i] != '\n') {
        i += text[i] == '\\' && i + 1 < n && text[i + 1] != '\n' ? 2 : 1;
      }
      if (i < n && text[i] == '\'') {
        ++i;
      }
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
  return includes;
}

LayerReport CheckLayers(const fs::path& root, const LayerMap& map) {
  LayerReport report;
  CheckNamesExist(root, "app", "roof_names", map.roofNames, report.problems);
  CheckNamesExist(root, "graphics", "renderer_names", map.rendererNames, report.problems);
  for (const std::string& file : ClientSources(root)) {
    const FloorPart* from = map.PartOf(file);
    std::string text;
    if (!ReadTextFile(root / file, text)) {
      report.problems.push_back(file + ": cannot be read");
      continue;
    }
    for (const IncludeLine& include : ReadQuotedIncludes(text)) {
      const FloorPart* to = map.PartOf(ResolveInclude(root, file, include.path, map));
      if (to != nullptr && to->level > from->level) {
        report.upward.push_back({file, include.line, include.path, from, to});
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
      return 0;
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

  LayerMap map;
  std::string error;
  if (!ReadLayerMap(root, map, error)) {
    err << "check_layers: " << error << "\n";
    return 2;
  }
  const LayerReport report = CheckLayers(root, map);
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
  if (!report.problems.empty()) {
    return 2;
  }
  return report.upward.empty() || reportOnly ? 0 : 1;
}

}  // namespace qx::layers

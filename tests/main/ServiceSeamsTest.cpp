// Every service method that still does nothing waits for a subsystem, and
// docs/seams.md says which. The test reads the client's sources: the service
// interfaces (each `I…Services` class of a header that declares its
// `Set…Services` slot) and the classes that implement them. A method is a
// seam when its interface body is empty or only returns a constant, or when
// an implementation's own body is empty, and no implementation outside the
// null objects (nor a class built on that one) gives it a body of its own.
// Each seam must be listed, and a listed method must still wait: declared,
// and given no more than a constant by an implementation.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "TestPaths.h"

namespace service_seams_test {

namespace fs = std::filesystem;

const fs::path kSourceTree = QX_SOURCE_TREE;
// The folders of the client (tests, benchmarks and tools hold fakes).
const char* const kClientFolders[] = {"platform", "app",    "graphics",  "assets", "renderer", "text",
                                      "audio",    "world",  "net",       "ui",     "html",     "framework",
                                      "script",   "answers", "game",     "scenes", "updater",  "main"};

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The text with comments, string and character literals blanked to spaces
// (so braces inside them do not count), keeping every offset.
std::string CodeOnly(const std::string& text) {
  std::string out = text;
  size_t i = 0;
  while (i < out.size()) {
    if (out.compare(i, 2, "//") == 0) {
      while (i < out.size() && out[i] != '\n') out[i++] = ' ';
    } else if (out.compare(i, 2, "/*") == 0) {
      const size_t end = out.find("*/", i + 2);
      const size_t stop = end == std::string::npos ? out.size() : end + 2;
      for (; i < stop; ++i)
        if (out[i] != '\n') out[i] = ' ';
    } else if (out[i] == '"' || out[i] == '\'') {
      // Raw strings are not used in service code; a literal keeps its quotes
      // and its content becomes 'x' so "" and " " stay apart from other texts.
      const char quote = out[i++];
      while (i < out.size() && out[i] != quote) {
        if (out[i] == '\\' && i + 1 < out.size()) out[i++] = 'x';
        out[i++] = 'x';
      }
      ++i;
    } else {
      ++i;
    }
  }
  return out;
}

// The offset just past the brace that closes the one at open.
size_t MatchingBrace(const std::string& code, size_t open) {
  int depth = 0;
  for (size_t i = open; i < code.size(); ++i) {
    if (code[i] == '{') ++depth;
    if (code[i] == '}' && --depth == 0) return i + 1;
  }
  return code.size();
}

std::string Trim(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") + 1 - first);
}

// An empty body, or one that only returns a constant.
bool IsTrivialBody(const std::string& body) {
  static const std::regex constant(
      R"(return\s*(true|false|nullptr|-?[0-9][0-9a-fA-FxX.]*[uUlLfF]*|"x*"|\{\s*\}|std::string\(\)|[A-Za-z_:]*k[A-Z]\w*|[A-Z]\w*::\w+)\s*;)");
  const std::string inner = Trim(body);
  return inner.empty() || std::regex_match(inner, constant);
}

struct Method {
  std::string name;
  bool hasBody = false;
  bool trivial = false;  // empty, or only returns a constant
  bool empty = false;
};

// The member functions defined or declared in a class body: name, and the
// body when it is written there.
std::vector<Method> MethodsOf(const std::string& classBody) {
  std::vector<Method> methods;
  static const std::regex head(R"(([A-Za-z_]\w*)\s*\(([^()]|\([^()]*\))*\)\s*(const)?\s*(noexcept)?\s*(override|final)?\s*(override|final)?\s*(=\s*0\s*)?([{;]))");
  size_t at = 0;
  std::smatch match;
  // Walk the top level of the class body only (skip nested bodies).
  while (at < classBody.size()) {
    const char c = classBody[at];
    if (c == '{') {
      at = MatchingBrace(classBody, at);
      continue;
    }
    auto begin = classBody.cbegin() + static_cast<std::ptrdiff_t>(at);
    const size_t nextBrace = classBody.find_first_of("{;", at);
    if (nextBrace == std::string::npos) break;
    const auto end = classBody.cbegin() + static_cast<std::ptrdiff_t>(nextBrace + 1);
    if (std::regex_search(begin, end, match, head) && match.suffix().length() == 0) {
      Method method;
      method.name = match[1].str();
      const bool keyword = method.name == "if" || method.name == "for" || method.name == "while" ||
                           method.name == "switch" || method.name == "return" || method.name == "operator";
      if (match[8].str() == "{") {
        const size_t close = MatchingBrace(classBody, nextBrace);
        method.hasBody = true;
        const std::string body = classBody.substr(nextBrace + 1, close - nextBrace - 2);
        method.trivial = IsTrivialBody(body);
        method.empty = Trim(body).empty();
        if (!keyword) methods.push_back(method);
        at = close;
        continue;
      }
      if (!keyword) methods.push_back(method);
    } else if (classBody[nextBrace] == '{') {
      // A nested type, an enumeration or an initialiser: not a member function.
      at = MatchingBrace(classBody, nextBrace);
      continue;
    }
    at = nextBrace + 1;
  }
  return methods;
}

struct ClassSource {
  std::string name;
  std::vector<std::string> bases;
  std::vector<Method> methods;
  fs::path file;
};

std::vector<ClassSource> ClassesIn(const fs::path& file) {
  const std::string code = CodeOnly(ReadFile(file));
  static const std::regex head(R"(\b(class|struct)\s+([A-Za-z_]\w*)\s*(final)?\s*(:\s*([^{;]*))?\{)");
  std::vector<ClassSource> classes;
  for (auto it = std::sregex_iterator(code.begin(), code.end(), head); it != std::sregex_iterator(); ++it) {
    const size_t open = static_cast<size_t>(it->position(0) + it->length(0) - 1);
    const size_t close = MatchingBrace(code, open);
    ClassSource source;
    source.name = (*it)[2].str();
    source.file = file;
    static const std::regex base(R"(([A-Za-z_][\w:]*)\s*(,|$))");
    const std::string bases = (*it)[5].str();
    for (auto b = std::sregex_iterator(bases.begin(), bases.end(), base); b != std::sregex_iterator(); ++b) {
      std::string name = (*b)[1].str();
      if (const size_t colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
      source.bases.push_back(name);
    }
    source.methods = MethodsOf(code.substr(open + 1, close - open - 2));
    classes.push_back(source);
  }
  return classes;
}

// The listed seams: "Interface::Method" -> subsystem number, and lines
// without a number.
struct SeamList {
  std::map<std::string, int> seams;
  std::vector<std::string> malformed;
};

SeamList ReadSeamList(const fs::path& path) {
  SeamList list;
  std::istringstream lines(ReadFile(path));
  std::string line;
  static const std::regex entry(R"(^- `(I\w+::\w+)` — ([0-9]+)\b.*)");
  while (std::getline(lines, line)) {
    if (line.rfind("- `", 0) != 0) continue;
    std::smatch match;
    if (std::regex_match(line, match, entry)) {
      list.seams[match[1].str()] = std::stoi(match[2].str());
    } else {
      list.malformed.push_back(line);
    }
  }
  return list;
}

struct Census {
  std::set<std::string> interfaces;
  std::set<std::string> methods;  // "Interface::Method", every one declared
  std::set<std::string> seams;    // those that do nothing
  std::set<std::string> filled;   // those an implementation gives more than a constant
};

// The interfaces of the registries and the methods that do nothing.
Census TakeCensus() {
  std::vector<ClassSource> classes;
  std::set<std::string> interfaces;
  static const std::regex slot(R"(void\s+Set\w*Services\s*\(\s*(I\w+Services)\s*\*)");
  for (const char* folder : kClientFolders) {
    const fs::path root = kSourceTree / folder;
    if (!fs::exists(root)) continue;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
      const std::string extension = entry.path().extension().string();
      if (extension != ".h" && extension != ".cpp") continue;
      const std::string text = ReadFile(entry.path());
      // Only files that name a service can declare or implement one.
      if (text.find("Services") == std::string::npos) continue;
      const std::string code = CodeOnly(text);
      if (extension == ".h") {
        for (auto it = std::sregex_iterator(code.begin(), code.end(), slot); it != std::sregex_iterator(); ++it)
          interfaces.insert((*it)[1].str());
      }
      for (ClassSource& source : ClassesIn(entry.path())) classes.push_back(std::move(source));
    }
  }
  Census census;
  census.interfaces = interfaces;
  // Methods an implementation (not a null object) gives a body of its own.
  std::set<std::string> filled;
  std::set<std::string> filledForReal;  // by more than a constant
  std::set<std::string> trivial;
  // The interfaces each class implements, through its bases' bases too.
  std::map<std::string, std::vector<std::string>> basesOf;
  for (const ClassSource& source : classes) basesOf[source.name] = source.bases;
  const auto implemented = [&](const std::string& name) {
    std::set<std::string> found, seen;
    std::vector<std::string> open = basesOf[name];
    while (!open.empty()) {
      const std::string base = open.back();
      open.pop_back();
      if (!seen.insert(base).second) continue;
      if (interfaces.count(base) != 0) found.insert(base);
      const auto next = basesOf.find(base);
      if (next != basesOf.end()) open.insert(open.end(), next->second.begin(), next->second.end());
    }
    return found;
  };
  std::map<std::string, std::set<std::string>> methodsOf;
  for (const ClassSource& source : classes) {
    if (interfaces.count(source.name) == 0) continue;
    for (const Method& method : source.methods) {
      methodsOf[source.name].insert(method.name);
      if (method.hasBody && method.trivial) trivial.insert(source.name + "::" + method.name);
    }
  }
  for (const ClassSource& source : classes) {
    if (interfaces.count(source.name) != 0) continue;
    for (const std::string& base : implemented(source.name)) {
      if (source.name.rfind("Null", 0) == 0) continue;
      for (const Method& method : source.methods) {
        // Helpers of an implementation are not the interface's.
        if (methodsOf[base].count(method.name) == 0) continue;
        const std::string key = base + "::" + method.name;
        // A real implementation's constant may be its answer (a back end's
        // name); only an empty body there waits for something, unless a
        // class built on it fills the method.
        if (method.hasBody && method.empty) {
          trivial.insert(key);
        } else {
          filled.insert(key);
          if (!method.hasBody || !method.trivial) filledForReal.insert(key);
        }
      }
    }
  }
  for (const std::string& key : trivial)
    if (filled.count(key) == 0) census.seams.insert(key);
  for (const auto& [name, methods] : methodsOf)
    for (const std::string& method : methods) census.methods.insert(name + "::" + method);
  census.filled = filledForReal;
  return census;
}

TEST(ServiceSeams, EveryMethodThatDoesNothingIsListedWithItsSubsystem) {
  const Census census = TakeCensus();
  // The registries are found at all (the scan would pass vacuously otherwise).
  ASSERT_GE(census.interfaces.size(), 20u);
  ASSERT_TRUE(census.interfaces.count("IWorldPopulationServices"));
  const SeamList list = ReadSeamList(kSourceTree / "docs" / "seams.md");
  EXPECT_TRUE(list.malformed.empty()) << "lines of docs/seams.md without \"— N\": " << list.malformed.front();
  std::string unlisted;
  for (const std::string& seam : census.seams)
    if (list.seams.count(seam) == 0) unlisted += "\n  " + seam;
  EXPECT_TRUE(unlisted.empty()) << "service methods that do nothing and are not in docs/seams.md:" << unlisted;
  // A listed method may be a default that does the least without being a
  // constant (every buff id accepted), or an implementation's constant that
  // stands in for a subsystem; it goes once an implementation fills it.
  std::string stale;
  for (const auto& [seam, subsystem] : list.seams) {
    const bool gone = census.methods.count(seam) == 0;
    const bool filled = census.filled.count(seam) != 0 && census.seams.count(seam) == 0;
    if (gone || filled) stale += "\n  " + seam;
  }
  EXPECT_TRUE(stale.empty()) << "docs/seams.md lists methods that now have a body (or no longer exist):" << stale;
  for (const auto& [seam, subsystem] : list.seams) EXPECT_TRUE(subsystem >= 1 && subsystem <= 36) << seam;
}

// The scanner itself, on a small interface and its implementations.
TEST(ServiceSeams, ScannerTellsEmptyAndConstantBodiesFromRealOnes) {
  const fs::path folder = fs::temp_directory_path() / "service_seams_scanner";
  fs::create_directories(folder);
  std::ofstream(folder / "Probe.h") << R"(
    class IProbeServices {
     public:
      virtual ~IProbeServices() = default;
      virtual void Empty() {}
      virtual bool Constant() { return false; }
      virtual int Negative() { return -1; }
      virtual const char* Text() { return " "; }  // "a } in a comment {"
      virtual bool Acting(int id) { return id >= 1 && id <= 205; }
      virtual void Declared();
      virtual void Pure() = 0;
      virtual std::string Name() { return {}; }
    };
    void SetProbeServices(IProbeServices* services);
    class ClientProbe final : public qx::IProbeServices {
     public:
      void Empty() override { Log("{"); }
      bool Constant() override { return true; }
      int Negative() override {
        if (true) { return 2; }
        return 1;
      }
    };
  )";
  const std::vector<ClassSource> classes = ClassesIn(folder / "Probe.h");
  fs::remove_all(folder);
  ASSERT_EQ(classes.size(), 2u);
  std::map<std::string, bool> trivial;
  for (const Method& method : classes[0].methods)
    if (method.hasBody) trivial[method.name] = method.trivial;
  EXPECT_EQ(classes[0].methods.size(), 8u);
  EXPECT_EQ(trivial, (std::map<std::string, bool>{{"Empty", true}, {"Constant", true}, {"Negative", true},
                                                  {"Text", true}, {"Acting", false}, {"Name", true}}));
  ASSERT_EQ(classes[1].bases, std::vector<std::string>{"IProbeServices"});
  std::map<std::string, bool> implemented;
  for (const Method& method : classes[1].methods) implemented[method.name] = method.trivial;
  EXPECT_EQ(implemented, (std::map<std::string, bool>{{"Empty", false}, {"Constant", true}, {"Negative", false}}));
  EXPECT_FALSE(classes[1].methods[1].empty);
  EXPECT_TRUE(classes[0].methods[0].empty);
}

TEST(ServiceSeams, SeamLinesNeedTheirSubsystemNumber) {
  const fs::path file = fs::temp_directory_path() / "service_seams_list.md";
  std::ofstream(file) << "# Seams\n- `IProbeServices::Empty` — 18: nothing.\n- `IProbeServices::Constant`: false.\n"
                         "Prose that names `IProbeServices::Text` is no entry.\n";
  const SeamList list = ReadSeamList(file);
  fs::remove(file);
  EXPECT_EQ(list.seams, (std::map<std::string, int>{{"IProbeServices::Empty", 18}}));
  ASSERT_EQ(list.malformed.size(), 1u);
}

}  // namespace service_seams_test

// The registered effect spawner wraps the pool spawner and passes on what it
// does not take itself: a method the spawner interface gains but the wrapper
// does not override would fall to the interface's empty default and be
// dropped. This reads both headers and names any such method.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "TestPaths.h"

namespace effect_spawner_coverage_test {

namespace fs = std::filesystem;
const fs::path kSourceTree = QX_SOURCE_TREE;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::set<std::string> Names(const std::string& text, const std::regex& pattern) {
  std::set<std::string> names;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
    names.insert((*it)[1].str());
  return names;
}

TEST(EffectSpawnerCoverage, TheRuntimeSpawnerOverridesEveryMethodOfTheInterface) {
  const std::string interfaceText = ReadFile(kSourceTree / "world" / "EffectSpawner.h");
  const std::string wrapperText = ReadFile(kSourceTree / "world" / "effects" / "EffectRuntimeSpawner.h");
  const std::set<std::string> methods = Names(interfaceText, std::regex(R"(virtual\s+[\w:<>*&\s]+?\b(\w+)\s*\()"));
  // An override's name is the last identifier before its argument list on a
  // declaration that ends in "override".
  const std::set<std::string> overrides =
      Names(wrapperText, std::regex(R"(\b(\w+)\s*\([^;{]*\)\s*(?:const\s*)?override\b)"));
  ASSERT_GE(methods.size(), 20u) << "the interface's methods were not found";
  for (const std::string& method : methods)
    EXPECT_TRUE(overrides.count(method)) << "EffectRuntimeSpawner does not override " << method;
}

}  // namespace effect_spawner_coverage_test

// make_fuzz_corpus writes the same seeds in every run, byte for byte, and
// the seeds kept in the source tree are those it writes: two runs into two
// folders of their own are compared with each other and with
// tests/fuzz/corpus (its seed-* files; inputs kept from fuzzing stay out).
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "TestPaths.h"
#include "tests/support/TempGameFolder.h"
#include "tools/writers/ChildProcess.h"

namespace qx::test {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

std::string CorpusTool() {
  for (const char* executable : std::vector<const char*> QX_TOOL_EXECUTABLES)
    if (fs::path(executable).filename() == "make_fuzz_corpus") return executable;
  return {};
}

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The seed-* files under the folder by their path below it, with their bytes.
std::map<std::string, std::string> SeedsUnder(const fs::path& root) {
  std::map<std::string, std::string> seeds;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file() || entry.path().filename().string().rfind("seed-", 0) != 0) continue;
    seeds[fs::relative(entry.path(), root).string()] = ReadBytes(entry.path());
  }
  return seeds;
}

// One run into a corpus folder of its own: its seeds, empty when it failed.
std::map<std::string, std::string> RunCorpusTool(const TempGameFolder& folder) {
  const std::string tool = CorpusTool();
  if (tool.empty()) {
    ADD_FAILURE() << "make_fuzz_corpus is not among the built tools";
    return {};
  }
  ChildProcess child(tool, {folder.PathOf("corpus")}, folder.Path());
  if (!child.Started() || !child.WaitFor(120s)) {
    ADD_FAILURE() << "make_fuzz_corpus did not end";
    return {};
  }
  EXPECT_EQ(child.ExitCode(), 0);
  return SeedsUnder(folder.PathOf("corpus"));
}

// The seeds that differ between two sets, or that one lacks, each named.
std::vector<std::string> Differences(const std::map<std::string, std::string>& a,
                                     const std::map<std::string, std::string>& b) {
  std::vector<std::string> names;
  for (const auto& [name, bytes] : a) {
    const auto other = b.find(name);
    if (other == b.end()) names.push_back(name + " (only in the first)");
    else if (other->second != bytes) names.push_back(name);
  }
  for (const auto& [name, bytes] : b)
    if (!a.contains(name)) names.push_back(name + " (only in the second)");
  return names;
}

std::string Listed(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += "  " + name + "\n";
  return text;
}

TEST(FuzzCorpusSeedsTest, TwoRunsWriteTheSeedsKeptInTheSourceTreeByteForByte) {
  TempGameFolder first, second;
  const std::map<std::string, std::string> one = RunCorpusTool(first);
  const std::map<std::string, std::string> two = RunCorpusTool(second);
  ASSERT_FALSE(one.empty()) << "the first run wrote no seeds";
  const std::vector<std::string> changed = Differences(one, two);
  EXPECT_TRUE(changed.empty()) << "two runs wrote these seeds differently:\n" << Listed(changed);
  const std::vector<std::string> stale = Differences(one, SeedsUnder(fs::path(QX_TOOLS_SOURCE_DIR) / ".." / "tests" /
                                                                     "fuzz" / "corpus"));
  EXPECT_TRUE(stale.empty()) << "tests/fuzz/corpus (second) differs from a run (first); run "
                                "tools/make_fuzz_corpus from the source tree and commit what it wrote:\n"
                             << Listed(stale);
}

}  // namespace
}  // namespace qx::test

// Linked into every test executable: its tests run with the environment
// CTest gives each discovered test, and every path in it lies inside the
// build tree, so no test can write the user's registry file or config home.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "TestPaths.h"

namespace test_environment_test {

// True when `path` is absolute and is the build tree or lies below it (after
// resolving "..", so a path cannot climb out and still pass).
bool InsideBuildTree(const std::string& path) {
  if (!std::filesystem::path(path).is_absolute()) return false;
  const std::filesystem::path tree = std::filesystem::weakly_canonical(QX_TEST_BUILD_TREE);
  const std::filesystem::path resolved = std::filesystem::weakly_canonical(path);
  const auto [treeEnd, unused] = std::mismatch(tree.begin(), tree.end(), resolved.begin(), resolved.end());
  (void)unused;
  return treeEnd == tree.end();
}

TEST(TestEnvironment, EveryTestGetsHeadlessSettingsAndFoldersInsideTheBuildTree) {
  const char* dialogs = std::getenv("QX_HEADLESS_DIALOGS");
  ASSERT_NE(dialogs, nullptr) << "QX_HEADLESS_DIALOGS is not set: run the tests through ctest";
  EXPECT_STREQ(dialogs, "1");
  const char* audio = std::getenv("SDL_AUDIODRIVER");
  ASSERT_NE(audio, nullptr) << "SDL_AUDIODRIVER is not set";
  EXPECT_STREQ(audio, "dummy");
  for (const char* name : {"QX_REGISTRY_FILE", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "HOME", "TMPDIR",
                           "QX_TEST_CACHE_DIR"}) {
    const char* value = std::getenv(name);
    ASSERT_NE(value, nullptr) << name << " is not set";
    EXPECT_TRUE(InsideBuildTree(value)) << name << "=" << value << " lies outside " << QX_TEST_BUILD_TREE;
  }
}

TEST(TestEnvironment, BuildTreeCheckRefusesPathsOutsideIt) {
  const std::string tree = QX_TEST_BUILD_TREE;
  EXPECT_TRUE(InsideBuildTree(tree));
  EXPECT_TRUE(InsideBuildTree(tree + "/test-home/app"));
  EXPECT_FALSE(InsideBuildTree(tree + "/../outside"));
  EXPECT_FALSE(InsideBuildTree(tree + "-other/registry.ini"));
  EXPECT_FALSE(InsideBuildTree("/"));
  EXPECT_FALSE(InsideBuildTree("relative/registry.ini"));
}

}  // namespace test_environment_test

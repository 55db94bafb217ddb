// The roads' copies of the cached sample folder: the folders of pictures,
// sounds, models and worlds are linked to the cache, the rest is copied, and
// a fixture file replaced in one copy reaches neither the cache nor the next
// copy.
#include "tests/main/SampleFolderCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TestPaths.h"
#include "tests/support/TempGameFolder.h"

namespace {

namespace fs = std::filesystem;

std::string CopyInto(const qx::test::TempGameFolder& folder, const std::string& name) {
  const std::string target = folder.PathOf(name);
  fs::create_directories(target);
  return qx::test::CopyCachedSampleFolder(QX_SAMPLE_FOLDER_EXECUTABLE,
                                          std::string(QX_TEST_OUTPUT_DIR) + "/sample-folder-cache", target);
}

TEST(SampleFolderCache, ACopyLinksTheAssetFoldersCopiesTheSettingsAndAReplacedFileStaysInItsCopy) {
  qx::test::TempGameFolder folder;
  ASSERT_EQ(CopyInto(folder, "one"), "");

  // A file of each kind of folder: linked (shared with the cache) or a copy
  // of the copy's own.
  const struct {
    const char* path;
    bool linked;
  } rows[] = {
      {"one/Data/Player/Player.bmd", true},
      {"one/Data/World2/EncTerrain2.map", true},
      {"one/Data/Interface/BattleSkill.OZT", true},
      {"one/Data/Custom/config.ini", false},
      {"one/Data/Custom/deployment.ini", false},
      {"one/Data/Local/Connect.msil", false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.path);
    ASSERT_TRUE(folder.Exists(row.path));
    EXPECT_EQ(fs::hard_link_count(folder.PathOf(row.path)) > 1, row.linked);
  }

  // A fixture that replaces a linked file changes its own copy only.
  const std::string before = folder.ReadText("one/Data/Player/Player.bmd");
  ASSERT_FALSE(before.empty());
  folder.WriteText("one/Data/Player/Player.bmd", "damaged");
  ASSERT_EQ(CopyInto(folder, "two"), "");
  EXPECT_EQ(folder.ReadText("two/Data/Player/Player.bmd"), before);
  EXPECT_EQ(folder.ReadText("one/Data/Player/Player.bmd"), "damaged");
}

}  // namespace

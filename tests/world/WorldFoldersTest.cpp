/*
 * Checks how world numbers become file numbers and folder names, and how asset folders resolve to
 * the plain layout or to the one under Data\Maps. The tree tests build a temporary game folder,
 * clear the path cache after each change and then compare the paths. A Maps folder is used only
 * when it exists as a directory; otherwise the plain path is returned, whether or not it exists.
 */
#include "world/WorldFolders.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "platform/GamePathResolver.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"

namespace qx::world {
namespace {

TEST(WorldFoldersTest, FileNumbersGroupTheEventWorlds) {
  // The usual file number is the world plus 1, also for negative worlds. Event worlds share one:
  // 11, 17 and 52 give 12, 18, 23 and 53 give 19, 24, 29 and 36 give 25, and 45 and 50 give 47.
  const std::pair<int, int> cases[] = {{0, 1},   {10, 11}, {11, 12}, {17, 12}, {52, 12}, {18, 19}, {23, 19},
                                       {53, 19}, {24, 25}, {29, 25}, {36, 25}, {45, 47}, {50, 47}, {44, 45},
                                       {51, 52}, {-1, 0},  {-5, -4}, {81, 82}};
  for (const auto& [world, number] : cases) EXPECT_EQ(GetWorldFileNumber(world), number) << world;
}

TEST(WorldFoldersTest, FolderNamesAreCutToTheBuffer) {
  char buffer[32];
  // The size counts the terminating zero, so 4 bytes hold three letters.
  FormatWorldFolderName(7, buffer, 4);
  EXPECT_STREQ(buffer, "Wor");
  std::strcpy(buffer, "keep");
  // A size of 0 or a null buffer writes nothing, not even a terminator.
  FormatWorldFolderName(7, buffer, 0);
  FormatWorldFolderName(7, nullptr, 10);
  EXPECT_STREQ(buffer, "keep");
  FormatWorldFolderName(12, buffer, sizeof(buffer));
  EXPECT_STREQ(buffer, "World12");
  FormatObjectFolderName(3, buffer, sizeof(buffer));
  EXPECT_STREQ(buffer, "Object3\\");
}

class WorldFolderTreeTest : public ::testing::Test {
 protected:
  void Make(const std::string& relative) {
    std::filesystem::create_directories(folder_.PathOf(relative));
    // Without this a lookup could still answer from before the folder was made.
    client::data::ClearPathCache();
  }
  void File(const std::string& relative) {
    folder_.WriteText(relative, "x");
    client::data::ClearPathCache();
  }
  test::TempGameFolder folder_;
};

TEST_F(WorldFolderTreeTest, PlainLayoutWithoutAMapsFolder) {
  const AssetFolderPair pair = ResolveAssetFolder("Object1\\");
  EXPECT_EQ(pair.full, "Data\\Object1\\");
  EXPECT_EQ(pair.relative, "Object1\\");
  EXPECT_EQ(MapWorldAssetPath("World3\\sky.jpg"), "World3\\sky.jpg");
  const AssetFolderPair empty = ResolveAssetFolder("");
  EXPECT_TRUE(empty.full.empty() && empty.relative.empty());
}

TEST_F(WorldFolderTreeTest, MapsLayoutIsFoundInAnyCase) {
  // The folder on disk has another case than the names asked for. The results keep the caller's
  // spelling, not that of the disk.
  Make("data/MAPS/world3");
  EXPECT_TRUE(DataDirectoryExists("Data\\Maps\\World3"));
  const AssetFolderPair pair = ResolveAssetFolder("World3");
  EXPECT_EQ(pair.full, "Data\\Maps\\World3");
  EXPECT_EQ(pair.relative, "Maps\\World3");
  EXPECT_EQ(MapWorldAssetPath("World3\\sky.jpg"), "Maps\\World3\\sky.jpg");
  EXPECT_EQ(MapWorldAssetPath("world3\\"), "Maps\\world3\\") << "only a trailing backslash";
  EXPECT_EQ(ResolveAssetFolder("World4").full, "Data\\World4");
}

TEST_F(WorldFolderTreeTest, AFileNamedLikeTheFolderIsNoFolder) {
  // A plain file of that name must not switch the path to the Maps layout.
  File("Data/Maps/World3");
  EXPECT_FALSE(DataDirectoryExists("Data\\Maps\\World3"));
  EXPECT_EQ(ResolveAssetFolder("World3").full, "Data\\World3");
  EXPECT_FALSE(DataDirectoryExists(""));
  EXPECT_FALSE(DataDirectoryExists("Data\\nothing"));
  Make("Data/Object1");
  EXPECT_TRUE(DataDirectoryExists("Data\\Object1\\"));
}

TEST_F(WorldFolderTreeTest, PathRewritingNeedsAnObjectOrWorldPrefix) {
  Make("Data/Maps/objects");
  // This folder exists, yet "Obj" is too short for the prefix, so its path stays as it was.
  Make("Data/Maps/Obj");
  EXPECT_EQ(MapWorldAssetPath("objects\\a.bmd"), "Maps\\objects\\a.bmd");
  EXPECT_EQ(MapWorldAssetPath("Obj\\a.bmd"), "Obj\\a.bmd");
  EXPECT_EQ(MapWorldAssetPath("Terrain.att"), "Terrain.att");
  EXPECT_EQ(MapWorldAssetPath(""), "");
  // A first part of 75 characters also comes back unchanged.
  const std::string longFirst = "World" + std::string(70, 'x') + "\\a.bmd";
  EXPECT_EQ(MapWorldAssetPath(longFirst), longFirst);
}

TEST_F(WorldFolderTreeTest, NamesThatLeaveDataResolveToNothing) {
  Make("Data/Maps");
  Make("outside");
  // The names climb out with "..", start at a root or name a drive. Both halves of the pair come
  // back empty, so a caller must expect empty paths.
  for (const char* name : {"..\\..\\outside", "World1\\..\\..\\x", "\\etc", "/etc", "C:\\x"}) {
    const AssetFolderPair pair = ResolveAssetFolder(name);
    EXPECT_TRUE(pair.full.empty()) << name;
    EXPECT_TRUE(pair.relative.empty()) << name;
  }
  EXPECT_FALSE(DataDirectoryExists("..\\"));
  EXPECT_EQ(MapWorldAssetPath("World..\\x"), "World..\\x");
}

TEST_F(WorldFolderTreeTest, MapFolderOutputsRespectTheirBuffers) {
  Make("Data/Maps/World2");
  char data[128];
  char texture[64];
  ResolveMapFolder("World2", data, sizeof(data), texture, sizeof(texture));
  EXPECT_STREQ(data, "Data\\Maps\\World2");
  EXPECT_STREQ(texture, "Maps\\World2");
  // Six bytes hold the five characters of "Data\" and the terminator.
  char small[6];
  ResolveMapFolder("World2", small, sizeof(small), texture, sizeof(texture));
  EXPECT_STREQ(small, "Data\\");
  std::strcpy(data, "keep");
  // If one output is null or has size 0, the other is not written either, so "keep" survives both
  // calls.
  ResolveMapFolder("World2", data, sizeof(data), nullptr, 64);
  ResolveMapFolder("World2", data, 0, texture, sizeof(texture));
  EXPECT_STREQ(data, "keep");
  const std::string longName(200, 'w');
  ResolveMapFolder(longName, data, sizeof(data), texture, sizeof(texture));
  // Each name is cut to its own buffer, one less than its size: 127 of 128 and 63 of 64.
  EXPECT_EQ(std::strlen(data), 127u);
  EXPECT_EQ(std::strlen(texture), 63u);
}

}  // namespace
}  // namespace qx::world

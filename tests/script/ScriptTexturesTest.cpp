// Script texture paths: the candidates tried, the cache, refused paths and
// failures remembered until the scripts reload.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/BitmapIdsTextures.h"
#include "platform/GamePathResolver.h"
#include "script/ScriptTextures.h"
#include "tools/writers/WrappedImageWriter.h"
#include "tests/script/ScriptTestSupport.h"

namespace qx::script::test {
namespace {

TEST(ScriptTexturesTest, CandidatesAddTheWrappedNameOfKnownPictures) {
  struct Case {
    const char* path;
    std::vector<std::string> candidates;
  };
  const Case cases[] = {
      {"Interface\\Frame.TGA", {"Interface\\Frame.TGA", "Interface\\Frame.ozt"}},
      {"a.jpeg", {"a.jpeg", "a.ozj"}},
      {"a.JPG", {"a.JPG", "a.ozj"}},
      {"b.bmp", {"b.bmp", "b.ozb"}},
      {"c.png", {"c.png"}},
      {"a.b\\c", {"a.b\\c"}},  // the last dot lies in a folder name
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(BuildTextureCandidates(c.path), c.candidates) << c.path;
}

struct FakeLoader {
  std::vector<std::string> tried;
  std::vector<std::string> present;
  ScriptTextureCache::Loader Loader() {
    return [this](const std::string& candidate) {
      tried.push_back(candidate);
      for (size_t i = 0; i < present.size(); ++i)
        if (present[i] == candidate) return static_cast<int32_t>(500 + i);
      return assets::BITMAP_UNKNOWN;
    };
  }
};

TEST(ScriptTexturesTest, ResolvedPathsAreCachedUnderBothNames) {
  FakeLoader disk{{}, {"Interface\\Frame.ozt"}};
  ScriptTextureCache cache(disk.Loader());
  EXPECT_EQ(cache.Resolve("Interface\\Frame.TGA"), 500);
  EXPECT_EQ(disk.tried, (std::vector<std::string>{"Interface\\Frame.TGA", "Interface\\Frame.ozt"}));
  disk.tried.clear();
  EXPECT_EQ(cache.Resolve("Interface\\Frame.TGA"), 500);
  EXPECT_EQ(cache.Resolve("Interface\\Frame.ozt"), 500);
  EXPECT_TRUE(disk.tried.empty());
  // Another letter case is another key: it goes through its candidates,
  // finding the wrapped name cached.
  EXPECT_EQ(cache.Resolve("Interface\\Frame.tga"), 500);
  EXPECT_EQ(disk.tried, (std::vector<std::string>{"Interface\\Frame.tga"}));
  EXPECT_EQ(cache.Resolve(""), assets::BITMAP_UNKNOWN);
}

TEST(ScriptTexturesTest, ClimbingAndAbsolutePathsLoadNothing) {
  FakeLoader disk{{}, {"../secret.tga", "/etc/x.tga"}};
  ScriptTextureCache cache(disk.Loader());
  for (const char* path : {"../secret.tga", "Interface\\..\\..\\x.tga", "/etc/x.tga", "\\x.tga", "C:\\x.tga"})
    EXPECT_EQ(cache.Resolve(path), assets::BITMAP_UNKNOWN) << path;
  EXPECT_TRUE(disk.tried.empty());
}

TEST(ScriptTexturesTest, FailuresAreRememberedUntilTheScriptsReload) {
  FakeLoader disk;
  ManagerFixture f;
  f.manager.SetTextureLoader(disk.Loader());
  EXPECT_EQ(f.manager.ResolveScriptTexture("late.png"), assets::BITMAP_UNKNOWN);
  EXPECT_EQ(f.manager.ResolveScriptTexture("late.png"), assets::BITMAP_UNKNOWN);
  EXPECT_EQ(disk.tried.size(), 1u);
  disk.present.push_back("late.png");
  EXPECT_EQ(f.manager.ResolveScriptTexture("late.png"), assets::BITMAP_UNKNOWN);
  f.manager.ReloadScripts();
  EXPECT_EQ(f.manager.ResolveScriptTexture("late.png"), 500);
  EXPECT_EQ(disk.tried.size(), 2u);
}

}  // namespace
}  // namespace qx::script::test

namespace qx::script::test {
namespace {

// The asset floor's loader over written pictures: a .tga name whose file is
// missing finds its wrapped .ozt sibling (the bitmap loader reads the
// wrapped name of a picture itself), and the name keeps its index.
TEST(ScriptTexturesFileTest, AMissingTgaResolvesToItsWrappedSiblingUnderBothNames) {
  qx::test::TempGameFolder folder;
  folder.WriteFile("Data/Interface/Panel.ozt",
                   qx::test::WrapImage(qx::test::EncodeTga(4, 4, 4, qx::test::SolidPixels(4, 4, {9, 9, 9, 255})),
                                       qx::test::kOztPrefix));
  client::data::ClearPathCache();
  ScriptTextureCache cache;
  const int32_t index = cache.Resolve("Interface\\panel.TGA");
  ASSERT_NE(index, assets::BITMAP_UNKNOWN);
  EXPECT_EQ(cache.Resolve("Interface\\panel.TGA"), index);
  EXPECT_EQ(cache.Resolve("Interface\\missing.tga"), assets::BITMAP_UNKNOWN);
  EXPECT_EQ(cache.Resolve("..\\Data\\Interface\\Panel.ozt"), assets::BITMAP_UNKNOWN) << "climbing paths load nothing";
}

}  // namespace
}  // namespace qx::script::test

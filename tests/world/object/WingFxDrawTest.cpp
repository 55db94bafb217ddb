// The wing effect file as the tests' writer lays it out, and the sprites a
// drawn wing spawns from it on a recording spawner: bones, levels, the shared
// random context and textures that fail once.
#include "world/object/WingFxDraw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "app/FrameClock.h"
#include "assets/BMD.h"
#include "assets/BitmapIdsTextures.h"
#include "platform/DataFileSystem.h"
#include "platform/Random.h"
#include "tests/support/MemoryDataFileSystem.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "tools/writers/CustomItemFileWriter.h"
#include "world/character/CharacterRecords.h"
#include "world/items/WingFxTable.h"
#include "world/object/WingTextures.h"

namespace qx::world {
namespace wing_fx_draw_test {

using test::SpawnRecord;
using test::WingFxLine;

// Item types pack group and index as group x 512 + index, so the lines starting 12 5 belong to
// type 6149.
constexpr int kWingType = 12 * 512 + 5;

// The wing table is read from the file on first use and then kept, so a test has to write its file
// before the first frame, or reset the table to have it read again. Table and texture cache
// outlive the fixture, so both are emptied at either end of a test.
class WingFxDrawTest : public ::testing::Test {
 protected:
  WingFxDrawTest() {
    client::data::SetDataFileSystem(&files_);
    ResetWingFxTable();
    ClearWingTextureCache();
    SetWingTextureLoader([this](const std::string& path) {
      // Logged before the lookup, so a failed load counts as a try too.
      loads_.push_back(path);
      const auto it = textures_.find(path);
      return it == textures_.end() ? assets::BITMAP_UNKNOWN : it->second;
    });
    textures_[std::string(kWingTextureFolder) + "flare.jpg"] = 40001;
    textures_[std::string(kWingTextureFolder) + "star two.jpg"] = 40002;
    savedTime_ = client::WorldTimeMs;
    client::WorldTimeMs = 1000.0;
    model_.NumBones = 4;
    model_.ModelScale = 2.0f;
    model_.BodyOrigin[0] = 100.0f;
    for (int b = 0; b < 4; ++b) {
      // Identity rotation; column 3 holds the translation, which is set below.
      for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) bones_[b][r][c] = r == c ? 1.0f : 0.0f;
      bones_[b][2][3] = 10.0f * static_cast<float>(b);  // bone b sits 10 × b up
    }
  }
  ~WingFxDrawTest() override {
    client::data::SetDataFileSystem(nullptr);
    ResetWingFxTable();
    ClearWingTextureCache();
    SetWingTextureLoader(nullptr);
    client::WorldTimeMs = savedTime_;
    client::GameRandom().Release();
  }

  void WriteFile(const std::string& text) {
    files_.files[kWingFxPath] = std::vector<uint8_t>(text.begin(), text.end());
  }
  // One call is one frame for the random context. The spawner is emptied first, so the returned
  // records are this frame's alone.
  std::vector<SpawnRecord> Frame(int level, int type = kWingType) {
    spawner_.records.clear();
    DrawWingFx(object_, model_, type, level, bones_);
    return spawner_.records;
  }

  test::MemoryDataFileSystem files_;
  test::RecordingEffectSpawner spawner_;
  std::map<std::string, int> textures_;
  std::vector<std::string> loads_;
  assets::BMD model_;
  client::Matrix34 bones_[4] = {};
  OBJECT object_;
  double savedTime_ = 0.0;
};

TEST_F(WingFxDrawTest, FileLinesAndTheirFields) {
  // Index 512 in group 12 would collide with group 13 index 0, and -1 with group 11 index 511, so
  // the index has to be held to 0 to 511. In the line with unquoted blanks, 1 becomes the size, +
  // the red and 2 the green, which makes + the invalid expression.
  test::CustomItemTextWriter w;
  w.Comment(" group index bone low high texture size r g b")
      .WingFx({12, 5, 1, 0, 15, "flare.jpg", "0.5", "1", "0.5", "0.25"})
      .WingFx({12, 5, 2, 3, 7, "\"star two.jpg\"", "0.25", "1", "1", "1"}, "anything after the tenth field")
      .Line("12 5 1 0 15 flare.jpg 1 1 1")            // nine fields
      .WingFx({16, 0, 1, 0, 15})                        // group out of range
      .WingFx({12, 512, 1, 0, 15})                      // index out of range
      .WingFx({12, -1, 1, 0, 15})                       // a negative index compares as unsigned
      .WingFx({12, 5, -1, 0, 15})                       // negative bone
      .WingFx({12, 6, 0, 0, 15, "flare.jpg", "1+"})     // invalid expression: counted
      .WingFx({12, 6, 0, 0, 15, "flare.jpg", "\"1 + 2\""})  // quoted blank: invalid, counted
      .Line("12 7 0 0 15 flare.jpg 1 + 2 1 1")              // an unquoted blank shifts the fields
      .WingFx({12, 8, 0, 0, 15, "..\\x.jpg"})           // climbs out of the folder
      .WingFx({12, 8, 0, 0, 15, "sub/x.jpg"});          // a separator
  WingFxTable table;
  const WingFxReadCounts counts = ReadWingFxText(w.Text(), table);
  // Lines short of fields or with numbers out of range raise neither counter; these totals come
  // from the bad expressions and the two refused names.
  EXPECT_EQ(counts.invalidExpressions, 3) << "1+, the quoted blank and the shifted +";
  EXPECT_EQ(counts.refusedNames, 2);
  ASSERT_EQ(table.size(), 1u);
  const std::vector<WingFxEntry>& entries = table.at(kWingType);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].bone, 1);
  EXPECT_EQ(entries[0].textureName, "flare.jpg");
  // Reading the text loads no texture; that waits for a draw.
  EXPECT_EQ(entries[0].textureIndex, assets::BITMAP_UNKNOWN);
  EXPECT_EQ(entries[1].lowestLevel, 3);
  EXPECT_EQ(entries[1].highestLevel, 7);
  EXPECT_EQ(entries[1].textureName, "star two.jpg") << "a quoted name keeps its blank";
}

TEST_F(WingFxDrawTest, FileSizeLimits) {
  struct Case {
    size_t size;  // 0: no file at all
    bool read;
    const char* why;
  } const cases[] = {
      {0, false, "no file"},
      {kWingFxFileLimit - 1, true, "one byte below the limit"},
      {kWingFxFileLimit, false, "exactly at the limit"},
  };
  for (const Case& c : cases) {
    files_.files.clear();
    ResetWingFxTable();
    if (c.size > 0) {
      test::CustomItemTextWriter w;
      w.WingFx({}).PadTo(c.size);
      // The padding must land on the exact byte, otherwise the case would not test the limit it
      // names.
      ASSERT_EQ(w.Text().size(), c.size);
      WriteFile(w.Text());
    }
    EXPECT_EQ(GetWingFxTable().count(kWingType), c.read ? 1u : 0u) << c.why;
  }
  files_.files[kWingFxPath] = {};
  ResetWingFxTable();
  EXPECT_TRUE(GetWingFxTable().empty()) << "an empty file";
}

TEST_F(WingFxDrawTest, SpritesAtBonesWithTheirLevelsAndLight) {
  // Windows line ends are written here, so the reader must not trip over a carriage return after
  // the last field.
  test::CustomItemTextWriter w;
  w.WingFx({12, 5, 1, 0, 15, "flare.jpg", "0.5", "1", "0.5", "0.25"})
      .WingFx({12, 5, 2, 3, 7, "\"star two.jpg\"", "WorldTime/1000", "0", "1", "0"})
      .WingFx({12, 5, 3, 9, 8, "flare.jpg"})   // lowest above highest: never drawn
      .WingFx({12, 5, 4, 0, 15, "flare.jpg"})  // past the model's four bones
      .WindowsLineEnds();
  WriteFile(w.Text());
  // At level 0 the first entry alone passes: the second starts at level 3, the third has an empty
  // range, and bone 4 is past the last index, 3.
  const std::vector<SpawnRecord> low = Frame(0);
  ASSERT_EQ(low.size(), 1u);
  EXPECT_EQ(low[0].what, SpawnRecord::kSprite);
  EXPECT_EQ(low[0].type, 40001);
  EXPECT_FLOAT_EQ(low[0].scale, 0.5f);
  EXPECT_EQ(low[0].light, (std::array<float, 3>{1.0f, 0.5f, 0.25f}));
  // Bone 1 is 10 up; the world placement scales by 2 and moves by the body origin.
  EXPECT_EQ(low[0].position, (std::array<float, 3>{100.0f, 0.0f, 20.0f}));
  EXPECT_EQ(low[0].owner, &object_);
  const std::vector<SpawnRecord> mid = Frame(5);
  ASSERT_EQ(mid.size(), 2u) << "level 5 shows both ranged entries, in file order";
  EXPECT_EQ(mid[1].type, 40002);
  EXPECT_FLOAT_EQ(mid[1].scale, 1.0f) << "WorldTime / 1000 at 1000 ms";
  EXPECT_TRUE(Frame(5, kWingType + 1).empty()) << "an item without entries";
  EXPECT_EQ(loads_.size(), 2u) << "each texture is loaded once";
  Frame(5);
  EXPECT_EQ(loads_.size(), 2u);
}

TEST_F(WingFxDrawTest, OneRandomContextPerWingAndFrame) {
  test::CustomItemTextWriter w;
  // The added 0.01 keeps the first two sizes above 0 even if the random number is 0, since a size
  // of 0 spawns nothing. The third entry relies on that, yet its colour is still evaluated.
  w.WingFx({12, 5, 0, 0, 15, "flare.jpg", "rand@7/32767+0.01", "rand", "1", "1"})
      .WingFx({12, 5, 1, 0, 15, "flare.jpg", "rand@7/32767+0.01", "1", "1", "1"})
      .WingFx({12, 5, 2, 0, 15, "flare.jpg", "0", "rand", "1", "1"});  // no sprite, still draws
  WriteFile(w.Text());
  // Frame one draws the seed once and two unseeded rands (one behind a zero size).
  client::SeedRandom(11);
  // Rehearses the sequence from the same seed: the shared rand@7 value, then the unseeded rand of
  // the first entry and that of the third. The fourth number is then the first of the next frame.
  // Seeding again rewinds to the start.
  const int seeded = client::Rand();
  client::Rand();
  client::Rand();
  const int next = client::Rand();
  client::SeedRandom(11);
  const std::vector<SpawnRecord> first = Frame(0);
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[0].scale, first[1].scale) << "a seeded rand gives both entries the same number";
  EXPECT_FLOAT_EQ(first[0].scale, static_cast<float>(seeded) / 32767.0f + 0.01f);
  const std::vector<SpawnRecord> second = Frame(0);
  EXPECT_FLOAT_EQ(second[0].scale, static_cast<float>(next) / 32767.0f + 0.01f) << "a new frame draws anew";
}

TEST_F(WingFxDrawTest, AFailedTextureIsNotTriedAgain) {
  test::CustomItemTextWriter w;
  // The upper level of 200 matters: after the failure the lowest level becomes 99, so levels 99
  // and 150 still fall inside the range. The load count below shows that the failure is remembered
  // apart from the level.
  w.WingFx({12, 5, 0, 0, 200, "missing.jpg"}).WingFx({12, 5, 1, 0, 200, "flare.jpg"});
  WriteFile(w.Text());
  EXPECT_EQ(Frame(0).size(), 1u) << "the other entry still shows";
  // The failure is written into the kept table itself, so it lasts until the table is reset.
  EXPECT_EQ(GetWingFxTable().at(kWingType)[0].lowestLevel, 99);
  for (int level : {0, 99, 150, 150}) Frame(level);
  EXPECT_EQ(std::count(loads_.begin(), loads_.end(), std::string(kWingTextureFolder) + "missing.jpg"), 1)
      << "not even at level 99 and above";
}

}  // namespace wing_fx_draw_test
}  // namespace qx::world

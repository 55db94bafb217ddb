// The bone effect tables of the custom data pack: blocks as the pack writer
// lays them out, the block's kind over the record's, counts the stream cannot
// hold, and the per-frame spawns on a recording spawner (particles on tick
// frames only, sprites every frame).
#include "game/ModelEffectTable.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "app/DataFileHelpers.h"
#include "app/FrameClock.h"
#include "assets/BMD.h"
#include "assets/BoneAnimation.h"
#include "assets/ModelManager.h"
#include "platform/ByteReader.h"
#include "tests/support/FakeClockSource.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "tools/writers/CustomDataPackWriter.h"
#include "tools/writers/GameFolderWriter.h"
#include "world/character/CharacterRecords.h"

namespace qx::game {
namespace model_effect_table_test {

using test::ModelEffectRow;
using test::PackSection;
using test::SpawnRecord;

constexpr int kItemType = 12 * 512 + 30;
constexpr int kItemModel = kItemType + 1304;
constexpr int kMonsterModelSlot = 11990;  // a model table slot no test fills

class ModelEffectTableTest : public ::testing::Test {
 protected:
  ModelEffectTableTest() {
    client::SetXorMask3(test::TestXorMask3());
    model_.NumBones = 4;
    for (int b = 0; b < 4; ++b) {
      for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) assets::SharedBoneBuffer[b][r][c] = r == c ? 1.0f : 0.0f;
      assets::SharedBoneBuffer[b][2][3] = 10.0f * static_cast<float>(b);
    }
    object_.Position[0] = 500.0f;
    object_.Angle[2] = 90.0f;
  }

  bool Load(ModelEffectTable& table, PackSection section, const std::vector<ModelEffectRow>& rows, int kind,
            int claimed = -1) {
    test::CustomDataPackWriter pack(test::TestXorMask3(), test::TestPackKey());
    for (const ModelEffectRow& row : rows) pack.ModelEffect(section, row);
    if (claimed >= 0) pack.ClaimCount(section, static_cast<uint32_t>(claimed));
    bytes_ = pack.SectionBytes(section);
    client::ByteReader reader(bytes_.data(), bytes_.size());
    return table.LoadBlock(reader, kind);
  }
  // One frame of the clock: 40 ms gives a logic tick, 10 ms none.
  std::vector<SpawnRecord> Frame(double ms, const std::function<void()>& draw) {
    clock_.Advance(ms);
    client::SDKChrono::Instance().Tick();
    spawner_.records.clear();
    draw();
    return spawner_.records;
  }

  test::FakeClockSource clock_;
  test::RecordingEffectSpawner spawner_;
  assets::BMD model_;
  world::OBJECT object_;
  std::vector<uint8_t> bytes_;
};

TEST_F(ModelEffectTableTest, BlocksAddTheirRecordsUnderTheBlocksKind) {
  ModelEffectTable table;
  // A record that calls itself a particle in a sprite block is a sprite.
  ASSERT_TRUE(Load(table, PackSection::kModelEffects1, {{kItemType, 32002, 3, 1, 0, 255, 128, 0, 2.0f, 45.0f}}, 1));
  ASSERT_TRUE(Load(table, PackSection::kModelEffects2, {{kItemType, 32114, 0, 2, 1}, {7, 32114, 0, 0, 1}}, 0));
  EXPECT_EQ(table.BlockKinds(), (std::vector<int>{1, 0}));
  EXPECT_EQ(table.EffectCount(), 3u);
  const std::vector<world::SEFFECT>* records = table.Find(kItemType);
  ASSERT_NE(records, nullptr);
  ASSERT_EQ(records->size(), 2u);
  EXPECT_EQ((*records)[0].kind, 1);
  EXPECT_EQ((*records)[0].effectType, 32002);
  EXPECT_EQ((*records)[0].subType, 3);
  EXPECT_EQ((*records)[0].bone, 1);
  EXPECT_EQ((*records)[0].colour, 0x0080FFu);
  EXPECT_FLOAT_EQ((*records)[0].scale, 2.0f);
  EXPECT_FLOAT_EQ((*records)[0].rotation, 45.0f);
  EXPECT_EQ((*records)[1].kind, 0) << "the block decides";
  EXPECT_EQ(table.Find(99), nullptr);
  // A count the rest of the stream cannot hold is refused and adds nothing.
  ModelEffectTable refused;
  EXPECT_FALSE(Load(refused, PackSection::kModelEffects3, {{kItemType}}, 1, 0x7FFFFFFF));
  EXPECT_EQ(refused.EffectCount(), 0u);
  EXPECT_EQ(refused.BlockCount(), 0u);
}

TEST_F(ModelEffectTableTest, ParticlesOnTickFramesSpritesEveryFrame) {
  spawner_.pacedOnTicksOnly = true;
  ModelEffectTable table;
  ASSERT_TRUE(Load(table, PackSection::kModelEffects1, {{kItemType, 32048, 2, 1, 0, 255, 0, 0, 1.5f, 30.0f}}, 1));
  ASSERT_TRUE(Load(table, PackSection::kModelEffects2,
                   {{kItemType, 32114, 4, 2, 0, 0, 255, 0, 0.5f, 10.0f},
                    {kItemType, 32114, 0, -1, 0},     // a bone below 0
                    {kItemType, 32114, 0, 4, 0}},     // past the model's four bones
                   0));
  const auto draw = [&] { table.DrawAtObjectBones(kItemModel, model_, object_); };
  Frame(40.0, draw);
  const std::vector<SpawnRecord> tick = Frame(40.0, draw);
  ASSERT_EQ(tick.size(), 2u) << "a tick frame: the particle, then the one sprite with a valid bone";
  EXPECT_EQ(tick[0].what, SpawnRecord::kParticle);
  EXPECT_EQ(tick[0].type, 32048);
  EXPECT_EQ(tick[0].angle, (std::array<float, 3>{0.0f, 0.0f, 30.0f})) << "an item particle turns by its rotation";
  EXPECT_EQ(tick[0].owner, &object_);
  EXPECT_EQ(tick[0].light, (std::array<float, 3>{1.0f, 0.0f, 0.0f}));
  EXPECT_EQ(tick[0].position, (std::array<float, 3>{500.0f, 0.0f, 10.0f})) << "bone 1 plus the object's place";
  EXPECT_EQ(tick[1].what, SpawnRecord::kSprite);
  EXPECT_FLOAT_EQ(tick[1].scale, 0.5f);
  EXPECT_EQ(tick[1].subType, 4);
  EXPECT_EQ(tick[1].position, (std::array<float, 3>{500.0f, 0.0f, 20.0f}));
  const std::vector<SpawnRecord> between = Frame(10.0, draw);
  ASSERT_EQ(between.size(), 1u) << "between ticks only the sprite";
  EXPECT_EQ(between[0].what, SpawnRecord::kSprite);
  // Other model numbers and numbers outside the item range draw nothing.
  for (int model : {kItemModel + 1, 1303, 1304 + 8192})
    EXPECT_TRUE(Frame(40.0, [&] { table.DrawAtObjectBones(model, model_, object_); }).empty()) << model;
}

TEST_F(ModelEffectTableTest, FollowersAndMonstersUseTheirOwnPlacement) {
  ModelEffectTable items;
  ASSERT_TRUE(Load(items, PackSection::kModelEffects2, {{kItemType, 32114, 0, 3, 0}}, 0));
  // A follower's bone comes from the shared buffer without the object's place.
  const std::vector<SpawnRecord> follower = Frame(40.0, [&] { items.DrawAtSharedBones(kItemModel, model_, object_); });
  ASSERT_EQ(follower.size(), 1u);
  EXPECT_EQ(follower[0].position, (std::array<float, 3>{0.0f, 0.0f, 30.0f}));

  // Players carry monster index -1, read as 65535.
  ModelEffectTable monsters;
  ASSERT_TRUE(Load(monsters, PackSection::kModelEffects5, {{65535, 32048, 1, 2, 0, 0, 0, 255, 1.0f, 0.0f}}, 1));
  world::CHARACTER character;
  character.MonsterIndex = -1;
  // No bone buffer of its own: nothing.
  EXPECT_TRUE(Frame(40.0, [&] { monsters.DrawAtCharacterBones(model_, character, object_); }).empty());
  // With its own bones: the object's bone 2 in world placement, the
  // object's angle and no owner for the particle.
  assets::BMD* registered = assets::CGMModelManager::GetInstance().TableRecord(kMonsterModelSlot);
  ASSERT_NE(registered, nullptr);
  registered->NumBones = 4;
  object_.Type = kMonsterModelSlot;
  client::Matrix34* bones = object_.AllocateBoneTransform(4);
  for (int b = 0; b < 4; ++b)
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 4; ++c) bones[b][r][c] = r == c ? 1.0f : (c == 3 && r == 1 ? 5.0f * b : 0.0f);
  model_.BodyOrigin[0] = 100.0f;
  const std::vector<SpawnRecord> monster = Frame(40.0, [&] { monsters.DrawAtCharacterBones(model_, character, object_); });
  registered->NumBones = 0;
  ASSERT_EQ(monster.size(), 1u);
  EXPECT_EQ(monster[0].what, SpawnRecord::kParticle);
  EXPECT_EQ(monster[0].position, (std::array<float, 3>{100.0f, 10.0f, 0.0f}));
  EXPECT_EQ(monster[0].angle, (std::array<float, 3>{0.0f, 0.0f, 90.0f}));
  EXPECT_EQ(monster[0].owner, nullptr);
  EXPECT_EQ(monster[0].light, (std::array<float, 3>{0.0f, 0.0f, 1.0f}));
  character.MonsterIndex = 3;
  EXPECT_TRUE(Frame(40.0, [&] { monsters.DrawAtCharacterBones(model_, character, object_); }).empty());
}

}  // namespace model_effect_table_test
}  // namespace qx::game

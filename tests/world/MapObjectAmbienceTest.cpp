/*
 * Checks how map objects turn into effect commands and how those commands are carried out.
 * Building picks commands by world and object type, using the clock, the hero's distance and the
 * random generator; running them passes fire, effects and particles to a spawner, light to the
 * terrain and sound to the sound player. The last test covers the combined update, which also
 * changes the object's look. Recording doubles stand in for the spawner and the sounds.
 */
#include "world/MapObjectAmbience.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/Random.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "tests/support/RecordingSounds.h"
#include "tests/world/TerrainTestScene.h"
#include "world/character/CharacterRecords.h"

namespace qx::world {
namespace {

// Places the hero on the same y as the object, so heroDistance is the exact distance between them.
// The default of 10000 keeps proximity sounds out of tests that don't ask for them.
ObjectEffectCommands Build(int world, int type, float heroDistance = 10000.0f, float timer = 0.0f) {
  OBJECT o;
  o.Type = type;
  o.Position[0] = o.SavedPosition[0] = 1000;
  o.Position[1] = o.SavedPosition[1] = 2000;
  o.Position[2] = 30;
  o.Scale = 1.5f;
  o.Timer = timer;
  ObjectAmbienceContext c;
  c.World = world;
  c.WorldTime = 5000.0;
  c.HeroPosition[0] = 1000 + heroDistance;
  c.HeroPosition[1] = 2000;
  ObjectEffectCommands list;
  BuildObjectEffectCommands(&o, c, list);
  return list;
}

TEST(MapObjectAmbienceTest, CommandsFollowTheWorldAndTypeTable) {
  struct Case {
    int world, type;
    std::vector<uint8_t> kinds;
    std::vector<int> values;
  };
  // Type 50 gives a command in world 0 but none in worlds 3 and 9: the type alone decides nothing.
  // Two entries in a row mean two commands, in that order.
  const Case cases[] = {
      {0, 50, {0}, {0}},         {0, 55, {0, 0}, {0, 0}}, {0, 131, {0}, {1}},     {0, 132, {0}, {2}},
      {0, 90, {3}, {0}},         {1, 23, {4}, {23}},      {2, 30, {2, 2}, {32283, 32101}},
      {3, 491, {2}, {32049}},    {4, 20, {4}, {20}},      {8, 61, {3}, {0}},      {9, 50, {}, {}},
      {3, 50, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.world) + "/" + std::to_string(c.type));
    const ObjectEffectCommands list = Build(c.world, c.type);
    // Must be an ASSERT, because the loop below indexes the expected lists by the size of the
    // built one.
    ASSERT_EQ(list.size(), c.kinds.size());
    for (size_t i = 0; i < list.size(); ++i) {
      EXPECT_EQ(list[i].Kind, c.kinds[i]);
      EXPECT_EQ(list[i].Value, c.values[i]);
    }
  }
  const ObjectEffectCommands pair = Build(0, 55);
  EXPECT_FLOAT_EQ(pair[0].Offset[0], -150.0f);
  EXPECT_FLOAT_EQ(pair[1].Offset[0], 150.0f);
  EXPECT_FLOAT_EQ(pair[1].Offset[2], 140.0f);

  const ObjectEffectCommands fire = Build(2, 30);
  // The object stands at z = 30, so the flame starts 160 above it.
  EXPECT_FLOAT_EQ(fire[0].Position[2], 190.0f);
  EXPECT_FLOAT_EQ(fire[0].Scale, 1.5f);
  EXPECT_EQ(fire[1].SubType, 21);
  // This scale is checked against a range instead of one value; the small addition allows for
  // float rounding at the upper end.
  EXPECT_GE(fire[1].Scale, 0.5f);
  EXPECT_LE(fire[1].Scale, 1.3f + 1e-6f);

  const ObjectEffectCommands stream = Build(4, 19);
  EXPECT_EQ(stream[0].SubType, 2);

  const ObjectEffectCommands glow = Build(8, 4);
  // 5000 * 0.002 gives a phase of 10, and sin(10) is about -0.544, so v is about 0.46. The product
  // is formed in float and then widened, to round the way the expected value needs.
  const float v = static_cast<float>(std::sin(static_cast<double>(5000.0f * 0.002f))) * 0.35f + 0.65f;
  EXPECT_FLOAT_EQ(glow[0].Light[0], v);
  EXPECT_EQ(glow[0].Radius, 3);
  EXPECT_FLOAT_EQ(glow[0].Position[1], 2000.0f);
}

TEST(MapObjectAmbienceTest, DoorsSoundWhileTheHeroIsNearAndRandomOnesFollowTheGenerator) {
  // The distance limit is exclusive: at 199 door 86 sounds, at 200 it is silent. A sound of -1
  // marks a row that expects no command.
  for (auto [type, distance, sound] :
       std::vector<std::tuple<int, float, int>>{{86, 199, 18}, {86, 200, -1}, {20, 0, 17}, {88, 150, 17}}) {
    const ObjectEffectCommands list = Build(2, type, distance);
    if (sound < 0) {
      EXPECT_TRUE(list.empty());
    } else {
      ASSERT_EQ(list.size(), 1u);
      EXPECT_EQ(list[0].Kind, ObjectEffectCommand::kSound);
      EXPECT_EQ(list[0].Value, sound);
    }
  }
  // The first loop counts the draws divisible by three, then the same seed replays them for Build.
  // The totals are comparable as long as each call takes one number from the generator; an extra
  // draw would shift the sequence.
  client::SeedRandom(11);
  int expected = 0;
  for (int i = 0; i < 300; ++i) expected += client::Rand() % 3 == 0;
  client::SeedRandom(11);
  int stones = 0;
  for (int i = 0; i < 300; ++i) stones += static_cast<int>(Build(1, 52).size());
  EXPECT_EQ(stones, expected);
  // About a hundred hits are likely in 300 draws. The lower limit keeps two near-empty counts from
  // passing as agreement.
  EXPECT_GT(stones, 60);

  EXPECT_TRUE(Build(7, 22, 10000, 5.0f).empty());
  EXPECT_EQ(Build(7, 22, 10000, 5.1f).size(), 1u) << "bubbles in the second half of the timer cycle";
}

TEST(MapObjectAmbienceTest, CommandsRunThroughTheSpawnerTheGroundLightAndTheSounds) {
  testing::ResetTerrainState(5);
  test::RecordingEffectSpawner spawner;
  test::RecordingSounds sounds;
  OBJECT o;
  o.Type = 1;
  ObjectEffectCommands list;
  PushFireCommand(list, 2, 1, 2, 3);
  const float at[3] = {5000, 6000, 7};
  const float white[3] = {1, 1, 1};
  PushEffectCommand(list, 383, at, nullptr, white);
  PushParticleCommand(list, 32049, at, nullptr, white, 9, 1.4f);
  PushTerrainLightCommand(list, at, white, 2);
  PushStreamMeshCommand(list, 11000, 2);  // no such model loaded: nothing
  list.push_back({});
  list.back().Kind = ObjectEffectCommand::kSound;
  list.back().Value = 18;
  for (const ObjectEffectCommand& c : list) RunObjectEffectCommand(o, c);
  // Six commands were run but only fire, effect and particle reach the spawner. The light goes to
  // the terrain, the sound to the sound player, and the stream mesh has no model.
  ASSERT_EQ(spawner.records.size(), 3u);
  EXPECT_EQ(spawner.records[0].what, test::SpawnRecord::kFire);
  EXPECT_EQ(spawner.records[0].subType, 2);
  EXPECT_FLOAT_EQ(spawner.records[0].target[2], 3.0f);
  // Fire carries the object that ran the command as owner, while the plain effect is spawned
  // without one.
  EXPECT_EQ(spawner.records[0].owner, &o);
  EXPECT_EQ(spawner.records[1].type, 383);
  EXPECT_EQ(spawner.records[1].owner, nullptr);
  EXPECT_EQ(spawner.records[2].what, test::SpawnRecord::kParticle);
  EXPECT_FLOAT_EQ(spawner.records[2].scale, 1.4f);
  // Terrain cells are 100 units wide and stored row by row, 256 to a row, so position (5000, 6000)
  // is column 50 of row 60.
  EXPECT_GT(Terrain().TerrainFrameLight[60 * 256 + 50][0], 0.5f);
  EXPECT_EQ(sounds.Ids(), std::vector<int>{18});
  testing::ResetTerrainState(0);
}

TEST(MapObjectAmbienceTest, UpdateAppliesTheLookBeforeTheCommands) {
  OBJECT o;
  o.Type = 22;
  o.Timer = 5.05f;
  ObjectAmbienceContext c;
  c.World = 7;
  ObjectEffectCommands list;
  UpdateObjectAmbience(&o, c, list);
  // -2 marks the model as hidden, which shows that the look was applied in the same call that
  // built the command.
  EXPECT_EQ(o.HiddenMesh, -2);
  EXPECT_EQ(list.size(), 1u) << "the timer step came first";
  // A null object must leave the list as it is, neither adding to it nor clearing it.
  UpdateObjectAmbience(nullptr, c, list);
  EXPECT_EQ(list.size(), 1u);
}

}  // namespace
}  // namespace qx::world

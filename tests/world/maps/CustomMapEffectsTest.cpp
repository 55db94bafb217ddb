// What the custom map classes give off and light: the particles of a few
// objects with their looks and places, the hooks' answers that decide
// whether the world's own code still handles an object, and the terrain
// lights of the lit objects, which stay within their range.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "app/FrameClock.h"
#include "platform/Random.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "world/TerrainGrid.h"
#include "world/character/CharacterRecords.h"
#include "world/maps/KorvathMountainMap.h"
#include "world/maps/MapManager.h"
#include "world/maps/VarizizMap.h"
#include "world/maps/VevurMap.h"
#include "world/maps/ZivoroduMap.h"
#include "world/maps/ZoneZorathMap.h"

namespace qx::world {
namespace custom_map_effects_test {

constexpr int kCellX = 20;
constexpr int kCellY = 30;

class CustomMapEffectsTest : public ::testing::Test {
 protected:
  CustomMapEffectsTest() : savedTime_(client::WorldTimeMs) {
    client::SeedRandom(3);
    jungle_.AddWorld(90);
    GetMapManager().WorldActive = 90;
  }
  ~CustomMapEffectsTest() override {
    client::WorldTimeMs = savedTime_;
    GetMapManager().WorldActive = -1;
    ClearLight();
  }
  static void Prepare(OBJECT& o, int type) {
    o.Type = type;
    o.Scale = 1.5f;
    o.Position[0] = kCellX * 100.0f + 50.0f;
    o.Position[1] = kCellY * 100.0f + 50.0f;
    o.Position[2] = 200.0f;
  }
  // The spawns of n visual calls on an object of the type, by spawned type.
  std::map<int, std::vector<test::SpawnRecord>> Visuals(BaseMap& map, int type, int calls, bool expected) {
    OBJECT o;
    Prepare(o, type);
    spawner_.records.clear();
    for (int i = 0; i < calls; ++i) EXPECT_EQ(map.RenderObjectVisual(&o, nullptr), expected) << "type " << type;
    EXPECT_FLOAT_EQ(o.Position[2], 200.0f) << "the object stays where it is";
    std::map<int, std::vector<test::SpawnRecord>> byType;
    for (const test::SpawnRecord& r : spawner_.records) byType[r.type].push_back(r);
    return byType;
  }
  static const TerrainRgb& LightAtObject() {
    return Terrain().TerrainFrameLight[static_cast<size_t>(GetTerrainIndex(kCellX, kCellY))];
  }
  static void ClearLight() { Terrain().TerrainFrameLight[static_cast<size_t>(GetTerrainIndex(kCellX, kCellY))] = {}; }

  double savedTime_;
  test::RecordingEffectSpawner spawner_;
  CGMVevur vevur_;
  CGMVariziz jungle_;
  CGMZivorodu ribbons_;
  CGMZoneZorath dust_;
  CGMKorvathMountain mountain_;
};

TEST_F(CustomMapEffectsTest, ParticlesComeWithTheirLooksAndPlaces) {
  // The blue sparks rise 15 units above their object at 0.4 × 1.8 of its scale.
  auto blue = Visuals(vevur_, 148, 300, true);
  ASSERT_EQ(blue.size(), 1u);
  const std::vector<test::SpawnRecord>& sparks = blue[32284];
  EXPECT_GT(sparks.size(), 60u);
  EXPECT_LT(sparks.size(), 140u);
  EXPECT_FLOAT_EQ(sparks[0].position[2], 215.0f);
  EXPECT_FLOAT_EQ(sparks[0].scale, 1.5f * 0.4f * 1.8f);
  EXPECT_FLOAT_EQ(sparks[0].light[2], 1.0f);

  // The ghost clouds are grey of one of ten shades.
  // (The map is kept: a range over a member of a temporary reads freed memory.)
  auto ghosts = Visuals(vevur_, 128, 2000, true);
  for (const test::SpawnRecord& r : ghosts[31763]) {
    EXPECT_FLOAT_EQ(r.light[0], r.light[2]);
    EXPECT_GE(r.light[0], 0.03f - 1e-6f);
    EXPECT_LE(r.light[0], 0.48f + 1e-6f);
  }

  // Each fire call: one of the three flames, the second at half the scale in green.
  auto fire = Visuals(ribbons_, 63, 1, true);
  ASSERT_EQ(fire.size(), 1u);
  const std::vector<test::SpawnRecord>& flames = fire.begin()->second;
  ASSERT_EQ(flames.size(), 2u);
  EXPECT_GE(fire.begin()->first, 32394);
  EXPECT_LE(fire.begin()->first, 32396);
  EXPECT_EQ(flames[0].subType, flames[1].subType);
  EXPECT_FLOAT_EQ(flames[0].scale, 1.5f);
  EXPECT_FLOAT_EQ(flames[1].scale, 0.75f);
  EXPECT_FLOAT_EQ(flames[1].light[1], 0.65f);

  // The smoke of type 56 rises 50 units above its object.
  auto smoke = Visuals(ribbons_, 56, 400, true);
  ASSERT_FALSE(smoke[32101].empty());
  EXPECT_FLOAT_EQ(smoke[32101][0].position[2], 250.0f);
  EXPECT_EQ(smoke[32101][0].subType, 33);

  // The dust map's emitters give off particles but leave the object to the world's code.
  auto embers = Visuals(dust_, 30, 300, false);
  ASSERT_FALSE(embers[32101].empty());
  EXPECT_EQ(embers[32101][0].subType, 69);
}

TEST_F(CustomMapEffectsTest, TheVisualHookAnswersWhetherTheClassHandledTheObject) {
  const struct {
    const char* name;
    BaseMap* map;
    int type;
    bool handled;
  } kCases[] = {
      {"listed object without effects", &vevur_, 90, true},
      {"unlisted object", &vevur_, 200, false},
      {"jungle spark object without a model", &jungle_, 89, true},
      {"jungle waterfall", &jungle_, 55, true},
      {"jungle object without effects", &jungle_, 81, false},
      {"ribbon map below its effect types", &ribbons_, 31, false},
      {"ribbon map effect type without effects", &ribbons_, 200, true},
      {"ribbon map beyond the map's types", &ribbons_, 270, false},
      {"mountain", &mountain_, 27, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    OBJECT o;
    Prepare(o, c.type);
    EXPECT_EQ(c.map->RenderObjectVisual(&o, nullptr), c.handled);
  }
}

TEST_F(CustomMapEffectsTest, LitObjectsAddTheirLightAtTheirCell) {
  const struct {
    const char* name;
    BaseMap* map;
    int type;
    float redLow, redHigh;
    float blueLow, blueHigh;
  } kCases[] = {
      {"brazier", &vevur_, 17, 0.8f, 0.8f, 0.2f, 0.2f},
      {"green lamp", &vevur_, 123, 0.0f, 0.0f, 0.45f, 0.45f},
      {"fire", &mountain_, 27, 0.3f, 0.6f, 0.06f, 0.12f},
      {"pool", &ribbons_, 50, 0.06f, 0.14f, 0.0f, 0.0f},
      {"dust torch", &dust_, 4, 0.0f, 0.128f, 0.0f, 0.032f},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    for (double time : {0.0, 777.0, 1.0e12}) {
      client::WorldTimeMs = time;
      ClearLight();
      OBJECT o;
      Prepare(o, c.type);
      // On the cell's corner the light reaches the cell whole.
      o.Position[0] = kCellX * 100.0f;
      o.Position[1] = kCellY * 100.0f;
      EXPECT_TRUE(c.map->UpdateObject(&o));
      const TerrainRgb& light = LightAtObject();
      EXPECT_GE(light[0], c.redLow - 1e-5f) << time;
      EXPECT_LE(light[0], c.redHigh + 1e-5f) << time;
      EXPECT_GE(light[2], c.blueLow - 1e-5f) << time;
      EXPECT_LE(light[2], c.blueHigh + 1e-5f) << time;
    }
  }
}

}  // namespace custom_map_effects_test
}  // namespace qx::world

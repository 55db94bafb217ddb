/*
 * Runs SetupObjectDefaults on fresh objects and checks the fields it fills from the model number,
 * the world time and the random generator. The pulses and the texture scroll depend on the global
 * world time, so each test that checks them sets the clock before the setup call and returns it to
 * zero at the end. The random coordinates are checked by seeding the generator alike for two
 * objects.
 */
#include "world/object/ObjectDefaults.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/FrameClock.h"
#include "platform/Random.h"
#include "world/character/CharacterRecords.h"

namespace qx::world {
namespace object_defaults_test {

// The expected pulse. The product is formed in double and narrowed to float before the sine, since
// EXPECT_FLOAT_EQ leaves little room for a different rounding. With a 0.3 and b 0.7 it swings from
// 0.4 to 1.0.
float P(double t, double k, float a, float b) { return std::sin(static_cast<float>(t * k)) * a + b; }

struct DefaultsCase {
  const char* why;
  int model;
  double worldTime;
  int blendMesh;
  int hiddenMesh;
  float scale;
  float blendLight;  // NAN: a random tenth, not checked
  float v;
};

TEST(ObjectDefaultsTest, ModelCasesAtFixedWorldTime) {
  const double t = 1234.0;
  // The two 2849 rows pin the scroll: 1500 of a 2000 ms round gives -0.75, and at 2000 it is back
  // at 0.
  const DefaultsCase cases[] = {
      {"spear: smaller scale, blend mesh 1 and pulse P1", 2840, t, 1, -1, 0.7f, P(t, 0.004, 0.3f, 0.7f), 0.0f},
      {"7451 keeps its own scale over the 0.8 default", 7451, t, 0, -1, 0.5f, 1.0f, 0.0f},
      {"2849 scrolls V at 1500", 2849, 1500.0, -1, -1, 0.7f, 1.0f, -0.75f},
      {"2849 wraps to 0 at 2000", 2849, 2000.0, -1, -1, 0.7f, 1.0f, 0.0f},
      {"unlisted model keeps the common defaults", 1400, t, -1, -1, 0.8f, 1.0f, 0.0f},
      {"hidden mesh 2", 1335, t, -1, 2, 0.8f, 1.0f, 0.0f},
      {"staff (group 5 index 0) blend 2 and scale 0.7", 3864, t, 2, -1, 0.7f, 1.0f, 0.0f},
      {"bow blend -2 with P3", 3368, t, -2, -1, 0.7f, P(t, 0.004, 0.2f, 0.9f), 0.0f},
      {"P4 leaves the blend mesh alone", 4912, t, -1, -1, 0.8f, P(t, 0.001, 0.4f, 0.6f), 0.0f},
      {"group 5 index 14 is past the smaller-scale range", 3878, t, -1, -1, 0.8f, 1.0f, 0.0f},
      {"R11 light is a random tenth", 3871, t, 1, -1, 0.7f, NAN, 0.0f},
      {"helper scale 1.0", 8473, t, -1, -1, 1.0f, 1.0f, 0.0f},
  };
  for (const DefaultsCase& c : cases) {
    SCOPED_TRACE(c.why);
    client::WorldTimeMs = c.worldTime;
    OBJECT o;
    o.Type = c.model;
    // The buff and the hidden mesh 7 are planted so that a setup which left old values alone would
    // fail; no row expects 7.
    o.Buffs.RegisterBuff(18);
    o.HiddenMesh = 7;
    SetupObjectDefaults(o);
    EXPECT_EQ(o.BlendMesh, c.blendMesh);
    EXPECT_EQ(o.HiddenMesh, c.hiddenMesh);
    EXPECT_FLOAT_EQ(o.Scale, c.scale);
    // NAN equals nothing, itself included, so the marker has to be found with isnan.
    if (!std::isnan(c.blendLight)) {
      EXPECT_FLOAT_EQ(o.BlendMeshLight, c.blendLight);
    } else {
      EXPECT_TRUE(o.BlendMeshLight >= 0.0f && o.BlendMeshLight <= 1.0f);
    }
    EXPECT_FLOAT_EQ(o.BlendMeshTexCoordV, c.v);
    EXPECT_FALSE(o.Buffs.HasBuff(18)) << "the buff set is emptied";
    EXPECT_FLOAT_EQ(o.Light[0], 0.3f);
    EXPECT_FLOAT_EQ(o.Alpha, 1.0f);
    EXPECT_EQ(o.MountKind, -1);
    EXPECT_EQ(o.LightEnable, 1);
    EXPECT_FLOAT_EQ(o.CullRadius, 50.0f);
  }
  client::WorldTimeMs = 0.0;
}

TEST(ObjectDefaultsTest, SpearPulseStaysBetweenItsBounds) {
  // Steps of 97 ms move the sine by about 0.39 radians, and the run covers nearly two full swings,
  // so both bounds are approached.
  for (double t = 0.0; t < 3000.0; t += 97.0) {
    client::WorldTimeMs = t;
    OBJECT o;
    o.Type = 2840;
    SetupObjectDefaults(o);
    EXPECT_GE(o.BlendMeshLight, 0.4f - 1e-6f);
    EXPECT_LE(o.BlendMeshLight, 1.0f + 1e-6f);
  }
  client::WorldTimeMs = 0.0;
}

TEST(ObjectDefaultsTest, RandomTexCoordsAreDrawnOncePerSetupFromTheSeededGenerator) {
  client::SeedRandom(7);
  OBJECT a;
  a.Type = 3869;
  SetupObjectDefaults(a);
  // The same seed again makes the second setup draw the same numbers as the first.
  client::SeedRandom(7);
  OBJECT b;
  b.Type = 3869;
  SetupObjectDefaults(b);
  EXPECT_FLOAT_EQ(a.BlendMeshTexCoordU, b.BlendMeshTexCoordU);
  EXPECT_FLOAT_EQ(a.BlendMeshTexCoordV, b.BlendMeshTexCoordV);
  // The added 0.01 keeps a tenth stored slightly low from reading as 0.999: 0.3 gives about 3.01
  // and passes, 0.35 gives 3.51 and fails.
  EXPECT_EQ(std::fmod(a.BlendMeshTexCoordU * 10.0f + 0.01f, 1.0f) < 0.05f, true) << "a whole tenth";
}

}  // namespace object_defaults_test
}  // namespace qx::world

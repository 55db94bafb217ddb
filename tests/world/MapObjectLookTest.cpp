/*
 * Checks how map objects change their look from frame to frame: fading, hiding, door movement and
 * clock-driven texture scrolling and glow. The functions write straight into the OBJECT, so each
 * test sets up its fields, calls a step and reads them back. What applies depends on world, scene
 * and object type, with hero position, time or the random generator as further input. Doors and
 * fades keep their progress in the object, so repeated calls continue from the last result.
 */
#include "world/MapObjectLook.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/Random.h"
#include "world/character/CharacterRecords.h"

namespace qx::world {
namespace {

TEST(MapObjectLookTest, FadeStepsLinearlyOrEasesAndCapsTheBlendLight) {
  struct Case {
    uint8_t linear;
    float alpha, target, blendLight;
    float alphaOut, blendOut;
  };
  // Linear steps stop at the target: 0.98 ends at 1.0 and 0.02 at 0. The blend light is capped by
  // alpha but not raised to it: at alpha 0.4 a light of 1.0 becomes 0.4 and 0.3 stays.
  const Case cases[] = {
      {1, 0.98f, 1.0f, 0.0f, 1.0f, 0.0f}, {1, 0.02f, 0.0f, 0.0f, 0.0f, 0.0f}, {1, 0.5f, 0.5f, 0.2f, 0.5f, 0.2f},
      {0, 0.0f, 1.0f, 0.0f, 0.1f, 0.0f},  {0, 0.4f, 0.4f, 1.0f, 0.4f, 0.4f},  {0, 0.4f, 0.4f, 0.3f, 0.4f, 0.3f},
  };
  for (const Case& c : cases) {
    OBJECT o;
    o.FadeLinear = c.linear;
    o.Alpha = c.alpha;
    o.AlphaTarget = c.target;
    o.BlendMeshLight = c.blendLight;
    EXPECT_EQ(StepObjectFade(&o), &o);
    EXPECT_FLOAT_EQ(o.Alpha, c.alphaOut);
    EXPECT_FLOAT_EQ(o.BlendMeshLight, c.blendOut);
  }
  OBJECT o;
  o.AlphaTarget = 1.0f;
  // Easing covers a tenth of the remaining distance per call: 0 + 0.1, then 0.1 + 0.09 = 0.19,
  // then 0.19 + 0.081 = 0.271.
  for (float expected : {0.1f, 0.19f, 0.271f}) EXPECT_FLOAT_EQ(StepObjectFade(&o)->Alpha, expected);
  EXPECT_EQ(StepObjectFade(nullptr), nullptr);
}

TEST(MapObjectLookTest, HeroTileFadesTheListedObjectsAndWorldsHideTheirModels) {
  struct Case {
    int world, type, tile;
    float target;  // -1: unchanged
  };
  const Case cases[] = {{2, 98, 3, 0}, {2, 98, 10, 0}, {2, 98, 200, 0}, {2, 98, 0, 1}, {2, 98, 4, 1},
                        {2, 98, 9, 1}, {0, 125, 4, 0}, {0, 126, 3, 1}, {0, 98, 4, -1}, {3, 98, 3, -1}};
  for (const Case& c : cases) {
    OBJECT o;
    o.Type = c.type;
    // Starts at a value that is neither of the two results 0 and 1, so an untouched target can be
    // told from one that was set.
    o.AlphaTarget = 0.5f;
    SetObjectAlphaByHeroTile(o, c.world, c.tile);
    EXPECT_FLOAT_EQ(o.AlphaTarget, c.target < 0 ? 0.5f : c.target) << c.world << "/" << c.type << "/" << c.tile;
  }
  for (auto [world, type, hidden] : std::vector<std::tuple<int, int, bool>>{
           {0, 130, true}, {0, 132, true}, {0, 133, false}, {1, 52, true}, {1, 130, false}}) {
    OBJECT o;
    o.Type = type;
    o.HiddenMesh = -1;
    HideObjectModelsByWorld(o, world);
    EXPECT_EQ(o.HiddenMesh, hidden ? -2 : -1) << world << "/" << type;
  }
}

TEST(MapObjectLookTest, DoorsSlideAndSwingNearTheHeroAndReturnAlongTheShorterArc) {
  ObjectAmbienceContext c;
  c.World = 2;
  OBJECT slide;
  slide.Type = 86;
  slide.Angle[2] = 90;
  slide.SavedPosition[0] = slide.Position[0] = 1000;
  slide.SavedPosition[1] = slide.Position[1] = 1000;
  c.HeroPosition[0] = 1030;
  c.HeroPosition[1] = 1040;  // 50 away
  ApplyObjectAmbienceVisuals(&slide, c);
  // With the hero 50 away the door jumps the whole 300 units in one call; at an angle of 90 the
  // movement runs along y.
  EXPECT_FLOAT_EQ(slide.Position[1], 1300.0f);
  c.HeroPosition[0] = 5000;
  ApplyObjectAmbienceVisuals(&slide, c);
  // Returning is gradual: a fifth of the 300 still open is 60, so 1300 becomes 1240.
  EXPECT_FLOAT_EQ(slide.Position[1], 1240.0f) << "a fifth of the way back";

  OBJECT swing;
  swing.Type = 20;
  // For swinging doors HeadTurn[2] holds the rest angle, to which Angle[2] returns once the hero
  // has left.
  swing.HeadTurn[2] = 90;
  swing.SavedPosition[0] = 1000;
  swing.SavedPosition[1] = 1000;
  c.HeroPosition[0] = 1100;
  c.HeroPosition[1] = 1000;
  ApplyObjectAmbienceVisuals(&swing, c);
  EXPECT_FLOAT_EQ(swing.Angle[2], -20.0f);
  c.HeroPosition[0] = 5000;
  std::vector<float> steps;
  for (int i = 0; i < 12; ++i) {
    ApplyObjectAmbienceVisuals(&swing, c);
    steps.push_back(swing.Angle[2]);
  }
  // -20 is the same as 340, so the first step of ten gives 350 and the next wraps to 0. The door
  // reaches 90 on the eleventh call, and the twelfth shows that it stays there.
  const std::vector<float> expected = {350, 0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 90};
  EXPECT_EQ(steps, expected);

  struct Turn {
    float a, r, out;
  };
  // Steps are ten degrees along the shorter arc, wrapped into 0 to 360. From 200 to 10 it is 170
  // up against 190 down, hence 210; from 5 to 350 it is 15 down, hence 355.
  for (const Turn& t : {Turn{10, 350, 0}, Turn{5, 350, 355}, Turn{200, 190, 190}, Turn{200, 100, 190},
                        Turn{200, 10, 210}, Turn{355, 10, 5}, Turn{100, 300, 90}}) {
    EXPECT_FLOAT_EQ(TurnTowardRestAngle(t.a, t.r), t.out) << t.a << " -> " << t.r;
  }
}

TEST(MapObjectLookTest, WorldAndSceneLooksFollowTheClock) {
  struct Case {
    const char* name;
    int world, scene, type;
    double time;
    float blendLight, u, v;
    int blendMesh, hidden;
  };
  const double t = 123456.0;  // T mod 1000 = 456, mod 500 = 456, mod 2000 = 1456, mod 4000 = 3456
  // Scroll offsets are the clock remainder times a rate: the river uses 456 * 0.001, lava 1456 *
  // 0.0005 = 0.728 and the belt 456 * 0.002 = 0.912. The crystal adds its angle to the phase, (45
  // * 100 + 1000) * 0.002 = 11, so crystals turned differently pulse out of step.
  const Case cases[] = {
      {"river", 0, 5, 105, t, 1.0f, 0, -0.456f, -1, -1},
      {"waterfall", 3, 5, 18, t, 0.7f, 0, 0.456f, -1, -1},
      {"lava", 3, 5, 41, t, 0.7f, 0, 0.728f, 0, -1},
      {"belt", 3, 5, 42, t, 0.7f, -0.912f, 0, -1, -1},
      {"glow", 7, 5, 23, t, static_cast<float>(std::sin(static_cast<double>(static_cast<float>(t) * 0.002f))) * 0.3f + 0.5f,
       0, 0, 0, -1},
      {"crystal", 8, 5, 7, 1000.0, static_cast<float>(std::sin(static_cast<double>((45.0f * 100 + 1000.0f) * 0.002f))) * 0.35f + 0.65f,
       0, 0, 0, -1},
      {"flag", 8, 5, 12, t, 0.7f, -23456 * 0.00005f, -23456 * 0.00005f, -1, -1},
      {"hidden", 8, 5, 60, t, 0.7f, 0, 0, -1, -2},
      {"event gate", 12, 5, 9, t, 0.7f, 0, 0, -1, -2},
      {"unlisted", 9, 5, 105, t, 0.7f, 0, 0, -1, -1},
      {"login water", 0, 2, 270, t, 0.7f, 0, -3456 * 0.00025f, -1, -1},
      {"login water outside", 0, 5, 270, t, 0.7f, 0, 0, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OBJECT o;
    o.Type = c.type;
    o.Angle[2] = 45;
    o.BlendMesh = -1;
    o.HiddenMesh = -1;
    // Rows that expect 0.7 for the blend light say that the look leaves it alone.
    o.BlendMeshLight = 0.7f;
    ObjectAmbienceContext ctx;
    ctx.World = c.world;
    ctx.Scene = c.scene;
    ctx.WorldTime = c.time;
    // Both functions run for every row, so the rows also show that neither disturbs what the other
    // is responsible for. The login water moves in scene 2 only.
    ApplySceneAmbienceVisuals(&o, ctx);
    ApplyObjectAmbienceVisuals(&o, ctx);
    EXPECT_FLOAT_EQ(o.BlendMeshLight, c.blendLight);
    EXPECT_FLOAT_EQ(o.BlendMeshTexCoordU, c.u);
    EXPECT_FLOAT_EQ(o.BlendMeshTexCoordV, c.v);
    EXPECT_EQ(o.BlendMesh, c.blendMesh);
    EXPECT_EQ(o.HiddenMesh, c.hidden);
  }
  OBJECT gate;
  gate.Type = 10;
  gate.ExtState = 4;
  ApplyObjectAmbienceVisuals(&gate, {15, 5, t});
  EXPECT_EQ(gate.HiddenMesh, 0) << "an open gate stays drawn";

  // Reads the first draw ahead of time, then reseeds so that the torch receives the same number. A
  // draw of 0 to 5 gives a light of 0.4 to 0.9.
  client::SeedRandom(7);
  const int first = client::Rand() % 6;
  client::SeedRandom(7);
  OBJECT torch;
  torch.Type = 52;
  ApplyObjectAmbienceVisuals(&torch, {0, 5, t});
  EXPECT_FLOAT_EQ(torch.BlendMeshLight, (first + 4) * 0.1f);

  OBJECT lamp;
  lamp.Type = 272;
  ObjectAmbienceContext login{0, 2, t, 0, 10};
  ApplySceneAmbienceVisuals(&lamp, login);
  EXPECT_FLOAT_EQ(lamp.Light[1], 0.2f);
  login.LoginCameraPhase = 1;
  ApplySceneAmbienceVisuals(&lamp, login);
  EXPECT_FLOAT_EQ(lamp.BlendMeshLight, 1.5f);
  // Null objects are accepted by both functions; reaching the end without a crash is the whole
  // check.
  ApplySceneAmbienceVisuals(nullptr, login);
  ApplyObjectAmbienceVisuals(nullptr, login);
}

}  // namespace
}  // namespace qx::world

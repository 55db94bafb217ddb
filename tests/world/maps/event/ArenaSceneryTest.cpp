// The scenery of the duel arena and the four Doppelganger worlds through the
// map registry: cloud emitters that stop once their update hides them, the
// waterfall spray's phase window by x position, the passes kept for the
// after pass and drawn there, scrolling passes that put the model's stream
// mesh back, the statue that rests on frame 1, and the arena's hooks that
// let the chain go on.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "app/FrameClock.h"
#include "assets/BMD.h"
#include "platform/Random.h"
#include "tests/support/ParticleOwnerChecks.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "tests/support/RecordingMeshDrawTarget.h"
#include "tests/world/character/CharacterTestSupport.h"
#include "world/maps/MapManager.h"
#include "world/maps/MapProcess.h"

namespace qx::world {
namespace {

using test::RecordedPass;
using test::SpawnRecord;

// Calls the registry's hooks one at a time and reads the outcome from three places: spawned
// effects in fx_, mesh draws in passes_, and the fields written on the object. Enter picks the
// world and o_.Type the piece of scenery; the same type can behave differently in another world.
// One object and one model serve the rows of a table, so rows reset the fields and recorders they
// depend on. The clock and the active world belong to the whole process, and TearDown puts them
// back.
class ArenaSceneryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    client::SeedRandom(3);
    kept_ = client::WorldTimeMs;
    process_ = CreateMapProcess();
    o_.Live = 1;
    o_.Alpha = 1.0f;
    o_.Scale = 1.0f;
    // The visible state. A hook hides the model by writing -2, so tests set -1 again before a
    // render that has to start visible.
    o_.HiddenMesh = -1;
    o_.BlendMesh = -1;
  }
  void TearDown() override {
    client::WorldTimeMs = kept_;
    GetMapManager().WorldActive = -1;
  }
  void Enter(int world) { GetMapManager().WorldActive = world; }
  assets::BMD& Model() { return model_.Model(); }

  test::RecordingEffectSpawner fx_;
  test::RecordingMeshDrawTarget passes_;
  test::ScopedModel model_{901, 4, 20};
  std::shared_ptr<MapProcess> process_;
  double kept_ = 0.0;
  OBJECT o_;
};

TEST_F(ArenaSceneryTest, CloudEmittersStopOnceTheirUpdateHidesThem) {
  const struct {
    int world, type, clouds;
  } kCases[] = {{65, 99, 10}, {68, 62, 20}, {68, 107, 20}, {68, 108, 20}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(::testing::Message() << "world " << c.world << " type " << c.type);
    Enter(c.world);
    o_.Type = c.type;
    o_.HiddenMesh = -1;
    fx_.records.clear();
    EXPECT_TRUE(process_->RenderObjectVisual(&o_, &Model()));
    EXPECT_EQ(fx_.Count(SpawnRecord::kParticle, 32146), c.clouds);
    // The update does the hiding, so the render before it still throws: world 65 type 99 gives 10
    // clouds, then none.
    EXPECT_TRUE(process_->UpdateObject(&o_));
    EXPECT_EQ(o_.HiddenMesh, -2);
    fx_.records.clear();
    process_->RenderObjectVisual(&o_, &Model());
    EXPECT_EQ(fx_.Count(SpawnRecord::kParticle, 32146), 0) << "hidden, it throws no clouds";
  }
}

// The emitters' clouds, smoke, spray and sparkles follow their object; the
// sparks, the lit smoke and the torches do not.
TEST_F(ArenaSceneryTest, ParticlesThatStayWithTheirEmitterCarryItAsOwner) {
  client::SDKChrono::Instance().Restart();  // a ticking frame
  client::WorldTimeMs = 0.0;                // the spray's phase 50: x 300 sprays
  o_.Position[0] = 300.0f;
  // The last value of a row says whether the particle must carry o_ as its owner. It is false for
  // types 4 and 5 of world 66 and type 59 of world 68.
  const struct {
    int world;
    test::ParticleOwnerCase particle;
  } kCases[] = {{64, {35, 32101, 14, true}}, {65, {99, 32146, 3, true}},  {66, {0, 32288, 6, true}},
                {66, {1, 32101, 60, true}},  {66, {2, 32146, 16, true}},  {66, {3, 32146, 11, true}},
                {66, {4, 32048, 9, false}},  {66, {5, 32101, 21, false}}, {66, {48, 32002, 15, true}},
                {68, {62, 32146, 0, true}},  {68, {59, 32101, 13, false}}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(::testing::Message() << "world " << c.world);
    Enter(c.world);
    o_.Type = c.particle.source;
    test::ExpectParticleOwner(fx_, c.particle, &o_, 60, [&] {
      // Reset inside the callback, so that each render starts visible: the spray of world 66
      // writes -2 while it renders, and a cloud emitter hidden that way throws nothing.
      o_.HiddenMesh = -1;
      process_->RenderObjectVisual(&o_, &Model());
    });
  }
}

TEST_F(ArenaSceneryTest, TheSprayEruptsInAPhaseWindowItsPositionPicks) {
  Enter(66);
  // Phase 50 at t = 0 and about 95 at t = 1120 (of the 0..100 sine phase).
  const struct {
    double t;
    float x;
    bool sprays;
  } kCases[] = {{0, 300, true}, {0, 301, false}, {0, 302, false},
                {1120, 300, false}, {1120, 301, true}, {1120, 302, true}};
  // One unit of x is enough to change the window: 300 sprays at phase 50 and not at 95, while 301
  // and 302 do the reverse.
  for (const auto& c : kCases) {
    SCOPED_TRACE(::testing::Message() << "t " << c.t << " x " << c.x);
    client::WorldTimeMs = c.t;
    o_.Type = 0;
    // Here the render itself writes -2, whether or not the spray erupts, so each row has to undo
    // it.
    o_.HiddenMesh = -1;
    o_.Position[0] = c.x;
    fx_.records.clear();
    EXPECT_TRUE(process_->RenderObjectVisual(&o_, &Model()));
    EXPECT_EQ(o_.HiddenMesh, -2) << "the spray's own model is not drawn";
    EXPECT_EQ(fx_.Count(SpawnRecord::kParticle, 32288), c.sprays ? 20 : 0);
  }
}

TEST_F(ArenaSceneryTest, AfterPassObjectsAreKeptForItAndDrawnThere) {
  const struct {
    int world, type;
  } kCases[] = {{65, 98}, {66, 10}, {67, 38}, {68, 105}, {68, 77}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(::testing::Message() << "world " << c.world << " type " << c.type);
    Enter(c.world);
    o_.Type = c.type;
    // The 1 left by the row before would satisfy the check below even if this mesh pass kept
    // nothing.
    o_.DrawAfter = 0;
    passes_.passes.clear();
    EXPECT_TRUE(process_->RenderObjectMesh(&o_, &Model(), 0));
    EXPECT_EQ(o_.DrawAfter, 1);
    EXPECT_TRUE(passes_.Draws().empty()) << "nothing drawn in the mesh pass";
    process_->RenderObjectAfter(&o_, &Model(), 0);
    EXPECT_FALSE(passes_.Draws().empty()) << "drawn in the after pass";
  }
  // World 67's glowing type 38 doubles the model's light, capped at 1.
  Enter(67);
  o_.Type = 38;
  // Doubled, these are 0.6, 1.6 and 0.4; only the middle one passes the cap and is cut to 1.0.
  Model().SetBodyLight(0.3f, 0.8f, 0.2f);
  passes_.passes.clear();
  process_->RenderObjectAfter(&o_, &Model(), 0);
  ASSERT_EQ(passes_.Draws().size(), 1u);
  EXPECT_EQ(passes_.Draws()[0].flags, 66);
  EXPECT_FLOAT_EQ(passes_.Draws()[0].color[0], 0.6f);
  EXPECT_FLOAT_EQ(passes_.Draws()[0].color[1], 1.0f);
  EXPECT_FLOAT_EQ(passes_.Draws()[0].color[2], 0.4f);
}

TEST_F(ArenaSceneryTest, ScrollingPassesPutTheStreamMeshBack) {
  // A remainder in C++ keeps the sign of its left side, so -2500 mod 4000 stays -2500 and gives
  // -0.625 after the factor 0.00025. Wrapped to 1500 it would give 0.375.
  client::WorldTimeMs = 2500.0;
  const struct {
    int world, type;
    bool after;
    int stream;
    float v;
  } kCases[] = {
      {65, 33, true, 0, 0.25f},           // (t mod 10000) x 0.0001
      {66, 15, false, 0, -0.25f},         // ((-t) mod 10000) x 0.0001
      {65, 102, false, 0, -0.625f},       // its second pass: ((-t) mod 4000) x 0.00025
      {66, 67, false, 1, 0.25f},          // the statue's body runs forwards on mesh 1
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(::testing::Message() << "world " << c.world << " type " << c.type);
    Enter(c.world);
    o_.Type = c.type;
    passes_.passes.clear();
    if (c.after)
      process_->RenderObjectAfter(&o_, &Model(), 0);
    else
      EXPECT_TRUE(process_->RenderObjectMesh(&o_, &Model(), 0));
    // Passes on other meshes are skipped, so without this flag a row where no pass had the stream
    // mesh would compare nothing and still succeed.
    bool found = false;
    for (const RecordedPass& d : passes_.Draws()) {
      if (d.streamMesh != c.stream) continue;
      found = true;
      EXPECT_NEAR(d.v, c.v, 1e-5f);
    }
    EXPECT_TRUE(found) << "a pass with the stream mesh set";
    EXPECT_EQ(Model().StreamMesh, 255) << "the stream mesh is put back";
  }
  // The statue's red light stays on the model after its passes.
  EXPECT_FLOAT_EQ(Model().BodyLight[0], 1.0f);
  // Reads what the last row left behind, so the statue has to stay at the end of the table.
  EXPECT_FLOAT_EQ(Model().BodyLight[1], 0.0f);
}

TEST_F(ArenaSceneryTest, TheFirstStatueRestsOnFrameOneUntilItsRareStart) {
  Enter(66);
  o_.Type = 67;
  o_.AnimationFrame = 36.0f;
  o_.EffectParamA = 1;
  // EffectParamA is 1 while the statue swings and -1 while it rests. This call only changes the
  // state; the pull back to frame 1 belongs to renders that begin at rest.
  process_->RenderObjectMesh(&o_, &Model(), 0);
  EXPECT_EQ(o_.EffectParamA, -1) << "the end of its swing puts it to rest";
  EXPECT_FLOAT_EQ(o_.AnimationFrame, 36.0f);

  int starts = 0;
  for (int frame = 0; frame < 5000; ++frame) {
    // Both fields are set again so that every render is a fresh chance from rest. Two in a
    // thousand over 5000 frames is about 10 starts, well inside the 1 to 39 allowed. The frame
    // goes to 1 even in a render that starts the swing.
    o_.AnimationFrame = 1.6f;
    o_.EffectParamA = -1;
    process_->RenderObjectMesh(&o_, &Model(), 0);
    EXPECT_FLOAT_EQ(o_.AnimationFrame, 1.0f);
    starts += o_.EffectParamA == 1 ? 1 : 0;
  }
  EXPECT_GT(starts, 0);
  EXPECT_LT(starts, 40) << "about two in a thousand frames";

  o_.AnimationFrame = 1.6f;
  o_.EffectParamA = 1;
  process_->RenderObjectMesh(&o_, &Model(), 0);
  EXPECT_FLOAT_EQ(o_.AnimationFrame, 1.6f) << "once started it runs on";
}

TEST_F(ArenaSceneryTest, TheStatuesGlowAndSmokeAsTheirWorldHasIt) {
  // Type 67 answers in both worlds, but world 66 glows at 0.5 with unpaced smoke and world 63 at
  // 0.2 with paced smoke.
  const struct {
    int world;
    float glow;
    int smoke;
    bool paced;
  } kCases[] = {{66, 0.5f, 24, false}, {63, 0.2f, 63, true}};
  // The statue's own model, so its pose has the bones its eyes sit on.
  test::ScopedModel statue(67, 4, 20);
  // Sized from the statue's own model, not the fixture's, and before the render that needs the
  // bones for the eyes.
  o_.AllocateBoneTransform(statue.Model().NumBones);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.world);
    Enter(c.world);
    o_.Type = 67;
    o_.AnimationFrame = 40.0f;
    passes_.passes.clear();
    fx_.records.clear();
    EXPECT_TRUE(process_->RenderObjectMesh(&o_, &statue.Model(), 0));
    const std::vector<RecordedPass> draws = passes_.Draws();
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[2].flags, 68);
    EXPECT_FLOAT_EQ(draws[2].alpha, c.glow);
    EXPECT_FLOAT_EQ(draws[2].light, c.glow);
    EXPECT_FLOAT_EQ(draws[2].color[0], 1.0f) << "the red pass";
    EXPECT_EQ(fx_.Count(SpawnRecord::kSprite, 32002), 2) << "the eyes";
    ASSERT_EQ(fx_.Count(SpawnRecord::kParticle, 32101), 1);
    for (const SpawnRecord& r : fx_.records) {
      if (r.what != SpawnRecord::kParticle) continue;
      EXPECT_EQ(r.subType, c.smoke);
      EXPECT_EQ(r.paced, c.paced);
    }
  }
}

TEST_F(ArenaSceneryTest, TheDuelArenaLetsTheChainGoOn) {
  Enter(64);
  for (int type : {0, 1, 32, 2}) {
    o_.Type = type;
    // Zeroed each time, or type 2, which must leave the radius alone, would show the -300 of the
    // type before it.
    o_.CullRadius = 0.0f;
    EXPECT_EQ(process_->SetupObject(&o_), type != 2) << type;
    EXPECT_FLOAT_EQ(o_.CullRadius, type != 2 ? -300.0f : 0.0f) << type;
  }
  o_.Type = 34;
  o_.HiddenMesh = -1;
  // A false answer lets the chain go on, but does not mean that nothing was changed: the hiding is
  // already done.
  EXPECT_FALSE(process_->UpdateObject(&o_));
  EXPECT_EQ(o_.HiddenMesh, -2) << "the fire's model is hidden all the same";

  o_.Type = 36;
  o_.Scale = 1.5f;
  EXPECT_FALSE(process_->RenderObjectVisual(&o_, &Model()));
  ASSERT_EQ(fx_.Count(SpawnRecord::kSprite, 32002), 1);
  for (const SpawnRecord& r : fx_.records) {
    if (r.what == SpawnRecord::kSprite) {
      EXPECT_FLOAT_EQ(r.scale, 3.0f);
      EXPECT_EQ(r.owner, &o_);
    } else {
      EXPECT_TRUE(r.paced) << "the torch burns on ticks";
    }
  }
  // The recorder was not emptied in this test, so a total of two also shows that the set-up and
  // update calls above spawned nothing.
  EXPECT_EQ(fx_.records.size(), 2u) << "the glow and one torch flame";

  // The monster visual answers true in any world and draws nothing; the
  // registry still asks the maps after it.
  BaseMap* arena = process_->GetMap(64);
  ASSERT_NE(arena, nullptr);
  fx_.records.clear();
  for (int world : {64, 3}) {
    Enter(world);
    EXPECT_TRUE(arena->RenderMonsterVisual(nullptr, &o_, &Model())) << world;
  }
  EXPECT_TRUE(fx_.records.empty());
  test::ScopedModel smoker(1287, 2, 90);
  OBJECT figure;
  figure.Type = 1287;
  // Goes through the registry, with world 3 still active from the loop. If the arena's true ended
  // the search, this figure's smoke would be lost.
  process_->RenderMonsterVisual(nullptr, &figure, &smoker.Model());
  EXPECT_FALSE(fx_.records.empty()) << "the trading town's figure still smokes";
}

}  // namespace
}  // namespace qx::world

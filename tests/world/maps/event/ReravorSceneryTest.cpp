// The scenery of the three Reravor worlds and the ruin monsters' bodies
// through the world's chains: the ruins' object updates in worlds 37 and 40
// with their sounds, the cloud bursts that only objects still drawn throw,
// the passes kept for the after pass, the ruin bodies' glow in any world;
// the relic and boss worlds' sounds in order, the objects hidden behind
// their effects, the device the hero can use, the glow the open tower
// ground takes away, and Maya's body darkening until it hides while she dies.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/Random.h"
#include "tests/support/ParticleOwnerChecks.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "tests/support/RecordingMeshDrawTarget.h"
#include "tests/world/character/CharacterTestSupport.h"
#include "world/ObjectBlocks.h"
#include "world/maps/EventDirections.h"
#include "world/maps/MapManager.h"
#include "world/maps/WorldModuleChains.h"
#include "world/maps/event/Reravor3rdMap.h"
#include "world/maps/event/ReravorEventState.h"

namespace qx::world {
namespace {

using test::RecordedPass;

// One OBJECT and one set of recorders serve a whole test. The recorders add up what the chains
// spawn, draw and play until a test clears them, and the chains write their results back into o_.
// A step that needs a known start therefore resets the field or the recorder first.
class ReravorSceneryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fixed seed makes effects that draw random numbers repeat from run to run.
    client::SeedRandom(9);
    o_.Live = 1;
    o_.Alpha = 1.0f;
    // In these tests -1 stands for an object with no mesh hidden and -2 for one its update or
    // visual step has hidden.
    o_.HiddenMesh = -1;
    o_.BlendMesh = -1;
    Reravor3rdMap::ResetState();
    GetReravorDirection() = CReravorDirection{};
  }
  // The world number, the map state, the direction and the interactive slots live outside the
  // fixture. The slots must be emptied because one can hold a pointer to o_, which ends with the
  // fixture.
  void TearDown() override {
    GetMapManager().WorldActive = -1;
    Reravor3rdMap::ResetState();
    GetReravorDirection() = CReravorDirection{};
    for (InteractiveObjectSlot& slot : InteractiveObjects) slot = InteractiveObjectSlot{};
  }
  // Matches on the type number alone, whatever kind of effect was spawned, and covers the records
  // since the last clear.
  int Count(int type) const {
    int n = 0;
    for (const test::SpawnRecord& r : spawner_.records) n += r.type == type ? 1 : 0;
    return n;
  }
  assets::BMD& Model() { return model_.Model(); }

  test::RecordingEffectSpawner spawner_;
  test::RecordingMeshDrawTarget passes_;
  test::RecordingSounds sounds_;
  // This model is lent to objects of many types. The chains get the object and the model
  // separately, so o_.Type picks the behaviour and the model's own number does not matter.
  test::ScopedModel model_{900, 4, 20};
  OBJECT o_;
};

TEST_F(ReravorSceneryTest, TheRuinObjectsMoveAndSoundInWorlds37And40Only) {
  for (int world : {37, 40}) {
    SCOPED_TRACE(world);
    GetMapManager().WorldActive = world;
    sounds_.Clear();
    o_.Type = 46;
    EXPECT_TRUE(ChainUpdateObject(o_));
    EXPECT_FLOAT_EQ(o_.AnimationSpeed, 0.01f);
    EXPECT_EQ(sounds_.Ids(), (std::vector<int>{616, 618})) << "the wheel, then the ruins' murmur";
    o_.Type = 81;
    // Starting from -1 proves that the -2 below comes from this update.
    o_.HiddenMesh = -1;
    ChainUpdateObject(o_);
    EXPECT_EQ(o_.HiddenMesh, -2) << "the waterfall shows only its particles";
    o_.Type = 5;
    EXPECT_TRUE(ChainRenderObjectVisual(o_, Model())) << "every ruin object ends the visual chain";
  }
  // The relic world's wheel is another object.
  GetMapManager().WorldActive = 38;
  o_.Type = 46;
  // The pass through world 40 left 0.01 here, so without the zero the check below would see the
  // old speed.
  o_.AnimationSpeed = 0.0f;
  sounds_.Clear();
  ChainUpdateObject(o_);
  EXPECT_FLOAT_EQ(o_.AnimationSpeed, 0.0f);
  // World 38 has sounds of its own, such as the 661 in the relic test, so the list is searched for
  // the two ruin sounds and not expected to be empty.
  for (int id : sounds_.Ids()) EXPECT_TRUE(id != 616 && id != 618) << id;
}

TEST_F(ReravorSceneryTest, CloudsBurstOnlyFromObjectsStillDrawn) {
  GetMapManager().WorldActive = 37;
  const struct {
    int type, clouds;
  } kCases[] = {{62, 20}, {107, 20}, {108, 20}};
  // Each case draws, updates, then draws again. Type 62, for example, throws 20 clouds while
  // HiddenMesh is -1, its update hides it, and the second draw throws none.
  for (const auto& c : kCases) {
    spawner_.records.clear();
    o_.Type = c.type;
    // The case before left the object hidden. Without this reset type 107 would throw 0 clouds
    // where 20 are expected.
    o_.HiddenMesh = -1;
    ChainRenderObjectVisual(o_, Model());
    EXPECT_EQ(Count(32146), c.clouds) << c.type;
    ChainUpdateObject(o_);
    spawner_.records.clear();
    ChainRenderObjectVisual(o_, Model());
    EXPECT_EQ(Count(32146), 0) << c.type << " once its update hides it";
  }
}

// Clouds that hang about their emitter are owned by it; the plain bursts
// of a few relic and boss-world objects are not.
TEST_F(ReravorSceneryTest, CloudsThatStayWithTheirEmitterCarryItAsOwner) {
  // A row gives the world, the emitter's type, the particle type, the number expected and whether
  // the emitter is the owner. The first row is the burst of 20 from type 62 in world 37. Type 48
  // stands in two rows because object types are read per world.
  const struct {
    int world;
    test::ParticleOwnerCase cloud;
  } kCases[] = {{37, {62, 32146, 20, true}}, {38, {45, 32146, 1, true}},   {38, {47, 32146, 7, true}},
                {38, {48, 32146, 10, true}}, {38, {49, 32146, 1, false}},  {38, {50, 32146, 11, true}},
                {39, {1, 32146, 1, true}},   {39, {11, 32146, 3, false}}, {39, {48, 32146, 10, true}}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(::testing::Message() << "world " << c.world);
    GetMapManager().WorldActive = c.world;
    o_.Type = c.cloud.source;
    test::ExpectParticleOwner(spawner_, c.cloud, &o_, 60, [&] {
      // Reset inside the callback, so that the object counts as drawn however often the helper
      // runs it.
      o_.HiddenMesh = -1;
      ChainRenderObjectVisual(o_, Model());
    });
  }
}

TEST_F(ReravorSceneryTest, AfterPassObjectsAreKeptForItAndDrawnThere) {
  GetMapManager().WorldActive = 40;
  o_.Type = 105;
  EXPECT_TRUE(ChainRenderObjectMesh(o_, Model(), 0));
  // The mesh pass answers true, which tells the caller the object is dealt with, and leaves this
  // mark as the request for the after pass.
  EXPECT_EQ(o_.DrawAfter, 1);
  EXPECT_TRUE(passes_.Draws().empty()) << "nothing drawn in the mesh pass";
  ChainRenderObjectAfter(o_, Model(), 0);
  const std::vector<RecordedPass> draws = passes_.Draws();
  // The mesh pass recorded nothing, so both draws belong to the after pass: first the body, then
  // the textured pass laid over it.
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[0].kind, RecordedPass::kBody);
  EXPECT_EQ(draws[1].flags, 68);
  EXPECT_EQ(draws[1].texture, 32042);
}

TEST_F(ReravorSceneryTest, RuinBodiesGlowInAnyWorldAndDimWhenDying) {
  // A relic world is chosen on purpose: the glow has to follow the model number and not the ruin
  // worlds 37 and 40.
  GetMapManager().WorldActive = 38;
  test::ScopedModel berserk(883, 8, 40);
  o_.Type = 883;
  o_.CurrentAction = 2;
  EXPECT_TRUE(ChainRenderObjectMesh(o_, berserk.Model(), 0));
  std::vector<RecordedPass> draws = passes_.Draws();
  ASSERT_EQ(draws.size(), 3u);
  EXPECT_EQ(draws[1].texture, 32296);
  EXPECT_EQ(draws[2].texture, 32297);
  EXPECT_EQ(draws[2].blendMesh, 1);
  // The recorder keeps adding. Without this clear the dying draw would bring the count to 4
  // instead of 1.
  passes_.passes.clear();
  o_.CurrentAction = 6;
  ChainRenderObjectMesh(o_, berserk.Model(), 0);
  EXPECT_EQ(passes_.Draws().size(), 1u) << "a dying berserk loses its glow";

  test::ScopedModel blade(887, 8, 60);
  passes_.passes.clear();
  o_.Type = 887;
  // The shadow flag and the hidden mesh start at values the fading draw has to override: it must
  // clear the shadow and record mesh -1, the whole body, although mesh 3 was marked hidden.
  o_.CastShadow = 1;
  o_.Alpha = 0.5f;
  o_.HiddenMesh = 3;
  ChainRenderObjectMesh(o_, blade.Model(), 0);
  draws = passes_.Draws();
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[0].flags, 66);
  EXPECT_EQ(draws[0].mesh, -1) << "a fading hunter draws whole and bright";
  EXPECT_EQ(draws[1].texture, 32042);
  EXPECT_EQ(o_.CastShadow, 0);

  passes_.passes.clear();
  o_.Type = 901;
  EXPECT_FALSE(ChainRenderObjectMesh(o_, Model(), 0)) << "other models are left to the caller";
}

TEST_F(ReravorSceneryTest, TheRelicObjectsSoundHideAndAnswerInWorld38) {
  GetMapManager().WorldActive = 38;
  // Sound 661 leads each row because the world's own sound comes before the object's. Types 45, 56
  // and 65 also end hidden, while 9, 35 and 57 stay drawn.
  const struct {
    int type;
    std::vector<int> sounds;
    int hidden;
  } kCases[] = {{9, {661, 658}, -1}, {35, {661, 659}, -1}, {45, {661}, -2}, {56, {661}, -2}, {57, {661}, -1},
                {65, {661}, -2}};
  for (const auto& c : kCases) {
    sounds_.Clear();
    o_.Type = c.type;
    o_.HiddenMesh = -1;
    EXPECT_TRUE(ChainUpdateObject(o_));
    // The lists are compared in order, so {658, 661} would fail for type 9.
    EXPECT_EQ(sounds_.Ids(), c.sounds) << c.type;
    EXPECT_EQ(o_.HiddenMesh, c.hidden) << c.type;
  }
  o_.Type = 3;
  ChainSetupObject(o_);
  EXPECT_EQ(InteractiveObjects[0].Object, &o_) << "the device the hero can use";
  o_.Type = 200;
  EXPECT_TRUE(ChainRenderObjectVisual(o_, Model()));

  GetMapManager().WorldActive = 39;
  o_.Type = 3;
  ChainSetupObject(o_);
  // Slot 0 still points at o_ from world 38, as the slots are emptied in TearDown. Slot 1 is where
  // this checks that type 3 in world 39 added nothing.
  EXPECT_EQ(InteractiveObjects[1].Object, nullptr);
}

TEST_F(ReravorSceneryTest, TheBossWorldsObjectsFollowTheTowerAndTheirFlashes) {
  GetMapManager().WorldActive = 39;
  sounds_.Clear();
  o_.Type = 40;
  ChainUpdateObject(o_);
  // The order is the reverse of the relic world's, where the world's sound plays first.
  EXPECT_EQ(sounds_.Ids(), (std::vector<int>{707, 712})) << "the crystal, then the world's murmur last";

  // The lightning pillar: hidden again by its update once it flashed.
  o_.Type = 54;
  // Already hidden, the pillar must stay as it is. The next step sets -1, the state of a frame in
  // which it flashes, and one update takes it back to -2.
  o_.HiddenMesh = -2;
  ChainUpdateObject(o_);
  EXPECT_EQ(o_.HiddenMesh, -2);
  o_.HiddenMesh = -1;
  ChainUpdateObject(o_);
  EXPECT_EQ(o_.HiddenMesh, -2) << "its flash frame lights the ground and hides it";

  // The tower's glow and lightning go while the ground is open.
  o_.Type = 73;
  EXPECT_TRUE(ChainRenderObjectMesh(o_, Model(), 0));
  EXPECT_EQ(o_.DrawAfter, 1);
  ChainRenderObjectAfter(o_, Model(), 0);
  EXPECT_EQ(passes_.Draws().size(), 2u);
  passes_.passes.clear();
  // The same after pass is run again with just this flag changed, so the drop from 2 draws to 0 is
  // the flag's doing.
  GetReravorEventState().OpenTerrain = true;
  ChainRenderObjectAfter(o_, Model(), 0);
  EXPECT_TRUE(passes_.Draws().empty());
  o_.Type = 74;
  o_.HiddenMesh = -1;
  ChainRenderObjectVisual(o_, Model());
  EXPECT_EQ(o_.HiddenMesh, -2);
}

TEST_F(ReravorSceneryTest, MayasBodyDarkensAndHidesWhileSheDies) {
  GetMapManager().WorldActive = 39;
  o_.Type = Reravor3rdMap::kMayaObject;
  EXPECT_TRUE(ChainRenderObjectMesh(o_, Model(), 0));
  std::vector<RecordedPass> draws = passes_.Draws();
  // The size is asserted before index 9 is read, so a short list stops the test there.
  ASSERT_EQ(draws.size(), 11u);
  EXPECT_EQ(draws[9].texture, 32357) << "her skin's glow pass";
  EXPECT_FLOAT_EQ(o_.Light[0], 1.0f);

  Reravor3rdMap::SetMayaDying(true);
  float previous = o_.Light[0];
  int frames = 0;
  // The limit of 400 frames ends the loop if the body fails to hide, and the check for -2 after it
  // then reports that.
  while (o_.HiddenMesh != -2 && frames < 400) {
    passes_.passes.clear();
    ChainRenderObjectMesh(o_, Model(), 0);
    // Equal values are allowed, since the light may rest at its floor.
    EXPECT_LE(o_.Light[0], previous);
    previous = o_.Light[0];
    ++frames;
  }
  EXPECT_EQ(o_.HiddenMesh, -2);
  EXPECT_FLOAT_EQ(o_.Light[0], 0.05f);
  // The light falls from 1.0 to 0.05, so more than 100 frames means an average step below 0.0095.
  EXPECT_GT(frames, 100) << "a slow fade at the tick factor of one";
}

}  // namespace
}  // namespace qx::world

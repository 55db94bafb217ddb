/*
 * Draws a single object through RenderObjectVisual and checks the sprites and particles that each
 * world's rules spawn for it. The fixture lays the shared bones out along the x axis, so a
 * recorded position tells which bone it came from. Draw picks the world, puts a fresh model into
 * the slot and draws, and Of then filters what the spawner recorded. Records pile up over several
 * draws, so tests that compare single draws clear them in between.
 */
#include "tests/world/SingleMapProcess.h"
#include "world/object/ObjectVisuals.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "app/FrameClock.h"
#include "assets/BoneAnimation.h"
#include "platform/Random.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "tests/world/TerrainTestScene.h"
#include "tests/world/object/PartDrawTestModels.h"
#include "world/CharacterLookup.h"
#include "world/RuntimeSystems.h"
#include "world/character/CharacterRecords.h"
#include "world/object/FlameEmitters.h"
#include "world/object/ObjectHookChains.h"

namespace qx::world {
namespace object_visuals_test {

using test::SpawnRecord;

// Counts the objects the map modules left to the map process.
class VisualMap final : public BaseMap {
 public:
  bool RenderObjectVisual(OBJECT* object, assets::BMD*) override {
    types.push_back(object->Type);
    return false;
  }
  std::vector<int> types;
};

// Bone n of the shared buffer stands at (10 n, 0, 0), unturned.
void PlaceBones() {
  // Fills the whole buffer, including bones that a small model lacks. Each matrix gets an identity
  // turn and its offset in the last column, so bone 48 stands at x = 480.
  for (int n = 0; n < assets::kMaxModelBones; ++n) {
    std::memset(assets::SharedBoneBuffer[n], 0, sizeof(assets::SharedBoneBuffer[n]));
    for (int i = 0; i < 3; ++i) assets::SharedBoneBuffer[n][i][i] = 1.0f;
    assets::SharedBoneBuffer[n][0][3] = 10.0f * static_cast<float>(n);
  }
}

class ObjectVisualsTest : public ::testing::Test {
 protected:
  ObjectVisualsTest() {
    testing::ResetTerrainState(5);
    GetObjectHookChains() = ObjectHookChains{};
    PlaceBones();
    client::SeedRandom(5);
    // A fixed time keeps effects that depend on the clock repeatable; the smoke test sets its own.
    client::WorldTimeMs = 123456.0;
    object_.Live = 1;
    object_.Scale = 1.0f;
    object_.HiddenMesh = -1;
    for (float& l : object_.Light) l = 0.5f;
  }
  ~ObjectVisualsTest() override {
    GetObjectHookChains() = ObjectHookChains{};
    g_MapProcess.reset();
    client::WorldTimeMs = 0.0;
    testing::ResetTerrainState(0);
    GetMapManager().WorldActive = -1;
  }
  // Draws the object of the type in the world with a model of the bones.
  void Draw(int world, int type, int bones = 70) {
    // The world is global and the model slot is refilled on each call, but object_ keeps its
    // state. HiddenMesh therefore carries over from one draw to the next unless a test resets it.
    GetMapManager().WorldActive = world;
    object_.Type = type;
    models_.Put(type, 2, bones);
    RenderObjectVisual(&object_);
  }
  // Returns copies, so the result stays usable after the records are cleared.
  std::vector<SpawnRecord> Of(SpawnRecord::Kind kind, int type) const {
    std::vector<SpawnRecord> out;
    for (const SpawnRecord& r : spawner_.records)
      if (r.what == kind && r.type == type) out.push_back(r);
    return out;
  }
  OBJECT object_;
  test::RecordingEffectSpawner spawner_;
  part_draw_test_models::TestModels models_;
};

TEST_F(ObjectVisualsTest, BoneSpritesStandExactlyAtTheirBones) {
  Draw(0, 56);
  const std::vector<SpawnRecord> sprites = Of(SpawnRecord::kSprite, 32002);
  ASSERT_EQ(sprites.size(), 2u);
  EXPECT_EQ(sprites[0].position, (std::array<float, 3>{480.0f, 0.0f, 0.0f}));
  EXPECT_EQ(sprites[1].position, (std::array<float, 3>{570.0f, 0.0f, 0.0f}));
  // Recovers the random brightness from the recorded red, then checks that the scale uses the same
  // factor. A factor of 0.8 would give a red of 0.48 and a scale of 4.
  const float R = sprites[0].light[0] / 0.6f;
  EXPECT_GE(R, 0.695f);
  EXPECT_LE(R, 0.995f);
  EXPECT_NEAR(sprites[0].scale, 5.0f * R, 1e-4f);
  EXPECT_EQ(sprites[0].owner, &object_);
}

TEST_F(ObjectVisualsTest, AModelWithFewerBonesSkipsOnlyTheMissingSprites) {
  Draw(3, 1, 5);
  const std::vector<SpawnRecord> sprites = Of(SpawnRecord::kSprite, 32002);
  ASSERT_EQ(sprites.size(), 2u) << "bones 2 and 4; bone 6 is past the model's five";
  EXPECT_FLOAT_EQ(sprites[1].position[0], 40.0f);

  spawner_.records.clear();
  // A model of 24 bones ends at bone 23, which stands at x = 230. The sprites sit 15 units below
  // that in x, at 215.
  Draw(9, 2, 24);
  for (const SpawnRecord& r : spawner_.records) EXPECT_FLOAT_EQ(r.position[0], 230.0f - 15.0f) << "bone 31 is missing";
  // Without this the loop above would also pass when nothing was drawn.
  EXPECT_FALSE(spawner_.records.empty());
}

TEST_F(ObjectVisualsTest, TurningSpritesOfWorldFourCarryNoBlue) {
  for (int call = 0; call < 20; ++call) Draw(4, 19);
  const std::vector<SpawnRecord> sprites = Of(SpawnRecord::kSprite, 32141);
  // Each draw adds two sprites for each of three bones. Neighbours in the list form a pair with
  // opposite angles, which is why the loop steps by two, and index 4 starts the third bone's pair.
  ASSERT_EQ(sprites.size(), 20u * 6u);
  for (size_t i = 0; i < sprites.size(); i += 2) {
    EXPECT_EQ(sprites[i].light[2], 0.0f);
    EXPECT_EQ(sprites[i].angle[0], -sprites[i + 1].angle[0]) << "rot and -rot";
  }
  EXPECT_FLOAT_EQ(sprites[4].scale, 1.5f) << "the third bone's larger pair";
}

TEST_F(ObjectVisualsTest, OneShotEmittersFireInTheirFirstFrameOnly) {
  const struct {
    int world;
    int type;
    int particle;
    size_t count;
  } cases[] = {{8, 60, 32101, 20}, {10, 1, 32146, 12}, {10, 4, 32146, 6}, {132, 2, 32146, 20}, {132, 3, 32146, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.world * 1000 + c.type);
    spawner_.records.clear();
    // The first draw leaves HiddenMesh at -2, which marks the emitter as spent, so it has to be
    // put back before the next case can fire.
    object_.HiddenMesh = -1;
    Draw(c.world, c.type);
    const std::vector<SpawnRecord> first = Of(SpawnRecord::kParticle, c.particle);
    ASSERT_EQ(first.size(), c.count);
    EXPECT_FALSE(first[0].paced) << "all of them at once";
    EXPECT_EQ(object_.HiddenMesh, -2);
    if (c.world != 8) {
      EXPECT_EQ(first[0].subType, c.type);
    }
    spawner_.records.clear();
    Draw(c.world, c.type);
    EXPECT_TRUE(spawner_.records.empty()) << "never again";
  }
}

TEST_F(ObjectVisualsTest, WorldEightSmokeFollowsItsTimeWindow) {
  object_.Angle[2] = 45.0f;
  // Both limits lie outside the window: 3950 and 4450 emit nothing, while 3951 and 4449 do. The
  // smoke is back 10000 ms later, at 13951.
  const struct {
    double t;
    bool emits;
  } cases[] = {{3950, false}, {3951, true}, {4449, true}, {4450, false}, {13951, true}, {9000, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.t);
    spawner_.records.clear();
    client::WorldTimeMs = c.t;
    Draw(8, 83);
    // HiddenMesh is -2 whether or not smoke came. Unlike the one-shot emitters, this one still
    // fires in later draws with that value, as the loop never resets it.
    EXPECT_EQ(object_.HiddenMesh, -2);
    const std::vector<SpawnRecord> smoke = Of(SpawnRecord::kParticle, 32101);
    EXPECT_EQ(!smoke.empty(), c.emits);
    if (c.emits) {
      EXPECT_EQ(smoke[0].subType, 8);
    }
  }
}

TEST_F(ObjectVisualsTest, WorldsWithoutRulesAskTheMapModulesThenMapProcess) {
  auto process = std::make_shared<VisualMap>();
  g_MapProcess = testing::SingleMapProcess(process, {1, 5, 7, 44, 131, 133, 200});
  std::vector<int> asked;
  // Claims type 7 and passes type 8 on, so the hook sees both types and the map process only the
  // second.
  GetObjectHookChains().visual = {[&](OBJECT& o, assets::BMD&) {
    asked.push_back(o.Type);
    return o.Type == 7;
  }};
  for (int world : {1, 5, 7, 44, 131, 133, 200}) {
    SCOPED_TRACE(world);
    asked.clear();
    process->types.clear();
    Draw(world, 7);
    Draw(world, 8);
    EXPECT_EQ(asked, (std::vector<int>{7, 8}));
    EXPECT_EQ(process->types, (std::vector<int>{8}));
  }
  asked.clear();
  Draw(0, 8);
  Draw(132, 8);
  EXPECT_TRUE(asked.empty()) << "worlds with their own rules keep them, also for types they do not list";
}

TEST_F(ObjectVisualsTest, ResetsTheDoorActionAtTheLastKeyOnly) {
  GetMapManager().WorldActive = 2;
  object_.Type = 103;
  // The last argument gives the model a second action, which the door needs to be able to change
  // to action 1.
  assets::BMD& model = models_.Put(103, 2, 4, 2);
  model.CurrentAction = 0;
  object_.CurrentAction = 0;
  object_.AnimationFrame = 0.0f;
  object_.PriorAnimationFrame = 0.5f;
  RenderObjectVisual(&object_);
  EXPECT_FLOAT_EQ(object_.PriorAnimationFrame, 0.5f) << "not at the last key";
  int changed = 0;
  for (int i = 0; i < 200; ++i) {
    // Puts the object back on its last key, 2 - 1 = 1, and in action 0, since an earlier round may
    // have left it in action 1. At one chance in 32, 200 rounds give about six changes, well
    // inside the bounds.
    object_.AnimationFrame = static_cast<float>(model.Actions[0].NumKeys - 1);
    object_.CurrentAction = 0;
    RenderObjectVisual(&object_);
    changed += object_.CurrentAction == 1 ? 1 : 0;
  }
  EXPECT_GT(changed, 0) << "one in 32 picks the second action";
  EXPECT_LT(changed, 30);
}

TEST_F(ObjectVisualsTest, MissingModelDrawsNothing) {
  GetMapManager().WorldActive = 0;
  object_.Type = 56;
  assets::BMD* m = assets::CGMModelManager::GetInstance().TableRecord(56);
  // The slot itself remains in the table but holds no loaded model. The null object after it must
  // be ignored in the same way.
  m->Release();
  RenderObjectVisual(&object_);
  RenderObjectVisual(nullptr);
  EXPECT_TRUE(spawner_.records.empty());
}

}  // namespace object_visuals_test
}  // namespace qx::world

/*
 * Checks what world::RenderMeshEffect spawns from the polygon corners of a mesh for a given effect
 * kind and sub-type. The tests build a mesh whose corner positions encode polygon and corner
 * number, run one effect and read the requests from a recording spawner. Effects that depend on
 * chance draw from the shared random generator, so it is seeded before the call and some tests
 * replay the same sequence with a generator of their own. The order of random draws is therefore
 * part of the tested behaviour.
 */
#include "world/mesh/MeshEffects.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "assets/BitmapIdsLoading.h"
#include "assets/BitmapIdsTextures.h"
#include "platform/Random.h"
#include "tests/assets/MeshTestModel.h"
#include "tests/assets/RecordingAdminInspector.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "tests/support/TestCaseName.h"
#include "world/character/CharacterRecords.h"

namespace qx::assets {
namespace {

using test::SpawnRecord;

// Seeds the shared generator and the replaying one alike; the two must agree for the expected
// spawns to match.
constexpr uint32_t kSeed = 4242;

// A mesh of n separate triangles; corner c of polygon p sits at (p, c, 7).
void AddTriangles(test::MeshTestModel& m, int n) {
  // The model gets this single mesh, so 0 is the only valid index and 1 is the first one past the
  // end.
  const int mesh = m.AddMesh(0, 32000);
  for (int p = 0; p < n; ++p) {
    const float x = static_cast<float>(p);
    m.AddPolygon<3>(mesh, {{{{x, 0, 7}}, {{x, 1, 7}}, {{x, 2, 7}}}});
  }
}

// Small whole numbers are exact in a float, so positions can be compared with plain equality.
std::array<float, 3> Corner(int polygon, int corner) {
  return {static_cast<float>(polygon), static_cast<float>(corner), 7.0f};
}

TEST(MeshEffectsTest, StoneCoffinSubTypeOneRequestsOneEffectPerCorner) {
  test::MeshTestModel m;
  AddTriangles(m, 100);
  test::RecordingEffectSpawner spawner;
  // No seed is set, because this sub-type doesn't depend on chance: 100 triangles with three
  // corners give exactly 300 requests.
  world::RenderMeshEffect(m.model, 0, MODEL_STONE_COFFIN, 1);
  ASSERT_EQ(spawner.records.size(), 300u);
  for (size_t i = 0; i < spawner.records.size(); ++i) {
    const SpawnRecord& r = spawner.records[i];
    EXPECT_EQ(r.what, SpawnRecord::kEffect);
    EXPECT_EQ(r.type, MODEL_STONE_COFFIN + 1);
    EXPECT_EQ(r.subType, 2);
    // Records come polygon by polygon, so record 7 belongs to polygon 2, corner 1.
    EXPECT_EQ(r.position, Corner(static_cast<int>(i / 3), static_cast<int>(i % 3)));
    EXPECT_EQ(r.light, (std::array<float, 3>{1, 1, 1}));
    EXPECT_EQ(r.angle, (std::array<float, 3>{0, 0, 0}));
  }
}

// The seeded generator replayed by hand: the spawns must follow the draws in
// the table's order (first the even test, then the tenth test, per corner).
TEST(MeshEffectsTest, StoneCoffinSubTypeZeroFollowsTheSeededDrawsInOrder) {
  test::MeshTestModel m;
  AddTriangles(m, 40);
  test::RecordingEffectSpawner spawner;
  client::SeedRandom(kSeed);
  world::RenderMeshEffect(m.model, 0, MODEL_STONE_COFFIN, 0);

  client::RandomGenerator replay(kSeed);
  std::vector<std::pair<int, std::array<float, 3>>> expected;
  for (int p = 0; p < 40; ++p) {
    for (int c = 0; c < 3; ++c) {
      // Each corner takes two numbers whatever the first one decides. Skipping the second after a
      // miss, or swapping the two tests, would shift every later spawn.
      if (replay.Next() % 2 == 0) expected.push_back({MODEL_STONE_COFFIN + 1, Corner(p, c)});
      if (replay.Next() % 10 == 0) expected.push_back({MODEL_STONE_COFFIN, Corner(p, c)});
    }
  }
  ASSERT_FALSE(expected.empty());
  ASSERT_EQ(spawner.records.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(spawner.records[i].type, expected[i].first) << i;
    EXPECT_EQ(spawner.records[i].position, expected[i].second) << i;
    EXPECT_EQ(spawner.records[i].subType, 0);
  }
  // Both draws of every corner were taken, so the shared sequence moved on by 240.
  EXPECT_EQ(client::Rand(), replay.Next());
}

TEST(MeshEffectsTest, GolemStoneStopsAfterTwentyPasses) {
  test::MeshTestModel m;
  // 3000 triangles offer 9000 corners, far more than the pass limit needs, so the limit ends the
  // run and not the end of the mesh.
  AddTriangles(m, 3000);
  test::RecordingEffectSpawner spawner;
  client::SeedRandom(kSeed);
  world::RenderMeshEffect(m.model, 0, MODEL_GOLEM_STONE, 1);
  // Sub-type 1 makes two big-stone pieces per pass.
  ASSERT_EQ(spawner.records.size(), 2u * world::kGolemStoneMaxPasses);
  // The records come in pairs, one of each part, and both pieces of a pair start at the same
  // corner.
  for (size_t i = 0; i < spawner.records.size(); i += 2) {
    EXPECT_EQ(spawner.records[i].type, MODEL_BIG_STONE_PART1);
    EXPECT_EQ(spawner.records[i + 1].type, MODEL_BIG_STONE_PART2);
    EXPECT_EQ(spawner.records[i].subType, 2);
    EXPECT_EQ(spawner.records[i].position, spawner.records[i + 1].position);
  }
}

TEST(MeshEffectsTest, SpiritBeamsStartOnlyAtEveryTwentySecondPolygon) {
  test::MeshTestModel m;
  AddTriangles(m, 50);
  test::RecordingEffectSpawner spawner;
  world::OBJECT owner;
  owner.Position[0] = 100.0f;
  owner.Position[1] = 200.0f;
  owner.Position[2] = 300.0f;
  // Only the z angle is set, so the expected beam angle has the owner's 90 added in z and nothing
  // in x or y.
  const float ownerAngle[3] = {0.0f, 0.0f, 90.0f};
  client::SeedRandom(kSeed);
  world::RenderMeshEffect(m.model, 0, BITMAP_LIGHT, 1, ownerAngle, &owner);

  ASSERT_EQ(spawner.records.size(), 9u);  // polygons 0, 22 and 44, three corners each
  client::RandomGenerator replay(kSeed);
  for (size_t i = 0; i < spawner.records.size(); ++i) {
    const SpawnRecord& r = spawner.records[i];
    EXPECT_EQ(r.what, SpawnRecord::kJoint);
    EXPECT_EQ(r.type, BITMAP_JOINT_SPIRIT);
    EXPECT_EQ(r.subType, 13);
    // Record 4 gives 4 / 3 = 1, so polygon 22, and 4 % 3 = 1, so corner 1.
    EXPECT_EQ(r.position, Corner(static_cast<int>(i / 3) * world::kSpiritPolygonStep, static_cast<int>(i % 3)));
    EXPECT_EQ(r.target, (std::array<float, 3>{100, 200, 300}));
    EXPECT_EQ(r.owner, &owner);
    EXPECT_FLOAT_EQ(r.scale, 20.0f);
    // The x angle is drawn before the z angle, and the replay has to keep that order. x lies
    // between -89 and 0.
    const float ax = -static_cast<float>(replay.Next() % 90);
    // The random part runs from -60 to 59; with the owner's 90 added, z lies between 30 and 149.
    const float az = static_cast<float>(replay.Next() % 120 - 60) + 90.0f;
    EXPECT_EQ(r.angle, (std::array<float, 3>{ax, 0.0f, az}));
  }
}

TEST(MeshEffectsTest, LightSpritesTakeTheModelScaleAndADimLight) {
  test::MeshTestModel m;
  AddTriangles(m, 2);
  m.model.ModelScale = 1.5f;
  test::RecordingEffectSpawner spawner;
  world::RenderMeshEffect(m.model, 0, BITMAP_LIGHT, 0);
  ASSERT_EQ(spawner.records.size(), 6u);
  for (const SpawnRecord& r : spawner.records) {
    EXPECT_EQ(r.what, SpawnRecord::kSprite);
    EXPECT_EQ(r.type, BITMAP_LIGHT);
    EXPECT_FLOAT_EQ(r.scale, 1.5f);
    EXPECT_EQ(r.light, (std::array<float, 3>{0.08f, 0.08f, 0.08f}));
    // The call passes no owner, and the sprite must not invent one.
    EXPECT_EQ(r.owner, nullptr);
  }
}

TEST(MeshEffectsTest, GateRubbleIsDimmedAndBubblesArePaced) {
  test::MeshTestModel m;
  AddTriangles(m, 400);
  test::RecordingEffectSpawner spawner;
  client::SeedRandom(kSeed);
  world::RenderMeshEffect(m.model, 0, MODEL_GATE_PART1, 0);
  ASSERT_FALSE(spawner.records.empty());
  std::map<int, int> byType;
  for (const SpawnRecord& r : spawner.records) {
    ++byType[r.type];
    // The dimmed light holds for each piece, whichever of the three types chance picks.
    EXPECT_EQ(r.light, (std::array<float, 3>{0.2f, 0.2f, 0.2f}));
  }
  EXPECT_EQ(byType.size(), 3u) << "pieces 474, 475 and 476 all appear over 1200 corners";

  // The gate pieces must go first, or the checks below would also meet records of the earlier
  // effect.
  spawner.records.clear();
  world::RenderMeshEffect(m.model, 0, BITMAP_BUBBLE, 0);
  ASSERT_FALSE(spawner.records.empty());
  // How many bubbles appear is left open; the checks cover what each one carries.
  for (const SpawnRecord& r : spawner.records) {
    EXPECT_EQ(r.what, SpawnRecord::kParticle);
    EXPECT_EQ(r.subType, 2);
    EXPECT_FLOAT_EQ(r.scale, 1.0f);
  }
}

TEST(MeshEffectsTest, TheInspectorSeesCallsOnExistingMeshes) {
  test::MeshTestModel m;
  AddTriangles(m, 1);
  test::RecordingAdminInspector inspector;
  // Kind 999 spawns nothing but is still reported, while the call with mesh -1 below isn't: the
  // report depends on the mesh existing and not on the kind being known.
  world::RenderMeshEffect(m.model, 0, 999, 3);
  world::RenderMeshEffect(m.model, -1, MODEL_GATE, 0);
  ASSERT_EQ(inspector.effects.size(), 1u);
  EXPECT_EQ(inspector.effects[0].a, 999);
  EXPECT_EQ(inspector.effects[0].b, 3);
}

// A call that must spawn nothing, given by its mesh index, effect kind and sub-type.
struct NothingCase {
  const char* name;
  int mesh;
  int kind;
  int subType;
};

class MeshEffectsNothingTest : public ::testing::TestWithParam<NothingCase> {};

TEST_P(MeshEffectsNothingTest, SpawnsNothingAndLeavesTheSequenceAlone) {
  const NothingCase& c = GetParam();
  test::MeshTestModel m;
  AddTriangles(m, 20);
  test::RecordingEffectSpawner spawner;
  client::SeedRandom(kSeed);
  world::RenderMeshEffect(m.model, c.mesh, c.kind, c.subType);
  EXPECT_TRUE(spawner.records.empty());
  // If no number was drawn, the next shared one is the first of a fresh generator with the same
  // seed. For MODEL_GATE only the absence of spawns is checked.
  if (c.kind != MODEL_GATE) {
    EXPECT_EQ(client::Rand(), client::RandomGenerator(kSeed).Next());
  }
}

// The cases cover a missing sub-type, an unknown kind, an index on either side of the single mesh,
// and a beam that needs an owner but gets none.
INSTANTIATE_TEST_SUITE_P(
    Cases, MeshEffectsNothingTest,
    ::testing::Values(NothingCase{"GateSubTypeTwoHasNoRow", 0, MODEL_GATE, 2},
                      NothingCase{"UnknownKind", 0, 999, 0},
                      NothingCase{"MeshIndexMinusOne", -1, MODEL_STONE_COFFIN, 1},
                      NothingCase{"MeshIndexPastTheLast", 1, MODEL_STONE_COFFIN, 1},
                      NothingCase{"SpiritBeamWithoutOwner", 0, BITMAP_LIGHT, 1}),
    test::CaseName());

}  // namespace
}  // namespace qx::assets

// The cloth step on the CPU: a pinned sheet settles, tears after a long jump
// of its bone, keeps its top row, and the wind, gust and sphere rules hold;
// the mesh kinds refuse meshes that do not fit before writing anything.
#include "world/PhysicsCloth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "assets/BoneAnimation.h"
#include "tools/writers/ModelFileWriter.h"
#include "tests/world/ClothTestSupport.h"

namespace qx::world {
namespace {

using cloth_test::AllFinite;
using cloth_test::FixedClothFrame;
using cloth_test::Positions;

// Every test starts from the same frame, zero wind, no pose override and a newly prepared wearer,
// so a result depends only on the steps the test takes itself. The wearer's model and object are
// fixture members, which outlive the cloths because those are locals of the test bodies.
class PhysicsClothTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FixedClothFrame();
    // The wind is a global that several tests change, so it is zeroed both here and in TearDown;
    // otherwise a strong wind set by one test would reach the next one that creates a cloth.
    GlobalClothWind = 0.0f;
    SetClothPoseOverride(nullptr, 1.0f);
    cloth_test::PrepareWearer(owner_);
  }
  void TearDown() override { GlobalClothWind = 0.0f; }

  // The chest cape of the built-in table: 5 × 5, 65 × 70, tapered, heavy.
  void MakeChestCape(CPhysicsCloth& cloth) {
    // Bone 17, offset (0, 12.5, 2), 5 columns by 5 rows, 65 wide and 70 high. ExpectedPin repeats
    // the width and the offset as literals, so a change here needs the same change there.
    cloth.Create(&owner_, 17, 0.0f, 12.5f, 2.0f, 5, 5, 65.0f, 70.0f, 1, 1, 0x1406);
    cloth.AddCollisionSphere(0, 10, 0, 15, 2);
  }

  // The pinned place of top-row column c of the chest cape: the tapered row's
  // x, the offset's y and z, on bone 17 at (shift, 0, 117).
  static void ExpectedPin(int c, float shiftX, float out[3]) {
    // The taper narrows the top row to 65 × 0.6 = 39, centred on the bone. Five columns leave four
    // gaps of 9.75, so columns 0, 2 and 4 stand at -19.5, 0 and 19.5 before the shift.
    const float w = 65.0f * 0.6f;
    out[0] = static_cast<float>(c) * (w / 4.0f) - w / 2.0f + shiftX;
    out[1] = 12.5f;
    out[2] = 2.0f + 117.0f;
  }

  cloth_test::WearerModel model_;
  OBJECT owner_;
};

TEST_F(PhysicsClothTest, APinnedSheetSettlesBelowItsFixedTopRowWithoutNaN) {
  CPhysicsCloth cloth;
  MakeChestCape(cloth);
  ASSERT_EQ(cloth.VertexCount(), 25);
  std::vector<float> before;
  for (int frame = 0; frame < 400; ++frame) {
    // Taken just before the last of the 400 steps, so the comparison at the end measures the
    // movement of a single step and not the whole fall.
    if (frame == 399) before = Positions(cloth);
    ASSERT_TRUE(cloth.Simulate(0.005f, 5)) << "frame " << frame;
  }
  ASSERT_TRUE(AllFinite(cloth));
  for (int c = 0; c < 5; ++c) {
    float want[3];
    ExpectedPin(c, 0.0f, want);
    const CPhysicsVertex& v = cloth.Vertices()[c];
    EXPECT_NE(v.Flags & kClothVertexPinned, 0) << c;
    // The pins must match the computed place after 400 steps, so any drift that built up from step
    // to step would show here.
    for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(v.Position[k], want[k]) << "column " << c << " axis " << k;
  }
  for (int c = 0; c < 5; ++c) {
    const float top = cloth.Vertices()[c].Position[2];
    // Vertices are stored row by row with five to a row, so 20 + c is column c of the last row.
    // The sheet is 70 high: the limits of 30 and 80 leave room for folds on one side and for some
    // stretch of the springs on the other.
    const float bottom = cloth.Vertices()[20 + c].Position[2];
    EXPECT_LT(bottom, top - 30.0f) << "the sheet hangs below its top row, column " << c;
    EXPECT_GT(bottom, top - 80.0f) << "and no lower than its height allows, column " << c;
  }
  const std::vector<float> after = Positions(cloth);
  float moved = 0.0f;
  // This is the largest change along one axis, not a distance, because the positions are compared
  // as a flat list of coordinates.
  for (size_t i = 0; i < after.size(); ++i) moved = std::max(moved, std::fabs(after[i] - before[i]));
  EXPECT_LT(moved, 0.5f) << "a sheet without wind comes to rest";
}

TEST_F(PhysicsClothTest, ALongJumpOfTheBoneTearsTheSheetAndTheStepFails) {
  CPhysicsCloth cloth;
  MakeChestCape(cloth);
  for (int frame = 0; frame < 50; ++frame) ASSERT_TRUE(cloth.Simulate(0.005f, 5));
  // The first 50 steps must succeed, so the failure can only come from the jump. The bones move
  // 5000 along x between two steps and take the pinned row with them, far beyond what a sheet 70
  // high can span.
  cloth_test::PlaceWearerBones(owner_, 5000.0f);
  EXPECT_FALSE(cloth.Simulate(0.005f, 5));
}

TEST_F(PhysicsClothTest, WithoutOwnerOrIterationsNothingMoves) {
  CPhysicsCloth cloth;
  MakeChestCape(cloth);
  const std::vector<float> made = Positions(cloth);
  // Zero iterations count as success, whereas a missing owner below counts as failure. In both
  // cases the positions are compared exactly, so even rewriting a pinned vertex with a different
  // value would be noticed.
  EXPECT_TRUE(cloth.Simulate(0.005f, 0));
  EXPECT_EQ(Positions(cloth), made) << "0 iterations change nothing";

  const ClothPose noOwner;
  EXPECT_FALSE(cloth.SimulateWithPose(noOwner, 0.005f, 5));
  EXPECT_EQ(Positions(cloth), made) << "a step without owner touches no vertex";

  CPhysicsCloth never;
  EXPECT_FALSE(never.Simulate(0.005f, 5)) << "a cloth never created has no owner";
}

TEST_F(PhysicsClothTest, TheTopRowKeepsItsPlaceUnderForcesSpheresAndLimits) {
  CPhysicsCloth cloth;
  MakeChestCape(cloth);
  // A sphere over the top row and strong wind push on every vertex.
  cloth.AddCollisionSphere(0, 12.5f, 0, 40, 17);
  GlobalClothWind = 1.0f;
  // The owner is turned as well, yet ExpectedPin is used unchanged: in this setup the pins follow
  // the bone's placement and not this angle.
  owner_.Angle[2] = 90.0f;
  for (int frame = 0; frame < 100; ++frame) ASSERT_TRUE(cloth.Simulate(0.005f, 5));
  ASSERT_TRUE(AllFinite(cloth));
  for (int c = 0; c < 5; ++c) {
    float want[3];
    ExpectedPin(c, 0.0f, want);
    for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(cloth.Vertices()[c].Position[k], want[k]) << c;
  }
}

TEST_F(PhysicsClothTest, AVertexOnASphereCentreIsPushedAlongX) {
  const float centre[3] = {0, 0, 0};
  CPhysicsColSphere sphere(centre, 5.0f, 0);
  CPhysicsVertex v;
  // A vertex exactly on the centre has no direction to be pushed in, and normalising a zero
  // distance would give NaN. Collide must therefore choose an axis, and it adds the push to
  // Correction and counts it in CorrectionCount.
  sphere.Collide(v);
  EXPECT_EQ(v.CorrectionCount, 1.0f);
  EXPECT_GT(v.Correction[0], 0.0f);
  EXPECT_EQ(v.Correction[1], 0.0f);
  EXPECT_EQ(v.Correction[2], 0.0f);
  // Outside the radius nothing is added.
  CPhysicsVertex outside;
  outside.Position[1] = 6.0f;
  sphere.Collide(outside);
  EXPECT_EQ(outside.CorrectionCount, 0.0f);
}

TEST_F(PhysicsClothTest, TheGustLeavesACalmRingFiveCellsAwayAndFullWeightBeyond) {
  // A flat 8 × 8 sheet; at logic tick 0 the gust sits on vertex 0. Rows from
  // 2 down are still at rest after the first pin, so their force is the
  // gust's alone.
  CPhysicsCloth cloth;
  // The pinned top row is row 0. The cells checked below start at row 2 because row 1 hangs
  // directly on the pins and may already feel a pull from its springs.
  cloth.Create(&owner_, 17, 0, 0, 0, 8, 8, 70, 70, 1, 1, kClothFlat);
  GlobalClothWind = 0.5f;
  ASSERT_TRUE(cloth.Simulate(0.005f, 1));
  const float* wind = GetClothWind();
  // With no wind along y, every expected force below would be 0 and the weights would be compared
  // without proving anything.
  ASSERT_NE(wind[1], 0.0f);
  struct Case {
    int column, row;
    float weight;
  };
  // Counted as column plus row from vertex 0, these cells lie 2, 3, 4, 5, 6 and 14 away. The
  // weight falls from 5 to 3 over the first three, is 0 at exactly five, and is 6 at both cells
  // farther out.
  for (const Case& c : {Case{0, 2, 5}, Case{1, 2, 4}, Case{2, 2, 3}, Case{3, 2, 0}, Case{4, 2, 6}, Case{7, 7, 6}}) {
    const CPhysicsVertex& v = cloth.Vertices()[c.row * 8 + c.column];
    EXPECT_NEAR(v.Force[1], c.weight * wind[1], 1e-5f) << "cell " << c.column << "," << c.row;
  }
}

TEST_F(PhysicsClothTest, WindStrengthRulesAndTheirDivisors) {
  struct Case {
    const char* what;
    uint32_t flags;
    uint8_t range, base;
    int world;
    float low, high;
  };
  // For the random wind the bounds follow from (base + draw) / 100 with a draw from 0 to range -
  // 1: base 10 and range 50 give 0.10 to 0.59. A range of 0 is treated as 1, which leaves only the
  // draw 0 and so exactly 0.1.
  const Case cases[] = {
      {"world 55", kClothFlat, 1, 1, 55, 0.2f, 0.98f},
      {"random wind", kClothFlat | kClothRandomWind, 50, 10, 0, 0.1f, 0.59f},
      {"random wind of range 0 counts range 1", kClothFlat | kClothRandomWind, 0, 10, 0, 0.1f, 0.1f},
      {"arc", kClothArc, 1, 1, 0, 0.5f, 0.68f},
  };
  for (const Case& c : cases) {
    FixedClothFrame(0, c.world);
    CPhysicsCloth cloth;
    // The range and base are set before Create, and the expected bounds hold only if Create keeps
    // them.
    cloth.SetWindRandom(c.range, c.base);
    cloth.Create(&owner_, 17, 0, 0, 0, 4, 4, 30, 30, 1, 1, c.flags);
    // The strength can change with each step, so twenty steps are sampled. The 1e-6 slack below
    // only absorbs float rounding at the ends of the range.
    for (int i = 0; i < 20; ++i) {
      ASSERT_TRUE(cloth.Simulate(0.005f, 1)) << c.what;
      EXPECT_GE(cloth.WindStrength(), c.low - 1e-6f) << c.what;
      EXPECT_LE(cloth.WindStrength(), c.high + 1e-6f) << c.what;
    }
  }
}

TEST_F(PhysicsClothTest, GridsWithoutCellsOrTooManyVerticesStayEmptyAndStepSafely) {
  // The three sizes give no vertex, a single vertex without a cell, and 40000 vertices, which is
  // more than the cloth accepts. Create still returns 1 for each of them, so the vertex count is
  // what tells a caller that the grid is empty.
  for (const auto& [columns, rows] : {std::pair{0, 2}, std::pair{1, 1}, std::pair{200, 200}}) {
    CPhysicsCloth cloth;
    EXPECT_EQ(cloth.Create(&owner_, 3, 0, 0, 0, columns, rows, 0, 0, -1, -1, 0x20000400), 1);
    EXPECT_LE(cloth.VertexCount(), 1) << columns << " x " << rows;
    FixedClothFrame(12345);
    EXPECT_TRUE(cloth.Simulate(0.005f, 5)) << "no gust divisor of 0";
    EXPECT_TRUE(AllFinite(cloth));
  }
}

TEST_F(PhysicsClothTest, ReleasePutsTheConstructedValuesBack) {
  CPhysicsCloth cloth;
  MakeChestCape(cloth);
  // Moves the glow values away from their defaults first, so that the checks after Release have
  // something to detect. The width likewise has to go from 65 back to 1.
  cloth.SetGlow(7, 3.0f, 0.4f, 1.0f);
  cloth.Release();
  EXPECT_EQ(cloth.Owner(), nullptr);
  EXPECT_EQ(cloth.VertexCount(), 0);
  EXPECT_EQ(cloth.SpringCount(), 0);
  EXPECT_TRUE(cloth.Collisions().empty());
  EXPECT_EQ(cloth.Flags(), 0u);
  EXPECT_EQ(cloth.Width(), 1.0f);
  EXPECT_EQ(cloth.PulseSpeed(), 1.0f);
  EXPECT_EQ(cloth.WindRandomRange(), 1);
}

TEST(PhysicsManagerTest, TheGlobalWindStaysBetweenItsBounds) {
  GlobalClothWind = 0.0f;
  float low = 0.0f, high = 0.0f;
  // Both extremes start at 0 and widen as the wind drifts, so low < high fails only if the wind
  // never left 0 during the 3000 steps.
  for (int i = 0; i < 3000; ++i) {
    CPhysicsManager::Instance().Step(0.005f);
    low = std::min(low, GlobalClothWind);
    high = std::max(high, GlobalClothWind);
  }
  EXPECT_GE(low, -0.2f);
  EXPECT_LE(high, 1.0f);
  EXPECT_LT(low, high) << "it drifts";
  GlobalClothWind = 0.0f;
}

// ---- Mesh cloths -------------------------------------------------------------

class PhysicsClothMeshTest : public ::testing::Test {
 protected:
  static constexpr int kClothModel = 5930;
  // Rebuilds the model from scratch each time, which is why the refusal test can call it again for
  // every case.
  void SetUp() override {
    FixedClothFrame();
    cloth_test::PrepareWearer(owner_);
    assets::BMD* m = Model();
    m->Release();
    const std::vector<uint8_t> body = test::WriteModelBody(test::GridMeshModelSpec(3, 3, 5, 6, 8));
    ASSERT_TRUE(m->ReadBody(body.data(), 0, body.size()));
    // ReadBody is called directly on bytes in memory, so the loaded mark is set by hand here.
    m->Loaded = true;
    // The skinned places of the mesh: the file's positions.
    const assets::ModelMesh& mesh = m->Meshs[0];
    for (int i = 0; i < mesh.NumVertices; ++i)
      for (int k = 0; k < 3; ++k) assets::SkinnedPositions[0][i][k] = mesh.Vertices[static_cast<size_t>(i)].Position[k];
  }
  void TearDown() override { Model()->Release(); }
  static assets::BMD* Model() { return assets::CGMModelManager::GetInstance().TableRecord(kClothModel); }

  cloth_test::WearerModel wearer_;
  OBJECT owner_;
};

TEST_F(PhysicsClothMeshTest, AMeshClothTakesTheMeshVerticesPinsItsBoneAndStepsBack) {
  CPhysicsClothMesh cloth;
  ASSERT_EQ(cloth.CreateOnMesh(&owner_, 0, 5, 0, kClothModel), 1);
  ASSERT_EQ(cloth.VertexCount(), 9);
  for (int i = 0; i < 9; ++i)
    EXPECT_EQ((cloth.Vertices()[i].Flags & kClothVertexPinned) != 0, i < 3) << "vertex " << i;
  EXPECT_GT(cloth.SpringCount(), 0);
  for (int s = 0; s < cloth.SpringCount(); ++s) {
    const ClothSpring& sp = cloth.Springs()[s];
    EXPECT_GE(sp.A, 0);
    EXPECT_LT(sp.B, 9);
    EXPECT_FLOAT_EQ(sp.MinLength, 0.5f * sp.RestLength);
  }
  for (int frame = 0; frame < 30; ++frame) ASSERT_TRUE(cloth.Simulate(0.005f, 5));
  // The skinned table is compared after this call: it must then hold the cloth's positions
  // exactly, not the file positions that SetUp put there.
  cloth.Render(nullptr);
  ASSERT_TRUE(AllFinite(cloth));
  for (int i = 0; i < 9; ++i)
    for (int k = 0; k < 3; ++k) EXPECT_EQ(assets::SkinnedPositions[0][i][k], cloth.Vertices()[i].Position[k]) << i;
  // Vertex 8 is the last corner of the mesh and started at z = -20, so another value shows that
  // the simulated place was written over the skinned one.
  EXPECT_NE(assets::SkinnedPositions[0][8][2], -20.0f) << "the free corner moved";
  EXPECT_FLOAT_EQ(assets::SkinnedPositions[0][0][2], 0.0f) << "a pinned vertex stays";
}

TEST_F(PhysicsClothMeshTest, MeshesThatDoNotFitFailTheCreate) {
  // A null spoil leaves the mesh intact, for cases where the mesh index or the model number is
  // what is wrong. The others damage one field of a valid mesh of 9 vertices: corner 9 is the
  // first index past the end, and a count of 12 exceeds the stored array.
  struct Case {
    const char* what;
    int mesh;
    int model;
    void (*spoil)(assets::ModelMesh&);
  };
  const Case cases[] = {
      {"missing model", 0, 12500, nullptr},
      {"mesh index past the meshes", 1, kClothModel, nullptr},
      {"negative mesh index", -1, kClothModel, nullptr},
      {"mesh without vertices", 0, kClothModel, [](assets::ModelMesh& m) { m.NumVertices = 0; }},
      {"more vertices than the tables", 0, kClothModel, [](assets::ModelMesh& m) { m.NumVertices = 16000; }},
      {"vertex count past its array", 0, kClothModel, [](assets::ModelMesh& m) { m.NumVertices = 12; }},
      {"triangle corner past the vertices", 0, kClothModel,
       [](assets::ModelMesh& m) { m.Triangles[3].VertexIndex[1] = 9; }},
      {"triangle count past its array", 0, kClothModel, [](assets::ModelMesh& m) { m.NumTriangles = 40; }},
  };
  for (const Case& c : cases) {
    // The previous case may have damaged the shared model, so it is loaded afresh; otherwise a
    // later case could be refused for an earlier case's reason.
    SetUp();
    if (c.spoil != nullptr) c.spoil(Model()->Meshs[0]);
    CPhysicsClothMesh cloth;
    EXPECT_EQ(cloth.CreateOnMesh(&owner_, c.mesh, 5, 0, c.model), 0) << c.what;
    EXPECT_EQ(cloth.VertexCount(), 0) << c.what;
  }
}

TEST_F(PhysicsClothMeshTest, AGridOnAMeshWritesItsTrianglesOnlyWhenItFits) {
  CPhysicsClothMesh tooBig;
  // A copy, not a reference, because the refused create must be compared with the triangles as
  // they were before the call.
  const std::vector<assets::ModelTriangle> before = Model()->Meshs[0].Triangles;
  EXPECT_EQ(tooBig.CreateGridOnMesh(&owner_, 0, 17, 0, 0, 0, 4, 4, 30, 30, 1, 1, 0, kClothModel), 0)
      << "16 grid vertices do not fit a mesh of 9";
  for (size_t t = 0; t < before.size(); ++t)
    EXPECT_EQ(Model()->Meshs[0].Triangles[t].VertexIndex, before[t].VertexIndex) << "nothing was written";

  CPhysicsClothMesh grid;
  // Nine grid vertices fill the nine mesh vertices exactly, the largest grid that fits. The model
  // needs no reload, since the refused create left it as it was.
  ASSERT_EQ(grid.CreateGridOnMesh(&owner_, 0, 17, 0, 10, 0, 3, 3, 20, 20, 1, 1, 0, kClothModel), 1);
  EXPECT_NE(grid.Flags() & kClothGridOnMesh, 0u);
  const assets::ModelMesh& mesh = Model()->Meshs[0];
  // Triangle 1 covers cell 0 with the corners (1,0), (1,1), (0,1).
  EXPECT_EQ(mesh.Triangles[1].VertexIndex[0], 1);
  // Grid vertices are numbered row × 3 + column, so (1,1) is vertex 4 and (0,1) is vertex 3.
  // Vertex 4 is the middle of three columns, which gives it U = 1 / 2 = 0.5 below.
  EXPECT_EQ(mesh.Triangles[1].VertexIndex[1], 4);
  EXPECT_EQ(mesh.Triangles[1].VertexIndex[2], 3);
  EXPECT_FLOAT_EQ(mesh.TexCoords[4].U, 0.5f);
  EXPECT_EQ(mesh.Vertices[4].BoneIndex, 17);
  ASSERT_TRUE(grid.Simulate(0.005f, 5));
  EXPECT_TRUE(AllFinite(grid));
}

}  // namespace
}  // namespace qx::world

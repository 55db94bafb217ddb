/*
 * Checks frame stepping, posing, skinning, picking and shadow building on small models made in
 * memory or read from a generated file. Expected matrices come from a separate double-precision
 * algebra in the tests, so they do not repeat the arithmetic of the code being checked. The usual
 * order is Animation, which fills the bone matrices, then Transform, which fills the shared
 * skinned buffers, then a ray or shadow call. The scene, vertex scale and render backend are
 * global state, which the fixture puts back around each test.
 */
#include "app/Math3D.h"
#include "assets/BoneAnimation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/FrameClock.h"
#include "app/SceneId.h"
#include "graphics/PickIntersection.h"
#include "graphics/Render3DBackendHolder.h"
#include "platform/DataFileSystem.h"
#include "tests/support/FakeWorldReads.h"
#include "tools/writers/ModelFileWriter.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"

namespace qx::assets {
namespace {

constexpr double kPi = 3.14159265358979323846;

// ---- An independent affine algebra in double precision ----------------------

struct Affine {
  // A point p maps to r * p + t, and the defaults make the identity.
  double r[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  double t[3] = {0, 0, 0};
};

// The result applies b first and then a, so b's translation is turned by a. With a as a quarter
// turn about z and b as a move by (1, 0, 0), the translation becomes (0, 1, 0).
Affine Compose(const Affine& a, const Affine& b) {
  Affine out;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      out.r[i][j] = 0;
      for (int k = 0; k < 3; ++k) out.r[i][j] += a.r[i][k] * b.r[k][j];
    }
    out.t[i] = a.t[i];
    for (int k = 0; k < 3; ++k) out.t[i] += a.r[i][k] * b.t[k];
  }
  return out;
}

Affine AxisRotation(int axis, double radians) {
  Affine m;
  const double c = std::cos(radians), s = std::sin(radians);
  // The other two axes are taken in cyclic order, which keeps the rotation right-handed. Axis 1
  // gives a = 2 and b = 0, so -s lands in r[2][0] and s in r[0][2].
  const int a = (axis + 1) % 3, b = (axis + 2) % 3;
  m.r[a][a] = c;
  m.r[a][b] = -s;
  m.r[b][a] = s;
  m.r[b][b] = c;
  return m;
}

// Rz · Ry · Rx, the order of the model's Euler keys.
Affine EulerRotation(double x, double y, double z) {
  return Compose(AxisRotation(2, z), Compose(AxisRotation(1, y), AxisRotation(0, x)));
}

// Works on a copy and replaces the translation; it does not add to the one already there.
Affine WithTranslation(Affine m, double x, double y, double z) {
  m.t[0] = x;
  m.t[1] = y;
  m.t[2] = z;
  return m;
}

void Apply(const Affine& m, const float p[3], double out[3]) {
  for (int i = 0; i < 3; ++i) out[i] = m.t[i] + m.r[i][0] * p[0] + m.r[i][1] * p[1] + m.r[i][2] * p[2];
}

// Leaves the translation out, because normals are directions.
void Rotate(const Affine& m, const float p[3], double out[3]) {
  for (int i = 0; i < 3; ++i) out[i] = m.r[i][0] * p[0] + m.r[i][1] * p[1] + m.r[i][2] * p[2];
}

// The translation sits in the fourth column and gets a tolerance ten times wider, as its values
// are larger than those of the rotation part and float error grows with them.
void ExpectMatrixNear(const Matrix34 actual, const Affine& expected, const char* what) {
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(actual[i][j], expected.r[i][j], 1e-4) << what << " r" << i << j;
    EXPECT_NEAR(actual[i][3], expected.t[i], 1e-3) << what << " t" << i;
  }
}

// ---- In-memory models -------------------------------------------------------

void AddAction(BMD& model, int keys, bool holdLastKey = false, bool rootPositions = false) {
  ModelAction action;
  action.NumKeys = static_cast<int16_t>(keys);
  action.HoldLastKey = holdLastKey;
  action.HasRootPositions = rootPositions;
  model.Actions.push_back(action);
  // The count is kept equal to the vector's size by hand.
  model.NumActions = static_cast<int16_t>(model.Actions.size());
}

// A root bone with one action whose keys are the given positions and Euler
// rotations (radians).
void AddBone(BMD& model, int parent, const std::vector<Vector3>& positions, const std::vector<Vector3>& rotations) {
  // A failed ASSERT leaves this helper and not the calling test, which then goes on without the
  // bone.
  ASSERT_EQ(positions.size(), rotations.size());
  ModelBone bone;
  bone.Parent = static_cast<int16_t>(parent);
  // Layout takes one key count per action, so a bone made here has keys for action 0 alone.
  const int keys[] = {static_cast<int>(positions.size())};
  bone.BoneKeys.Layout(keys);
  std::copy(positions.begin(), positions.end(), bone.BoneKeys.Positions(0).begin());
  std::copy(rotations.begin(), rotations.end(), bone.BoneKeys.Rotations(0).begin());
  // Quaternions are stored beside the Euler keys and have to be derived from them here, since no
  // file loader does it for these models.
  for (size_t k = 0; k < rotations.size(); ++k)
    client::EulerRadiansToQuaternion(rotations[k].data(), bone.BoneKeys.Quaternions(0)[k].data());
  model.Bones.push_back(std::move(bone));
  model.NumBones = static_cast<int16_t>(model.Bones.size());
}

class BoneAnimationTest : public ::testing::Test {
 protected:
  // Gives each test the main game scene, world 0 and a vertex scale of 1. Frame stepping depends
  // on scene and world, as the cases below show.
  void SetUp() override {
    client::ResetFrameClock();
    client::CurrentSceneId = client::kSceneMainGame;
    world_.activeWorld = 0;
    ModelVertexScale = 1.0f;
  }
  void TearDown() override {
    client::CurrentSceneId = client::kSceneNone;
    ModelVertexScale = 1.0f;
    // A test's backend is a local of its body, so the holder must drop the pointer before the next
    // test begins.
    client::graphics::GetRender3DBackendHolder().SetBackend(nullptr);
  }

  test::FakeWorldReads world_;
};

// ---- Frame stepping ----------------------------------------------------------

struct StepCase {
  const char* name;
  int keys;
  bool holdLastKey;
  bool rootPositions;
  int scene;
  int world;
  uint16_t action;
  float start;
  float speed;
  float expectedFrame;
  // False where a forward step wraps, stops or reaches the end of the action; a backward wrap
  // still gives true.
  bool expectedResult;
  float expectedPriorFrame;  // -1: prior frame and action untouched
};

// The base is already a test fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring a second Test base.
class PlayAnimationTest : public BoneAnimationTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(PlayAnimationTest, StepsTheFrame) {
  const StepCase& c = GetParam();
  client::CurrentSceneId = c.scene;
  world_.activeWorld = c.world;
  BMD model;
  // Adds c.action + 1 equal actions so that the tested index exists; action 7 needs eight.
  for (int a = 0; a <= c.action; ++a) AddAction(model, c.keys, c.holdLastKey, c.rootPositions);
  model.CurrentAction = c.action;
  float frame = c.start;
  // -1 and 999 are values that no case expects as a result, so an untouched output can be
  // recognised.
  float priorFrame = -1.0f;
  uint16_t priorAction = 999;
  EXPECT_EQ(PlayAnimation(model, &frame, &priorFrame, &priorAction, c.speed), c.expectedResult);
  EXPECT_NEAR(frame, c.expectedFrame, 1e-5);
  EXPECT_NEAR(model.LastKeyPosition, c.expectedFrame, 1e-5);
  // The index is the whole part of the frame: 2.25 gives key 2.
  EXPECT_EQ(model.LastKeyIndex, static_cast<int>(c.expectedFrame));
  if (c.expectedPriorFrame < 0) {
    EXPECT_EQ(priorFrame, -1.0f);
    EXPECT_EQ(priorAction, 999);
  } else {
    EXPECT_EQ(priorFrame, c.expectedPriorFrame);
    EXPECT_EQ(priorAction, c.action);
  }
}

constexpr int kGame = client::kSceneMainGame;
constexpr int kSelect = client::kSceneCharacterSelect;

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayAnimationTest,
    ::testing::Values(
        StepCase{"CrossingAKeyRecordsPriorFrameAndAction", 10, false, false, kGame, 0, 0, 1.75f, 0.5f, 2.25f, true, 1},
        StepCase{"StepInsideAKeyKeepsThePrior", 10, false, false, kGame, 0, 0, 1.2f, 0.5f, 1.7f, true, -1},
        StepCase{"LoopWrapsAtTheKeyCount", 10, false, false, kGame, 0, 0, 9.8f, 0.5f, 0.3f, false, 9},
        StepCase{"RootPositionsWrapOneKeyEarlier", 10, false, true, kGame, 0, 0, 8.9f, 0.2f, 0.1f, false, 8},
        StepCase{"HoldLastKeyStopsBeforeTheEnd", 10, true, false, kGame, 0, 0, 9.8f, 0.5f, 9.99f, false, 9},
        StepCase{"StepBelowZeroAddsKeysMinusOne", 10, false, false, kGame, 0, 0, 0.0f, -0.5f, 8.5f, true, -1},
        StepCase{"CharacterSelectEndsTwoFramesEarlyButKeepsTheFrame", 10, false, false, kSelect, 0, 0, 8.0f, 0.3f,
                 8.3f, false, -1},
        StepCase{"World39Action7EndsOneFrameEarly", 10, false, false, kGame, 39, 7, 8.5f, 0.5f, 9.0f, false, 8},
        StepCase{"Action7ElsewhereRunsOn", 10, false, false, kGame, 38, 7, 8.5f, 0.5f, 9.0f, true, 8}),
    qx::test::CaseName());

TEST_F(BoneAnimationTest, PlayAnimationLeavesUnsteppableModelsAlone) {
  BMD model;
  float frame = 3.0f, prior = 0.0f;
  uint16_t priorAction = 0;
  EXPECT_TRUE(PlayAnimation(model, &frame, &prior, &priorAction, 1.0f)) << "no actions";
  AddAction(model, 1);
  EXPECT_TRUE(PlayAnimation(model, &frame, &prior, &priorAction, 1.0f)) << "one key";
  AddAction(model, 10);
  model.CurrentAction = 5;
  EXPECT_TRUE(PlayAnimation(model, &frame, &prior, &priorAction, 1.0f)) << "action out of range";
  // Action 1 has ten keys and could be stepped, so the null frame is the one thing that stops the
  // next call.
  model.CurrentAction = 1;
  EXPECT_TRUE(PlayAnimation(model, nullptr, &prior, &priorAction, 1.0f)) << "missing frame";
  EXPECT_EQ(frame, 3.0f);
}

// ---- Pose ----------------------------------------------------------------------

TEST_F(BoneAnimationTest, FrameBeyondTheKeysUsesKeyZeroWithTheFraction) {
  BMD model;
  AddAction(model, 4);
  AddBone(model, -1, {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}}, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}});
  Matrix34 bones[1];
  // Frame 12.5 lies past the four keys and falls back to key 0 but keeps its 0.5. Prior action 7
  // does not exist, so key 3 of action 0 is used, and x becomes 15.
  Animation(model, bones, 12.5f, 3.0f, 7, nullptr, nullptr, false, false);
  EXPECT_EQ(model.LastKeyIndex, 0);
  EXPECT_NEAR(bones[0][0][3], 0.5f * 30 + 0.5f * 0, 1e-5) << "prior key 3 of action 0 blended with key 0 by 0.5";
}

TEST_F(BoneAnimationTest, EqualKeysGiveExactlyTheKeyQuaternion) {
  BMD model;
  AddAction(model, 2);
  AddBone(model, -1, {{0, 0, 0}, {0, 0, 0}}, {{0.3f, 0.2f, 0.1f}, {0.3f, 0.2f, 0.1f}});
  Matrix34 bones[1];
  Animation(model, bones, 0.37f, 0.0f, 0, nullptr, nullptr, false, false);
  // Compared exactly, not within a tolerance. Weighting two equal quaternions by 0.63 and 0.37
  // could change the last bit, so equal keys have to come through unchanged.
  for (int k = 0; k < 4; ++k) EXPECT_EQ(BoneQuaternion[0][k], model.Bones[0].BoneKeys[0].Quaternions[0][k]);
}

TEST_F(BoneAnimationTest, SingleAxisKeysInterpolateTheAngle) {
  BMD model;
  AddAction(model, 2);
  AddBone(model, -1, {{0, 0, 0}, {4, 0, 0}}, {{0, 0, 0}, {0, 0, static_cast<float>(kPi / 2)}});
  Matrix34 bones[1];
  // The pose blends the prior frame's key into the current frame's key.
  Animation(model, bones, 1.5f, 0.0f, 0, nullptr, nullptr, false, false);
  // Half of the quarter turn is 45 degrees, and half of the move from 0 to 4 is 2.
  ExpectMatrixNear(bones[0], WithTranslation(AxisRotation(2, kPi / 4), 2, 0, 0), "half way");
}

TEST_F(BoneAnimationTest, HeadAngleTurnsTheHeadBoneKeys) {
  BMD model;
  AddAction(model, 2);
  AddBone(model, -1, {{0, 0, 0}, {0, 0, 0}}, {{0, 0, 0}, {0, 0, 0}});
  model.HeadBone = 0;
  // Head angles are in degrees while the keys are in radians. The 90 is subtracted from an x key
  // of 0, which gives -kPi / 2.
  const float head[2] = {90.0f, 0.0f};
  Matrix34 bones[1];
  Animation(model, bones, 0.0f, 0.0f, 0, nullptr, head, false, false);
  ExpectMatrixNear(bones[0], AxisRotation(0, -kPi / 2), "x lowered by a quarter turn");
}

TEST_F(BoneAnimationTest, ParentFlagKeepsTheRootMatrixPlacedBefore) {
  BMD model;
  AddAction(model, 1);
  AddBone(model, -1, {{1, 2, 3}}, {{0, 0, 0}});
  // This angle must have no effect: the expected matrix at the end is built without it, because
  // the parent's matrix takes the place of the root.
  model.RootAngle[2] = 90.0f;
  Affine placed = WithTranslation(AxisRotation(0, kPi / 2), 100, 0, 0);
  Matrix34 parentMatrix;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) parentMatrix[i][j] = static_cast<float>(placed.r[i][j]);
    parentMatrix[i][3] = static_cast<float>(placed.t[i]);
  }
  const float local[3] = {0, 1, 0};
  float rotated[3];
  model.ModelScale = 2.0f;
  // The quarter turn about x takes (0, 1, 0) to (0, 0, 1), and the scale of 2 makes z 2. The
  // matrix's move by 100 is left out of this vector.
  SetParentBoneMatrix(model, parentMatrix, local, rotated);
  EXPECT_NEAR(rotated[2], 2.0f, 1e-5) << "rotated without translation, times the scale";
  Matrix34 bones[1];
  Animation(model, bones, 0.0f, 0.0f, 0, nullptr, nullptr, true, true);
  // The key (1, 2, 3) is turned by the parent and then moved, giving (101, -3, 2). The model's
  // scale of 2 plays no part in this matrix.
  ExpectMatrixNear(bones[0], Compose(placed, WithTranslation(Affine{}, 1, 2, 3)), "parent bone times key");
}

// ---- A two-bone model read from a generated file --------------------------------

class TwoBoneModelTest : public BoneAnimationTest {
 protected:
  void SetUp() override {
    // The override replaces the base version, so the global state has to be set by calling it
    // explicitly.
    BoneAnimationTest::SetUp();
    qx::test::ModelSpec spec;
    spec.name = "TwoBones";
    qx::test::ModelSpecMesh mesh;
    mesh.textureName = "body.jpg";
    // Vertices name their bone first: vertex 0 hangs on the root, the other two on the child. The
    // normals are spread in the same way.
    mesh.vertices = {{0, {1, 0, 0}}, {1, {0, 2, 0}}, {1, {3, -1, 4}}};
    mesh.normals = {{0, {0, 0, 1}, {}}, {1, {1, 0, 0}, {}}, {1, {0, 0.6f, 0.8f}, {}}};
    mesh.texCoords = {{0, 0}, {1, 0}, {0, 1}};
    qx::test::ModelSpecTriangle triangle;
    triangle.vertex = {0, 1, 2, 0};
    triangle.normal = {0, 1, 2, 0};
    mesh.triangles = {triangle};
    spec.meshes = {mesh};
    spec.actions = {{2, false, {}}};
    qx::test::ModelSpecBone root;
    root.name = "Root";
    // The outer list goes by action and the inner one by key, so this is one action with two keys.
    root.positions = {{{0, 0, 0}, {2, 0, 0}}};
    root.rotations = {{{0, 0, 0}, {0, 0, static_cast<float>(kPi / 2)}}};
    qx::test::ModelSpecBone child;
    child.name = "Child";
    child.parent = 0;
    child.positions = {{{0, 5, 0}, {0, 5, 0}}};
    // Both keys are equal, so the child keeps its tilt about x and its motion between keys comes
    // from the root alone.
    child.rotations = {{{static_cast<float>(kPi / 3), 0, 0}, {static_cast<float>(kPi / 3), 0, 0}}};
    spec.bones = {root, child};
    folder_.WriteFile("Data/Test/TwoBones.bmd", qx::test::WritePlainModelFile(spec));
    client::data::ClearPathCache();
    // A fatal failure in SetUp keeps the test body from running, so the tests can rely on a loaded
    // model.
    ASSERT_TRUE(model_.Open("Data\\Test\\", "TwoBones.bmd"));
    ASSERT_EQ(model_.NumBones, 2);
  }

  qx::test::TempGameFolder folder_;
  BMD model_;
};

TEST_F(TwoBoneModelTest, SkinnedVerticesAndNormalsMatchIndependentMatrices) {
  model_.RootAngle[2] = 90.0f;
  model_.ModelScale = 2.0f;
  model_.BodyOrigin[0] = 10.0f;
  model_.BodyOrigin[1] = 20.0f;
  model_.BodyOrigin[2] = 30.0f;
  Matrix34 bones[2];
  Animation(model_, bones, 1.5f, 0.0f, 0, nullptr, nullptr, false, true);

  Affine root = AxisRotation(2, kPi / 2);
  // The scale goes into the 3x3 part before the translation is set, so the body origin of 10, 20,
  // 30 is not doubled.
  for (auto& row : root.r)
    for (double& v : row) v *= 2.0;
  root = WithTranslation(root, 10, 20, 30);
  // Frame 1.5 blends key 0 and key 1 by halves: x is 1 and the turn is 45 degrees.
  const Affine bone0 = Compose(root, WithTranslation(AxisRotation(2, kPi / 4), 1, 0, 0));
  const Affine bone1 = Compose(bone0, WithTranslation(EulerRotation(kPi / 3, 0, 0), 0, 5, 0));
  ExpectMatrixNear(bones[0], bone0, "root bone");
  ExpectMatrixNear(bones[1], bone1, "child bone");

  const float zero[3] = {0, 0, 0};
  const float extent[3] = {1, 2, 3};
  OrientedBox box;
  // The bones already contain scale and body origin, so Transform is called with false; applying
  // them here as well would count them twice.
  Transform(model_, bones, zero, extent, box, false, 0.0f);
  const Affine* byBone[2] = {&bone0, &bone1};
  const ModelMesh& mesh = model_.Meshs[0];
  for (int i = 0; i < 3; ++i) {
    double expected[3];
    Apply(*byBone[mesh.Vertices[i].BoneIndex], mesh.Vertices[i].Position.data(), expected);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(SkinnedPositions[0][i][k], expected[k], 1e-3) << "vertex " << i;
    // The bone matrices carry the factor 2 and normals are not brought back to unit length, so the
    // expected ones are twice as long.
    Rotate(*byBone[mesh.Normals[i].BoneIndex], mesh.Normals[i].Normal.data(), expected);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(SkinnedNormals[0][i][k], expected[k], 1e-4) << "normal " << i;
  }
  // The box starts at the body origin and its y axis has length 2, the extent itself: neither the
  // root angle of 90 degrees nor the model scale changes it.
  EXPECT_FLOAT_EQ(box.BoxOrigin[0], 10.0f);
  EXPECT_FLOAT_EQ(box.BoxAxisY[1], 2.0f);
  EXPECT_FLOAT_EQ(box.BoxAxisY[0], 0.0f);
}

TEST_F(TwoBoneModelTest, ScaleAndTranslateArgumentsOfTheTransform) {
  Matrix34 bones[2];
  Animation(model_, bones, 0.0f, 0.0f, 0, nullptr, nullptr, false, false);
  model_.ModelScale = 3.0f;
  model_.BodyOrigin[2] = 7.0f;
  const float zero[3] = {0, 0, 0};
  OrientedBox box;
  // Animation left the root out this time, so Transform is told to apply scale and origin itself.
  // The vertex (1, 0, 0) becomes 1 * 2 * 3 = 6 in x and 0 + 7 in z.
  Transform(model_, bones, zero, zero, box, true, 2.0f);
  const float doubled[3] = {2, 0, 0};
  double expected[3];
  Affine bone0;  // identity at key 0
  Apply(bone0, doubled, expected);
  EXPECT_NEAR(SkinnedPositions[0][0][0], expected[0] * 3.0, 1e-4) << "scale argument, then ModelScale";
  EXPECT_NEAR(SkinnedPositions[0][0][2], 7.0, 1e-4) << "plus BodyOrigin";
}

TEST_F(TwoBoneModelTest, VertexScalePushesVerticesAwayFromTheirBone) {
  Matrix34 bones[2];
  Animation(model_, bones, 0.0f, 0.0f, 0, nullptr, nullptr, false, false);
  model_.Meshs[0].Vertices[0].Position = {6, 8, 0};  // 10 units from bone 0
  // The vertex is stretched from its bone by this factor, from (6, 8, 0) to (8.4, 11.2, 0), which
  // is 14 units out.
  ModelVertexScale = 1.4f;
  const float zero[3] = {0, 0, 0};
  OrientedBox box;
  Transform(model_, bones, zero, zero, box, false, 0.0f);
  const float* v = SkinnedPositions[0][0];
  EXPECT_NEAR(std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]), 14.0, 1e-4);
  EXPECT_NEAR(v[0] / v[1], 6.0 / 8.0, 1e-5) << "same direction";
}

TEST_F(TwoBoneModelTest, PerVertexLightUsesTheUnnormalisedLightVector) {
  Matrix34 bones[2];
  Animation(model_, bones, 0.0f, 0.0f, 0, nullptr, nullptr, false, false);
  const float length = std::sqrt(1.3f * 1.3f + 2.0f * 2.0f);
  model_.PerVertexLight = 1;
  // This normal runs along the light vector, so the dot product is the vector's full length of
  // 2.3853 and the level is about 2.308. The opposite normal would give about -1.508 and is raised
  // to 0.2.
  model_.Meshs[0].Normals[0].Normal = {1.3f / length, 0, 2.0f / length};
  model_.Meshs[0].Normals[1].Normal = {-1.3f / length, 0, -2.0f / length};
  // The root is the identity at key 0, while the child's tilt would turn the normal away from the
  // light's line.
  model_.Meshs[0].Normals[1].BoneIndex = 0;
  const float zero[3] = {0, 0, 0};
  OrientedBox box;
  Transform(model_, bones, zero, zero, box, false, 0.0f);
  EXPECT_NEAR(VertexLightLevels[0][0], 0.8 * 2.3853 + 0.4, 1e-3);
  EXPECT_FLOAT_EQ(VertexLightLevels[0][1], 0.2f) << "a normal facing away gets the floor";
}

// Records what the GPU path hands over.
class GpuBackend final : public client::graphics::IRender3DBackend {
 public:
  // Ready in every call, so the model's GpuState is what decides the path in the test below.
  bool IsReady() const override { return true; }
  void TransformOnGpu(BMD* model, const float* bones, bool useBodyOrigin) override {
    ++calls;
    lastModel = model;
    // Keeps the address and copies nothing, so it is good for comparison while the caller's array
    // lives.
    lastBones = bones;
    lastFlag = useBodyOrigin;
  }
  int calls = 0;
  BMD* lastModel = nullptr;
  const float* lastBones = nullptr;
  bool lastFlag = false;
};

TEST_F(TwoBoneModelTest, ResidentModelHandsItsBonesToTheGpuPath) {
  GpuBackend backend;
  client::graphics::GetRender3DBackendHolder().SetBackend(&backend);
  Matrix34 bones[2];
  Animation(model_, bones, 0.0f, 0.0f, 0, nullptr, nullptr, false, false);
  SkinnedPositions[0][0][0] = 123.0f;
  const float zero[3] = {0, 0, 0};
  const float extent[3] = {4, 5, 6};
  OrientedBox box;

  model_.GpuState = 3;
  Transform(model_, bones, zero, extent, box, true, 0.0f);
  EXPECT_EQ(backend.calls, 0) << "not resident yet: skinned on the CPU";

  // The CPU pass has just overwritten the marker, so it is set again before the GPU pass, which
  // must leave it alone.
  SkinnedPositions[0][0][0] = 123.0f;
  model_.GpuState = 4;
  ModelVertexScale = 1.2f;
  Transform(model_, bones, zero, extent, box, true, 0.0f);
  EXPECT_EQ(backend.calls, 1);
  EXPECT_EQ(backend.lastModel, &model_);
  // The backend gets the caller's own matrices as one flat run of floats.
  EXPECT_EQ(backend.lastBones, &bones[0][0][0]);
  EXPECT_TRUE(backend.lastFlag);
  // The global vertex scale is passed on through the model, as no vertex is stretched on the CPU
  // here.
  EXPECT_FLOAT_EQ(model_.VertexScale, 1.2f);
  EXPECT_EQ(SkinnedPositions[0][0][0], 123.0f) << "no vertex touched on the CPU";
  // The box is still worked out on the GPU path; its z axis is the extent 6.
  EXPECT_FLOAT_EQ(box.BoxAxisZ[2], 6.0f);
}

TEST_F(TwoBoneModelTest, RayHitsTheSkinnedTriangle) {
  Matrix34 bones[2];
  Animation(model_, bones, 0.0f, 0.0f, 0, nullptr, nullptr, false, false);
  model_.Meshs[0].Vertices[0].Position = {0, 0, 0};
  model_.Meshs[0].Vertices[1].Position = {10, 0, 0};
  model_.Meshs[0].Vertices[2].Position = {0, 10, 0};
  // The other two vertices move to the root as well, which is the identity at key 0, so the
  // triangle stays in the plane z = 0. The ray at x 2, y 2 passes inside it, because 2 + 2 is less
  // than 10.
  model_.Meshs[0].Vertices[1].BoneIndex = 0;
  model_.Meshs[0].Vertices[2].BoneIndex = 0;
  const float zero[3] = {0, 0, 0};
  OrientedBox box;
  Transform(model_, bones, zero, zero, box, false, 0.0f);
  client::graphics::ResetPickDistance();
  const float from[3] = {2, 2, 50};
  const float to[3] = {2, 2, -50};
  float hit[3] = {};
  EXPECT_TRUE(IntersectRay(model_, from, to, hit, true, -1, -1));
  EXPECT_NEAR(hit[2], 0.0f, 1e-3);
  // The distance of the first hit would otherwise carry over and could itself make the second call
  // fail, hiding the effect of the skipped polygon.
  client::graphics::ResetPickDistance();
  EXPECT_FALSE(IntersectRay(model_, from, to, nullptr, false, 0, 0)) << "the only polygon is skipped";
}

// ---- Positions and shadows --------------------------------------------------------

TEST_F(BoneAnimationTest, ObjectBonePositionUsesTheObjectsOwnBones) {
  BMD model;
  model.NumBones = 2;
  model.ModelScale = 2.0f;
  Matrix34 own[2] = {};
  own[1][0][3] = 1.0f;
  own[1][1][3] = 2.0f;
  own[1][2][3] = 3.0f;
  ObjectPose object;
  object.Position[0] = 100.0f;
  object.BoneTransform = own;
  float out[3] = {-1, -1, -1};
  // With no offset the bone's translation is what counts: x is 1 * 2 + 100 = 102 and z is 3 * 2 +
  // 0 = 6.
  TransformByObjectBone(model, out, &object, 1, nullptr);
  EXPECT_FLOAT_EQ(out[0], 102.0f);
  EXPECT_FLOAT_EQ(out[2], 6.0f);
  float untouched[3] = {-1, -1, -1};
  // Index 2 equals NumBones and is the first one outside the model.
  TransformByObjectBone(model, untouched, &object, 2, nullptr);
  TransformByObjectBone(model, untouched, nullptr, 0, nullptr);
  EXPECT_EQ(untouched[0], -1.0f) << "bone outside the model or no object: nothing";
}

TEST_F(BoneAnimationTest, AttachedModelHangsOnTheParentBone) {
  BMD model;
  AddAction(model, 1);
  AddBone(model, -1, {{1, 2, 3}}, {{0, 0, 0}});
  model.RootAngle[2] = 30.0f;  // the attached pose is taken at angle zero
  Matrix34 parentBones[2] = {};
  for (int k = 0; k < 3; ++k) parentBones[1][k][k] = 1.0f;
  parentBones[1][0][3] = 100.0f;
  ObjectPose parent;
  parent.Position[2] = 50.0f;
  parent.Scale = 2.0f;
  parent.BoneTransform = parentBones;

  float point[3];
  float positions[1][3];
  // `point` is scaled, 100 * 2 = 200. The bone positions add up without that factor: 100 + 1 = 101
  // in x and 50 + 3 = 53 in z.
  ComputeAttachedBonePositions(model, parent, 1, point, positions);
  EXPECT_FLOAT_EQ(model.ModelScale, 2.0f) << "the model takes the parent's scale";
  EXPECT_FLOAT_EQ(point[0], 200.0f);
  EXPECT_FLOAT_EQ(positions[0][0], 101.0f);
  EXPECT_FLOAT_EQ(positions[0][1], 2.0f);
  EXPECT_FLOAT_EQ(positions[0][2], 53.0f);

  // Cleared so that the value checked below must come from AnimateAttachedModel and cannot be left
  // over from the call before.
  SharedBoneBuffer[0][0][3] = 0.0f;
  AnimateAttachedModel(model, parent, 1, nullptr, positions, false);
  EXPECT_FLOAT_EQ(SharedBoneBuffer[0][0][3], 101.0f) << "the world bones are kept for the transform";
  EXPECT_FLOAT_EQ(SharedBoneBuffer[0][2][3], 53.0f);
}

TEST_F(BoneAnimationTest, LerpMovesOnlyTheTranslation) {
  Matrix34 a = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};
  Matrix34 b = {{0, 1, 0, 10}, {1, 0, 0, 20}, {0, 0, 1, 30}};
  // The result is written into b: a quarter of the way from 0 to 10 is 2.5 and from 0 to 30 is
  // 7.5, while b's rotation part stays as it was.
  LerpBoneTranslation(a, b, 0.25f);
  EXPECT_FLOAT_EQ(b[0][3], 2.5f);
  EXPECT_FLOAT_EQ(b[2][3], 7.5f);
  EXPECT_FLOAT_EQ(b[0][1], 1.0f);
}

TEST_F(BoneAnimationTest, ShadowPointFallsAwayFromTheLightOntoTheGround) {
  world_.groundHeight = 40.0f;
  const float origin[3] = {5000, 0, 0};
  const float v[3] = {5100, 7, 2000};
  float out[3];
  ProjectShadowPoint(v, origin, 2000.0f, 4000.0f, out);
  // The shift is -2100, so the point lands at x = 3000. The 2100 is the vertex's distance of 100
  // from the origin plus 2000.
  EXPECT_FLOAT_EQ(out[0], 5100.0f + 2100.0f * 2000.0f / (2000.0f - 4000.0f));
  EXPECT_FLOAT_EQ(out[1], 7.0f);
  EXPECT_FLOAT_EQ(out[2], 45.0f) << "terrain height plus 5";
}

TEST_F(BoneAnimationTest, ClothGridOfThreeByThreeGivesEightTriangles) {
  BMD model;
  float particles[9][3] = {};
  for (int i = 0; i < 9; ++i) {
    // Particles are stored row by row, so i = 5 is column 2 of row 1.
    particles[i][0] = static_cast<float>(i % 3);
    particles[i][1] = static_cast<float>(i / 3);
  }
  ClothGrid grid;
  grid.Width = 3;
  grid.Height = 3;
  grid.Particles = particles;
  // Nine particles enclose 2 * 2 cells of two triangles each; the return value counts corners, 8 *
  // 3 = 24.
  EXPECT_EQ(BuildClothShadow(model, &grid, 1, 2000.0f, 4000.0f), 24u);
  // Corners are stored as three floats each, so this is the y of corner 1, which equals the
  // particle's row.
  EXPECT_FLOAT_EQ(ShadowCorners()[3 * 1 + 1], 1.0f) << "second corner is p(r + 1, c)";
}

TEST_F(TwoBoneModelTest, MeshShadowSkipsTheSkippedTextureAndSplitsQuads) {
  Matrix34 bones[2];
  Animation(model_, bones, 0.0f, 0.0f, 0, nullptr, nullptr, false, false);
  const float zero[3] = {0, 0, 0};
  OrientedBox box;
  Transform(model_, bones, zero, zero, box, false, 0.0f);
  // -99 matches no texture of the model, so the triangle is kept and gives three corners.
  EXPECT_EQ(BuildMeshShadow(model_, -99, -1, 0, 1, 2000.0f, 4000.0f), 3u);
  EXPECT_EQ(BuildMeshShadow(model_, model_.Meshs[0].Texture, -1, 0, 1, 2000.0f, 4000.0f), 0u);
  // The fourth corner was written as vertex 0, so the quad refers to vertices that exist. It is
  // split into two triangles, which makes six corners.
  model_.Meshs[0].Triangles[0].CornerCount = 4;
  EXPECT_EQ(BuildMeshShadow(model_, -99, -1, 0, 1, 2000.0f, 4000.0f), 6u);
}

}  // namespace
}  // namespace qx::assets

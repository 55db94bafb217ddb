/*
 * These tests run CalcObjectAnimation and AnimateObject on small generated models and check which
 * objects are refused, how outlines are drawn and where the bones and boxes end up. The fixture
 * opens one written model file in several type slots and installs an edge pass that records its
 * arguments instead of drawing. Each test fills an OBJECT through Prepared, calls the animation,
 * then reads the object, the model in its slot and the recorded passes. EdgeScale,
 * ModelVertexScale, SharedBoneBuffer and the model table are global, so whatever a test changes
 * there has to be put back or overwritten before the next check relies on it.
 */
#include "app/Math3D.h"
#include "world/ObjectAnimation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "assets/BMD.h"
#include "assets/BoneAnimation.h"
#include "assets/ModelManager.h"
#include "platform/GamePathResolver.h"
#include "tools/writers/ModelFileWriter.h"
#include "tests/support/TempGameFolder.h"
#include "tests/world/TerrainTestScene.h"
#include "world/ObjectFallSequence.h"
#include "world/RuntimeSystems.h"

namespace qx::world {
namespace object_animation_test {

struct EdgeDraw {
  float scale;
  int flags;
  float red, green;
};

// Generated models in the slots the cases animate; the edge pass records.
class ObjectAnimationTest : public ::testing::Test {
 protected:
  // The order matters: the model file has to exist and the path cache has to be dropped before
  // OpenModel looks for it. All the slots load the same file, so any difference between types in
  // the tests comes from the animation code and not from model data.
  ObjectAnimationTest() {
    testing::ResetTerrainState(5);
    assets::CGMModelManager::SetGLContextCheck([] { return false; });
    folder_.WriteFile("Data/Test/Model01.bmd", test::WritePlainModelFile(test::SampleModelSpec(2, 3, 1, 2)));
    client::data::ClearPathCache();
    for (int n : kSlots) assets::CGMModelManager::GetInstance().OpenModel(n, "Data\\Test\\", "Model", 1);
    // EdgeScale and the body light are copied while the pass is running, because AnimateObject
    // sets the scale back to 1 before it returns. Reading them afterwards would lose the values of
    // the single passes.
    SetObjectEdgePass([this](OBJECT&, assets::BMD& m, int flags) {
      edges_.push_back({EdgeScale, flags, m.BodyLight[0], m.BodyLight[1]});
    });
    GetMapManager().WorldActive = 0;
  }
  // The edge pass captures this fixture, so it has to be cleared here or a later AnimateObject
  // would call into a destroyed object.
  ~ObjectAnimationTest() override {
    for (int n : kSlots) assets::CGMModelManager::GetInstance().TableRecord(n)->Release();
    SetObjectEdgePass(nullptr);
    SetObjectScreenOutline(nullptr);
    SetEdgeScale(1.0f);
    assets::CGMModelManager::SetGLContextCheck(nullptr);
    testing::ResetTerrainState(0);
  }
  // Returns the object passed in, so a test can override one more field in the same statement, as
  // in Prepared(o, 5, 1.0f).Kind = 2. The object stays owned by the caller.
  static OBJECT& Prepared(OBJECT& o, int type, float scale) {
    o.Live = 1;
    o.Type = type;
    o.Alpha = 1.0f;
    o.Scale = scale;
    o.OutlineScale = 1.2f;
    o.Position[0] = 500.0f;
    o.Position[1] = 600.0f;
    return o;
  }
  assets::BMD& Model(int n) { return *assets::CGMModelManager::GetInstance().TableRecord(n); }

  // Type 6 is left out on purpose: the tests use it as a type whose model was not opened.
  static constexpr int kSlots[] = {5, 809, 838, 9999};
  test::TempGameFolder folder_;
  std::vector<EdgeDraw> edges_;
};

TEST_F(ObjectAnimationTest, FadedOrMissingObjectsAreNotPrepared) {
  OBJECT faded;
  Prepared(faded, 5, 3.0f).Alpha = 0.005f;
  // ModelScale starts at 1 while the object asks for 3, so an early refusal shows as 1 and a
  // completed preparation as 3.
  Model(5).ModelScale = 1.0f;
  EXPECT_FALSE(CalcObjectAnimation(faded, 0));
  EXPECT_FALSE(AnimateObject(faded, 0, 4));
  EXPECT_EQ(Model(5).ModelScale, 1.0f) << "a faded object leaves the model as it was";
  EXPECT_TRUE(edges_.empty());

  OBJECT missing;
  Prepared(missing, 6, 1.0f);
  EXPECT_FALSE(CalcObjectAnimation(missing, 0));
  EXPECT_FALSE(AnimateObject(missing, 0, 1));

  OBJECT shown;
  Prepared(shown, 5, 3.0f);
  EXPECT_TRUE(CalcObjectAnimation(shown, 0));
  EXPECT_EQ(Model(5).ModelScale, 3.0f);
  EXPECT_EQ(Model(5).BodyOrigin[0], 500.0f);
}

struct OutlineCase {
  const char* name;
  int type, kind, outlineKind;
  float scale, outlineScale;
  std::vector<EdgeDraw> expected;
};

// The glow widths shrink by 18 percent of the first one: 0.15, 0.123, 0.096, 0.069, 0.042 on top
// of 1. At object scale 0.2 the first width grows only to 0.24, which is 1.6 times and not the
// five times the scale alone would give. An OutlineScale of 1.2 yields 1.05 for type 5 at scale 2,
// while 1.03 is used as it stands.
TEST_F(ObjectAnimationTest, OutlinePassesScaleAndColourByKind) {
  const OutlineCase cases[] = {
      {"glow rings of scale 1", 5, 0, 4, 1.0f, 1.2f,
       {{1.15f, 65, 0.025f, 0.0005f},
        {1.123f, 65, 0.055f, 0.0011f},
        {1.096f, 65, 0.1f, 0.002f},
        {1.069f, 65, 0.17f, 0.0034f},
        {1.042f, 65, 0.24f, 0.0048f}}},
      {"glow ring width capped for small objects", 5, 0, 4, 0.2f, 1.2f,
       {{1.24f, 65, 0.025f, 0.0005f},
        {1.1968f, 65, 0.055f, 0.0011f},
        {1.1536f, 65, 0.1f, 0.002f},
        {1.1104f, 65, 0.17f, 0.0034f},
        {1.0672f, 65, 0.24f, 0.0048f}}},
      {"selection of a monster by its scale", 5, 2, 1, 2.0f, 1.2f,
       {{1.05f, 64, 0.1f, 0.01f}, {1.02f, 64, 0.7f, 0.07f}}},
      {"selection of the wide type", 809, 2, 1, 2.0f, 1.2f,
       {{1.2f, 64, 0.1f, 0.01f}, {1.08f, 64, 0.7f, 0.07f}}},
      {"own outline scale wins", 5, 2, 1, 2.0f, 1.03f,
       {{1.03f, 64, 0.1f, 0.01f}, {1.01f, 64, 0.7f, 0.07f}}},
      {"green selection of a friend", 5, 4, 1, 1.0f, 1.3f,
       {{1.3f, 64, 0.02f, 0.1f}, {1.18f, 64, 0.16f, 0.7f}}},
      {"no outline", 5, 2, 0, 1.0f, 1.2f, {}},
  };
  for (const OutlineCase& c : cases) {
    SCOPED_TRACE(c.name);
    edges_.clear();
    OBJECT o;
    Prepared(o, c.type, c.scale);
    o.Kind = static_cast<uint8_t>(c.kind);
    o.OutlineScale = c.outlineScale;
    ASSERT_TRUE(AnimateObject(o, 0, c.outlineKind));
    // A fatal check, because the loop below indexes the expected list by the number of recorded
    // passes.
    ASSERT_EQ(edges_.size(), c.expected.size());
    for (size_t i = 0; i < edges_.size(); ++i) {
      EXPECT_NEAR(edges_[i].scale, c.expected[i].scale, 1e-4f) << i;
      EXPECT_EQ(edges_[i].flags, c.expected[i].flags) << i;
      EXPECT_NEAR(edges_[i].red, c.expected[i].red, 1e-5f) << i;
      EXPECT_NEAR(edges_[i].green, c.expected[i].green, 1e-5f) << i;
    }
    // The scale is global, so one left over here would carry into the next case.
    EXPECT_EQ(EdgeScale, 1.0f) << "the passes put the scale back";
    EXPECT_EQ(assets::ModelVertexScale, 1.0f);
  }
}

TEST_F(ObjectAnimationTest, ScreenOutlineReplacesEdgePassesAndKeepsTheBodyLight) {
  struct Seen {
    float colour[3];
    float bodyRed;
  };
  std::vector<Seen> seen;
  // Returning true tells AnimateObject that the outline has been handled, so no edge pass follows.
  // The red of the body light is sampled inside the callback because it is only changed for the
  // length of this call.
  SetObjectScreenOutline([&](OBJECT&, assets::BMD& m, const float colour[3]) {
    seen.push_back({{colour[0], colour[1], colour[2]}, m.BodyLight[0]});
    return true;
  });
  const struct {
    int kind;
    float r, g, b;
  } cases[] = {{4, 0.45f, 1.0f, 0.3f}, {1, 0.35f, 0.7f, 1.0f}, {2, 1.0f, 0.32f, 0.08f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    seen.clear();
    OBJECT o;
    Prepared(o, 5, 1.0f).Kind = static_cast<uint8_t>(c.kind);
    // The object's own light feeds the body light, which gives the last check a restored value it
    // can tell from the plain red of 1.
    o.Light[0] = 0.25f;
    ASSERT_TRUE(AnimateObject(o, 0, 1));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].colour[0], c.r);
    EXPECT_EQ(seen[0].colour[1], c.g);
    EXPECT_EQ(seen[0].colour[2], c.b);
    EXPECT_EQ(seen[0].bodyRed, 1.0f) << "drawn into the outline target in plain red";
    EXPECT_NE(Model(5).BodyLight[0], 1.0f) << "the body light comes back";
    EXPECT_TRUE(edges_.empty());
  }
  // A post-processing path that is not available falls back to the edge passes.
  SetObjectScreenOutline([](OBJECT&, assets::BMD&, const float*) { return false; });
  OBJECT o;
  // The same kind of object as in the last case now gets its two selection passes, since the
  // callback declined.
  Prepared(o, 5, 2.0f).Kind = 2;
  ASSERT_TRUE(AnimateObject(o, 0, 1));
  EXPECT_EQ(edges_.size(), 2u);
}

// Unlike the outline kinds, 2 and 3 return with the enlarged scale still set, 1.2 or 1.4, and
// record no edge pass. The caller draws with it and then has to reset it, which the last line of
// the loop does; the fixture's destructor covers an early exit.
TEST_F(ObjectAnimationTest, EnlargedKindsLeaveTheScaleForTheCaller) {
  for (const auto& [kind, scale] : {std::pair{2, 1.2f}, std::pair{3, 1.4f}}) {
    OBJECT o;
    Prepared(o, 5, 1.0f);
    ASSERT_TRUE(AnimateObject(o, 0, kind));
    EXPECT_EQ(EdgeScale, scale);
    EXPECT_EQ(assets::ModelVertexScale, scale);
    EXPECT_TRUE(edges_.empty());
    SetEdgeScale(1.0f);
  }
}

// The offset of type 838 goes into the model's BodyOrigin, 600 becoming 660, and never into
// Position; otherwise the object would drift by 60 on each call. The second half compares two
// parts at frame 3.5: the one whose owner carries buff 61 is set to frame 0, the one without an
// owner keeps its frame.
TEST_F(ObjectAnimationTest, PlacementsAndOwnerBuffs) {
  OBJECT lifted;
  Prepared(lifted, 838, 1.0f);
  ASSERT_TRUE(AnimateObject(lifted, 0, 0));
  EXPECT_EQ(Model(838).BodyOrigin[1], 660.0f);
  EXPECT_EQ(lifted.Position[1], 600.0f) << "only the drawn origin moves";

  OBJECT owner;
  owner.Buffs.RegisterBuff(61);
  OBJECT part;
  Prepared(part, 5, 1.0f).Owner = &owner;
  part.AnimationFrame = 3.5f;
  ASSERT_TRUE(AnimateObject(part, 0, 0));
  EXPECT_EQ(part.AnimationFrame, 0.0f) << "a frozen owner holds its parts still";

  OBJECT free;
  Prepared(free, 5, 1.0f).AnimationFrame = 3.5f;
  ASSERT_TRUE(AnimateObject(free, 0, 0));
  EXPECT_EQ(free.AnimationFrame, 3.5f);
}

TEST_F(ObjectAnimationTest, ShortOwnBoneBufferIsNotWrittenPast) {
  OBJECT o;
  Prepared(o, 5, 1.0f);
  o.AllocateBoneTransform(1);
  // Without a model of at least two bones a buffer for one bone would be long enough and the test
  // would prove nothing.
  ASSERT_GT(Model(5).NumBones, 1);
  // The same marker goes into both buffers, so the one that was written is the one that no longer
  // holds 777.
  o.BoneTransform[0][0][3] = 777.0f;
  assets::SharedBoneBuffer[0][0][3] = 777.0f;
  EXPECT_TRUE(AnimateObject(o, 0, 0));
  EXPECT_EQ(o.BoneTransform[0][0][3], 777.0f) << "the pose does not go into a buffer too short for it";
  EXPECT_NE(assets::SharedBoneBuffer[0][0][3], 777.0f) << "it goes into the shared buffer";
}

TEST_F(ObjectAnimationTest, CharacterBoxComesFromTheBoneBoxes) {
  OBJECT o;
  Prepared(o, 9999, 2.0f).Kind = 2;
  o.AllocateBoneTransform(Model(9999).NumBones);
  // An impossible starting value shows that the box was really recomputed.
  o.BoundingBoxMin[0] = o.BoundingBoxMax[0] = 12345.0f;
  ASSERT_TRUE(AnimateObject(o, 0, 0));
  // Recompute the expected box from the bones the animation wrote.
  float lo[3] = {1e20f, 1e20f, 1e20f}, hi[3] = {-1e20f, -1e20f, -1e20f};
  const assets::BMD& m = Model(9999);
  int counted = 0;
  for (int b = 0; b < m.NumBones; ++b) {
    const assets::ModelBone& bone = m.Bones[static_cast<size_t>(b)];
    if (!bone.HasBounds || bone.EmptyBone) continue;
    ++counted;
    for (const assets::Vector3& corner : bone.BoundCorners) {
      float p[3];
      // The corner is moved by its bone first and scaled by the object's 2.0 afterwards, so a
      // corner landing at (3, -1, 4) counts as (6, -2, 8). Position is not added: the box is
      // relative to the object.
      client::TransformPoint(corner.data(), o.BoneTransform[b], p);
      for (int k = 0; k < 3; ++k) {
        lo[k] = std::min(lo[k], p[k] * 2.0f);
        hi[k] = std::max(hi[k], p[k] * 2.0f);
      }
    }
  }
  // With no bone counted, lo and hi would still hold their starting extremes and the comparison
  // would mean nothing.
  ASSERT_GT(counted, 0);
  for (int k = 0; k < 3; ++k) {
    EXPECT_FLOAT_EQ(o.BoundingBoxMin[k], lo[k]);
    EXPECT_FLOAT_EQ(o.BoundingBoxMax[k], hi[k]);
    EXPECT_LE(o.BoundingBoxMin[k], o.BoundingBoxMax[k]);
  }

  // A map object of the same type keeps its own box.
  OBJECT prop;
  // Type, scale and bone buffer match the character above, so Kind alone decides that the box is
  // left as it was.
  Prepared(prop, 9999, 2.0f).Kind = 1;
  prop.AllocateBoneTransform(Model(9999).NumBones);
  prop.BoundingBoxMin[0] = 12345.0f;
  ASSERT_TRUE(AnimateObject(prop, 0, 0));
  EXPECT_EQ(prop.BoundingBoxMin[0], 12345.0f);
}

}  // namespace object_animation_test
}  // namespace qx::world

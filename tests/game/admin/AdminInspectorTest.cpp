// The admin tool's draw inspector: what a report is attributed to (the bone
// of the last transform, the nearest bone, none), reports of other objects
// left out, parts named, repeated reports counted, the 400-entry list, the
// pools and bone transforms reporting through the model drawing's hook, and
// the item preview selected from the search rows.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "assets/AdminMeshInspector.h"
#include "assets/BMD.h"
#include "assets/BoneAnimation.h"
#include "game/admin/AdminInspector.h"
#include "game/admin/AdminPreviewSpawner.h"
#include "game/admin/AdminTarget.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/fx/ParticlePool.h"

namespace qx::game {
namespace {

// The target is built by hand: a character with a model of three named bones and two meshes. Tests
// then report bones and draws as the drawing code would and read the resulting list. The hook, the
// capture switch and the inspect context are global, so TearDown undoes each of them.
class AdminInspectorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAdminTarget();
    ResetAdminPreviewSpawner();
    ClearAdminCaptures();
    RegisterAdminInspector();
    model_.NumBones = 3;
    model_.Bones.resize(3);
    std::strcpy(model_.Bones[0].Name, "Raiz");
    std::strcpy(model_.Bones[1].Name, "Mao");
    std::strcpy(model_.Bones[2].Name, "Cabeca");
    model_.NumMeshs = 2;
    model_.Meshs.resize(2);
    model_.ModelIndex = 700;
    character_.Initialize();
    character_.Object.Live = 1;
    AdminTarget& t = GetAdminTarget();
    // Kind 2 is a character target; the item preview at the end of these tests has kind 3.
    t.kind = 2;
    t.object = &character_.Object;
    t.character = &character_;
    t.model = &model_;
    t.boneCount = 3;
    // Bone 0 lies at the origin, bone 1 at (100, 0, 50) and bone 2 at (0, 0, 180). The
    // nearest-bone cases are measured against these points.
    const float bones[3][3] = {{0, 0, 0}, {100, 0, 50}, {0, 0, 180}};
    std::memcpy(t.bonePositions, bones, sizeof bones);
    SetAdminCaptureOn(true);
    // Begin returns the context that was current before. It must be handed back to the restore
    // call, so a test that begins a new context stores the result here again for TearDown.
    remembered_ = BeginAdminInspect(&character_.Object, -1);
  }
  void TearDown() override {
    RestoreAdminInspectContext(remembered_);
    SetAdminCaptureOn(false);
    assets::SetAdminMeshInspector(nullptr);
    ClearAdminCaptures();
    ResetAdminTarget();
  }
  // The last entry is the newest key, not the newest report: a repeated report only raises the
  // count of an entry already listed. Tests that read this text therefore use a type number not
  // reported before.
  static std::string LastText() { return AdminCaptures().empty() ? "" : AdminCaptures().back().text; }

  assets::BMD model_;
  world::CHARACTER character_;
  const void* remembered_ = nullptr;
};

TEST_F(AdminInspectorTest, ACreationNamesTheBoneItWasMadeAt) {
  struct Case {
    const char* name;
    bool recordBone;
    float at[3];
    int boneCount;
    const char* boneText;
  };
  // In the first case bone 0 is the nearest, about 43 units away, yet the transform recorded for
  // bone 2 lies 0.7 units off and wins. In the second that transform is 75 units away, so bone 1
  // at 30 units is named, marked "aprox.".
  const Case cases[] = {
      {"half a unit from the last bone transform", true, {40.5f, 10.0f, 9.5f}, 3, "osso 2 (Cabeca)  "},
      {"thirty units away: the nearest bone", true, {100.0f, 30.0f, 50.0f}, 3, "osso 1 aprox. (Mao)"},
      {"no transform recorded: the nearest bone", false, {0.0f, 0.0f, 170.0f}, 3, "osso 2 aprox. (Cabeca)"},
      {"no bone positions", false, {5.0f, 5.0f, 5.0f}, 0, "sem osso"},
  };
  int type = 32000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The old context is restored before a new one begins, since beginning inside the target would
    // nest instead of starting afresh.
    RestoreAdminInspectContext(remembered_);
    remembered_ = BeginAdminInspect(&character_.Object, -1);  // a fresh context forgets the bone
    GetAdminTarget().boneCount = c.boneCount;
    const float boneAt[3] = {40.0f, 10.0f, 10.0f};
    if (c.recordBone) RecordAdminObjectBone(model_, 2, boneAt);
    CaptureAdminSpawn(1, ++type, 4, c.at);
    // The added spaces let the first case match its bone text with the separator behind it even
    // when the bone ends the line.
    const std::string text = LastText() + "  ";
    // Searching backwards from position 0 is a starts-with check. The literal is split because the
    // "c" after the escape would otherwise be read as another hex digit.
    EXPECT_EQ(text.rfind("Part\xC3\xAD" "cula  ", 0), 0u) << text;
    EXPECT_NE(text.find("  sub 4  " + std::string(c.boneText)), std::string::npos) << text;
  }
}

TEST_F(AdminInspectorTest, BoneMatricesCountOnlyAtAWholeMatrixOfAKnownBuffer) {
  // Scale 2 and origin 1000 turn the local x of 10 into 10 * 2 + 1000 = 1020, the point where both
  // creations are made.
  model_.ModelScale = 2.0f;
  model_.BodyOrigin[0] = 1000.0f;
  const float local[3] = {10.0f, 0.0f, 0.0f};
  // Off a matrix boundary: nothing is recorded, so the nearest bone names the creation.
  RecordAdminBoneMatrix(model_, &assets::SharedBoneBuffer[1][0][1], local);
  const float world[3] = {1020.0f, 0.0f, 0.0f};
  // Bone 1 is also the nearest bone to this point, so the word "aprox." alone tells a guess from a
  // recorded transform.
  CaptureAdminSpawn(0, 1, 0, world);
  EXPECT_NE(LastText().find("aprox."), std::string::npos) << LastText();
  // Bone 1 of the shared buffer: the point scaled and moved to the body origin matches.
  RecordAdminBoneMatrix(model_, assets::SharedBoneBuffer[1], local);
  CaptureAdminSpawn(0, 2, 0, world);
  EXPECT_NE(LastText().find("osso 1 (Mao)"), std::string::npos) << LastText();
}

TEST_F(AdminInspectorTest, OnlyTheTargetsOwnDrawsAreCapturedAndItsPartsAreNamed) {
  world::OBJECT other;
  const void* outer = BeginAdminInspect(&other, -1);  // inside the target: the target stays
  CaptureAdminMesh(model_, 1, 0, -1, 1.0f, 30000);
  ASSERT_EQ(AdminCaptures().size(), 1u);
  // The second argument is the model number of a part drawn for the object, while -1 stands for
  // the object itself. A part adds a bracketed name to the texts captured until the restore.
  const void* part = BeginAdminInspect(&other, 1304);
  CaptureAdminMesh(model_, 0, 0, -1, 1.0f, 30000);
  ASSERT_EQ(AdminCaptures().size(), 2u);
  EXPECT_NE(LastText().find("  ["), std::string::npos) << "a part of a character names its model: " << LastText();
  CaptureAdminMesh(model_, 2, 0, -1, 1.0f, 30000);  // past the model's meshes
  EXPECT_EQ(AdminCaptures().size(), 2u);
  // Contexts nest, so they are restored in reverse order: first the part, then the object around
  // it.
  RestoreAdminInspectContext(part);
  RestoreAdminInspectContext(outer);
  CaptureAdminMeshEffect(model_, 1, 32001, 3);
  EXPECT_EQ(LastText().find("  ["), std::string::npos) << "restored to the object itself: " << LastText();

  // Another object's draws outside the target are not listed.
  RestoreAdminInspectContext(remembered_);
  // With the target's context restored away first, this one begins outside the target, and its
  // draws belong to another object.
  remembered_ = BeginAdminInspect(&other, -1);
  const size_t before = AdminCaptures().size();
  CaptureAdminMesh(model_, 0, 0, -1, 1.0f, 30000);
  CaptureAdminSpawn(2, 5, 0, nullptr);
  EXPECT_EQ(AdminCaptures().size(), before);
}

TEST_F(AdminInspectorTest, RepeatedReportsCountAndTheListHoldsFourHundred) {
  const float at[3] = {0.0f, 0.0f, 0.0f};
  for (int i = 0; i < 50; ++i) CaptureAdminSpawn(1, 32002, 1, at);
  ASSERT_EQ(AdminCaptures().size(), 1u);
  EXPECT_EQ(AdminCaptures().front().count, 50u);
  // These are 500 different keys on top of the one already listed. The first entry is still in
  // front afterwards, so a full list turns new keys away and does not drop old ones.
  for (int i = 0; i < 500; ++i) CaptureAdminSpawn(0, 40000 + i, 0, at);
  EXPECT_EQ(AdminCaptures().size(), kAdminMaxCaptures);
  CaptureAdminSpawn(1, 32002, 1, at);
  EXPECT_EQ(AdminCaptures().front().count, 51u) << "a known key keeps counting past the limit";
  const unsigned version = AdminCaptureVersion();
  ClearAdminCaptures();
  EXPECT_TRUE(AdminCaptures().empty());
  // Clearing raises the version as well, so a reader that compares versions notices the emptied
  // list.
  EXPECT_GT(AdminCaptureVersion(), version);
}

TEST_F(AdminInspectorTest, MeshTextsNameTheFlagsBlendAndTexture) {
  CaptureAdminMesh(model_, 0, 0, 3, 0.5f, 30000);
  const std::string text = LastText();
  // The check stops before the texture's name, so it does not depend on how texture 30000 is
  // called.
  EXPECT_EQ(text.rfind("RenderMesh  malha 0  0  blend 3  luz 0.50  textura ", 0), 0u) << text;
  CaptureAdminMesh(model_, 0, 0, 3, 0.5f, 30000);
  EXPECT_EQ(AdminCaptures().size(), 1u) << "the same draw only counts";
}

TEST_F(AdminInspectorTest, PoolsAndBoneTransformsReportThroughTheDrawingHook) {
  const float bone[3] = {100.0f, 0.0f, 50.0f};
  assets::ObjectPose pose;
  pose.Position[0] = 100.0f;
  pose.Position[2] = 50.0f;
  float out[3];
  // No recording call is made by the test: the transform itself reports bone 1 through the
  // registered hook, and the particle created at its result is matched to it. Hence the text has
  // no "aprox.".
  assets::TransformByObjectBone(model_, out, &pose, 1, nullptr);  // shared buffer bone 1 at its origin
  const float light[3] = {1.0f, 1.0f, 1.0f};
  const float angle[3] = {};
  world::fx::SpawnParticle(32002, out, angle, light, 7, 1.0f, nullptr);
  ASSERT_FALSE(AdminCaptures().empty());
  EXPECT_NE(LastText().find("sub 7  osso 1 (Mao)"), std::string::npos) << LastText();
  // The particle pool is shared by the whole program, so it is emptied before other tests can meet
  // this particle.
  world::fx::ClearParticles();
  SetAdminCaptureOn(false);
  // Type 32003 would be a new key, so an unchanged size shows that the report was dropped and not
  // merely counted.
  world::fx::SpawnParticle(32003, bone, angle, light, 7, 1.0f, nullptr);
  EXPECT_EQ(AdminCaptures().size(), 1u) << "capture off: nothing reported";
  world::fx::ClearParticles();
}

TEST_F(AdminInspectorTest, AnItemRowSpawnsThePreviewAsTheTarget) {
  std::string hint;
  ASSERT_TRUE(HandleAdminInspectorAction("kind-item", hint));
  ASSERT_TRUE(HandleAdminInspectorAction("sel:5", hint));
  const AdminTarget& t = GetAdminTarget();
  EXPECT_EQ(t.kind, 3);
  EXPECT_EQ(t.object, &AdminPreviewObject());
  // The selected row number is added to 1304, so row 5 becomes type 1309.
  EXPECT_EQ(AdminPreviewObject().Type, 1304 + 5);
  EXPECT_TRUE(GetAdminPreviewSpawner().previewItemOn);
  EXPECT_EQ(t.name.rfind("Item (", 0), 0u) << "no item table record: " << t.name;
  // Dropping the target also switches the preview off; the two are not cleared separately.
  ClearAdminTarget();
  EXPECT_FALSE(GetAdminPreviewSpawner().previewItemOn);
}

}  // namespace
}  // namespace qx::game

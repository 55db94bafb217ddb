#include "world/object/ObjectPasses.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <vector>

#include "app/FrameClock.h"
#include "assets/MeshDrawTarget.h"
#include "graphics/RendererCamera.h"
#include "graphics/ScreenProjection.h"
#include "graphics/WorldScreenProjection.h"
#include "world/DroppedItems.h"
#include "world/ObjectBlocks.h"
#include "world/RuntimeSystems.h"
#include "world/ObjectAnimation.h"
#include "world/ObjectRenderer.h"
#include "world/TerrainFrustum.h"
#include "world/character/CharacterEffectServices.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "tests/support/RecordingMeshDrawTarget.h"
#include "tests/world/TerrainTestScene.h"
#include "tests/world/object/PartDrawTestModels.h"
#include "tests/world/object/RecordingPartDrawServices.h"
#include "world/character/CharacterModelIds.h"

namespace qx::world {
namespace object_passes_test {

using K = test::RecordedPass::Kind;

// Records each draw's model number, body origin and root height.
class OriginTarget final : public assets::IMeshDrawTarget {
 public:
  // The target is registered globally and the destructor sets null instead of an earlier target,
  // so two targets must not be alive at once.
  OriginTarget() { assets::SetMeshDrawTarget(this); }
  ~OriginTarget() override { assets::SetMeshDrawTarget(nullptr); }
  // A model may arrive as single meshes or as a whole body; both are recorded the same way.
  void DrawMesh(assets::BMD& m, int32_t, int32_t, float, int32_t, float, float, float, int32_t) override { Add(m); }
  void DrawBody(assets::BMD& m, int32_t, float, int32_t, float, float, float, int32_t, int32_t) override { Add(m); }
  void SetBatchColor(float, float, float, float) override {}
  struct Draw {
    int model;
    std::array<float, 3> origin;
  };
  std::vector<Draw> draws;

 private:
  // The origin is copied at once because it lives in the shared model: the next object with the
  // same model overwrites it.
  void Add(const assets::BMD& m) { draws.push_back({m.ModelIndex, {m.BodyOrigin[0], m.BodyOrigin[1], m.BodyOrigin[2]}}); }
};

// Blocks of a world under a ground square of cells 0..48 (blocks 0..2 of
// each side visible), with generated models for the types drawn.
class ObjectPassesTest : public ::testing::Test {
 protected:
  // Starts from empty blocks and a fixed view. MODEL_PLAYER is among the generated models because
  // dropped armour is posed with it.
  ObjectPassesTest() {
    ClearObjectBlocks();
    testing::ResetTerrainState(5);
    GetMapManager().WorldActive = 0;
    auto& f = GetTerrainFrustumState();
    f.hasGroundPolygon = true;
    f.groundX = {0, 0, 48, 48};
    f.groundY = {0, 48, 48, 0};
    models_.PutAll({30, 200, 201, 524, MODEL_PLAYER, 5500, 8487, 1400});
    DrawAllObjects = 0;
  }
  ~ObjectPassesTest() override {
    ClearObjectBlocks();
    ClearDroppedItems();
    testing::ResetTerrainState(0);
    GetMapManager().WorldActive = -1;
  }
  // Places an object in the middle of a cell: cell 8 becomes 850. The cell also decides the block,
  // 16 cells to a side, so cell 40 lies in block 2. The cull radius is zeroed so that size does
  // not widen the view test.
  static OBJECT* Make(int type, float cellX, float cellY) {
    const float at[3] = {cellX * 100.0f + 50.0f, cellY * 100.0f + 50.0f, 0.0f};
    OBJECT* o = CreateObject(type, at, nullptr, 1.0f);
    EXPECT_NE(o, nullptr);
    o->Alpha = 1.0f;
    o->HiddenMesh = -1;
    o->CullRadius = 0.0f;
    return o;
  }
  void SetWorld(int world) { GetMapManager().WorldActive = world; }

  part_draw_test_models::TestModels models_;
  part_draw_test_services::RecordingPartDrawServices services_;
  test::RecordingEffectSpawner effects_;
};

TEST_F(ObjectPassesTest, BlockViewTestDecidesWhatIsDrawnAndVisible) {
  // The four objects fall in blocks (0, 0), (2, 1), (6, 6) and (7, 0). The first two are in view,
  // the last is drawn only through the service's answer.
  OBJECT* near = Make(200, 8, 8);
  OBJECT* edge = Make(200, 40, 24);
  OBJECT* far = Make(200, 100, 100);
  OBJECT* forced = Make(201, 120, 8);
  services_.alwaysDrawn = [forced](const OBJECT& o) { return &o == forced; };
  RenderObjects();
  EXPECT_EQ(ObjectBlocks[0].Visible, 1);
  EXPECT_EQ(ObjectBlocks[6 * 16 + 6].Visible, 0);
  const std::vector<OBJECT*> want = {near, edge, forced};
  EXPECT_EQ(services_.visuals, want) << "block column outermost, always-drawn objects whatever the view";
  EXPECT_EQ(near->Visible, 1);
  EXPECT_EQ(far->Visible, 0) << "objects of hidden blocks are not tested";
  DrawAllObjects = 1;
  services_.visuals.clear();
  // Cleared so that nothing left from the first pass can decide the second one.
  far->Visible = 0;
  RenderObjects();
  EXPECT_EQ(services_.visuals.size(), 3u) << "DrawAllObjects walks every block but the object test still decides";
  EXPECT_EQ(std::count(services_.visuals.begin(), services_.visuals.end(), far), 0);
  // The switch is global, so it is turned off again for whatever runs next.
  DrawAllObjects = 0;
}

TEST_F(ObjectPassesTest, TheMapKindsForcedObjectsAreDrawnOutsideTheView) {
  // These two types are not among the fixture's models and need generating before they can be
  // drawn.
  models_.PutAll({55, 60});
  // World 0 keeps its types 55 and 60 drawn wherever the camera looks.
  OBJECT* farForced = Make(55, 100, 100);
  OBJECT* farOther = Make(60, 120, 8);
  OBJECT* farPlain = Make(200, 100, 100);
  RenderObjects();
  // The order follows the block columns: cell 100 is column 6 and cell 120 is column 7.
  EXPECT_EQ(services_.visuals, (std::vector<OBJECT*>{farForced, farOther}));
  EXPECT_EQ(std::count(services_.visuals.begin(), services_.visuals.end(), farPlain), 0);
  services_.visuals.clear();
  // The same objects with the same camera; only the world number differs, so the rule must come
  // from there.
  SetWorld(3);
  RenderObjects();
  EXPECT_TRUE(services_.visuals.empty()) << "another world's rules keep them to the view test";
}

TEST_F(ObjectPassesTest, AfterListIsReusedOnlyInTheWorldAndStageItWasFilledIn) {
  SetWorld(37);
  OBJECT* after = Make(200, 8, 8);
  OBJECT* later = Make(200, 24, 8);
  OBJECT* plain = Make(200, 8, 24);
  after->DrawAfter = 1;
  RenderObjects();
  ASSERT_TRUE(GetObjectAfterList().complete);
  ASSERT_EQ(GetObjectAfterList().objects, std::vector<OBJECT*>{after});
  // Flagged after the list was filled. If RenderObjectsAfter walked the blocks in the same world,
  // this object would turn up as well.
  later->DrawAfter = 1;
  RenderObjectsAfter();
  EXPECT_EQ(services_.afterHooks, std::vector<OBJECT*>{after}) << "the list of this frame is walked";
  services_.afterHooks.clear();
  // No RenderObjects runs for world 38, so the list still belongs to 37 and must not be used. The
  // blocks keep their visibility from the earlier pass, and the walk now finds both flagged
  // objects.
  SetWorld(38);
  RenderObjectsAfter();
  EXPECT_EQ(services_.afterHooks, (std::vector<OBJECT*>{after, later})) << "another world walks the blocks";
  EXPECT_EQ(std::count(services_.afterHooks.begin(), services_.afterHooks.end(), plain), 0)
      << "DrawAfter 0 without a map rule never gets the after pass";
  services_.afterHooks.clear();
  // The flags are still set on two visible objects, so the empty result comes from the world
  // alone.
  SetWorld(10);
  RenderObjects();
  RenderObjectsAfter();
  EXPECT_TRUE(services_.afterHooks.empty()) << "world 10 has no after pass";
}

TEST_F(ObjectPassesTest, MapRuleObjectsGetTheAfterPassWhateverTheirTest) {
  SetWorld(40);
  OBJECT* ruled = Make(200, 8, 8);
  services_.afterPass = [ruled](const OBJECT& o) { return &o == ruled; };
  RenderObjects();
  // Moved far beyond the 25600-unit world after the first pass. The after pass tests the object
  // again and clears Visible, yet the map rule still has it drawn.
  ruled->Position[0] = 150000.0f;
  RenderObjectsAfter();
  EXPECT_EQ(services_.afterHooks, std::vector<OBJECT*>{ruled});
  EXPECT_EQ(ruled->Visible, 0);
}

TEST_F(ObjectPassesTest, TheSceneAndLateRulesPickTheTypesDrawnAgainInTheAfterPass) {
  models_.PutAll({4, 5, 13, 60, 89});
  // The rule the boot's part-draw services answer with: the scene worlds'
  // own types, and the late table of the map kind (world 51's type 89 in
  // view; 92 is the kind of a custom map only, no built-in world).
  static IPartDrawServices boot;
  // The fixture's recording services pass the question on to a plain IPartDrawServices. It is
  // static, so the lambda can use it without a capture.
  services_.afterPass = [](const OBJECT& o) { return boot.IsAfterPassObject(o); };
  const struct {
    int world;
    std::vector<int> after;
  } kCases[] = {{93, {4, 60}}, {94, {5, 13}}, {51, {89}}, {92, {}}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.world);
    // Without this the objects of the previous row would still stand in the blocks and be counted
    // again.
    ClearObjectBlocks();
    SetWorld(c.world);
    float x = 8.0f;
    // x is raised before each use, giving cells 14, 20, 26, 32 and 38. All are inside the 48-cell
    // view, so a missing type is due to the rule and not to the camera.
    for (int type : {4, 5, 13, 60, 89}) Make(type, x += 6.0f, 8.0f);
    services_.afterHooks.clear();
    RenderObjects();
    RenderObjectsAfter();
    std::vector<int> types;
    for (const OBJECT* o : services_.afterHooks) types.push_back(o->Type);
    // Sorted so that the comparison does not depend on the order in which the blocks are walked.
    std::sort(types.begin(), types.end());
    EXPECT_EQ(types, c.after);
  }
}

TEST_F(ObjectPassesTest, World132DrawsItsSkyObjectFirstWithoutDepthTest) {
  SetWorld(132);
  OBJECT* other = Make(200, 8, 8);
  // Cell 200 is far outside the view, so the sky object can be drawn only by its own step.
  OBJECT* sky = Make(30, 200, 200);
  (void)other;
  (void)sky;
  test::RecordingMeshDrawTarget target;
  target.recordStates = true;
  RenderObjects();
  std::vector<test::RecordedPass> steps;
  // Other state changes are dropped, leaving depth test off, sky, depth test on, object. For a
  // depth test record the mesh field holds the switch: 0 is off and 1 is on.
  for (const auto& p : target.passes)
    if (p.kind == K::kDepthTest || p.kind == K::kBody || p.kind == K::kMesh) steps.push_back(p);
  ASSERT_EQ(steps.size(), 4u);
  EXPECT_EQ(steps[0].kind, K::kDepthTest);
  EXPECT_EQ(steps[0].mesh, 0);
  EXPECT_EQ(steps[1].kind, K::kBody) << "the sky object, its block outside the view";
  EXPECT_EQ(steps[2].kind, K::kDepthTest);
  EXPECT_EQ(steps[2].mesh, 1);
  EXPECT_EQ(steps[3].kind, K::kBody) << "then the other object, and the sky object not again";
  EXPECT_EQ(services_.flameWorlds, std::vector<int>{132});
}

// The admin tool's inspector as the object drawing reports to it.
class RecordingAdminInspector final : public ICharacterEffectServices {
 public:
  // Registers itself for the lifetime of the test body; the destructor clears the service so that
  // later tests do not call a dead object.
  RecordingAdminInspector() { SetCharacterEffectServices(this); }
  ~RecordingAdminInspector() override { SetCharacterEffectServices(nullptr); }
  bool AdminInspectorOn() override { return true; }
  // Returns a marker standing for the previous target. The drawing has to hand the same pointer
  // back through SetAdminInspectTarget.
  const void* PushAdminInspectTarget(OBJECT* object, int) override {
    pushed.push_back(object);
    return &kRemembered;
  }
  void SetAdminInspectTarget(const void* remembered) override { restored.push_back(remembered); }
  bool AdminMeshPreviewOn() override { return previewOn; }
  void RenderAdminMeshPreview(OBJECT& object) override { previewed.push_back(&object); }
  // Only the address is compared; the value is never read.
  static constexpr int kRemembered = 7;
  bool previewOn = false;
  std::vector<OBJECT*> pushed;
  std::vector<const void*> restored;
  std::vector<OBJECT*> previewed;
};

TEST_F(ObjectPassesTest, AnimateAndRenderReportsToTheAdminTool) {
  OBJECT* o = Make(200, 8, 8);
  RecordingAdminInspector admin;
  services_.markerOn = true;
  test::RecordingMeshDrawTarget target;
  // One call must push the object, draw it once, mark it and restore the earlier target.
  AnimateAndRenderObject(*o, 0, 0, 0);
  EXPECT_EQ(admin.pushed, std::vector<OBJECT*>{o});
  ASSERT_EQ(admin.restored.size(), 1u);
  EXPECT_EQ(admin.restored[0], &RecordingAdminInspector::kRemembered) << "the previous target comes back";
  EXPECT_EQ(services_.marked, std::vector<OBJECT*>{o});
  EXPECT_EQ(target.Draws().size(), 1u);
  EXPECT_TRUE(admin.previewed.empty()) << "no mesh preview while it is off";
  admin.previewOn = true;
  AnimateAndRenderObject(*o, 0, 0, 0);
  EXPECT_EQ(admin.previewed, std::vector<OBJECT*>{o}) << "the preview follows the drawn object";
  // It comes with the preview still on, so the count staying at one shows that a failed draw skips
  // the preview.
  OBJECT unposed;
  unposed.Type = 12000;  // no model: nothing drawn, nothing previewed
  AnimateAndRenderObject(unposed, 0, 0, 0);
  EXPECT_EQ(admin.previewed.size(), 1u);
}

TEST_F(ObjectPassesTest, TheGlowOutlineDrawsFiveShellsThroughTheOutlinePass) {
  OBJECT* o = Make(200, 8, 8);
  o->Scale = 1.0f;
  test::RecordingMeshDrawTarget target;
  // The pose comes from AnimateObject itself, and the assertion stops the test if it fails.
  ASSERT_TRUE(AnimateObject(*o, 0, 4));
  const auto draws = target.Draws();
  ASSERT_EQ(draws.size(), 5u);
  const float reds[5] = {0.025f, 0.055f, 0.1f, 0.17f, 0.24f};
  // The shells come out with rising brightness, from 0.025 for the first to 0.24 for the last. The
  // order is checked along with the values.
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(draws[i].flags, 65) << i;
    EXPECT_FLOAT_EQ(draws[i].color[0], reds[i]) << i;
  }
}

TEST_F(ObjectPassesTest, GhostsDrawEarlierFramesFainter) {
  OBJECT* o = Make(200, 8, 8);
  o->AnimationFrame = 1.0f;
  test::RecordingMeshDrawTarget target;
  // At frame 1 there is one earlier frame to show, so two draws follow: the faint one first, the
  // full one last. The function changes the object's alpha and frame while drawing and has to put
  // both back.
  RenderObjectGhosts(*o, 0, 0);
  const auto draws = target.Draws();
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_FLOAT_EQ(draws[0].alpha, 0.6f);
  EXPECT_FLOAT_EQ(draws[1].alpha, 1.0f);
  EXPECT_FLOAT_EQ(o->Alpha, 1.0f);
  EXPECT_FLOAT_EQ(o->AnimationFrame, 1.0f);
  o->AnimationFrame = 2.0f;
  // The target gathers passes across calls, so they are cleared before the second count. Frame 2
  // has one more earlier frame and gives three draws.
  target.passes.clear();
  RenderObjectGhosts(*o, 0, 0);
  EXPECT_EQ(target.Draws().size(), 3u);
}

TEST_F(ObjectPassesTest, DroppedArmourUsesTheBodyModelAndStoresItsNamePoint) {
  DroppedItem* item = GetDroppedItem(3);
  ASSERT_NE(item, nullptr);
  item->Object.Live = 1;
  item->Object.Type = 5500;
  item->Object.Alpha = 1.0f;
  item->Object.Scale = 1.0f;
  item->Object.HiddenMesh = -1;
  item->Object.Position[0] = 1000.0f;
  item->Object.Position[1] = 2000.0f;
  item->Object.Position[2] = 50.0f;
  OriginTarget target;
  // The camera matrix is still all zeros here, so there is no screen position to store and the
  // marker INT16_MIN is expected.
  RenderDroppedItems();
  EXPECT_EQ(item->NameScreenX, INT16_MIN) << "without a camera the name point is off screen, not a wrapped value";
  // The first call recorded a draw as well; it is dropped so that the count below covers the
  // second call alone.
  target.draws.clear();
  // A camera looking down at the item from 5000 units.
  client::graphics::CameraMatrix[0][0] = 1.0f;
  client::graphics::CameraMatrix[1][1] = 1.0f;
  client::graphics::CameraMatrix[2][2] = -1.0f;
  client::graphics::CameraMatrix[2][3] = -5000.0f;
  auto& screen = client::graphics::GetScreenProjection();
  screen.centerX = 320;
  screen.centerY = 240;
  screen.tangentFactorX = screen.tangentFactorY = 0.001f;
  RenderDroppedItems();
  ASSERT_EQ(target.draws.size(), 1u);
  EXPECT_EQ(target.draws[0].model, 5500);
  // The body model is shared and keeps the root height of the last pose, so it can be read after
  // the draw.
  EXPECT_FLOAT_EQ(FindLoadedModel(MODEL_PLAYER)->RootHeight, -100.0f) << "posed with the body model, lowered";
  // The name point lies 30 units over the item: 50 + 30 = 80. The expected pixel comes from the
  // same projection function, so the test checks which point is projected and not the projection
  // itself.
  const float above[3] = {1000.0f, 2000.0f, 80.0f};
  int x = 0, y = 0;
  client::graphics::WorldToScreenPixel(above, x, y);
  EXPECT_EQ(item->NameScreenX, x);
  EXPECT_EQ(item->NameScreenY, y);
  EXPECT_NE(x, 0);
  // Camera and projection are global. They are zeroed only after the expected pixel has been
  // computed, and the next test again starts without a camera.
  for (auto& row : client::graphics::CameraMatrix) std::fill(std::begin(row), std::end(row), 0.0f);
  screen = {};
}

TEST_F(ObjectPassesTest, MoneyPilesScatterByTheirItemIndex) {
  // The expected positions are read from this same table, so the test holds for whatever numbers
  // the refill produces.
  RefillObjectRandomTable();
  for (int i : {0, 1}) {
    DroppedItem* item = GetDroppedItem(i);
    item->Object.Live = 1;
    item->Object.Type = 8487;
    item->Object.Alpha = 1.0f;
    item->Object.Scale = 1.0f;
    item->Object.HiddenMesh = -1;
    item->Object.Position[0] = 500.0f;
    item->Object.Position[1] = 500.0f;
  }
  OriginTarget target;
  RenderDroppedItems();
  // Draws 0 to 4 are the copies of item 0 and draw 5 its pile; item 1 follows from draw 6. The
  // loops below rely on this layout.
  ASSERT_EQ(target.draws.size(), 12u) << "five copies and the pile itself, per item";
  const int* R = ObjectRandomTable();
  for (int k = 0; k < 5; ++k) {
    // One table entry gives both angle and distance. An entry of 400 would mean 40 degrees and 10
    // units, putting the copy's X at about 507.66. Item 0 reads entries 1 to 5.
    const float angle = static_cast<float>(R[(1 + k) % 100] % 360) * 3.14159265f / 180.0f;
    const float distance = static_cast<float>(R[(1 + k) % 100] % 26);
    EXPECT_NEAR(target.draws[k].origin[0], 500.0f + std::cos(angle) * distance, 1e-3f) << k;
  }
  bool differ = false;
  // Both items stand at the same place, so a differing origin can come only from the table offset.
  for (int k = 0; k < 5; ++k) differ |= target.draws[k].origin != target.draws[6 + k].origin;
  EXPECT_TRUE(differ) << "items 0 and 1 take other table offsets";
  // The copies are drawn by moving the object itself, so a position left unrestored would make the
  // item drift from frame to frame.
  EXPECT_FLOAT_EQ(GetDroppedItem(0)->Object.Position[0], 500.0f) << "the position is restored";
}

}  // namespace object_passes_test
}  // namespace qx::world

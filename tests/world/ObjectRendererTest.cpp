#include "world/ObjectRenderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/BMD.h"
#include "assets/ModelManager.h"
#include "platform/GamePathResolver.h"
#include "tests/assets/RecordingMeshDrawTarget.h"
#include "tests/support/ModelFileWriter.h"
#include "tests/support/TempGameFolder.h"
#include "tests/world/TerrainTestScene.h"

namespace qx::world {
namespace {

// Generated two-mesh models in the table slots the cases draw.
class ObjectRendererTest : public ::testing::Test {
 protected:
  ObjectRendererTest() {
    testing::ResetTerrainState(5);
    assets::CGMModelManager::SetGLContextCheck([] { return false; });
    folder_.WriteFile("Data/Test/Model01.bmd", test::WritePlainModelFile(test::SampleModelSpec(2, 1, 1, 2)));
    client::data::ClearPathCache();
    for (int n : kSlots) assets::CGMModelManager::GetInstance().OpenModel(n, "Data\\Test\\", "Model", 1);
  }
  ~ObjectRendererTest() override {
    for (int n : kSlots) assets::CGMModelManager::GetInstance().TableRecord(n)->Release();
    SetObjectsSwitchSource(nullptr);
    SetObjectMeshHooks({});
    assets::CGMModelManager::SetGLContextCheck(nullptr);
    testing::ResetTerrainState(0);
  }
  static constexpr int kSlots[] = {5, 30, 278, 607, 670, 800, 804};
  test::TempGameFolder folder_;
  test::RecordingMeshDrawTarget target_;
};

struct DrawCase {
  const char* name;
  int world, type, extraMode, hidden;
  std::vector<int> buffs;
  std::vector<test::RecordedPass::Kind> kinds;
  std::vector<int> flags;
  float lightR;  // BodyLight red of the first draw, -1 to skip
};

TEST_F(ObjectRendererTest, DrawSequencesFollowTypeWorldModeAndBuffs) {
  using K = test::RecordedPass::Kind;
  const DrawCase cases[] = {
      {"plain body", 0, 800, 0, -1, {}, {K::kBody}, {0x2}, -1},
      {"hidden model", 0, 800, 0, -2, {}, {}, {}, -1},
      {"face", 0, 278, 0, -1, {}, {K::kBody}, {0x2}, 4.8f},
      {"untextured", 0, 607, 0, -1, {}, {K::kBody}, {0x1}, -1},
      {"two meshes", 0, 670, 0, -1, {}, {K::kMesh, K::kMesh}, {0x2, 0x42}, -1},
      {"shell", 0, 800, 10, -1, {}, {K::kMesh, K::kMesh}, {0x4040, 0x4040}, 1.0f},
      {"glow buff", 0, 800, 0, -1, {56}, {K::kBody, K::kBody}, {0x2, 0x2}, 0.3f},
      {"tint only", 0, 800, 0, -1, {55}, {K::kBody}, {0x2}, 0.3f},
      {"blue alternative", 0, 804, 1, -1, {}, {K::kBody}, {0x2}, 0.0f},
      {"sky plane of world 132", 132, 30, 0, -2, {}, {K::kBody}, {0x2}, -1},
      {"plain type 30 elsewhere", 0, 30, 0, -1, {}, {K::kBody}, {0x2}, -1},
  };
  for (const DrawCase& c : cases) {
    SCOPED_TRACE(c.name);
    GetMapManager().WorldActive = c.world;
    target_.passes.clear();
    OBJECT o;
    o.Type = c.type;
    o.Alpha = 1.0f;
    o.HiddenMesh = c.hidden;
    o.BlendMesh = -1;
    for (int b : c.buffs) o.Buffs.RegisterBuff(b);
    RenderObject(o, 0, 0, c.extraMode);
    const std::vector<test::RecordedPass> draws = target_.Draws();
    ASSERT_EQ(draws.size(), c.kinds.size());
    for (size_t i = 0; i < draws.size(); ++i) {
      EXPECT_EQ(draws[i].kind, c.kinds[i]);
      EXPECT_EQ(draws[i].flags, c.flags[i]);
    }
    if (c.lightR >= 0 && !draws.empty()) EXPECT_FLOAT_EQ(draws[0].color[0], c.lightR);
  }
  GetMapManager().WorldActive = 0;
  target_.passes.clear();
  OBJECT glow;
  glow.Type = 800;
  glow.Buffs.RegisterBuff(86);
  RenderObject(glow, 0, 0, 0);
  ASSERT_EQ(target_.Draws().size(), 2u);
  EXPECT_EQ(target_.Draws()[1].blendMesh, -2);
  EXPECT_FLOAT_EQ(target_.Draws()[1].light, 1.0f);
}

TEST_F(ObjectRendererTest, TheObjectsSwitchHooksAndMissingModels) {
  OBJECT o;
  o.Type = 5;
  SetObjectsSwitchSource([] { return false; });
  RenderObject(o, 0, 0, 0);
  o.Type = 800;
  RenderObject(o, 0, 0, 0);
  EXPECT_EQ(target_.Draws().size(), 1u) << "the switch hides only map objects";
  SetObjectsSwitchSource(nullptr);
  target_.passes.clear();
  o.Type = 801;  // no model loaded
  RenderObject(o, 0, 0, 0);
  EXPECT_TRUE(target_.Draws().empty());

  std::vector<int> seen;
  SetObjectMeshHooks({[&seen](OBJECT& obj, assets::BMD&, int) { seen.push_back(1); return obj.Type == 5; },
                      [&seen](OBJECT&, assets::BMD&, int) { seen.push_back(2); return false; }});
  o.Type = 5;
  RenderObject(o, 0, 0, 0);
  EXPECT_EQ(seen, std::vector<int>{1});
  EXPECT_TRUE(target_.Draws().empty()) << "a hook that draws ends the chain";
  o.Type = 800;
  RenderObject(o, 0, 0, 0);
  EXPECT_EQ(seen, (std::vector<int>{1, 1, 2}));
  EXPECT_EQ(target_.Draws().size(), 1u);
}

}  // namespace
}  // namespace qx::world

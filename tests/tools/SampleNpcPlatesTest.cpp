// The names of the sample's NPCs stand over their heads: for every NPC of
// the sample folder, standing where the camera looks down most steeply (at
// the window's bottom), in the middle and far off, the bottom of his name
// plate on the window, after the NPCs' drop, is above the top of the box his
// posed body fills there. The sample's figures stand taller than the box an
// NPC is made with, and Lia, nearest the camera, wore her name on her chest.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/ClientWindowContext.h"
#include "assets/BMD.h"
#include "assets/BoneAnimation.h"
#include "assets/ModelManager.h"
#include "graphics/ScreenProjection.h"
#include "graphics/WorldScreenProjection.h"
#include "platform/DataFileSystem.h"
#include "tests/graphics/ScopedTestCamera.h"
#include "tests/support/TempGameFolder.h"
#include "tools/sample/SampleWorldContent.h"
#include "tools/writers/MonsterModelFixtures.h"
#include "ui/overhead/HeadChat.h"
#include "world/ObjectAnimation.h"
#include "world/TerrainHeight.h"
#include "world/character/CharacterCreation.h"
#include "world/character/MonsterCreation.h"
#include "world/character/MonsterTypeTable.h"

namespace qx::sample {
namespace {

constexpr int kPlateWindowWidth = 800, kPlateWindowHeight = 600;
// The game's camera: 35 degrees of view pitched down 48.5 degrees, about a
// thousand units from the hero on cell 128,120, which it looks at from the
// south (the window's bottom is the side of lower cell rows).
constexpr float kPlateCameraFov = 35.0f;
constexpr float kPlateCameraPitch = -48.5f;
constexpr float kPlateCameraEye[3] = {12850.0f, 11388.0f, 750.0f};

// The highest point on the window (least y) of the box the character's posed
// body fills: its skinned vertices' box, corner by corner.
int BodyTopOnWindow(assets::BMD& model, const world::OBJECT& o) {
  float lo[3] = {1e20f, 1e20f, 1e20f}, hi[3] = {-1e20f, -1e20f, -1e20f};
  model.ModelScale = o.Scale;
  for (int k = 0; k < 3; ++k) model.BodyOrigin[k] = o.Position[k];
  for (int m = 0; m < model.NumMeshs; ++m) {
    const assets::ModelMesh& mesh = model.Meshs[static_cast<size_t>(m)];
    for (int v = 0; v < mesh.NumVertices; ++v) {
      const assets::ModelVertex& vertex = mesh.Vertices[static_cast<size_t>(v)];
      float p[3];
      assets::TransformPosition(model, o.BoneTransform[vertex.BoneIndex], vertex.Position.data(), p, true);
      for (int k = 0; k < 3; ++k) {
        lo[k] = std::min(lo[k], p[k]);
        hi[k] = std::max(hi[k], p[k]);
      }
    }
  }
  int top = kPlateWindowHeight;
  for (int corner = 0; corner < 8; ++corner) {
    const float at[3] = {corner & 1 ? hi[0] : lo[0], corner & 2 ? hi[1] : lo[1], corner & 4 ? hi[2] : lo[2]};
    int x = 0, y = 0;
    client::graphics::WorldToScreenPixel(at, x, y);
    top = std::min(top, y);
  }
  return top;
}

// The window's interface scale, put back when it goes.
class ScopedUiScaleY {
 public:
  explicit ScopedUiScaleY(float scale) : saved_(client::UiScaleY) { client::UiScaleY = scale; }
  ~ScopedUiScaleY() { client::UiScaleY = saved_; }
  ScopedUiScaleY(const ScopedUiScaleY&) = delete;
  ScopedUiScaleY& operator=(const ScopedUiScaleY&) = delete;

 private:
  float saved_;
};

class SampleNpcPlatesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new test::TempGameFolder();
    WriteSampleWorldContent(folder_->Path());
    client::data::ClearPathCache();
  }
  // The models the test opened are let go again.
  void TearDown() override {
    for (assets::BMD* model : opened_) model->Release();
  }
  static void TearDownTestSuite() {
    delete folder_;
    folder_ = nullptr;
  }
  std::vector<assets::BMD*> opened_;
  static test::TempGameFolder* folder_;
};

test::TempGameFolder* SampleNpcPlatesTest::folder_ = nullptr;

TEST_F(SampleNpcPlatesTest, EveryNpcsPlateStandsAboveHisBodyWhereverHeStands) {
  const test::ScopedTestCamera camera(kPlateWindowWidth, kPlateWindowHeight, kPlateCameraPitch, kPlateCameraEye);
  client::graphics::UpdateScreenCenterAndTangents(kPlateCameraFov, static_cast<float>(kPlateWindowWidth) / kPlateWindowHeight);
  const ScopedUiScaleY scale(static_cast<float>(kPlateWindowHeight) / 480.0f);
  const int drop = static_cast<int>(ui::overhead::GetNpcNameOffsetY() * client::UiScaleY);
  const struct {
    const char* name;
    int y;  // the cell row; the camera looks along +y
  } places[] = {
      {"near the window's bottom, where the camera looks down most steeply (Lia's place)", 118},
      {"in the middle, where the hero stands", 120},
      {"far off, near the window's top", 124},
  };
  uint16_t key = 7000;
  for (const test::SampleNpc& npc : test::kSampleNpcs) {
    if (std::string(npc.modelFile).empty()) continue;  // drawn with the player's model
    const world::MonsterTypeRow* row = world::FindMonsterTypeRow(npc.type);
    ASSERT_NE(row, nullptr) << npc.name;
    const int modelIndex = world::MonsterRowModel(*row, npc.type);
    assets::BMD* model = assets::GetModel(modelIndex);
    ASSERT_NE(model, nullptr) << npc.name;
    if (model->NumBones == 0) {
      const std::string file = npc.modelFile;
      const size_t slash = file.rfind('/');
      std::string dir = file.substr(0, slash + 1);
      std::replace(dir.begin(), dir.end(), '/', '\\');
      ASSERT_TRUE(model->Open(dir, file.substr(slash + 1))) << npc.modelFile;
      opened_.push_back(model);
    }
    for (const auto& place : places) {
      SCOPED_TRACE(std::string(npc.name) + " " + place.name);
      world::CHARACTER* c = world::CreateMonster(npc.type, 128, place.y, key++);
      ASSERT_NE(c, nullptr);
      world::OBJECT& o = c->Object;
      // An NPC, as the viewport's NPC record makes him, on the ground.
      o.Kind = ui::overhead::kPlateKindNpc;
      o.Position[2] = world::GetTerrainHeight(o.Position[0], o.Position[1]);
      ASSERT_TRUE(world::CalcObjectAnimation(o, 1));  // bones about the feet, as characters are drawn
      int feetX = 0, feetY = 0;
      client::graphics::WorldToScreenPixel(o.Position, feetX, feetY);
      ASSERT_LT(feetY, kPlateWindowHeight) << "his feet on the window";
      const int bodyTop = BodyTopOnWindow(*model, o);
      ASSERT_GT(bodyTop, 0) << "his head on the window";
      int px = 0, plateBottom = 0;
      ui::overhead::PlateAnchorPixel(*c, px, plateBottom);
      plateBottom += drop;
      EXPECT_LE(plateBottom, bodyTop) << "the plate's bottom at " << plateBottom << ", the body's top at " << bodyTop;
      world::DeleteCharacter(c->Key);
    }
  }
}

}  // namespace
}  // namespace qx::sample

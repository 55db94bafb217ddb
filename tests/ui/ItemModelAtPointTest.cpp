// A model drawn at a point: armour pieces are posed on the body's skeleton
// (and nothing shows without it), the model's pivot stands on the point, the
// item's custom transform record moves and scales it unless the position
// editor previews, and the shared fields of the posed model are put back.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "app/CustomItemTables.h"
#include "assets/MeshDrawTarget.h"
#include "tests/world/object/PartDrawTestModels.h"
#include "ui/inventory/ItemModelDrawing.h"
#include "ui/kit/UI3DRenderMng.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/CharacterRecords.h"

namespace qx::ui {
namespace item_model_at_point_test {

constexpr int kSword = 1304 + 1;  // item 0/1
constexpr int kArmour = 5402;     // item 8/2

// Records each model drawn with its body origin and scale.
class DrawRecorder final : public assets::IMeshDrawTarget {
 public:
  DrawRecorder() { assets::SetMeshDrawTarget(this); }
  ~DrawRecorder() override { assets::SetMeshDrawTarget(nullptr); }
  void DrawMesh(assets::BMD& m, int32_t, int32_t, float, int32_t, float, float, float, int32_t) override { Add(m); }
  void DrawBody(assets::BMD& m, int32_t, float, int32_t, float, float, float, int32_t, int32_t) override { Add(m); }
  void SetBatchColor(float, float, float, float) override {}
  struct Draw {
    int model;
    std::array<float, 3> origin;
    float scale;
  };
  std::vector<Draw> draws;

 private:
  void Add(const assets::BMD& m) {
    if (!draws.empty() && draws.back().model == m.ModelIndex) return;  // one entry per model draw
    draws.push_back({m.ModelIndex, {m.BodyOrigin[0], m.BodyOrigin[1], m.BodyOrigin[2]}, m.ModelScale});
  }
};

client::SITEM_TRANSFORM TransformRecord(int32_t itemType, const float fields[7]) {
  client::SITEM_TRANSFORM record;
  std::memcpy(record.bytes.data(), &itemType, 4);
  std::memcpy(record.bytes.data() + 4, fields, 28);
  return record;
}

class ItemModelAtPointTest : public ::testing::Test {
 protected:
  ~ItemModelAtPointTest() override {
    client::GetCustomItemTransform().SetRecords({});
    SetItemPreviewPlacementSource({});
  }
  void Draw(int model, const float point[3], float scale = 1.0f) {
    const float angles[3] = {0, 0, 0};
    RenderItemModelAtPoint(model, 0, 0, 0, point, nullptr, angles, false, false, scale);
  }
  world::part_draw_test_models::TestModels models_;
  DrawRecorder recorder_;
};

TEST_F(ItemModelAtPointTest, AnArmourPieceNeedsTheBodysSkeletonAndLeavesItAsItWas) {
  models_.PutAll({kArmour, kSword});
  const float point[3] = {1, 2, 3};
  Draw(kArmour, point);
  EXPECT_TRUE(recorder_.draws.empty()) << "no body model: the piece has no skeleton to stand on";
  Draw(kSword, point);
  ASSERT_EQ(recorder_.draws.size(), 1u) << "a sword has its own";
  EXPECT_EQ(recorder_.draws[0].model, kSword);

  assets::BMD& body = models_.Put(world::MODEL_PLAYER);
  body.RootHeight = 12.0f;
  body.CurrentAction = 3;
  recorder_.draws.clear();
  Draw(kArmour, point);
  ASSERT_EQ(recorder_.draws.size(), 1u);
  EXPECT_EQ(recorder_.draws[0].model, kArmour) << "the piece itself is drawn, on the body's bones";
  EXPECT_EQ(recorder_.draws[0].origin, (std::array<float, 3>{1, 2, 3})) << "its origin on the point";
  EXPECT_EQ(body.RootHeight, 12.0f) << "the body's height is put back for the world's drawing";
  EXPECT_EQ(body.CurrentAction, 3) << "and its action";
}

TEST_F(ItemModelAtPointTest, TheItemsTransformRecordMovesItUnlessTheEditorPreviews) {
  models_.PutAll({kSword});
  const float fields[7] = {5, 7, 0, 0, 0, 2, 0};  // x, y, three angles, scale, height
  client::GetCustomItemTransform().SetRecords({TransformRecord(kSword - 1304, fields)});
  const float point[3] = {10, 20, 30};
  Draw(kSword, point, 1.5f);
  ASSERT_EQ(recorder_.draws.size(), 1u);
  EXPECT_EQ(recorder_.draws[0].origin, (std::array<float, 3>{15, 13, 30})) << "x moves on, y back";
  EXPECT_FLOAT_EQ(recorder_.draws[0].scale, 3.0f) << "the record's factor times the scale";

  // While the position editor previews, its live values stand in for the record.
  SetItemPreviewPlacementSource([](ItemPreviewPlacement& placement) {
    placement.position[0] = 20;
    placement.scale = 0;  // keeps the scale
    return true;
  });
  recorder_.draws.clear();
  Draw(kSword, point, 1.5f);
  ASSERT_EQ(recorder_.draws.size(), 1u);
  EXPECT_EQ(recorder_.draws[0].origin, (std::array<float, 3>{12, 20, 30})) << "the editor's x / 10, no record";
  EXPECT_FLOAT_EQ(recorder_.draws[0].scale, 1.5f);

  SetItemPreviewPlacementSource({});
  recorder_.draws.clear();
  Draw(kSword, point, 0.0f);
  ASSERT_EQ(recorder_.draws.size(), 1u);
  EXPECT_FLOAT_EQ(recorder_.draws[0].scale, 2.0f) << "a scale not above 0 draws at 1, times the record's";
}

}  // namespace item_model_at_point_test
}  // namespace qx::ui

#include "scenes/MainSceneWorldPasses.h"

#include <gtest/gtest.h>

#include "world/DroppedItems.h"
#include "world/ObjectBlocks.h"
#include "world/RuntimeSystems.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "tests/support/RecordingMeshDrawTarget.h"
#include "tests/world/TerrainTestScene.h"
#include "tests/world/object/PartDrawTestModels.h"

namespace qx::scenes {
namespace main_scene_world_passes_test {

TEST(MainSceneWorldPassesTest, TheObjectPassesDrawTheBlocksAndTheDroppedItems) {
  world::ClearObjectBlocks();
  world::testing::ResetTerrainState(5);
  world::GetMapManager().WorldActive = 0;
  world::part_draw_test_models::TestModels models;
  models.PutAll({200, 1400});
  test::RecordingEffectSpawner effects;
  const float at[3] = {850.0f, 850.0f, 0.0f};
  world::OBJECT* object = world::CreateObject(200, at, nullptr, 1.0f);
  ASSERT_NE(object, nullptr);
  object->Alpha = 1.0f;
  object->HiddenMesh = -1;
  world::DroppedItem* item = world::GetDroppedItem(0);
  item->Object.Live = 1;
  item->Object.Type = 1400;
  item->Object.Alpha = 1.0f;
  item->Object.HiddenMesh = -1;

  test::RecordingMeshDrawTarget target;
  EXPECT_TRUE(RunMainSceneWorldPass(MainRenderPass::kTerrain));
  EXPECT_TRUE(target.Draws().empty()) << "other passes are not the objects'";
  RunMainSceneWorldPass(MainRenderPass::kObjects);
  EXPECT_EQ(target.Draws().size(), 1u);
  RunMainSceneWorldPass(MainRenderPass::kDroppedItems);
  EXPECT_EQ(target.Draws().size(), 2u);

  world::ClearDroppedItems();
  world::ClearObjectBlocks();
  world::testing::ResetTerrainState(0);
  world::GetMapManager().WorldActive = -1;
}

}  // namespace main_scene_world_passes_test
}  // namespace qx::scenes

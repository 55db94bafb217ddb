/*
 * Runs single render passes of the main scene over a hand-placed object, dropped item and
 * character, then checks what reached a recording draw target or the log file. The world's tables,
 * the active world, the hero and the settings cache are global, so each test puts back what it
 * changed before it ends.
 */
#include "scenes/MainSceneWorldPasses.h"

#include <gtest/gtest.h>

#include <string>

#include "app/ConfigCache.h"
#include "platform/ClientLogFile.h"
#include "world/CharacterLookup.h"
#include "tests/support/TempGameFolder.h"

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
  // The object and the item below use these two type numbers, so both find a model to draw.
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

  // The target is not passed to any pass, so it must exist before the first one runs.
  test::RecordingMeshDrawTarget target;
  EXPECT_TRUE(RunMainSceneWorldPass(MainRenderPass::kTerrain));
  EXPECT_TRUE(target.Draws().empty()) << "other passes are not the objects'";
  RunMainSceneWorldPass(MainRenderPass::kObjects);
  // The target keeps adding up: one draw after the object pass and two after the item pass, so
  // each pass drew its own thing once and the second did not repeat the first.
  EXPECT_EQ(target.Draws().size(), 1u);
  RunMainSceneWorldPass(MainRenderPass::kDroppedItems);
  EXPECT_EQ(target.Draws().size(), 2u);

  world::ClearDroppedItems();
  world::ClearObjectBlocks();
  world::testing::ResetTerrainState(0);
  world::GetMapManager().WorldActive = -1;
}

// A character walking from cell to cell is logged at every cell it enters
// only when [Debug] FrameLog is on: a crowd would fill the log every frame.
TEST(MainSceneWorldPassesTest, CharacterWalkLinesAreWrittenOnlyWithTheFrameLogSetting) {
  test::TempGameFolder folder;
  ClientLogOpen(folder.PathOf("QxError.log").c_str());
  world::CHARACTER* walker = world::GetCharacter(7);
  world::CHARACTER* hero = world::Hero;
  world::Hero = nullptr;
  walker->Object.Live = 1;
  walker->Key = 4321;
  // Steps the character through x 1000, 1100, 1200 and 1300 at y 1050, which are cells 10 to 13 in
  // row 10. The setting is put straight into the emptied cache, so no settings file is needed.
  const auto walk = [&](int setting) {
    clientconfig::ClearConfigIntCache();
    clientconfig::GetConfigIntCache()["Debug|FrameLog"] = setting;
    for (int step = 0; step < 4; ++step) {
      walker->Object.Position[0] = 1000.0f + 100.0f * static_cast<float>(step);
      walker->Object.Position[1] = 1050.0f;
      RunMainSceneWorldPass(MainRenderPass::kCharacters);
    }
  };
  walk(0);
  const std::string quiet = folder.ReadText("QxError.log");
  walk(1);
  // The log file goes on growing, so the text from the quiet walk is cut off the front and only
  // lines added by the second walk remain.
  const std::string debug = folder.ReadText("QxError.log").substr(quiet.size());
  walker->Object.Live = 0;
  world::Hero = hero;
  clientconfig::ClearConfigIntCache();
  ClientLogClose();

  EXPECT_EQ(quiet.find("drawn in cell"), std::string::npos) << quiet;
  // Cells 11 and 13 are the second and last steps of the walk.
  EXPECT_NE(debug.find("[WORLD] character key 4321 drawn in cell 11,10\r\n"), std::string::npos) << debug;
  EXPECT_NE(debug.find("[WORLD] character key 4321 drawn in cell 13,10\r\n"), std::string::npos) << debug;
}

}  // namespace main_scene_world_passes_test
}  // namespace qx::scenes

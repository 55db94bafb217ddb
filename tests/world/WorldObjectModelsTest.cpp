/*
 * Loads map-object models from a temporary game folder into the shared model table and checks
 * which records become loaded. One test pins the mapping from file number to table record and its
 * upper limit, the other that models arrive with usable textures. Both follow the same order:
 * reset the terrain state, replace the GL context check, write files, clear the path cache, load,
 * then release. The table and the context check are process-wide, so each test puts them back at
 * its end.
 */
#include "world/WorldObjectModels.h"

#include <gtest/gtest.h>

#include "assets/BMD.h"
#include "assets/GlobalBitmap.h"
#include "assets/ModelManager.h"
#include "platform/GamePathResolver.h"
#include "tools/writers/ModelFileWriter.h"
#include "tests/support/TempGameFolder.h"
#include "tools/writers/TerrainFileWriter.h"
#include "tests/world/TerrainTestScene.h"

namespace qx::world {
namespace {

TEST(WorldObjectModelsTest, TheWorldsObjectFolderFillsTheFirstModelsAndTheClearReleasesThem) {
  testing::ResetTerrainState(5);
  // Reports that there is no GL context, since the test creates none. It stays in place until the
  // models have been released.
  assets::CGMModelManager::SetGLContextCheck([] { return false; });
  test::TempGameFolder folder;
  const std::vector<uint8_t> model = test::WritePlainModelFile(test::SampleModelSpec(1, 1, 1, 2));
  folder.WriteFile("Data/Object3/Object01.bmd", model);
  folder.WriteFile("Data/Object3/Object270.bmd", model);
  folder.WriteFile("Data/Object3/Object271.bmd", model);  // beyond the map-object models
  client::data::ClearPathCache();
  // World 2 reads from the folder Object3, one above its number. File numbers also start at one:
  // Object01 fills record 0 and Object270 fills record 269. Object271 exists on disk, yet record
  // 270 must stay unloaded.
  LoadWorldObjectModels(2);
  auto& models = assets::CGMModelManager::GetInstance();
  EXPECT_TRUE(models.TableRecord(0)->Loaded);
  EXPECT_FALSE(models.TableRecord(1)->Loaded);
  EXPECT_TRUE(models.TableRecord(269)->Loaded);
  EXPECT_FALSE(models.TableRecord(270)->Loaded);
  GetMapManager().ClearWorldResources();
  EXPECT_FALSE(models.TableRecord(0)->Loaded);
  EXPECT_FALSE(models.TableRecord(269)->Loaded);
  assets::CGMModelManager::SetGLContextCheck(nullptr);
  testing::ResetTerrainState(0);
}

TEST(WorldObjectModelsTest, TheSampleWorldBringsModelsAndTexturesForEveryObjectType) {
  testing::ResetTerrainState(5);
  assets::CGMModelManager::SetGLContextCheck([] { return false; });
  test::TempGameFolder folder;
  test::WriteSampleWorld(folder.Path(), 1, 2);
  client::data::ClearPathCache();
  LoadWorldObjectModels(1);
  auto& models = assets::CGMModelManager::GetInstance();
  for (int type = 0; type < 3; ++type) {
    SCOPED_TRACE(type);
    const assets::BMD& model = *models.TableRecord(type);
    ASSERT_TRUE(model.Loaded);
    // Guards the index on the next check, which would read past the end for a model without
    // textures.
    ASSERT_FALSE(model.TextureIds.empty());
    EXPECT_NE(assets::CGlobalBitmap::GetInstance().FindTexture(model.TextureIds[0]), nullptr);
  }
  // The sample world has models for types 0 to 2, so the next record must stay empty.
  EXPECT_FALSE(models.TableRecord(3)->Loaded);
  GetMapManager().ClearWorldResources();
  assets::CGMModelManager::SetGLContextCheck(nullptr);
  testing::ResetTerrainState(0);
}

}  // namespace
}  // namespace qx::world

// The state a terrain test starts from: a fresh grid, the scene the test
// picks, the client's own feature record, no low-spec mode, the test keys of
// the world files, and world 0.
#pragma once

#include "app/ClientCustomData.h"
#include "app/DataFileHelpers.h"
#include "app/LowSpecMode.h"
#include "assets/DataFileCipher.h"
#include "graphics/PostProcessLighting.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/TerrainFileWriter.h"
#include "world/RuntimeSystems.h"
#include "world/TerrainFrustum.h"
#include "world/TerrainGrid.h"
#include "world/TerrainLight.h"
#include "world/WorldFileKeys.h"

namespace qx::world::testing {

inline int g_testScene = 5;

inline WorldFileKeys TestWorldFileKeys() {
  WorldFileKeys keys;
  keys.terrain = {test::TestTerrainScramble().key, test::TestTerrainScramble().seed, test::TestTerrainScramble().step};
  keys.object = {test::TestObjectScramble().key, test::TestObjectScramble().seed, test::TestObjectScramble().step};
  for (size_t i = 0; i < keys.attributeChecks.size(); ++i) {
    keys.attributeChecks[i] = {test::TestAttributeChecks()[i].cell, test::TestAttributeChecks()[i].value};
  }
  return keys;
}

// Puts the shared state of the terrain back to the start of a run.
inline void ResetTerrainState(int scene) {
  ResetTerrainGrid();
  g_testScene = scene;
  SetTerrainSceneSource([] { return g_testScene; });
  client::ResetLowSpecMode();
  client::SetXorMask3(test::TestXorMask3());
  assets::GetDataFileCipher().SetFixedKey(test::TestModelCipherKey());
  SetWorldFileKeys(TestWorldFileKeys());
  GetMapManager().WorldActive = 0;
  GetTerrainFrustumState() = TerrainFrustumState{};
  SetTerrainVisibleRange(TerrainVisibleRange{});
  client::graphics::GetPostProcessConfig() = client::graphics::PostProcessConfig{};
  client::graphics::BeginLightCapture(true);
}

}  // namespace qx::world::testing

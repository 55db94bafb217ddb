// The fixture of the follower and ambient creature tests: a generated model
// (eight actions, fifty bones) in the table slot of every creature the cases
// use, a flat terrain grid at a known height, a hero standing in its
// middle, a clock that moves only when a frame is stepped, a seeded
// generator, and recording effect and blur pools.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "app/FrameClock.h"
#include "app/SceneId.h"
#include "assets/ModelManager.h"
#include "platform/DataFileSystem.h"
#include "platform/Random.h"
#include "tests/support/FakeClockSource.h"
#include "tools/writers/ModelFileWriter.h"
#include "tests/support/RecordingBlurPool.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "tests/support/TempGameFolder.h"
#include "tests/world/TerrainTestScene.h"
#include "world/BlurPool.h"
#include "world/CharacterLookup.h"
#include "world/TerrainGrid.h"
#include "world/character/CharacterModelIds.h"
#include "world/creatures/BoidPool.h"
#include "world/creatures/FollowerManager.h"
#include "world/maps/MapManager.h"

namespace qx::world::testing {

inline constexpr float kGround = 200.0f;
// The hero's cell, in the middle of the grid.
inline constexpr int kHeroCell = 128;

class CreatureScene : public ::testing::Test {
 protected:
  static constexpr int kModels[] = {293, 294, 295, 296, 297, 298, 299, 300, 301, 305, 308, 310, 311,
                                    344, 351, 441, 500, 502, 808, 7960, 7961};

  CreatureScene() {
    ResetTerrainState(client::kSceneMainGame);
    client::CurrentSceneId = client::kSceneMainGame;
    assets::CGMModelManager::SetGLContextCheck([] { return false; });
    folder_.WriteFile("Data/Test/Creature01.bmd", test::WritePlainModelFile(test::SampleModelSpec(1, 50, 8, 4)));
    client::data::ClearPathCache();
    for (int n : kModels) assets::CGMModelManager::GetInstance().OpenModel(n, "Data\\Test\\", "Creature", 1);
    for (float& h : Terrain().TerrainHeights) h = kGround;
    Terrain().TerrainHeightLoaded = true;
    client::ResetFrameClock();
    client::SDKChrono::Instance().Tick();
    client::SeedRandom(12345);
    hero_.Object.Type = MODEL_PLAYER;
    hero_.Object.Live = 1;
    hero_.Object.Kind = 1;
    hero_.Object.Scale = 1.0f;
    hero_.Object.LastSkillTime = 0;  // made long ago: its followers show
    PlaceAtCell(hero_.Object, kHeroCell, kHeroCell);
    Hero = &hero_;
    SetWorld(1);
    ClearBoids();
    ClearCritters();
    BoidEventState = 0;
  }
  ~CreatureScene() override {
    ClearBoids();
    ClearCritters();
    BoidEventState = 0;
    DeleteGoboidManager();
    Hero = nullptr;
    for (int n : kModels) assets::CGMModelManager::GetInstance().TableRecord(n)->Release();
    assets::CGMModelManager::SetGLContextCheck(nullptr);
    client::CurrentSceneId = 0;
    client::ResetFrameClock();
    ResetTerrainState(0);
  }

  static void SetWorld(int world) { GetMapManager().WorldActive = world; }
  // One frame of the given length: 40 ms frames are logic ticks of factor 1.
  void Frame(double ms = 40.0) {
    clock_.Advance(ms);
    client::SDKChrono::Instance().Tick();
  }
  static void PlaceAtCell(OBJECT& o, int cx, int cy) {
    o.Position[0] = (static_cast<float>(cx) + 0.5f) * 100.0f;
    o.Position[1] = (static_cast<float>(cy) + 0.5f) * 100.0f;
    o.Position[2] = kGround;
  }
  static void SetCells(uint16_t word) {
    for (uint16_t& a : Terrain().TerrainAttributes) a = word;
  }
  static void SetCell(float x, float y, uint16_t word) {
    Terrain().TerrainAttributes[GetTerrainIndexWrapped(static_cast<int>(x / 100.0f), static_cast<int>(y / 100.0f))] =
        word;
  }
  // The record made live as a creature of the type at an offset from the hero, up by the height.
  CreatureRecord& PlaceNearHero(CreatureRecord& r, int type, float dx, float dy, float up) {
    r.Initialize();
    r.Live = 1;
    r.Type = type;
    r.Alpha = 1.0f;
    r.Speed = 1.0f;
    r.Position[0] = hero_.Object.Position[0] + dx;
    r.Position[1] = hero_.Object.Position[1] + dy;
    r.Position[2] = kGround + up;
    return r;
  }
  static int LiveCount(const CreatureRecord* pool, int count, int type = -1) {
    int n = 0;
    for (int i = 0; i < count; ++i) n += pool[i].Live && (type < 0 || pool[i].Type == type) ? 1 : 0;
    return n;
  }

  test::TempGameFolder folder_;
  // Well past the two seconds a fresh player object hides its followers for.
  test::FakeClockSource clock_{100000.0};
  test::RecordingEffectSpawner effects_;
  test::RecordingBlurPool blurs_;
  CHARACTER hero_;
};

}  // namespace qx::world::testing

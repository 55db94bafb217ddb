/*
 * Finds the current scene's row in a fixed table and runs its process, move or render step. For
 * the three interactive scenes the process step is MainFrameTick, which calls back into
 * MoveCurrentScene and RenderCurrentScene. An id without a row runs nothing.
 */
#include "scenes/SceneState.h"

#include "net/LoginFlowState.h"
#include "scenes/SceneFrame.h"
#include "scenes/SceneSteps.h"

namespace qx::scenes {

bool LoginSceneReady = false;
bool CharacterSceneReady = false;
bool MainSceneReady = false;
bool WorldReady = false;
bool LoadingImagesLoaded = false;
int ArrivalCountdown = 0;
float SceneWave = 0.0f;

// The title and loading scenes do all their work in their process step;
// their other entries are never reached through the dispatch.
const SceneEntry SceneTable[kSceneTableSize] = {
    {kSceneTitle, "HALVOR_SCENE", 0, RunTitleScene, RunTitleScene, LoadInitialAssets},
    {kSceneLoading, "LOADING_SCENE", 0, RunLoadingScene, LoadLoadingSceneImages, RunLoadingSceneRender},
    {kSceneLogin, "LOG_IN_SCENE", 1, MainFrameTick, MoveLoginScene, RenderLoginScene},
    {kSceneCharacterSelect, "CHARACTER_SCENE", 1, MainFrameTick, MoveCharacterScene, RenderCharacterScene},
    {kSceneMainGame, "MAIN_SCENE", 1, MainFrameTick, MoveMainScene, RenderMainScene},
};

const SceneEntry* FindSceneById(int id) {
  // Searched by id because the rows do not stand in id order, so an id must not be used as an
  // index.
  for (const SceneEntry& entry : SceneTable)
    if (entry.id == id) return &entry;
  return nullptr;
}

const SceneEntry* GetCurrentSceneEntry() { return FindSceneById(CurrentSceneId); }

void ProcessCurrentScene() {
  const SceneEntry* entry = GetCurrentSceneEntry();
  if (entry && entry->process) entry->process();
}

void MoveCurrentScene() {
  const SceneEntry* entry = GetCurrentSceneEntry();
  if (entry && entry->move) entry->move();
}

bool RenderCurrentScene() {
  const SceneEntry* entry = GetCurrentSceneEntry();
  // MainFrameTick takes false as nothing drawn and does not present.
  if (!entry || !entry->render) return false;
  return entry->render();
}

// Returns a reference, so a write through it changes the network layer's own code.
int& LoginWaitCode() { return network::g_iWaitingCode; }

}  // namespace qx::scenes

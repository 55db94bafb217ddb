// The table of the five scenes' steps and the per-scene ready flags the
// scene changes reset.
#pragma once

#include "app/SceneId.h"

namespace qx::scenes {

// The scene id lives in the app shell, which every floor reads; the scenes
// name it as their own.
using client::CurrentSceneId;
using client::SceneId;
using enum client::SceneId;

using SceneProcessStep = void (*)();
using SceneRenderStep = bool (*)();

struct SceneEntry {
  int id;
  const char* name;
  int flag;  // 1 for the three interactive scenes; no step reads it
  SceneProcessStep process;
  SceneProcessStep move;
  SceneRenderStep render;
};

inline constexpr int kSceneTableSize = 5;
// Rows in the order title, loading, login, character, main (not id order).
extern const SceneEntry SceneTable[kSceneTableSize];

// The first row of the id, or null.
const SceneEntry* FindSceneById(int id);
const SceneEntry* GetCurrentSceneEntry();
// The current row's steps; each reads the current scene when called, so a
// step that changes the scene hands the rest of the frame to the new one.
void ProcessCurrentScene();
void MoveCurrentScene();
// False without a row or a render step.
bool RenderCurrentScene();

// Set-up-done flags of the scenes (all false at start).
extern bool LoginSceneReady;
extern bool CharacterSceneReady;
extern bool MainSceneReady;
extern bool WorldReady;
extern bool LoadingImagesLoaded;
// Frames until the hero has arrived in the world: the loading pictures set it
// far above 30, the join-map and teleport answers to 30; the main scene draws
// nothing while it is above 30.
extern int ArrivalCountdown;
inline constexpr int kArrivalCountdownLoading = 9999999;
inline constexpr int kArrivalCountdownJoined = 30;

// The answer the login flow waits for (20 login accepted, 51 character list,
// 61 join map): the network layer's waiting code under the scenes' name.
int& LoginWaitCode();

// Glow pulse of the world object parts, written by SceneTick every frame.
extern float SceneWave;

}  // namespace qx::scenes

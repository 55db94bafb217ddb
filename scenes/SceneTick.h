// The scene tick of the frame: advances the current scene and runs its step
// (update and drawing of one frame).
#pragma once

namespace qx::scenes {

// The step of the scene that is current; empty until a scene installs one.
using SceneStep = void (*)();
// Installs the current scene's step; null removes it.
void SetCurrentSceneStep(SceneStep step);

// True for the scenes whose frame advances the key state table (login,
// character selection, main game; not the title and loading scenes).
bool SceneAdvancesKeyStates(int sceneId);

// Ticks the frame clock, advances the key state table in the scenes that
// use it, runs the current scene's step, when there is one, and waits for
// the next frame deadline. Loading code inside it may
// throw qx::startup::Canceled when the client quits meanwhile.
void TickCurrentScene();

}  // namespace qx::scenes

// The scenes' side of the post-processed frame: the main scene's gate and
// bracket around its world with the passes in their order, and the character
// scene's own look and bracket.
#pragma once

namespace qx::scenes {

// Gives the file's settings back after the character scene's look, then
// opens the post-processed frame when the gate lets it; true when the world
// of this frame draws into the scene target.
bool BeginMainScenePostProcess(int frameDiagnosticStage);
// The frame's lights and materials for the scene shaders (every frame, after
// the gate); the terrain height places the lights above the ground.
void BeginMainSceneMaterials(int world, bool worldDrawable, bool heroLive, float (*terrainHeight)(float, float),
                             float heroX = 0.0f, float heroY = 0.0f);
// After the world: the material diagnostics.
void EndMainSceneMaterials();
// Sun shadows, atmosphere and the start of the effect pass (an open frame only).
void RunMainSceneAtmosphere();
// The end of the effect pass and the ambient particles (every frame), then
// the water fog of the sea worlds in an open frame.
void EndMainSceneEffects();
// Finishes the open frame into the window.
void EndMainScenePostProcess();

// The character scene's look (applied once while the modern backend runs)
// and its frame over the whole window; true when its world draws into the
// scene target.
bool BeginCharacterScenePostProcess();
void EndCharacterScenePostProcess();

// Whether the character scene's look is in force.
bool CharacterScenePostProcessOverride();

}  // namespace qx::scenes

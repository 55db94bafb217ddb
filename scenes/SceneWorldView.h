// The 3D view of the login and character scenes: the scene camera (its
// drift) placed around a look point and handed to the renderer and the
// ground's view volume, the ground and map objects of the scene's world, and
// the characters, drawn through a drawer the character drawing registers.
#pragma once

#include "world/TerrainCamera.h"

namespace qx::world {
class CHARACTER;
}

namespace qx::scenes {

// ---- Characters -------------------------------------------------------------

// Draws one character of a scene; null draws nothing.
using SceneCharacterDrawer = void (*)(world::CHARACTER& character);
void SetSceneCharacterDrawer(SceneCharacterDrawer drawer);
SceneCharacterDrawer GetSceneCharacterDrawer();
// Every live character of the pool through the drawer.
void DrawSceneCharacters();
// The companions' followers and the flying creatures: one frame of their
// motion, and their drawing after the characters.
void MoveSceneCompanions();
void DrawSceneCompanions();

// ---- The view ---------------------------------------------------------------

// A 3D viewport in 640 x 480 units.
struct SceneViewport {
  int x = 0, y = 0, width = 640, height = 480;
};

// The renderer camera of a scene view: the scene camera (whose position is
// an offset from its target) moved to the look point.
struct SceneViewCamera {
  float lookPoint[3] = {};
  float farDistance = 2000.0f;
  // A fixed camera instead: its own position and angles, and its own field
  // of view when it names one (above 0), else the drift's.
  bool fixed = false;
  float position[3] = {};
  float angles[3] = {};
  float fieldOfView = 0.0f;
};

// The view of a scene world: the scene camera step run for a camera looking
// at cameraLook, its published camera taken as view's fixed camera.
void PlaceSceneWorldCamera(const float cameraLook[3], SceneViewCamera& view);

// The ground's view volume from the renderer camera the 3D pass just opened,
// for the scene and focus point of context (origin: the point the ground
// polygon is built around). The main scene's ground wants the same.
void SetSceneGroundCamera(const world::TerrainCameraContext& context, const float* origin);

// Opens the 3D pass over viewport with the scene camera moved to the look
// point, then builds the ground's view volume for scene around it. Pairs
// with EndSceneView.
void BeginSceneView(const SceneViewport& viewport, const SceneViewCamera& camera, world::TerrainCameraScene scene);
void EndSceneView();

// The ground of the current world (when drawGround) and its map objects.
void RenderSceneGroundAndObjects(bool drawGround);
// The objects' after pass.
void RenderSceneObjectsAfter();
// Inside the view: the sprites (marked visible first) and particles, and
// with points the floating numbers, built in camera space and drawn with an
// identity model-view in mode 0.
void DrawSceneEffects(bool points);

// The login stage's viewport: 640 wide, 320 x (W / H) / (4 / 3) high,
// centred vertically (both truncated to whole units).
SceneViewport StageViewportForWindow(int windowWidth, int windowHeight);

// The slot 0..slots-1 of the live pool character whose upright box (feet to
// about head height, projected through the current 3D pass) holds the
// window pixel (x, y), the nearest to the camera; -1 for none.
int PickSceneCharacterAt(int x, int y, int slots);

// The point the camera of a world look is moved to: the ground at (x, y).
void GroundLookPoint(float x, float y, float out[3]);

}  // namespace qx::scenes

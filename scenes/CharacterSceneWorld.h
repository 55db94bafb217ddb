// The character scene's 3D setting: look 1's stage (model 274 under a
// drifting camera), the worlds of the other looks with the roster standing
// in them, the selected character lit and ringed, and the roster slot under
// the pointer.
#pragma once

#include "scenes/SceneWorldView.h"

namespace qx::scenes {

// The stage's object and its camera drift state.
void CreateCharacterStage();

// The 3D viewport's left edge: the stage moves left by 16% of the window
// height (in virtual units) to leave room for the HTML panel.
int CharacterSceneViewportX(bool htmlPanel, int windowWidth, int windowHeight);

// The world looks' 3D viewport (virtual units): its middle stands that far
// left, and it reaches the window's right edge however far it moves, so the
// ground fills the window at every size.
SceneViewport CharacterWorldViewport(bool htmlPanel, int windowWidth, int windowHeight);

// Where the camera of a world look looks: the selected roster character,
// else the first live one, else the middle of the map, on the ground.
void CharacterSceneLookPoint(int selectedSlot, float out[3]);

// Look 4: the roster character standing at the front spot turns while it is
// selected and highlighted (3 degrees per tick), any other returns to 90.
void TurnFrontSpotCharacters(int selectedSlot, int highlightedSlot, double tickFactor);

// Look 4's placement on a selection change: every live roster slot faces 90
// degrees, the given one stands on the front spot, the others aside.
void PlaceRosterOnFrontSpot(int slot);
inline constexpr float kFrontSpot[2] = {14138.0f, 12504.0f};
inline constexpr float kAsideSpot[2] = {8046.0f, 19400.0f};

// The 3D part of a frame: the stage or the world, the roster (the selected
// character lit), its rings; returns the roster slot under the pointer
// (-1 for none, and while pick is false).
int RenderCharacterSetting(int look, int selectedSlot, bool worldLoaded, bool pick);

}  // namespace qx::scenes

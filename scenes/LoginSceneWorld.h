// The login scene's 3D background without the video: look 1's stage (props
// and three characters around the origin), the worlds of the other looks
// seen through the drifting scene camera, and the 2D layers drawn over them
// while the camera tour runs (look 3's smoke, the bars and the logo).
#pragma once

namespace qx::scenes {

// ---- Stage of look 1 ----------------------------------------------------------

struct LoginStageProp {
  int model;
  float position[3];
  float angle[3];
};
inline constexpr int kLoginStagePropCount = 9;
extern const LoginStageProp kLoginStageProps[kLoginStagePropCount];

struct LoginStageCharacter {
  int slot;
  int characterClass;
  float position[3];
};
inline constexpr int kLoginStageCharacterCount = 3;
extern const LoginStageCharacter kLoginStageCharacters[kLoginStageCharacterCount];
inline constexpr float kLoginStageCharacterScale = 0.6f;
inline constexpr float kLoginStageCharacterAngle = 180.0f;

// The props and characters of the stage in the current (empty) world; the
// scene camera's drift and angles start again.
void BuildLoginStage();

// ---- Overlays while the camera tour runs --------------------------------------

// The logo and its glow (31018, 31019) for every world look, and look 3's
// smoke pictures (32045, 32046); a missing file leaves its slot empty.
void LoadLoginWorldOverlays(int look);

// The two smoke layers of look 3 at world time t (ms).
struct LoginSmokeLayers {
  float backU, backV, backWidth, backHeight;  // slot 32045 over the screen
  float frontAngle;                           // slot 32046, centred, turned
  float frontUv, frontSize;                   // its texture offset and size (both axes)
  float frontColour[4];
};
LoginSmokeLayers ComputeLoginSmokeLayers(double worldTimeMs);

// The logo's brightness: 0 at set-up, raised by ScaleByFrameTime(0.02) each
// drawn frame up to 10.
float LoginLogoFade();
void ResetLoginLogoFade();
float RaiseLoginLogoFade(double frameTimeFactor);

// ---- Drawing -----------------------------------------------------------------

// The 3D background of look, then the 2D layers over it; ends inside a 2D
// pass. worldLoaded: the look's world has its terrain.
void RenderLoginBackground(int look, bool worldLoaded);

}  // namespace qx::scenes

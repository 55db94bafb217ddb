// The admin tool's free camera and the map texts of its first two tabs: a
// focus point the game master moves with the keys while the hero stands
// still, jumps to a grid cell or back to the hero, and the texts that say
// where the hero and the camera are.
#pragma once

#include <cstdint>
#include <string>

namespace qx::game {

struct AdminFreeCamera {
  bool on = false;
  float focusX = 0.0f, focusY = 0.0f;  // world units, 100 per grid cell
  float heightOffset = 0.0f;           // above the terrain at the focus
  int world = -1;                      // the world it was turned on in
  uint32_t lastTick = 0;
  int speed = 20;                      // grid cells per second, 5 … 100
};

AdminFreeCamera& GetAdminFreeCamera();
// Camera and speed back to their start (tests, a new run).
void ResetAdminFreeCamera();

// On: at the hero (when there is one), in the current world. Off: the
// height offset goes back to 0.
void ToggleFreeCamera();
bool IsFreeCameraOn();
// The point the view looks at: replaced by the focus while the camera is on.
void ApplyFreeCameraFocus(float point[3]);
// The hero's position (zero without a hero), or the focus while the camera is on.
void GetAdminCameraPoint(float point[3]);
// One frame of key movement: off after a world change; the arrows move the
// focus, Page Up and Page Down the height, only while the window has the
// focus and the chat input box is closed.
void UpdateFreeCameraKeys(uint32_t now);
// cam-toggle, cam-go (with the X and Y fields), cam-home, cam-slow, cam-fast;
// false for any other action.
bool HandleFreeCameraAction(const std::string& action, const std::string& fieldX, const std::string& fieldY);

// The facing octant the map tab shows for an angle in degrees.
int FacingOctant(float degrees);

// The texts of the map and camera tabs.
struct AdminMapTexts {
  std::string map, coord, world, dir;
  std::string camCoord, camWorld, camSpeed;
};
AdminMapTexts BuildAdminMapTexts();

}  // namespace qx::game

/*
 * Places the camera once per call for the main game and for the scenes before it. Both entry
 * points run MoveCamera, which lets the controller update, takes the world inputs, picks the field
 * of view and then follows one of three paths: world 6's fixed camera, the top view or the normal
 * following camera. Later steps overwrite or add to earlier ones, so their order decides which
 * rule wins. The distances are updated near the end and kept in the shared defaults, from which
 * the next call starts. Publishing comes last on every path.
 */
#include "scenes/MainCamera.h"

#include <algorithm>
#include <cmath>

#include "app/Math3D.h"
#include "game/admin/AdminFreeCamera.h"
#include "scenes/SceneCameraServices.h"
#include "scenes/SceneState.h"

namespace qx::scenes {

namespace {

constexpr uint16_t kCellNoGroundCamera = 0x40;
constexpr uint16_t kCellHighBit = 0x8000;
constexpr float kMaxHeightLift = 200.0f;
constexpr float kLiftStep = 10.0f;
constexpr double kPi = 3.14159265358979323846;

// Applies the inverse of the rotation given by angles in degrees. With zero angles the vector
// comes back unchanged.
void Turn(const float v[3], const float angles[3], float out[3]) {
  client::Matrix34 rotation;
  client::EulerDegreesToMatrix(angles, rotation);
  client::RotateVectorInverse(v, rotation, out);
}

// The edges count as inside. MoveCamera tests this box before the siege and world rules, so it
// wins over them.
bool InHeroBox(const CameraWorldInputs& in) {
  return in.hero[0] >= 16100.0f && in.hero[0] <= 19000.0f && in.hero[1] >= 18900.0f && in.hero[1] <= 21700.0f;
}

float ViewDistanceForType(int type, const CinematicDirectionState& direction) {
  switch (type) {
    case 0: return direction.skyStage ? 2300.0f : 2800.0f;
    case 1: return 2500.0f;
    case 2: return 2600.0f;
    case 3: return 2950.0f;
    default: return 3200.0f;
  }
}

// Types 0 to 4 step by 100. Type 5, which MoveCamera picks for pkField or doppelganger, falls to
// the default and takes direction.distance even when no direction is running.
float TargetDistanceForType(int type, const CinematicDirectionState& direction) {
  switch (type) {
    case 0: return 1000.0f;
    case 1: return 1100.0f;
    case 2: return 1200.0f;
    case 3: return 1300.0f;
    case 4: return 1400.0f;
    default: return direction.distance;
  }
}

enum class CameraFlavour { kMain, kScene };

// The steps both cameras share; the scene flavour adds the login and
// character rules.
void MoveCamera(CameraFlavour flavour) {
  ISceneCameraServices& services = GetSceneCameraServices();
  // Must come before the state below is used, so that this call works with the controller's latest
  // values.
  services.UpdateController();
  ControllerCamera& camera = services.Camera();
  ControllerDefaults& defaults = services.Defaults();
  CinematicDirectionState& direction = services.Direction();
  CameraTourState& tour = services.Tour();
  const DebugCameraState& debug = services.DebugCamera();
  // A copy, unlike the references above: the hero camera height set further down does not change
  // in.heroCameraHeight within this call.
  const CameraWorldInputs in = services.WorldInputs();
  const bool sceneFlavour = flavour == CameraFlavour::kScene;
  const bool mainScene = CurrentSceneId == kSceneMainGame;
  const bool loginScene = CurrentSceneId == kSceneLogin;
  const bool characterScene = CurrentSceneId == kSceneCharacterSelect;
  const bool tourOn = tour.active;

  // Only angles[2] carries over from before. With the other two at zero, the offset turned below
  // stays level, and the height is added separately.
  camera.angles[0] = camera.angles[1] = 0.0f;
  camera.fieldOfView = defaults.fieldOfView;
  if (sceneFlavour && !mainScene) {
    camera.fieldOfView = debug.active ? debug.fieldOfView : 35.0f;
    // Keeps tan(fov / 2) times the aspect at 0.51 or less, so a wider window gets a smaller angle.
    // An aspect of 1.78 gives about 32 degrees, under the default 35; near 1.35 the limit is about
    // 41 and the default stands.
    if (loginScene && in.loginScene == 4 && in.aspect > 1.35f)
      camera.fieldOfView = std::min(camera.fieldOfView,
                                    static_cast<float>(2.0 * std::atan(0.51 / in.aspect) * 180.0 / kPi));
    // Comes last, so in these worlds the tour's angle replaces the debug value and the aspect
    // limit.
    if (tourOn && (in.world == 73 || in.world == 77)) camera.fieldOfView = in.world == 77 ? 61.0f : 65.0f;
  }

  if (sceneFlavour && in.world == 6) {
    // The fixed camera of world 6.
    camera.angles[0] = -70.0f;
    camera.angles[2] = -140.0f;
    camera.viewDistance = 5000.0f;
    const float offset[3] = {0.0f, -defaults.currentDistance, 0.0f};
    float turned[3];
    Turn(offset, camera.angles, turned);
    camera.position[0] = 5700.0f + turned[0];
    camera.position[1] = 16300.0f + turned[1];
    camera.position[2] = 1000.0f;
  } else if (camera.topView) {
    // Only x and y follow the hero; position[2] keeps the value it had, and CameraType is left as
    // the last normal frame set it.
    camera.viewDistance = 3200.0f;
    camera.position[0] = in.hero[0];
    camera.position[1] = in.hero[1];
  } else {
    // The free distance applies in the main scene alone, and gives way to catapult aiming, a
    // running direction and a tour.
    float d = defaults.currentDistance;
    if (mainScene && !in.catapultAiming && !(direction.running && !direction.finished) && !tourOn &&
        services.FreeMode())
      d = services.FreeDistance();

    // The camera type of this frame.
    if (direction.running && !direction.finished) {
      CameraType = direction.cameraType;
      services.SetHeroCameraHeight(300.0f);
    } else {
      CameraType = in.pkField || in.doppelganger ? 5 : 0;
    }

    // The first match wins: a hero inside the box gets 3000 even in a siege world.
    if (InHeroBox(in)) camera.viewDistance = 3000.0f;
    else if (in.siegeWorld) camera.viewDistance = 2500.0f;
    else if (in.world == 51) camera.viewDistance = 3220.0f;
    else if (in.pkField || in.secondDoppelganger) camera.viewDistance = 3700.0f;
    else camera.viewDistance = ViewDistanceForType(CameraType, direction);
    // The scene distances replace just the type 0 result. A tour with zoom 10 sees 3900 far; when
    // no case below fits, the value from above stays.
    if (sceneFlavour && CameraType == 0 && !InHeroBox(in) && !in.siegeWorld) {
      if (characterScene) camera.viewDistance = in.characterScene != 0 ? services.DebugCameraDistance(2400.0f) : 3500.0f;
      else if (loginScene && tourOn) camera.viewDistance = tour.zoom * 390.0f;
      else if (loginScene && in.loginScene != 0) camera.viewDistance = services.DebugCameraDistance(2400.0f);
    }

    // Each later source replaces the earlier one: hero, catapult, direction, tour and, in the main
    // scene, the free camera.
    float look[3] = {in.hero[0], in.hero[1], in.hero[2]};
    if (in.catapultLook)
      for (int i = 0; i < 3; ++i) look[i] = in.catapultLookPoint[i];
    if (direction.running && !direction.finished)
      for (int i = 0; i < 3; ++i) look[i] = direction.lookPoint[i];
    if (sceneFlavour && tourOn)
      for (int i = 0; i < 3; ++i) look[i] = tour.lookPoint[i];
    // The admin tool's free camera looks at its own focus point.
    if (mainScene) game::ApplyFreeCameraFocus(look);
    // At angles[2] = 0 this puts the camera d behind the look point along y.
    const float offset[3] = {0.0f, -d, 0.0f};
    float turned[3];
    Turn(offset, camera.angles, turned);
    for (int i = 0; i < 3; ++i) camera.position[i] = look[i] + turned[i];

    if (!sceneFlavour || mainScene) {
      if (in.siegeWorld) camera.position[2] = 255.0f;
      // Checked after the siege height, so 1201 replaces 255 when both apply.
      if ((in.heroCellAttribute & kCellNoGroundCamera) != 0) {
        camera.position[2] = 1201.0f;
        services.SetTerrainDefaultHeight(1201.0f);
      }
      // Height follows distance: 100 more in d raises the camera by 100.
      camera.position[2] += d - defaults.baseHeight;
    } else {
      // On a tour the height starts from the look point instead. With targetDistance at 1100 it
      // gains 950, then loses 100 unless loginScene is 3 or 4.
      if (!tourOn) camera.position[2] = in.heroCameraHeight;
      camera.position[2] += defaults.targetDistance - 150.0f;
      if (in.siegeWorld) camera.position[2] = 255.0f;
      if (tourOn && in.loginScene != 3 && in.loginScene != 4) camera.position[2] -= 100.0f;
    }

    camera.angles[0] = defaults.pitch;
    if (mainScene && services.FreeMode()) {
      // The look-point-to-camera vector of the base view, lengthened by the
      // zoom: the same line of sight, nearer or farther, at least 50 long.
      float v[3];
      for (int i = 0; i < 3; ++i) v[i] = camera.position[i] - look[i];
      const float length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
      // With a length of 1500, currentDistance 800 and d 1000 the camera ends 1300 away. A zero
      // length has no direction, so the position is then left alone rather than divided by zero.
      const float distance = std::max(length + defaults.currentDistance - d, 50.0f);
      if (length > 0.0f)
        for (int i = 0; i < 3; ++i) camera.position[i] = look[i] + v[i] / length * distance;
    }
    // Added before the scene rules below, which assign angles[0] anew and so drop the shake.
    camera.angles[0] += in.shake;

    if (sceneFlavour && tourOn) {
      if (in.loginScene == 3) {
        camera.angles[0] = -78.5f;
      } else {
        tour.pitch = -112.5f;
        camera.angles[0] = tour.pitch;
      }
      camera.angles[2] = tour.yaw;
    } else if (sceneFlavour && ((loginScene && in.loginScene != 0) || (characterScene && in.characterScene != 0))) {
      // Replaces the position and angles worked out above; the world 5 sway and the lift still
      // come on top.
      for (int i = 0; i < 3; ++i) {
        camera.angles[i] = debug.angles[i];
        camera.position[i] = debug.position[i];
      }
    } else if (sceneFlavour && characterScene) {
      camera.angles[0] = -84.5f;
      camera.angles[1] = 0.0f;
      camera.angles[2] = -75.0f;
      camera.position[0] = 9758.93f;
      camera.position[1] = 18913.11f;
      camera.position[2] = 675.5f;
    }
    // Sways angles[0] by up to 2 degrees and angles[1] by up to 2.5, at different speeds. Nothing
    // builds up, because both angles are set afresh on each call.
    if (sceneFlavour && in.world == 5) {
      camera.angles[0] += static_cast<float>(std::sin(in.worldClockMs * 0.0005) * 2.0);
      camera.angles[1] += static_cast<float>(std::sin(in.worldClockMs * 0.0008) * 2.5);
    }

    // The lift above cells with the high attribute bit.
    const float step = static_cast<float>(kLiftStep * in.frameTimeFactor);
    if ((in.heroCellAttribute & kCellHighBit) == 0) {
      if (camera.heightLift > 0.0f) camera.heightLift = std::max(camera.heightLift - step, 0.0f);
    } else {
      camera.heightLift = std::min(camera.heightLift + step, kMaxHeightLift);
    }
    if (camera.heightLift != 0.0f) {
      // Despite its name the lift moves the camera sideways: it is turned about the vertical axis,
      // so a full 200 shifts x and y by about 141 each and leaves the height alone.
      const float lift[3] = {0.0f, camera.heightLift, 0.0f};
      const float liftAngles[3] = {0.0f, 0.0f, -45.0f};
      float moved[3];
      Turn(lift, liftAngles, moved);
      for (int i = 0; i < 3; ++i) camera.position[i] += moved[i];
    }
  }

  // Tour and siege distances are set at once, without easing. While FreeViewLock holds, both
  // distances stay as they are.
  if (sceneFlavour && tourOn) {
    defaults.targetDistance = defaults.currentDistance = tour.zoom * 110.0f;
  } else if (sceneFlavour && in.siegeWorld) {
    defaults.targetDistance = defaults.currentDistance = 1100.0f;
  } else if (!services.FreeViewLock()) {
    defaults.targetDistance = in.siegeWorld ? 1100.0f : TargetDistanceForType(CameraType, direction);
    // Closes a third of the gap per tick: from 1300 towards 1000, one tick gives 1200.
    defaults.currentDistance += static_cast<float>(EaseFactor(1.0 / 3.0, in.tickFactor)) *
                                (defaults.targetDistance - defaults.currentDistance);
  }
  services.PublishCamera();
}

}  // namespace

// Makes the easing independent of the frame rate. For x = 1/3 a factor of 1 gives 1/3 and a factor
// of 2 gives 5/9, the same as two single steps. x must lie between 0 and 1, since a negative base
// with a fractional power is not a number.
double EaseFactor(double x, double tickFactor) { return 1.0 - std::pow(1.0 - x, tickFactor); }

void MoveMainCamera() { MoveCamera(CameraFlavour::kMain); }

void MoveSceneCamera() { MoveCamera(CameraFlavour::kScene); }

}  // namespace qx::scenes

// What the per-frame cameras of the scenes read and write outside this
// folder: the camera controller (its camera and defaults records, free mode,
// publishing), the debug camera, the camera tour, the cinematic direction
// and the world and hero values of the frame. Until those systems exist the
// null service keeps plain records with the controller's initial values and
// publishes into the renderer camera; tests register a fake.
#pragma once

#include <cstdint>

namespace qx::scenes {

// The camera controller's camera record.
struct ControllerCamera {
  bool topView = false;
  float viewDistance = 2800.0f;
  float fieldOfView = 35.0f;
  float position[3] = {};
  float angles[3] = {-48.5f, 0.0f, -45.0f};  // degrees: pitch, y, yaw
  float heightLift = 0.0f;
};

// The camera controller's defaults record.
struct ControllerDefaults {
  float fieldOfView = 35.0f;
  float pitch = -48.5f;
  float baseHeight = 150.0f;
  float targetDistance = 1000.0f;
  float currentDistance = 1000.0f;
};

struct DebugCameraState {
  bool active = false;
  float fieldOfView = 35.0f;
  float position[3] = {};
  float angles[3] = {};
};

struct CameraTourState {
  bool active = false;
  float zoom = 1.0f;
  float pitch = 0.0f;
  float yaw = 0.0f;
  float lookPoint[3] = {};
};

struct CinematicDirectionState {
  bool running = false;
  bool finished = false;
  bool skyStage = false;
  int cameraType = 0;
  float distance = 1000.0f;
  float lookPoint[3] = {};  // where the camera looks while the direction runs
};

// The records a camera service keeps for the scene cameras.
struct SceneCameraRecords {
  ControllerCamera camera;
  ControllerDefaults defaults;
  DebugCameraState debug;
  CameraTourState tour;
  CinematicDirectionState direction;
};

// The world and hero values one camera step reads.
struct CameraWorldInputs {
  int world = 0;
  float hero[3] = {};
  uint16_t heroCellAttribute = 0;
  float heroCameraHeight = 0.0f;
  bool siegeWorld = false;
  bool pkField = false;
  bool doppelganger = false;        // any Doppelganger world
  bool secondDoppelganger = false;  // the view-distance rule's
  bool catapultAiming = false;
  bool catapultLook = false;  // the catapult window moves the look point
  float catapultLookPoint[3] = {};
  float shake = 0.0f;           // pitch shake of the main scene
  double tickFactor = 1.0;      // the frame's tick factor
  double frameTimeFactor = 1.0; // ScaleByFrameTime's factor
  double worldClockMs = 0.0;
  int loginScene = 0;      // custom data "loginScene"
  int characterScene = 0;  // custom data "characterScene"
  float aspect = 4.0f / 3.0f;  // window width / height
};

class ISceneCameraServices {
 public:
  virtual ~ISceneCameraServices() = default;
  // The controller's per-frame update.
  virtual void UpdateController() = 0;
  virtual ControllerCamera& Camera() = 0;
  virtual ControllerDefaults& Defaults() = 0;
  virtual bool FreeMode() = 0;
  virtual float FreeDistance() = 0;
  // While set the target distance is not changed.
  virtual bool FreeViewLock() = 0;
  // The controller publishes its camera record to the 3D passes.
  virtual void PublishCamera() = 0;

  virtual DebugCameraState& DebugCamera() = 0;
  // The debug camera's view distance for a base distance.
  virtual float DebugCameraDistance(float base) = 0;
  virtual CameraTourState& Tour() = 0;
  virtual CinematicDirectionState& Direction() = 0;

  virtual CameraWorldInputs WorldInputs() = 0;
  // Written by a running cinematic direction.
  virtual void SetHeroCameraHeight(float height) = 0;
  // The terrain's default height on a cell with attribute 0x40.
  virtual void SetTerrainDefaultHeight(float height) = 0;
};

ISceneCameraServices& GetSceneCameraServices();
// Registers the service (null puts the null one back).
void SetSceneCameraServices(ISceneCameraServices* services);
// True while a service other than the null one is registered.
bool SceneCameraServicesRegistered();

// The camera type of this frame (0..5): it picks the view and target distances.
extern int CameraType;

// What every camera service shares: the camera record into the renderer
// camera the 3D passes draw through,
void PublishToRendererCamera(const ControllerCamera& camera);
// and the hero's position (outside the main scene the scene's look point
// when its render named one), the frame's tick factors and the window aspect.
CameraWorldInputs FrameCameraInputs();
// The point the login and character renders have the scene camera look at;
// null forgets it.
void SetSceneCameraLookPoint(const float* point);

}  // namespace qx::scenes

// What the event scripts ask of the cinematic direction: its camera travel,
// waits, actors and the values it keeps between frames. The direction
// registers itself; until then a plain one keeps the values, never travels,
// never finishes a wait and moves no actor.
#pragma once

namespace qx::world {

// The direction's values the scripts read and write.
struct DirectionValues {
  int cameraPhase = 0;  // raised when a camera travel starts
  bool arrived = false;  // the camera reached its target; a script clears it to end a scene
  int step = 0;          // reset by every travel, advanced by waits, summons and actions
  bool finished = false;
  int cameraLevel = 0;
  float cameraDistance = 1000.0f;
  bool heroFloat = false;
  bool end = false;
};

class IDirectionServices {
 public:
  virtual ~IDirectionServices() = default;
  virtual DirectionValues& Values() { return values_; }
  const DirectionValues& Values() const { return values_; }
  // A travel to the centre of the cell (cell x 100 + 50 on each axis); raises
  // the phase and resets the step.
  virtual void CameraMoveTo(int /*x*/, int /*y*/, int /*z*/, float /*speed*/) {}
  // True while the camera travels; on arrival sets the arrival flag.
  virtual bool MoveCamera() { return false; }
  // True once the time passed since the step began (the step advances).
  virtual bool Wait(int /*ms*/) { return false; }
  // A negative play speed leaves the model's as it is.
  virtual void SummonActor(int /*type*/, int /*x*/, int /*y*/, float /*facing*/, bool /*advance*/, bool /*effect*/,
                           float /*playSpeed*/) {}
  // True when the actor stands on the cell.
  virtual bool MoveActor(int /*actor*/, int /*x*/, int /*y*/, float /*facing*/, float /*speed*/) { return false; }
  // True once the action's animation passed frame 8.
  virtual bool ActorAction(int /*actor*/, int /*action*/, int /*mark*/, bool /*effect*/, bool /*advance*/) {
    return false;
  }
  virtual void DeleteActors() {}
  // The direction's own reset (the scripts are cleared beside it).
  virtual void Reset() {}
  // A dragged item goes back and every window but the persistent ones hides.
  virtual void CloseInterface() {}
  // The direction's two per-frame hero steps.
  virtual void HeroFrameStep() {}
  virtual void HeroSecondStep() {}

 private:
  DirectionValues values_;
};

// Null puts the plain direction back.
void SetDirectionServices(IDirectionServices* camera);
bool DirectionServicesRegistered();
IDirectionServices& DirectionServices();

}  // namespace qx::world

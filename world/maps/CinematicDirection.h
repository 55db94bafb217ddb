// The cinematic direction of the event worlds' cut-scenes: a camera point
// that travels along straight lines, monster characters made as actors that
// walk, turn and act on cue, the script's step counter and its waits, and the
// hold on the hero and the camera. The event scripts (world 34 and world 39)
// drive it through the direction services it registers as.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "app/Singleton.h"
#include "world/maps/DirectionServices.h"

namespace qx::world {

class CHARACTER;

class CDirection final : public IDirectionServices, public client::Singleton<CDirection> {
 public:
  // Actors are characters whose keys start here, in creation order.
  static constexpr int kActorKeyBase = 10000;

  struct ActorRecord {
    int32_t id = 0;
    int32_t step = 0;     // ActorAction's own step counter
    uint8_t turning = 1;  // the actor still turns towards its walk target
  };

  CDirection() { Reset(); }
  ~CDirection() override = default;

  // ---- Script state ----
  // Every value back to its start; the actor list stays.
  void Reset() override;
  // The two event scripts' frame, the world 34 one first.
  void Update();
  // A cut-scene holds the hero (world 34 while its scene plays, world 39
  // while its stage has started).
  bool IsHeroLocked() const;
  // The hero is held and the script has not let go of the camera.
  bool HoldsCamera() const { return IsHeroLocked() && !Values().heroFloat; }
  // Copies the camera point (nothing for null) and answers the distance class.
  int GetCameraPosition(float* out) const;
  void RaiseDistanceClass();

  // ---- Camera travel ----
  // A travel to the centre of the cell at speed units per tick.
  void MoveCameraTo(int x, int y, int z, float speed);
  // One frame of the travel; true while it runs (the arrival frame too).
  bool StepCameraMove();

  // ---- Waits and actors ----
  // True once, ms milliseconds after the first call of a wait; the step advances.
  bool WaitMs(int ms);
  // A negative walk play speed keeps the model's.
  void CreateActor(int type, int x, int y, float facing, bool advance, bool effects, float walkPlaySpeed);
  // True once the action's animation passed frame 8.
  bool ActorAction(int id, int action, int stepIndex, bool spawnEffect, bool completeStep) override;
  // True when the actor stands in the cell (it is put on the centre).
  bool MoveActor(int id, int x, int y, float facingReference, float walkSpeed) override;
  // Deletes the actors' characters and gives the walk speeds changed for
  // them back to their models.
  void DeleteActors() override;
  const std::vector<ActorRecord>& Actors() const { return actors_; }

  // ---- Hero ----
  // The hero's fall of world 39 while the script has let go.
  void HeroFallStep();
  // The hero's fall values back to 0 while the script holds on.
  void ResetHero();

  // ---- What the event scripts call ----
  void CameraMoveTo(int x, int y, int z, float speed) override { MoveCameraTo(x, y, z, speed); }
  bool MoveCamera() override { return StepCameraMove(); }
  bool Wait(int ms) override { return WaitMs(ms); }
  void SummonActor(int type, int x, int y, float facing, bool advance, bool effect, float playSpeed) override {
    CreateActor(type, x, y, facing, advance, effect, playSpeed);
  }
  void CloseInterface() override;
  void HeroFrameStep() override { HeroFallStep(); }
  void HeroSecondStep() override { ResetHero(); }

 private:
  CHARACTER* FindActor(int id) const;

  float cameraPoint_[3] = {};
  float moveStart_[3] = {};
  float moveTarget_[3] = {};
  float moveDirection_[3] = {};
  bool moving_ = false;
  float progress_ = 0.0f;
  float moveLength_ = 0.0f;
  float speed_ = 100.0f;
  bool timerArmed_ = true;
  uint32_t timerStart_ = 0;
  bool recompute_ = true;
  std::vector<ActorRecord> actors_;
  float savedFacing_ = 0.0f;
  // The walk play speed each changed model had before its first change.
  struct SavedWalkSpeed {
    int model;
    float playSpeed;
  };
  std::vector<SavedWalkSpeed> savedWalkSpeeds_;
};

// The one direction, built before the first frame.
CDirection& GetDirection();

// Puts a held item back and hides every window that is not persistent; the
// window layer registers it (null: nothing to close).
void SetDirectionWindowCloser(std::function<void()> closer);
void CloseWindowsForDirection();

}  // namespace qx::world

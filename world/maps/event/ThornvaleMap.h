// The map of worlds 57 and 58 (58 is the boss's hatchery): the boss event
// the server announces (quakes with falling ice and stones and a camera
// shake, the boss's voice and rage, the hatchery track, the warps hidden
// while the event is over) and the region's music and object hooks. Its
// monsters wait for their roster; world 65 shares its weather and overlay
// (IsThornvaleOrDoppelGanger1World).
#pragma once

#include <cstdint>

#include "world/maps/BaseMap.h"

namespace qx::world {

bool IsThornvaleOrDoppelGanger1World();

namespace TALVEN4A {

class CGM_Thornvale : public BaseMap {
 public:
  static constexpr int kWorld = 57;
  static constexpr int kHatcheryWorld = 58;

  bool SetupObject(OBJECT* object) override;
  // Object glow and hiding; every other object runs the quake timer.
  bool UpdateObject(OBJECT* object) override;
  // The frozen object 82 and the warps hidden while the event is over.
  bool RenderObjectMesh(OBJECT* object, assets::BMD* model, int flag) override;

  // One event message: code 11 carries the boss's rage level, every other
  // code is the new event state.
  void SetState(uint8_t code, uint8_t value);
  // Once a frame: the region's track in world 57, the hatchery's in 58.
  void PlayBackgroundMusic();

  uint8_t EventState() const { return eventState_; }
  uint8_t BossRageLevel() const { return bossRageLevel_; }
  bool EventActive() const { return eventActive_; }
  bool QuakeRunning() const { return quakeRunning_; }
  bool HatcheryMusic() const { return hatcheryMusic_; }
  uint32_t QuakeStartTick() const { return quakeStartTick_; }
  bool BossRegroundPending() const { return bossRegroundPending_; }
  void SetBossRegroundPending(bool pending) { bossRegroundPending_ = pending; }

 private:
  void StepQuakeTimer();
  void SpawnQuakeDebris();

  uint32_t quakeStartTick_ = 0;
  uint32_t quakeDurationMs_ = 0;
  uint8_t eventState_ = 0;
  uint8_t bossRageLevel_ = 0;
  bool eventActive_ = true;
  bool quakeRunning_ = false;
  bool hatcheryMusic_ = false;
  bool bossRegroundPending_ = false;
  // The frame (world time) whose logic tick last spawned debris: the timer
  // runs for every object, the debris once.
  double debrisFrame_ = -1.0;
};

// World 57's map in the registry; null when the registry holds another class.
CGM_Thornvale* FindThornvaleMap();

}  // namespace TALVEN4A

}  // namespace qx::world

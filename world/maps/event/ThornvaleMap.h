// The map of worlds 57 and 58 (58 is the boss's hatchery): the boss event
// the server announces (quakes with falling ice and stones and a camera
// shake, the boss's voice and rage, the hatchery track, the warps hidden
// while the event is over), the region's music, objects and monsters. World
// 65 shares its flakes and overlay (IsThornvaleOrDoppelGanger1World).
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
  // The flames of the hidden emitters 70 and 80.
  bool RenderObjectVisual(OBJECT* object, assets::BMD* model) override;
  // The objects' own passes (object 82 frozen and the warps hidden while the
  // event is over) and the monsters' meshes.
  bool RenderObjectMesh(OBJECT* object, assets::BMD* model, int flag) override;
  void RenderObjectAfter(OBJECT* object, assets::BMD* model, int flag) override;
  // The roster in any world; the boss starts raised in states 2 to 4.
  CHARACTER* CreateMonster(int type, int x, int y, int key) override;
  // Worlds 57, 58 and 65: breath, shock waves, death bursts and the boss's
  // magic; always false.
  bool UpdateMonsterVisual(OBJECT* object, assets::BMD* model) override;
  // The ice giant's weapon trail.
  void UpdateMonsterMove(CHARACTER* character, OBJECT* object, assets::BMD* model) override;
  // In any world: the shatter, the knight's trail and spear, the boss's glow.
  bool RenderMonsterVisual(CHARACTER* character, OBJECT* object, assets::BMD* model) override;
  // Worlds 57, 58 and 65: the attack action by the monster's skill.
  bool MonsterActionStart(CHARACTER* character, OBJECT* object) override;
  // Worlds 57, 58 and 65: the roster's sounds within 500 units of the hero.
  bool PlayMonsterSound(OBJECT* object) override;
  // Worlds 57, 58 and 65: a falling flake around the hero (CGM_Thornvale::InitFlake).
  bool CreateWeatherParticle(WeatherParticle& particle) override;

  // One event message: code 11 carries the boss's rage level, every other
  // code is the new event state.
  void SetState(uint8_t code, uint8_t value);
  // Once a frame: the region's track in world 57, the hatchery's in 58.
  void PlayBackgroundMusic();
  // The drifting full-screen layer of worlds 57, 58 and 65.
  static void RenderSmokeOverlay();

  uint8_t EventState() const { return eventState_; }
  uint8_t BossRageLevel() const { return bossRageLevel; }
  bool EventActive() const { return eventActive_; }
  bool QuakeRunning() const { return quakeRunning_; }
  bool HatcheryMusic() const { return hatcheryMusic_; }
  uint32_t QuakeStartTick() const { return quakeStartTick_; }
  bool BossRegroundPending() const { return bossRegroundPending_; }
  void SetBossRegroundPending(bool pending) { bossRegroundPending_ = pending; }

 private:
  static constexpr int kBlueFlame = 70;
  static constexpr int kRedFlame = 80;
  static constexpr int kFrozenObject = 82;

  void StepQuakeTimer();
  void SpawnQuakeDebris();
  void RenderMonsterMesh(OBJECT& object, assets::BMD& model);
  void StartBossSkillAction(CHARACTER& character, OBJECT& object);

  uint32_t quakeStartTick_ = 0;
  uint32_t quakeDurationMs = 0;
  uint8_t eventState_ = 0;
  uint8_t bossRageLevel = 0;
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

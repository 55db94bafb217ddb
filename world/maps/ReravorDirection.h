// The scripted scene of world 39: a stage message picks the battle or the
// tower stage, and each frame the script tells the cinematic direction what
// comes next (camera travels, holds the world 39 module clears, waits and
// the summoned guardian).
#pragma once

#include <cstdint>

namespace qx::world {

class CReravorDirection {
 public:
  CReravorDirection() = default;
  virtual ~CReravorDirection() = default;

  // The stage message's two bytes: kind 1 resets, 2 a battle stage, 3 a
  // tower stage; any other kind is kept and plays nothing. Outside world 39
  // only the kind and stage are kept.
  void SetState(int kind, int value);
  void Update();
  // The four scene bytes back to 0.
  void Clear();
  // World 39 while the kind is not 3, 4 or 5.
  bool IsSkyLikeStage() const;

  bool GetHoldTower() const { return HoldTower != 0; }
  void SetHoldTower(bool hold) { HoldTower = hold ? 1 : 0; }
  bool GetHoldRise() const { return HoldRise != 0; }
  void SetHoldRise(bool hold) { HoldRise = hold ? 1 : 0; }

  int32_t StateKind = 0;
  int32_t BattleStage = 0;
  int32_t TowerStage = 0;
  uint8_t Started = 0;
  uint8_t HoldTower = 0;
  uint8_t HoldRise = 0;
  uint8_t Finished = 0;

 private:
  void BattleRise();
  void BattleTower();
  void TowerGuardian();
  void Begin();
};

}  // namespace qx::world

// The scripted scene of the Riruraz fortress (world 34): armed by the
// event's stage 2, it starts on its own timer and walks the camera over the
// fortress in five scenes while the summoned defenders gather, then ends
// with the direction's finished flag; stage 3 removes the actors.
#pragma once

#include <cstdint>

#include "world/maps/OneShotTimer.h"

namespace qx::world {

class CMVP1STDirection {
 public:
  CMVP1STDirection() = default;
  virtual ~CMVP1STDirection() = default;

  // Idle again with no stage.
  void Init();
  // The stage byte of the event's state message (0 none, 2 play, 3 end).
  void SetStage(int stage) { Stage = stage; }
  void Update();
  // The start timer back to its first use (tests).
  void ResetTimer() { startTimer_ = OneShotTimer{}; }

  uint8_t Idle = 1;
  int32_t Stage = 0;

 private:
  void SceneOne();
  void SceneTwo();
  void SceneThree();
  void Finale();

  OneShotTimer startTimer_;
};

}  // namespace qx::world

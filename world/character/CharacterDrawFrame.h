// The state one call of RenderCharacter hands from phase to phase (the
// character, its object and model, the glow mode, the base light, the cloth
// permission and colour, the full-set test, the path taken) and the phase
// timer that closes each phase under its profiler label.
#pragma once

#include <cstdint>

#include "world/character/CharacterRecords.h"

namespace qx::world {

// Adds the time since the previous mark to a named timing while the frame
// profiler was on when the call began.
class CharacterPhaseTimer {
 public:
  CharacterPhaseTimer();
  void Mark(const char* label);
  // Milliseconds since the timer began (0 while the profiler is off).
  double TotalMs() const;
  bool Enabled() const { return enabled_; }

 private:
  bool enabled_ = false;
  int64_t startNs_ = 0;
  int64_t lastNs_ = 0;
};

struct CharacterDrawFrame {
  CHARACTER& character;
  OBJECT& object;
  assets::BMD& model;
  int glowMode = 0;
  CharacterPhaseTimer& timer;
  // The terrain light under the character, or the selection scene's grey.
  float baseLight[3] = {0.5f, 0.5f, 0.5f};
  bool clothAllowed = false;
  float clothColour[3] = {1.0f, 1.0f, 1.0f};
  bool fullSet = false;
  // Set when a body-part model could not be had: the frame ends after the parts.
  bool ended = false;
  // The follower copy asked for its own deletion; done when the call ends.
  bool deleteWhenDone = false;
};

}  // namespace qx::world

// The part objects a character carries (the primary part its part kind
// chooses, the second part) and the character fields placing them reads,
// apart from the part classes and their steps (assets/AttachedParts.h): the
// character record holds one behind a pointer, so neither a change of the
// parts' drawing nor one of this carrier recompiles every user of the record.
#pragma once

#include <cstdint>
#include <memory>

namespace qx::assets {

class CSIPartsMDL;

// The character fields the parts use, until the character record carries them.
struct PartCarrier {
  PartCarrier() = default;
  // Defined where the part classes are whole: the parts die with the carrier.
  ~PartCarrier();
  PartCarrier(const PartCarrier&) = delete;
  PartCarrier& operator=(const PartCarrier&) = delete;

  uint8_t PartKind = 0;
  std::unique_ptr<CSIPartsMDL> Primary;
  std::unique_ptr<CSIPartsMDL> Second;
  uint8_t ControlCode = 0;
  uint8_t GuildStatus = 0;
  int GuildMarkIndex = -1;
  float Position[3] = {};
  float Angle[3] = {};
  float Scale = 1.0f;
  float YawCorrection = 0.0f;
};

}  // namespace qx::assets

// The state an object whose Type is an item model is drawn in: common
// defaults, the smaller scale of spears, bows and staves, and the per-model
// blend, hidden-mesh, pulse and scale cases, as data.
#pragma once

#include <cstdint>
#include <vector>

namespace qx::world {

class OBJECT;

// One row of the per-model cases: which fields the model changes.
struct ObjectDefaultsRow {
  enum Pulse : uint8_t { kNoPulse, kP1, kP2, kP3, kP4, kR11 };
  enum TexCoord : uint8_t { kKeepTexCoord, kR10U, kR10UV, kScrollV2000 };
  std::vector<int> models;
  int blendMesh = kKeep;   // kKeep: unchanged
  int hiddenMesh = kKeep;
  float scale = 0.0f;      // 0: unchanged
  Pulse pulse = kNoPulse;
  TexCoord texCoord = kKeepTexCoord;

  static constexpr int kKeep = 0x7FFFFFFF;
};

const std::vector<ObjectDefaultsRow>& ObjectDefaultsRows();

// Callers set Type first; pulses are evaluated at the current WorldTimeMs.
void SetupObjectDefaults(OBJECT& object);

}  // namespace qx::world

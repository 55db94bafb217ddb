/*
 * Keeps the one castle record of the process and looks up a gate or statue in it.
 */
#include "net/CastleRecords.h"

#include <cstddef>

namespace qx::network {

CastleState& GetCastleState() {
  static CastleState state;
  return state;
}

CastleNpcRecord* FindCastleNpc(int kind, int index) {
  CastleState& castle = GetCastleState();
  // Indexes count from 1: gate 6 is gates[5], gate 0 yields null.
  if (kind == kCastleGateKind && index >= 1 && index <= kCastleGates) return &castle.gates[static_cast<size_t>(index - 1)];
  if (kind == kCastleStatueKind && index >= 1 && index <= kCastleStatues) {
    return &castle.statues[static_cast<size_t>(index - 1)];
  }
  return nullptr;
}

}  // namespace qx::network

/*
 * Holds one copy of the hero's attribute record, overwritten in place, so a reference obtained
 * earlier shows later captures too.
 */
#include "world/HeroStatSnapshot.h"

namespace qx::world {

namespace {

assets::CharacterAttribute& Snapshot() {
  static assets::CharacterAttribute snapshot;
  return snapshot;
}

}  // namespace

void CaptureHeroStatSnapshot() {
  if (assets::CharacterAttr != nullptr) Snapshot() = *assets::CharacterAttr;
}

const assets::CharacterAttribute& HeroStatSnapshot() { return Snapshot(); }

}  // namespace qx::world

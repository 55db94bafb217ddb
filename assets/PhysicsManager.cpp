/*
 * Keeps the cape section as raw record bytes in one process-wide manager.
 */
#include "assets/PhysicsManager.h"

#include "app/PackSections.h"

namespace qx::assets {

CGMPhysicsManager& CGMPhysicsManager::GetInstance() {
  static CGMPhysicsManager manager;
  return manager;
}

bool CGMPhysicsManager::LoadCapeList(qx::client::ByteReader& reader) {
  // Cleared before reading, so even a failed load leaves the manager unapplied.
  applied_ = false;
  return qx::client::ReadScrambledRecords(reader, kCapeRecordSize, capes_);
}

}  // namespace qx::assets

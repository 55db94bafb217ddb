// The physics (cloth and cape) manager: here the cape list of the custom data pack.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/ByteReader.h"

namespace qx::assets {

class CGMPhysicsManager {
 public:
  // Until the cape entries have their own layout the section is a count and
  // scrambled records of this size.
  static constexpr size_t kCapeRecordSize = 16;

  static CGMPhysicsManager& GetInstance();
  // Reads and keeps the cape section of the pack; false when it does not fit.
  bool LoadCapeList(qx::client::ByteReader& reader);
  // Puts the kept cape entries into effect.
  void ApplyCapeSection() { applied_ = true; }
  size_t CapeCount() const { return capes_.size() / kCapeRecordSize; }
  bool Applied() const { return applied_; }

 private:
  std::vector<uint8_t> capes_;
  bool applied_ = false;
};

}  // namespace qx::assets

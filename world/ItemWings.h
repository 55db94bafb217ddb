// The custom wings table: the edition's wing entries of the custom data pack.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/ByteReader.h"

namespace qx::world {

class CGMItemWings {
 public:
  // Until the wing entries have their own layout the section is a count and
  // scrambled records of this size.
  static constexpr size_t kRecordSize = 24;

  static CGMItemWings& GetInstance();
  // Reads and keeps the wings section; false when it does not fit.
  bool ReadPackSection(qx::client::ByteReader& reader);
  // Puts the kept entries into effect.
  void ApplyPackSection() { applied_ = true; }
  size_t EntryCount() const { return records_.size() / kRecordSize; }
  bool Applied() const { return applied_; }

 private:
  std::vector<uint8_t> records_;
  bool applied_ = false;
};

}  // namespace qx::world

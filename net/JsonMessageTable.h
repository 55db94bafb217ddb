// The JSON message table: the edition's message texts of the custom data pack.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/ByteReader.h"

namespace qx::network {

class JsonMessageTable {
 public:
  // Until the messages have their own layout the section is a count and
  // scrambled records of this size.
  static constexpr size_t kRecordSize = 260;

  static JsonMessageTable& Instance();
  // Reads and keeps the message section; false when it does not fit.
  bool ReadPackSection(qx::client::ByteReader& reader);
  size_t MessageCount() const { return records_.size() / kRecordSize; }

 private:
  std::vector<uint8_t> records_;
};

}  // namespace qx::network

// Writes the bracket list answer (head 0xF3, sub-code 0xF4) as a plain C1
// frame: the list index, a count byte (the records' number unless given),
// then each record's flags, min, max and number as little-endian 32-bit words.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/writers/PeerFrames.h"

namespace qx::test {

struct BracketSpec {
  uint32_t flags = 0;
  int32_t min = 0;
  int32_t max = 0;
  uint32_t number = 0;
};

inline Bytes BracketListFrame(uint8_t index, const std::vector<BracketSpec>& records, int declaredCount = -1) {
  Bytes data = {0xF4, index, static_cast<uint8_t>(declaredCount >= 0 ? declaredCount : records.size())};
  const auto put = [&data](uint32_t v) {
    for (int i = 0; i < 4; ++i) data.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  for (const BracketSpec& r : records) {
    put(r.flags);
    put(static_cast<uint32_t>(r.min));
    put(static_cast<uint32_t>(r.max));
    put(r.number);
  }
  return MakeC1Frame(0xF3, data);
}

}  // namespace qx::test

/*
 * Lays out the answer's fields in order, starting with the sub-code, and hands them to MakeC1Frame
 * for framing. Rows keep the caller's order, and those after the fifth are dropped.
 */
#include "tools/writers/BossBoardFrameWriter.h"

#include <algorithm>

#include "tools/writers/PeerFrames.h"

namespace qx::test {

namespace {

void PutBoardU32(Bytes& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

}  // namespace

Bytes MakeBossBoardFrame(uint16_t key, uint32_t current, uint32_t maximum, uint32_t total,
                         const std::vector<std::pair<std::string, uint32_t>>& rows) {
  Bytes data = {0xE3, static_cast<uint8_t>(key >> 8), static_cast<uint8_t>(key & 0xFF)};
  PutBoardU32(data, current);
  PutBoardU32(data, maximum);
  PutBoardU32(data, total);
  data.push_back(0);
  data.push_back(0);
  const size_t count = std::min<size_t>(rows.size(), 5);
  data.push_back(static_cast<uint8_t>(count));
  for (size_t i = 0; i < count; ++i) {
    // Cutting and then zero-padding gives every name exactly 10 bytes, so a row is always 15
    // bytes: 10 + 1 + 4.
    std::string name = rows[i].first.substr(0, 10);
    name.resize(10, '\0');
    data.insert(data.end(), name.begin(), name.end());
    data.push_back(0);
    PutBoardU32(data, rows[i].second);
  }
  return MakeC1Frame(0xF3, data);
}

}  // namespace qx::test

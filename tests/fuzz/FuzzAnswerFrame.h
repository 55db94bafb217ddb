// The plain frame that an answer fuzz target hands the dispatcher: C1 or C2
// with the head code and as much of the input as the frame kind holds, its
// size field matching its length.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace qx::fuzz {

inline std::vector<uint8_t> MakeFuzzAnswerFrame(uint8_t head, bool c2, const uint8_t* body, size_t count) {
  const size_t header = c2 ? 4 : 3;
  const size_t kept = std::min<size_t>(count, (c2 ? 16384 : 255) - header);
  std::vector<uint8_t> frame(header + kept);
  const size_t total = frame.size();
  frame[0] = c2 ? 0xC2 : 0xC1;
  if (c2) {
    frame[1] = static_cast<uint8_t>(total >> 8);
    frame[2] = static_cast<uint8_t>(total);
  } else {
    frame[1] = static_cast<uint8_t>(total);
  }
  frame[header - 1] = head;
  std::copy(body, body + kept, frame.begin() + static_cast<std::ptrdiff_t>(header));
  return frame;
}

}  // namespace qx::fuzz

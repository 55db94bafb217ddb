#include "tools/writers/SkillDetailFrameWriter.h"

#include <algorithm>

namespace qx::test {

std::vector<uint8_t> MakeSkillDetailFrame(uint16_t skill, const std::vector<std::pair<uint8_t, std::string>>& entries,
                                          int count) {
  std::vector<uint8_t> frame{0xC2, 0, 0, 0xF3, 0xDC, static_cast<uint8_t>(skill & 0xFF), static_cast<uint8_t>(skill >> 8),
                             static_cast<uint8_t>(count >= 0 ? count : static_cast<int>(entries.size()))};
  for (const auto& [kind, text] : entries) {
    const size_t length = std::min<size_t>(text.size(), 255);
    frame.push_back(kind);
    frame.push_back(static_cast<uint8_t>(length));
    frame.insert(frame.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(length));
  }
  frame[1] = static_cast<uint8_t>(frame.size() >> 8);
  frame[2] = static_cast<uint8_t>(frame.size() & 0xFF);
  return frame;
}

}  // namespace qx::test

// The daily reward's state answer (head F3, sub-code DA: C2, 265 bytes with
// the 21 days' rewards) for tests, the demo server and the fuzz corpus, a
// reader of the daily reward request, and the window's picture
// "Interface\DailyReward\daily_ui.tga" (as the wrapped .OZT the client reads).
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>

#include "tools/writers/PeerFrameTypes.h"

namespace qx::test {

inline constexpr int kDailyRewardStateFrameSize = 265;

struct DailyRewardEntryFields {
  uint8_t kind = 0;  // 1 VAdera, 2 VCoin, 3 Zen, else an item
  uint16_t itemType = 0xFFFF;
  uint8_t level = 0;
  uint16_t count = 1;
  uint16_t minutes = 0;
  int32_t amount = 0;
};

struct DailyRewardStateFields {
  uint8_t enabled = 1, eligible = 1, claimedToday = 0, dayCount = 0;
  uint32_t reserved = 0;
  std::array<DailyRewardEntryFields, 21> entries{};
};

// The answer; size other than 265 cuts or pads the frame (and its size field).
Bytes MakeDailyRewardStateFrame(const DailyRewardStateFields& state, int size = kDailyRewardStateFrameSize);
// The flag of a daily reward request body ([head, sub-code, flag]); -1 when it is not one.
int ReadDailyRewardRequest(const Bytes& body);

// The window's atlas: the panel, the cells, the buttons, the mark and the veil.
void WriteDailyRewardPicture(const std::filesystem::path& root);

}  // namespace qx::test

/*
 * Keeps one process-wide configuration that Receive overwrites, Reset clears and the free
 * functions query. A frame that is null or too short leaves the previous state as it was.
 */
#include "world/items/CustomOptionConfig.h"

#include <algorithm>
#include <cstddef>

namespace qx::world {

namespace {

// Four head bytes, 240 record bytes and one flags byte.
constexpr size_t kConfigFrameSize = 245;
constexpr size_t kJewelCountByte = 175;

}  // namespace

CustomOptionConfig& CustomOptionConfig::Instance() {
  static CustomOptionConfig config;
  return config;
}

void CustomOptionConfig::Receive(const uint8_t* packet, size_t size) {
  if (packet == nullptr || size < kConfigFrameSize) return;
  std::copy(packet + 4, packet + 4 + kCustomOptionConfigBytes, record_.begin());
  flags_ = packet[4 + kCustomOptionConfigBytes];
  // The index counts from the start of the record, so this is packet byte 179. Readers of the
  // stored byte get at most 16.
  record_[kJewelCountByte] = std::min<uint8_t>(record_[kJewelCountByte], kMaxOptionJewels);
  received_ = true;
}

void CustomOptionConfig::Reset() {
  record_.fill(0);
  flags_ = 0;
  received_ = false;
}

void ReceiveCustomOptionConfig(const uint8_t* packet, size_t size) { CustomOptionConfig::Instance().Receive(packet, size); }
void ResetCustomOptionConfig() { CustomOptionConfig::Instance().Reset(); }
bool IsStarTierStyle() { return CustomOptionConfig::Instance().IsStarTierStyle(); }
bool IsSetBonusItemListOn() { return CustomOptionConfig::Instance().IsSetBonusItemListOn(); }
bool IsRerollByStars() { return CustomOptionConfig::Instance().IsStarTierStyle(); }

}  // namespace qx::world

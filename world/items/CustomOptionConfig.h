// The server's configuration of the custom excellent options: which scheme
// is active (0 off, 1 option levels, 2 option tiers), the numbers of the
// level scheme and the option jewels, and a flags byte whose bits switch
// the star style of item tiers and the item list of the set-bonus tooltip.
// Empty (mode 0) until a record arrives and again after every map join.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace qx::world {

inline constexpr size_t kCustomOptionConfigBytes = 240;
inline constexpr int kMaxOptionJewels = 16;

class CustomOptionConfig {
 public:
  static CustomOptionConfig& Instance();

  // Takes the record of a whole frame (head F3, sub-code C7): ignored
  // unless size is at least 245; bytes 4..243 are the record, byte 244 the
  // flags; the jewel count is cut to 16.
  void Receive(const uint8_t* packet, size_t size);
  void Reset();

  bool Received() const { return received_; }
  uint8_t Flags() const { return flags_; }
  int Mode() const { return record_[0]; }
  uint8_t Byte(size_t index) const { return index < record_.size() ? record_[index] : 0; }
  // A record has arrived and its flags bit 6 (resp. 7) is set.
  bool IsStarTierStyle() const { return received_ && (flags_ & 0x40) != 0; }
  bool IsSetBonusItemListOn() const { return received_ && (flags_ & 0x80) != 0; }

 private:
  std::array<uint8_t, kCustomOptionConfigBytes> record_{};
  uint8_t flags_ = 0;
  bool received_ = false;
};

void ReceiveCustomOptionConfig(const uint8_t* packet, size_t size);
void ResetCustomOptionConfig();
bool IsStarTierStyle();
bool IsSetBonusItemListOn();
// The reroll jewel's box offers star counts instead of categories: the
// same flags bit 6 that draws item tiers as stars, once a record arrived.
bool IsRerollByStars();

}  // namespace qx::world

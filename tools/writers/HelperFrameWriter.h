// The auto-hunt helper's frames as a game server sends them: the stored
// settings block (head 0xAE: status byte, then the 256-byte block) and the
// start and stop answer (head 0xBF, sub-code 0x51), and a settings block
// laid out as the client packs it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace qx::test {

using Bytes = std::vector<uint8_t>;
using HelperBlock = std::array<uint8_t, 256>;

// [C2, size, 0xAE, status, block...].
Bytes MakeHelperSettingsFrame(uint8_t status, const HelperBlock& block);
// [C1, size, 0xBF, 0x51, selector (2, LE), 0, 0, amount (4, LE), result].
Bytes MakeHelperStartAnswer(int16_t selector, uint32_t amount, uint8_t result);

struct HelperBlockFields {
  int huntingRange = 6;
  int pickupRange = 8;
  int returnDelay = 10;
  int basicSkill = 0;
  int potionTenths = 5;
  bool autoPotion = true;
  bool returnToStart = true;
  bool pickAllItems = true;
};
// A block with those fields and everything else 0.
HelperBlock MakeHelperBlock(const HelperBlockFields& fields);

}  // namespace qx::test

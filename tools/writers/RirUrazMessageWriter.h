// The Riruraz event messages (head 0xBD) as the game server sends them: a C1
// frame of head, size and sub-code, then the sub-code's fields.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qx::test {

struct RirUrazRankingRow {
  uint8_t index = 0;
  std::string name;  // up to 10 characters written
  int32_t score = 0;
  uint8_t classCode = 0;
};

std::vector<uint8_t> RirUrazStateMessage(uint8_t variant, uint8_t state);
std::vector<uint8_t> RirUrazAltarsMessage(int32_t barPercent, const std::array<uint8_t, 5>& altars);
// A contract answer: made (1) or not, the altar's value and its number (big-endian).
std::vector<uint8_t> RirUrazContractMessage(uint8_t made, uint8_t value, uint16_t altarNumber);
std::vector<uint8_t> RirUrazBossMessage(int32_t health, uint8_t count);
std::vector<uint8_t> RirUrazResultMessage(uint8_t rank, int32_t experience);
// The rows follow the count; a count above the rows announces more than sent.
std::vector<uint8_t> RirUrazRankingMessage(const std::vector<RirUrazRankingRow>& rows, int countOverride = -1);
std::vector<uint8_t> RirUrazStrikeMessage(uint8_t side, uint8_t cellX, uint8_t cellY);

}  // namespace qx::test

/*
 * Builds the event messages as byte vectors. Each message function lays out its own fields and
 * gives them to Frame, which puts the four header bytes in front and fills in the size. 32-bit
 * values are stored low byte first, the altar number high byte first.
 */
#include "tools/writers/RirUrazMessageWriter.h"

#include <algorithm>

namespace qx::test {

namespace {

std::vector<uint8_t> Frame(uint8_t subCode, std::vector<uint8_t> fields) {
  std::vector<uint8_t> bytes = {0xC1, 0, 0xBD, subCode};
  bytes.insert(bytes.end(), fields.begin(), fields.end());
  // The size counts the header too, so a state message has 4 + 2 = 6. It stops at 255: twelve
  // ranking rows make 245 bytes and fit, thirteen make 265 and still announce 255.
  bytes[1] = static_cast<uint8_t>(std::min<size_t>(bytes.size(), 255));
  return bytes;
}

void I32(std::vector<uint8_t>& out, int32_t value) {
  const uint32_t v = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

}  // namespace

std::vector<uint8_t> RirUrazStateMessage(uint8_t variant, uint8_t state) { return Frame(0, {variant, state}); }

std::vector<uint8_t> RirUrazAltarsMessage(int32_t barPercent, const std::array<uint8_t, 5>& altars) {
  std::vector<uint8_t> fields;
  I32(fields, barPercent);
  fields.insert(fields.end(), altars.begin(), altars.end());
  return Frame(2, fields);
}

std::vector<uint8_t> RirUrazContractMessage(uint8_t made, uint8_t value, uint16_t altarNumber) {
  // Altar number 0x0102 goes out as 01 02.
  return Frame(3, {made, value, static_cast<uint8_t>(altarNumber >> 8), static_cast<uint8_t>(altarNumber)});
}

std::vector<uint8_t> RirUrazBossMessage(int32_t health, uint8_t count) {
  std::vector<uint8_t> fields;
  I32(fields, health);
  fields.push_back(count);
  return Frame(5, fields);
}

std::vector<uint8_t> RirUrazResultMessage(uint8_t rank, int32_t experience) {
  // Three zero bytes after the rank place the experience at field offset 4.
  std::vector<uint8_t> fields = {rank, 0, 0, 0};
  I32(fields, experience);
  return Frame(7, fields);
}

std::vector<uint8_t> RirUrazRankingMessage(const std::vector<RirUrazRankingRow>& rows, int countOverride) {
  // Any negative override means the real row count; zero or more replaces it without changing the
  // rows sent.
  std::vector<uint8_t> fields = {static_cast<uint8_t>(countOverride >= 0 ? countOverride : static_cast<int>(rows.size()))};
  for (const RirUrazRankingRow& row : rows) {
    std::vector<uint8_t> record(20, 0);
    record[0] = row.index;
    // The name takes bytes 1 to 10 at most, so byte 11 stays zero and ends even a full name.
    for (size_t i = 0; i < row.name.size() && i < 10; ++i) record[1 + i] = static_cast<uint8_t>(row.name[i]);
    const uint32_t score = static_cast<uint32_t>(row.score);
    for (int i = 0; i < 4; ++i) record[static_cast<size_t>(12 + i)] = static_cast<uint8_t>(score >> (8 * i));
    record[16] = row.classCode;
    fields.insert(fields.end(), record.begin(), record.end());
  }
  return Frame(8, fields);
}

std::vector<uint8_t> RirUrazStrikeMessage(uint8_t side, uint8_t cellX, uint8_t cellY) {
  return Frame(12, {0, 0, side, 0, cellX, cellY});
}

}  // namespace qx::test

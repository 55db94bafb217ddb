/*
 * Lays out guild answers as zero-filled byte buffers and hands them to MakeC2Frame under head
 * 0xF3, the first data byte telling the answers apart. The information and garden builders size
 * the buffer for the fixed part plus the rows, then write fields at their frame offsets, so
 * whatever they skip stays zero. The ranking builder appends one record per row instead. Numbers
 * and names go through two small helpers that write in place and never grow the buffer.
 */
#include "tools/writers/GuildManagerFrameWriter.h"

#include <algorithm>
#include <cstring>

#include "tools/writers/PeerFrames.h"

namespace qx::test {

namespace {

// Writes the low `bytes` bytes, lowest first: 0x1234 over 2 bytes becomes 34 12. The buffer must
// already reach at + bytes.
void GuildPut(Bytes& data, size_t at, uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) data[at + static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (8 * i));
}

// Text longer than the width is cut there without an end zero; shorter text relies on the buffer's
// zeros for its padding.
void GuildPutText(Bytes& data, size_t at, const std::string& text, size_t width) {
  std::memcpy(data.data() + at, text.data(), std::min(text.size(), width));
}

// Offsets below are those of the whole frame; data starts at frame byte 4
// (C2, size high, size low, head), so data index = offset - 4.
constexpr size_t kGuildDataStart = 4;

}  // namespace

Bytes MakeGuildManagerInfoFrame(const GuildManagerInfoFields& f) {
  // The fixed part ends at frame byte 76 and each row takes 17 more, so two rows give 73 + 34 =
  // 107 data bytes.
  Bytes data(77 - kGuildDataStart + 17 * f.rows.size(), 0);
  auto at = [](size_t offset) { return offset - kGuildDataStart; };
  data[at(4)] = 0xA8;
  data[at(6)] = f.mode;
  data[at(7)] = f.canManage;
  data[at(8)] = f.rank;
  data[at(9)] = f.maxRank;
  for (size_t i = 0; i < 3; ++i) data[at(10 + i)] = f.taxes[i];
  GuildPut(data, at(13), f.zen, 8);
  GuildPut(data, at(33), f.ageSeconds, 4);
  data[at(37)] = f.capacity;
  data[at(38)] = f.allowGarden;
  data[at(39)] = f.allowCastleSiege;
  data[at(40)] = f.nextCapacity;
  data[at(41)] = f.nextAllowGarden;
  data[at(42)] = f.nextAllowCastleSiege;
  GuildPut(data, at(43), f.upgradePrice, 8);
  // Five records of 5 bytes: the last starts at 71 and ends at 75, just before the row count at
  // 76.
  for (size_t i = 0; i < 5; ++i) {
    const size_t base = at(51 + 5 * i);
    data[base] = f.requirements[i].group;
    GuildPut(data, base + 1, f.requirements[i].index, 2);
    GuildPut(data, base + 3, f.requirements[i].count, 2);
  }
  // A countByte of 0 or more replaces the real count without changing the rows written, so a frame
  // can declare more or fewer than it holds.
  data[at(76)] = static_cast<uint8_t>(f.countByte >= 0 ? f.countByte : static_cast<int>(f.rows.size()));
  for (size_t r = 0; r < f.rows.size(); ++r) {
    const size_t base = at(77 + 17 * r);
    GuildPutText(data, base, f.rows[r].name, 10);
    GuildPut(data, base + 13, f.rows[r].res1, 2);
    GuildPut(data, base + 15, f.rows[r].res2, 2);
  }
  return MakeC2Frame(0xF3, data);
}

Bytes MakeGuildRankingFrame(uint8_t type, const std::vector<GuildRankingRowFields>& rows, int countByte) {
  Bytes data{0xA9, type, static_cast<uint8_t>(countByte >= 0 ? countByte : static_cast<int>(rows.size()))};
  for (const GuildRankingRowFields& row : rows) {
    // The name fills bytes 0 to 7, byte 8 stays zero and the value takes 9 to 16.
    Bytes record(17, 0);
    GuildPutText(record, 0, row.name, 8);
    GuildPut(record, 9, row.value, 8);
    data.insert(data.end(), record.begin(), record.end());
  }
  return MakeC2Frame(0xF3, data);
}

Bytes MakeGuildGardenFrame(const GuildGardenFields& f) {
  Bytes data(46 - kGuildDataStart + 188 * f.items.size(), 0);
  auto at = [](size_t offset) { return offset - kGuildDataStart; };
  data[at(4)] = 0xB6;
  data[at(5)] = f.openGarden;
  data[at(6)] = f.initialPanel;
  data[at(7)] = f.canAct;
  data[at(8)] = f.rank;
  GuildPut(data, at(9), f.budget, 8);
  data[at(17)] = f.shrineLevel;
  data[at(18)] = f.shrineMaxLevel;
  data[at(19)] = f.shrineBonusPerLevel;
  GuildPut(data, at(20), f.shrinePrice, 8);
  GuildPut(data, at(28), f.oracleCooldownSecs, 4);
  data[at(32)] = f.oracleWaitHours;
  GuildPut(data, at(33), f.oracleBuffMinutes, 2);
  for (size_t i = 0; i < 3; ++i) data[at(35 + i)] = f.oracleBuffPercent[i];
  data[at(38)] = f.activeBuffType;
  GuildPut(data, at(39), f.activeBuffSecs, 4);
  data[at(43)] = f.hasOracle;
  data[at(44)] = f.hasShrine;
  data[at(45)] = static_cast<uint8_t>(f.countByte >= 0 ? f.countByte : static_cast<int>(f.items.size()));
  for (size_t i = 0; i < f.items.size(); ++i) {
    const GuildShopItemFields& item = f.items[i];
    // 16 bytes of numbers, 32 of name and 140 of description make the 188-byte stride.
    const size_t base = at(46 + 188 * i);
    data[base] = item.id;
    data[base + 1] = item.bought;
    data[base + 2] = item.maxCount;
    data[base + 3] = item.requiredRank;
    GuildPut(data, base + 4, item.zenPrice, 8);
    GuildPut(data, base + 12, item.vcoinPrice, 4);
    GuildPutText(data, base + 16, item.name, 32);
    GuildPutText(data, base + 48, item.description, 140);
  }
  return MakeC2Frame(0xF3, data);
}

}  // namespace qx::test

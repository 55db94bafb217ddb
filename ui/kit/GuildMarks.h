// The guild mark table as the lists read it: 2000 records of a key, a union
// name, a guild name and an 8 x 8 mark of palette indices. Record 1999 is the
// slot for a mark built on the fly and normally holds the hero's own mark.
#pragma once

#include <array>
#include <cstdint>

namespace qx::ui {

struct GuildMarkRecord {
  int32_t key = 0;
  char unionName[9] = {};
  char guildName[9] = {};
  uint8_t mark[64] = {};
};

inline constexpr int kGuildMarkRecords = 2000;
inline constexpr int kGuildMarkScratchRecord = 1999;

std::array<GuildMarkRecord, kGuildMarkRecords>& GuildMarkTable();
// The record of a mark index, null outside 0..1999.
GuildMarkRecord* FindGuildMark(int index);

}  // namespace qx::ui

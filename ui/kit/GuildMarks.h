// The guild mark table as the lists read it: the guild cache's 2000 records
// of a key, a union name, a guild name and an 8 x 8 mark of palette indices
// (world/session/GuildCache). Record 1999 is the slot for a mark built on
// the fly and normally holds the hero's own mark.
#pragma once

#include <array>
#include <cstdint>

#include "world/session/GuildCache.h"

namespace qx::ui {

using GuildMarkRecord = world::GuildMarkRecord;

inline constexpr int kGuildMarkRecords = world::kGuildCacheEntries;
inline constexpr int kGuildMarkScratchRecord = 1999;

std::array<GuildMarkRecord, kGuildMarkRecords>& GuildMarkTable();
// The record of a mark index, null outside 0..1999.
GuildMarkRecord* FindGuildMark(int index);

}  // namespace qx::ui

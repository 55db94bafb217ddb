/*
 * Hands out guild mark records straight from the shared guild cache; an index outside the table
 * gives null.
 */
#include "ui/kit/GuildMarks.h"

namespace qx::ui {

std::array<GuildMarkRecord, kGuildMarkRecords>& GuildMarkTable() { return world::GuildCacheTable(); }

GuildMarkRecord* FindGuildMark(int index) {
  if (index < 0 || index >= kGuildMarkRecords) return nullptr;
  return &GuildMarkTable()[static_cast<std::size_t>(index)];
}

}  // namespace qx::ui

#include "ui/kit/GuildMarks.h"

namespace qx::ui {

std::array<GuildMarkRecord, kGuildMarkRecords>& GuildMarkTable() {
  static std::array<GuildMarkRecord, kGuildMarkRecords> table{};
  return table;
}

GuildMarkRecord* FindGuildMark(int index) {
  if (index < 0 || index >= kGuildMarkRecords) return nullptr;
  return &GuildMarkTable()[static_cast<std::size_t>(index)];
}

}  // namespace qx::ui

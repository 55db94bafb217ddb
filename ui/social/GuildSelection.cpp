#include "ui/social/GuildSelection.h"

#include <cstring>

namespace qx::ui::social {

GuildSelection& GetGuildSelection() {
  static GuildSelection selection;
  return selection;
}

std::string SelectedGuildMemberName() {
  const GuildSelection& selection = GetGuildSelection();
  if (selection.memberIndex < 0 || selection.memberIndex >= kGuildSelectionMembers) return {};
  const auto& entry = selection.members[static_cast<size_t>(selection.memberIndex)];
  return std::string(entry.data(), strnlen(entry.data(), 10));
}

}  // namespace qx::ui::social

/*
 * Holds the one selection that the guild windows fill and the guild boxes read when they show a
 * name or send a request.
 */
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
  // The kept name wins over the list, so a member list that is refilled while a box is open cannot
  // switch its target.
  if (!selection.boxMemberName.empty()) return selection.boxMemberName;
  const auto& entry = selection.members[static_cast<size_t>(selection.memberIndex)];
  // A name of 10 bytes has no terminator within the limit, so the length is capped.
  return std::string(entry.data(), strnlen(entry.data(), 10));
}

void PickGuildBoxMember(int index, uint8_t status, const std::string& name) {
  GuildSelection& selection = GetGuildSelection();
  const bool listed = index >= 0 && index < kGuildSelectionMembers;
  selection.memberIndex = listed ? index : kGuildSelectionNoMember;
  selection.memberStatus = status;
  selection.boxMemberName = listed ? name.substr(0, 10) : std::string();
}

}  // namespace qx::ui::social

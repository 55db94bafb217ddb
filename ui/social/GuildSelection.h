// What the guild windows pick for the guild boxes: the member entry (index
// into the member list of 80, 80 or more for none) with its office byte, the
// member list's names, the alliance guild picked on the alliance page and the
// four bytes of the relationship offer the question box answers.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace qx::ui::social {

inline constexpr int kGuildSelectionMembers = 80;
inline constexpr int kGuildSelectionEntryBytes = 14;
inline constexpr int kGuildSelectionNoMember = kGuildSelectionMembers;

struct GuildSelection {
  int memberIndex = kGuildSelectionNoMember;  // BoxMemberIndex
  uint8_t memberStatus = 0;  // BoxMemberPosition: the member's position byte
  // Each entry begins with the member's name (up to 10 bytes).
  std::array<std::array<char, kGuildSelectionEntryBytes>, kGuildSelectionMembers> members{};
  // The name of the member a box is about, taken when the box opened (at
  // most 10 characters); empty: the member list's entry is read instead.
  std::string boxMemberName;
  // Up to 8 characters.
  std::string unionGuildName;
  // Relationship type (1 alliance, 2 rivalry), request type, requester key high and low byte.
  std::array<uint8_t, 4> relationOffer{};
};

GuildSelection& GetGuildSelection();

// The picked member's name (at most 10 characters); empty without a member.
std::string SelectedGuildMemberName();
// Picks the member a box is about and keeps its name as it is now; an index
// outside 0..79 picks none, so its box sends nothing.
void PickGuildBoxMember(int index, uint8_t status, const std::string& name);

}  // namespace qx::ui::social

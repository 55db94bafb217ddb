// The party finder as the game server last sent it: its limits (F3 D5
// variant 0x81) and the published parties (variant 0x82); variant 0x83, the
// leader's follow command, goes to the follow of the party leader. The
// party window's search view and the party search window both read it.
#pragma once

#include <array>
#include <cstdint>

namespace qx::ui::party {

inline constexpr int kMaxPartySearchEntries = 40;
inline constexpr int kPartySearchEntryBytes = 37;
inline constexpr int kPartySearchSettingsBytes = 16;
inline constexpr int kPartyFollowCommandBytes = 9;
inline constexpr uint8_t kPartySearchSettingsVariant = 0x81;
inline constexpr uint8_t kPartySearchListVariant = 0x82;
inline constexpr uint8_t kPartyFollowVariant = 0x83;

struct PartySearchSettings {
  int32_t flag = 1;
  int32_t maxLevel = 400;
  int32_t maxReset = 10;
  int32_t maxMasterReset = 5;
  int32_t followAllowed = 1;
  int32_t reserved1 = 3;
  int32_t reserved2 = 1;
  int32_t resumeHelper = 1;
};

struct PartySearchEntry {
  uint32_t partyId = 0;
  std::array<char, 11> leaderName{};
  uint8_t map = 0;
  std::array<uint8_t, 2> extra{};
  uint8_t members = 0;
  uint8_t maxMembers = 0;
  uint8_t hasPassword = 0;
  uint16_t minLevel = 0, maxLevel = 0, minReset = 0, maxReset = 0, minMasterReset = 0, maxMasterReset = 0;
  std::array<uint8_t, 4> flags{};  // guild only, guild or alliance, class only, class mask

  bool Full() const { return members >= maxMembers; }
};

PartySearchSettings& GetPartySearchSettings();
std::array<PartySearchEntry, kMaxPartySearchEntries>& GetPartySearchEntries();
int& PartySearchCount();
// Back to the start values (tests).
void ResetPartySearchState();

// F3 D5 with the whole frame and its size; nothing past the size is read.
void ReceivePartySearch(const uint8_t* packet, int size);

}  // namespace qx::ui::party

/*
 * Decodes the party finder's frames and keeps the last settings and party list for the windows
 * that read them. ReceivePartySearch picks the case by the variant byte, stores settings or
 * entries in the globals here, and passes a follow command on to ReceivePartyFollowCommand. A new
 * list is also copied into social::PartySearchList(), so both copies change together.
 */
#include "ui/party/PartySearchState.h"

#include <algorithm>
#include <cstring>

#include "platform/ClientLogWrite.h"
#include "ui/party/PartyFollow.h"
#include "ui/social/PartyInfoWindow.h"

namespace qx::ui::party {

namespace {

PartySearchSettings g_partySearchSettings;
std::array<PartySearchEntry, kMaxPartySearchEntries> g_partySearchEntries{};
int g_partySearchCount = 0;

// Low byte first: the bytes 0x90 0x01 give 400.
uint16_t PartyU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

// Reads up to p[36], so the caller must have 37 bytes at p. Byte 14, just after the name, is not
// read.
PartySearchEntry ReadPartySearchEntry(const uint8_t* p) {
  PartySearchEntry e;
  e.partyId = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
              static_cast<uint32_t>(p[3]) << 24;
  std::memcpy(e.leaderName.data(), p + 4, 10);
  // The ten name bytes may all be used, so the eleventh is what ends the string.
  e.leaderName[10] = '\0';
  e.map = p[15];
  e.extra = {p[16], p[17]};
  e.members = p[18];
  e.maxMembers = p[19];
  e.hasPassword = p[20];
  e.minLevel = PartyU16(p + 21);
  e.maxLevel = PartyU16(p + 23);
  e.minReset = PartyU16(p + 25);
  e.maxReset = PartyU16(p + 27);
  e.minMasterReset = PartyU16(p + 29);
  e.maxMasterReset = PartyU16(p + 31);
  e.flags = {p[33], p[34], p[35], p[36]};
  return e;
}

// The party window's search view reads the same list in its own form.
void ShowPartySearchListInPartyWindow() {
  std::vector<social::PartySearchEntry>& list = social::PartySearchList();
  list.clear();
  for (int i = 0; i < g_partySearchCount; ++i) {
    const PartySearchEntry& e = g_partySearchEntries[static_cast<size_t>(i)];
    social::PartySearchEntry row;
    row.id = static_cast<int32_t>(e.partyId);
    row.leader = e.leaderName.data();
    row.world = e.map;
    row.members = e.members;
    row.maxMembers = e.maxMembers;
    row.password = e.hasPassword != 0;
    row.minLevel = e.minLevel, row.maxLevel = e.maxLevel, row.minReset = e.minReset, row.maxReset = e.maxReset;
    row.minMasterReset = e.minMasterReset, row.maxMasterReset = e.maxMasterReset;
    // The fourth flag, the class mask, and the extra bytes are not carried into this form.
    row.onlyGuild = e.flags[0] != 0, row.guildAndAlliance = e.flags[1] != 0, row.classRestricted = e.flags[2] != 0;
    list.push_back(row);
  }
}

}  // namespace

PartySearchSettings& GetPartySearchSettings() { return g_partySearchSettings; }
std::array<PartySearchEntry, kMaxPartySearchEntries>& GetPartySearchEntries() { return g_partySearchEntries; }
int& PartySearchCount() { return g_partySearchCount; }

void ResetPartySearchState() {
  g_partySearchSettings = PartySearchSettings{};
  g_partySearchEntries = {};
  g_partySearchCount = 0;
  social::PartySearchList().clear();
}

void ReceivePartySearch(const uint8_t* packet, int size) {
  if (packet == nullptr || size < 5) return;
  // A 0xC1 frame has a one-byte size, which puts the variant at 4; other frames have it at 5. The
  // settings and follow cases read their data from byte 5, the list case its count from byte 6.
  const int variantAt = packet[0] == 0xC1 ? 4 : 5;
  if (size <= variantAt) return;
  switch (packet[variantAt]) {
    case kPartySearchSettingsVariant: {
      // The last field read is byte 15, so 16 bytes are needed; a shorter frame leaves the old
      // settings whole.
      if (size < kPartySearchSettingsBytes) {
        ClientLogWrite("[PARTY] search settings of %d bytes: ignored\r\n", size);
        return;
      }
      PartySearchSettings& s = g_partySearchSettings;
      s.flag = packet[5];
      s.maxLevel = PartyU16(packet + 6);
      s.maxReset = PartyU16(packet + 8);
      s.maxMasterReset = PartyU16(packet + 10);
      s.followAllowed = packet[12];
      s.reserved1 = packet[13];
      s.reserved2 = packet[14];
      s.resumeHelper = packet[15];
      break;
    }
    case kPartySearchListVariant: {
      if (size < 7) return;
      // Only the entries the frame holds are read, whatever the count says.
      const int announced = std::min<int>(packet[6], kMaxPartySearchEntries);
      // Seven header bytes, then whole entries of 37: a 100-byte frame that announces 5 parties
      // gives 93 / 37 = 2.
      const int held = std::min(announced, (size - 7) / kPartySearchEntryBytes);
      for (int i = 0; i < held; ++i)
        g_partySearchEntries[static_cast<size_t>(i)] = ReadPartySearchEntry(packet + 7 + kPartySearchEntryBytes * i);
      // Entries past this count keep their earlier contents, so readers must stop at the count.
      g_partySearchCount = held;
      if (held < announced) ClientLogWrite("[PARTY] search list announces %d parties, the frame holds %d\r\n", announced, held);
      ShowPartySearchListInPartyWindow();
      ClientLogWrite("[PARTY] search list: %d parties\r\n", held);
      break;
    }
    case kPartyFollowVariant:
      if (size < kPartyFollowCommandBytes) return;
      // World, x, y and mode are single bytes, so each is 0 to 255.
      ReceivePartyFollowCommand(packet[5], packet[6], packet[7], packet[8]);
      break;
    default: break;
  }
}

}  // namespace qx::ui::party

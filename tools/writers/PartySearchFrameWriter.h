// The party finder's answers (head F3, sub-code D5: 0x81 the limits, 0x82
// the published parties, 0x83 the leader's follow command) for tests, the
// demo server and the fuzz corpus, and a reader of its requests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/writers/PeerFrameTypes.h"

namespace qx::test {

struct PartySearchSettingsFields {
  uint8_t flag = 1;
  uint16_t maxLevel = 400, maxReset = 10, maxMasterReset = 5;
  uint8_t followAllowed = 1, reserved1 = 3, reserved2 = 1, resumeHelper = 1;
};

struct PartySearchEntryFields {
  uint32_t partyId = 1;
  std::string leader = "Leader";
  uint8_t map = 0;
  uint8_t members = 1, maxMembers = 5;
  uint8_t hasPassword = 0;
  uint16_t minLevel = 0, maxLevel = 400, minReset = 0, maxReset = 10, minMasterReset = 0, maxMasterReset = 5;
  uint8_t guildOnly = 0, guildOrAlliance = 0, classOnly = 0, classMask = 0;
};

// C1, 16 bytes.
Bytes MakePartySearchSettingsFrame(const PartySearchSettingsFields& settings);
// C2; count -1 writes the number of entries given.
Bytes MakePartySearchListFrame(const std::vector<PartySearchEntryFields>& entries, int count = -1);
// C1, 9 bytes.
Bytes MakePartyFollowFrame(uint8_t world, uint8_t x, uint8_t y, uint8_t mode);

// A party finder request as the server reads it ([head, sub-code, action, payload...]).
struct PartySearchRequestFields {
  uint8_t action = 0;
  uint32_t partyId = 0;
  std::string password, name;
  std::vector<uint16_t> ranges;  // the create's six values
  std::vector<uint8_t> conditions;  // the create's four condition bytes
};
bool ReadPartySearchRequest(const Bytes& body, PartySearchRequestFields& out);

}  // namespace qx::test

// The party finder's requests (head F3, the party-search sub-code and an
// action byte): the list of published parties, the publication of the
// hero's party with its conditions, the join of a listed party, and the
// leader's follow call of every member or of one. Each is C1, filtered from
// the sub-code on, plain path. Texts carry at most their width less one
// characters, zero-padded.
#pragma once

#include <cstdint>
#include <string>

namespace qx::network {

inline constexpr size_t kPartySearchPasswordBytes = 16;
inline constexpr size_t kPartySearchNameBytes = 11;

struct PartySearchConditions {
  uint16_t minLevel = 0, maxLevel = 0, minReset = 0, maxReset = 0, minMasterReset = 0, maxMasterReset = 0;
  uint8_t guildOnly = 0, guildOrAlliance = 0, classOnly = 0;
  uint8_t classMask = 0;  // bit j: class j
};

void SendPartySearchList();                                                          // 5 bytes
void SendPartySearchCreate(const std::string& password, const PartySearchConditions& c);  // 37 bytes
void SendPartySearchJoin(uint32_t partyId, const std::string& password);             // 25 bytes
void SendPartyFollowAll();                                                           // 5 bytes
void SendPartyFollowMember(const std::string& name);                                 // 16 bytes

}  // namespace qx::network

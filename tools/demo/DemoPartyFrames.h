// The party answers the demo sends, with each member's life as the server
// holds it: the member list (head 0x42), whose life and maximum life the
// party window shows, and the members' life levels (head 0x44), the tenths
// the party list beside the HUD shows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/writers/PeerFrameTypes.h"

namespace qx::demo {

struct DemoPartyMember {
  std::string name;  // at most 10 bytes
  uint8_t world = 0;
  uint8_t x = 0;
  uint8_t y = 0;
  uint32_t life = 0;
  uint32_t maxLife = 0;
  uint16_t level = 0;
};

// 0x42 (C2): the members in order, numbered from 0 (the first leads); none for an ended party.
test::Bytes MakeDemoPartyListFrame(const std::vector<DemoPartyMember>& members);
// 0x44: each member's life in tenths of its maximum, a living member at least one.
test::Bytes MakeDemoPartyLifeFrame(const std::vector<DemoPartyMember>& members);

}  // namespace qx::demo

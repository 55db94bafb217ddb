// The game server's answers to the kill log's and the character overview's
// look-ups as C2 frames (head 0xF3, sub-codes 0xBE and 0xC3), written field
// by field for tests and the demo server.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qx::test {

struct KillLogFrameOpponent {
  std::string name, guild;
  uint16_t world = 0;
  uint8_t kind = 0;
  uint16_t deaths = 0, kills = 0;
  uint32_t date = 0, time = 0;
};

struct KillLogFrameFight {
  std::string killerName, killerGuild, victimName, victimGuild;
  uint16_t world = 0;
  uint8_t x = 0, y = 0, kind = 0;
  uint32_t date = 0, time = 0;
};

// The counts are those of the lists unless given; the declared size is the
// frame's own.
std::vector<uint8_t> MakeKillLogFrame(uint8_t status, int32_t kills, int32_t deaths,
                                      const std::vector<KillLogFrameOpponent>& opponents,
                                      const std::vector<KillLogFrameFight>& fights, int opponentCount = -1,
                                      int fightCount = -1);

struct OverviewFrameItem {
  uint8_t slot = 0;
  std::array<uint8_t, 12> bytes{};
};

std::vector<uint8_t> MakeCharacterOverviewFrame(uint8_t status, const std::string& name, uint8_t packedClass,
                                                uint16_t level, uint16_t masterLevel, uint32_t resets,
                                                uint32_t grandResets, const std::string& guild,
                                                const std::vector<OverviewFrameItem>& items);

// A frame cut to size bytes with its declared size set to match.
std::vector<uint8_t> CutLongFrame(std::vector<uint8_t> frame, size_t size);

}  // namespace qx::test

// Answers of the game server's newer features for tests, the demo server
// and the fuzz corpus: JSON messages, the notice box, the battle-royale
// state, the warp-chain start, the quest lists and the reset requirements,
// and the world-entry answers built from them.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tools/writers/PeerFrameTypes.h"

namespace qx::test {

// 0xFE/0x00 (C2): the JSON text from byte 5.
Bytes MakeJsonMessageFrame(const std::string& text);

// 0xF3/0xB0 (C2, 1031 bytes): colour mode at 5, line count at 6, the 64-byte
// title at 7 and 80-byte lines from 71 (at most 12 are written).
Bytes MakeNoticeBoxFrame(const std::string& title, const std::vector<std::string>& lines, bool highlightAll,
                         int declaredCount = -1);

// 0xF3/0x40: command and two arguments.
Bytes MakeServerCommandFrame(uint8_t command, uint8_t argument, uint8_t second = 0);

// The 50-byte battle-royale state of 0xF3/0x93, valid as built.
struct BattleRoyaleFields {
  uint8_t version = 2;
  uint8_t stage = 1;
  uint8_t world = 190;
  uint8_t count = 10;
  int32_t sequence = 1;
  float floats[4] = {10.0f, 20.0f, 100.0f, 200.0f};
  uint32_t time = 60000;
  uint16_t remaining = 80;
  uint16_t atStart = 100;
  uint32_t freePoints = 1000;
  uint8_t finalClosing = 0;
  uint16_t players = 50;
  uint16_t bots = 30;
  uint8_t listLength = 2;
  uint8_t first[2] = {1, 2};
  uint8_t second[2] = {3, 4};
};
Bytes MakeBattleRoyaleFrame(const BattleRoyaleFields& fields);

// 0x8E: byte 3 the flag (1), bytes 4-7 the chain's start value.
Bytes MakeWarpChainStartFrame(uint32_t start, uint8_t flag = 1);

// 0xF6/0x1A: count at 4, entries (u32) from 5.
Bytes MakeCurrentQuestListFrame(const std::vector<uint32_t>& entries, int declaredCount = -1);

// The requirements of one reset kind (0x4E/0x39, the reset, or 0x4E/0x3A,
// the master reset); minReset is written by the master kind only, at most
// 10 item pairs are written.
struct ResetInfoFields {
  uint32_t current = 0;
  uint32_t max = 0;
  uint32_t minLevel = 0;
  uint32_t minReset = 0;
  uint32_t reqMoney = 0;
  uint32_t rewardItem = 0;
  uint32_t rewardPoint = 0;
  std::vector<std::pair<uint32_t, uint32_t>> items;  // item index, count
};
// 0x4E/0x39 (112 bytes): current at 8, max 12, minimum level 16, reward
// item 20, reward points 24, zen 28, item indexes from 32, counts from 72.
Bytes MakeResetInfoFrame(const ResetInfoFields& fields);
// 0x4E/0x3A (116 bytes): current at 8, max 12, minimum level 16, minimum
// resets 20, reward item 24, reward points 28, zen 32, item indexes from
// 36, counts from 76.
Bytes MakeMasterResetInfoFrame(const ResetInfoFields& fields);

// What the demo server and the game-server script send after the hero's
// entry frames: the notice box, the warp-chain start, the item permissions
// and the server setting as JSON, and the current quest list.
std::vector<Bytes> MakeWorldEntryFeatureFrames();
// The notice box's title and lines in those frames.
extern const char* const kWorldEntryNoticeTitle;
std::vector<std::string> WorldEntryNoticeLines();
inline constexpr uint32_t kWorldEntryWarpChainStart = 0x5EED1234u;

}  // namespace qx::test

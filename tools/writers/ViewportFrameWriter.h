// Frames of the viewport answers as the game server sends them: player,
// monster, summon, monster-form and preview records, the leave lists and
// the dropped-item and guild records.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/writers/PeerFrames.h"

namespace qx::test {

// An appearance word of a player record: the item type in bits 19..31,
// the level in bits 15..18, the excellent options in bits 9..14 (all ones:
// the slot is empty).
inline constexpr uint32_t kEmptyAppearanceWord = 0xFFFFFFFFu;
inline constexpr uint32_t AppearanceWord(int itemType, int level = 0, int excellent = 0) {
  return static_cast<uint32_t>(itemType) << 19 | static_cast<uint32_t>(level & 15) << 15 |
         static_cast<uint32_t>(excellent & 63) << 9;
}
// The appearance slot of the wings.
inline constexpr int kWingAppearanceSlot = 7;
inline std::array<uint32_t, 13> MakeEmptyAppearance() {
  std::array<uint32_t, 13> words{};
  words.fill(kEmptyAppearanceWord);
  return words;
}

struct ViewportPlayer {
  uint16_t key = 0;
  bool isNew = false;
  uint8_t x = 0, y = 0, tx = 0, ty = 0;
  uint8_t classByte = 0;
  uint8_t pose = 0;
  std::string name;  // at most 10 bytes
  // The 13 appearance slots (weapons, armour parts, wings, helper, extras).
  std::array<uint32_t, 13> appearance = MakeEmptyAppearance();
  uint32_t magicSpeed = 0, attackSpeed = 0;
  uint8_t direction = 1, pkLevel = 0;
  std::vector<uint8_t> buffs;
  int declaredBuffs = -1;  // the count byte; -1 writes buffs.size()
};
struct ViewportMonster {
  uint16_t key = 0;
  bool isNew = false;
  uint16_t type = 0;  // 0..1023
  uint8_t subKind = 0, flag = 0;
  uint8_t x = 0, y = 0, tx = 0, ty = 0;
  uint8_t direction = 1;
  std::vector<uint8_t> buffs;
  int declaredBuffs = -1;
};
struct ViewportSummon {
  uint16_t key = 0;
  bool isNew = false;
  uint16_t type = 0;
  uint8_t x = 0, y = 0, tx = 0, ty = 0;
  uint8_t direction = 1, pkLevel = 0;
  std::string owner;
  std::vector<uint8_t> buffs;
};
struct ViewportForm {
  uint16_t key = 0;
  bool isNew = false;
  uint8_t x = 0, y = 0, tx = 0, ty = 0;
  uint16_t form = 0;
  std::string name;
  uint8_t classByte = 0;
  uint8_t direction = 1, pkLevel = 0;
  std::vector<uint8_t> buffs;
};
struct ViewportItem {
  uint16_t key = 0;  // bit 15: just dropped
  uint8_t x = 0, y = 0;
  std::vector<uint8_t> itemBytes;  // 12 bytes (padded with zeros)
};
struct ViewportGuild {
  uint32_t number = 0;
  uint8_t status = 0, type = 0, relation = 0;
  uint16_t key = 0;
};

// Create answers: count at byte 4 (declaredCount when not -1), records from byte 5;
// C2 frames with c2. A count or frame size beyond its field throws
// std::length_error (as MakeC1Frame does): split long lists over frames.
Bytes MakePlayerViewport(const std::vector<ViewportPlayer>& records, bool c2 = false, int declaredCount = -1);
Bytes MakeMonsterViewport(const std::vector<ViewportMonster>& records, bool c2 = false, int declaredCount = -1);
Bytes MakeSummonViewport(const std::vector<ViewportSummon>& records);
Bytes MakeTransformViewport(const std::vector<ViewportForm>& records);
// 0x14 (C1): count at byte 3, keys from byte 4.
Bytes MakeDeleteCharacterViewport(const std::vector<uint16_t>& keys, int declaredCount = -1);
Bytes MakeItemViewport(const std::vector<ViewportItem>& records, int declaredCount = -1);
// 0x21: count at byte 4, keys from byte 5.
Bytes MakeDeleteItemViewport(const std::vector<uint16_t>& keys, int declaredCount = -1);
Bytes MakeGuildViewport(const std::vector<ViewportGuild>& records, int declaredCount = -1);

}  // namespace qx::test

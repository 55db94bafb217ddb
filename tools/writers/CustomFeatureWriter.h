// Data/Engine/npc247.json of the sample folder and the fuzz corpus, and the
// frames of the server-fed custom features: item-link announcements and
// announced-item lists (head 0xD7).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/writers/ItemAnswerWriter.h"
#include "tools/writers/PeerFrameTypes.h"

namespace qx::test {

// The demo world's NPC 247 up left of the hero on the screen, three cells
// south of the vault keeper where nobody stands in front of her, dressed by
// the sample's file: a name, the sample armour and boots, a sword and the
// sample wings.
inline constexpr int kSampleNpc247World = 1;  // the demo server's join world
inline constexpr int kSampleNpc247X = 125;
inline constexpr int kSampleNpc247Y = 122;
inline constexpr const char* kSampleNpc247Name = "Guardiã Aurora";
std::string SampleNpc247Json();
void WriteSampleNpc247Json(const std::filesystem::path& root);

// 0xD7/0x71, 87 bytes: the player's name (10 bytes), the chat text (59) and the item.
Bytes MakeItemLinkAnnouncement(const std::string& name, const std::string& text, const ItemBytes12& item);
// 0xD7/0x73, 208 bytes: the player's name, the count byte and up to 16 items.
Bytes MakeAnnouncedItemsList(const std::string& name, int count, const std::vector<ItemBytes12>& items);

// The announcement the demo server sends after the world entry: a player of
// the valley shows an excellent sword, with the chat line it goes with. The
// sword's socket bytes hold the tiers of its two excellent options, which its
// tooltip shows under the demo's option tier scheme.
inline constexpr const char* kDemoAnnouncerName = "Bardo";
inline constexpr const char* kDemoAnnouncedText = "[Espada curta] quem da mais?";
ItemBytes12 DemoAnnouncedItem();
// The chat line of the hero's own announcements in the demo.
inline constexpr const char* kDemoHeroAnnouncedText = "[Meu item] vejam so!";

// The demo's mount: the sample inventory's bag item at wire position
// kDemoMountPosition, in use from the world entry with the hero dismounted,
// so Ctrl+Z mounts it.
inline constexpr int kDemoMountType = 13 * 512 + 2;
inline constexpr uint8_t kDemoMountPosition = 61;
// 0xF3/0xCC, 8 bytes: mount and crow positions (255 none), result code, dismounted flag.
Bytes MakeMountStateFrame(uint8_t mountPosition, uint8_t crowPosition, uint8_t code, bool dismounted);
// 0xF3/0xCA and 0xF3/0xCB: another character's mount (65535 none) and crow.
Bytes MakeOtherMountFrame(uint16_t key, uint16_t mountType, uint8_t excellent, bool summon);
Bytes MakeOtherCrowFrame(uint16_t key, bool on);
// 0xF3/0x9F (C2): result, slot, zen cost, the skin item and the account's skin types.
Bytes MakeItemSkinResult(uint8_t code, uint8_t slot, int32_t cost, const ItemBytes12& item,
                         const std::vector<uint16_t>& types, int declaredTypes = -1);

}  // namespace qx::test

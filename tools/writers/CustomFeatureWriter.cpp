/*
 * Builds sample and demo input for the custom features: a JSON text for NPC 247, and network
 * frames. Each frame function lays out the bytes after the head, sub-code first, and MakeC1Frame
 * or MakeC2Frame turns them into a frame. No state is shared, so call order is free. Byte order
 * differs: mount and crow frames send a 16-bit value high byte first, the item skin result low
 * byte first.
 */
#include "tools/writers/CustomFeatureWriter.h"

#include <algorithm>

#include "tools/writers/ByteWriter.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/PeerFrames.h"

namespace qx::test {

std::string SampleNpc247Json() {
  // The // line and the commas before closing brackets are outside strict JSON, so a reader must
  // accept both. The name is inserted unescaped, so it must hold no quote or backslash.
  return std::string(R"({
  // The valley's guardian south of the vault keeper; every other NPC 247 keeps its default look.
  "configs": [
    {
      "map": )") + std::to_string(kSampleNpc247World) + R"(, "x": )" + std::to_string(kSampleNpc247X) + R"(, "y": )" + std::to_string(kSampleNpc247Y) + R"(,
      "name": ")" + kSampleNpc247Name + R"(",
      "class": 0,
      "armor": {"type": 8, "index": 2, "level": 7},
      "boots": {"type": 11, "index": 2},
      "weapon_right": {"type": 0, "index": 1, "level": 3, "excellent": 1},
      "wing": {"type": 12, "index": 0},
      "pet": null,
    },
  ]
}
)";
}

void WriteSampleNpc247Json(const std::filesystem::path& root) {
  const std::string json = SampleNpc247Json();
  WriteFileUnder(root, "Data/Engine/npc247.json", std::vector<uint8_t>(json.begin(), json.end()));
}

Bytes MakeItemLinkAnnouncement(const std::string& name, const std::string& text, const ItemBytes12& item) {
  Bytes data(84, 0);  // from byte 3 of the frame
  data[0] = 0x71;
  PutFixedText(data, 1, name, 10);
  PutFixedText(data, 12, text, 59);
  std::copy(item.begin(), item.end(), data.begin() + 72);
  return MakeC1Frame(0xD7, data);
}

Bytes MakeAnnouncedItemsList(const std::string& name, int count, const std::vector<ItemBytes12>& items) {
  // 13 bytes up to and including the count, then 16 slots of 12 bytes; slots without an item stay
  // zero.
  Bytes data(205, 0);
  data[0] = 0x73;
  PutFixedText(data, 1, name, 10);
  // The count is written as given, cut to a byte, and may differ from the number of items copied
  // below.
  data[12] = static_cast<uint8_t>(count);
  for (size_t i = 0; i < items.size() && i < 16; ++i)
    std::copy(items[i].begin(), items[i].end(), data.begin() + 13 + static_cast<std::ptrdiff_t>(12 * i));
  return MakeC1Frame(0xD7, data);
}

ItemBytes12 DemoAnnouncedItem() {
  // Two excellent options with their tiers in a tier record: option 0 tier 3,
  // option 1 tier 2, grade 3, and the seeds 42 and 87 of the stat bonuses.
  ItemBytes12 item = MakeItemBytes(0 * 512 + 1, 9 << 3, 30, 0x03);
  // Two bits per option from the lowest up: 11 is tier 3 for option 0, 10 is tier 2 for option 1.
  item[7] = 0b00001011;
  item[8] = 0x80 | 3 << 4;
  item[9] = 42;
  item[10] = 255;
  item[11] = 87;
  return item;
}

Bytes MakeMountStateFrame(uint8_t mountPosition, uint8_t crowPosition, uint8_t code, bool dismounted) {
  return MakeC1Frame(0xF3, {0xCC, mountPosition, crowPosition, code, static_cast<uint8_t>(dismounted ? 1 : 0)});
}

Bytes MakeOtherMountFrame(uint16_t key, uint16_t mountType, uint8_t excellent, bool summon) {
  return MakeC1Frame(0xF3, {0xCA, static_cast<uint8_t>(key >> 8), static_cast<uint8_t>(key), static_cast<uint8_t>(mountType >> 8),
                            static_cast<uint8_t>(mountType), excellent, static_cast<uint8_t>(summon ? 1 : 0)});
}

Bytes MakeOtherCrowFrame(uint16_t key, bool on) {
  return MakeC1Frame(0xF3, {0xCB, static_cast<uint8_t>(key >> 8), static_cast<uint8_t>(key), static_cast<uint8_t>(on ? 1 : 0)});
}

Bytes MakeItemSkinResult(uint8_t code, uint8_t slot, int32_t cost, const ItemBytes12& item,
                         const std::vector<uint16_t>& types, int declaredTypes) {
  Bytes data = {0x9F, code, slot};
  const uint32_t raw = static_cast<uint32_t>(cost);
  // Low byte first: a cost of 1000 (0x3E8) becomes E8 03 00 00.
  for (int shift = 0; shift < 32; shift += 8) data.push_back(static_cast<uint8_t>(raw >> shift));
  data.insert(data.end(), item.begin(), item.end());
  // A declaredTypes of zero or more replaces the real count, so the frame can claim a different
  // number of types than it carries.
  const uint16_t count = static_cast<uint16_t>(declaredTypes >= 0 ? declaredTypes : static_cast<int>(types.size()));
  data.push_back(static_cast<uint8_t>(count));
  data.push_back(static_cast<uint8_t>(count >> 8));
  for (uint16_t type : types) {
    data.push_back(static_cast<uint8_t>(type));
    data.push_back(static_cast<uint8_t>(type >> 8));
  }
  return MakeC2Frame(0xF3, data);
}

}  // namespace qx::test

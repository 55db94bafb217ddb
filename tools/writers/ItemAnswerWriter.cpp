#include "tools/writers/ItemAnswerWriter.h"
#include "tools/writers/PeerFrames.h"

namespace qx::test {

namespace {

void PutBigEndian16(Bytes& out, uint16_t value) {
  out.push_back(static_cast<uint8_t>(value >> 8));
  out.push_back(static_cast<uint8_t>(value));
}

void PutItem(Bytes& out, const ItemBytes12& item) { out.insert(out.end(), item.begin(), item.end()); }

}  // namespace

int ItemTypeOfBytes(const ItemBytes12& item) { return item[0] | ((item[3] & 0x80) << 1) | ((item[5] >> 4) << 9); }

ItemBytes12 MakeItemBytes(int type, uint8_t levelByte, uint8_t durability, uint8_t excellent, uint8_t ancient,
                          uint8_t byte6) {
  ItemBytes12 b{};
  const int index = type & 0x1FF;
  b[0] = static_cast<uint8_t>(index & 0xFF);
  b[1] = levelByte;
  b[2] = durability;
  b[3] = static_cast<uint8_t>((excellent & 0x7F) | (index >= 256 ? 0x80 : 0));
  b[4] = ancient;
  b[5] = static_cast<uint8_t>(((type >> 9) & 0x0F) << 4);
  b[6] = byte6;
  // No sockets: the first socket byte already ends the list.
  for (size_t i = 7; i < b.size(); ++i) b[i] = 0xFF;
  return b;
}

ItemBytes12 MakeMoneyItemBytes(uint32_t amount) {
  return MakeItemBytes(14 * 512 + 15, static_cast<uint8_t>(amount >> 16), static_cast<uint8_t>(amount >> 8), 0,
                       static_cast<uint8_t>(amount), static_cast<uint8_t>(amount >> 24));
}

Bytes MakeInventoryList(const std::vector<InventoryRecord>& records, int declaredCount) {
  Bytes data;
  data.push_back(0x10);
  data.push_back(static_cast<uint8_t>(declaredCount >= 0 ? declaredCount : static_cast<int>(records.size())));
  for (const InventoryRecord& record : records) {
    PutBigEndian16(data, record.position);
    PutItem(data, record.item);
  }
  return MakeC2Frame(0xF3, data);
}

Bytes MakeGetItemAnswer(uint8_t result, const ItemBytes12& item) {
  Bytes data{result};
  PutItem(data, item);
  return MakeC1Frame(0x22, data);
}

Bytes MakeMoneyPickUpAnswer(uint64_t money) {
  Bytes data{0xFE};
  const uint32_t low = static_cast<uint32_t>(money);
  const uint32_t high = static_cast<uint32_t>(money >> 32);
  for (uint32_t half : {low, high})
    for (int shift = 24; shift >= 0; shift -= 8) data.push_back(static_cast<uint8_t>(half >> shift));
  data.resize(13, 0);
  return MakeC1Frame(0x22, data);
}

Bytes MakeDropAnswer(uint8_t result, uint16_t position) {
  Bytes data{result};
  PutBigEndian16(data, position);
  return MakeC1Frame(0x23, data);
}

Bytes MakeItemMoveAnswer(uint8_t kind, uint16_t target, const ItemBytes12& item) {
  Bytes data{kind};
  PutBigEndian16(data, target);
  PutItem(data, item);
  return MakeC1Frame(0x24, data);
}

Bytes MakeDeleteInventoryAnswer(uint8_t flag, uint16_t position) {
  Bytes data{flag};
  PutBigEndian16(data, position);
  return MakeC1Frame(0x28, data);
}

Bytes MakeDurabilityAnswer(uint16_t position, uint8_t durability, uint8_t flag) {
  Bytes data;
  PutBigEndian16(data, position);
  data.push_back(durability);
  data.push_back(flag);
  return MakeC1Frame(0x2A, data);
}

Bytes MakeEquipmentChangeAnswer(uint16_t key, uint16_t slot, const ItemBytes12& item) {
  Bytes data;
  PutBigEndian16(data, key);
  PutBigEndian16(data, slot);
  PutItem(data, item);
  return MakeC1Frame(0x25, data);
}

Bytes MakeItemEffectTimeAnswer(uint8_t kind, uint16_t seconds) {
  return MakeC1Frame(0x29, {kind, static_cast<uint8_t>(seconds), static_cast<uint8_t>(seconds >> 8)});
}

Bytes MakeStatItemAnswer(uint8_t type, uint16_t amount, uint8_t kind, uint16_t counter, uint32_t points,
                         const std::array<uint32_t, 5>& statistics) {
  Bytes data(33, 0);  // bytes 3..35
  const auto put32 = [&](size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) data[at - 3 + static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (8 * i));
  };
  data[0] = type;
  data[1] = static_cast<uint8_t>(amount);
  data[2] = static_cast<uint8_t>(amount >> 8);
  data[3] = kind;
  data[5] = static_cast<uint8_t>(counter);
  data[6] = static_cast<uint8_t>(counter >> 8);
  put32(12, points);
  for (size_t i = 0; i < 5; ++i) put32(16 + 4 * i, statistics[i]);
  return MakeC1Frame(0x2C, data);
}

Bytes MakeRepairAnswer(uint8_t result, uint64_t money) {
  Bytes data(13, 0);  // bytes 3..15
  data[0] = result;
  for (int i = 0; i < 8; ++i) data[5 + static_cast<size_t>(i)] = static_cast<uint8_t>(money >> (8 * i));
  return MakeC1Frame(0x34, data);
}

std::vector<InventoryRecord> SampleBowHeroInventory() {
  return {
      {0, MakeItemBytes(4 * 512 + 0, 0x80, 40)},  // a short bow with its skill
      {1, MakeItemBytes(4 * 512 + 15, 0, 255)},  // a full quiver of arrows
      // the leather of the sample set the sword hero wears, so the valley's
      // javelins take from her what they take from him (SampleMonsterBlow)
      {3, MakeItemBytes(8 * 512 + 2, 0, 40, 0, 0x05)},
      {6, MakeItemBytes(11 * 512 + 2, 0, 25)},   // boots
      {7, MakeItemBytes(12 * 512 + 0, 0, 255)},  // wings
      {22, MakeItemBytes(14 * 512 + 0, 0, 12)},  // a pile of 12 healing potions
  };
}

std::vector<InventoryRecord> SampleSpellHeroInventory() {
  std::vector<InventoryRecord> records = SampleHeroInventory();
  for (InventoryRecord& record : records)
    if (record.position == 0) record.item = MakeItemBytes(5 * 512 + 0, 0, 30);  // a staff in the right hand
  return records;
}

std::vector<InventoryRecord> SampleHeroInventory() {
  std::vector<InventoryRecord> records = {
      // A sword at +3 with its skill in the right hand, refined with harmony
      // option 7 (skill damage) at harmony level 3.
      {0, MakeItemBytes(0 * 512 + 1, 0x80 | 3 << 3, 30, 0, 0, 7 << 4 | 3)},
      {3, MakeItemBytes(8 * 512 + 2, 0, 40, 0, 0x05)}, // armour, a piece of the sample set
      {6, MakeItemBytes(11 * 512 + 2, 0, 25)},         // boots
      {7, MakeItemBytes(12 * 512 + 0, 0, 255)},        // wings, whose glows the wing effect file sets
      {8, MakeItemBytes(13 * 512 + 0, 0, 255)},        // the escort pet in the pet slot
      {22, MakeItemBytes(14 * 512 + 0, 0, 12)},        // a pile of 12 healing potions
      {23, MakeItemBytes(14 * 512 + 13, 0, 5)},        // a pile of 5 jewels
      {26, MakeItemBytes(14 * 512 + 4, 0, 8)},         // a pile of 8 mana potions
      {30, MakeItemBytes(6 * 512 + 4, 1 << 3, 50)},    // a shield at +1
      {61, MakeItemBytes(13 * 512 + 2, 0, 255)},       // the mount the demo server puts in use
      {kSampleEarringPosition, MakeItemBytes(kSampleEarringItemType, 0, 255)},  // an earring, drawn in its own passes
      {kSampleTogglePosition, MakeItemBytes(kSampleToggleItemType, 0, kToggleSwitchedOn)},  // a toggle item, switched on
      {86, MakeItemBytes(14 * 512 + 0, 0, 3)},         // potions in the first extension grid
      {214, MakeItemBytes(12 * 512 + 15, 0, 1)},       // one item on sale in the own shop
  };
  // Ten loose jewels along the bottom of the main grid, for the jewel mixer's bundle of ten.
  for (uint16_t position = 76; position < 86; ++position) records.push_back({position, MakeItemBytes(14 * 512 + 13, 0, 1)});
  // Twenty loose jewels of the second kind after the potions of the first
  // extension grid, for the jewel mixer's bundle of twenty.
  for (uint16_t position = 87; position < 107; ++position)
    records.push_back({position, MakeItemBytes(kSampleSoulJewelItemType, 0, 1)});
  return records;
}

}  // namespace qx::test

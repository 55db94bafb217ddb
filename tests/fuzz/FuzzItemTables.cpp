// The item data readers: the first byte picks the reader, the rest is its
// file or section. Item tables (raw, and sealed with the right checksum so
// the records are decoded), wing and jewel pack sections, the wing text
// file, the socket option file, the add-option file and item bytes through
// the parser and the windows' item manager. None may crash, read past its
// input or keep more than its input holds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/DataFileHelpers.h"
#include "platform/ByteReader.h"
#include "tests/fuzz/FuzzTarget.h"
#include "world/ItemWings.h"
#include "world/JewelOfAction.h"
#include "world/character/ItemAttributes.h"
#include "world/items/ItemAddOptionInfo.h"
#include "world/items/ItemBytes.h"
#include "world/items/NewUIItemMng.h"
#include "world/items/RecordTableReader.h"
#include "world/items/SocketItemMgr.h"

namespace {

using namespace qx::world;

// The reader and the checksum made in `ItemTable` must use the same key, or the sealed table
// wouldn't match.
constexpr uint16_t kItemTableKey = 0x5A17;

void ItemTable(const uint8_t* data, size_t size) {
  std::vector<uint8_t> records;
  const int count = ParseRecordTable(data, size, "fuzz", records, kItemTypes, kItemAttributeRecordSize, true);
  // Holds for refused input too: the count may not be negative and must agree with the bytes kept.
  if (count < 0 || records.size() != static_cast<size_t>(count) * kItemAttributeRecordSize) std::abort();
  // Sealed: whole records and the checksum they need, so every record decodes.
  const size_t whole = size / kItemAttributeRecordSize * kItemAttributeRecordSize;
  // Input shorter than one record ends here, so neither of the later parses runs.
  if (whole == 0) return;
  std::vector<uint8_t> sealed(data, data + whole);
  const uint32_t check = qx::client::ComputeDataChecksum(sealed.data(), sealed.size(), kItemTableKey);
  // The checksum follows the records lowest byte first: 0x11223344 is stored as 44 33 22 11.
  for (int i = 0; i < 4; ++i) sealed.push_back(static_cast<uint8_t>(check >> (8 * i)));
  const int sealedCount =
      ParseRecordTable(sealed.data(), sealed.size(), "fuzz", records, kItemTypes, kItemAttributeRecordSize, true);
  // A negative count turns into a huge number in the cast, so it fails here as well.
  if (static_cast<size_t>(sealedCount) != whole / kItemAttributeRecordSize) std::abort();
  for (int i = 0; i < sealedCount; ++i) {
    ITEM_ATTRIBUTE a;
    ReadItemAttributeRecord(records.data() + static_cast<size_t>(i) * kItemAttributeRecordSize, a);
    // A zero in the last byte means a name that fills its array still ends inside it.
    if (a.Name[sizeof(a.Name) - 1] != '\0') std::abort();
  }
  // The count read from the file's start.
  ParseRecordTable(data, size, "fuzz", records, 0, 124, false);
}

void WingSection(const uint8_t* data, size_t size) {
  qx::client::ByteReader reader(data, size);
  CGMItemWings& wings = CGMItemWings::GetInstance();
  if (wings.Load(reader) && wings.EntryCount() > size / CustomWingEntry::kSize + 46) std::abort();
  // The instance is shared between runs, so it's emptied even after a refused load.
  wings.ClearWings();
}

void WingText(const uint8_t* data, size_t size) {
  std::vector<CustomWingLine> lines;
  const bool ok = ParseCustomWingText(std::string(reinterpret_cast<const char*>(data), size), lines);
  // A refused text must leave no half-read lines behind.
  if (!ok && !lines.empty()) std::abort();
  if (lines.size() > 256) std::abort();
  for (const CustomWingLine& line : lines)
    if (line.name.size() > 31 || line.group > 15 || line.index > 511 || line.values[19] > 2) std::abort();
}

void JewelSection(const uint8_t* data, size_t size) {
  qx::client::ByteReader reader(data, size);
  CGMJewelOfAction& jewels = CGMJewelOfAction::GetInstance();
  if (jewels.LoadRules(reader)) {
    if (jewels.Rules().size() > size / JewelRule::kSize + 1) std::abort();
    qx::assets::ITEM target;
    // Type and level come from the size and first byte, so the same input gives the same target;
    // the type stays within 0 to 8191.
    target.Type = static_cast<int16_t>(size % 8192);
    target.Level = size > 0 ? data[0] : 0;
    for (const JewelRule& rule : jewels.Rules()) (void)jewels.CanApply(rule.jewelType, &target);
  }
  jewels.ClearJewels();
}

void SocketFile(const uint8_t* data, size_t size) {
  static CSocketItemMgr sockets;
  std::vector<uint8_t> file(data, data + size);
  // Cut or padded with zeros to the exact file size, so the parse has to accept any content.
  file.resize(kSocketFileSize, 0);
  if (!sockets.ParseSocketOptionFile(file.data(), file.size())) std::abort();
  if (sockets.SetOptionCount() < 0 || sockets.SetOptionCount() > kSocketRecords) std::abort();
  qx::assets::ITEM item;
  // The bytes that began the file also fill the sockets; with fewer than five, the remaining
  // sockets keep the values a new `ITEM` has.
  for (int i = 0; i < 5 && i < static_cast<int>(size); ++i) {
    item.SocketOption[i] = data[i];
    // Levels run from 1 to 6: byte 49 gives 1, 50 gives 2 and 255 gives 6.
    item.SocketLevel[i] = static_cast<uint8_t>(data[i] / 50 + 1);
  }
  item.SocketCount = 5;
  item.SocketBonus = size > 5 ? data[5] : 255;
  sockets.RunSummarySteps(&item, 1);
  for (int n = 0; n < 51; ++n) (void)sockets.FormatSocketOptionText(n, n % 7);
}

void AddOptionFile(const uint8_t* data, size_t size) {
  static ItemAddOptioninfo info;
  info.Parse(data, size);
  std::vector<std::string> texts;
  // Asked for whether or not the parse took the file, and for any type two texts of at most 99
  // bytes must come back.
  info.GetOptionTexts(texts, static_cast<int>(size % 8192));
  if (texts.size() != 2 || texts[0].size() > 99 || texts[1].size() > 99) std::abort();
}

void ItemBytesInput(const uint8_t* data, size_t size) {
  qx::assets::ITEM item;
  const bool parsed = ParseItemBytes(data, size, item);
  // A refusal has to show in the item itself, as type -1.
  if (!parsed && item.Type != -1) std::abort();
  if (item.SocketCount > 5 || item.SpecialNum > qx::assets::kItemSpecialOptions) std::abort();
  static CNewUIItemMng items;
  // `CreateItem` is given no length, so the 12 bytes must be known to exist before the call.
  if (size >= 12) {
    qx::assets::ITEM* created = items.CreateItem(data);
    // A new item starts with one reference, so the single release below must bring the manager's
    // count back to 0. The manager is static, and a leftover would carry into later runs.
    if (created == nullptr || created->RefCount != 1) std::abort();
    items.ReleaseItem(created);
    if (items.Count() != 0) std::abort();
  }
}

}  // namespace

QX_FUZZ_TARGET(FuzzItemTables)(const uint8_t* data, size_t size) {
  // Mask and key are set before a reader is picked, because the table reader depends on them.
  qx::client::SetXorMask3({0x5E, 0xA3, 0x17});
  SetItemTableKey(kItemTableKey);
  // An empty input has no byte to pick a reader with.
  if (size == 0) return 0;
  const uint8_t* body = data + 1;
  const size_t rest = size - 1;
  // A first byte of 9 gives 2, the wing text. The body may be empty, so each reader has to cope
  // with a size of 0.
  switch (data[0] % 7) {
    case 0: ItemTable(body, rest); break;
    case 1: WingSection(body, rest); break;
    case 2: WingText(body, rest); break;
    case 3: JewelSection(body, rest); break;
    case 4: SocketFile(body, rest); break;
    case 5: AddOptionFile(body, rest); break;
    default: ItemBytesInput(body, rest); break;
  }
  return 0;
}

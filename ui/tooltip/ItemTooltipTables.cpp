/*
 * Decodes the three fixed-size record tables of the item tooltip into vectors and finds entries in
 * them by id. LoadItemTooltipTables reads items, texts and levels in that order and stops at the
 * first failure, so the tables read before it stay filled in out. ReadTable does the shared work
 * and hands each record to the decoder of its kind. The earring defaults come last and take their
 * names from the item attributes, which must be loaded by then.
 */
#include "ui/tooltip/ItemTooltipTables.h"

#include <cstring>

#include "assets/GameDataTables.h"
#include "platform/ClientLogWrite.h"
#include "world/character/ItemAttributes.h"
#include "world/items/RecordTableReader.h"

namespace qx::ui {

namespace {

// Low byte first: the bytes 0x34 0x12 give 0x1234.
uint16_t U16(const uint8_t* b) { return static_cast<uint16_t>(b[0] | b[1] << 8); }

// A zero-terminated text of a field: an unterminated one keeps size - 1 bytes.
std::string Name(const uint8_t* b, size_t size) {
  return std::string(reinterpret_cast<const char*>(b), strnlen(reinterpret_cast<const char*>(b), size - 1));
}

// The id is read as signed, so the stored bytes 0xFF 0xFF become -1, which is no text.
TooltipTextRef Ref(const uint8_t* b) {
  return {static_cast<int16_t>(U16(b)), b[2], b[3]};
}

template <typename Entry, typename Reader>
bool ReadTable(const std::string& path, int expected, size_t size, Reader read, std::vector<Entry>& out,
               bool exact) {
  std::vector<uint8_t> records;
  const int count = world::ReadRecordTable(path, records, expected, size, true);
  if (count == 0) return false;
  if (exact && count != expected) {
    ClientLogWrite("[ItemTooltip] %s holds %d records, not %d\r\n", path.c_str(), count, expected);
    assets::ReportDataTableCorrupt(path);
    return false;
  }
  out.clear();
  out.reserve(static_cast<size_t>(count));
  // Record i starts at i × size; the decoders use fixed offsets and check no length, so size must
  // be the one their layout was written for.
  for (int i = 0; i < count; ++i) out.push_back(read(records.data() + static_cast<size_t>(i) * size));
  return true;
}

void DefaultEarrings(std::vector<ItemTooltipEntry>& items) {
  // The loop below uses the type as the position in the table, which holds only for the full table
  // of 8192 entries.
  if (items.size() != static_cast<size_t>(kItemTooltipRecords)) return;
  for (int type = kFirstEarringType; type <= kLastEarringType; ++type) {
    ItemTooltipEntry& e = items[static_cast<size_t>(type)];
    if (!e.name.empty() && e.Type() == type) continue;
    e = ItemTooltipEntry{};
    // The inverse of Type(): 6593 gives group 12 and index 449, as 12 × 512 + 449 = 6593.
    e.group = static_cast<uint16_t>(type >> 9);
    e.index = static_cast<uint16_t>(type & 511);
    e.nameColor = 1;
    e.nameBold = 1;
    e.showLevel = 1;
    // Without a level base no per-level entry is looked up, so the name set below is the one
    // shown.
    e.levelBase = -1;
    const char* name = world::CGMItemMng::GetInstance().GetItemAttribute(type).Name;
    e.name = std::string(name, strnlen(name, 63));
  }
}

}  // namespace

ItemTooltipEntry ReadItemTooltipEntry(const uint8_t* r) {
  ItemTooltipEntry e;
  e.group = U16(r);
  e.index = U16(r + 2);
  e.name = Name(r + 4, 64);
  e.nameColor = r[68];
  e.nameBold = r[69];
  e.noShopPrice = r[70];
  e.showLevel = r[72];
  e.levelBase = static_cast<int16_t>(U16(r + 74));
  // Twelve references of 4 bytes from offset 76 end at 124, the record's size.
  for (size_t i = 0; i < e.lines.size(); ++i) e.lines[i] = Ref(r + 76 + 4 * i);
  return e;
}

ItemLevelTooltipEntry ReadItemLevelTooltipEntry(const uint8_t* r) {
  ItemLevelTooltipEntry e;
  e.id = U16(r);
  e.name = Name(r + 2, 64);
  e.nameColor = r[66];
  e.nameBold = r[67];
  for (size_t i = 0; i < e.lines.size(); ++i) e.lines[i] = Ref(r + 70 + 4 * i);
  return e;
}

ItemTooltipTextEntry ReadItemTooltipTextEntry(const uint8_t* r) {
  ItemTooltipTextEntry e;
  e.id = U16(r);
  e.text = Name(r + 2, 256);
  e.kind = U16(r + 258);
  return e;
}

// Compares the type each entry states, not its position; with duplicates the first one wins.
const ItemTooltipEntry* ItemTooltipTables::FindItem(int type) const {
  for (const ItemTooltipEntry& e : items)
    if (e.Type() == type) return &e;
  return nullptr;
}

const ItemLevelTooltipEntry* ItemTooltipTables::FindLevel(int id) const {
  for (const ItemLevelTooltipEntry& e : levels)
    if (e.id == id) return &e;
  return nullptr;
}

const ItemTooltipTextEntry* ItemTooltipTables::FindText(int id) const {
  if (id < 0) return nullptr;
  for (const ItemTooltipTextEntry& e : texts)
    if (e.id == id) return &e;
  return nullptr;
}

bool LoadItemTooltipTables(const std::string& languageCode, ItemTooltipTables& out) {
  const std::string folder = "Data\\Local\\" + languageCode + "\\";
  if (!ReadTable(folder + "itemtooltip.bmd", kItemTooltipRecords, kItemTooltipRecordSize, &ReadItemTooltipEntry,
                 out.items, true))
    return false;
  if (!ReadTable(folder + "ItemTooltipText.bmd", kItemTooltipTextRecords, kItemTooltipTextRecordSize,
                 &ReadItemTooltipTextEntry, out.texts, false))
    return false;
  if (!ReadTable(folder + "ItemLevelTooltip.bmd", kItemLevelTooltipRecords, kItemLevelTooltipRecordSize,
                 &ReadItemLevelTooltipEntry, out.levels, false))
    return false;
  DefaultEarrings(out.items);
  return true;
}

}  // namespace qx::ui

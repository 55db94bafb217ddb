// The three tables of the item tooltip, read from the language folder:
// one entry per item type (name, colours, description references), the
// per-level names and references, and the description texts with their
// value kinds. Each is a scrambled record table with the item family's
// checksum.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qx::ui {

struct TooltipTextRef {
  int16_t id = -1;  // -1 none
  uint8_t color = 0;
  uint8_t bold = 0;
};

struct ItemTooltipEntry {
  uint16_t group = 0;
  uint16_t index = 0;
  std::string name;
  uint8_t nameColor = 0;
  uint8_t nameBold = 0;
  uint8_t noShopPrice = 0;
  uint8_t showLevel = 0;
  int16_t levelBase = -1;
  std::array<TooltipTextRef, 12> lines{};
  int Type() const { return group * 512 + index; }
};

struct ItemLevelTooltipEntry {
  uint16_t id = 0;
  std::string name;
  uint8_t nameColor = 0;
  uint8_t nameBold = 0;
  std::array<TooltipTextRef, 8> lines{};
};

struct ItemTooltipTextEntry {
  uint16_t id = 0;
  std::string text;
  uint16_t kind = 0;
};

inline constexpr int kFirstEarringType = 6593;
inline constexpr int kLastEarringType = 6608;

inline constexpr size_t kItemTooltipRecordSize = 124;
inline constexpr int kItemTooltipRecords = 8192;
inline constexpr size_t kItemLevelTooltipRecordSize = 102;
inline constexpr int kItemLevelTooltipRecords = 128;
inline constexpr size_t kItemTooltipTextRecordSize = 260;
inline constexpr int kItemTooltipTextRecords = 2048;

// Decode one descrambled record field by field.
ItemTooltipEntry ReadItemTooltipEntry(const uint8_t* record);
ItemLevelTooltipEntry ReadItemLevelTooltipEntry(const uint8_t* record);
ItemTooltipTextEntry ReadItemTooltipTextEntry(const uint8_t* record);

struct ItemTooltipTables {
  std::vector<ItemTooltipEntry> items;
  std::vector<ItemTooltipTextEntry> texts;
  std::vector<ItemLevelTooltipEntry> levels;

  // Linear, first match; null when none.
  const ItemTooltipEntry* FindItem(int type) const;
  const ItemLevelTooltipEntry* FindLevel(int id) const;
  const ItemTooltipTextEntry* FindText(int id) const;
};

// Reads the three tables of the language folder ("Data\Local\<code>\...").
// A table that cannot be read or verified, or an item table of any other
// count than 8192, logs a line naming it and asks the client to quit with
// the start-up failure code; false then. The earring entries that do not
// describe their own type get the defaults from the item table.
bool LoadItemTooltipTables(const std::string& languageCode, ItemTooltipTables& out);

}  // namespace qx::ui

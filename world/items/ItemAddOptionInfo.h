// The item add options: per item type up to two fixed options and a duration,
// read from Data\Local\ItemAddOption.bmd (one 16-byte record per type, the
// whole block scrambled at once), and their display texts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "world/items/ItemSystemServices.h"

namespace qx::world {

inline constexpr const char* kItemAddOptionPath = "Data\\Local\\ItemAddOption.bmd";
inline constexpr size_t kItemAddOptionRecordSize = 16;
inline constexpr size_t kItemAddOptionFileSize = 8192 * kItemAddOptionRecordSize;

struct ItemAddOptionEntry {
  uint8_t optionKind1 = 0;
  uint16_t optionValue1 = 0;
  uint8_t optionKind2 = 0;
  uint16_t optionValue2 = 0;
  uint8_t kept = 0;  // byte 8, not read
  uint32_t duration = 0;  // seconds
};

class ItemAddOptioninfo : public IItemAddOptionTable {
 public:
  ItemAddOptioninfo();
  ~ItemAddOptioninfo() override = default;

  // Clears the table and reads the file; a file that cannot be opened or
  // holds less than the whole table ends the client with the start-up
  // failure code and a log line naming it.
  void Load(const std::string& path = kItemAddOptionPath);
  // Reads another file the same way; false when it cannot (nothing changes then).
  bool Reload(const std::string& path);
  // The table from the file's bytes (a block of any size: what it lacks stays zero).
  void Parse(const uint8_t* data, size_t size);

  // Appends the two option texts of the type (each at most 99 characters).
  void GetOptionTexts(std::vector<std::string>& out, int itemType) const;
  const ItemAddOptionEntry& Entry(int itemType) const;
  int32_t GetValue1(int itemType) override { return Entry(itemType).optionValue1; }

 private:
  std::vector<ItemAddOptionEntry> entries_;
};

// The text of one option kind with its value ("NONE OPTION: %d" with the kind for unknown kinds).
std::string ItemAddOptionText(int kind, int value);

// The one table (g_pItemAddOptioninfo), empty until the start-up load reads the file.
ItemAddOptioninfo& GetItemAddOptionInfo();

}  // namespace qx::world

// How an item's 3D model is placed inside a 2D slot: the item display table
// of Data\Local\ItemTRSData.bmd, the fixed values of special item types, the
// custom item definitions and the defaults by item group (CScriptItem).
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

namespace qx::assets {

inline constexpr const char* kItemDisplayTablePath = "Data\\Local\\ItemTRSData.bmd";

// One record of the table file (32 bytes, field by field).
struct ItemDisplayRecord {
  static constexpr size_t kSize = 32;
  int32_t itemType = 0;  // group * 512 + index
  float offsetX = 0.0f;
  float offsetY = 0.0f;
  float depth = 0.0f;  // carried, not read by the item renderers
  float angleX = 0.0f;  // degrees
  float angleY = 0.0f;
  float angleZ = 0.0f;
  float scale = 0.0f;
};

using ItemDisplayMap = std::map<int32_t, ItemDisplayRecord>;

// The checksum key of the table file: [Data] ItemDisplayKey of the
// deployment file (16 bits). LoadItemDisplayTableKey reads it; false with an
// error text when the file or the key is missing.
bool LoadItemDisplayTableKey(std::string& error);
void SetItemDisplayTableKey(uint16_t key);
uint16_t GetItemDisplayTableKey();

// Reads the table into map (emptied first; the first record of a type wins).
// Returns the record count, 0 on failure: no file (silently), a count of 0 or
// one that the file's size cannot hold, or a wrong check value (each with a
// message box and a log line).
int LoadItemDisplayTable(const std::string& path, ItemDisplayMap& map);
// The same over the file's bytes; path only names the file in messages.
int ParseItemDisplayTable(const uint8_t* data, size_t size, const std::string& path, ItemDisplayMap& map);

class CScriptItem {
 public:
  // Loads the table (reading the checksum key from the deployment file first
  // when none is set); when that fails the client is asked to quit (code 0).
  CScriptItem();
  // Builds the object over a table already loaded (tests, tools).
  explicit CScriptItem(ItemDisplayMap map);
  virtual ~CScriptItem();
  CScriptItem(const CScriptItem&) = delete;
  CScriptItem& operator=(const CScriptItem&) = delete;

  // The display values of an item type: a special type's fixed values, the
  // table's record, a custom definition or the group default, in that order.
  // Returned by value, so no later query changes what a caller holds.
  ItemDisplayRecord GetScriptParams(int32_t itemType) const;

  const ItemDisplayMap& Records() const { return records_; }

 private:
  ItemDisplayMap records_;
};

}  // namespace qx::assets

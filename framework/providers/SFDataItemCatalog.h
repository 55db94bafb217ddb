// Item look-ups for the script windows: an item number, or a section and an
// index within it, turned into a flat record of the item table. Holds no
// state (the table does not change while the client runs).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qx::framework {

struct CatalogItem {
  int32_t item_index = 0;
  int32_t section = 0;
  int32_t type = 0;
  bool valid = false;
  std::string name;
  int32_t width = 0;
  int32_t height = 0;
  int32_t kind1 = 0;
  int32_t kind2 = 0;
  int32_t kind3 = 0;
  int32_t slot = 0;
  int32_t require_level = 0;
  int32_t durability = 0;
  int32_t damage_min = 0;
  int32_t damage_max = 0;
  int32_t defense = 0;
  int32_t magic_defense = 0;
  int32_t magic_power = 0;
  bool two_hand = false;
  bool socket = false;
  bool lucky = false;
  bool wing = false;
  bool operator==(const CatalogItem&) const = default;
};

class SFDataItemCatalog {
 public:
  static constexpr int kSections = 16;
  static constexpr int kIndexesPerSection = 512;
  static constexpr int kLastItem = kSections * kIndexesPerSection - 1;

  SFDataItemCatalog() = default;
  virtual ~SFDataItemCatalog() = default;
  SFDataItemCatalog(const SFDataItemCatalog&) = delete;
  SFDataItemCatalog& operator=(const SFDataItemCatalog&) = delete;

  static SFDataItemCatalog& Instance();

  // The number is clamped to 0..8191 first.
  CatalogItem GetItemInfo(int itemNumber) const;
  // Section clamped to 0..15, index to 0..511.
  CatalogItem GetItemInfoBySection(int section, int index) const;
  std::string GetItemName(int itemNumber) const;
  bool IsValidItem(int itemNumber) const;
  static int MakeItemType(int section, int index);
  // The records of a section in index order; only the named ones unless
  // includeEmpty is set.
  std::vector<CatalogItem> GetSectionItems(int section, bool includeEmpty) const;
};

}  // namespace qx::framework

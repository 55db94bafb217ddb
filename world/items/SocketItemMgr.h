// The socket items: the three socket option tables of SocketItem.bmd, the
// values and texts of a socket's option, the sockets' part of an item's
// price, the bonuses of the hero's equipped sockets for the attribute
// calculation, and the socket set options they activate.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "world/items/ItemSystemServices.h"

namespace qx::world {

inline constexpr int kSocketTables = 3;
inline constexpr int kSocketRecords = 50;
inline constexpr size_t kSocketRecordSize = 104;
inline constexpr size_t kSocketFileSize = kSocketTables * kSocketRecords * kSocketRecordSize;

struct SocketOptionRecord {
  int32_t effect = 0;   // what the option adds to; in table 2 the record to show
  int32_t element = 0;  // 1..6 (table 0)
  char name[64] = {};
  int8_t valueType = 0;  // 1..5; others show no value
  int32_t values[5] = {};  // by socket level 1..5 (tables 1 and 2 use the first)
  uint8_t elementNeed[6] = {};  // table 2: equipped options of elements 1..6 needed
};

SocketOptionRecord ReadSocketOptionRecord(const uint8_t* bytes);

// One tooltip line the socket texts write (the tooltip's table takes them as
// they are: at most 99 bytes, a colour code and a bold flag).
struct SocketTooltipLine {
  std::string text;
  int colorCode = 0;
  bool bold = false;
};

// The master level of the hero (the master skill tree's; 0 until it registers).
using HeroMasterLevelSource = int (*)();
void SetHeroMasterLevelSource(HeroMasterLevelSource source);

class CSocketItemMgr : public ISocketItemManager {
 public:
  CSocketItemMgr() = default;
  ~CSocketItemMgr() override = default;

  // Reads the 150 records of the file; a file that cannot be opened or is
  // short ends the client with the start-up failure code and a log line.
  void LoadSocketOptionFile(const std::string& path);
  // The same over the file's bytes (exactly kSocketFileSize); false when short.
  bool ParseSocketOptionFile(const uint8_t* data, size_t size);

  // The attribute record's kind3 is 2.
  bool IsSocketItem(const assets::ITEM& item) override;
  bool IsSocketItemModel(int model);
  // 1, 2: the value; 3: (hero level, plus the master level with the second
  // evolution) ÷ value; 4: life_max ÷ value; 5: mana_max ÷ value; else 0.
  int ResolveSocketValue(int valueType, int value) const;
  // "+%d%%" for type 2, "+%d" for types 1, 3..5, nothing for others.
  std::string FormatSocketValue(int valueType, int value) const;
  // The value of the socket at position; 0 for no socket, an empty one or an option of 50 or more.
  int GetSocketOptionValue(const assets::ITEM& item, int position) const;
  // The record's name; empty for a table above 2 or a number of 50 or more.
  std::string GetSocketOptionName(int table, int option) const;
  // The value text of the record at value index (type − 6244) ÷ 6, kept within 0..4.
  std::string FormatSocketOptionValue(int table, int option, int itemType) const;
  // "%s(%s %s)": element name, option name and its value text at the level (1..5).
  std::string FormatSocketOptionText(int option, int level) const;
  // The option number a seed sphere stands for; 255 for other types.
  static int GetSeedSphereOptionIndex(const assets::ITEM& item);
  // The element group of option n (0..5) and the seed sphere of option n at level l.
  static int SocketElementGroup(int option);
  // 0 unless a socket item: socket_count × 0.8 × base plus the buy price of each filled socket's seed sphere.
  int GetSocketPriceBonus(const assets::ITEM& item, int basePrice);
  int64_t PriceAddition(const assets::ITEM& item, int64_t price) override;

  // Appends the socket lines of an item (none for an item without sockets):
  // the heading, one line per socket, the bonus option, a closing blank.
  void AddSocketTooltipLines(const assets::ITEM& item, std::vector<SocketTooltipLine>& lines) const;
  // The lines of the active set option list (none when it is empty): three
  // blanks, the bold heading, one line per active option: the text of the
  // set option tooltip (RenderSocketSetOptionList).
  void BuildSocketSetOptionLines(std::vector<SocketTooltipLine>& lines) const;

  // The hero's equipped sockets: the bonus totals, then the active set options.
  void CalculateSocketBonuses(const assets::ITEM* equipment, int count);
  void CalculateSocketSetOptions(const assets::ITEM* equipment, int count);
  void RunSummarySteps(const assets::ITEM* equipment, int count) override;
  SocketItemTotals Totals() const override { return totals_; }
  bool HasActiveSetOptions() const { return !activeSetOptions_.empty(); }
  const std::vector<int>& ActiveSetOptions() const { return activeSetOptions_; }
  int SetOptionCount() const { return setOptionCount_; }
  const SocketOptionRecord& Record(int table, int option) const { return tables_[table][option]; }
  void Clear();

 private:
  SocketOptionRecord tables_[kSocketTables][kSocketRecords];
  int setOptionCount_ = 0;
  SocketItemTotals totals_;
  std::vector<int> activeSetOptions_;
};

// The one socket item manager.
CSocketItemMgr& GetSocketItemMgr();

}  // namespace qx::world

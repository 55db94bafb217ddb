// Writes the item tooltip's three tables of the language folder:
// itemtooltip.bmd (8192 records of 124 bytes, one per item type, unused
// ones zero), ItemTooltipText.bmd (260-byte records) and
// ItemLevelTooltip.bmd (102-byte records). Every record is scrambled with
// the test deployment's mask, then the keyed checksum of the stored bytes
// follows (the item table's key).
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/writers/GameFolderWriter.h"

namespace qx::test {

struct TooltipTextRefRow {
  int16_t id = -1;
  uint8_t color = 0;
  uint8_t bold = 0;
};

struct ItemTooltipRow {
  int type = 0;  // written at its own position, with group and index from it
  std::string name;
  uint8_t nameColor = 0, nameBold = 0, noShopPrice = 0, showLevel = 1;
  int16_t levelBase = -1;
  std::vector<TooltipTextRefRow> lines;  // at most 12; the rest -1
};

struct ItemLevelTooltipRow {
  uint16_t id = 0;
  std::string name;
  uint8_t nameColor = 0, nameBold = 0;
  std::vector<TooltipTextRefRow> lines;  // at most 8
};

struct ItemTooltipTextRow {
  uint16_t id = 0;
  std::string text;
  uint16_t kind = 0;
};

// count records (the rows at their types); the file as it ships.
std::vector<uint8_t> WriteItemTooltipTable(const std::vector<ItemTooltipRow>& rows, int count = 8192,
                                           uint16_t key = kTestItemTableKey);
std::vector<uint8_t> WriteItemTooltipTextTable(const std::vector<ItemTooltipTextRow>& rows,
                                               uint16_t key = kTestItemTableKey);
std::vector<uint8_t> WriteItemLevelTooltipTable(const std::vector<ItemLevelTooltipRow>& rows,
                                                uint16_t key = kTestItemTableKey);

// The sample folder's tooltips of the sample items.
std::vector<ItemTooltipRow> SampleItemTooltipRows();
std::vector<ItemTooltipTextRow> SampleItemTooltipTexts();
// Writes the three tables under root/Data/Local/<language>/.
void WriteSampleItemTooltipTables(const std::filesystem::path& root, const std::string& language = "Por");

}  // namespace qx::test

// The numbered text files of a language folder ("Text.bmd",
// "GlobalText.bmd"): texts for several publishing regions in one file, of
// which a load keeps those of the regions asked for and every number below
// 9999.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "text/GlobalText.h"

namespace qx::text {

// The two bytes "GT" read as a little-endian 16-bit number.
inline constexpr uint16_t kTextTableMagic = 21575;

// Reads the file into the table, keeping the texts of the regions whose bits
// are set in regionMask. True when the magic matched and every record was
// read; a short or oversized record ends the load with false, keeping the
// texts read before it.
bool LoadRegionTextTable(NumberedTextTable& table, const std::string& path, uint32_t regionMask);
// The same under the name the asset loading uses.
bool LoadNumberedTextTable(NumberedTextTable& table, const std::string& path, uint32_t regionMask);
// The same over bytes already in memory; path only names the file in the log.
bool ParseRegionTextTable(const uint8_t* data, size_t size, NumberedTextTable& table, uint32_t regionMask,
                          const std::string& path);

// True when the number's region code is that of a region whose bit is set
// (bits 0 to 8, then 31).
bool IsTextInRegions(uint32_t number, uint32_t regionMask);
// Characters 3 to 5 of the number's 9-character form, as a number.
int GetTextRegionCode(std::string_view paddedNumber);
// The code of a three-letter region name, 0 for a name not in the table.
uint16_t GetRegionCode(std::string_view regionName);

// One row of the region table.
struct TextRegion {
  int bit;
  const char* name;
  uint16_t code;
};
// The rows in the order the region test walks them.
const TextRegion* TextRegions(size_t& count);

}  // namespace qx::text

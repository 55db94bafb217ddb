/*
 * Reads a numbered text table from disk or memory and puts the wanted texts into a
 * NumberedTextTable. LoadNumberedTextTable forwards to LoadRegionTextTable, which reads the bytes
 * and hands them to ParseRegionTextTable; there the header is checked, unwanted records are
 * stepped over and kept ones are unmasked. IsTextInRegions decides by comparing the code held in
 * the text number with the codes of kRegions. Texts go into the caller's table as they are read,
 * so a later failure leaves the earlier ones there.
 */
#include "text/RegionTextTable.h"

#include <cstdio>
#include <vector>

#include "app/DataFileHelpers.h"
#include "platform/ByteReader.h"
#include "platform/DataFileSystem.h"
#include "platform/ClientLogWrite.h"

namespace qx::text {

namespace {

// "USA" comes before "CAN": both share bit 0 and its code.
constexpr TextRegion kRegions[] = {
    {0, "USA", 130}, {0, "CAN", 130}, {1, "JPN", 450}, {2, "TPE", 471}, {3, "PHI", 480},  {4, "CHN", 690},
    {5, "BRA", 789}, {6, "KOR", 880}, {7, "THA", 885}, {8, "VIE", 893}, {31, "FRN", 995},
};

// A record head: the text number and the text's byte length.
constexpr size_t kRecordHeadSize = 8;

// The name of the first region of a mask bit, null for bits without one.
const char* RegionNameOfBit(int bit) {
  for (const TextRegion& region : kRegions)
    if (region.bit == bit) return region.name;
  return nullptr;
}

}  // namespace

const TextRegion* TextRegions(size_t& count) {
  count = sizeof(kRegions) / sizeof(kRegions[0]);
  return kRegions;
}

uint16_t GetRegionCode(std::string_view regionName) {
  for (const TextRegion& region : kRegions)
    if (regionName == region.name) return region.code;
  return 0;
}

int GetTextRegionCode(std::string_view paddedNumber) {
  if (paddedNumber.size() < 2) return 0;
  int code = 0;
  // Stops at the first character that is not a digit, keeping what it has: "0045x" gives 45.
  for (size_t i = 2; i < 5 && i < paddedNumber.size(); ++i) {
    const unsigned char digit = static_cast<unsigned char>(paddedNumber[i]);
    if (digit < '0' || digit > '9') break;
    code = code * 10 + (digit - '0');
  }
  return code;
}

bool IsTextInRegions(uint32_t number, uint32_t regionMask) {
  char padded[16];
  // Leading zeros put the code at a fixed place: 4500123 becomes "004500123", whose indexes 2 to 4
  // read 450, the JPN code.
  std::snprintf(padded, sizeof padded, "%09u", number);
  padded[9] = '\0';  // longer numbers keep their first nine digits
  const uint16_t code = static_cast<uint16_t>(GetTextRegionCode(padded));
  for (const int bit : {0, 1, 2, 3, 4, 5, 6, 7, 8, 31}) {
    // The unsigned 1 lets the shift reach bit 31.
    if ((regionMask & (1u << bit)) == 0) continue;
    if (GetRegionCode(RegionNameOfBit(bit)) == code) return true;
  }
  return false;
}

bool ParseRegionTextTable(const uint8_t* data, size_t size, NumberedTextTable& table, uint32_t regionMask,
                          const std::string& path) {
  client::ByteReader reader(data, size);
  uint16_t magic = 0;
  uint32_t rawCount = 0;
  if (!reader.U16(magic) || !reader.U32(rawCount)) {
    ClientLogWrite("[Text] %s: short header\r\n", path.c_str());
    return false;
  }
  if (magic != kTextTableMagic) {
    ClientLogWrite("[Text] %s: not a text table (magic %u)\r\n", path.c_str(), magic);
    return false;
  }
  const int32_t count = static_cast<int32_t>(rawCount);
  std::string text;
  for (int32_t i = 0; i < count; ++i) {
    uint32_t number = 0;
    uint32_t length = 0;
    // The length comes from the file: it must fit in what is left before
    // anything is allocated for it.
    if (!reader.U32(number) || !reader.U32(length) || length > reader.Remaining()) {
      ClientLogWrite("[Text] %s: record %d of %d does not fit in the file\r\n", path.c_str(), i, count);
      return false;
    }
    if (!(number < 9999 || IsTextInRegions(number, regionMask))) {
      // Stepping over the stored length puts the reader on the next record head.
      reader.Skip(length);
      continue;
    }
    // A copy, since data is const and the mask is undone in place; it is taken before Skip moves
    // Current.
    std::vector<uint8_t> bytes(reader.Current(), reader.Current() + length);
    reader.Skip(length);
    client::ApplyXorMask3(bytes.data(), bytes.size());
    text.assign(bytes.begin(), bytes.end());
    // Cuts the unmasked text at its first zero byte, so "AB\0C" is stored as "AB".
    text.resize(text.find('\0') != std::string::npos ? text.find('\0') : text.size());
    table.Insert(static_cast<int32_t>(number), text);
  }
  return true;
}

bool LoadRegionTextTable(NumberedTextTable& table, const std::string& path, uint32_t regionMask) {
  client::data::DataFileReader file;
  if (!file.Open(path)) {
    ClientLogWrite("[Text] %s is missing: its texts stay empty\r\n", path.c_str());
    return false;
  }
  const int fileSize = file.Size();
  // An empty file or a negative size gives an empty buffer, which the parser reports as a short
  // header.
  std::vector<uint8_t> bytes(static_cast<size_t>(fileSize > 0 ? fileSize : 0));
  if (!bytes.empty()) {
    const int read = file.Read(bytes.data(), static_cast<int>(bytes.size()));
    // After a short read only the bytes that arrived are parsed, not the zeros behind them.
    bytes.resize(static_cast<size_t>(read > 0 ? read : 0));
  }
  return ParseRegionTextTable(bytes.data(), bytes.size(), table, regionMask, path);
}

bool LoadNumberedTextTable(NumberedTextTable& table, const std::string& path, uint32_t regionMask) {
  return LoadRegionTextTable(table, path, regionMask);
}

}  // namespace qx::text

// Loads custom-map records into the process-wide table the way the custom
// data pack stores them: a count, then 80-byte records (map index, base
// world, name text, height flag, the 32-byte banner name at +16, the 32-byte
// music name at +48) under
// the 3-byte mask.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "app/DataFileHelpers.h"
#include "tools/writers/ByteWriter.h"
#include "tools/writers/DataFileScrambler.h"
#include "tools/writers/GameFolderWriter.h"
#include "world/CustomMapTable.h"

namespace qx::world::testing {

struct CustomMapRow {
  CustomMapRow(int32_t index_, int32_t base_, int32_t nameText_ = -1, std::string music_ = "None",
               std::string banner_ = "")
      : index(index_), base(base_), nameText(nameText_), music(std::move(music_)), banner(std::move(banner_)) {}
  int32_t index;
  int32_t base;
  int32_t nameText;
  // Written into the 32-byte field; 32 characters or more fill it unterminated.
  std::string music;
  // The 32-byte banner image name at +16, written the same way.
  std::string banner;
};

inline void LoadCustomMapRows(const std::vector<CustomMapRow>& rows) {
  client::SetXorMask3(test::TestXorMask3());
  test::ByteWriter out;
  for (const CustomMapRow& row : rows) {
    out.U32(static_cast<uint32_t>(row.index)).U32(static_cast<uint32_t>(row.base));
    out.U32(static_cast<uint32_t>(row.nameText)).U32(0);
    uint8_t banner[32] = {};
    std::memcpy(banner, row.banner.data(), std::min<size_t>(row.banner.size(), sizeof(banner)));
    for (uint8_t byte : banner) out.U8(byte);
    uint8_t music[32] = {};
    std::memcpy(music, row.music.data(), std::min<size_t>(row.music.size(), sizeof(music)));
    for (uint8_t byte : music) out.U8(byte);
  }
  std::vector<uint8_t> plain = out.Take();
  test::ScrambleXor3(plain, 0, plain.size(), test::TestXorMask3());
  test::ByteWriter section;
  section.U32(static_cast<uint32_t>(rows.size()));
  std::vector<uint8_t> bytes = section.Take();
  bytes.insert(bytes.end(), plain.begin(), plain.end());
  client::ByteReader reader(bytes);
  ASSERT_TRUE(CustomMapTable::Instance().ReadPackSection(reader));
}

}  // namespace qx::world::testing

/*
 * Builds render-group text line by line and packs single binary records. Group and Recipe only
 * format their fields and pass the result to Line, which appends it to text_ and returns the
 * writer, so calls chain and lines keep call order.
 */
#include "tools/writers/RenderGroupFileWriter.h"

#include <cstring>

namespace qx::test {

RenderGroupFileWriter& RenderGroupFileWriter::Group(const GroupLineFields& f) {
  return Line(std::to_string(f.group) + " " + std::to_string(f.index) + " " + std::to_string(f.groupId) + " " +
              std::to_string(f.renderFlag) + " " + f.texture + " " + f.red + " " + f.green + " " + f.blue + " " +
              f.luminosity + " " + std::to_string(f.renderType) + " " + f.timeEffect + " " + f.timeTexture + " " +
              std::to_string(f.glowLevel));
}

RenderGroupFileWriter& RenderGroupFileWriter::Recipe(int group, int index, int recipe, std::string_view trailer) {
  // No space goes before trailer, so a caller adding fields must begin it with one.
  return Line(std::to_string(group) + " " + std::to_string(index) + " " + std::to_string(recipe) + std::string(trailer));
}

RenderGroupFileWriter& RenderGroupFileWriter::Line(std::string_view line) {
  text_ += line;
  text_ += "\n";
  return *this;
}

std::vector<uint8_t> GroupPackRecord(int32_t type, int32_t groupId, int32_t renderFlag, int32_t glowLevel) {
  std::vector<uint8_t> record(40, 0);
  const int32_t ints[4] = {type, groupId, renderFlag, -1};
  // Shifting the unsigned value stores the low byte first on any host: 12 becomes 0C 00 00 00.
  for (size_t n = 0; n < 4; ++n)
    for (size_t b = 0; b < 4; ++b) record[n * 4 + b] = static_cast<uint8_t>(static_cast<uint32_t>(ints[n]) >> (8 * b));
  record[20] = record[21] = record[22] = record[23] = 0xFF;  // RenderType -1
  const float luminosity = 1.0f;
  std::memcpy(record.data() + 24, &luminosity, 4);
  // Glow level fills the last four bytes, 36 to 39; bytes 16 to 19 and 28 to 35 stay zero.
  for (size_t b = 0; b < 4; ++b) record[36 + b] = static_cast<uint8_t>(static_cast<uint32_t>(glowLevel) >> (8 * b));
  return record;
}

}  // namespace qx::test

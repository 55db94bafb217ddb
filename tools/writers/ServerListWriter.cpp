/*
 * Turns each record into a 53-byte header and its description, masks the two separately and
 * appends them in the order given. SampleServerGroups supplies records ready for the writer.
 */
#include "tools/writers/ServerListWriter.h"

#include <algorithm>

namespace qx::test {

namespace {
// Takes the buffer by value, so the caller's bytes stay plain. The mask starts at its first byte
// on every call; as 53 % 3 is 2, masking header and text in one run would shift the text's mask by
// two.
void MaskInto(std::vector<uint8_t>& out, std::vector<uint8_t> buffer, const std::array<uint8_t, 3>& mask) {
  for (size_t i = 0; i < buffer.size(); ++i) buffer[i] ^= mask[i % 3];
  out.insert(out.end(), buffer.begin(), buffer.end());
}
}  // namespace

std::vector<uint8_t> WriteServerListFile(const std::vector<ServerListRecordSpec>& records,
                                         const std::array<uint8_t, 3>& mask) {
  std::vector<uint8_t> out;
  for (const ServerListRecordSpec& record : records) {
    std::vector<uint8_t> header(53, 0);
    header[0] = static_cast<uint8_t>(record.groupIndex & 0xFF);
    header[1] = static_cast<uint8_t>(record.groupIndex >> 8);
    std::copy_n(record.name.begin(), std::min<size_t>(record.name.size(), 32), header.begin() + 2);
    header[34] = record.columnKind;
    header[35] = record.sortKey;
    std::copy(record.roomTypes.begin(), record.roomTypes.end(), header.begin() + 36);
    // Only the low 16 bits are kept, so an override of -1 is stored as FF FF. The description is
    // still written whole, whatever length is stated.
    const auto length = static_cast<uint16_t>(record.lengthOverride.value_or(static_cast<int16_t>(record.description.size())));
    header[51] = static_cast<uint8_t>(length & 0xFF);
    header[52] = static_cast<uint8_t>(length >> 8);
    MaskInto(out, header, mask);
    MaskInto(out, std::vector<uint8_t>(record.description.begin(), record.description.end()), mask);
  }
  return out;
}

std::vector<ServerListRecordSpec> SampleServerGroups() {
  ServerListRecordSpec first;
  first.groupIndex = 0;
  first.name = "Aurora";
  first.columnKind = 0;
  first.sortKey = 0;
  first.description = "Servidor de testes.";
  ServerListRecordSpec second;
  second.groupIndex = 1;
  second.name = "Boreal";
  second.columnKind = 1;
  second.sortKey = 1;
  second.roomTypes[1] = 1;
  second.description = "Salas sem PvP e salas normais.";
  return {first, second};
}

}  // namespace qx::test

/*
 * Produces cape fixtures in two forms that share no state: text lines gathered by a chainable
 * writer, and a fixed-size binary record built by a free function. Entry formats its fields and
 * passes them to Line, which adds the line end in force at that moment, so switching line ends
 * affects just the lines that follow.
 */
#include "tools/writers/CapeListWriter.h"

#include <algorithm>

namespace qx::test {

CapeListWriter& CapeListWriter::Entry(const CapeFields& f, std::string_view trailer) {
  // A tab, not a space, parts the index from the kind; the defaults begin with 12 29, a tab, then
  // 0 0 -1 -1.
  std::string line = std::to_string(f.group) + " " + std::to_string(f.index) + "\t" + std::to_string(f.kind) + " " +
                     std::to_string(f.flag) + " " + std::to_string(f.hiddenMeshA) + " " +
                     std::to_string(f.hiddenMeshB) + " " + f.mainFile + " " + f.sideFile + " " + f.mainGlowFile +
                     " " + f.sideGlowFile;
  if (!trailer.empty()) line += " " + std::string(trailer);
  return Line(line);
}

CapeListWriter& CapeListWriter::Line(std::string_view line) {
  text_ += line;
  text_ += lineEnd_;
  return *this;
}

std::vector<uint8_t> CapeRecord(int32_t type, uint8_t kind, uint8_t hiddenMeshA, uint8_t hiddenMeshB,
                                std::string_view mainFile, std::string_view sideFile, std::string_view mainGlowFile,
                                std::string_view sideGlowFile) {
  std::vector<uint8_t> record(144, 0);
  const uint32_t t = static_cast<uint32_t>(type);
  // Low byte first: type 300 is stored as 44, 1, 0, 0.
  for (int i = 0; i < 4; ++i) record[static_cast<size_t>(i)] = static_cast<uint8_t>(t >> (8 * i));
  record[4] = kind;
  record[6] = hiddenMeshA;
  record[7] = hiddenMeshB;
  for (size_t i = 8; i < 16; ++i) record[i] = 0xFF;  // every texture index none
  const std::string_view names[4] = {mainFile, sideFile, mainGlowFile, sideGlowFile};
  // Four 32-byte name fields fill bytes 16 to 143. A name of 32 bytes or more fills its field and
  // leaves no zero after it.
  for (size_t n = 0; n < 4; ++n)
    std::copy_n(names[n].begin(), std::min<size_t>(names[n].size(), 32), record.begin() + 16 + 32 * n);
  return record;
}

}  // namespace qx::test

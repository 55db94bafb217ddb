// The fixtures' game folder reads back what was written, byte for byte: files
// longer than one read block, every byte value (zeros, line ends), a file
// that grows between two reads, and a missing file as empty.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/TempGameFolder.h"

namespace qx::test {
namespace {

TEST(TempGameFolderTest, ReadsBackEveryByteOfFilesOfAnyLength) {
  TempGameFolder folder;
  for (const size_t length : {size_t{0}, size_t{1}, size_t{65535}, size_t{65536}, size_t{65537}, size_t{300001}}) {
    std::vector<uint8_t> bytes(length);
    for (size_t i = 0; i < length; ++i) bytes[i] = static_cast<uint8_t>((i * 7 + i / 256) % 256);
    folder.WriteFile("data.bin", bytes);
    EXPECT_EQ(folder.ReadFile("data.bin"), bytes) << length << " bytes";
    EXPECT_EQ(folder.ReadText("data.bin"), std::string(bytes.begin(), bytes.end())) << length << " bytes";
  }
}

TEST(TempGameFolderTest, AGrowingLogReadsToItsEndEachTimeAndAMissingFileReadsEmpty) {
  TempGameFolder folder;
  EXPECT_TRUE(folder.ReadFile("QxError.log").empty());
  EXPECT_EQ(folder.ReadText("QxError.log"), "");
  std::ofstream log(folder.PathOf("QxError.log"), std::ios::binary);
  std::string written;
  for (int line = 0; line < 3; ++line) {
    written += std::string(40000, static_cast<char>('a' + line)) + "\r\n";
    log << std::string(40000, static_cast<char>('a' + line)) << "\r\n" << std::flush;
    EXPECT_EQ(folder.ReadText("QxError.log"), written) << "after line " << line;
  }
}

}  // namespace
}  // namespace qx::test

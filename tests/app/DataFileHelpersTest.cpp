#include "app/DataFileHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/ExecutablePath.h"
#include "tests/support/TempGameFolder.h"

namespace qx::client {
namespace {

TEST(ApplyXorMask3Test, RestartsTheMaskEveryThreeBytesAndUndoesItself) {
  SetXorMask3({0x10, 0x20, 0x30});
  std::vector<uint8_t> data{0, 0, 0, 0, 0};
  ApplyXorMask3(data.data(), data.size());
  EXPECT_EQ(data, (std::vector<uint8_t>{0x10, 0x20, 0x30, 0x10, 0x20}));
  ApplyXorMask3(data.data(), data.size());
  EXPECT_EQ(data, (std::vector<uint8_t>(5, 0)));
}

TEST(ApplyXorMask3Test, KeepsThePhaseAcrossWholeWordsAndTheTailAtAnyStartAndLength) {
  SetXorMask3({0xA5, 0x3C, 0x0F});
  const uint8_t mask[3] = {0xA5, 0x3C, 0x0F};
  std::vector<uint8_t> storage(128);
  for (size_t i = 0; i < storage.size(); ++i) storage[i] = static_cast<uint8_t>(i * 31 + 7);
  for (size_t offset = 0; offset < 8; ++offset) {
    for (size_t length : {size_t{0}, size_t{1}, size_t{23}, size_t{24}, size_t{25}, size_t{47}, size_t{48}, size_t{100}}) {
      std::vector<uint8_t> data = storage;
      ApplyXorMask3(data.data() + offset, length);
      for (size_t i = 0; i < data.size(); ++i) {
        const bool inside = i >= offset && i < offset + length;
        const uint8_t expected = inside ? static_cast<uint8_t>(storage[i] ^ mask[(i - offset) % 3]) : storage[i];
        ASSERT_EQ(data[i], expected) << "offset " << offset << " length " << length << " byte " << i;
      }
    }
  }
}

TEST(ComputeDataChecksumTest, IgnoresATrailingPartialWordAndTheKeysHighBits) {
  const std::vector<uint8_t> seven{1, 2, 3, 4, 5, 6, 7};
  EXPECT_EQ(ComputeDataChecksum(seven.data(), 7, 0x1234), ComputeDataChecksum(seven.data(), 4, 0x1234));
  EXPECT_EQ(ComputeDataChecksum(seven.data(), 4, 0xABCD1234), ComputeDataChecksum(seven.data(), 4, 0x1234));
}

TEST(ComputeDataChecksumTest, ChangesWithEveryWordAndWithTheKey) {
  std::vector<uint8_t> data(64);
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 7);
  const uint32_t base = ComputeDataChecksum(data.data(), data.size(), 0x5151);
  EXPECT_NE(base, ComputeDataChecksum(data.data(), data.size(), 0x5152));
  for (size_t word = 0; word < data.size() / 4; ++word) {
    std::vector<uint8_t> changed = data;
    changed[word * 4] ^= 1;
    EXPECT_NE(base, ComputeDataChecksum(changed.data(), changed.size(), 0x5151)) << "word " << word;
  }
}

struct PathCase {
  const char* input;
  const char* fileName;
};

TEST(FileNameFromPathTest, TakesThePartAfterTheLastSeparator) {
  const PathCase cases[] = {{"Data/Item/Sword01.bmd", "Sword01.bmd"},
                            {"Data\\Item\\Sword01.bmd", "Sword01.bmd"},
                            {"Sword01.bmd", "Sword01.bmd"},
                            {"Data\\Item/", ""}};
  for (const PathCase& c : cases) EXPECT_EQ(FileNameFromPath(c.input), c.fileName) << c.input;
}

TEST(ConvertExtensionInPlaceTest, MapsPicturesToTheirWrappedFiles) {
  const PathCase cases[] = {{"Data\\Interface\\a.jpg", "Data\\Interface\\a.OZJ"},
                            {"Data\\Interface\\a.TGA", "Data\\Interface\\a.OZT"},
                            {"x.bmp", "x.OZB"},
                            {"x.ozj", "x.OZJ"},
                            {"x.png", "x.png"},
                            {"Data.v1\\noext", "Data.v1\\noext"}};
  for (const PathCase& c : cases) {
    std::string path = c.input;
    ConvertExtensionInPlace(path);
    EXPECT_EQ(path, c.fileName) << c.input;
  }
}

TEST(ReadDataFileTextTest, EmptyFileSucceedsAndMissingFileLeavesTheOutput) {
  test::TempGameFolder folder;
  folder.WriteText("Data/empty.json", "");
  std::string out = "untouched";
  EXPECT_TRUE(ReadDataFileText("Data\\empty.json", out));
  EXPECT_EQ(out, "");
  out = "untouched";
  EXPECT_FALSE(ReadDataFileText("Data\\missing.json", out));
  EXPECT_EQ(out, "untouched");
}

TEST(ModulePathJoinTest, PutsTheRelativePathInTheExecutablesFolder) {
  const std::string exe = platform::ExecutablePath();
  const std::string folder = exe.substr(0, exe.find_last_of('/') + 1);
  EXPECT_EQ(ModulePathJoin("ScreenShot\\"), folder + "ScreenShot/");
}

TEST(ReadFileVersionInfoTest, FilesWithoutAVersionFailWithTheFirstText) {
  FileVersion version;
  std::string error;
  EXPECT_FALSE(ReadFileVersionInfo("/bin/sh", version, error));
  EXPECT_EQ(error, "Failed to get the size of version information.  /bin/sh");
  EXPECT_TRUE(ReadFileVersionInfo(platform::ExecutablePath(), version, error));
}

TEST(PulseFromFrameTimeTest, HasTwoRisingHalfWavesPerPeriod) {
  EXPECT_FLOAT_EQ(PulseFromFrameTime(0.0f, 0.0f, 1234.0), 0.5f);
  const float speed = 1.0f;  // period 6283 ms
  EXPECT_NEAR(PulseFromFrameTime(speed, 0.0f, 0.0), 0.0f, 1e-6);
  EXPECT_NEAR(PulseFromFrameTime(speed, 0.0f, 1570.0), 0.5f, 1e-3);
  EXPECT_NEAR(PulseFromFrameTime(speed, 0.0f, 3141.0), 1.0f, 1e-3);
  EXPECT_NEAR(PulseFromFrameTime(speed, 0.0f, 3142.0), 0.0f, 1e-3) << "drops back at half period";
  EXPECT_NEAR(PulseFromFrameTime(speed, 0.0f, 4712.0), 0.5f, 1e-3);
  EXPECT_NEAR(PulseFromFrameTime(speed, 90.0f, 0.0), PulseFromFrameTime(speed, 0.0f, 1570.0), 1e-3);
}

}  // namespace
}  // namespace qx::client

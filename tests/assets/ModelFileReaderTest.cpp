#include "assets/ModelFileReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/DataFileSystem.h"
#include "tests/support/MemoryDataFileSystem.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"

namespace qx::assets {
namespace {

class ScrambleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ModelScrambleKey a;
    a.key = {0x0F, 0xF0};
    a.seed = 5;
    a.step = 3;
    ModelScrambleKey b;
    b.key = {0x0F, 0xF0};
    b.seed = 5;
    SetModelScrambleKeys(a, b);
  }
  void TearDown() override { SetModelScrambleKeys({}, {}); }
};

TEST_F(ScrambleTest, ScrambleAKnownAnswer) {
  // plain = (stored ^ key) - r, then r = stored + step, all in 8 bits.
  const uint8_t stored[2] = {0x10, 0x20};
  uint8_t plain[2] = {};
  UnscrambleModelA(stored, plain, 2);
  EXPECT_EQ(plain[0], 0x1A);  // (0x10 ^ 0x0F) - 5
  EXPECT_EQ(plain[1], 0xBD);  // (0x20 ^ 0xF0) - (0x10 + 3)
}

TEST_F(ScrambleTest, ScrambleBKnownAnswer) {
  // plain = (stored - r) ^ key, then r = i + key + stored, all in 8 bits.
  const uint8_t stored[2] = {0x10, 0x20};
  uint8_t plain[2] = {};
  UnscrambleModelB(stored, plain, 2);
  EXPECT_EQ(plain[0], 0x04);  // (0x10 - 5) ^ 0x0F
  EXPECT_EQ(plain[1], 0xF1);  // (0x20 - (0 + 0x0F + 0x10)) ^ 0xF0
}

TEST_F(ScrambleTest, InPlaceEightBytesAheadMatchesSeparateBuffers) {
  std::vector<uint8_t> stored(300);
  for (size_t i = 0; i < stored.size(); ++i) stored[i] = static_cast<uint8_t>(i * 37 + 11);
  for (auto unscramble : {&UnscrambleModelA, &UnscrambleModelB}) {
    std::vector<uint8_t> expected(stored.size());
    unscramble(stored.data(), expected.data(), stored.size());
    std::vector<uint8_t> buffer(8 + stored.size());
    std::copy(stored.begin(), stored.end(), buffer.begin() + 8);
    unscramble(buffer.data() + 8, buffer.data(), stored.size());
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), buffer.begin()));
  }
}

struct ReaderRangeCase {
  const char* name;
  uint8_t version;
  bool decodes;
  size_t offset;
  size_t bound;
};

class BodyRangeTest : public ::testing::TestWithParam<ReaderRangeCase> {};

TEST_P(BodyRangeTest, TellsWhereTheBodyLies) {
  const ReaderRangeCase& c = GetParam();
  // 100 bytes: "BMD", version, a length of 92 (the rest of the file).
  std::vector<uint8_t> bytes(100, 0);
  bytes[3] = c.version;
  bytes[4] = 92;
  ModelBodyRange range;
  EXPECT_EQ(DecodeModelBody(bytes, range), c.decodes);
  if (!c.decodes) return;
  EXPECT_EQ(range.offset, c.offset);
  EXPECT_EQ(range.bound, c.bound);
}

INSTANTIATE_TEST_SUITE_P(
    Versions, BodyRangeTest,
    ::testing::Values(ReaderRangeCase{"PlainVersion10AtOffset4", 10, true, 4, 100},
                      ReaderRangeCase{"Version13IsPlain", 13, true, 4, 100},
                      ReaderRangeCase{"ScrambleAMovedToTheStart", 12, true, 0, 92},
                      ReaderRangeCase{"ScrambleBMovedToTheStart", 16, true, 0, 92},
                      ReaderRangeCase{"CipherBoundedByItsPayload", 14, true, 0, 92 - 34}),
    test::CaseName());

TEST(BodyRangeTest, ContainerTooShortForItsHeaderIsRefused) {
  std::vector<uint8_t> bytes(8 + 33, 0);
  bytes[3] = 14;
  bytes[4] = 33;
  ModelBodyRange range;
  EXPECT_FALSE(DecodeModelBody(bytes, range));
}

TEST(BodyRangeTest, NegativeStoredLengthIsRefused) {
  std::vector<uint8_t> bytes(64, 0);
  bytes[3] = 12;
  bytes[4] = bytes[5] = bytes[6] = bytes[7] = 0xFF;
  ModelBodyRange range;
  EXPECT_FALSE(DecodeModelBody(bytes, range));
}

// The whole-file read into storage that is not cleared first: what it hands
// back is exactly what the file delivered, or nothing.
class ModelFileReadTest : public ::testing::Test {
 protected:
  void SetUp() override { client::data::SetDataFileSystem(&files_); }
  void TearDown() override { client::data::SetDataFileSystem(nullptr); }
  test::MemoryDataFileSystem files_;
};

TEST_F(ModelFileReadTest, HandsBackTheFilesBytes) {
  std::vector<uint8_t> bytes(300);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7 + 1);
  files_.files["Data\\Model.bmd"] = bytes;
  ModelFileData data;
  ASSERT_TRUE(ReadModelFile("Data\\Model.bmd", data));
  ASSERT_EQ(data.size, bytes.size());
  EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), data.Data()));
}

TEST_F(ModelFileReadTest, ShortMissingOrUnderdeliveringFilesLeaveNothing) {
  files_.files["Data\\Short.bmd"] = {'B', 'M', 'D', 10, 0, 0, 0};
  // Claims 64 bytes but delivers 40: the rest of the storage was never written.
  files_.files["Data\\Shrunk.bmd"] = std::vector<uint8_t>(40, 0xAB);
  files_.reportedSizes["Data\\Shrunk.bmd"] = 64;
  for (const char* path : {"Data\\Short.bmd", "Data\\Shrunk.bmd", "Data\\Missing.bmd"}) {
    ModelFileData data;
    data.size = 5;
    EXPECT_FALSE(ReadModelFile(path, data)) << path;
    EXPECT_EQ(data.size, 0u) << path;
  }
}

// One vector read into again and again: a larger file, then a smaller one,
// then failures, each leaving exactly what that read gave.
TEST_F(ModelFileReadTest, BytesReadIntoAgainHoldOnlyTheLastFile) {
  std::vector<uint8_t> large(300, 0x11), small(40, 0x22);
  files_.files["Data\\Large.bmd"] = large;
  files_.files["Data\\Small.bmd"] = small;
  files_.files["Data\\Shrunk.bmd"] = std::vector<uint8_t>(40, 0xAB);
  files_.reportedSizes["Data\\Shrunk.bmd"] = 64;
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(ReadModelFileBytes("Data\\Large.bmd", bytes));
  EXPECT_EQ(bytes, large);
  ASSERT_TRUE(ReadModelFileBytes("Data\\Small.bmd", bytes));
  EXPECT_EQ(bytes, small);
  ASSERT_TRUE(ReadModelFileBytes("Data\\Large.bmd", bytes));
  EXPECT_EQ(bytes, large);
  for (const char* path : {"Data\\Shrunk.bmd", "Data\\Missing.bmd"}) {
    bytes = large;
    EXPECT_FALSE(ReadModelFileBytes(path, bytes)) << path;
    EXPECT_TRUE(bytes.empty()) << path;
  }
}

// On disk a file of every version is viewed where it lies, its version read
// from the view (a protected form is decoded from the view into bytes of its
// own). Data() is the file.
TEST(ModelFileDiskReadTest, FilesOfEveryVersionAreViewedWhereTheyLie) {
  client::data::ClearPathCache();
  test::TempGameFolder folder;
  struct Case {
    const char* path;
    uint8_t version;
  };
  for (const Case& c : {Case{"Data\\Plain.bmd", kModelVersionPlain}, Case{"Data\\Old.bmd", 11},
                        Case{"Data\\ScrambleA.bmd", kModelVersionScrambleA},
                        Case{"Data\\Cipher.bmd", kModelVersionCipher},
                        Case{"Data\\ScrambleB.bmd", kModelVersionScrambleB}}) {
    std::vector<uint8_t> bytes(300);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 5 + 3);
    bytes[3] = c.version;
    std::string relative = c.path;
    std::replace(relative.begin(), relative.end(), '\\', '/');
    folder.WriteFile(relative, bytes);
    ModelFileData data;
    ASSERT_TRUE(ReadModelFile(c.path, data)) << c.path;
    EXPECT_NE(data.view, nullptr) << c.path;
    EXPECT_EQ(data.Writable(), nullptr) << c.path;
    ASSERT_EQ(data.size, bytes.size()) << c.path;
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), data.Data())) << c.path;
  }
}

// A protected form viewed on disk is decoded from the view into bytes of its
// own: the same verdict and the same body as decoding a copy in place, for
// stored lengths inside the file, at its end, past it, negative, and (the
// container) shorter than its header.
struct ViewedDecodeCase {
  const char* name;
  uint8_t version;
  int32_t length;
};

class ModelFileViewedDecodeTest : public ScrambleTest, public ::testing::WithParamInterface<ViewedDecodeCase> {};

TEST_P(ModelFileViewedDecodeTest, GivesWhatDecodingInPlaceGives) {
  const ViewedDecodeCase& c = GetParam();
  client::data::ClearPathCache();
  test::TempGameFolder folder;
  std::vector<uint8_t> bytes(300);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 11 + 7);
  bytes[3] = c.version;
  for (int i = 0; i < 4; ++i) bytes[4 + static_cast<size_t>(i)] = static_cast<uint8_t>(static_cast<uint32_t>(c.length) >> (8 * i));
  folder.WriteFile("Data/Protected.bmd", bytes);

  std::vector<uint8_t> inPlace = bytes;
  ModelBodyRange expected;
  const bool decodes = DecodeModelBody(inPlace, expected);
  ModelFileData data;
  ASSERT_TRUE(ReadModelFile("Data\\Protected.bmd", data));
  ASSERT_NE(data.view, nullptr);
  ModelBodyRange range;
  ASSERT_EQ(DecodeModelFile(data, range), decodes);
  EXPECT_EQ(data.view, nullptr);
  if (!decodes) {
    EXPECT_EQ(data.size, 0u);
    return;
  }
  ASSERT_EQ(range.bound - range.offset, expected.bound - expected.offset);
  EXPECT_TRUE(std::equal(inPlace.begin() + static_cast<std::ptrdiff_t>(expected.offset),
                         inPlace.begin() + static_cast<std::ptrdiff_t>(expected.bound), data.Data() + range.offset));
}

INSTANTIATE_TEST_SUITE_P(
    ModelFileDiskReadTest, ModelFileViewedDecodeTest,
    ::testing::Values(ViewedDecodeCase{"ScrambleAInside", kModelVersionScrambleA, 200},
                      ViewedDecodeCase{"ScrambleAToTheEnd", kModelVersionScrambleA, 292},
                      ViewedDecodeCase{"ScrambleAPastTheEnd", kModelVersionScrambleA, 293},
                      ViewedDecodeCase{"ScrambleANegative", kModelVersionScrambleA, -1},
                      ViewedDecodeCase{"ScrambleAEmpty", kModelVersionScrambleA, 0},
                      ViewedDecodeCase{"ScrambleBInside", kModelVersionScrambleB, 250},
                      ViewedDecodeCase{"ScrambleBPastTheEnd", kModelVersionScrambleB, 1000},
                      ViewedDecodeCase{"CipherInside", kModelVersionCipher, 34 + 16 * 8},
                      ViewedDecodeCase{"CipherToTheEnd", kModelVersionCipher, 292},
                      ViewedDecodeCase{"CipherPastTheEnd", kModelVersionCipher, 293},
                      ViewedDecodeCase{"CipherShorterThanItsHeader", kModelVersionCipher, 33}),
    test::CaseName());

}  // namespace
}  // namespace qx::assets

#include "assets/DataFileCipher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/ModelFileWriter.h"
#include "tests/support/TestCaseName.h"

namespace qx::assets {
namespace {

std::vector<uint8_t> Payload(size_t length) {
  std::vector<uint8_t> bytes(length);
  for (size_t i = 0; i < length; ++i) bytes[i] = static_cast<uint8_t>((i * 131u + 7u) ^ (i >> 8));
  return bytes;
}

class DataFileCipherTest : public ::testing::Test {
 protected:
  void SetUp() override { GetDataFileCipher().SetFixedKey(test::TestModelCipherKey()); }
};

// Every pair of cipher indices over lengths that take each segment rule.
struct RoundTripCase {
  uint8_t payloadIndex;
  uint8_t segmentIndex;
  size_t length;
};

std::string RoundTripName(const ::testing::TestParamInfo<RoundTripCase>& entry) {
  return "Payload" + std::to_string(entry.param.payloadIndex) + "Segment" + std::to_string(entry.param.segmentIndex) +
         "Length" + std::to_string(entry.param.length);
}

std::vector<RoundTripCase> AllCipherPairs() {
  // 0 empty, 7 below a block, 1024 no segment layer, 1500 overlapping head
  // and tail, 4097 all three segments, 6001 an uneven tail.
  std::vector<RoundTripCase> cases;
  for (uint8_t p = 0; p < 8; ++p)
    for (uint8_t s = 0; s < 8; ++s)
      for (size_t length : {size_t{0}, size_t{7}, size_t{1024}, size_t{1500}, size_t{4097}, size_t{6001}})
        cases.push_back({p, s, length});
  return cases;
}

class CipherRoundTripTest : public DataFileCipherTest, public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(CipherRoundTripTest, FileFormGivesThePayloadBack) {
  const RoundTripCase& c = GetParam();
  const std::vector<uint8_t> payload = Payload(c.length);
  std::vector<uint8_t> buffer =
      test::MakeCipherContainer(payload, c.payloadIndex, c.segmentIndex, test::TestPayloadKey());
  ASSERT_TRUE(GetDataFileCipher().DecryptFile(buffer));
  EXPECT_EQ(buffer, payload);
}

TEST_P(CipherRoundTripTest, ModelFormWritesThePayloadEightBytesAhead) {
  const RoundTripCase& c = GetParam();
  const std::vector<uint8_t> payload = Payload(c.length);
  const std::vector<uint8_t> container =
      test::MakeCipherContainer(payload, c.payloadIndex, c.segmentIndex, test::TestPayloadKey());
  // As the model reader lays it out: output at the buffer start, the
  // container 8 bytes later, so the payload copy overlaps its source.
  std::vector<uint8_t> buffer(8 + container.size(), 0xCC);
  std::copy(container.begin(), container.end(), buffer.begin() + 8);
  const int total = static_cast<int>(container.size());
  EXPECT_EQ(GetDataFileCipher().DecryptModel(buffer.data(), buffer.data() + 8, total), total);
  EXPECT_TRUE(std::equal(payload.begin(), payload.end(), buffer.begin()));
}

INSTANTIATE_TEST_SUITE_P(AllIndices, CipherRoundTripTest, ::testing::ValuesIn(AllCipherPairs()), RoundTripName);

TEST_F(DataFileCipherTest, IndexBytesAboveSevenSelectTheLowThreeBits) {
  // 13 & 7 = 5 and 11 & 7 = 3: a container written with 5/3 reads back when
  // its index bytes say 13/11.
  const std::vector<uint8_t> payload = Payload(3000);
  std::vector<uint8_t> buffer = test::MakeCipherContainer(payload, 5, 3, test::TestPayloadKey());
  buffer[0] = 13;
  buffer[1] = 11;
  ASSERT_TRUE(GetDataFileCipher().DecryptFile(buffer));
  EXPECT_EQ(buffer, payload);
}

struct SegmentRuleCase {
  const char* name;
  uint8_t segmentIndex;
  size_t length;
  bool keyStoredPlain;
};

class SegmentRuleTest : public DataFileCipherTest, public ::testing::WithParamInterface<SegmentRuleCase> {};

TEST_P(SegmentRuleTest, PayloadKeyLiesPlainOnlyWithoutSegmentLayer) {
  const SegmentRuleCase& c = GetParam();
  const std::vector<uint8_t> container =
      test::MakeCipherContainer(Payload(c.length), 0, c.segmentIndex, test::TestPayloadKey());
  const bool plain = std::equal(test::TestPayloadKey().begin(), test::TestPayloadKey().end(), container.begin() + 2);
  EXPECT_EQ(plain, c.keyStoredPlain);
  std::vector<uint8_t> buffer = container;
  ASSERT_TRUE(GetDataFileCipher().DecryptFile(buffer));
  EXPECT_EQ(buffer, Payload(c.length));
}

INSTANTIATE_TEST_SUITE_P(
    Boundaries, SegmentRuleTest,
    ::testing::Values(SegmentRuleCase{"Length1024EightByteBlocksHasNoSegments", 0, 1024, true},
                      SegmentRuleCase{"Length1025HasHeadAndTail", 0, 1025, false},
                      SegmentRuleCase{"ThreeWayLength1020HasNoSegments", 1, 1020, true},
                      SegmentRuleCase{"ThreeWayLength1021HasHeadAndTail", 1, 1021, false},
                      SegmentRuleCase{"Length4097HasAllThree", 7, 4097, false}),
    test::CaseName());

TEST_F(DataFileCipherTest, UnevenPayloadTailStaysPlain) {
  // 1003 bytes under an 8-byte block cipher: the last 3 bytes are not enciphered.
  const std::vector<uint8_t> payload = Payload(1003);
  const std::vector<uint8_t> container = test::MakeCipherContainer(payload, 2, 0, test::TestPayloadKey());
  EXPECT_TRUE(std::equal(payload.end() - 3, payload.end(), container.end() - 3));
  EXPECT_FALSE(std::equal(payload.begin(), payload.begin() + 8, container.begin() + 34));
}

TEST_F(DataFileCipherTest, EmptyPayloadLeavesAnEmptyBuffer) {
  std::vector<uint8_t> buffer = test::MakeCipherContainer({}, 4, 4, test::TestPayloadKey());
  ASSERT_EQ(buffer.size(), 34u);
  EXPECT_TRUE(GetDataFileCipher().DecryptFile(buffer));
  EXPECT_TRUE(buffer.empty());
}

TEST_F(DataFileCipherTest, ShortContainerIsRefusedUntouched) {
  std::vector<uint8_t> buffer(33, 0x5A);
  const std::vector<uint8_t> before = buffer;
  EXPECT_FALSE(GetDataFileCipher().DecryptFile(buffer));
  EXPECT_EQ(buffer, before);
  std::vector<uint8_t> output(64, 0x11);
  EXPECT_EQ(GetDataFileCipher().DecryptModel(output.data(), buffer.data(), 33), 0);
  EXPECT_EQ(buffer, before);
  EXPECT_EQ(output, std::vector<uint8_t>(64, 0x11));
}

TEST_F(DataFileCipherTest, NullOutputIsASizeQueryThatChangesNothing) {
  std::vector<uint8_t> container = test::MakeCipherContainer(Payload(2000), 1, 2, test::TestPayloadKey());
  const std::vector<uint8_t> before = container;
  EXPECT_EQ(GetDataFileCipher().DecryptModel(nullptr, container.data(), static_cast<int>(container.size())), 2000);
  EXPECT_EQ(container, before);
}

TEST_F(DataFileCipherTest, WrongFixedKeyGivesAnotherPayloadWithoutFailing) {
  std::array<uint8_t, 32> otherKey = test::TestModelCipherKey();
  otherKey[0] ^= 0xFF;
  const std::vector<uint8_t> payload = Payload(3000);
  std::vector<uint8_t> buffer = test::MakeCipherContainer(payload, 6, 6, test::TestPayloadKey(), &otherKey);
  EXPECT_TRUE(GetDataFileCipher().DecryptFile(buffer));
  EXPECT_EQ(buffer.size(), payload.size());
  EXPECT_NE(buffer, payload);
}

TEST(CipherTableTest, SegmentLengthIsTheWholeBlocksOf1024) {
  const int expectedBlock[8] = {8, 12, 8, 8, 16, 16, 8, 8};
  const int expectedKey[8] = {16, 12, 16, 16, 16, 16, 16, 32};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(CipherBlockSize(i), expectedBlock[i]) << i;
    EXPECT_EQ(CipherKeyLength(i), expectedKey[i]) << i;
    EXPECT_EQ(CipherSegmentLength(i), i == 1 ? 1020 : 1024) << i;
    EXPECT_EQ(CreateCipher(i)->BlockSize(), expectedBlock[i]) << i;
  }
}

TEST(CipherTableTest, EncryptRefusesNullBuffersAndZeroLength) {
  std::unique_ptr<AbstractCipher> cipher = CreateCipher(0);
  const uint8_t key[16] = {1, 2, 3};
  ASSERT_TRUE(cipher->SetKey(key, 16));
  uint8_t block[8] = {};
  EXPECT_EQ(cipher->Encrypt(nullptr, 8, block), -1);
  EXPECT_EQ(cipher->Encrypt(block, 8, nullptr), -1);
  EXPECT_EQ(cipher->Encrypt(block, 0, block), -1);
  EXPECT_EQ(cipher->Decrypt(nullptr, 8, block), -1);
  uint8_t original[8];
  std::memcpy(original, block, 8);
  EXPECT_EQ(cipher->Encrypt(block, 8, block), 8);
  EXPECT_EQ(cipher->Decrypt(block, 8, block), 8);
  EXPECT_EQ(std::memcmp(block, original, 8), 0);
}

}  // namespace
}  // namespace qx::assets

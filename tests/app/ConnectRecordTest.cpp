#include "app/ConnectRecord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CustomDataKeys.h"
#include "app/DataFileHelpers.h"
#include "tools/writers/ConnectRecordWriter.h"
#include "tools/writers/CustomDataPackWriter.h"
#include "tools/writers/GameFolderWriter.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"

namespace qx::client {
namespace {

using test::ConnectRecordFields;

class ConnectRecordTest : public ::testing::Test {
 protected:
  ConnectRecordTest() {
    SetXorMask3(test::TestXorMask3());
    SetCustomDataKeys({test::TestConnectRecordKey(), test::TestPackKey(), test::TestCheckSeed(),
                       test::TestMachineIdKey()});
  }
  static std::vector<uint8_t> File(const ConnectRecordFields& fields) {
    return test::WriteConnectRecordFile(fields, test::TestXorMask3(), test::TestConnectRecordKey());
  }
  bool Load(const std::vector<uint8_t>& file) { return record_.LoadFromMemory(file.data(), file.size(), &reason_); }

  ConnectionRecord record_;
  std::string reason_;
};

TEST_F(ConnectRecordTest, GoodRecordIsAcceptedWithItsFieldsAndDerivedValues) {
  ConnectRecordFields fields;
  fields.serverAddress = "192.0.2.7";
  fields.port = 55901;
  fields.version = "1.04.05";
  fields.serial = "ABCDEFGHIJKLMNOP";
  ASSERT_TRUE(Load(File(fields))) << reason_;

  EXPECT_TRUE(record_.IsAccepted());
  EXPECT_EQ(record_.ServerAddress(), "192.0.2.7");
  EXPECT_EQ(record_.Port(), 55901);
  // Digit k of "1.04.05" plus k.
  EXPECT_EQ(record_.VersionTag(), (std::array<uint8_t, 5>{'1' + 1, '0' + 2, '4' + 3, '0' + 4, '5' + 5}));
  const std::array<uint8_t, 16> serialBytes = record_.Serial();
  const std::string serial(serialBytes.begin(), serialBytes.end());
  EXPECT_EQ(serial, "ABCDEFGHIJKLMNOP");
  const std::array<uint8_t, 2> check = test::ExpectedCheckBytes(fields, test::TestCheckSeed());
  EXPECT_EQ(record_.CheckByte(0), check[0]);
  EXPECT_EQ(record_.CheckByte(1), check[1]);
  EXPECT_EQ(record_.CheckByte(2), 0) << "only two check bytes exist";
  EXPECT_EQ(record_.CheckByte(-1), 0);
}

TEST_F(ConnectRecordTest, TextsThatFillTheirSlotAreCutAtTheForcedTerminator) {
  std::vector<uint8_t> plain = test::ConnectRecordPlainBytes(ConnectRecordFields{});
  for (size_t i = 32; i < 64; ++i) plain[i] = 'a';  // address without a terminator
  ASSERT_TRUE(Load(test::WriteConnectRecordFileFrom(plain, test::TestXorMask3(), test::TestConnectRecordKey())));
  EXPECT_EQ(record_.ServerAddress(), std::string(31, 'a'));
  EXPECT_EQ(record_.Bytes()[63], 0);
}

struct RefusedCase {
  const char* name;
  std::vector<uint8_t> file;
  const char* reason;
};

std::vector<uint8_t> FileWith(void (*change)(ConnectRecordFields&)) {
  ConnectRecordFields fields;
  change(fields);
  return test::WriteConnectRecordFile(fields, test::TestXorMask3(), test::TestConnectRecordKey());
}

std::vector<RefusedCase> RefusedCases() {
  std::vector<uint8_t> badCheck = FileWith([](ConnectRecordFields&) {});
  badCheck[444] ^= 1;
  std::vector<uint8_t> changedByte = FileWith([](ConnectRecordFields&) {});
  changedByte[40] ^= 0x20;
  std::vector<uint8_t> short447 = FileWith([](ConnectRecordFields&) {});
  short447.resize(447);
  std::vector<uint8_t> otherKey =
      test::WriteConnectRecordFile(ConnectRecordFields{}, test::TestXorMask3(), test::TestConnectRecordKey() ^ 1);
  const char* kCheck = "check word does not match";
  const char* kField = "a required field is empty";
  return {
      {"CheckWordChangedIsRefused", badCheck, kCheck},
      {"RecordByteChangedAfterTheCheckIsRefused", changedByte, kCheck},
      {"CheckWordOfAnotherKeyIsRefused", otherKey, kCheck},
      {"FileOf447BytesIsRefused", short447, "shorter than 448 bytes"},
      {"EmptyFileIsRefused", {}, "shorter than 448 bytes"},
      {"PortZeroIsRefusedThoughTheCheckMatches", FileWith([](ConnectRecordFields& f) { f.port = 0; }), kField},
      {"EmptySerialIsRefused", FileWith([](ConnectRecordFields& f) { f.serial.clear(); }), kField},
      {"EmptyServerAddressIsRefused", FileWith([](ConnectRecordFields& f) { f.serverAddress.clear(); }), kField},
      {"EmptyFirstTextIsRefused", FileWith([](ConnectRecordFields& f) { f.firstText.clear(); }), kField},
      {"VersionWithAMissingDigitIsRefused", FileWith([](ConnectRecordFields& f) { f.version = "1.04.0"; }), kField},
  };
}

class RefusedConnectRecordTest : public ConnectRecordTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedConnectRecordTest, IsNotAccepted) {
  EXPECT_FALSE(Load(GetParam().file));
  EXPECT_EQ(reason_, GetParam().reason);
  EXPECT_FALSE(record_.IsAccepted());
}

INSTANTIATE_TEST_SUITE_P(Files, RefusedConnectRecordTest, ::testing::ValuesIn(RefusedCases()), test::CaseName());

TEST_F(ConnectRecordTest, LongerFileIsReadOverItsFirst448Bytes) {
  std::vector<uint8_t> file = File(ConnectRecordFields{});
  file.resize(600, 0xEE);
  EXPECT_TRUE(Load(file)) << reason_;
}

TEST_F(ConnectRecordTest, RefusedRecordKeepsItsBytesButIsNotMarkedAccepted) {
  ConnectRecordFields fields;
  fields.port = 0;
  const std::vector<uint8_t> plain = test::ConnectRecordPlainBytes(fields);
  EXPECT_FALSE(record_.Accept(plain.data()));
  EXPECT_EQ(record_.ServerAddress(), fields.serverAddress);
  EXPECT_FALSE(record_.IsAccepted());
  EXPECT_FALSE(ConnectionRecord::IsComplete(plain.data()));
}

TEST_F(ConnectRecordTest, LoadFromFileReadsTheGamePathAndLogsARefusal) {
  test::TempGameFolder folder;
  folder.WriteFile("DATA/local/connect.MSIL", File(ConnectRecordFields{}));
  EXPECT_TRUE(record_.LoadFromFile(kConnectRecordPath));
  EXPECT_FALSE(record_.LoadFromFile("Data\\Local\\Missing.msil"));
}

TEST_F(ConnectRecordTest, HelpersDoNothingWithANullArgument) {
  uint8_t out[16] = {0x77, 0x77};
  ComputeRecordCheckBytes(nullptr, out);
  BuildVersionTag(nullptr, out);
  CopySerial(nullptr, out);
  EXPECT_EQ(out[0], 0x77);
  ComputeRecordCheckBytes(out, nullptr);
  BuildVersionTag(out, nullptr);
  CopySerial(out, nullptr);
  EXPECT_FALSE(ConnectionRecord::IsComplete(nullptr));
}

}  // namespace
}  // namespace qx::client

#include "app/CustomDataKeys.h"

#include <gtest/gtest.h>

#include <string>

#include "tools/writers/CustomDataPackWriter.h"
#include "tests/support/TestCaseName.h"

namespace qx::client {
namespace {

TEST(CustomDataKeysTest, TestDeploymentSectionGivesTheTestKeys) {
  CustomDataKeys keys;
  std::string error;
  ASSERT_TRUE(ParseCustomDataKeys(test::CustomDataKeysIniText(), keys, error)) << error;
  EXPECT_EQ(keys.connectRecordKey, test::TestConnectRecordKey());
  EXPECT_EQ(keys.packKey, test::TestPackKey());
  EXPECT_EQ(keys.checkSeed, test::TestCheckSeed());
  EXPECT_EQ(keys.machineIdKey, test::TestMachineIdKey());
}

struct BadKeysCase {
  const char* name;
  const char* text;
  const char* error;
};

class BadCustomDataKeysTest : public ::testing::TestWithParam<BadKeysCase> {};

TEST_P(BadCustomDataKeysTest, IsRefusedNamingTheEntry) {
  CustomDataKeys keys;
  keys.packKey = 0x1111;
  std::string error;
  EXPECT_FALSE(ParseCustomDataKeys(GetParam().text, keys, error));
  EXPECT_EQ(error, GetParam().error);
  EXPECT_EQ(keys.packKey, 0x1111) << "a refused section changes nothing";
}

constexpr char kAllButMachine[] = "[CustomData]\nConnectRecordKey=1\nPackKey=2\nCheckSeed=3\n";

INSTANTIATE_TEST_SUITE_P(
    Texts, BadCustomDataKeysTest,
    ::testing::Values(
        BadKeysCase{"NoSection", "", "[CustomData] ConnectRecordKey is missing"},
        BadKeysCase{"KeyAbove16Bits", "[CustomData]\nConnectRecordKey=0x10000\n",
                    "[CustomData] ConnectRecordKey must hold 1 number up to 65535"},
        BadKeysCase{"NegativeKey", "[CustomData]\nConnectRecordKey=-1\n",
                    "[CustomData] ConnectRecordKey must hold 1 number up to 65535"},
        BadKeysCase{"StrayText", "[CustomData]\nConnectRecordKey=12abc\n",
                    "[CustomData] ConnectRecordKey must hold 1 number up to 65535"},
        BadKeysCase{"MissingMachineKey", kAllButMachine, "[CustomData] MachineIdKey is missing"},
        BadKeysCase{"ThreeMachineWords", "[CustomData]\nConnectRecordKey=1\nPackKey=2\nCheckSeed=3\nMachineIdKey=1,2,3\n",
                    "[CustomData] MachineIdKey must hold 4 numbers up to 4294967295"}),
    test::CaseName());

}  // namespace
}  // namespace qx::client

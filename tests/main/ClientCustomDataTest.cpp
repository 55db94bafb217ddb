/*
 * Tests the loading and look-up of custom data by building a pack in memory, reading it back and
 * asking the loaded object for values. A test fills the writer with records or feature bytes,
 * calls ReadPack, and then queries data_; what is set in the writer reaches data_ through that
 * call alone. The cases cover the defaults, the feature settings, the rules that end or continue a
 * record scan, and the cutting of names that are too long.
 */
#include "app/ClientCustomData.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/ClientWindowContext.h"
#include "app/CustomDataKeys.h"
#include "app/DataFileHelpers.h"
#include "tools/writers/CustomDataPackWriter.h"
#include "tools/writers/GameFolderWriter.h"

namespace qx::client {
namespace {

using test::CustomDataPackWriter;

// The writer receives the mask and pack key directly, while the reading side gets them through the
// two setters. Both must hold the same values before ReadPack runs, so the constructor does it
// ahead of the test body.
class ClientCustomDataTest : public ::testing::Test {
 protected:
  ClientCustomDataTest() : writer_(test::TestXorMask3(), test::TestPackKey()) {
    SetXorMask3(test::TestXorMask3());
    SetCustomDataKeys({test::TestConnectRecordKey(), test::TestPackKey(), test::TestCheckSeed(),
                       test::TestMachineIdKey()});
  }
  // Reads the writer's pack, feature block included, into data_.
  void ReadPack() {
    const std::vector<uint8_t> bytes = writer_.Bytes();
    std::string section;
    ASSERT_EQ(data_.ReadPack(bytes.data(), bytes.size(), nullptr, section), PackResult::kLoaded) << section;
  }
  // Writes a 32-bit slot, low byte first, counting from byte 160 of the feature block. Slot 6
  // covers bytes 184 to 187, where 65534 is stored as FE FF 00 00.
  void SetClassSlot(int slot, uint32_t value) {
    for (int b = 0; b < 4; ++b) writer_.Features()[160 + 4 * slot + b] = static_cast<uint8_t>(value >> (8 * b));
  }

  CustomDataPackWriter writer_;
  ClientCustomData data_;
};

TEST_F(ClientCustomDataTest, DefaultsBeforeLoading) {
  EXPECT_EQ(data_.Mode16(), 1);
  EXPECT_TRUE(data_.Flag20());
  EXPECT_TRUE(data_.Flag23());
  EXPECT_FALSE(data_.Flag26());
  for (int n = 0; n <= 14; ++n) EXPECT_EQ(data_.FeatureByte(n), 1) << "class switch " << n;
  EXPECT_EQ(data_.FeatureByte(30), 1);
  EXPECT_EQ(data_.FeatureByte(31), 2);
  EXPECT_FALSE(data_.PluginEnabled());
  EXPECT_FALSE(data_.ShowFpsDialog());
  EXPECT_FALSE(data_.ReservedOption());
  EXPECT_EQ(data_.FeatureByte(84), 0) << "past the feature bytes";
  EXPECT_EQ(data_.FeatureByte(-1), 0);
  EXPECT_TRUE(data_.Items().empty());
}

TEST_F(ClientCustomDataTest, FrameRateLimitIsFeatureByte80) {
  data_.SetFrameRateLimit(120);
  EXPECT_EQ(data_.FrameRateLimit(), 120);
  EXPECT_EQ(data_.FeatureByte(80), 120);
  data_.SetFrameRateLimit(1000);
  EXPECT_EQ(data_.FrameRateLimit(), 255) << "a byte holds it";
}

TEST_F(ClientCustomDataTest, PluginSwitchNameAndDialogFlagComeFromTheBlock) {
  writer_.Features()[117] = 1;
  const char name[] = "QxHelper.so";
  std::memcpy(writer_.Features().data() + 120, name, sizeof(name));
  writer_.FeatureByte(79, 1);
  ReadPack();
  EXPECT_TRUE(data_.PluginEnabled());
  EXPECT_EQ(data_.PluginName(), "QxHelper.so");
  EXPECT_TRUE(data_.ShowFpsDialog());
}

TEST_F(ClientCustomDataTest, PluginNameFillingItsSlotStopsAtTheSlotEnd) {
  // The 40 bytes run from 120 to 159, so 8 of them lie behind the 32-byte slot. No terminator is
  // there to end the name, and it must still stop after 32 characters.
  std::memset(writer_.Features().data() + 120, 'x', 40);
  ReadPack();
  EXPECT_EQ(data_.PluginName(), std::string(32, 'x'));
}

TEST_F(ClientCustomDataTest, FindCustomItemStopsAtTheFirstInvalidRecordAndTakesTheFirstMatch) {
  writer_.Item(100, -1, 0, 1, 1.5f, "Pet01.bmd", "first")
      .Item(100, -1, 0, 2, 1.0f, "Pet02.bmd", "second")
      .Item(200, -1, 0, 0, 1.0f, "", "no model")
      .Item(300, -1, 0, 0, 1.0f, "Pet03.bmd", "after the gap");
  ReadPack();
  const CustomItem* item = data_.FindCustomItem(100);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->value, 1) << "the first record of a type wins";
  EXPECT_FLOAT_EQ(item->scale, 1.5f);
  EXPECT_STREQ(item->modelFile.data(), "Pet01.bmd");
  EXPECT_EQ(data_.FindCustomItem(300), nullptr) << "the record without a model ends the scan";
  EXPECT_EQ(data_.FindCustomItem(8192), nullptr);
  // The gap limits the look-up alone: the records from it onwards are still stored.
  EXPECT_EQ(data_.Items().size(), 4u);
}

TEST_F(ClientCustomDataTest, CustomItemFieldsAndItsAlwaysTerminatedSecondName) {
  writer_.Item(5, 7, 3, 9, 2.0f, "Model.bmd", "SixteenCharsLong");
  ReadPack();
  const CustomItem* item = data_.FindCustomItem(5);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->renderSubstitute, 7);
  EXPECT_EQ(item->kind, 3);
  EXPECT_EQ(item->value, 9);
  // The name has 16 characters, so the last one, at index 15, gives way to the terminator and 15
  // remain.
  EXPECT_EQ(item->secondName[15], '\0');
  EXPECT_EQ(std::string(item->secondName.data()), "SixteenCharsLon");
  EXPECT_EQ(item->runtimeValue, 0);
}

// A qualifier of -1 in a record accepts any value. Asking for 7 with 3 and 99 meets the first
// record; with 4 and 5 that record fails on its 3, and the second one answers.
TEST_F(ClientCustomDataTest, FindCustomNameMatchesWildcardQualifiersInFileOrder) {
  writer_.Name(7, 3, -1, "Exact first")
      .Name(7, -1, -1, "Any qualifiers")
      .Name(8, -1, -1, "")
      .Name(9, -1, -1, "Hidden behind the gap");
  ReadPack();
  char name[36] = {};
  ASSERT_TRUE(data_.FindCustomName(7, name, sizeof(name), 3, 99));
  EXPECT_STREQ(name, "Exact first");
  ASSERT_TRUE(data_.FindCustomName(7, name, sizeof(name), 4, 5));
  EXPECT_STREQ(name, "Any qualifiers");
  EXPECT_FALSE(data_.FindCustomName(9, name, sizeof(name), 0, 0)) << "the empty name ends the scan";
  char tiny[4] = {};
  ASSERT_TRUE(data_.FindCustomName(7, tiny, sizeof(tiny), 3, 0));
  EXPECT_STREQ(tiny, "Exa") << "cut to the buffer";
}

TEST_F(ClientCustomDataTest, CustomNameOf36CharactersIsCutTo35) {
  writer_.Name(1, -1, -1, std::string(36, 'n'));
  ReadPack();
  char name[64] = {};
  ASSERT_TRUE(data_.FindCustomName(1, name, sizeof(name), 0, 0));
  EXPECT_EQ(std::string(name), std::string(35, 'n'));
}

// A key of -1 is passed over here, whereas in the item and name look-ups an empty record ends the
// scan.
TEST_F(ClientCustomDataTest, FindItemEffectKeyScansPastUnsetRecords) {
  writer_.EffectKey(-1, 0).EffectKey(12, 34).EffectKey(511, 1);
  ReadPack();
  ASSERT_NE(data_.FindItemEffectKey(12), nullptr);
  EXPECT_EQ(data_.FindItemEffectKey(12)->value, 34);
  EXPECT_NE(data_.FindItemEffectKey(511), nullptr);
  EXPECT_EQ(data_.FindItemEffectKey(512), nullptr);
  EXPECT_EQ(data_.FindItemEffectKey(13), nullptr);
}

// The class code modulo 15 picks the slot, so 16 reads slot 1. A slot holding 65535 sets the mode,
// 2 for slot 0 and 15 for slot 1; with a lower, negative or unset slot the caller's value stays at
// 99.
TEST_F(ClientCustomDataTest, ClassRenderModeUsesTheClassSlotModulo15) {
  SetClassSlot(0, 65535);
  SetClassSlot(1, 65535);
  SetClassSlot(6, 65534);
  SetClassSlot(7, 0xFFFFFFFFu);  // -1 as a signed value
  ReadPack();
  struct Case {
    const char* name;
    int classCode;
    int expected;
  };
  const Case cases[] = {{"Code16UsesSlot1", 16, 15},  {"Slot1Gives15", 1, 15},       {"Slot0Gives2", 0, 2},
                        {"Code15IsSlot0", 15, 2},     {"BelowLimitKeepsOut", 6, 99}, {"NegativeKeepsOut", 7, 99},
                        {"UnsetSlotKeepsOut", 3, 99}};
  for (const Case& c : cases) {
    int out = 99;
    data_.ClassRenderMode(c.classCode, out);
    EXPECT_EQ(out, c.expected) << c.name;
  }
}

TEST_F(ClientCustomDataTest, WideHudExtrasNeedsAWideWindowAndFeatureByte15) {
  // The width is a global that outlives this test, so it is saved here and put back at the end.
  // The checks are EXPECT ones, which let the test run on to that last line after a failure.
  const unsigned savedWidth = WindowPixelWidth;
  WindowPixelWidth = 1024;
  EXPECT_TRUE(data_.WideHudExtras());
  WindowPixelWidth = 800;
  EXPECT_FALSE(data_.WideHudExtras());
  writer_.FeatureByte(15, 0);
  ReadPack();
  WindowPixelWidth = 1024;
  EXPECT_FALSE(data_.WideHudExtras());
  WindowPixelWidth = savedWidth;
}

}  // namespace
}  // namespace qx::client

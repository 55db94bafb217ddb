/*
 * Writes small item display tables into a temporary game folder, loads them with
 * LoadItemDisplayTable and checks the returned count, the filled map, the dialog boxes and the
 * log. The loader depends on process-wide settings (mask, key, dialog service, log file), which
 * the fixture sets up before a test calls Write and then Load. The later tests use no file: they
 * put a CScriptItem over a map in memory and check which source answers a type. Built-in specials
 * win over map records, and a custom lookup comes before the defaults.
 */
#include "assets/ItemDisplayTable.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/DataFileHelpers.h"
#include "assets/CustomItemDisplay.h"
#include "platform/DataFileSystem.h"
#include "platform/ClientLogFile.h"
#include "platform/PlatformServices.h"
#include "tests/support/FakePlatform.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/ItemDisplayTableWriter.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"

namespace qx::assets {
namespace {

// The fixture gives the loader this key and the writer scrambles with it, so only the WrongKey
// case, written with 0x1111, disagrees with the loader.
constexpr uint16_t kKey = 0x5A17;
constexpr const char* kRelativePath = "Data/Local/ItemTRSData.bmd";

// The fields that are not parameters get fixed values that differ from each other, so a record
// read with two of them swapped cannot pass the checks.
test::ItemDisplayRow Row(int32_t type, float offsetX, float scale) {
  test::ItemDisplayRow row;
  row.itemType = type;
  row.offsetX = offsetX;
  row.offsetY = 0.25f;
  row.depth = 7.0f;
  row.angleX = 10.0f;
  row.angleY = 20.0f;
  row.angleZ = 30.0f;
  row.scale = scale;
  return row;
}

class ItemDisplayTableTest : public ::testing::Test {
 protected:
  // The members are constructed before this body runs, so the dialog pointer and the log path are
  // already valid here.
  ItemDisplayTableTest() {
    client::SetXorMask3(test::TestXorMask3());
    SetItemDisplayTableKey(kKey);
    client::platform::SetUserDialogService(&dialogs_);
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
  }
  // This body runs before the members are destroyed: the log is closed while its folder still
  // exists, and the dialog service is detached while dialogs_ is still alive.
  ~ItemDisplayTableTest() override {
    ClientLogClose();
    client::platform::SetUserDialogService(nullptr);
    SetCustomItemDisplayLookup(nullptr);
  }
  // The path cache is cleared after the write, so that a lookup remembered from before the file
  // existed cannot stand in for it.
  void Write(const std::vector<uint8_t>& bytes) {
    folder_.WriteFile(kRelativePath, bytes);
    client::data::ClearPathCache();
  }
  int Load() { return LoadItemDisplayTable(kItemDisplayTablePath, map_); }
  std::string Log() const { return folder_.ReadText("QxError.log"); }

  test::TempGameFolder folder_;
  test::FakeDialogs dialogs_;
  ItemDisplayMap map_;
};

TEST_F(ItemDisplayTableTest, RecordsLoadUnscrambledAndTheFirstOfATypeWins) {
  // The third row repeats type 100 with other values. If the last row won, offsetX would be 0.9
  // instead of 0.1, while the count of 3 would stay the same.
  Write(test::WriteItemDisplayTable({Row(100, 0.1f, 0.01f), Row(2100, 0.2f, 0.02f), Row(100, 0.9f, 0.09f)},
                                    test::TestXorMask3(), kKey));
  EXPECT_EQ(Load(), 3) << "the count is the file's, duplicates included";
  ASSERT_EQ(map_.size(), 2u);
  const ItemDisplayRecord& first = map_.at(100);
  EXPECT_FLOAT_EQ(first.offsetX, 0.1f);
  EXPECT_FLOAT_EQ(first.offsetY, 0.25f);
  EXPECT_FLOAT_EQ(first.depth, 7.0f);
  EXPECT_FLOAT_EQ(first.angleZ, 30.0f);
  EXPECT_FLOAT_EQ(first.scale, 0.01f);
  EXPECT_TRUE(dialogs_.boxes.empty());
}

TEST_F(ItemDisplayTableTest, MissingFileFailsWithoutAMessage) {
  EXPECT_EQ(Load(), 0);
  EXPECT_TRUE(dialogs_.boxes.empty());
}

struct BadFileCase {
  std::string name;
  // A plain function pointer, so the lambdas in the case list must not capture anything.
  std::vector<uint8_t> (*make)();
  std::u16string text;  // empty: the corrupted-file text with the path
};

void PrintTo(const BadFileCase& c, std::ostream* os) { *os << c.name; }

class ItemDisplayTableBadFiles : public ItemDisplayTableTest, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(ItemDisplayTableBadFiles, RefusedWithTheirMessage) {
  const BadFileCase& c = GetParam();
  Write(c.make());
  // An entry of type 5, which no case writes, shows both kinds of change: a cleared map would have
  // size 0, and a map that took the row of type 1 would have size 2.
  map_[5] = ItemDisplayRecord{};
  EXPECT_EQ(Load(), 0);
  ASSERT_EQ(dialogs_.boxes.size(), 1u);
  EXPECT_EQ(dialogs_.boxes[0].caption, u"RazOveradave");
  EXPECT_EQ(dialogs_.boxes[0].text, c.text.empty() ? u"Data\\Local\\ItemTRSData.bmd - File corrupted." : c.text);
  EXPECT_EQ(map_.size(), 1u) << "a refused file leaves the map as it was";
}

// The writer's optional last argument stores a count that differs from the rows given. 0x80000000
// is negative as a signed 32-bit number and gets the same message as 0. Counts of 2 and 0x7FFFFFFF
// over a single row are reported as a corrupted file instead.
INSTANTIATE_TEST_SUITE_P(
    Files, ItemDisplayTableBadFiles,
    ::testing::Values(
        BadFileCase{"ZeroCount",
                    [] { return test::WriteItemDisplayTable({}, test::TestXorMask3(), kKey); }, u"Data Count 0"},
        BadFileCase{"NegativeCount",
                    [] { return test::WriteItemDisplayTable({Row(1, 0, 1)}, test::TestXorMask3(), kKey, 0x80000000); },
                    u"Data Count 0"},
        BadFileCase{"CountBeyondTheFileSizeIsRefusedBeforeAllocating",
                    [] { return test::WriteItemDisplayTable({Row(1, 0, 1)}, test::TestXorMask3(), kKey, 0x7FFFFFFF); },
                    u""},
        BadFileCase{"CountOneMoreThanTheRecords",
                    [] { return test::WriteItemDisplayTable({Row(1, 0, 1)}, test::TestXorMask3(), kKey, 2); }, u""},
        BadFileCase{"WrongKey", [] { return test::WriteItemDisplayTable({Row(1, 0, 1)}, test::TestXorMask3(), 0x1111); },
                    u""},
        BadFileCase{"FlippedRecordByte",
                    [] {
                      std::vector<uint8_t> bytes = test::WriteItemDisplayTable({Row(1, 0, 1)}, test::TestXorMask3(), kKey);
                      // Flipping one bit leaves the file length unchanged, so a size comparison
                      // alone could not refuse this file.
                      bytes[10] ^= 0x40;
                      return bytes;
                    },
                    u""}),
    qx::test::CaseName());

TEST_F(ItemDisplayTableTest, OversizedCountIsLogged) {
  Write(test::WriteItemDisplayTable({Row(1, 0, 1)}, test::TestXorMask3(), kKey, 1000000));
  EXPECT_EQ(Load(), 0);
  // The log is still open at this point, so the entry has to reach the file before ClientLogClose
  // runs in the destructor.
  EXPECT_NE(Log().find("[ItemTRS]"), std::string::npos) << Log();
}

struct ParamsCase {
  std::string name;
  int32_t type;
  float offsetX, offsetY, depth, angleX, angleY, angleZ, scale;
};

void PrintTo(const ParamsCase& c, std::ostream* os) { *os << c.name; }

class ScriptParamsCases : public ::testing::TestWithParam<ParamsCase> {};

// The table holds type 7455 and 500 so that specials can be seen to win.
TEST_P(ScriptParamsCases, Answer) {
  const ParamsCase& c = GetParam();
  ItemDisplayMap map;
  ItemDisplayRecord special;
  special.itemType = 7455;
  special.scale = 9.0f;
  map[7455] = special;
  ItemDisplayRecord fromFile{500, 0.1f, 0.2f, 0.3f, 1.0f, 2.0f, 3.0f, 0.05f};
  map[500] = fromFile;
  const CScriptItem script(map);
  const ItemDisplayRecord r = script.GetScriptParams(c.type);
  // The answer carries the type that was asked for, even when it comes from a default.
  EXPECT_EQ(r.itemType, c.type);
  EXPECT_FLOAT_EQ(r.offsetX, c.offsetX);
  EXPECT_FLOAT_EQ(r.offsetY, c.offsetY);
  EXPECT_FLOAT_EQ(r.depth, c.depth);
  EXPECT_FLOAT_EQ(r.angleX, c.angleX);
  EXPECT_FLOAT_EQ(r.angleY, c.angleY);
  EXPECT_FLOAT_EQ(r.angleZ, c.angleZ);
  EXPECT_FLOAT_EQ(r.scale, c.scale);
}

// Type 7461 lies between the specials 7455 and 7475 yet gets a default, so the specials are not
// one unbroken range. Type -1 gets the same default as 3000, not the one of the weapon groups.
INSTANTIATE_TEST_SUITE_P(
    Types, ScriptParamsCases,
    ::testing::Values(ParamsCase{"SpecialWinsOverTheFile", 7455, 0.5f, 0.885f, 2000, -90, 0, 0, 0.0025f},
                      ParamsCase{"SpecialPairType", 6550, 0.5f, 0.5f, 2000, -90, 0, 0, 0.0025f},
                      ParamsCase{"SpecialRangeEnd", 7475, 0.5f, 0.5f, 2000, -90, 0, 0, 0.0033f},
                      ParamsCase{"WingRowWithOwnOffset", 6599, 0.519f, 0.5f, 0, -90, 0, 0, 0.003f},
                      ParamsCase{"WingTurnedBack", 6598, 0.5f, 0.5f, 0, -90, -180, 0, 0.0028f},
                      ParamsCase{"WingTurnedForward", 6606, 0.5f, 0.5f, 0, -90, 180, 0, 0.0028f},
                      ParamsCase{"FileRecord", 500, 0.1f, 0.2f, 0.3f, 1, 2, 3, 0.05f},
                      ParamsCase{"DefaultOfWeaponGroups", 100, 0.5f, 0.8f, 0, 180, 270, 15, 0.0039f},
                      ParamsCase{"DefaultOfGroupFour", 2100, 0.5f, 0.8f, 0, 180, -90, 15, 0.0039f},
                      ParamsCase{"DefaultAboveGroupFour", 3000, 0.5f, 0.8f, 0, 270, -10, 0, 0.0039f},
                      ParamsCase{"DefaultOfNegativeType", -1, 0.5f, 0.8f, 0, 270, -10, 0, 0.0039f},
                      ParamsCase{"GapInsideSpecialRunIsDefault", 7461, 0.5f, 0.8f, 0, 270, -10, 0, 0.0039f}),
    qx::test::CaseName());

TEST(ScriptParams, CustomDefinitionWithPositiveScaleAnswersBeforeTheDefault) {
  // The lookup returns true for whatever type it is asked, but gives a positive scale only for
  // 3000. Type 3001 therefore shows that the scale decides, not the return value. The seven floats
  // follow the record's order, from offsetX at index 0 to scale at index 6.
  SetCustomItemDisplayLookup([](int type, float out[7]) {
    const float values[7] = {0.4f, 0.6f, 1.0f, 11.0f, 12.0f, 13.0f, type == 3000 ? 0.007f : 0.0f};
    for (int i = 0; i < 7; ++i) out[i] = values[i];
    return true;
  });
  const CScriptItem script(ItemDisplayMap{});
  const ItemDisplayRecord custom = script.GetScriptParams(3000);
  EXPECT_FLOAT_EQ(custom.offsetX, 0.4f);
  EXPECT_FLOAT_EQ(custom.angleZ, 13.0f);
  EXPECT_FLOAT_EQ(custom.scale, 0.007f);
  EXPECT_FLOAT_EQ(script.GetScriptParams(3001).scale, 0.0039f) << "a definition of scale 0 is ignored";
  // The hook is process-wide and this test has no fixture to clear it. The EXPECT checks above do
  // not return early, so this line is reached even when one fails.
  SetCustomItemDisplayLookup(nullptr);
}

TEST(ScriptParams, ALaterFallbackQueryLeavesAnEarlierAnswerAlone) {
  const CScriptItem script(ItemDisplayMap{});
  // Both types miss the empty map and take different defaults, with angleY 270 for 100 and -10 for
  // 3000, so the checks can tell the two answers apart.
  const ItemDisplayRecord first = script.GetScriptParams(100);
  const ItemDisplayRecord second = script.GetScriptParams(3000);
  EXPECT_EQ(first.itemType, 100);
  EXPECT_FLOAT_EQ(first.angleY, 270.0f);
  EXPECT_EQ(second.itemType, 3000);
}

}  // namespace
}  // namespace qx::assets

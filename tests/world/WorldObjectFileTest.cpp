/*
 * Checks world object files from raw bytes up to created objects. Spec and Plain build unscrambled
 * bytes for the parser tests, which pin the record layout of each version and what stays in the
 * list after a failure. The load tests write scrambled files into a temporary game folder and call
 * LoadWorldObjects, with a recording creator installed in place of the real one. That creator
 * fills two globals, which are emptied for each test, so the checks see which records were asked
 * for and which had their light set.
 */
#include "world/WorldObjectFile.h"
#include "world/object/WorldObjectLists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/GamePathResolver.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"
#include "tests/world/TerrainTestScene.h"

namespace qx::world {
namespace {

// The type shifts the x position, so type 1 sits at x 101 and records in one list can be told
// apart. The flags hold 0x80, 1 and 2 on purpose: a reader that copied bytes instead of reducing
// them to 0 or 1 would fail.
test::WorldObjectSpec Spec(uint16_t type) {
  test::WorldObjectSpec spec;
  spec.type = type;
  spec.position = {100.0f + type, 200.0f, 300.0f};
  spec.angle = {1.0f, 2.0f, 3.0f};
  spec.scale = 1.5f;
  spec.lightEnable = 0x80;
  spec.flag2 = 1;
  spec.flag3 = 2;
  spec.light = {0.25f, 0.5f, 0.75f};
  return spec;
}

struct ParseCase {
  std::string name;
  std::vector<uint8_t> bytes;
  // The parser's return value. It is checked apart from the record count, because a failed parse
  // can still leave whole records in the list.
  bool ok;
  size_t records;
  size_t size;  // expected byte count, 0 to skip
};

// Types run from 1 to the number of records, and the map number is 7. A count of -1 writes the
// real number of records; another value is stored as given, which lets a case claim more records
// than it holds.
std::vector<uint8_t> Plain(uint8_t version, int records, int count = -1) {
  std::vector<test::WorldObjectSpec> specs;
  for (int i = 0; i < records; ++i) specs.push_back(Spec(static_cast<uint16_t>(i + 1)));
  return test::WorldObjectPlainBytes(version, 7, specs, count);
}

std::vector<uint8_t> Cut(std::vector<uint8_t> bytes, size_t drop) {
  bytes.resize(bytes.size() - drop);
  return bytes;
}

std::vector<uint8_t> WithTrailing(std::vector<uint8_t> bytes) {
  bytes.insert(bytes.end(), {1, 2, 3, 4, 5});
  return bytes;
}

class WorldObjectParseTest : public ::testing::TestWithParam<ParseCase> {};

// The sizes follow from a 4-byte header plus whole records. Two version 0 records take 4 + 2 * 30
// = 64 bytes, one version 2 record takes 4 + 33 = 37, and one version 3 record takes 4 + 45 = 49,
// the last 12 being its light. Dropping 4 bytes from that record cuts the third light value, so
// the record is not kept. The counts 0xFFFF and 0x8000 are rejected as negative 16-bit numbers.
TEST_P(WorldObjectParseTest, ParsesByTheVersionsLayout) {
  const ParseCase& c = GetParam();
  // A size of 0 skips this check, so the case with no bytes goes unchecked here too, though its
  // size really is 0.
  if (c.size != 0) {
    EXPECT_EQ(c.bytes.size(), c.size);
  }
  WorldObjectList list;
  EXPECT_EQ(ParseWorldObjectList(c.bytes, list), c.ok);
  EXPECT_EQ(list.Records.size(), c.records);
}

INSTANTIATE_TEST_SUITE_P(
    Files, WorldObjectParseTest,
    ::testing::Values(ParseCase{"EmptyListOfFourBytes", Plain(0, 0), true, 0, 4},
                      ParseCase{"VersionZeroTwoRecords", Plain(0, 2), true, 2, 64},
                      ParseCase{"OneByteShortKeepsTheFirstRecord", Cut(Plain(0, 2), 1), false, 1, 63},
                      ParseCase{"VersionOneRecordsAre32", Plain(1, 2), true, 2, 68},
                      ParseCase{"VersionTwoRecordsAre33", Plain(2, 1), true, 1, 37},
                      ParseCase{"VersionThreeNeeds49", Plain(3, 1), true, 1, 49},
                      ParseCase{"VersionThreeCutInItsLight", Cut(Plain(3, 1), 4), false, 0, 45},
                      ParseCase{"VersionSevenReadsLikeZero", Plain(7, 2), true, 2, 64},
                      ParseCase{"CountMinusOne", Plain(0, 0, 0xFFFF), false, 0, 4},
                      ParseCase{"CountMinus32768", Plain(0, 0, 0x8000), false, 0, 4},
                      ParseCase{"TrailingBytesDoNotMatter", WithTrailing(Plain(1, 1)), true, 1, 0},
                      ParseCase{"ThreeBytes", {0, 1, 0}, false, 0, 3},
                      ParseCase{"NoBytes", {}, false, 0, 0},
                      ParseCase{"CountBeyondTheBytes", Plain(0, 1, 500), false, 1, 0}),
    qx::test::CaseName());

TEST(WorldObjectFileTest, RecordsCarryTheirVersionsFields) {
  WorldObjectList list;
  ASSERT_TRUE(ParseWorldObjectList(Plain(3, 1), list));
  EXPECT_EQ(list.Version, 3);
  EXPECT_EQ(list.MapNumber, 7);
  EXPECT_EQ(list.Count, 1);
  const WorldObjectRecord& r = list.Records[0];
  EXPECT_EQ(r.Type, 1);
  EXPECT_EQ(r.Position, (std::array<float, 3>{101.0f, 200.0f, 300.0f}));
  EXPECT_EQ(r.Angle, (std::array<float, 3>{1.0f, 2.0f, 3.0f}));
  EXPECT_EQ(r.Scale, 1.5f);
  EXPECT_EQ(r.LightEnable, 1) << "a flag byte of 0x80 reads as 1";
  EXPECT_EQ(r.Flag2, 1);
  EXPECT_EQ(r.Flag3, 1);
  EXPECT_EQ(r.HasLight, 1);
  EXPECT_EQ(r.Light, (std::array<float, 3>{0.25f, 0.5f, 0.75f}));

  // The same list is parsed into again. The light and third flag left by version 3 must be gone,
  // since a version 1 record has neither and reads them as zero.
  ASSERT_TRUE(ParseWorldObjectList(Plain(1, 1), list));
  EXPECT_EQ(list.Records[0].LightEnable, 1);
  EXPECT_EQ(list.Records[0].Flag3, 0);
  EXPECT_EQ(list.Records[0].HasLight, 0);
  EXPECT_EQ(list.Records[0].Light, (std::array<float, 3>{}));
  // An unknown version falls back to the 30-byte record of version 0, just as version 7 does in
  // the parse cases.
  EXPECT_EQ(WorldObjectRecordSize(9), 30u);
}

// The ten bytes hold 1.0, 2.0 and half of a third float. The cursor moves past whole values, so it
// ends at 8, and the third element keeps its old 9. Callers therefore can't take the output as
// untouched after a false return.
TEST(WorldObjectFileTest, VectorReadStopsAtTheFirstShortValue) {
  const std::vector<uint8_t> bytes{0, 0, 0x80, 0x3F, 0, 0, 0, 0x40, 1, 2};
  size_t cursor = 0;
  std::array<float, 3> out{9.0f, 9.0f, 9.0f};
  EXPECT_FALSE(ReadWorldObjectVector(bytes, cursor, out));
  EXPECT_EQ(cursor, 8u);
  EXPECT_EQ(out, (std::array<float, 3>{1.0f, 2.0f, 9.0f}));
}

// What the object creation was asked for.
std::vector<WorldObjectRecord> g_created;
// Types of the records whose light was set, filled by the second callback.
std::vector<uint16_t> g_lit;

// Installs the recording creator for one test and removes it afterwards. The two vectors are
// globals that outlive a test, so the constructor must empty them before anything is loaded.
class WorldObjectLoadTest : public ::testing::Test {
 protected:
  WorldObjectLoadTest() {
    testing::ResetTerrainState(5);
    g_created.clear();
    g_lit.clear();
    SetWorldObjectCreator([](const WorldObjectRecord& r) {
      g_created.push_back(r);
      // The record is noted before the refusal, so a type 5 request shows up in g_created although
      // no object comes of it.
      return r.Type != 5;  // type 5 makes no object
    }, [](const WorldObjectRecord& r) { g_lit.push_back(r.Type); });
  }
  ~WorldObjectLoadTest() override {
    SetWorldObjectCreator(nullptr, nullptr);
    testing::ResetTerrainState(0);
  }
  void Write(const std::vector<uint8_t>& bytes) {
    folder_.WriteFile("Data/World2/EncTerrain2.obj", bytes);
    // Tests rewrite the same path several times, and one looks it up before the file exists.
    // Clearing the path cache makes the next load search the folder again.
    client::data::ClearPathCache();
  }
  test::TempGameFolder folder_;
};

// Type 12032 is the last one accepted and 12033 is passed over without failing the load.
// WorldObjectCount still answers 3, the count stated in the file, while two objects were
// requested. The return value is the map number, 33.
TEST_F(WorldObjectLoadTest, CreatesEveryListedObjectUpToTheLastModel) {
  Write(test::WorldObjectFile(0, 33, {Spec(12032), Spec(12033), Spec(4)}));
  EXPECT_EQ(LoadWorldObjects("Data\\World2\\EncTerrain2.obj"), 33);
  ASSERT_EQ(g_created.size(), 2u);
  EXPECT_EQ(g_created[0].Type, 12032);
  EXPECT_EQ(g_created[1].Type, 4);
  EXPECT_EQ(WorldObjectCount(), 3);
  EXPECT_TRUE(g_lit.empty());
}

// Lights are set when three things hold together: the active world is 132, the file is version 3,
// and the creator made the object. Each later step changes one of them, first the version and then
// the world, and expects no light.
TEST_F(WorldObjectLoadTest, WorldWithOwnLightsSetsThemForVersionThree) {
  GetMapManager().WorldActive = 132;
  Write(test::WorldObjectFile(3, 1, {Spec(4), Spec(5)}));
  EXPECT_EQ(LoadWorldObjects("Data\\World2\\EncTerrain2.obj"), 1);
  EXPECT_EQ(g_lit, (std::vector<uint16_t>{4})) << "only an object that was made";
  g_lit.clear();
  Write(test::WorldObjectFile(2, 1, {Spec(4)}));
  LoadWorldObjects("Data\\World2\\EncTerrain2.obj");
  EXPECT_TRUE(g_lit.empty());
  GetMapManager().WorldActive = 10;
  Write(test::WorldObjectFile(3, 1, {Spec(4)}));
  EXPECT_EQ(LoadWorldObjects("Data\\World2\\EncTerrain2.obj"), 1);
  EXPECT_TRUE(g_lit.empty()) << "another world keeps the created defaults";
  EXPECT_EQ(LoadWorldObjects(nullptr), -1) << "a null path is the empty path";
}

TEST_F(WorldObjectLoadTest, BadFilesCreateNothing) {
  EXPECT_EQ(LoadWorldObjects("Data\\World2\\EncTerrain2.obj"), -1);
  Write({});
  EXPECT_EQ(LoadWorldObjects("Data\\World2\\EncTerrain2.obj"), -1);
  // The header claims three records and the bytes hold two. The parser would keep those two, so
  // the loader has to look at the parse result before it creates anything, or a broken file would
  // leave half a world.
  Write(test::WorldObjectFile(0, 1, {Spec(1), Spec(2)}, 3));
  EXPECT_EQ(LoadWorldObjects("Data\\World2\\EncTerrain2.obj"), -1);
  // Unscrambled bytes do not read as the file.
  Write(Plain(0, 2));
  WorldObjectList list;
  // Unscrambling plain bytes gives other values, which might still happen to parse. The check
  // therefore accepts either a failed load or a list that doesn't match the two records and map
  // number 7 that were written.
  EXPECT_FALSE(LoadScrambledWorldObjectData("Data\\World2\\EncTerrain2.obj", list) && list.Records.size() == 2 &&
               list.MapNumber == 7);
  EXPECT_TRUE(g_created.empty());
}

}  // namespace
}  // namespace qx::world

// The world names of the entry line and the windows: the fixed names, the
// numbered texts of the built-in worlds, a custom map's own text and the
// text of world + 30 for the rest, asked by number or for the current world.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DataFileHelpers.h"
#include "tools/writers/ByteWriter.h"
#include "tools/writers/DataFileScrambler.h"
#include "tools/writers/GameFolderWriter.h"
#include "text/GlobalText.h"
#include "world/CustomMapTable.h"
#include "world/RuntimeSystems.h"

namespace qx::world {
namespace {

struct NamedMap {
  int32_t index;
  int32_t nameText;
};

// The custom map section as the pack stores it: a count, then 80-byte
// records (index, base world, name text, height flag, ...) under the mask.
void LoadCustomMaps(const std::vector<NamedMap>& maps) {
  client::SetXorMask3(test::TestXorMask3());
  test::ByteWriter out;
  for (const NamedMap& m : maps) {
    out.U32(static_cast<uint32_t>(m.index)).U32(0).U32(static_cast<uint32_t>(m.nameText)).U32(0).Fill(0, 64);
  }
  std::vector<uint8_t> plain = out.Take();
  test::ScrambleXor3(plain, 0, plain.size(), test::TestXorMask3());
  test::ByteWriter section;
  section.U32(static_cast<uint32_t>(maps.size()));
  std::vector<uint8_t> bytes = section.Take();
  bytes.insert(bytes.end(), plain.begin(), plain.end());
  client::ByteReader reader(bytes);
  ASSERT_TRUE(CustomMapTable::Instance().ReadPackSection(reader));
}

class WorldNameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every text names its own number, so a case shows which text it took.
    for (int number : {30, 31, 39, 55, 56, 57, 58, 59, 103, 104, 181, 669, 1678, 1679, 1850, 1851, 1852, 1853,
                       1854, 1855, 1856, 2177, 2178, 2179, 2369, 2611, 2686, 2703, 2806, 3017, 3057, 3285, 4000}) {
      texts_.Replace(number, "t" + std::to_string(number));
    }
    LoadCustomMaps({{150, 4000}, {151, -1}, {40, 4000}});
  }
  void TearDown() override {
    LoadCustomMaps({});
    maps_.WorldActive = -1;
  }

  text::NumberedTextTable texts_;
  CMapManager maps_;
};

TEST_F(WorldNameTest, EachRuleGivesItsName) {
  struct Case {
    int world;
    const char* name;
  };
  const Case cases[] = {
      {132, "Ruvorud Irarev"}, {190, "Zeridi Zovidu"}, {82, "Varnel"}, {40, "Guild Garden"},
      {34, "t1851"},           {33, "t1850"},          {37, "t2177"},  {38, "t2178"},
      {39, "t2179"},           {51, "t1853"},          {57, "t1855"},  {58, "t1856"},
      {30, "t669"},            {31, "t59"},            {18, "t57"},    {23, "t57"},
      {53, "t57"},             {36, "t1852"},          {24, "t58"},    {25, "t58"},
      {29, "t58"},             {11, "t56"},            {17, "t56"},    {52, "t56"},
      {10, "t55"},             {32, "t39"},            {41, "t1678"},  {42, "t1679"},
      {45, "t2369"},           {50, "t2369"},          {56, "t1854"},  {62, "t2611"},
      {63, "t2686"},           {64, "t2703"},          {65, "t3057"},  {68, "t3057"},
      {69, "t2806"},           {72, "t2806"},          {79, "t3017"},  {80, "t3285"},
      {81, "t3285"},           {0, "t30"},             {1, "t31"},     {73, "t103"},
      {74, "t104"},            {150, "t4000"},         {151, "t181"},  {152, "TEXT_NOT_FOUND_182"},
  };
  for (const Case& c : cases) EXPECT_EQ(maps_.GetWorldName(c.world, texts_), c.name) << "world " << c.world;
}

TEST_F(WorldNameTest, MinusOneAsksForTheCurrentWorld) {
  maps_.WorldActive = 132;
  EXPECT_EQ(maps_.GetWorldName(-1, texts_), "Ruvorud Irarev");
  maps_.WorldActive = 36;
  EXPECT_EQ(maps_.GetWorldName(-1, texts_), "t1852");
  EXPECT_EQ(maps_.GetWorldName(41, texts_), "t1678") << "a given world ignores the current one";
  maps_.WorldActive = 150;
  EXPECT_EQ(maps_.GetWorldName(-1, texts_), "t4000");
}

TEST_F(WorldNameTest, TheMainTextTableIsTheDefault) {
  text::SetGlobalText(31, "Vale das Brumas");
  EXPECT_EQ(maps_.GetWorldName(1), "Vale das Brumas");
  text::ClearGlobalTexts();
}

}  // namespace
}  // namespace qx::world

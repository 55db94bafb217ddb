// The render effect table: byte-exact lines for the editor's records, and the
// reader that gives them back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/RenderEffectTable.h"
#include "assets/RenderGroupMesh.h"
#include "tests/support/TempGameFolder.h"

namespace qx::assets {
namespace {

const std::string kDashes = "//" + std::string(136, '-') + "\n";
const std::string kHeader =
    "//#Index     #GroupId #RenderFlag #Texture #Color #BodyLightColor     #Luminosity  #RenderType #TimeEffect "
    "#TimeTexture #GlowLevel\n";

TEST(RenderEffectTableTest, FreshWorkingRecordIsWrittenAloneByteExact) {
  test::TempGameFolder folder;
  CGMRenderGroupMesh& groups = CGMRenderGroupMesh::GetInstance();
  groups.ResetForTests();
  ASSERT_EQ(groups.WriteRenderEffectFile(), 1);
  EXPECT_EQ(folder.ReadText("RenderEffect.txt"),
            kDashes + kHeader + kDashes +
                "0    0    0    2    -1    1    1.000000    1.000000    1.000000    1.000000    -1    -1.000000    "
                "-1.000000    1\n");
  const auto back = ParseRenderEffectTable(folder.ReadText("RenderEffect.txt"));
  ASSERT_TRUE(back);
  ASSERT_EQ(back->size(), 1u);
  EXPECT_EQ((*back)[0], groups.WorkingRecord());
}

TEST(RenderEffectTableTest, ListIsWrittenWithoutTheWorkingRecordAndReadsBack) {
  test::TempGameFolder folder;
  CGMRenderGroupMesh& groups = CGMRenderGroupMesh::GetInstance();
  groups.ResetForTests();
  groups.WorkingRecord().Type = 6173;
  groups.WorkingRecord().Color = 0xFF336699;
  groups.WorkingRecord().TimeEffect = 0.3f;
  groups.AddWorkingRecord();
  EXPECT_EQ(groups.WorkingRecord().Type, 6173) << "add keeps the chosen item";
  groups.WorkingRecord().Color = 0;
  groups.WorkingRecord().RenderType = 1042;
  groups.AddWorkingRecord();
  groups.WorkingRecord().GroupId = 5;  // not in the list: not written
  ASSERT_EQ(groups.WriteRenderEffectFile(), 1);
  const std::string text = folder.ReadText("RenderEffect.txt");
  EXPECT_NE(text.find("\n12    29    0    2    -1    1    0.600000    0.400000    0.200000"), std::string::npos)
      << "6173 is group 12 index 29";
  const auto back = ParseRenderEffectTable(text);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->size(), 2u);
  EXPECT_EQ((*back)[0], groups.EditList()[0]);
  EXPECT_EQ((*back)[1], groups.EditList()[1]);

  groups.ResetEditor(false);
  EXPECT_EQ(groups.WorkingRecord().Type, 0) << "clear goes back to item 0";
  EXPECT_TRUE(groups.EditList().empty());
}

TEST(RenderEffectTableTest, NegativeTypeKeepsItsSignInBothColumns) {
  GroupRecord r;
  r.Type = -513;
  const std::string text = FormatRenderEffectTable({r});
  EXPECT_NE(text.find("\n-1    -1    0"), std::string::npos);
}

TEST(RenderEffectTableTest, ReaderRefusesTablesNotInTheWrittenFormat) {
  const std::string good = FormatRenderEffectTable({GroupRecord{}});
  EXPECT_TRUE(ParseRenderEffectTable(good));
  EXPECT_FALSE(ParseRenderEffectTable(good.substr(kDashes.size())));
  EXPECT_FALSE(ParseRenderEffectTable(good.substr(0, good.size() - 4) + "\n"));
  EXPECT_FALSE(ParseRenderEffectTable(good.substr(0, good.size() - 1) + "    7\n"));
  EXPECT_FALSE(ParseRenderEffectTable(kDashes + kHeader + kDashes + "0 0 0 2 x 1 1 1 1 1 -1 -1 -1 1\n"));
}

TEST(RenderEffectTableTest, UnwritableFolderGivesZero) {
  test::TempGameFolder folder;
  folder.WriteText("RenderEffect.txt/blocker", "");  // a folder where the file would go
  EXPECT_EQ(CGMRenderGroupMesh::GetInstance().WriteRenderEffectFile(), 0);
}

}  // namespace
}  // namespace qx::assets

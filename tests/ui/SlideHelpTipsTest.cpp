/*
 * Round-trips slide tip files through the writer helper and `ParseSlideTips`. The fixture installs
 * the mask that `Write` also hands to the writer, so both sides agree on it. The tests then cover
 * a full sample, a file one byte short, an empty one, and block counts that disagree with the tips
 * written.
 */
#include "ui/SlideHelpTips.h"

#include <gtest/gtest.h>

#include <string>

#include "app/DataFileHelpers.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/SlideTipWriter.h"

namespace qx::ui {
namespace {

class SlideHelpTipsTest : public ::testing::Test {
 protected:
  void SetUp() override { client::SetXorMask3(test::TestXorMask3()); }
  static std::vector<uint8_t> Write(const test::SlideTipFileSpec& spec) {
    return test::WriteSlideTipFile(spec, test::TestXorMask3());
  }
};

TEST_F(SlideHelpTipsTest, ReadsIntervalSpeedAndEveryBlock) {
  const test::SlideTipFileSpec spec = test::SampleSlideTips();
  const std::vector<uint8_t> bytes = Write(spec);
  ASSERT_EQ(bytes.size(), kSlideTipFileSize);
  SlideTips tips;
  std::string error;
  ASSERT_TRUE(ParseSlideTips(bytes, tips, error)) << error;
  EXPECT_EQ(tips.interval, 60);
  EXPECT_FLOAT_EQ(tips.speed, 2.0f);
  for (int b = 0; b < kSlideTipBlocks; ++b) {
    EXPECT_EQ(tips.blocks[b].maxLevel, spec.blocks[b].maxLevel);
    EXPECT_EQ(tips.blocks[b].count, 3);
    EXPECT_EQ(tips.blocks[b].tips, spec.blocks[b].tips);
  }
}

TEST_F(SlideHelpTipsTest, ShortFileGivesEmptyBlocks) {
  std::vector<uint8_t> bytes = Write(test::SampleSlideTips());
  // One byte under the required size gives 41007, the first number expected in the error text.
  bytes.resize(kSlideTipFileSize - 1);
  SlideTips tips;
  std::string error;
  EXPECT_FALSE(ParseSlideTips(bytes, tips, error));
  EXPECT_NE(error.find("41007 of 41008"), std::string::npos) << error;
  for (const SlideTipBlock& block : tips.blocks) {
    EXPECT_EQ(block.count, 0);
    EXPECT_TRUE(block.tips.empty());
  }
  EXPECT_FALSE(ParseSlideTips({}, tips, error));
}

TEST_F(SlideHelpTipsTest, CountsAndTextsStayInsideTheirBlockAndField) {
  test::SlideTipFileSpec spec;
  spec.blocks[0].tips = {std::string(64, 'x'), "short"};
  // The stored count is overridden independently of the tips written. 1000 is clamped to the 128
  // slots of a block, -5 becomes 0, and 2 drops the third tip.
  spec.blocks[0].countOverride = 1000;
  spec.blocks[1].tips = {"hidden"};
  spec.blocks[1].countOverride = -5;
  spec.blocks[2].tips = {"one", "two", "three"};
  spec.blocks[2].countOverride = 2;
  SlideTips tips;
  std::string error;
  ASSERT_TRUE(ParseSlideTips(Write(spec), tips, error));
  EXPECT_EQ(tips.blocks[0].count, kSlideTipsPerBlock);
  ASSERT_EQ(tips.blocks[0].tips.size(), 128u);
  // A text that fills all 64 bytes leaves no room for a terminator, so the reader must stop at the
  // field's end and not run on into "short".
  EXPECT_EQ(tips.blocks[0].tips[0], std::string(64, 'x'));
  EXPECT_EQ(tips.blocks[0].tips[1], "short");
  EXPECT_EQ(tips.blocks[0].tips[127], "");
  EXPECT_EQ(tips.blocks[1].count, 0);
  EXPECT_TRUE(tips.blocks[1].tips.empty());
  EXPECT_EQ(tips.blocks[2].tips, (std::vector<std::string>{"one", "two"}));
}

}  // namespace
}  // namespace qx::ui

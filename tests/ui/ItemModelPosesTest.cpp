// The pose rows of the item models: which extra model an item shows at a
// level, with its angles, anchor and scale, the rows that clear the level
// word, the levels that keep the script pose, and the fireworks' model that
// follows its level bits.
#include <gtest/gtest.h>

#include "ui/inventory/ItemModelPoses.h"

namespace qx::ui {
namespace item_model_poses_test {

// An item type packs its group and index into one number, 512 indices to a group: Type(14, 12) is
// 7180.
constexpr int Type(int group, int index) { return group * 512 + index; }
// The level sits above the three lowest bits of the word, so level 1 is 8 and level 13 is 104.
constexpr int Word(int level) { return level << 3; }
// The value is negative so that it cannot be mistaken for a model number in the table.
constexpr int kOwnModel = -2;  // the case expects the item's own model

// The pose row and the model number come from two separate lookups with the same type and level
// word, and the table checks that they agree, also where there is no row.
TEST(ItemModelPosesTest, EachRowPosesItsItemAtItsLevels) {
  const struct {
    const char* why;
    int type, levelWord;
    bool posed;
    int model;  // kOwnModel: the item type + 1304
    bool hasAngles;
    float angleY, anchorY, scale;
    bool clearsLevel;
  } cases[] = {
      {"an armour piece shows its extra model at any level", Type(8, 83), Word(9), true, 738, false, 0, 0, 0, false},
      {"a ring shows its level-1 model anchored in the middle", Type(13, 11), Word(1), true, 9540, false, 0, 0.5f, 0,
       false},
      {"the ring at level 0 keeps its pose", Type(13, 11), Word(0), false, kOwnModel, false, 0, 0, 0, false},
      {"13/19 at level 2", Type(13, 19), Word(2), true, 3370, true, 180, 0.7f, 0.0015f, false},
      {"13/20 at level 3 falls in the 1 to 3 row", Type(13, 20), Word(3), true, 9536, true, 160, 0.8f, 0.0028f, false},
      {"13/73 has no row", Type(13, 73), Word(1), false, kOwnModel, false, 0, 0, 0, false},
      {"the box at level 4 keeps its script pose", Type(14, 11), Word(4), false, kOwnModel, false, 0, 0, 0, false},
      {"the box at level 7 too", Type(14, 11), Word(7), false, kOwnModel, false, 0, 0, 0, false},
      {"the box at level 13 takes the level-3 pose", Type(14, 11), Word(13), true, 9528, true, 90, 0.5f, 0.0039f,
       false},
      {"the box at level 10 is one of the 8 to 12", Type(14, 11), Word(10), true, 9532, true, -10, 0, 0.001f, false},
      {"the box at level 15", Type(14, 11), Word(15), true, 9529, true, 0, 0.8f, 0.0025f, false},
      {"the fireworks at level 1 keep their model but take the angles", Type(14, 12), Word(1), true, kOwnModel, true,
       -90, 0, 0.0035f, false},
      {"14/23 at level 1 is drawn without a level", Type(14, 23), Word(1), true, 9534, true, 140, 0, 0.0012f, true},
      {"14/24 at level 1 too", Type(14, 24), Word(1), true, 9535, false, 0, 0.8f, 0, true},
      {"14/47 shows the shared model", Type(14, 47), Word(0), true, 8518, false, 0, 0, 0, false},
      {"an ordinary sword has no row", Type(0, 1), Word(1), false, kOwnModel, false, 0, 0, 0, false},
  };
  for (const auto& c : cases) {
    const ItemModelPose* pose = FindItemModelPose(c.type, c.levelWord);
    // Whether a row was found is settled first, since the fields below are read through the
    // pointer. A mismatch ends the whole test, so later cases are not reported.
    ASSERT_EQ(pose != nullptr, c.posed) << c.why;
    // For the fireworks this is 7180 + 1304 = 8484, expected even though a row exists: a row may
    // change the angles and scale and leave the model alone.
    const int model = c.model == kOwnModel ? c.type + 1304 : c.model;
    EXPECT_EQ(PosedItemModelNumber(c.type, c.levelWord), model) << c.why;
    if (pose == nullptr) continue;
    // The angles count only when the row says it has them, and the table holds just the y angle.
    if (pose->hasAngles) {
      EXPECT_FLOAT_EQ(pose->angles[1], c.angleY) << c.why;
    }
    EXPECT_EQ(pose->hasAngles, c.hasAngles) << c.why;
    if (pose->hasAnchor) {
      EXPECT_FLOAT_EQ(pose->anchor[1], c.anchorY) << c.why;
    }
    // The expected anchor height doubles as the expected flag: 0 in the table means the row has no
    // anchor. A row anchored at a height of exactly 0 could not be written in this table.
    EXPECT_EQ(pose->hasAnchor, c.anchorY != 0) << c.why;
    EXPECT_FLOAT_EQ(pose->scale, c.scale) << c.why;
    EXPECT_EQ(pose->clearsLevel, c.clearsLevel) << c.why;
  }
}

// ShownItemModel takes a model number, not an item type, so 1304 is added before the call.
TEST(ItemModelPosesTest, TheFireworksModelFollowsItsLevelBits) {
  const int fireworks = 1304 + Type(14, 12);
  EXPECT_EQ(ShownItemModel(fireworks, Word(0)), 9522) << "level 0";
  EXPECT_EQ(ShownItemModel(fireworks, Word(1)), fireworks) << "level 1 keeps its model (bits 0x08)";
  EXPECT_EQ(ShownItemModel(fireworks, Word(2)), 9523) << "level 2";
  // Levels 0 to 15 fill bits 3 to 6 (0x78). Bit 0x80 lies just above them and has to be masked
  // off, or this word would read as level 16 and miss the level-0 model.
  EXPECT_EQ(ShownItemModel(fireworks, Word(0) | 0x80), 9522) << "the skill bit is no level bit";
  EXPECT_EQ(ShownItemModel(1304 + Type(0, 1), Word(0)), 1304 + Type(0, 1)) << "any other model stays";
}

// ChooseItemModel returns the model and also rewrites the level word it is given: a row that
// clears the level leaves -1 there, and otherwise the word comes back unchanged.
TEST(ItemModelPosesTest, TheChosenModelAndTheLevelWordItIsDrawnWith) {
  const struct {
    const char* why;
    int type, levelWord;
    int model, drawnLevelWord;
  } cases[] = {
      {"a row drawn without a level keeps its extra model", Type(14, 23), Word(1), 9534, -1},
      {"at another level the same item is its own", Type(14, 23), Word(2), 1304 + Type(14, 23), Word(2)},
      {"the fireworks at level 0 show their level-0 model", Type(14, 12), Word(0), 9522, Word(0)},
      {"at level 1 their own model", Type(14, 12), Word(1), 1304 + Type(14, 12), Word(1)},
      {"at level 2 their level-2 model", Type(14, 12), Word(2), 9523, Word(2)},
      {"an armour piece's extra model keeps its level", Type(8, 60), Word(7), 739, Word(7)},
      {"a sword is its own model", Type(0, 1), Word(9), 1304 + Type(0, 1), Word(9)},
  };
  for (const auto& c : cases) {
    // The call needs a variable it can write to, and the copy leaves the table's own word as the
    // input.
    int levelWord = c.levelWord;
    EXPECT_EQ(ChooseItemModel(c.type, levelWord), c.model) << c.why;
    // This is read after the call, when the word holds what the model is to be drawn with.
    EXPECT_EQ(levelWord, c.drawnLevelWord) << c.why;
  }
}

}  // namespace item_model_poses_test
}  // namespace qx::ui

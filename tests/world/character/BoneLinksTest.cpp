/*
 * Checks named links from a character to one of its bones, and the world positions they answer.
 * The fixture gives two pooled characters simple bone matrices, so each expected position can be
 * worked out by hand. Links go into a shared registry, separate for each character and name, and
 * are resolved against the character's current bones when asked.
 */
#include "world/character/BoneLinks.h"

#include <gtest/gtest.h>

#include "tests/world/character/CharacterTestSupport.h"

namespace qx::world {
namespace bone_links_test {

class BoneLinksTest : public test::FreshPool {
 protected:
  void SetUp() override {
    test::FreshPool::SetUp();
    for (int i = 0; i < 2; ++i) {
      CHARACTER& c = *GetCharacter(i + 1);
      c.Object.Type = 800;
      c.Object.Scale = 2.0f;
      c.Object.Position[0] = 100.0f * static_cast<float>(i + 1);
      client::Matrix34* bones = c.Object.AllocateBoneTransform(4);
      // Bones have no rotation: bone b sits at x = b and z = 10 in model space. The character's
      // scale of 2 and its position are applied on top by the lookup.
      for (int b = 0; b < 4; ++b) {
        bones[b][0][0] = bones[b][1][1] = bones[b][2][2] = 1.0f;
        bones[b][0][3] = static_cast<float>(b);
        bones[b][2][3] = 10.0f;
      }
    }
  }
  test::ScopedModel model_{800, 1, 4};
};

// Bone 3 of the first character gives x = 100 + 3 * 2 = 106 and z = 10 * 2 = 20. Bone 2 of the
// second gives 200 + 2 * 2 = 204. The local offset of 1 is added before scaling, so it moves the
// point by 2, to 206.
TEST_F(BoneLinksTest, LinksAnswerWorldPositionsPerCharacter) {
  CHARACTER& a = *GetCharacter(1);
  CHARACTER& b = *GetCharacter(2);
  AddBoneLink(&a, "Left_Hand", 1);
  AddBoneLink(&a, "Left_Hand", 3);
  AddBoneLink(&b, "Left_Hand", 2);
  EXPECT_EQ(BoneLinkRegistry::GetInstance().Count(), 2u) << "a name registered again replaces the link";
  float p[3] = {};
  ASSERT_TRUE(GetBoneLinkPosition(a.Object, "Left_Hand", p));
  EXPECT_FLOAT_EQ(p[0], 100.0f + 3.0f * 2.0f);
  EXPECT_FLOAT_EQ(p[2], 20.0f);
  ASSERT_TRUE(GetBoneLinkPosition(b.Object, "Left_Hand", p));
  EXPECT_FLOAT_EQ(p[0], 200.0f + 2.0f * 2.0f);
  const float local[3] = {1.0f, 0.0f, 0.0f};
  ASSERT_TRUE(GetBoneLinkOffsetPosition(b.Object, "Left_Hand", local, p));
  EXPECT_FLOAT_EQ(p[0], 200.0f + 3.0f * 2.0f);
}

TEST_F(BoneLinksTest, UnknownRemovedAndOutOfRangeLinksAnswerFalse) {
  CHARACTER& a = *GetCharacter(1);
  float p[3] = {7.0f, 7.0f, 7.0f};
  EXPECT_FALSE(GetBoneLinkPosition(a.Object, "Eye", p));
  // Registration accepts bone 9 although the buffer has four. The range is checked at lookup,
  // which must answer false instead of reading past the buffer.
  AddBoneLink(&a, "Eye", 9);
  EXPECT_FALSE(GetBoneLinkPosition(a.Object, "Eye", p)) << "bone outside the buffer";
  AddBoneLink(&a, "Hand", 1);
  BoneLinkRegistry::GetInstance().RemoveLink(a, "Eye");
  EXPECT_EQ(BoneLinkRegistry::GetInstance().Count(), 1u);
  // RemoveLink drops one name, while this drops what is left for the character. The position
  // passed in still holds 7, as none of the failed lookups wrote to it.
  RemoveBoneLinks(a);
  EXPECT_FALSE(GetBoneLinkPosition(a.Object, "Hand", p));
  EXPECT_FLOAT_EQ(p[0], 7.0f) << "out stays untouched";

  CHARACTER& unloaded = *GetCharacter(5);
  unloaded.Object.Type = 801;
  AddBoneLink(&unloaded, "Hand", 1);
  AddBoneLink(nullptr, "Hand", 1);
  EXPECT_EQ(BoneLinkRegistry::GetInstance().Count(), 0u) << "no model, no link";
}

}  // namespace bone_links_test
}  // namespace qx::world

// The transformation ring lists and figures.
#include "world/items/ChangeRingManager.h"

#include <gtest/gtest.h>

#include "world/items/GambleSystem.h"

namespace qx::world {
namespace change_ring_manager_test {

// Runs ring types through the two list lookups and the ring test, then probes single figure
// numbers. The other place of each pair holds -1, so a hit can only come from the type under test;
// the first list is tried from both places. The ring test is expected to agree with the second,
// wider list. For class 3, figure and class byte are varied one at a time, so either alone must be
// able to refuse.
TEST(ChangeRingManagerTest, RingListsAndFigures) {
  struct Case {
    int type;
    bool inL1, inL2;
    const char* why;
  } const cases[] = {
      {6724, true, true, "the Christmas ring is in both lists"},
      {6698, true, true, "the last plain ring"},
      {6732, false, true, "the panda ring: the target action notices it, the warp list does not"},
      {6778, false, true, "the skeleton ring"},
      {6667, false, false, "not a ring of the lists"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CChangeRingManager::IsRingPairInL1(-1, c.type), c.inL1) << c.why;
    EXPECT_EQ(CChangeRingManager::IsRingPairInL1(c.type, -1), c.inL1) << c.why;
    EXPECT_EQ(CChangeRingManager::IsRingPairInL2(-1, c.type), c.inL2) << c.why;
    EXPECT_EQ(CChangeRingManager::IsTransformationRing(c.type), c.inL2) << c.why;
  }
  EXPECT_TRUE(CChangeRingManager::IsTransformationFigure(362));
  EXPECT_FALSE(CChangeRingManager::IsTransformationFigure(361));
  EXPECT_TRUE(CChangeRingManager::IsClass3Figure(0x03, 316)) << "class step 3";
  EXPECT_FALSE(CChangeRingManager::IsClass3Figure(0x03, 362)) << "not a class-3 figure";
  EXPECT_FALSE(CChangeRingManager::IsClass3Figure(0x23, 316)) << "class step 29";
  EXPECT_FALSE(GambleSystem::GetInstance().flag);
}

}  // namespace change_ring_manager_test
}  // namespace qx::world

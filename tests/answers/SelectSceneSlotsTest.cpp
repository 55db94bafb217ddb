/*
 * Checks where a character slot stands in each layout of the selection scene and which world that
 * layout loads. Table rows ask for a place by layout, slot and the first-or-new flag; separate
 * tests cover refused slots and the world numbers.
 */
#include "answers/SelectSceneSlots.h"

#include <gtest/gtest.h>

#include "tests/support/TestCaseName.h"

namespace qx::network {
namespace {

struct PlaceCase {
  const char* name;
  int layout;
  int slot;
  bool firstOrNew;
  SlotPlace place;
};

class SelectSlotPlaceTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(SelectSlotPlaceTest, GivesTheSlotsPositionAndAngle) {
  const PlaceCase& c = GetParam();
  SlotPlace place;
  ASSERT_TRUE(SelectSlotPlace(c.layout, c.slot, c.firstOrNew, place));
  EXPECT_FLOAT_EQ(place.x, c.place.x);
  EXPECT_FLOAT_EQ(place.y, c.place.y);
  EXPECT_FLOAT_EQ(place.angle, c.place.angle);
}

// Layout 1 is computed per slot: from slot 0 to slot 4 the values move by 100, 50 and 15 a slot,
// so x is 4 * 100 = 400 and y is -50 + 4 * 50 = 150. Layout 9 is unknown and takes the default
// places.
INSTANTIATE_TEST_SUITE_P(
    Layouts, SelectSlotPlaceTest,
    ::testing::Values(PlaceCase{"Layout1Slot0FollowsTheRule", 1, 0, false, {0, -50, -15}},
                      PlaceCase{"Layout1Slot4FollowsTheRule", 1, 4, false, {400, 150, 45}},
                      PlaceCase{"Layout2Slot4HasAFraction", 2, 4, false, {13349.6f, 15527, 0}},
                      PlaceCase{"Layout3Slot0", 3, 0, false, {22628, 15012, 100}},
                      PlaceCase{"Layout4FirstRecord", 4, 3, true, {14138, 12504, 90}},
                      PlaceCase{"Layout4FurtherRecord", 4, 0, false, {8046, 19400, 90}},
                      PlaceCase{"DefaultLayoutSlot0", 0, 0, false, {8008, 18885, 115}},
                      PlaceCase{"AnyOtherLayoutIsTheDefault", 9, 4, false, {8282, 19845, 35}}),
    test::CaseName());

TEST(SelectSceneSlotsTest, ASlotOutside0To4PlacesNothing) {
  // Filled beforehand so that a refused slot can be seen to leave the caller's place untouched.
  SlotPlace place{1, 2, 3};
  EXPECT_FALSE(SelectSlotPlace(1, 5, false, place));
  EXPECT_FALSE(SelectSlotPlace(4, -1, true, place));
  EXPECT_FLOAT_EQ(place.x, 1.0f) << "left as it was";
}

TEST(SelectSceneSlotsTest, EachLayoutLoadsItsWorld) {
  EXPECT_EQ(CharacterSceneWorld(1), -1);
  EXPECT_EQ(CharacterSceneWorld(2), 54);
  EXPECT_EQ(CharacterSceneWorld(3), 78);
  EXPECT_EQ(CharacterSceneWorld(4), 93);
  EXPECT_EQ(CharacterSceneWorld(0), 74);
}

}  // namespace
}  // namespace qx::network

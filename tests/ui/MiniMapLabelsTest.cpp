// The map's names as a map sets them: over the marker, under it or beside it
// when an earlier name, another marker or the hero's arrow holds that place;
// never two over each other, never one under the arrow while a place is
// free, and never left out: with every place taken, where the least of it is
// covered.
#include "ui/map/MiniMapLabels.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "tests/support/TestCaseName.h"

namespace qx::ui::map {

void PrintTo(const MapLabelSpot& s, std::ostream* os) { *os << "(" << s.centreX << ", " << s.top << ")"; }

namespace mini_map_labels_test {

struct LabelCase {
  const char* name;
  std::vector<MapLabelPlace> labels;
  std::vector<MapLabelSpot> spots;
  std::vector<MapLabelBlock> blocked;
};

void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.name; }

class MapLabelsTest : public ::testing::TestWithParam<LabelCase> {};

TEST_P(MapLabelsTest, EachNameTakesTheFirstFreePlaceOrTheLeastCovered) {
  EXPECT_EQ(PlaceMapLabels(GetParam().labels, GetParam().blocked), GetParam().spots);
}

// Names 14 pixels tall; the smith's is 54 wide at 387, the wall's 56 at 416
// and 10 lower, as the sample map draws them. Beside its marker (13 pixels
// to either side of its middle, the name 15 pixels off it) a name's top is at
// the marker's middle less half its height.
constexpr float kBeside = 15;
INSTANTIATE_TEST_SUITE_P(
    Places, MapLabelsTest,
    ::testing::Values(
        LabelCase{"FarApartBothOverTheirMarkers",
                  {{387, 257, 296, 54, 14}, {500, 267, 306, 56, 14}},
                  {MapLabelSpot{387, 257}, MapLabelSpot{500, 267}}},
        LabelCase{"TheLaterOfTwoCloseNamesGoesUnderItsMarker",
                  {{387, 257, 296, 54, 14}, {416, 267, 306, 56, 14}},
                  {MapLabelSpot{387, 257}, MapLabelSpot{416, 306}}},
        // Over its marker it would hide 4 rows of the first name, under it 2 of the second.
        LabelCase{"WithBothPlacesTakenAndNoPlaceBesideTheLaterTakesTheLessCoveredOne",
                  {{387, 257, 296, 54, 14}, {387, 296, 330, 54, 14}, {416, 267, 308, 56, 14}},
                  {MapLabelSpot{387, 257}, MapLabelSpot{387, 296}, MapLabelSpot{416, 308}}},
        LabelCase{"WithBothPlacesEquallyCoveredTheLaterStaysOverItsMarker",
                  {{387, 257, 296, 54, 14}, {387, 296, 330, 54, 14}, {416, 267, 306, 56, 14}},
                  {MapLabelSpot{387, 257}, MapLabelSpot{387, 296}, MapLabelSpot{416, 267}}},
        // The smith a step from the hero: the arrow and what lies about it cover the places over, under
        // and right of his marker whole, and 25 of the 54 columns left of it.
        LabelCase{"WithEveryPlaceUnderTheArrowTheNameStillShowsWhereTheLeastIsCovered",
                  {{400, 262, 301, 54, 14, 280, kBeside}},
                  {MapLabelSpot{400 - kBeside - 27, 280}},
                  {{360, 250, 480, 320}}},
        LabelCase{"ALaterNameKeepsOffOneThatShowsCovered",
                  {{400, 262, 301, 54, 14, 280, kBeside}, {340, 280, 320, 40, 14, 300, kBeside}},
                  {MapLabelSpot{400 - kBeside - 27, 280}, MapLabelSpot{340, 320}},
                  {{360, 250, 480, 320}}},
        LabelCase{"WithBothPlacesTakenTheLaterStandsRightOfItsMarker",
                  {{387, 257, 296, 54, 14}, {387, 296, 330, 54, 14}, {416, 267, 306, 56, 14, 275, kBeside}},
                  {MapLabelSpot{387, 257}, MapLabelSpot{387, 296}, MapLabelSpot{416 + kBeside + 28, 275}}},
        LabelCase{"WithTheRightTakenTooItStandsLeftOfItsMarker",
                  {{387, 257, 296, 54, 14}, {387, 296, 330, 54, 14}, {460, 275, 330, 60, 14},
                   {416, 267, 306, 56, 14, 275, kBeside}},
                  {MapLabelSpot{387, 257}, MapLabelSpot{387, 296}, MapLabelSpot{460, 275},
                   MapLabelSpot{416 - kBeside - 28, 275}}},
        LabelCase{"NamesThatOnlyTouchKeepTheirPlaces",
                  {{100, 200, 240, 40, 14}, {140, 200, 240, 40, 14}, {100, 214, 240, 40, 14}},
                  {MapLabelSpot{100, 200}, MapLabelSpot{140, 200}, MapLabelSpot{100, 214}}},
        // The portal and the smith under the hero: the arrow (40 pixels about the view's middle at
        // 395,282) holds the places over and under both markers and right of the portal's.
        LabelCase{"NamesUnderTheHerosArrowMoveBesideTheirMarkers",
                  {{385, 252, 291, 40, 14, 270, kBeside}, {400, 262, 301, 54, 14, 280, kBeside}},
                  {MapLabelSpot{385 - kBeside - 20, 270}, MapLabelSpot{400 + kBeside + 27, 280}},
                  {{375, 262, 415, 302}}},
        LabelCase{"ANameKeepsOffAnotherMarkerButNotItsOwn",
                  {{300, 200, 239, 40, 14, 218, kBeside}},
                  {MapLabelSpot{300, 239}},
                  {{287, 212, 313, 238, 0}, {290, 190, 330, 212}}},
        LabelCase{"NoNames", {}, {}}),
    test::CaseName());

}  // namespace mini_map_labels_test
}  // namespace qx::ui::map

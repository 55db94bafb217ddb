// The map's names as a map sets them: over the marker, under it when an
// earlier name holds that place, or left out; never two over each other.
#include "ui/map/MiniMapLabels.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "tests/support/TestCaseName.h"

namespace qx::ui::map {
namespace mini_map_labels_test {

struct LabelCase {
  const char* name;
  std::vector<MapLabelPlace> labels;
  std::vector<std::optional<float>> tops;
};

void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.name; }

class MapLabelsTest : public ::testing::TestWithParam<LabelCase> {};

TEST_P(MapLabelsTest, EachNameTakesTheFirstFreePlaceOrIsLeftOut) {
  EXPECT_EQ(PlaceMapLabels(GetParam().labels), GetParam().tops);
}

// Names 14 pixels tall; the smith's is 54 wide at 387, the wall's 56 at 416
// and 10 lower, as the sample map draws them.
INSTANTIATE_TEST_SUITE_P(
    Places, MapLabelsTest,
    ::testing::Values(
        LabelCase{"FarApartBothOverTheirMarkers",
                  {{387, 257, 296, 54, 14}, {500, 267, 306, 56, 14}},
                  {257.0f, 267.0f}},
        LabelCase{"TheLaterOfTwoCloseNamesGoesUnderItsMarker",
                  {{387, 257, 296, 54, 14}, {416, 267, 306, 56, 14}},
                  {257.0f, 306.0f}},
        LabelCase{"WithBothPlacesTakenTheLaterIsLeftOut",
                  {{387, 257, 296, 54, 14}, {387, 296, 330, 54, 14}, {416, 267, 306, 56, 14}},
                  {257.0f, 296.0f, std::nullopt}},
        LabelCase{"NamesThatOnlyTouchKeepTheirPlaces",
                  {{100, 200, 240, 40, 14}, {140, 200, 240, 40, 14}, {100, 214, 240, 40, 14}},
                  {200.0f, 200.0f, 214.0f}},
        LabelCase{"NoNames", {}, {}}),
    test::CaseName());

}  // namespace mini_map_labels_test
}  // namespace qx::ui::map

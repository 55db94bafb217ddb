// The names of the map's markers as a map sets them: each over its marker,
// or under it when a name set before it takes that place, or left out when
// both places are taken, so no two names are drawn over each other (two
// places that lie close, the smith beside the wall, say).
#pragma once

#include <optional>
#include <vector>

namespace qx::ui::map {

// One name's size and its two places, in window pixels: the name is centred
// on centreX, its top at `above` (over the marker) or `below` (under it).
struct MapLabelPlace {
  float centreX = 0;
  float above = 0, below = 0;
  float width = 0, height = 0;
};

// The top each name is drawn at, in the order given (the earlier name keeps
// its place), or no value for a name with neither place free.
std::vector<std::optional<float>> PlaceMapLabels(const std::vector<MapLabelPlace>& labels);

}  // namespace qx::ui::map

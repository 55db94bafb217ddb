// The names of the map's markers as a map sets them: each over its marker,
// or under it when a name set before it or something drawn over the map
// (the hero's arrow, another marker) takes that place, then beside it, right
// or left, so no name is drawn over another or under the arrow (two places
// that lie close, the smith beside the wall, or the portal and the smith under
// the hero, say). When every place is taken the name still shows, at the place
// where the least of it is covered: a player reads every place's name.
#pragma once

#include <vector>

namespace qx::ui::map {

// One name's size and its places, in window pixels: the name is centred on
// centreX, its top at `above` (over the marker) or `below` (under it); with
// a `besideReach`, its top at `besideTop`, it may also stand that far right
// of centreX (its left edge there) or left of it (its right edge there).
struct MapLabelPlace {
  float centreX = 0;
  float above = 0, below = 0;
  float width = 0, height = 0;
  float besideTop = 0, besideReach = 0;
};

// What else the map draws that a name keeps off (window pixels): the hero's
// arrow, a marker. `owner` is the index of the name of that marker, which
// stands beside it and ignores it; -1 for none.
struct MapLabelBlock {
  float left = 0, top = 0, right = 0, bottom = 0;
  int owner = -1;
};

// Where a name is drawn: centred on centreX, its top at top.
struct MapLabelSpot {
  float centreX = 0, top = 0;
  bool operator==(const MapLabelSpot&) const = default;
};

// The place each name is drawn at, in the order given (the earlier name
// keeps its place): the first free one, or the least covered when none is.
std::vector<MapLabelSpot> PlaceMapLabels(const std::vector<MapLabelPlace>& labels,
                                                        const std::vector<MapLabelBlock>& blocked = {});

}  // namespace qx::ui::map

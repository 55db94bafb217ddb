/*
 * Places names greedily in list order: each name tries its candidate places against the names
 * already set and the blocks, and its chosen box then counts against the later ones. Earlier names
 * are never moved, so the order of the input decides who keeps the better place.
 */
#include "ui/map/MiniMapLabels.h"

#include <algorithm>

namespace qx::ui::map {

namespace {

struct Box {
  float left, top, right, bottom;
};

// The area two boxes share; 0 when they only touch or lie apart.
float Overlap(const Box& a, const Box& b) {
  const float w = std::min(a.right, b.right) - std::max(a.left, b.left);
  const float h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  return w > 0 && h > 0 ? w * h : 0;
}

}  // namespace

std::vector<MapLabelSpot> PlaceMapLabels(const std::vector<MapLabelPlace>& labels,
                                         const std::vector<MapLabelBlock>& blocked) {
  std::vector<MapLabelSpot> spots(labels.size());
  std::vector<Box> taken;
  taken.reserve(labels.size());
  for (size_t i = 0; i < labels.size(); ++i) {
    const MapLabelPlace& label = labels[i];
    const float half = label.width / 2;
    std::vector<MapLabelSpot> places = {{label.centreX, label.above}, {label.centreX, label.below}};
    if (label.besideReach > 0) {
      places.push_back({label.centreX + label.besideReach + half, label.besideTop});
      places.push_back({label.centreX - label.besideReach - half, label.besideTop});
    }
    // The first place nothing covers; failing that, the one the least is over.
    float least = -1;
    Box chosen{};
    for (const MapLabelSpot& place : places) {
      const Box box{place.centreX - half, place.top, place.centreX + half, place.top + label.height};
      float covered = 0;
      for (const Box& other : taken) covered += Overlap(box, other);
      // A name ignores its own marker's block, matched by its index in labels, so both lists must
      // be built in the same order.
      for (const MapLabelBlock& block : blocked)
        if (block.owner != static_cast<int>(i)) covered += Overlap(box, {block.left, block.top, block.right, block.bottom});
      // On a tie the earlier candidate stays. With covered areas of 720, 240 and 120, the third
      // place wins unless a later one has less.
      if (least >= 0 && covered >= least) continue;
      least = covered;
      spots[i] = place;
      chosen = box;
      if (covered == 0) break;
    }
    taken.push_back(chosen);
  }
  return spots;
}

}  // namespace qx::ui::map

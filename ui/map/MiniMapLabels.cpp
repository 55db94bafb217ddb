#include "ui/map/MiniMapLabels.h"

namespace qx::ui::map {

namespace {

struct Box {
  float left, top, right, bottom;
};

bool Cross(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

std::vector<std::optional<MapLabelSpot>> PlaceMapLabels(const std::vector<MapLabelPlace>& labels,
                                                        const std::vector<MapLabelBlock>& blocked) {
  std::vector<std::optional<MapLabelSpot>> spots(labels.size());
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
    for (const MapLabelSpot& place : places) {
      const Box box{place.centreX - half, place.top, place.centreX + half, place.top + label.height};
      bool free = true;
      for (const Box& other : taken) free = free && !Cross(box, other);
      for (const MapLabelBlock& block : blocked)
        free = free && (block.owner == static_cast<int>(i) ||
                        !Cross(box, {block.left, block.top, block.right, block.bottom}));
      if (!free) continue;
      spots[i] = place;
      taken.push_back(box);
      break;
    }
  }
  return spots;
}

}  // namespace qx::ui::map

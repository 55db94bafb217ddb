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

std::vector<std::optional<float>> PlaceMapLabels(const std::vector<MapLabelPlace>& labels) {
  std::vector<std::optional<float>> tops(labels.size());
  std::vector<Box> taken;
  taken.reserve(labels.size());
  for (size_t i = 0; i < labels.size(); ++i) {
    const MapLabelPlace& label = labels[i];
    const float left = label.centreX - label.width / 2, right = label.centreX + label.width / 2;
    for (const float top : {label.above, label.below}) {
      const Box box{left, top, right, top + label.height};
      bool free = true;
      for (const Box& other : taken) free = free && !Cross(box, other);
      if (!free) continue;
      tops[i] = top;
      taken.push_back(box);
      break;
    }
  }
  return tops;
}

}  // namespace qx::ui::map

#include "ui/overhead/PlateStacking.h"

#include <algorithm>
#include <numeric>

namespace qx::ui::overhead {

namespace {

bool Cross(const PlateBox& a, const PlateBox& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

}  // namespace

std::vector<int> StackPlates(const std::vector<PlateBox>& plates, const std::vector<PlateBox>& fixed) {
  std::vector<size_t> order(plates.size());
  std::iota(order.begin(), order.end(), size_t{0});
  // Lowest bottom first; plates with one bottom keep their given order.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return plates[a].top + plates[a].height > plates[b].top + plates[b].height;
  });
  std::vector<int> tops(plates.size());
  std::vector<PlateBox> placed(fixed.begin(), fixed.end());
  placed.reserve(fixed.size() + plates.size());
  for (const size_t index : order) {
    PlateBox box = plates[index];
    // A plate stands on its own character's bar; the plates placed before it
    // are other characters'.
    const auto blocks = [&](size_t at) {
      const PlateBox& other = placed[at];
      return !(at < fixed.size() && box.owner >= 0 && other.owner == box.owner) && Cross(box, other);
    };
    // Each move goes above one placed plate, so it ends within as many moves.
    for (size_t moves = 0; moves <= placed.size(); ++moves) {
      size_t crossed = 0;
      while (crossed < placed.size() && !blocks(crossed)) ++crossed;
      if (crossed == placed.size()) break;
      box.top = placed[crossed].top - box.height;
    }
    tops[index] = box.top;
    placed.push_back(box);
  }
  return tops;
}

int PlateLeftInWindow(int left, int width, int windowWidth, int reach) {
  const int centre = left + width / 2;
  reach = std::max(reach, 0);
  if (windowWidth <= 0 || width >= windowWidth) return left;
  const bool boxShows = left + width > 0 && left < windowWidth;
  const bool characterShows = centre + reach >= 0 && centre - reach < windowWidth;
  if (!boxShows || !characterShows) return left;
  return std::clamp(left, 0, windowWidth - width);
}

}  // namespace qx::ui::overhead

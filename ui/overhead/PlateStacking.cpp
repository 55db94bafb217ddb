#include "ui/overhead/PlateStacking.h"

#include <algorithm>
#include <numeric>

namespace qx::ui::overhead {

namespace {

bool Empty(const PixelArea& a) { return a.width <= 0 || a.height <= 0; }

// How far `part`, moved `shift` pixels down from where it was given (up
// while negative), must climb to end `gap` pixels or more above `other` when
// it comes nearer than that to it: a negative shift to add, 0 when it stays
// clear.
int Climb(const PixelArea& part, int shift, const PixelArea& other, int gap) {
  if (Empty(part) || Empty(other)) return 0;
  const int top = part.top + shift;
  const bool near = part.left - gap < other.left + other.width && other.left < part.left + part.width + gap &&
                    top - gap < other.top + other.height && other.top < top + part.height + gap;
  return near ? other.top - gap - part.height - top : 0;
}

PixelArea Body(const PlateBox& box) { return {box.left, box.top, box.width, box.height}; }

// A plate or bar placed, where it stands.
struct Placed {
  PixelArea body, mark;
  int owner;
  bool bar;
};

}  // namespace

std::vector<int> StackPlates(const std::vector<PlateBox>& plates, const std::vector<PlateBox>& fixed, int markGap) {
  std::vector<size_t> order(plates.size());
  std::iota(order.begin(), order.end(), size_t{0});
  // Lowest bottom first; plates with one bottom keep their given order.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return plates[a].top + plates[a].height > plates[b].top + plates[b].height;
  });
  std::vector<int> tops(plates.size());
  std::vector<Placed> placed;
  placed.reserve(fixed.size() + plates.size());
  for (const PlateBox& bar : fixed) placed.push_back({Body(bar), {}, bar.owner, true});
  for (const size_t index : order) {
    const PlateBox& plate = plates[index];
    const PixelArea body = Body(plate);
    // The first climb the plate moved by `shift` needs to clear what was
    // placed before it, 0 for none.
    const auto climb = [&](int shift) {
      for (const Placed& other : placed) {
        // A plate stands on its own character's bar; the plates placed
        // before it are other characters'. Its mark keeps off every bar.
        const bool standsOn = other.bar && plate.owner >= 0 && other.owner == plate.owner;
        int up = standsOn ? 0 : Climb(body, shift, other.body, 0);
        if (up == 0) up = Climb(plate.mark, shift, other.body, other.bar ? markGap : 0);
        if (up == 0) up = Climb(body, shift, other.mark, 0);
        if (up == 0) up = Climb(plate.mark, shift, other.mark, 0);
        if (up != 0) return up;
      }
      return 0;
    };
    // Each climb takes the plate or its mark above one placed plate, mark or
    // bar for good, so it ends within as many climbs.
    int shift = 0;
    for (size_t climbs = 0; climbs <= 4 * placed.size(); ++climbs) {
      const int up = climb(shift);
      if (up == 0) break;
      shift += up;
    }
    tops[index] = plate.top + shift;
    PixelArea mark = plate.mark;
    mark.top += shift;
    placed.push_back({{body.left, body.top + shift, body.width, body.height}, mark, plate.owner, false});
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

/*
 * Keeps replaced origins on a stack, so nested pushes unwind in reverse order.
 */
#include "ui/UIOrigin.h"

#include <utility>
#include <vector>

#include "ui/UIWindowPlacement.h"

namespace qx::ui {

namespace {
std::vector<std::pair<float, float>> savedOrigins;
}  // namespace

void PushUIOrigin(float x, float y) {
  savedOrigins.emplace_back(GetUIOriginX(), GetUIOriginY());
  SetUIOrigin(x, y);
  PushUITranslatedProjection();
}

void PopUIOrigin() {
  PopUITranslatedProjection();
  SetUIOrigin(0.0f, 0.0f);
  // An unmatched pop ends here, leaving the (0, 0) set just above.
  if (savedOrigins.empty()) return;
  SetUIOrigin(savedOrigins.back().first, savedOrigins.back().second);
  savedOrigins.pop_back();
}

}  // namespace qx::ui

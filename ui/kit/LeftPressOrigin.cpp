/*
 * Ties a release to the place its press began by storing the pointer position with the table's
 * press count. A stored position is used only while that count is still the current one.
 */
#include "ui/kit/LeftPressOrigin.h"

#include "app/InputState.h"
#include "ui/kit/KeyStates.h"

namespace qx::ui {

void LeftPressOrigin::Update() {
  if (IsKeyPress(kKeyLeftButton)) {
    seen_ = true;
    x_ = client::PointerX;
    y_ = client::PointerY;
    press_ = LeftPressCount();
  } else if (press_ != LeftPressCount()) {
    // The count moved on without Update seeing the press, so the stored point belongs to an older
    // one.
    seen_ = false;
  }
}

bool LeftPressOrigin::SawPress() const { return seen_ && press_ == LeftPressCount(); }

bool LeftPressOrigin::BeganIn(float x, float y, float width, float height) const {
  if (!SawPress()) return false;
  const int mx = static_cast<int>(x_), my = static_cast<int>(y_);
  return x <= static_cast<float>(mx) && mx < static_cast<int>(x + width) && static_cast<int>(y) <= my &&
         my < static_cast<int>(y + height);
}

bool LeftPressOrigin::ReleasedIn(float x, float y, float width, float height) const {
  return IsKeyRelease(kKeyLeftButton) && CheckMouseIn(x, y, width, height) && BeganIn(x, y, width, height);
}

}  // namespace qx::ui

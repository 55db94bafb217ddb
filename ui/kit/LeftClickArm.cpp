#include "ui/kit/LeftClickArm.h"

#include "ui/kit/KeyStates.h"

namespace qx::ui {

bool LeftClickArm::IsArmed() const { return armed_ && press_ == LeftPressCount(); }

bool LeftClickArm::Update(bool over) {
  if (IsKeyPress(kKeyLeftButton)) {
    armed_ = over;
    press_ = LeftPressCount();
    return false;
  }
  if (IsKeyRelease(kKeyLeftButton)) {
    const bool click = over && IsArmed();
    armed_ = false;
    return click;
  }
  // Up (or a press a window took): nothing of this press can click any more;
  // a press this control did not see (it was hidden) began elsewhere.
  if (!IsKeyRepeat(kKeyLeftButton) || press_ != LeftPressCount()) armed_ = false;
  return false;
}

}  // namespace qx::ui

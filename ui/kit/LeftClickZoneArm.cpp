#include "ui/kit/LeftClickZoneArm.h"

#include "ui/kit/KeyStates.h"

namespace qx::ui {

int LeftClickZoneArm::ArmedZone() const { return press_ == LeftPressCount() ? zone_ : kNoZone; }

int LeftClickZoneArm::Update(int zone) {
  clicked_ = kNoZone;
  if (IsKeyPress(kKeyLeftButton)) {
    zone_ = zone;
    press_ = LeftPressCount();
    return kNoZone;
  }
  if (IsKeyRelease(kKeyLeftButton)) {
    if (zone != kNoZone && ArmedZone() == zone) clicked_ = zone;
    zone_ = kNoZone;
    return clicked_;
  }
  // Up, or a press a window took: nothing of it can click any more; a press
  // this window did not see (it was hidden) began elsewhere.
  if (!IsKeyRepeat(kKeyLeftButton) || press_ != LeftPressCount()) zone_ = kNoZone;
  return kNoZone;
}

}  // namespace qx::ui

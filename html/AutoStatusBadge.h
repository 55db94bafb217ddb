// The "AutoStatus" badge of the main game scene: it tells the player that
// the auto-hunt helper is hunting or that the hero walks a route of the mini
// map, in the client's language, and changes only when that state changes.
#pragma once

#include "html/RmlPanelCalls.h"

namespace qxrml {

inline constexpr const char* kAutoStatusDocument = "AutoStatus";

class AutoStatusBadge {
 public:
  explicit AutoStatusBadge(IRmlPanelCalls& calls) : calls_(calls) {}
  // One frame: hunting wins over moving; nothing is asked of the host while
  // the state stays, and a badge that cannot open is tried next frame.
  void Update(bool hunting, bool moving);
  // 1 hunting, 0 moving, -1 neither.
  int LastState() const { return lastState_; }

 private:
  IRmlPanelCalls& calls_;
  int lastState_ = -1;
};

// The client's badge over the helper; its hook of the per-frame HTML pass.
void UpdateAutoStatusDocument();

}  // namespace qxrml

// The ice battle's match (kind 6): whatever the world, its state drives the
// blood castle's clock under the event's own title while the server counts
// it down; the server's end retires it.
#pragma once

#include <cstdint>

#include "ui/events/SBaseMatch.h"

namespace qx::ui::events {

inline constexpr const char* kBattleIce3Title = "Vuvozo Red 3";

class CBattleIce3Match final : public CSBaseMatch {
 public:
  CBattleIce3Match() : CSBaseMatch(MatchKind::kBattleIce3) {}
  void Update() override;
  // Byte 3 the active flag, the seconds left at 4.
  void SetMatchState(const uint8_t* packet, int size) override;
  void SetMatchResult(int, int, const uint8_t*, int, int) override {}
  void RenderResult() override {}
  // The flag and seconds as the state answer reads them.
  void SetIceState(int active, int seconds);
};

}  // namespace qx::ui::events

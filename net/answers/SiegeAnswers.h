// The siege battle answers of head 0xB2 that move the gates and the battle:
// the gate-switch selection, the gate opening and closing (its action, buff
// 13 and the blocked cells in front of it, with sound 493) and the battle's
// start and end.
#pragma once

#include <cstdint>
#include <span>

#include "net/answers/AnswerRoutes.h"

namespace qx::network {

inline constexpr int kGateOpenBuffId = 13;
inline constexpr int kGateSound = 493;
inline constexpr int kGateSwitchWindow = 25;

// The gate chosen at a gate switch and whether it was open then.
struct GateSwitchSelection {
  int gateKey = 0;
  bool wasOpen = false;
};
GateSwitchSelection& GetGateSwitchSelection();

// What the siege answers ask of the hero control and the siege windows.
class ISiegeAnswerServices {
 public:
  virtual ~ISiegeAnswerServices() = default;
  // The pool index the hero is attacking, -1 when it attacks nothing.
  virtual int HeroAttackTarget() { return -1; }
  virtual void StopHeroAttack() {}
  virtual void ShowGateSwitchWindow() {}
  // The siege window starts (true) or ends its battle view.
  virtual void SetSiegeBattleView(bool /*on*/) {}
};
ISiegeAnswerServices& SiegeAnswerServices();
void SetSiegeAnswerServices(ISiegeAnswerServices* services);
bool SiegeAnswerServicesRegistered();

std::span<const AnswerRoute> SiegeAnswerRoutes();

}  // namespace qx::network

// The siege battle answers of head 0xB2 that move the gates and the battle:
// the gate-switch selection, the gate opening and closing (its action, buff
// 13 and the blocked cells in front of it, with sound 493) and the battle's
// start and end.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "answers/AnswerRoutes.h"

namespace qx::network {

inline constexpr int kGateOpenBuffId = 13;
inline constexpr int kGateSound = 493;
inline constexpr int kGateSwitchWindow = 25;

// The gate chosen at a gate switch and whether it was open then.
struct GateSwitchSelection {
  int gateKey = 0;
  bool wasOpen = false;  // what IsGateSwitchOpen answers
};
GateSwitchSelection& GetGateSwitchSelection();

// The crown and seal boxes of the siege.
enum class SiegeBox {
  kCrownSwitchPop,
  kCrownSwitchPush,
  kCrownSwitchOtherPush,
  kSealRegisterStart,
  kSealRegisterSuccess,
  kSealRegisterFail,
  kSealRegisterOther,
  kSealRegisterOtherCamp,
  kCrownDefenseRemove,
  kCrownDefenseCreate,
};

// What the siege window shows.
enum class SiegeView { kNone, kObserver, kCommander, kSoldier };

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
  // A crown or seal box with its added lines and a countdown (0: none).
  virtual void RaiseSiegeBox(SiegeBox /*box*/, const std::vector<std::string>& /*lines*/, uint32_t /*countdownMs*/) {}
  virtual void CloseAllMessageBoxes();
  // The open castle popup closes.
  virtual void ClosePopup() {}
  // A notice line on the screen in the style.
  virtual void CreateNotice(const std::string& /*text*/, int /*style*/) {}
  virtual SiegeView CurrentSiegeView() { return SiegeView::kNone; }
  // A group's order (group 0..6, map cell, command) reached the siege window.
  virtual void SetSiegeGroupOrder(int /*group*/, int /*x*/, int /*y*/, int /*command*/) {}
  // The battle's time left restarts the siege window's countdown.
  virtual void SetSiegeBattleTime(int /*hours*/, int /*minutes*/) {}
  // The commander's map points (GetSiegeMapState().points) changed.
  virtual void SiegeMapPointsChanged() {}
  // Window 26 opens for the catapult and its side.
  virtual void ShowCatapultWindow(int /*key*/, int /*side*/) {}
  // A catapult stone flies from one world point to another; a stone the
  // server reports as fired from a catapult NPC belongs to the hero.
  virtual void LaunchCatapultStone(int /*effect*/, const float* /*from*/, const float* /*to*/, bool /*heroOwned*/) {}
  // The skill selection saved while the siege skills were shown comes back.
  virtual void RestoreSavedSkillSelection() {}
  // The castle owner's mark (64 palette indexes) for its texture.
  virtual void SetCastleOwnerMark(const uint8_t* /*indexes*/) {}
  virtual uint32_t NowMs();
};
ISiegeAnswerServices& SiegeAnswerServices();
void SetSiegeAnswerServices(ISiegeAnswerServices* services);
bool SiegeAnswerServicesRegistered();

std::span<const AnswerRoute> SiegeAnswerRoutes();

}  // namespace qx::network

// The Riruraz fortress event's HUD (window 50, world 34): the result banner
// with the hero's rank and experience once the event ends, and during the
// battle the fortress panel with the five altars, the remaining count, the
// battle clock and the statue's health bar. The event's values belong to
// the Riruraz state of the world; the window owns only the battle clock,
// which the server's minute announcements set and which runs down locally.
#pragma once

#include <cstdint>

#include "ui/StubWindows.h"
#include "ui/kit/NewUIWindow.h"
#include "world/maps/RirUrazState.h"

namespace qx::ui {
class CNewUIObjManager;
}

namespace qx::ui::events {

inline constexpr unsigned kRirUrazWindowId = 50;
inline constexpr int32_t kRirUrazFirstImage = 31504;
inline constexpr int kRirUrazImageCount = 45;
inline constexpr int kRirUrazExperienceDigits = 9;

// The experience's nine decimal digits with leading zeros, units first.
void RirUrazExperienceDigits(int experience, int (&digits)[kRirUrazExperienceDigits]);
// The marker image of an altar byte, 0 for none.
int32_t RirUrazAltarMarker(uint8_t altar);
// The banner's pulsing alpha at its step.
float RirUrazBannerPulse(int step);

class CNewUIRirUraz final : public CNewUIObj, public INewUIWindowSteps {
 public:
  CNewUIRirUraz() = default;
  ~CNewUIRirUraz() override;
  CNewUIRirUraz(const CNewUIRirUraz&) = delete;
  CNewUIRirUraz& operator=(const CNewUIRirUraz&) = delete;

  bool Create(CNewUIObjManager* manager, int x, int y);
  bool Render() override;
  bool Update() override { return true; }
  bool UpdateMouseEvent() override { return true; }
  bool UpdateKeyEvent() override { return true; }
  float GetLayerDepth() override { return 10.0f; }
  // Every opening clears the clock.
  void OpeningProcess() override;
  // Every closing tells the server the window closed.
  bool ClosingProcess() override;

  // The battle state began: the clock's base is now.
  void StartClock();
  // The minute announcement (0xBD 0x04): a new minute restarts the clock at
  // 60 s; the same minute again at 40 s, then 20 s, then changes nothing.
  void SetTime(int firstByte, int minutes);
  // One clock step at now (milliseconds of the client tick): the time since
  // the last step comes off; 0 minutes and 0 ms left stop the clock.
  void StepClock(uint32_t now);

  int Minutes() const { return minutes_; }
  int Milliseconds() const { return milliseconds_; }
  int Phase() const { return phase_; }
  bool ClockRunning() const { return running_ != 0; }
  int BannerStep() const { return bannerStep_; }
  int RankSlide() const { return rankSlide_; }

 private:
  // One banner frame of the event's end; false while no banner shows.
  bool StepBanner();
  void RenderBanner();
  void RenderBattlePanel(float dx, float dy);
  void RenderRankPanel();

  CNewUIObjManager* manager_ = nullptr;
  int x_ = 0, y_ = 0;
  int firstByte_ = 0;
  int minutes_ = 0;
  int milliseconds_ = 0;
  uint32_t lastTick_ = 0;
  int phase_ = 0;
  uint8_t running_ = 0;
  int bannerStep_ = 0;
  int rankSlide_ = 0;
  int contractDelay_ = 0;
  bool bannerArmed_ = false;
};

CNewUIRirUraz* GetRirUrazWindow();

// The Riruraz event's window and battle clock for the world's event state.
class RirUrazWindowServices final : public world::IRirUrazServices {
 public:
  // Shows window 50 (the preparation, battle and end states).
  void OpenEventWindow() override;
  // The battle began: the window's clock counts from now.
  void StartBattleClock() override;
};

}  // namespace qx::ui::events

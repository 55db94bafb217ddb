// The utility menu (window 85): one button per server feature the client
// custom data switches on (the event timer, the VIP purchase, the ranking,
// the command list and the options), fixed when the menu is made. The hero
// position bar's menu button toggles it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "ui/kit/NewUIButtonBasic.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::ui {
class CNewUIObjManager;
}

namespace qx::ui::menupanels {

inline constexpr unsigned kUtilityMenuWindowId = 85;
inline constexpr int kUtilityMenuWidth = 190;
inline constexpr int kUtilityMenuHeight = 220;
inline constexpr int32_t kUtilityButtonTexture = 31928;
// The menu's first feature byte of the client custom data; one per entry.
inline constexpr int kUtilityMenuFirstFeature = 58;

struct UtilityMenuEntry {
  int caption;        // GlobalText number
  unsigned windowId;  // what a click opens
};
// In button order: event timer, VIP purchase, ranking, command list, options.
inline constexpr std::array<UtilityMenuEntry, 5> kUtilityMenuEntries = {
    {{25, 88}, {26, 86}, {27, 89}, {28, 87}, {44, 35}}};

// The entries whose switch is on, in order (switch i is entry i).
std::vector<UtilityMenuEntry> EnabledUtilityEntries(const std::array<uint8_t, 5>& switches);
// The menu's switches from the client custom data.
std::array<uint8_t, 5> UtilityMenuSwitches();

class CNewUIUtilityMenu : public CNewUIObj {
 public:
  CNewUIUtilityMenu() = default;
  ~CNewUIUtilityMenu() override;
  CNewUIUtilityMenu(const CNewUIUtilityMenu&) = delete;
  CNewUIUtilityMenu& operator=(const CNewUIUtilityMenu&) = delete;

  bool Create(CNewUIObjManager* manager, int x, int y, const std::array<uint8_t, 5>& switches);
  void SetPos(int x, int y);

  bool Render() override;
  bool Update() override { return true; }
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return 10.0f; }
  float GetKeyEventOrder() override { return 3.0f; }
  void Rescale(double previousWidth, double previousHeight) override;

  int X() const { return x_; }
  int Y() const { return y_; }
  const std::vector<CNewUIButtonBasic>& Buttons() const { return buttons_; }
  const std::vector<UtilityMenuEntry>& Entries() const { return entries_; }

 private:
  CNewUIObjManager* manager_ = nullptr;
  int x_ = 0;
  int y_ = 0;
  std::vector<UtilityMenuEntry> entries_;
  std::vector<CNewUIButtonBasic> buttons_;
  bool textureLoaded_ = false;
};

// Registers the menu's maker with the window system.
void RegisterUtilityMenu();

}  // namespace qx::ui::menupanels

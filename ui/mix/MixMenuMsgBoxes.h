// The NPC menu boxes that lead into the mix windows: the chaos mix menu
// (raised when the mix window opens with the chaos mix), the seed master's
// and the seed investigator's menus (their socket mixes) and the lucky
// trade menu (the lucky-item window's two modes). One box class draws all
// four from their rows of one table; each menu has its own layout.
#pragma once

#include <array>
#include <cstdint>

#include "ui/MessageBoxBase.h"
#include "ui/MessageBoxButton.h"
#include "ui/MessageBoxFactory.h"

namespace qx::ui {

enum class MixMenu { kChaosMix, kSeedMaster, kSeedInvestigator, kLuckyTrade };

inline constexpr uint32_t kMixMenuEventClose = 0x0F02;
inline constexpr int kMixMenuMaxButtons = 3;

class CMixMenuMsgBox : public CNewUIMessageBoxBase {
 public:
  void SetMenu(MixMenu menu) { menu_ = menu; }
  MixMenu Menu() const { return menu_; }
  // Places the menu buttons and the close button by the box's position and skin.
  void SetButtonInfo();
  bool Update() override;
  bool Render() override;

  int MenuButtonCount() const;
  // Menu buttons 0..count-1, then the close button at index count.
  const CNewUIMessageBoxButton& GetButton(int index) const { return buttons_[static_cast<size_t>(index)]; }
  // The event the button posts.
  uint32_t ButtonEvent(int index) const;

 private:
  void RenderTexts();

  MixMenu menu_ = MixMenu::kChaosMix;
  bool drawnOnce_ = false;
  std::array<CNewUIMessageBoxButton, kMixMenuMaxButtons + 1> buttons_{};
};

// Raises the box of a menu through its layout; false when it could not be made.
bool RaiseMixMenuBox(MixMenu menu);

template <MixMenu kMenu>
class TMixMenuMsgBoxLayout : public TMsgBoxLayout<CMixMenuMsgBox> {
 public:
  bool SetLayout() override;
};
using CChaosMixMenuMsgBoxLayout = TMixMenuMsgBoxLayout<MixMenu::kChaosMix>;
using CSeedMasterMenuMsgBoxLayout = TMixMenuMsgBoxLayout<MixMenu::kSeedMaster>;
using CSeedInvestigatorMenuMsgBoxLayout = TMixMenuMsgBoxLayout<MixMenu::kSeedInvestigator>;
using CLuckyTradeMenuMsgBoxLayout = TMixMenuMsgBoxLayout<MixMenu::kLuckyTrade>;

// Sets up a freshly made box as the menu's (its callbacks, size and buttons).
bool LayOutMixMenuBox(CMixMenuMsgBox* box, MixMenu menu);

template <MixMenu kMenu>
bool TMixMenuMsgBoxLayout<kMenu>::SetLayout() {
  return LayOutMixMenuBox(GetMsgBox(), kMenu);
}

}  // namespace qx::ui

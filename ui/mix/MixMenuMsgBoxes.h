// The NPC menu boxes: the chaos mix menu (raised when the mix window opens
// with the chaos mix), the seed master's and the seed investigator's menus
// (their socket mixes), the lucky trade menu (the lucky-item window's two
// modes), the trainer's menu (the pet recovery box or the trainer's mix) with
// its pet recovery box, and Delgardo's menu (the lucky coin windows). One box
// class draws all of them from their rows of one table; each menu has its
// own layout.
#pragma once

#include <array>
#include <cstdint>

#include "ui/MessageBoxBase.h"
#include "ui/MessageBoxButton.h"
#include "ui/MessageBoxFactory.h"

namespace qx::ui {

enum class MixMenu { kChaosMix, kSeedMaster, kSeedInvestigator, kLuckyTrade, kTrainer, kTrainerRecover, kDelgardo };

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

// The NPC menus' buttons, placed on a box: a menu button (the wide empty
// button, centred) with its top at y offset, and the small close button at
// the box's bottom, each with its numbered caption.
void PlaceNpcMenuButton(CNewUIMessageBoxButton& button, const CNewUIMessageBoxBase& box, int top, int caption);
void PlaceNpcMenuCloseButton(CNewUIMessageBoxButton& button, const CNewUIMessageBoxBase& box);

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
using CTrainerMenuMsgBoxLayout = TMixMenuMsgBoxLayout<MixMenu::kTrainer>;
using CTrainerRecoverMsgBoxLayout = TMixMenuMsgBoxLayout<MixMenu::kTrainerRecover>;
using CDelgardoMainMenuMsgBoxLayout = TMixMenuMsgBoxLayout<MixMenu::kDelgardo>;

// Sets up a freshly made box as the menu's (its callbacks, size and buttons).
bool LayOutMixMenuBox(CMixMenuMsgBox* box, MixMenu menu);

template <MixMenu kMenu>
bool TMixMenuMsgBoxLayout<kMenu>::SetLayout() {
  return LayOutMixMenuBox(GetMsgBox(), kMenu);
}

}  // namespace qx::ui
